#pragma once
// Every test starts from an empty in-memory store, like a fresh install.
#include <gtest/gtest.h>

#include "tests/support/fresh_store.h"

class FreshPrefsTest : public ::testing::Test {
private:
    FreshStore store_;
};

#pragma once
// Every test gets the solver settings the game ships with, whatever a test changed.
#include <gtest/gtest.h>

#include "orbits/kepler.h"

namespace CelestialMechanics {

class ShippedSolverTest : public ::testing::Test {
protected:
    void TearDown() override {
        Kepler::maxIterations = 200;
        Kepler::tolerance = 0.0001;
    }
};

}  // namespace CelestialMechanics

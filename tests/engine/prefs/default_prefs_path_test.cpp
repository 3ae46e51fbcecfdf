/*
 * Environment variables are swapped for the length of a scope to see which prefs path comes out of
 * each setting.
 */
#include "engine/prefs/default_prefs_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears one environment variable for the scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    // A variable that was unset is removed again rather than left empty; the optional keeps these
    // two apart.
    ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }
    // Not copied, so the name has to outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultPrefsPath, FollowsTheUsersDataFolder) {
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is followed. Unset, empty and relative values all fall back
    // to .local/share under HOME.
    const Case cases[] = {
        {"/data/home", "/data/home/orrery/prefs.sqlite3"},
        {nullptr, "/home/player/.local/share/orrery/prefs.sqlite3"},
        {"", "/home/player/.local/share/orrery/prefs.sqlite3"},
        {"relative/data", "/home/player/.local/share/orrery/prefs.sqlite3"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(engine::DefaultPrefsPath(), std::filesystem::path(c.expected)) << (c.dataHome ? c.dataHome : "unset");
    }
}

}  // namespace

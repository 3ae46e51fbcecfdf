#pragma once
// Sets environment variables for one test and puts the old values back afterwards.
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

class EnvGuard {
public:
    EnvGuard() = default;
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        tzset();
    }

    // An empty value unsets the variable.
    void Set(const std::string& name, const std::string& value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), value.c_str(), 1);
        }
        tzset();
    }

    // Only LANG decides the system language.
    void SetLocale(const std::string& lang) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) Set(name, "");
        Set("LANG", lang);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

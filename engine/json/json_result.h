#pragma once
// Outcome of reading JSON: truthy on success, otherwise it says what was wrong and where.
#include <string>
#include <utility>

namespace engine {

class JsonResult {
public:
    static JsonResult Ok() { return JsonResult(); }
    static JsonResult Fail(std::string message) { return JsonResult(std::move(message)); }

    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    JsonResult() = default;
    explicit JsonResult(std::string message) : ok_(false), error_(std::move(message)) {}

    bool ok_ = true;
    std::string error_;
};

}  // namespace engine

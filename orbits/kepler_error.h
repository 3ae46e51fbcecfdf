#pragma once
// Errors the Kepler toolkit reports to its caller. Catching KeplerError ends only the
// caller's step; the toolkit itself keeps no state behind.
#include <stdexcept>
#include <string>

namespace CelestialMechanics {

class KeplerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bad argument: names the argument, and what() is the reason ("cannot be negative").
class ArgumentOutOfRangeError : public KeplerError {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : KeplerError(message), paramName_(std::move(paramName)) {}

    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

// A Newton solver ran out of iterations before the residual met the tolerance.
class ConvergenceError : public KeplerError {
public:
    using KeplerError::KeplerError;
};

}  // namespace CelestialMechanics

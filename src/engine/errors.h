// The engine's own exception type: misuse that the caller must not get past, caught and logged by the frame loop.
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A reference that should have been set was not; the frame loop logs it like any other error.
class NullReferenceError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace engine

// The item framework's misuse error: raised where a caller must not get past (an empty item list asked for an item).
#pragma once
#include "engine/errors.h"

namespace Torvane::Kaddo {

/// One type for the framework's misuse errors; the frame loop catches and logs it like any engine error.
class KaddoError : public engine::EngineError {
public:
    using engine::EngineError::EngineError;
};

}  // namespace Torvane::Kaddo

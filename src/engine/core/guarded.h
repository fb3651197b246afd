// Exception containment for every call the engine makes into game code.
#pragma once
#include <exception>

#include "engine/core/object.h"
#include "engine/log.h"
#include "engine/texts.h"

namespace engine {

template <class F>
bool Guarded(const char* where, const Object* context, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(texts::ExceptionIn(where, context ? context->GetName() : std::string("?"), e.what()), context);
    } catch (...) {
        Log::Error(texts::ExceptionIn(where, context ? context->GetName() : std::string("?"), "unknown exception"),
                   context);
    }
    return false;
}

}  // namespace engine

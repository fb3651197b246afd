// The level manager's effect operations that authored power lists may call, with their argument kinds; defined
// beside the bindings they are read from.
#pragma once
#include <string_view>
#include <vector>

#include "engine/event/authored.h"

namespace game {

/// What an object argument must be.
enum class ObjectArg { None, Power, Seed, EconomicItem };

/// One bindable effect operation of the level manager.
struct EffectOperation {
    std::string_view name;
    engine::ArgKind kind;
    ObjectArg object = ObjectArg::None;  ///< for object arguments: the kind of object it takes
};

/// Every effect operation, in the order the level manager declares them (overloads once per argument kind).
[[nodiscard]] const std::vector<EffectOperation>& EffectOperations();
/// The operation of that name and argument kind, or null.
[[nodiscard]] const EffectOperation* FindEffectOperation(std::string_view name, engine::ArgKind kind);

inline constexpr std::string_view kLevelManagerType = "LevelManager";

}  // namespace game

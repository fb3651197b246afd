// The money text every coin, cash and rent read-out uses, and the toggle that scene buttons bind.
#pragma once
#include <string>

#include "engine/core/scene_object.h"
#include "engine/event/authored.h"

namespace game {

/// Owns nothing; its text operations are static so read-outs can call them without a scene object.
class PeltroModule : public engine::Component {
public:
    /// Millions above 999,999,999 ("M"), thousands from 1,000,000 ("K"), plain digits below; remainders dropped.
    [[nodiscard]] static std::string ConvertCurency(int amount);
    /// Digits grouped in threes with "." between groups.
    [[nodiscard]] static std::string ConvertThousand(int amount);
    /// Two decimals (no grouping) above 1,000,000,000 ("M") and above 1,000,000 ("K"), plain text below.
    [[nodiscard]] static std::string ConvertCurency(float amount);
    [[nodiscard]] static std::string ConvertThousand(float amount);

    /// Switches `obj` to the opposite of whether it is active in the scene, so under an inactive parent it turns on.
    void ActiveToogler(engine::SceneObject* obj);

    static void RegisterBindings(engine::BindingRegistry& registry);
};

}  // namespace game

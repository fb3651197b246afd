// Calls into managers built on other branches (run state, screens, analytics, sounds), reached through one seam.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace game {

class LevelManager;

/// Owns the replaceable calls the farm makes into managers that live elsewhere; scenes and tests set them.
struct FarmSeams {
    static std::function<void(const std::string&)> itemUse;  ///< the day's analytics count of one item use
    static std::function<void()> refreshInventoryTools;      ///< redraws the tool and seed bars
    static std::function<bool()> isPanelShown;               ///< a full-screen panel or the quest screen shows
    static std::function<bool()> isPopUpShown;               ///< a blocking pop-up shows
    static std::function<void(bool)> setCamera;              ///< camera pan and zoom on or off
    static std::function<std::optional<engine::Vec2>()> bagWorldPoint;  ///< world point under the bag button
    static std::function<void(const std::string&)> playSfx;             ///< one named sound
    /// Puts every seam back to doing nothing.
    static void Reset();

    // Run-state operations, until the run manager's own ones are merged.
    static void AddEnergy(LevelManager& level, int amount);
    static void SetInteractable(LevelManager& level, bool value);
    static void SetCamera(LevelManager& level, bool value);
};

}  // namespace game

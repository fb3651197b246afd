// Calls into pieces not built yet (analytics, the tool bars, screen tests, the bag button).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace game {

/// Owns the replaceable calls the farm makes into pieces that do not exist yet; scenes and tests set them.
/// Each is skipped while unset.
struct FarmSeams {
    static std::function<void(const std::string&)> itemUse;  ///< the day's analytics count of one item use
    static std::function<void()> refreshInventoryTools;      ///< redraws the tool and seed bars
    static std::function<bool()> isPanelShown;               ///< a full-screen panel or the quest screen shows
    static std::function<bool()> isPopUpShown;               ///< a blocking pop-up shows
    /// Screen point (pixels, origin bottom-left) at the centre of the bag button.
    static std::function<std::optional<engine::Vec2>()> bagScreenPoint;
    /// Puts every seam back to doing nothing.
    static void Reset();
};

}  // namespace game

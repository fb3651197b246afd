// Keeps the HUD's bottom controls out of the ad banner's strip while the banner shows.
#pragma once
#include "engine/core/engine.h"
#include "engine/services/ads.h"

namespace game {

/// Owns where the HUD's bottom group sits: above the banner's strip while a bottom banner shows, on the bottom
/// edge otherwise, so no control lies under the banner. The group moves only while no pointer is down, so a
/// banner that comes or goes never slides a control out from under a finger in the middle of a tap.
class BannerClearance final : public engine::Component {
public:
    BannerClearance() = default;
    BannerClearance(const BannerClearance&) = delete;
    BannerClearance& operator=(const BannerClearance&) = delete;

    float fltClearance = engine::services::kBannerHeight;  ///< canvas units the group rises by

    /// Where the group stands now: 0 on the bottom edge, `fltClearance` above the strip.
    [[nodiscard]] float Lift() const;

protected:
    void Update() override;
};

/// Whether the ads service shows its banner now (false without a services registry).
[[nodiscard]] bool IsBannerShown();

}  // namespace game

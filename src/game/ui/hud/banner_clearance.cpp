// The HUD's bottom group rising above the banner's strip and coming back down.
#include "game/ui/hud/banner_clearance.h"

#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"

namespace game {

bool IsBannerShown() {
    if (!engine::services::Services::CurrentOrNull()) return false;
    return engine::services::Services::Ads().IsBannerShown();
}

float BannerClearance::Lift() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetObject());
    return rect ? rect->AnchoredPosition().y : 0;
}

void BannerClearance::Update() {
    engine::RectTransform* rect = engine::RectTransform::Of(GetObject());
    if (!rect) return;
    const float want = IsBannerShown() ? fltClearance : 0;
    if (rect->AnchoredPosition().y == want) return;
    // A finger on a control keeps it where it is until the finger lifts.
    const engine::PointerState& pointer = GetObject().GetEngine().Pointer();
    if (pointer.held || pointer.down) return;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, want});
}

}  // namespace game

// The desktop's face for the local ads and purchases: a banner strip, a full-screen ad until closed, and a
// Buy/Cancel question.
#pragma once
#include "engine/core/engine.h"

namespace engine::services {

/// Owns a kept canvas above every scene; each frame it shows the local banner, the local ad placeholder, the
/// advertiser's page a native ad's click opened, or the pending purchase of the current services, and its buttons
/// end them as a real store or ads network would.
class DesktopServiceOverlay final : public Component {
public:
    /// Makes the overlay (once per engine) and switches the local stand-ins to wait for the player.
    static DesktopServiceOverlay& Install(Engine& engine);

protected:
    void Update() override;

private:
    void Build();
    void BuildNativeAdPage(SceneObject& canvas);
    void UpdateNativeAdPage();
    Handle<SceneObject> bannerStrip_, adPanel_, purchasePanel_;
    Handle<Component> adText_, adLine_, adCaption_, purchaseText_;
    Handle<SceneObject> nativePage_;
    Handle<Component> nativeHeadline_, nativeBody_, nativeIcon_;
};

}  // namespace engine::services

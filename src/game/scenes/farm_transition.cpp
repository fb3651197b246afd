// The farm's transition layer: the clouds that part when the farm first shows.
#include <algorithm>

#include "engine/ui/widgets.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/ui_texts.h"

namespace game::farm {

namespace {

constexpr engine::Color kCloud{0.93f, 0.96f, 1, 1};

/// Draws the cloud cover as thick as the transition's value says: our renderer has no cloud shader, so the value
/// the pop-up manager drives becomes the cover's opacity. The cover never takes a tap, so a transition still
/// running never swallows the player's first touch.
class CloudCover final : public engine::Component {
public:
    engine::Handle<engine::MaterialValues> material;
    engine::Handle<engine::Image> cover;

protected:
    void Start() override {
        // The farm opens behind parting clouds.
        if (auto* pops = PopUpManager::instance.Get()) pops->PlayCloudTransition(true);
        Update();
    }
    void Update() override {
        auto* image = cover.Get();
        auto* values = material.Get();
        if (!image || !values) return;
        const float power = std::clamp(values->GetFloat(ui_texts::kShaderPower), 0.0f, 1.0f);
        image->color = {kCloud.r, kCloud.g, kCloud.b, power};
        image->SetEnabled(power > 0);
    }
};

}  // namespace

void BuildTransition(engine::SceneObject& layer, PopUpManager& popUps) {
    engine::SceneObject* clouds = kit::Fill(&layer, "Clouds");
    engine::Image* cover = kit::AddImage(clouds, {kCloud.r, kCloud.g, kCloud.b, 0}, {}, false);
    auto* material = clouds->AddComponent<engine::MaterialValues>();
    auto* view = clouds->AddComponent<CloudCover>();
    view->material = material;
    view->cover = cover;
    popUps.materialTransition = material;
}

}  // namespace game::farm

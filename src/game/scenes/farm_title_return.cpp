// The farm's way back to the title: a button in the top bar and the question that comes before leaving.
#include <string>

#include "engine/event/authored.h"
#include "engine/settings/stored_settings.h"
#include "game/run/level_manager.h"
#include "game/save/save_texts.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/scenes/title_return_texts.h"
#include "game/ui/pop_up_controller.h"

namespace game::farm {

namespace texts = title_return_texts;

namespace {
constexpr const char* kButtonFace = "ui_button";
}  // namespace

void BuildTitleReturn(engine::SceneObject& hudLayer, engine::SceneObject& popUpLayer, LevelManager& level) {
    // The question covers the whole farm: nothing behind it answers a tap until it is answered.
    engine::SceneObject* root = kit::Shade(&popUpLayer, "ConfirmTitle");
    engine::SceneObject* box = kit::Panel(root, "Box", std::string(texts::kQuestion), {620, 320});
    PopUpController& question = PopUpController::AddTo(*root);
    engine::Text* info = kit::Label(box, "Info", "", {0.5f, 0.5f}, {0, 15}, {580, 90}, 22);
    engine::Button* leave =
        kit::Button(box, "Leave", std::string(texts::kLeave), {0.5f, 0}, {-130, 55}, {220, 64}, kit::kButtonRed);
    // Leaving is the level manager's own scene change, with the interstitial that follows a return to the title.
    leave->onClick.AddCall(engine::AuthoredCall::Make(&level, &LevelManager::ChangeScene, 0));
    engine::Button* stay =
        kit::Button(box, "Stay", std::string(texts::kStay), {0.5f, 0}, {130, 55}, {220, 64}, kit::kButtonGreen);
    const engine::Handle<PopUpController> held(&question);
    stay->onClick.AddListener(&question, [held] {
        if (auto* p = held.Get(); p && !(p->dtAnimHide.Get() && p->dtAnimHide->IsPlaying())) p->Hide();
    });
    root->SetActive(false);

    // In the top bar, between the rent and the calendar: the right-hand column is full down to the bottom bars, and
    // the top bar goes away with it whenever a panel takes the screen.
    engine::SceneObject* topBar = hudLayer.Find("TopBar");
    engine::Button* button = kit::Button(topBar ? topBar : &hudLayer, texts::kButtonObject, std::string(texts::kButton),
                                         {0.5f, 0.5f}, {80, 0}, {120, 56}, kit::kButton, nullptr, 22);
    // Framed like the panel buttons above it, so it reads as one of them.
    button->GetObject().GetComponent<engine::Image>()->sprite = kButtonFace;
    const engine::Handle<engine::Text> infoHeld(info);
    button->onClick.AddListener(&question, [held, infoHeld] {
        // What is lost depends on whether a day start has kept the run yet.
        const bool kept = engine::StoredSettings::Current().Has(save_texts::kKeyData);
        if (auto* label = infoHeld.Get())
            label->SetText(std::string(kept ? texts::kKeptThisMorning : texts::kNotKeptYet));
        if (auto* p = held.Get()) p->Show();
    });
}

}  // namespace game::farm

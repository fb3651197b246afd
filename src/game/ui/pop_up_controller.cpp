// The pop-up base and the authored show and hide animations that switch a pop-up's object on and off.
#include "game/ui/pop_up_controller.h"

#include "engine/log.h"
#include "game/ui/ui_texts.h"

namespace game {

void PopUpController::Show() {
    if (auto* anim = dtAnimShow.Get())
        anim->DORestart();
    else
        engine::Log::Warning(ui_texts::kNoPopUpAnimation, this);
}

void PopUpController::Hide() {
    if (auto* anim = dtAnimHide.Get())
        anim->DORestart();
    else
        engine::Log::Warning(ui_texts::kNoPopUpAnimation, this);
}

engine::TweenAnimation& PopUpController::AddShowAnimation(engine::SceneObject& object, float seconds) {
    auto* show = object.AddComponent<engine::TweenAnimation>();
    show->id = "Show";
    show->kind = engine::TweenKind::Scale;
    show->useFrom = true;
    show->fromVector = {0.6f, 0.6f, 1};
    show->toVector = {1, 1, 1};
    show->duration = seconds;
    engine::Handle<engine::SceneObject> target(&object);
    // The object must be on from the first frame of the animation, so the waits see it at once.
    show->onStart.AddListener(&object, [target] {
        if (auto* o = target.Get()) o->SetActive(true);
    });
    return *show;
}

engine::TweenAnimation& PopUpController::AddHideAnimation(engine::SceneObject& object, float seconds) {
    auto* hide = object.AddComponent<engine::TweenAnimation>();
    hide->id = "Hide";
    hide->kind = engine::TweenKind::Scale;
    hide->useFrom = true;
    hide->fromVector = {1, 1, 1};
    hide->toVector = {0.6f, 0.6f, 1};
    hide->duration = seconds;
    engine::Handle<engine::SceneObject> target(&object);
    hide->onComplete.AddListener(&object, [target] {
        if (auto* o = target.Get()) {
            o->SetActive(false);
            o->localScale = {1, 1, 1};
        }
    });
    return *hide;
}

PopUpController& PopUpController::AddTo(engine::SceneObject& object, float seconds) {
    auto* pop = object.GetComponent<PopUpController>();
    if (!pop) pop = object.AddComponent<PopUpController>();
    pop->dtAnimShow = &AddShowAnimation(object, seconds);
    pop->dtAnimHide = &AddHideAnimation(object, seconds);
    return *pop;
}

}  // namespace game

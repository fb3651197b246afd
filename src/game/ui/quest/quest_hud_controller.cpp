// The quest window of the head-up display: rebuilt when the run's quest changes, then the submit button and the
// notification dot follow the bag every frame.
#include "game/ui/quest/quest_hud_controller.h"

#include "engine/log.h"
#include "game/npc/npc_data.h"
#include "game/run/level_manager.h"
#include "game/ui/quest/quest_texts.h"

namespace game {

void QuestHUDController::Update() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level || !level->questSelected) return;  // after a quest ends the window keeps what it showed
    if (questSelected != level->questSelected) {
        UpdateInfo();
        return;
    }
    const bool ready = level->CheckQuestResult();
    if (auto* submit = btnSubmit.Get()) submit->interactable = ready;
    if (auto* notif = objNotif.Get()) notif->SetActive(ready && !isShow);
}

void QuestHUDController::UpdateInfo() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    questSelected = level->questSelected;
    if (auto* avatar = imgAvatar.Get()) avatar->sprite = level->npcSelected ? level->npcSelected->sprAvatar : "";
    for (auto& line : listRequest)
        if (auto* l = line.Get()) l->GetObject().SetActive(false);
    listRequest.clear();
    if (!questSelected) return;
    SpawnRequestLines(pooler.Get(), questSelected->arrItemRequest, listRequest, this);
}

void QuestHUDController::ToggleWindow() {
    if (isShow) {
        if (auto* show = dtShow.Get()) show->DOPause();
        if (auto* hide = dtHide.Get()) hide->DORestart();
        if (auto* rect = rectOpenQuest.Get())
            rect->sizeDelta.y = static_cast<int>(listRequest.size()) < quest_texts::kLinesForLongWindow
                                    ? quest_texts::kWindowHeightShort
                                    : quest_texts::kWindowHeightLong;
    } else {
        if (auto* hide = dtHide.Get()) hide->DOPause();
        if (auto* show = dtShow.Get()) show->DORestart();
    }
}

void QuestHUDController::ZeroScale(engine::SceneObject& _transform) { _transform.localScale = {0, 0, 0}; }

}  // namespace game

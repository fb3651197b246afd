// The statistics screen's figures, panel toggles and the share routine.
#include "game/ui/menu/share_ui_controller.h"

#include "engine/log.h"
#include "engine/services/services.h"
#include "game/module/peltro_module.h"
#include "game/npc/npc_data.h"
#include "game/run/level_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_texts.h"

namespace game {

namespace {
// Fills the statistics screen from the level manager when it opens and takes the picture of it
// that is shared. Show turns the head-up display off and Hide turns it on again. Share starts a
// routine spread over frames: it hides the listed objects, waits, captures the screen, hands the
// picture to the share service and then brings the objects back. The outcome comes separately
// through OnShared, which writes one result line. The sharing_ flag tells OnDisable whether a
// cut-off routine left objects hidden.
void Put(const engine::Handle<engine::Text>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}
void Toggle(const engine::Handle<engine::SceneObject>& panel, const engine::Handle<engine::Image>& icon,
            const std::vector<std::string>& sprites) {
    auto* o = panel.Get();
    if (!o) return;
    o->SetActive(!o->ActiveInHierarchy());
    // Read again after the switch, so the icon follows what is really visible: a panel under an
    // inactive parent still gets sprite 1. A sprite list that is too short leaves the icon as it
    // was.
    const std::size_t pick = o->ActiveInHierarchy() ? 0 : 1;
    if (auto* image = icon.Get(); image && pick < sprites.size()) image->sprite = sprites[pick];
}
}  // namespace

void ShareUIController::Show() {
    if (auto* ui = UIManager::instance.Get()) ui->ToggleHUD(false);
    GetObject().SetActive(true);
    Put(txtShareResult, "");
    SetStatistic();
    SetRelation();
}

void ShareUIController::Hide() {
    if (auto* ui = UIManager::instance.Get()) ui->ToggleHUD(true);
    GetObject().SetActive(false);
}

void ShareUIController::SetStatistic() {
    const LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    Put(txtHeadDay,
        std::string(ui_texts::kStatisticWithin) + std::to_string(level->intTotalDay) + std::string(ui_texts::kDays));
    Put(txtHighestBalance, PeltroModule::ConvertCurency(level->intHighestMoney));
    Put(txtTotalBalance, PeltroModule::ConvertCurency(level->intTotalMoney));
}

void ShareUIController::SetRelation() {
    const LevelManager* level = LevelManager::instance.Get();
    // Takes the list's place when there is no level manager, so the loop below switches off every
    // heart that is set.
    const std::vector<NPCData*> none;
    const auto& npcs = level ? level->getNPCs() : none;
    // Pairs each heart with its villager's index in the run's list, which is not the order of the
    // rows. With two villagers in the run, the hearts at index 0 and 1 show and those at 2 and 3
    // are switched off.
    const std::pair<const engine::Handle<engine::Image>*, std::size_t> hearts[] = {
        {&imgHeartRavo, 1}, {&imgHeartPim, 2}, {&imgHeartDenko, 0}, {&imgHeartMarsa, 3}};
    for (const auto& [heart, index] : hearts) {
        auto* image = heart->Get();
        if (!image) continue;
        const NPCData* npc = index < npcs.size() ? npcs[index] : nullptr;
        // A run with fewer villagers shows no hearts for the missing ones.
        image->GetObject().SetActive(npc != nullptr);
        if (!npc) continue;
        // The cast turns a negative level into a huge index, so one bounds test covers both ends;
        // a level without a sprite keeps the previous picture.
        const auto level = static_cast<std::size_t>(npc->intRelationLevel());
        if (level < arrSprHeart.size()) image->sprite = arrSprHeart[level];
    }
}

void ShareUIController::ToggleStatistic() { Toggle(objStatistik, imgToggleStatistic, arrSprToggleStatistic); }

void ShareUIController::ToggleRelation() { Toggle(objRelation, imgToggleRelation, arrSprToggleRelation); }

void ShareUIController::Share() { StartRoutine(IEShare()); }

engine::Routine ShareUIController::IEShare() {
    // Set before the first wait, since the screen can close at any wait and OnDisable acts only on
    // this flag.
    sharing_ = true;
    Put(txtShareResult, "");  // an earlier share's line must not be in the picture
    for (auto& o : arrObjToHideOnShare)
        if (auto* object = o.Get()) object->SetActive(false);
    // The capture must come after a frame drawn without the hidden objects, or they would still be
    // in the picture.
    co_await engine::EndOfFrame();
    if (auto* services = engine::services::Services::CurrentOrNull()) {
        engine::services::ShareRequest request;
        request.chooserTitle = std::string(ui_texts::kShareChooserTitle);
        request.png = services->Screen().CapturePng();
        // The result may arrive after this screen is gone. The callback therefore keeps a handle
        // and looks it up on arrival, where a captured this could dangle.
        const engine::Handle<ShareUIController> self(this);
        services->Share().Share(
            std::move(request),
            [self](const engine::services::ShareResult& result) {
                if (auto* screen = self.Get()) screen->OnShared(result);
            },
            engine::Handle<engine::Object>(this));
    } else {
        engine::Log::Warning(ui_texts::kShareNoService, this);
    }
    // Both branches reach this point, so the objects come back even when no service was there to
    // take the picture.
    co_await engine::EndOfFrame();
    ShowHidden();
}

void ShareUIController::OnShared(const engine::services::ShareResult& result) {
    using engine::services::ShareStatus;
    switch (result.status) {
        case ShareStatus::Shared:
            Put(txtShareResult, result.files.empty() ? std::string(ui_texts::kShared)
                                                     : ui_texts::PictureSavedTo(result.files.front().string()));
            return;
        case ShareStatus::Failed: Put(txtShareResult, ui_texts::ShareFailed(result.message)); return;
        case ShareStatus::Cancelled: Put(txtShareResult, std::string(ui_texts::kShareCancelled)); return;
    }
}

void ShareUIController::ShowHidden() {
    // No earlier state is remembered: each listed object ends up on, so the list suits only
    // objects that are normally visible.
    sharing_ = false;
    for (auto& o : arrObjToHideOnShare)
        if (auto* object = o.Get()) object->SetActive(true);
}

void ShareUIController::OnDisable() {
    // Closing the screen stops the routine between its steps; the buttons must not stay hidden for the next opening.
    if (sharing_) ShowHidden();
}

}  // namespace game

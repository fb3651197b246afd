// Filling and showing the pop-ups of the day and the week, and the pop-up test that blocks tile input.
#include "game/ui/pop_up_manager.h"

#include "engine/log.h"
#include "game/module/peltro_module.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_texts.h"
#include "kaddo/inventory_controller.h"

namespace game {

// Copies the run's figures into pop-up labels and starts the matching animations, reached through
// one shared instance that Awake sets. The usual path fills the labels first, then either calls
// the pop-up's own Show or switches an object on and restarts its tween. No flag records which
// pop-up is open: IsUIShown reads the objects' active state, so it relies on whatever switches
// them on and off. The cloud transition runs apart from this, as a routine that moves one shared
// value and writes it to a material frame by frame.
engine::Handle<PopUpManager> PopUpManager::instance;

namespace {
void Put(const engine::Handle<engine::Text>& label, std::string& kept, std::string text) {
    kept = std::move(text);
    if (auto* l = label.Get()) l->SetText(kept);
}
bool Shown(const engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
template <class T>
bool Shown(const engine::Handle<T>& c) {
    auto* p = c.Get();
    return p && p->GetObject().ActiveInHierarchy();
}
}  // namespace

void EventBoxController::Initialize(const std::string& _sprIcon, int _intDay) {
    if (auto* icon = imgIcon.Get()) icon->sprite = _sprIcon;
    // The day counts from 0 for tomorrow, and later ones are shown plus one: 1 reads as day 2, 2
    // as day 3.
    strShownDay =
        _intDay < 1 ? std::string(ui_texts::kTomorrow) : std::string(ui_texts::kDay) + std::to_string(_intDay + 1);
    if (auto* label = txtDay.Get()) label->SetText(strShownDay);
    GetObject().SetActive(true);
}

void PopUpManager::Awake() { instance = this; }

void PopUpManager::ShowRentAmount() {
    LevelManager* level = LevelManager::instance.Get();
    Put(txtRentFee, strRentFee, PeltroModule::ConvertCurency(level ? level->intRent : 0));
    // The stamp slams down from a hundred times its size.
    if (auto* anim = dtShowRent.Get()) {
        // A tween may animate another object than the one it sits on. The starting scale has to go
        // on the animated one, and before the restart below.
        engine::SceneObject* stamp = anim->target.Get() ? anim->target.Get() : &anim->GetObject();
        stamp->localScale = {100, 100, 100};
    }
    if (auto* o = objRentInfo.Get()) o->SetActive(true);
    if (auto* anim = dtShowRent.Get()) anim->DORestart();
}

std::string PopUpManager::DayLeftText(int _intDay, int _intDayInWeek) {
    if (_intDay == _intDayInWeek) return std::string(ui_texts::kLastDay);
    // Expects a day no later than the week's length. In a week of 7, day 5 gives 2 with the plural
    // text and day 6 gives 1 with the singular; day 7 has already returned the last-day text.
    const int n = _intDayInWeek - _intDay;
    return std::to_string(n) + std::string(n == 1 ? ui_texts::kDayLeft : ui_texts::kDaysLeft);
}

void PopUpManager::ShowDayChange() {
    LevelManager* level = LevelManager::instance.Get();
    if (auto* sun = transSun.Get()) sun->localPosition = {0, -2000, 0};
    const int total = level ? level->intTotalDay : 0;
    // The total is taken as already advanced to the new day, so a total of 5 announces that day 4
    // has ended.
    Put(txtDayEnd, strDayEnd, std::string(ui_texts::kDay) + std::to_string(total - 1) + std::string(ui_texts::kEnded));
    Put(txtDayLeft, strDayLeft, level ? DayLeftText(level->intDay, level->intDayInWeek) : std::string());
    if (auto* o = objNextDay.Get()) o->SetActive(true);
    if (auto* anim = dtShow.Get()) anim->DORestart();
}

void PopUpManager::ShowNews(PowerController* _power) {
    // Without a power the headline keeps its last content, while the event boxes below are still
    // refreshed and the pop-up still opens.
    if (_power) {
        if (auto* icon = imgNewsIcon.Get()) icon->sprite = _power->sprIcon;
        // The object's name is the save's key for the power; a player reads its title.
        Put(txtNewsName, strNewsName, _power->strTitle.empty() ? _power->GetObject().GetName() : _power->strTitle);
        Put(txtNewsInfo, strNewsInfo, _power->strDescription);
    }
    LevelManager* level = LevelManager::instance.Get();
    for (std::size_t i = 0; i < arrEventBox.size(); ++i) {
        auto* box = arrEventBox[i].Get();
        if (!box) continue;
        PowerController* coming = nullptr;
        // Box i stands for entry i of the week's list. With two events and four boxes, boxes 2 and
        // 3 are switched off, as is a box whose entry is null, so none keeps an event from an
        // earlier showing.
        if (level && i < level->listEventInWeek.size()) coming = level->listEventInWeek[i].Get();
        if (coming)
            box->Initialize(coming->sprIcon, static_cast<int>(i));
        else
            box->GetObject().SetActive(false);
    }
    if (auto* pop = popNews.Get()) pop->Show();
}

void PopUpManager::ShowReward(PowerController* _power) {
    if (!_power) {
        // A quest whose reward names no power still raises the villager's level; there is nothing to show.
        engine::Log::Warning(ui_texts::kNoRewardPower, this);
        return;
    }
    if (!_power->strDescription.empty()) {
        if (auto* icon = imgRewardIcon.Get()) icon->sprite = _power->sprIcon;
        Put(txtRewardDescription, strRewardDescription, _power->strDescription);
    }
    if (auto* pop = popReward.Get()) pop->Show();
}

void PopUpManager::ShowGift(const Torvane::Kaddo::InventoryItemInstance& _item) {
    if (auto* icon = imgIcon.Get(); icon && _item.Item()) icon->sprite = _item.Item()->Icon();
    // A single item shows no number: an amount of 1 empties the label, 3 puts the prefix before 3.
    Put(txtAmount, strGiftAmount,
        _item.Amount() > 1 ? std::string(ui_texts::kAmountPrefix) + std::to_string(_item.Amount()) : "");
    if (auto* pop = popGift.Get()) pop->Show();
}

void PopUpManager::ShowCurrentQuest() {
    LevelManager* level = LevelManager::instance.Get();
    NPCData* npc = level ? level->npcSelected : nullptr;
    if (!npc) {
        engine::Log::Info(ui_texts::kNoCurrentQuest, this);
        return;
    }
    if (auto* o = objCurrentQuest.Get()) o->SetActive(true);
    // The callback is set from outside and may be empty; calling an empty std::function throws.
    if (questItemCurrent) questItemCurrent(npc);
}

void PopUpManager::PlayCloudTransition(bool doReverse) {
    // Two transitions would step the same value towards opposite ends.
    if (cloud_) StopRoutine(cloud_);
    cloud_ = StartRoutine(IEPlayCloudTransition(doReverse));
}

engine::Routine PopUpManager::IEPlayCloudTransition(bool doReverse) {
    const auto write = [this] {
        if (auto* material = materialTransition.Get()) material->SetFloat(ui_texts::kShaderPower, floatCurrentPower);
    };
    if (!doReverse) {
        // The value jumps to its starting end first, so a transition that cuts another short runs
        // the full range instead of going on from where that one stopped.
        floatCurrentPower = floatMinPower;
        while (floatCurrentPower < floatMaxPower) {
            // Scaled by frame time, so the duration does not depend on the frame rate: from 0 to 1
            // at speed 2 takes about half a second. The last step may land a little past the
            // maximum, which is why the loop compares with less-than and not for equality.
            floatCurrentPower += GetObject().GetEngine().Time().deltaTime * floatTransitionSpeed;
            write();
            co_await engine::NextFrame();
        }
    } else {
        floatCurrentPower = floatMaxPower;
        while (floatCurrentPower > floatMinPower) {
            floatCurrentPower -= GetObject().GetEngine().Time().deltaTime * floatTransitionSpeed;
            write();
            co_await engine::NextFrame();
        }
    }
}

void PopUpManager::ShowNextDayConfirmation() {
    if (auto* ui = UIManager::instance.Get()) ui->ToggleTopHUD(true);
    LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    // On day 6 of 7 the plain confirmation opens; from day 7 on the end-of-week pop-up takes its
    // place.
    if (level->intDay < level->intDayInWeek) {
        if (auto* pop = popConfirmNextDay.Get()) pop->Show();
    } else if (auto* pop = popEndOfWeek.Get()) {
        pop->Show();
    }
}

bool PopUpManager::IsUIShown() const {
    // A missing reference counts as not shown. The rent amount, the quest card, the next-day
    // confirmation and the end-of-week pop-up are not part of this test, so a caller that must
    // also wait for one of them has to check it separately.
    return Shown(popReward) || Shown(popGift) || Shown(popNews) || Shown(objNextDay.Get()) || Shown(rent);
}

}  // namespace game

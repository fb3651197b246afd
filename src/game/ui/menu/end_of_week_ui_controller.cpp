// The end-of-week pop-up: filling it, and the three ways out of the week.
#include "game/ui/menu/end_of_week_ui_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/settings/stored_settings.h"
#include "game/game_manager.h"
#include "game/module/peltro_module.h"
#include "game/run/level_manager.h"
#include "game/ui/ui_texts.h"

namespace game {

int EndofWeekUIController::CashNeed(int _intRent) {
    if (_intRent <= 0) return 0;
    return static_cast<int>((static_cast<std::int64_t>(_intRent) + 99) / 100);
}

void EndofWeekUIController::Initialize() {
    const LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    const int rent = level->intRent;
    const int balance = level->intCurrency();
    intCashNeed = CashNeed(rent);
    const bool isShort = balance < rent;
    if (auto* o = objBtnPayCoin.Get()) o->SetActive(!isShort);
    if (auto* o = objBtnSurrender.Get()) o->SetActive(isShort);
    if (auto* label = txtBalance.Get()) label->color = isShort ? colorRed : colorDefault;
    if (auto* label = txtRent.Get()) label->SetText(PeltroModule::ConvertCurency(rent));
    if (auto* label = txtBalance.Get()) label->SetText(PeltroModule::ConvertCurency(balance));
    if (auto* label = txtBtnPayRent.Get())
        label->SetText(std::string(ui_texts::kPayCoin) + PeltroModule::ConvertCurency(rent));
    if (auto* label = txtBtnPayRentCash.Get())
        label->SetText(std::string(ui_texts::kPayCash) + PeltroModule::ConvertCurency(intCashNeed));
    isActed_ = false;
}

void EndofWeekUIController::PayWithCoin() {
    LevelManager* level = LevelManager::instance.Get();
    if (isActed_ || !level || level->IsDayStarting()) return;
    // The balance may have fallen since the pop-up was filled; a short press changes nothing.
    if (level->intCurrency() < level->intRent) return;
    isActed_ = true;
    // Charged before the week ends, since the week's end raises the rent.
    level->UpdateCurrency(-std::max(0, level->intRent));
    level->EndOfTheWeek(true);
    if (auto* pop = popUp.Get()) pop->Hide();
}

void EndofWeekUIController::PayWithCash() {
    LevelManager* level = LevelManager::instance.Get();
    GameManager* program = GameManager::instance.Get();
    if (isActed_ || !level || !program || level->IsDayStarting()) return;
    isActed_ = true;
    if (program->intCash() < intCashNeed) {
        if (auto* store = objIAP.Get()) store->SetActive(true);
    } else {
        // The spent cash and the paid week reach the file in one write: stopped between two writes, the game would
        // come back on the unpaid week with the cash already gone, and charge the rent again.
        const engine::SettingsBatch oneWrite;
        program->UpdateCash(-intCashNeed);
        level->EndOfTheWeek(true);
    }
    if (auto* pop = popUp.Get()) pop->Hide();
}

void EndofWeekUIController::Surrender() {
    LevelManager* level = LevelManager::instance.Get();
    if (isActed_ || !level || level->IsDayStarting()) return;
    isActed_ = true;
    level->EndOfTheWeek(false);
    if (auto* pop = popUp.Get()) pop->Hide();
}

}  // namespace game

// The end-of-week pop-up's content: the rent due, the balance, and paying with coins or premium cash, or giving up.
#pragma once
#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "game/ui/pop_up_controller.h"

namespace game {

/// Owns the premium cash needed for this week's rent and whether this showing's one action has been taken.
class EndofWeekUIController : public engine::Component {
public:
    EndofWeekUIController() = default;
    EndofWeekUIController(const EndofWeekUIController&) = delete;
    EndofWeekUIController& operator=(const EndofWeekUIController&) = delete;

    engine::Handle<engine::Text> txtRent;
    engine::Handle<engine::Text> txtBalance;
    engine::Handle<engine::Text> txtBtnPayRent;
    engine::Handle<engine::Text> txtBtnPayRentCash;
    engine::Handle<engine::SceneObject> objBtnPayCoin;
    engine::Handle<engine::SceneObject> objBtnSurrender;
    engine::Handle<engine::SceneObject> objIAP;  ///< the premium-cash store panel
    engine::Handle<PopUpController> popUp;       ///< the end-of-week pop-up itself
    engine::Color colorRed{1, 0, 0, 1};
    engine::Color colorDefault{1, 1, 1, 1};
    int intCashNeed = 0;  ///< a hundredth of the rent, rounded up; set by Initialize

    /// Bound to the pop-up's showing: fills it, and arms its one action.
    void Initialize();
    void PayWithCoin();
    void PayWithCash();
    void Surrender();

    /// The premium cash that pays `_intRent`: an integer ceiling of a hundredth, 0 for a rent of 0 or below.
    [[nodiscard]] static int CashNeed(int _intRent);
    [[nodiscard]] bool isActed() const { return isActed_; }

private:
    /// The pop-up's buttons stay live until its hide animation ends; one showing ends at most one week.
    bool isActed_ = true;
};

}  // namespace game

// The head-up display and its two money and energy read-outs, redrawn every frame from the run.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"

namespace game {

/// Keeps no state of its own: every frame it writes the days left, the total day, the premium cash, the rent and
/// its colour, the day's event icon, the quest icon, the tap-checker's pointer hits and the ad notification dots.
class HUDController : public engine::Component {
public:
    HUDController() = default;
    HUDController(const HUDController&) = delete;
    HUDController& operator=(const HUDController&) = delete;

    engine::Handle<engine::SceneObject> objQuest;      ///< the quest icon
    engine::Handle<engine::SceneObject> objNotifDots;  ///< shown while a rewarded ad can be watched
    engine::Handle<engine::Image> imgEvent;            ///< the day's event icon
    engine::Handle<engine::Image> imgChecker;          ///< catches taps while a tool other than the hand is held
    engine::Handle<engine::Text> txtDay;               ///< days left in the week
    engine::Handle<engine::Text> txtTotalDay;
    engine::Handle<engine::Text> txtCash;
    engine::Handle<engine::Text> txtRent;
    engine::Color colorRed{1, 0, 0, 1};
    engine::Color colorDefault{1, 1, 1, 1};
    std::string sprDefaultEvent;  ///< shown when there is no event icon

    void SetTransparancy(float _fltTrans);

protected:
    void Update() override;
};

/// Writes one money figure every frame: the premium cash, the coin balance, or the rent (red while unpaid).
class UICoinInfoController : public engine::Component {
public:
    UICoinInfoController() = default;
    UICoinInfoController(const UICoinInfoController&) = delete;
    UICoinInfoController& operator=(const UICoinInfoController&) = delete;

    engine::Handle<engine::Text> txtCurrency;
    bool isCash = false;  ///< wins over isRent
    bool isRent = false;
    engine::Color colorRed{1, 0, 0, 1};
    engine::Color colorDefault{1, 1, 1, 1};

protected:
    void Update() override;
};

/// Writes the energy as "now/max" and fills the bar by the same ratio every frame.
class UIEnergyInfoController : public engine::Component {
public:
    UIEnergyInfoController() = default;
    UIEnergyInfoController(const UIEnergyInfoController&) = delete;
    UIEnergyInfoController& operator=(const UIEnergyInfoController&) = delete;

    engine::Handle<engine::Image> imgEnergy;
    engine::Handle<engine::Text> txtEnergy;

protected:
    void Update() override;
};

}  // namespace game

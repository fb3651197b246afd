// The pop-up manager of the farm and tutorial scenes: rent, day change, news, gift, reward, quest card, next day.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/widgets.h"
#include "game/ui/pop_up_controller.h"
#include "game/ui/rent_info_controller.h"

namespace Torvane::Kaddo {
class InventoryItemInstance;
}

namespace game {

class PowerController;
class NPCData;

/// One box of the coming events on the news pop-up.
class EventBoxController : public engine::Component {
public:
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtDay;
    std::string strShownDay;  ///< the day text shown last (also without a label)

    void Initialize(const std::string& _sprIcon, int _intDay);
};

/// Owns nothing but references to the scene's pop-ups; fills them and shows them. A pop-up is shown exactly
/// while its object is active, which is what the start of a day waits on.
class PopUpManager : public engine::Component {
public:
    PopUpManager() = default;
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    static engine::Handle<PopUpManager> instance;

    engine::Handle<RentInfoController> rent;          ///< the rent message
    engine::Handle<engine::SceneObject> objRentInfo;  ///< the rent amount
    engine::Handle<engine::TweenAnimation> dtShowRent;
    engine::Handle<engine::Text> txtRentFee;
    engine::Handle<PopUpController> popNews;
    engine::Handle<engine::Image> imgNewsIcon;
    engine::Handle<engine::Text> txtNewsName;
    engine::Handle<engine::Text> txtNewsInfo;
    std::vector<engine::Handle<EventBoxController>> arrEventBox;
    engine::Handle<PopUpController> popGift;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<PopUpController> popReward;
    engine::Handle<engine::Image> imgRewardIcon;
    engine::Handle<engine::Text> txtRewardDescription;
    engine::Handle<engine::SceneObject> objCurrentQuest;
    /// Fills the current quest card with the run's villager (the quest screen's card sets it).
    std::function<void(NPCData*)> questItemCurrent;
    engine::Handle<PopUpController> popConfirmNextDay;
    engine::Handle<PopUpController> popEndOfWeek;
    engine::Handle<engine::SceneObject> objNextDay;  ///< the day change
    engine::Handle<engine::SceneObject> transSun;
    engine::Handle<engine::Text> txtDayEnd;
    engine::Handle<engine::Text> txtDayLeft;
    engine::Handle<engine::TweenAnimation> dtShow;
    engine::Handle<engine::MaterialValues> materialTransition;  ///< the clouds' "_power" is driven
    float floatMinPower = 0;
    float floatMaxPower = 0;
    float floatCurrentPower = 0;
    float floatTransitionSpeed = 0;  ///< change per second; 0 or below never finishes

    /// The texts put up last, kept also where a label is missing (the tests and the headless runs read them).
    std::string strRentFee, strNewsName, strNewsInfo, strDayEnd, strDayLeft, strGiftAmount, strRewardDescription;

    [[nodiscard]] RentInfoController* rentGet() const { return rent.Get(); }
    [[nodiscard]] PopUpController* popGetNews() const { return popNews.Get(); }
    [[nodiscard]] PopUpController* popGetGift() const { return popGift.Get(); }
    [[nodiscard]] engine::SceneObject* objGetNextDay() const { return objNextDay.Get(); }
    [[nodiscard]] engine::SceneObject* objGetRentInfo() const { return objRentInfo.Get(); }

    void ShowRentAmount();
    void ShowDayChange();
    void ShowNews(PowerController* _power);
    void ShowReward(PowerController* _power);
    void ShowGift(const Torvane::Kaddo::InventoryItemInstance& _item);
    void ShowCurrentQuest();
    void ShowNextDayConfirmation();
    /// Clouds in (forward) or out (reverse); a new transition stops the one running.
    void PlayCloudTransition(bool doReverse);
    engine::Routine IEPlayCloudTransition(bool doReverse);
    /// The reward, gift, news, day-change or rent message pop-up is shown.
    [[nodiscard]] bool IsUIShown() const;

    /// The day-change texts for a day `_intDay` of a week of `_intDayInWeek` days.
    [[nodiscard]] static std::string DayLeftText(int _intDay, int _intDayInWeek);

protected:
    void Awake() override;

private:
    engine::RoutineRef cloud_;
};

}  // namespace game

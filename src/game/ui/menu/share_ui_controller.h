// The statistics screen: days played, the run's money, the villagers' hearts, and sharing a screenshot of it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/share.h"
#include "engine/ui/widgets.h"

namespace game {

/// Owns nothing but references; fills its figures when opened and hides its own buttons while the screenshot is
/// taken, bringing them back also when the screen closes halfway through.
class ShareUIController : public engine::Component {
public:
    ShareUIController() = default;
    ShareUIController(const ShareUIController&) = delete;
    ShareUIController& operator=(const ShareUIController&) = delete;

    engine::Handle<engine::SceneObject> objStatistik;
    engine::Handle<engine::SceneObject> objRelation;
    std::vector<engine::Handle<engine::SceneObject>> arrObjToHideOnShare;
    engine::Handle<engine::Image> imgToggleStatistic;
    engine::Handle<engine::Image> imgToggleRelation;
    std::vector<std::string> arrSprToggleStatistic;  ///< [0] while the panel is shown, [1] while hidden
    std::vector<std::string> arrSprToggleRelation;
    engine::Handle<engine::Text> txtHeadDay;
    engine::Handle<engine::Text> txtHighestBalance;
    engine::Handle<engine::Text> txtTotalBalance;
    engine::Handle<engine::Image> imgHeartRavo;   ///< villager 1
    engine::Handle<engine::Image> imgHeartPim;    ///< villager 2
    engine::Handle<engine::Image> imgHeartDenko;  ///< villager 0
    engine::Handle<engine::Image> imgHeartMarsa;  ///< villager 3
    std::vector<std::string> arrSprHeart;         ///< by relation level, 0 to 5
    engine::Handle<engine::Text> txtShareResult;  ///< where the picture went, or why it did not

    void Show();
    void Hide();
    void ToggleStatistic();
    void ToggleRelation();
    void Share();
    void SetRelation();
    [[nodiscard]] bool isSharing() const { return sharing_; }

protected:
    void SetStatistic();
    void OnDisable() override;

private:
    engine::Routine IEShare();
    void ShowHidden();
    /// Tells the player what became of the share: the sheet itself may show nothing (the desktop's does not).
    void OnShared(const engine::services::ShareResult& result);
    bool sharing_ = false;
};

}  // namespace game

// The rent message pop-up: the first day's text, a success text after a paid week, a failure text after giving up.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"

namespace game {

/// Owns the authored rent messages and the failed state; its object is shown while a message is up, and the
/// start of a day waits on it.
class RentInfoController : public engine::Component {
public:
    RentInfoController() = default;
    RentInfoController(const RentInfoController&) = delete;
    RentInfoController& operator=(const RentInfoController&) = delete;

    std::string strStartingDay;
    std::vector<std::string> arrStrSuccess;
    std::vector<std::string> arrStrFailed;
    engine::Handle<engine::SceneObject> objFailed;  ///< the failure marker
    engine::Handle<engine::Text> txtRent;           ///< the message label
    [[nodiscard]] bool isFailed() const { return isFailed_; }
    /// The text shown last (also without a label).
    [[nodiscard]] const std::string& strShown() const { return shown_; }

    void ShowStarting();
    void ShowSuccess();
    void ShowFailed();
    /// The message's button: closes it, or after a failure leaves for the title scene.
    void OnClick();
    void OnGameEnd();

private:
    void Put(const std::string& text);
    std::string shown_;
    bool isFailed_ = false;  ///< never cleared: the scene is left after a failure
};

}  // namespace game

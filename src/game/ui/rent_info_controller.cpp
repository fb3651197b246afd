// The rent message pop-up's three messages and its button.
#include "game/ui/rent_info_controller.h"

#include "engine/random.h"
#include "game/game_manager.h"

namespace game {

namespace {
// An empty message list still shows the message (with an empty text), so a failed run can always leave.
const std::string& Pick(const std::vector<std::string>& texts) {
    static const std::string kEmpty;
    if (texts.empty()) return kEmpty;
    return texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
}
}  // namespace

void RentInfoController::Put(const std::string& text) {
    shown_ = text;
    if (auto* label = txtRent.Get()) label->SetText(text);
}

void RentInfoController::ShowStarting() {
    Put(strStartingDay);
    GetObject().SetActive(true);
}

void RentInfoController::ShowSuccess() {
    Put(Pick(arrStrSuccess));
    GetObject().SetActive(true);
}

void RentInfoController::ShowFailed() {
    Put(Pick(arrStrFailed));
    if (auto* marker = objFailed.Get()) marker->SetActive(true);
    GetObject().SetActive(true);
    isFailed_ = true;
}

void RentInfoController::OnClick() {
    if (isFailed_)
        OnGameEnd();
    else
        GetObject().SetActive(false);
}

void RentInfoController::OnGameEnd() {
    if (auto* manager = GameManager::instance.Get()) {
        manager->PlayClick(false);
        manager->ChangeScene(0);
    } else {
        // Without the program manager the title scene is still the way out.
        (void)GetObject().GetEngine().LoadScene(0);
    }
}

}  // namespace game

// The store's result pop-up.
#include "game/ui/iap/iap_popup_controller.h"

#include <string>

// Fills a result pop-up's labels and closes it by rewinding its show animation; a label or
// animation that is not set is skipped.
void IAPPopupController::SetCashValue(int _intCashValue) {
    if (auto* label = tmpValue.Get()) label->SetText(std::to_string(_intCashValue));
}

void IAPPopupController::SetTitle(std::string_view title) {
    if (auto* label = tmpTitle.Get()) label->SetText(std::string(title));
}

void IAPPopupController::Hide() {
    if (auto* anim = dtAnimShow.Get()) anim->DOPlayBackwards();
}

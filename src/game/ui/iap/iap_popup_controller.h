// The store's result pop-up: the amount of premium cash a purchase or a video brought, or the failure.
#pragma once
#include <string_view>

#include "engine/ui/widgets.h"
#include "game/ui/pop_up_controller.h"

/// Owns the label of the amount it shows; hiding plays its show animation backwards.
class IAPPopupController : public game::PopUpController {
public:
    engine::Handle<engine::Text> tmpValue;  ///< the amount shown
    engine::Handle<engine::Text> tmpTitle;  ///< what happened: a purchase, or a video watched for free

    void SetTitle(std::string_view title);

    /// Shows `_intCashValue` as plain digits.
    void SetCashValue(int _intCashValue);
    void Hide() override;
};

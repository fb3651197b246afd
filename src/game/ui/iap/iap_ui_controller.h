// The store panel's read-out of the coin balance and the premium cash.
#pragma once
#include "engine/core/engine.h"
#include "engine/ui/widgets.h"

namespace game {

/// Owns nothing but its two labels, rewritten every frame from the run's balances.
class IAPUIController : public engine::Component {
public:
    IAPUIController() = default;
    IAPUIController(const IAPUIController&) = delete;
    IAPUIController& operator=(const IAPUIController&) = delete;

    engine::Handle<engine::Text> txtCurrency;  ///< coins
    engine::Handle<engine::Text> txtCash;      ///< premium cash

protected:
    void Update() override;
};

}  // namespace game

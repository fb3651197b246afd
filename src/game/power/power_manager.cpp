// Quest reward powers looked up by identifier.
#include "game/power/power_manager.h"

namespace game {

// Keeps the latest awakened manager reachable and resolves reward identifiers to powers, for
// activation or for a quest's read-outs.
engine::Handle<PowerManager> PowerManager::instance;

void PowerManager::Awake() { instance = this; }

PowerController* PowerManager::GetPower(const std::string& _id) const {
    for (const auto& handle : arrPowerController) {
        PowerController* power = handle.Get();
        // The null test must come before strID is read.
        if (power && power->strID == _id) return power;
    }
    return nullptr;
}

void PowerManager::Activate(const std::string& _id) {
    if (PowerController* power = GetPower(_id)) power->OnActivate();
}

}  // namespace game

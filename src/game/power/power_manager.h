// The power manager: finds quest reward powers by identifier.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/power/power_controller.h"

namespace game {

/// Owns the list of every power that quests can name as their reward; looks them up by exact identifier.
class PowerManager : public engine::Component {
public:
    PowerManager() = default;
    PowerManager(const PowerManager&) = delete;
    PowerManager& operator=(const PowerManager&) = delete;

    static engine::Handle<PowerManager> instance;  ///< the newest power manager

    std::vector<engine::Handle<PowerController>> arrPowerController;

    /// The first power, in list order, whose identifier equals `_id` exactly (letter case counts), or none.
    [[nodiscard]] PowerController* GetPower(const std::string& _id) const;
    /// Activates GetPower(_id); nothing when no power has that identifier.
    void Activate(const std::string& _id);

protected:
    void Awake() override;
};

}  // namespace game

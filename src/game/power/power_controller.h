// A power: the unit of effect behind daily events, weekly events and quest rewards.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/event/authored.h"
#include "engine/event/event.h"

namespace game {

/// Owns a power's identifier, icon, description and its two authored effect lists; activating runs one list,
/// deactivating the other. It keeps no state of its own: "active" only means the activate list has run.
class PowerController : public engine::Component {
public:
    PowerController() = default;
    PowerController(const PowerController&) = delete;
    PowerController& operator=(const PowerController&) = delete;

    std::string strID;    ///< the identifier quests name their reward by (the object name is the other name)
    std::string sprIcon;  ///< sprite name
    std::string strDescription;
    std::string strTitle;  ///< the name the news shows a player; the object's name stays the save's name for it
    engine::Event<> onActivate;
    engine::Event<> onDeactivate;

    [[nodiscard]] const std::string& strGetID() const { return strID; }
    [[nodiscard]] const std::string& strGetDescription() const { return strDescription; }
    [[nodiscard]] const std::string& sprGetIcon() const { return sprIcon; }

    virtual void OnActivate();
    virtual void OnDeactivate();
    /// The end-of-run report through the analytics manager; authored lists are its only callers, and the only
    /// report of a won run. Skipped with a warning when the program has no analytics manager.
    void GameFinished(bool _doWin);

    /// Registers the bindable operations under "PowerController".
    static void RegisterBindings(engine::BindingRegistry& registry);
};

}  // namespace game

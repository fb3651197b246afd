// The quest screen: the selection of villagers' quests on cards, taking one, and the dialogue panel.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widgets.h"
#include "game/npc/npc_data.h"
#include "game/ui/pop_up_controller.h"

namespace game {

class QuestItemController;

/// Owns the open selection (which villagers are offered, whether a card may still be taken) and the dialogue
/// routine. The screen is shown while its object is active; the first day's start waits until a quest has been
/// taken and its start dialogue has closed the screen.
class QuestUIController : public engine::Component {
public:
    QuestUIController() = default;
    QuestUIController(const QuestUIController&) = delete;
    QuestUIController& operator=(const QuestUIController&) = delete;

    std::vector<engine::Handle<QuestItemController>> arrQuestItem;  ///< the cards, filled in order
    engine::Handle<PopUpController> popPanelQuest;                  ///< the pop-up holding the cards
    engine::Handle<PopUpController> popPanelDialog;                 ///< the dialogue's pop-up
    engine::Handle<engine::SceneObject> objPanelDialog;             ///< the dialogue panel
    engine::Handle<engine::Image> imgAvatar;                        ///< the speaker of the line
    engine::Handle<engine::Image> imgHeart;                         ///< the speaker's relation hearts
    std::vector<std::string> arrSprHearts;                          ///< hearts for relation levels 0 to 5
    engine::Handle<engine::Text> txtDialog;
    engine::Handle<engine::Text> txtNPCName;
    engine::Handle<engine::Typewriter> typewriter;      ///< the typewriter of `txtDialog`
    engine::Handle<QuestItemController> questSelected;  ///< the card just taken, or none

    /// The villagers offered by the open selection, in the villagers' order (one is left out at random); the
    /// cards show them, and a scene without cards can still take one of them.
    std::vector<NPCData*> listOffered;

    /// Opens the quest selection; a card may be taken once until the selection opens again.
    void Initialize();
    /// A card was chosen: it becomes `questSelected` and its quest is taken.
    void OnChoose(QuestItemController* _card);
    void ClearSelectQuest();
    /// Takes the quest of `questSelected`: the villager and its quest become the run's, the start dialogue plays.
    void OnTakeRequest();
    /// Takes the quest of an offered villager directly (a selection without cards).
    void OnTakeRequest(NPCData* _npc);
    /// Shows the lines one at a time; `_onComplete` (may be empty) runs once the last one has been dismissed.
    engine::Routine PlayDialog(std::vector<Dialogue> _arrDialogue, std::function<void()> _onComplete);
    /// A completed quest: the success lines play, then `_onComplete` runs (the level manager's end of the quest).
    void OnSuccessQuest(QuestData* _quest, std::function<void()> _onComplete);
    /// Tool bars refreshed, screen hidden (the end of the start dialogue).
    void CloseQuest();
    void ClosePanel();

    /// A card of the open selection may still take its quest.
    [[nodiscard]] bool IsChoiceOpen() const { return isChoiceOpen_; }
    /// The dialogue routine is running.
    [[nodiscard]] bool IsInDialog() const { return dialog_.IsRunning(); }

private:
    void TakeQuest(NPCData* _npc);
    void StartDialog(std::vector<Dialogue> _arrDialogue, std::function<void()> _onComplete);
    void ShowLine(const Dialogue& _line);

    bool isChoiceOpen_ = false;  ///< armed by Initialize, spent by the first quest taken
    engine::RoutineRef dialog_;
};

}  // namespace game

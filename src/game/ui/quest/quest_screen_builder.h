// Builders of the quest widgets: the selection screen with its cards and dialogue panel, a single card (the
// current-quest card of the pop-ups), and the quest window of the head-up display.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class QuestUIController;
class QuestItemController;
class QuestHUDController;

/// The authored pieces the quest widgets show: how many cards, and the frame and heart pictures.
struct QuestScreenAssets {
    int intCards = 3;  ///< one fewer than the run's villagers
    std::vector<std::string> sprFrames = {"QuestFrame0", "QuestFrame1", "QuestFrame2",
                                          "QuestFrame3", "QuestFrame4", "QuestFrame5"};
    std::vector<std::string> sprHearts = {"Hearts0", "Hearts1", "Hearts2", "Hearts3", "Hearts4", "Hearts5"};
};

/// Labels the builders put on the quest widgets.
namespace quest_labels {
inline constexpr const char* kTitle = "Villager Requests";
inline constexpr const char* kTake = "Take";
inline constexpr const char* kSubmit = "Submit";
inline constexpr const char* kQuest = "Quest";
inline constexpr const char* kTapToContinue = "Tap to continue";
}  // namespace quest_labels

/// The quest screen under `canvas`, hidden: the cards' pop-up and the dialogue panel with its typewriter. Its
/// set-up ties the level manager's quest path to it.
QuestUIController* BuildQuestScreen(engine::SceneObject& canvas, const QuestScreenAssets& assets = {});

/// One card under `parent` with its own pool of request lines; `questUI` may be none (a card that only shows).
QuestItemController* BuildQuestCard(engine::SceneObject& parent, QuestUIController* questUI,
                                    const QuestScreenAssets& assets = {});

/// The head-up display's quest window under `parent`, unfolded, with counting request lines; its submit button
/// completes the quest through the level manager.
QuestHUDController* BuildQuestHUD(engine::SceneObject& parent);

}  // namespace game

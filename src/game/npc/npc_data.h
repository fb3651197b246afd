// Villagers, their quests and the dialogue lines of those quests: shared authored definitions.
#pragma once
#include <string>
#include <vector>

#include "kaddo/inventory_item.h"

namespace game {

class NPCData;

/// One line of a quest's dialogue.
struct Dialogue {
    std::string sprAvatar;   ///< the speaker's picture for this line (sprite name)
    NPCData* npc = nullptr;  ///< the speaker
    std::string strDialogue;
};

/// A quest: owns the items it asks for, the identifier of the power it rewards and its two dialogues.
class QuestData {
public:
    QuestData() = default;
    QuestData(const QuestData&) = delete;
    QuestData& operator=(const QuestData&) = delete;

    std::string strName;      ///< the definition's own name (error messages, saved references)
    std::string strRewardID;  ///< `strID` of the reward power
    std::vector<Torvane::Kaddo::InventoryItem::ItemAmountInstance> arrItemRequest;
    bool canLoad = true;  ///< a restored run activates the reward again when the quest was completed
    std::vector<Dialogue> arrDialogueStart;
    std::vector<Dialogue> arrDialogueSuccess;

    /// The reward power's icon; empty when no power has the reward identifier.
    [[nodiscard]] std::string sprIcon() const;
    /// The reward power's description; empty when no power has the reward identifier.
    [[nodiscard]] std::string strRewardDescription() const;
};

/// A villager: owns its picture, its relation progress in this run and its quests in the order they are offered.
class NPCData {
public:
    NPCData() = default;
    NPCData(const NPCData&) = delete;
    NPCData& operator=(const NPCData&) = delete;

    std::string strName;  ///< the villager's name: the speaker label and the analytics value
    std::string sprAvatar;
    int intLevel = 0;  ///< quests of this villager completed in this run
    std::vector<QuestData*> arrQuest;

    [[nodiscard]] const std::string& GetName() const { return strName; }

    /// The relation level: intLevel / 3, kept within 0..5 (one of six pictures).
    [[nodiscard]] int intRelationLevel() const;
    /// The step within the level: (intLevel mod 3) + 1, never below 0.
    [[nodiscard]] int intRelationSubLevel() const;
    /// The quest at intLevel; past the end the last quest, again and again. Below 0 (a bad restore) the first;
    /// none when the villager has no quest.
    [[nodiscard]] QuestData* getActiveQuest() const;

    static constexpr int kRelationSteps = 3;
    static constexpr int kMaxRelationLevel = 5;
};

}  // namespace game

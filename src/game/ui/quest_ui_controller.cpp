// The quest screen: opening the selection, taking a quest once per showing, the dialogue routine and the ties
// that let the level manager play a completed quest's success dialogue.
#include "game/ui/quest_ui_controller.h"

#include <algorithm>
#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/run/level_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/quest/quest_texts.h"
#include "game/ui/ui_manager.h"

namespace game {

// Runs the quest screen from selection to dialogue. Opening it offers all villagers but one and
// arms a single choice; a tapped card or a directly named villager then passes through the same
// taking step, which spends that choice, hands the villager to the level manager and plays the
// start lines. A completed quest reuses the dialogue panel without the cards. Both dialogues run
// as one routine that waits on presses and finally calls the action it was given, which for a
// start dialogue closes the screen.
void QuestUIController::Initialize() {
    if (auto* panel = popPanelQuest.Get()) panel->GetObject().SetActive(true);
    if (auto* dialog = objPanelDialog.Get()) dialog->SetActive(false);
    GetObject().SetActive(true);
    if (auto* panel = popPanelQuest.Get()) panel->Show();
    listOffered.clear();
    if (LevelManager* level = LevelManager::instance.Get()) {
        const auto& npcs = level->arrNPCs;
        // With four villagers and a draw of 2, entries 0, 1 and 3 are offered in that order; -1
        // matches no index when there are none.
        const int leftOut = npcs.empty() ? -1 : engine::Random::Range(0, static_cast<int>(npcs.size()));
        for (int i = 0; i < static_cast<int>(npcs.size()); ++i)
            if (i != leftOut && npcs[static_cast<std::size_t>(i)])
                listOffered.push_back(npcs[static_cast<std::size_t>(i)]);
    }
    std::size_t card = 0;
    for (auto& handle : arrQuestItem) {
        if (card >= listOffered.size()) break;
        // `card` advances only when a card exists, so a dead handle does not use up a villager.
        if (QuestItemController* item = handle.Get()) item->Initialize(listOffered[card++]);
    }
    if (card < listOffered.size() && !arrQuestItem.empty()) engine::Log::Warning(quest_texts::kTooFewCards, this);
    questSelected.Reset();
    isChoiceOpen_ = true;
}

void QuestUIController::OnChoose(QuestItemController* _card) {
    // A refused choice leaves the selection as it was.
    if (!isChoiceOpen_ || !_card || !_card->npc()) return;
    questSelected = _card;
    OnTakeRequest();
}

void QuestUIController::ClearSelectQuest() { questSelected.Reset(); }

void QuestUIController::OnTakeRequest() {
    QuestItemController* card = questSelected.Get();
    // With no selected card this passes null, which TakeQuest refuses.
    TakeQuest(card ? card->npc() : nullptr);
}

void QuestUIController::OnTakeRequest(NPCData* _npc) {
    // The villager left out of this selection is refused here, and so is null, because null
    // entries are never added to the list.
    if (std::find(listOffered.begin(), listOffered.end(), _npc) == listOffered.end()) return;
    TakeQuest(_npc);
}

void QuestUIController::TakeQuest(NPCData* _npc) {
    // Once per showing: a second tap while the cards fade out must not take a quest again.
    LevelManager* level = LevelManager::instance.Get();
    if (!isChoiceOpen_ || !level || !_npc || !GetObject().ActiveInHierarchy()) return;
    // Spent before any other call, so a further tap is refused by the test above even while the
    // panel is still hiding.
    isChoiceOpen_ = false;
    level->SelectNPC(_npc);
    if (auto* panel = popPanelQuest.Get()) panel->Hide();
    if (auto* dialog = objPanelDialog.Get()) dialog->SetActive(true);
    if (DataManager* data = DataManager::instance.Get())
        data->Quest(std::string(quest_texts::kStatusStart), _npc->GetName(), _npc->intLevel);
    QuestData* quest = _npc->getActiveQuest();
    // The closing action holds a handle rather than `this`, so it does nothing if the screen is
    // gone when the dialogue ends.
    engine::Handle<QuestUIController> self(this);
    StartDialog(quest ? quest->arrDialogueStart : std::vector<Dialogue>{}, [self] {
        if (QuestUIController* screen = self.Get()) screen->CloseQuest();
    });
}

void QuestUIController::OnSuccessQuest(QuestData* _quest, std::function<void()> _onComplete) {
    isChoiceOpen_ = false;
    if (auto* panel = popPanelQuest.Get()) panel->GetObject().SetActive(false);
    if (auto* dialog = objPanelDialog.Get()) dialog->SetActive(true);
    // Must come before StartDialog, which skips the lines and runs the action at once when the
    // screen is inactive.
    GetObject().SetActive(true);
    LevelManager* level = LevelManager::instance.Get();
    // Without a selected villager only the analytics entry is skipped; the dialogue still plays.
    if (NPCData* npc = level ? level->npcSelected : nullptr)
        if (DataManager* data = DataManager::instance.Get())
            data->Quest(std::string(quest_texts::kStatusCompleted), npc->GetName(), npc->intLevel);
    StartDialog(_quest ? _quest->arrDialogueSuccess : std::vector<Dialogue>{}, std::move(_onComplete));
}

void QuestUIController::StartDialog(std::vector<Dialogue> _arrDialogue, std::function<void()> _onComplete) {
    // One dialogue at a time on the one panel.
    if (dialog_.IsRunning()) StopRoutine(dialog_);
    if (!GetObject().ActiveInHierarchy()) {
        // A routine cannot run on a hidden screen; the action still follows so the quest path goes on.
        if (_onComplete) _onComplete();
        return;
    }
    dialog_ = StartRoutine(PlayDialog(std::move(_arrDialogue), std::move(_onComplete)));
}

void QuestUIController::ShowLine(const Dialogue& _line) {
    if (auto* avatar = imgAvatar.Get()) avatar->sprite = _line.sprAvatar;
    // The typewriter reveals the line gradually; without one the whole line is set on the text
    // directly.
    if (auto* tw = typewriter.Get())
        tw->ShowText(_line.strDialogue);
    else if (auto* text = txtDialog.Get())
        text->SetText(_line.strDialogue);
    // Portrait and text are already set at this point, so a line without a speaker keeps the name
    // and hearts of the line before it.
    if (!_line.npc) {
        engine::Log::Warning(quest_texts::kNoSpeaker, this);
        return;
    }
    if (auto* name = txtNPCName.Get()) name->SetText(_line.npc->GetName());
    const auto heart = static_cast<std::size_t>(_line.npc->intRelationLevel());
    // The relation level is the index: with six pictures, level 5 takes the last one, and a level
    // beyond them leaves the picture unchanged.
    if (auto* hearts = imgHeart.Get(); hearts && heart < arrSprHearts.size()) hearts->sprite = arrSprHearts[heart];
}

engine::Routine QuestUIController::PlayDialog(std::vector<Dialogue> _arrDialogue, std::function<void()> _onComplete) {
    if (auto* pop = popPanelDialog.Get()) pop->Show();
    if (UIManager* ui = UIManager::instance.Get()) ui->ToggleHUD(false);
    std::size_t i = 0;
    while (i < _arrDialogue.size()) {
        ShowLine(_arrDialogue[i]);
        // Waits a frame before reading input, so a press from the frame that showed this line
        // cannot also dismiss it.
        co_await engine::NextFrame();
        // A press finishes the typing; a press on a typed-out line moves on once it is released.
        while (true) {
            if (engine::Input::GetMouseButtonDown(0)) {
                engine::Typewriter* tw = typewriter.Get();
                // Without a typewriter nothing counts as typing, so the first press moves on.
                if (tw && tw->IsTyping()) {
                    tw->Skip();
                } else {
                    ++i;
                    break;
                }
            }
            co_await engine::NextFrame();
        }
        // The release is looked for from the frame after the press, so one tap advances one line;
        // after the last line it also delays the action until the pointer is up.
        co_await engine::NextFrame();
        while (!engine::Input::GetMouseButtonUp(0)) co_await engine::NextFrame();
    }
    // An empty dialogue reaches this directly, without waiting for a press. Nothing below
    // suspends, so the head-up display is restored and the pop-up hidden in the same step, even
    // when the action has just deactivated the screen.
    if (_onComplete) _onComplete();
    if (UIManager* ui = UIManager::instance.Get()) ui->ToggleHUD(true);
    if (auto* pop = popPanelDialog.Get()) pop->Hide();
}

void QuestUIController::CloseQuest() {
    if (auto* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
    ClosePanel();
}

// Hiding the object also makes TakeQuest refuse, as it checks that the screen is active.
void QuestUIController::ClosePanel() { GetObject().SetActive(false); }

}  // namespace game

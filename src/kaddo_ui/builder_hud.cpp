// The builder screen: opening and closing, the craftable rows and their availability colours, the amount field,
// starting builds, and the build rows with their progress and complete button.
#include "kaddo_ui/builder_hud.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/assets.h"
#include "engine/log.h"
#include "engine/text/text.h"
#include "kaddo/builder_controller.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo/kaddo_error.h"
#include "kaddo/kaddo_utils.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo {

// Drives the builder screen from two sides: calls such as Show and StartCrafting rebuild rows,
// while the per-frame Update recolours the craftable rows and reveals complete buttons. Show
// stores the builder and inventory that the later steps depend on, then fills both lists. Each
// build row holds a shared build and reports its completion through an event to the screen, which
// collects the build and drops the row. The amount lives only in the text field, so it is parsed
// again on each read, using this filter: "12x" gives "12", and a minus sign is dropped as well.
std::string StripToNumber(std::string_view text) {
    std::string out;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') out += c;
    return out;
}

// ---- BuilderElement ----

BuilderElement* BuilderElement::Create(std::shared_ptr<Build> build, engine::SceneObject* elementParent,
                                       bool isSimple) {
    const engine::Prefab* found = engine::AssetDatabase::Current().Prefabs().Find(ui_texts::BuilderElementPath);
    if (!found) throw KaddoError(std::string(ui_texts::BuilderTemplateMissing));
    engine::SceneObject* copy = engine::Engine::Current().Instantiate(*found, elementParent);
    auto* row = copy->GetComponent<BuilderElement>();
    if (!row) {
        // The copy is already in the scene at this point, so it is removed before the throw;
        // otherwise a row without its component would stay under the parent.
        copy->GetEngine().Destroy(copy);
        throw KaddoError(std::string(ui_texts::BuilderTemplateMissing));
    }
    row->InitializeBuilderElement(std::move(build), isSimple);
    return row;
}

void BuilderElement::InitializeBuilderElement(std::shared_ptr<Build> build, bool isSimple) {
    TargetBuild = std::move(build);
    FillFields();
    // The flag is only ever raised here, so a row whose template already has it set stays simple
    // even when `isSimple` is false.
    if (isSimple) simpleElement = true;
}

void BuilderElement::FillFields() {
    InventoryItem* item = TargetBuild ? TargetBuild->BuildItem() : nullptr;
    if (!item) return;
    // An item without an icon leaves the template's own sprite in place.
    if (engine::Image* icon = IconImage.Get(); icon && !item->Icon().empty()) icon->sprite = item->Icon();
    if (engine::Text* name = NameText.Get()) name->SetText(item->ItemName());
}

void BuilderElement::UpdateProgress() {
    if (!TargetBuild) return;
    if (engine::MaterialValues* material = MaterialOf(ProgressImage))
        material->SetFloat(ui_texts::ProgressValue, TargetBuild->Progress());
}

void BuilderElement::CheckDeletion() {
    // A row lives only as long as it has a build: one that was never given a build, or whose
    // pointer was reset, removes itself on its next update.
    if (!TargetBuild) GetObject().GetEngine().Destroy(&GetObject());
}

void BuilderElement::TriggerInteractEvent() {
    if (!simpleElement) OnInteractEvent.Invoke(this);
}

void BuilderElement::CompleteBuild() {
    // Finished means no time left; asking for a progress of exactly 1 would never let a build whose authored time
    // is negative complete.
    if (!TargetBuild || !TargetBuild->IsFinished()) return;
    // The local copy keeps the build alive through the event, whose listener may collect the build
    // and remove this row; the item is then read from the copy, not from the row.
    const std::shared_ptr<Build> build = TargetBuild;
    OnCompleteBuildEvent.Invoke(this);
    InventoryItem* item = build->BuildItem();
    engine::Log::Info(std::string(ui_texts::CompletedItemBuild) + (item ? item->ItemName() : std::string()), this);
}

void BuilderElement::EnableCompleteButton() {
    if (engine::Button* button = CompleteButton.Get()) button->GetObject().SetActive(true);
}

void BuilderElement::SpawnCompleteButton() {
    engine::Button* button = CompleteButton.Get();
    // The screen calls this on every frame for a finished build, so the ActiveSelf test limits the
    // activation to the frames where the button is still hidden.
    if (button && !button->GetObject().ActiveSelf() && !simpleElement) EnableCompleteButton();
}

void BuilderElement::RegisterEvents() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { TriggerInteractEvent(); });
}

void BuilderElement::Awake() {
    RegisterEvents();
    (void)MaterialOf(ProgressImage);
    // The button starts hidden whatever the template says, and SpawnCompleteButton shows it once
    // the build's time has run out.
    if (engine::Button* button = CompleteButton.Get()) button->GetObject().SetActive(false);
}

void BuilderElement::Update() {
    UpdateSize();
    UpdateProgress();
    CheckDeletion();
}

// ---- BuilderHUD ----

KaddoController* BuilderHUD::MainController() { return KaddoController::Instance(); }

std::string BuilderHUD::FieldText() const {
    engine::InputField* field = AmountField.Get();
    return field ? field->GetText() : std::string();
}

void BuilderHUD::SetFieldText(std::string text) {
    if (engine::InputField* field = AmountField.Get()) field->SetText(std::move(text));
}

int BuilderHUD::TargetCraftAmount() const {
    const std::string stripped = StripToNumber(FieldText());
    int value = 0;
    const char* first = stripped.data();
    const char* last = first + stripped.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole stripped text must be one int. "12x" passes as 12, while "1.x" leaves the point
    // unread and "x" leaves nothing to parse, so both throw, as does a number too large for an
    // int.
    if (stripped.empty() || error != std::errc() || end != last) throw KaddoError(ui_texts::AmountNotANumber(stripped));
    return value;
}

void BuilderHUD::TargetCraftAmount(int amount) {
    // An amount of 150 is written as "99x" and 0 as "1x"; the getter strips the "x" again.
    SetFieldText(std::to_string(std::clamp(amount, MinCraftAmount, MaxCraftAmount)) + "x");
}

void BuilderHUD::Show(BuilderController* builder, InventoryController* inventory) {
    // Both references are stored before the check, so a refused opening still replaces the earlier
    // ones, and HasTargets then holds back the per-frame work.
    AssignedBuilder = builder;
    UsedInventory = inventory;
    if (!builder || !inventory) {
        engine::Log::Error(ui_texts::BuilderShowWithoutTargets, this);
        return;
    }
    if (IsVisible) return;
    IsVisible = true;
    // Writing the amount first gives the field a readable number before StartCrafting or the step
    // buttons parse it.
    TargetCraftAmount(1);
    SpawnPossibleItemCombinations();
    // RefreshActiveBuilds only appends, so the old rows have to go first or each build would be
    // listed twice.
    RemoveActiveBuilds();
    RefreshActiveBuilds();
    OnShowEvent.Invoke();
}

void BuilderHUD::Hide() {
    // A second call ends here, so OnHideEvent is raised once for each opening.
    if (!IsVisible) return;
    IsVisible = false;
    if (DetailedItemElement* details = ItemDetails.Get()) details->HideDetails();
    OnHideEvent.Invoke();
}

void BuilderHUD::RefreshPanels() {
    RemoveActiveBuilds();
    RefreshActiveBuilds();
}

void BuilderHUD::StartCrafting() {
    if (!HasTargets()) return;
    // The amount is read again before every repetition, so a failing field stops before anything is started.
    for (int done = 0; done < TargetCraftAmount(); ++done) {
        ItemElement* selected = m_SelectedItem.Get();
        if (!selected) continue;
        InventoryItem* item = selected->Item;
        // The check is repeated for each unit. With 3 asked and the check failing on the third,
        // two builds are started and one message is logged.
        if (AssignedBuilder->CheckCrafting(item, UsedInventory.Get())) {
            AssignedBuilder->StartCrafting(item, UsedInventory.Get());
            RemoveActiveBuilds();
            RefreshActiveBuilds();
        } else {
            engine::Log::Info(ui_texts::CouldNotAddBuild, this);
        }
    }
}

// The field reads up to the largest int, so the step saturates before the write clamps it.
void BuilderHUD::ReduceCraftAmount() { TargetCraftAmount(engine::text::SaturatingAdd(TargetCraftAmount(), -1)); }
// From "99x" the step gives 100, which the setter clamps back to 99; a field without a number
// throws before anything is written.
void BuilderHUD::IncreaseCraftAmount() { TargetCraftAmount(engine::text::SaturatingAdd(TargetCraftAmount(), 1)); }

void BuilderHUD::ReplaceLetters() {
    std::string rest = StripToNumber(FieldText());
    // "123x" becomes "12x" and "5" becomes "5x". The point counts as a character, so "1.5" is cut
    // to "1." before the "x" is added.
    if (rest.size() >= 3) rest.resize(2);
    SetFieldText(rest + "x");
}

void BuilderHUD::SpawnPossibleItemCombinations() {
    if (!KaddoUtils::IsNotNull(CraftingLayout, ui_texts::CraftingLayoutLabel)) return;
    engine::SceneObject* layout = CraftingLayout->GetSceneObject();
    DestroyChildren(layout);
    // An empty list is set up before the registry is looked up, which also drops the handles to
    // the rows just destroyed; without a registry the screen simply has no craftable rows.
    m_PossibleItems.emplace();
    KaddoController* registry = MainController();
    if (!registry) {
        engine::Log::Error(ui_texts::NoRegistryForCrafting, this);
        return;
    }
    for (InventoryItem* item : registry->CraftableItems()) {
        ItemElement* row = ItemElement::Create(item, 0, layout);
        // The listener is tied to this screen, and the row passes itself in, so one handler serves
        // all the rows.
        row->OnInteractEvent.AddListener(this, [this](ItemElement* r) { ChangeCraftItemEvent(r); });
        row->DisplayAmount(false);
        m_PossibleItems->push_back(row);
    }
}

void BuilderHUD::RemoveActiveBuilds() {
    if (engine::LayoutGroup* layout = BuildLayout.Get()) DestroyChildren(layout->GetSceneObject());
    // The list is cleared even when the layout is missing, so no handles to earlier rows remain.
    m_BuildElements.clear();
}

void BuilderHUD::RefreshActiveBuilds() {
    BuilderController* builder = AssignedBuilder.Get();
    if (!builder) return;
    engine::SceneObject* parent = ObjectOf(BuildLayout);
    // Rows without their layout would land at the scene's root, far from the screen.
    if (!parent) {
        if (!builder->Builds().empty()) engine::Log::Error(ui_texts::BuildRowsWithoutLayout, this);
        return;
    }
    for (const auto& build : builder->Builds()) {
        BuilderElement* row = BuilderElement::Create(build, parent, false);
        // Completion comes back through this event, so the row needs no knowledge of the builder
        // or the inventory.
        row->OnCompleteBuildEvent.AddListener(this, [this](BuilderElement* r) { EndCurrentBuild(r); });
        m_BuildElements.push_back(row);
    }
}

void BuilderHUD::CheckCompletion() {
    for (const auto& row : m_BuildElements)
        if (KaddoUtils::IsNotNull(row, ui_texts::BuildCompletionLabel) && row->TargetBuild &&
            row->TargetBuild->Time() <= 0)
            row->SpawnCompleteButton();
}

void BuilderHUD::UpdatePossibleItemsAvailability() {
    // Before the first opening there is no list at all, which differs from an opened screen whose
    // list is empty.
    if (!m_PossibleItems) return;
    BuilderController* builder = AssignedBuilder.Get();
    InventoryController* inventory = UsedInventory.Get();
    if (!builder || !inventory) return;
    for (const auto& handle : *m_PossibleItems) {
        ItemElement* row = handle.Get();
        if (!row || !row->Item) continue;
        const auto& requirements = row->Item->CraftingReqirements();
        bool canCraft = inventory->HasNeededItems(requirements);
        if (!canCraft && builder->UseGlobalStorage()) {
            // The inventory alone falls short, so the test starts over with both stores combined,
            // assuming success until one requirement fails.
            canCraft = true;
            InventoryController* global = StorageController::GlobalStorage();
            for (const auto& need : requirements) {
                // An empty entry asks for nothing, as the crafting check itself skips it.
                if (!need.Item) continue;
                playerAmount = inventory->GetItemAmount(need.Item);
                globalAmount = global ? global->GetItemAmount(need.Item) : 0;
                // Needing 5 with 2 carried and 3 stored passes, since 5 is not below 5. The sum is
                // widened first because two large int amounts could overflow.
                if (static_cast<long long>(playerAmount) + globalAmount < need.Amount) {
                    canCraft = false;
                    break;
                }
            }
        }
        row->CurrentColor(canCraft ? CanCraftColor : CannotCraftColor);
    }
}

void BuilderHUD::ChangeCraftItemEvent(ItemElement* selectedItem) {
    if (!selectedItem || !selectedItem->Item || !selectedItem->Item->Craftable()) return;
    // The old highlight goes before the new one is set; in the other order, picking the same row
    // twice would leave it without a highlight. On the first pick there is no earlier row, so
    // IsNotNull logs and answers false.
    if (KaddoUtils::IsNotNull(m_SelectedItem, ui_texts::LastSelectedLabel)) m_SelectedItem->RemoveHighlight();
    m_SelectedItem = selectedItem;
    selectedItem->AddHighlight();
    if (DetailedItemElement* details = ItemDetails.Get()) details->DisplayDetails(selectedItem->Item);
}

void BuilderHUD::EndCurrentBuild(BuilderElement* origin) {
    if (!HasTargets() || !origin) return;
    // A refused collection leaves the row and its list entry as they are, so completing can be
    // tried again.
    if (!AssignedBuilder->CollectBuild(origin->TargetBuild, UsedInventory.Get())) return;
    // The entry is found by comparing live pointers, so it is erased before the row is destroyed;
    // a handle to a destroyed row would no longer match `origin`.
    std::erase_if(m_BuildElements, [origin](const engine::Handle<BuilderElement>& h) { return h.Get() == origin; });
    origin->GetObject().GetEngine().Destroy(&origin->GetObject());
}

void BuilderHUD::Update() {
    // While either reference is gone the rows keep their last colours and no complete button is
    // revealed.
    if (!HasTargets()) return;
    CheckCompletion();
    UpdatePossibleItemsAvailability();
}

}  // namespace Torvane::Kaddo

// The builder screen: BuilderHUD (craftable rows, amount field, build rows), its BuilderElement rows and the bare
// BuilderOverlay layout holder.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "kaddo/build.h"
#include "kaddo/builder_controller.h"
#include "kaddo/inventory_controller.h"
#include "kaddo_ui/item_widgets.h"

namespace Torvane::Kaddo {

class KaddoController;
class BuilderElement;

/// Raised with one build row.
class BuilderElementEvent : public engine::Event<BuilderElement*> {};

/// One row per active build: shows the build's item and progress and, once finished, a complete button.
class BuilderElement final : public engine::Component {
public:
    static constexpr float ElementHeight = 90;
    static constexpr float SimpleElementHeight = 50;

    std::shared_ptr<Build> TargetBuild;
    engine::Handle<engine::Image> IconImage;
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> AmountText;      ///< never written
    engine::Handle<engine::Image> ProgressImage;  ///< carries the row's own "_Progress"
    engine::Handle<engine::Button> CompleteButton;
    BuilderElementEvent OnInteractEvent;
    BuilderElementEvent OnCompleteBuildEvent;
    bool simpleElement = false;  ///< height 50, no complete button, no interact event

    /// Copies the stored "BuilderElement" template under `elementParent`; a KaddoError when it is missing.
    static BuilderElement* Create(std::shared_ptr<Build> build, engine::SceneObject* elementParent, bool isSimple);

    void InitializeBuilderElement(std::shared_ptr<Build> build, bool isSimple);
    void FillFields();
    void UpdateSize() { SizeRow(GetObject(), simpleElement ? SimpleElementHeight : ElementHeight); }
    void UpdateProgress();
    void CheckDeletion();
    void TriggerInteractEvent();
    /// The complete button's click: hands the row on once its build is finished (time 0 or less).
    void CompleteBuild();
    void EnableCompleteButton();
    void SpawnCompleteButton();
    void RegisterEvents();

protected:
    void Awake() override;
    void Update() override;
};

/// The crafting screen for one build queue and one inventory; owns its craftable rows, build rows and selection.
class BuilderHUD final : public engine::Component {
public:
    engine::Handle<BuilderController> AssignedBuilder;
    engine::Handle<InventoryController> UsedInventory;
    engine::Color CanCraftColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color CannotCraftColor{1, 0, 0, 1};
    engine::Handle<DetailedItemElement> ItemDetails;
    engine::Handle<engine::LayoutGroup> BuildLayout;
    engine::Handle<engine::LayoutGroup> CraftingLayout;
    engine::Handle<engine::InputField> AmountField;  ///< the craft amount as "Nx"
    bool IsVisible = false;
    engine::Event<> OnShowEvent;
    engine::Event<> OnHideEvent;
    int playerAmount = 0;  ///< the inventory's amount of the requirement last compared
    int globalAmount = 0;  ///< the global storage's amount of the requirement last compared

    static constexpr int MinCraftAmount = 1;
    static constexpr int MaxCraftAmount = 99;

    [[nodiscard]] static KaddoController* MainController();

    /// The amount field as a number; a KaddoError quoting the stripped text when it is none.
    [[nodiscard]] int TargetCraftAmount() const;
    /// Writes the amount clamped to 1..99 as "Nx".
    void TargetCraftAmount(int amount);

    void Show(BuilderController* builder, InventoryController* inventory);
    void Show() { Show(AssignedBuilder.Get(), UsedInventory.Get()); }
    void Hide();
    void ShowPanel() { RefreshPanels(); }
    void RefreshPanels();
    void StartCrafting();
    void ReduceCraftAmount();
    void IncreaseCraftAmount();
    /// The amount field's change handler: keeps digits and points, at most two of them, then "x".
    void ReplaceLetters();
    void SpawnPossibleItemCombinations();
    void RemoveActiveBuilds();
    void RefreshActiveBuilds();
    void CheckCompletion();
    void UpdatePossibleItemsAvailability();
    void ChangeCraftItemEvent(ItemElement* selectedItem);
    void EndCurrentBuild(BuilderElement* origin);

    [[nodiscard]] const std::vector<engine::Handle<BuilderElement>>& BuildElements() const { return m_BuildElements; }
    [[nodiscard]] const std::optional<std::vector<engine::Handle<ItemElement>>>& PossibleItems() const {
        return m_PossibleItems;
    }
    [[nodiscard]] ItemElement* SelectedItem() const { return m_SelectedItem.Get(); }

protected:
    void Update() override;

private:
    /// Both references are set; while one is missing every use after an opening does nothing.
    [[nodiscard]] bool HasTargets() const { return AssignedBuilder && UsedInventory; }
    [[nodiscard]] std::string FieldText() const;
    void SetFieldText(std::string text);

    std::vector<engine::Handle<BuilderElement>> m_BuildElements;
    engine::Handle<ItemElement> m_SelectedItem;
    std::optional<std::vector<engine::Handle<ItemElement>>> m_PossibleItems;  ///< none until the first opening
};

/// A bare layout holder of the builder screen.
class BuilderOverlay final : public engine::Component {
public:
    engine::Handle<engine::VerticalLayoutGroup> ContentLayout;
};

/// Keeps the characters "[^0-9.]" does not match: the digits and ".".
[[nodiscard]] std::string StripToNumber(std::string_view text);

}  // namespace Torvane::Kaddo

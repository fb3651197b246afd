// The item widgets the framework's screens are made of: ItemElement, DetailedItemElement, SimpleItemElement and
// NeededItemsElement.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "kaddo/inventory_item.h"
#include "kaddo/item_lists.h"

namespace Torvane::Kaddo {

class ItemElement;

/// Raised with the row that was clicked; the screens add their listeners by code.
class ItemElementEvent : public engine::Event<ItemElement*> {};

/// Width of a row: the parent's actual rectangle width, so rows fill stretched parents too.
[[nodiscard]] float ParentRowWidth(const engine::SceneObject& row);
/// Sets the row's own size to (parent width, height); a row without a parent or rectangle keeps its size.
void SizeRow(engine::SceneObject& row, float height);
/// Destroys every child of `parent` (taking effect at the end of the frame).
void DestroyChildren(engine::SceneObject* parent);
/// The material values on the object of `image`, made when missing; none without an image.
[[nodiscard]] engine::MaterialValues* MaterialOf(const engine::Handle<engine::Image>& image);
/// The object of a layout group (or of any component), or none.
[[nodiscard]] engine::SceneObject* ObjectOf(const engine::Handle<engine::Component>& component);

/// A clickable item row; owns nothing but its shown item, amount and per-row highlight values.
class ItemElement final : public engine::Component {
public:
    static constexpr float ElementHeight = 90;

    InventoryItem* Item = nullptr;
    int Amount = 0;
    engine::Handle<engine::Image> IconImage;
    engine::Handle<engine::Text> NameText;  ///< its colour is the row's colour
    engine::Handle<engine::Text> AmountText;
    engine::Handle<engine::Image> HighlightImage;  ///< carries the row's own "_Active" and "_Randomizer"
    ItemElementEvent OnInteractEvent;

    /// Copies the stored "ItemElement" template under `layout`; a KaddoError when it is missing or is no row.
    static ItemElement* Create(InventoryItem* item, int amount, engine::SceneObject* layout);
    static ItemElement* Create(InventoryItem* item, int amount) { return Create(item, amount, nullptr); }
    /// Copies the given row template under `layout`; a KaddoError when there is none.
    static ItemElement* Create(const engine::Prefab* rowTemplate, InventoryItem* item, int amount,
                               engine::SceneObject* layout);

    void InitializeItemElement(InventoryItem* item, int amount);
    void UpdateAmount(int newAmount);
    [[nodiscard]] bool DisplayAmount() const { return m_displayAmount; }
    void DisplayAmount(bool display);
    [[nodiscard]] engine::Color CurrentColor() const;
    void CurrentColor(engine::Color color);

    /// Icon, name and amount from the item; a KaddoError when the row has no item.
    void FillFields();
    void AddHighlight();
    void RemoveHighlight();
    void TriggerInteractEvent() { OnInteractEvent.Invoke(this); }
    void RegisterEvents();
    void UpdateSize();

protected:
    void Awake() override;
    void Update() override { UpdateSize(); }

private:
    void SetHighlight(float active);
    static ItemElement* Finish(engine::SceneObject* copy, InventoryItem* item, int amount, std::string_view missing);

    bool m_displayAmount = false;
};

class SimpleItemElement;

/// The details card of one item; owns its requirement rows under its requirement group.
class DetailedItemElement final : public engine::Component {
public:
    engine::Handle<engine::Image> ItemImage;
    engine::Handle<engine::Text> ItemNameText;
    engine::Handle<engine::Text> ItemDescriptionText;
    engine::Handle<engine::Text> ItemAmountText;
    engine::Handle<engine::Text> CraftableText;
    engine::Handle<engine::LayoutGroup> CraftingRequirementGroup;
    const engine::Prefab* SimpleItemPrefab = nullptr;  ///< authored requirement row template

    static constexpr engine::Color CraftableColor{0, 0.4f, 1, 1};
    static constexpr engine::Color NotCraftableColor{1, 0, 0, 1};

    /// The group fade that alone shows and hides the card, added when missing.
    [[nodiscard]] engine::GroupFade* AssignedGroup();
    void DisplayDetails(InventoryItem* item);
    void HideDetails();
    void SpawnRequirements(InventoryItem* item);

protected:
    void Start() override;
};

/// A small passive row: icon, name and amount of one item.
class SimpleItemElement final : public engine::Component {
public:
    static constexpr float ElementHeight = 50;

    engine::Handle<engine::Image> ItemIconImage;
    engine::Handle<engine::Text> ItemName;
    engine::Handle<engine::Text> ItemAmount;

    /// The stored "SimpleItemDisplay" template, or none. Looked up on every use: the template table may be
    /// replaced while the game runs, so a kept pointer could dangle.
    [[nodiscard]] static const engine::Prefab* SimpleItemPrefab();
    /// Copies `rowTemplate` under `parent` and returns its row, or none (with a logged error) when the template
    /// is missing or carries no row.
    static SimpleItemElement* Spawn(const engine::Prefab* rowTemplate, engine::SceneObject* parent);

    void SetElement(InventoryItem* item, int amount, bool forceSize);
    [[nodiscard]] InventoryItem* AssignedItem() const { return m_AssignedItem; }
    [[nodiscard]] bool ForceSize() const { return m_forceSize; }
    void UpdateSize() { SizeRow(GetObject(), ElementHeight); }

protected:
    void Update() override {
        if (m_forceSize) UpdateSize();
    }

private:
    bool m_forceSize = false;  ///< the row sizes itself every frame
    InventoryItem* m_AssignedItem = nullptr;
};

/// A floating list of item amounts beside a world object; owns its rows and the anchor it follows.
class NeededItemsElement final : public engine::Component {
public:
    static constexpr engine::Vec2 ParkedPosition{10000, 10000};

    engine::Handle<engine::VerticalLayoutGroup> ItemLayout;

    [[nodiscard]] engine::RectTransform* AssignedRectTransform();
    [[nodiscard]] engine::SceneObject* CurrentAnchor() const { return m_CurrentAnchor.Get(); }

    void ShowPanel(engine::SceneObject* targetObject, const InventoryItemAmountList* list);
    void HidePanel() { m_CurrentAnchor.Reset(); }
    void UpdateItems(const InventoryItemAmountList* list);
    void UpdatePosition();

protected:
    void Awake() override { m_CurrentAnchor.Reset(); }
    void Update() override { UpdatePosition(); }

private:
    engine::Handle<engine::SceneObject> m_CurrentAnchor;  ///< the object followed, or none
};

}  // namespace Torvane::Kaddo

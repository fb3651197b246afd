// The item widgets: rows made from stored templates, their texts, sizes and highlight values, the details card and
// the needed-items panel that follows a world object.
#include "kaddo_ui/item_widgets.h"

#include <cmath>
#include <string>

#include "engine/assets/assets.h"
#include "engine/log.h"
#include "engine/world/world.h"
#include "kaddo/framework_texts.h"
#include "kaddo/kaddo_error.h"
#include "kaddo/kaddo_utils.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo {

namespace {
// Builds and fills the widgets that show items. ItemElement rows and SimpleItemElement rows are
// both copied from templates, but a failed ItemElement throws a KaddoError while a failed
// SimpleItemElement is logged and returned as null. The details card and the needed-items panel
// clear their old simple rows and spawn new ones for each list they show. The needed-items panel
// also keeps a handle to an anchor object, and its per-frame update turns that object's world
// position into a canvas position, or parks the panel when the handle is empty.
constexpr engine::Color GreyName{0.5f, 0.5f, 0.5f, 1};

std::string AmountTextOf(int amount) { return std::to_string(amount) + "x"; }

// The display name stands in when the asset name is empty. The result refers to a string of the
// item, so it must not outlive it.
const std::string& AssetNameOf(const InventoryItem& item) {
    return item.AssetName().empty() ? item.ItemName() : item.AssetName();
}
}  // namespace

float ParentRowWidth(const engine::SceneObject& row) {
    const engine::SceneObject* parent = row.Parent();
    const engine::RectTransform* rect = parent ? engine::RectTransform::Of(*parent) : nullptr;
    // The absolute value keeps a rectangle of negative width from giving a negative row size.
    return rect ? std::fabs(rect->GetRect().width) : 0;
}

void SizeRow(engine::SceneObject& row, float height) {
    engine::RectTransform* own = engine::RectTransform::Of(row);
    const engine::SceneObject* parent = row.Parent();
    // ParentRowWidth gives 0 for a parent without a rectangle, so without this check such a row
    // would shrink to no width.
    if (!own || !parent || !engine::RectTransform::Of(*parent)) return;
    own->sizeDelta = {ParentRowWidth(row), height};
}

void DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    // The old children can still be met later in the same frame; code that walks them must skip
    // those with a destroy request, as CraftNeedsTracker::Show does.
    for (engine::SceneObject* child : parent->Children()) parent->GetEngine().Destroy(child);
}

engine::MaterialValues* MaterialOf(const engine::Handle<engine::Image>& image) {
    engine::Image* found = image.Get();
    return found ? KaddoUtils::GetOrAddComponent<engine::MaterialValues>(found->GetSceneObject()) : nullptr;
}

engine::SceneObject* ObjectOf(const engine::Handle<engine::Component>& component) {
    engine::Component* found = component.Get();
    return found ? found->GetSceneObject() : nullptr;
}

// ---- ItemElement ----

ItemElement* ItemElement::Finish(engine::SceneObject* copy, InventoryItem* item, int amount, std::string_view missing) {
    // Both Create overloads end here. The copy already exists in the scene, so it is destroyed
    // before the throw and a template without a row leaves nothing behind.
    auto* row = copy->GetComponent<ItemElement>();
    if (!row) {
        copy->GetEngine().Destroy(copy);
        throw KaddoError(std::string(missing));
    }
    row->Item = item;
    row->Amount = amount;
    row->FillFields();
    row->CurrentColor(GreyName);
    return row;
}

ItemElement* ItemElement::Create(InventoryItem* item, int amount, engine::SceneObject* layout) {
    const engine::Prefab* found = engine::AssetDatabase::Current().Prefabs().Find(ui_texts::ItemElementPath);
    if (!found) throw KaddoError(std::string(ui_texts::ItemTemplateMissing));
    engine::SceneObject* copy = engine::Engine::Current().Instantiate(*found, layout);
    return Finish(copy, item, amount, ui_texts::ItemTemplateMissing);
}

ItemElement* ItemElement::Create(const engine::Prefab* rowTemplate, InventoryItem* item, int amount,
                                 engine::SceneObject* layout) {
    if (!rowTemplate) throw KaddoError(std::string(ui_texts::ItemPrefabMissing));
    engine::SceneObject* copy = engine::Engine::Current().Instantiate(*rowTemplate, layout);
    return Finish(copy, item, amount, ui_texts::ItemPrefabMissing);
}

void ItemElement::InitializeItemElement(InventoryItem* item, int amount) {
    Item = item;
    Amount = amount;
    FillFields();
}

// The amount is not range-checked, and its text stays blank until DisplayAmount(true) has been
// called.
void ItemElement::UpdateAmount(int newAmount) {
    Amount = newAmount;
    FillFields();
}

void ItemElement::DisplayAmount(bool display) {
    m_displayAmount = display;
    FillFields();
}

engine::Color ItemElement::CurrentColor() const {
    engine::Text* name = NameText.Get();
    return name ? name->color : engine::Color::Black();
}

void ItemElement::CurrentColor(engine::Color color) {
    if (engine::Text* name = NameText.Get()) name->color = color;
}

void ItemElement::FillFields() {
    if (!Item) throw KaddoError(std::string(ui_texts::ItemElementWithoutItem));
    // An item without an icon leaves the present sprite in place, so the template's own picture
    // can remain.
    if (engine::Image* icon = IconImage.Get(); icon && !Item->Icon().empty()) icon->sprite = Item->Icon();
    if (engine::Text* name = NameText.Get()) name->SetText(Item->ItemName());
    if (engine::Text* amount = AmountText.Get()) {
        // With display on, 3 is shown as "3x" and 0 as the NoneAmount text.
        if (!m_displayAmount)
            amount->SetText("");
        else
            amount->SetText(Amount != 0 ? AmountTextOf(Amount) : std::string(ui_texts::NoneAmount));
    }
}

void ItemElement::SetHighlight(float active) {
    engine::MaterialValues* material = MaterialOf(HighlightImage);
    if (!material) return;
    material->SetFloat(ui_texts::ActiveValue, active);
    // Both values are drawn anew on every change, when the highlight is removed as well as when it
    // is added.
    const int x = KaddoUtils::RandomRange(-300, 300);
    const int y = KaddoUtils::RandomRange(-300, 300);
    material->SetVector(ui_texts::RandomizerValue, {static_cast<float>(x), static_cast<float>(y), 0, 0});
}

void ItemElement::AddHighlight() { SetHighlight(1); }
void ItemElement::RemoveHighlight() { SetHighlight(0); }

void ItemElement::RegisterEvents() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { TriggerInteractEvent(); });
}

// Update calls this every frame, so the row follows its parent when that is resized.
void ItemElement::UpdateSize() { SizeRow(GetObject(), ElementHeight); }

void ItemElement::Awake() {
    RegisterEvents();
    // Material values live per component, so a copy's highlight is its own as soon as it has a material.
    (void)MaterialOf(HighlightImage);
}

// ---- DetailedItemElement ----

engine::GroupFade* DetailedItemElement::AssignedGroup() {
    return KaddoUtils::GetOrAddComponent<engine::GroupFade>(this);
}

void DetailedItemElement::Start() { AssignedGroup()->alpha = 0; }

void DetailedItemElement::DisplayDetails(InventoryItem* item) {
    // Null leaves the card as it stands, shown or hidden; HideDetails is the way to put it away.
    if (!item) return;
    if (engine::Text* t = ItemNameText.Get()) t->SetText(item->ItemName());
    if (engine::Text* t = ItemDescriptionText.Get()) t->SetText(item->Description());
    // Assigned even when empty, unlike in ItemElement, so the previous item's picture does not
    // stay on the card.
    if (engine::Image* i = ItemImage.Get()) i->sprite = item->Icon();
    // This figure is the item's maximum, not how many are held.
    if (engine::Text* t = ItemAmountText.Get())
        t->SetText(std::string(ui_texts::MaximumPrefix) + std::to_string(item->MaxAmount()));
    if (engine::Text* t = CraftableText.Get()) {
        t->SetText(std::string(item->Craftable() ? ui_texts::CraftableWord : ui_texts::NotCraftableWord));
        t->color = item->Craftable() ? CraftableColor : NotCraftableColor;
    }
    SpawnRequirements(item);
    AssignedGroup()->alpha = 1;
}

void DetailedItemElement::HideDetails() { AssignedGroup()->alpha = 0; }

void DetailedItemElement::SpawnRequirements(InventoryItem* item) {
    if (!KaddoUtils::IsNotNull(CraftingRequirementGroup, ui_texts::RequirementGroupLabel)) return;
    engine::SceneObject* group = CraftingRequirementGroup->GetSceneObject();
    // Clearing comes before the craftable check, so an item that can't be crafted also removes the
    // rows of the one shown before.
    DestroyChildren(group);
    if (!item || !item->Craftable()) return;
    for (const auto& entry : item->CraftingReqirements()) {
        if (!entry.Item) continue;  // an empty entry asks for nothing, so it shows nothing
        SimpleItemElement* row = SimpleItemElement::Spawn(SimpleItemPrefab, group);
        // Every entry uses the same template, so the first failure ends the loop with one logged
        // error instead of one per entry.
        if (!row) return;
        row->SetElement(entry.Item, entry.Amount, false);
    }
}

// ---- SimpleItemElement ----

const engine::Prefab* SimpleItemElement::SimpleItemPrefab() {
    return engine::AssetDatabase::Current().Prefabs().Find(ui_texts::SimpleItemDisplayPath);
}

// Callers must check the result for null, since nothing is thrown here.
SimpleItemElement* SimpleItemElement::Spawn(const engine::Prefab* rowTemplate, engine::SceneObject* parent) {
    if (!rowTemplate) {
        engine::Log::Error(ui_texts::NoSimpleRowTemplate);
        return nullptr;
    }
    engine::SceneObject* copy = engine::Engine::Current().Instantiate(*rowTemplate, parent);
    auto* row = copy->GetComponent<SimpleItemElement>();
    if (!row) {
        copy->GetEngine().Destroy(copy);
        engine::Log::Error(ui_texts::NoSimpleRowTemplate);
    }
    return row;
}

// A null item returns before anything is written, so the row keeps its earlier item, texts and
// name. A missing image or text skips only its own part.
void SimpleItemElement::SetElement(InventoryItem* item, int amount, bool forceSize) {
    // Definitions are no scene objects, so the unlabelled null line is written here as the utility would.
    if (!item) {
        engine::Log::Info(texts::IsNotNullUnlabelled);
        return;
    }
    if (KaddoUtils::IsNotNull(ItemIconImage, ui_texts::SimpleImageLabel) && !item->Icon().empty())
        ItemIconImage->sprite = item->Icon();
    if (KaddoUtils::IsNotNull(ItemName, ui_texts::SimpleTextLabel)) ItemName->SetText(item->ItemName());
    // Amounts 0 and 1 give an empty text and 5 gives "5x". A negative amount becomes a huge
    // unsigned number, so -1 passes the test and is shown as "-1x".
    if (KaddoUtils::IsNotNull(ItemAmount, ui_texts::SimpleAmountLabel))
        ItemAmount->SetText(static_cast<unsigned>(amount) > 1u ? AmountTextOf(amount) : std::string());
    // GridInventoryPanel finds its rows again by this pointer, so it is set together with the
    // shown texts.
    m_AssignedItem = item;
    m_forceSize = forceSize;
    GetObject().SetName(std::string(ui_texts::SimpleRowName) + AssetNameOf(*item));
}

// ---- NeededItemsElement ----

engine::RectTransform* NeededItemsElement::AssignedRectTransform() {
    return KaddoUtils::GetOrAddComponent<engine::RectTransform>(this);
}

void NeededItemsElement::ShowPanel(engine::SceneObject* targetObject, const InventoryItemAmountList* list) {
    if (!targetObject) return;
    // The anchor is set before the list is handled, because UpdateItems clears it again when the
    // list is null; in the other order the panel would follow the target with no list.
    m_CurrentAnchor = targetObject;
    UpdateItems(list);
}

void NeededItemsElement::UpdateItems(const InventoryItemAmountList* list) {
    engine::SceneObject* layout = ObjectOf(ItemLayout);
    if (list && !layout) {
        // Rows without their layout would land at the scene's root, far from the panel.
        if (!list->Items.empty()) engine::Log::Error(ui_texts::NeededItemsWithoutLayout, this);
    } else if (list) {
        DestroyChildren(layout);
        // Looked up once per call and used only within it, so the pointer is not kept across a
        // change of the template table.
        const engine::Prefab* rowTemplate = SimpleItemElement::SimpleItemPrefab();
        for (const auto& entry : list->Items) {
            if (!entry.Item) continue;  // an empty entry asks for nothing, so it shows nothing
            SimpleItemElement* row = SimpleItemElement::Spawn(rowTemplate, layout);
            // Leaves only the loop, so the layout below is still rebuilt for what is there.
            if (!row) break;
            // Forced sizing makes each row take the layout's width and its own fixed height every
            // frame.
            row->SetElement(entry.Item, entry.Amount, true);
        }
    } else {
        engine::Log::Info(ui_texts::NoNeededItemsList, this);
        // Without an anchor the next UpdatePosition parks the panel. The rows already there are
        // not destroyed.
        m_CurrentAnchor.Reset();
    }
    // Rebuilding now lets the new rows take their places within this call.
    if (engine::RectTransform* rect = layout ? engine::RectTransform::Of(*layout) : nullptr)
        engine::LayoutRebuilder::ForceRebuild(*rect);
}

void NeededItemsElement::UpdatePosition() {
    engine::RectTransform* rect = AssignedRectTransform();
    engine::SceneObject* anchor = m_CurrentAnchor.Get();
    // The handle is also empty once the followed object is gone, so the panel parks itself then
    // without a call to HidePanel.
    if (!anchor) {
        rect->SetAnchoredPosition(ParkedPosition);
        return;
    }
    engine::Engine& e = GetObject().GetEngine();
    engine::Camera* camera = engine::Camera::Main();
    auto* scaler = e.FindComponent<engine::CanvasScaler>();
    // On this and the next failure the panel keeps its last position, and the error is logged
    // again each frame while the cause lasts.
    if (!camera || !scaler) {
        engine::Log::Error(ui_texts::NeededItemsWithoutCamera, this);
        return;
    }
    const auto& screen = e.Screen();
    // Both sizes are divisors below, so zero must not get past this point.
    if (screen.width <= 0 || screen.height <= 0) {
        engine::Log::Error(ui_texts::NeededItemsWithoutScreen, this);
        return;
    }
    const engine::Vec3 point = camera->WorldToScreenPoint(anchor->Position());
    const engine::Vec2 reference = scaler->referenceResolution;
    // Screen pixels are scaled to the canvas's reference units: with a 1280x720 reference and a
    // 1920x1080 screen, the point (960, 540) becomes (640, 360). This fits a panel anchored at the
    // canvas's lower left, as BuildNeedsPanel sets it up.
    rect->SetAnchoredPosition3D({point.x * (reference.x / static_cast<float>(screen.width)),
                                 point.y * (reference.y / static_cast<float>(screen.height)), point.z});
}

}  // namespace Torvane::Kaddo

// The sample scene: the world controller and the builder of the sample world with its three screens.
#include "kaddo_ui/kaddo_sample_scene.h"

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo_ui/grid_inventory_panel.h"
#include "kaddo_ui/kaddo_templates.h"
#include "kaddo_ui/kaddo_ui_texts.h"

using namespace Torvane::Kaddo;
namespace texts = Torvane::Kaddo::ui_texts;
using engine::Vec2;

namespace {
// The needed-items card: its name and caption above the rows.
constexpr float NeedsHeaderHeight = 62;
constexpr float NeedsRowSpacing = 4;
}  // namespace

bool KaddoExampleWorldController::HasReferences() const {
    return TestStorage && TestBuilder && PlayerInventory && StorageUI && BuilderUI;
}

void KaddoExampleWorldController::Start() {
    // Deactivating a screen ends its delayed hiding of the details, so the card is put away here; otherwise the
    // next opening would show the last item's details with nothing selected.
    if (StorageUI)
        StorageUI->OnHideEvent.AddListener(this, [this] {
            if (!StorageUI) return;
            if (DetailedItemElement* details = StorageUI->ItemDetails.Get()) details->HideDetails();
            StorageUI->GetObject().SetActive(false);
        });
    if (BuilderUI)
        BuilderUI->OnHideEvent.AddListener(this, [this] {
            if (!BuilderUI) return;
            if (DetailedItemElement* details = BuilderUI->ItemDetails.Get()) details->HideDetails();
            BuilderUI->GetObject().SetActive(false);
        });
}

void KaddoExampleWorldController::Update() {
    // The builder pays from the box's global storage and fills the bag, also while the storage screen lies open
    // under the builder screen; the storage screen is kept true to both.
    if (StorageUI && StorageUI->IsVisible) StorageUI->SyncWithInventories();
    if (!engine::Input::GetMouseButton(0)) return;
    // A screen, bar or card under the pointer takes the hold; the box or bench behind it must not open as well.
    if (engine::IsPointerOverUi()) return;
    if (!HasReferences()) {
        engine::Log::Error(texts::SampleMissingReference, this);
        return;
    }
    engine::WorldSystem* world = engine::WorldSystem::Find(GetObject().GetEngine());
    if (!engine::Camera::Main() || !world) {
        engine::Log::Error(texts::SampleWithoutCamera, this);
        return;
    }
    engine::BoxCollider2D* hit = world->Raycast(engine::Input::MousePosition());
    if (!hit) return;
    if (&hit->GetObject() == TestStorage->GetSceneObject())
        ShowStorage();
    else if (&hit->GetObject() == TestBuilder->GetSceneObject())
        ShowBuilder();
}

void KaddoExampleWorldController::ShowStorage() {
    if (!HasReferences()) {
        engine::Log::Error(texts::SampleMissingReference, this);
        return;
    }
    StorageUI->GetObject().SetActive(true);
    StorageUI->Show(TestStorage.Get(), PlayerInventory.Get());
}

void KaddoExampleWorldController::ShowBuilder() {
    if (!HasReferences()) {
        engine::Log::Error(texts::SampleMissingReference, this);
        return;
    }
    BuilderUI->GetObject().SetActive(true);
    BuilderUI->Show(TestBuilder.Get(), PlayerInventory.Get());
}

int CraftNeedsTracker::HeldFor(const InventoryItem* item) const {
    int held = PlayerInventory ? PlayerInventory->GetItemAmount(item) : 0;
    if (Builder && Builder->UseGlobalStorage()) held += StorageController::GlobalStorage()->GetItemAmount(item);
    return held;
}

void CraftNeedsTracker::Update() {
    NeededItemsElement* panel = Panel.Get();
    if (!panel) return;
    const ItemElement* picked = BuilderUI ? BuilderUI->SelectedItem() : nullptr;
    const InventoryItem* item = picked ? picked->Item : nullptr;
    if (item != m_Shown) Show(item);
    // Parked off screen, the card would still be laid out and drawn out there; it is faded out instead.
    if (auto* fade = panel->GetComponent<engine::GroupFade>()) fade->alpha = panel->CurrentAnchor() ? 1.f : 0.f;
    for (auto& [row, need] : m_Rows) {
        SimpleItemElement* shown = row.Get();
        if (!shown || !shown->ItemAmount) continue;
        const int held = HeldFor(shown->AssignedItem());
        shown->ItemAmount->SetText(texts::SampleHeldOfNeeded(held, need));
        shown->ItemAmount->color = held >= need ? engine::Color::Black() : BuilderUI->CannotCraftColor;
    }
}

void CraftNeedsTracker::Show(const InventoryItem* item) {
    m_Shown = item;
    m_Rows.clear();
    NeededItemsElement* panel = Panel.Get();
    if (!item || !Anchor) {
        panel->HidePanel();
        return;
    }
    InventoryItemAmountList list;
    for (const auto& need : item->CraftingReqirements())
        if (need.Item) list.Items.push_back(need);
    panel->ShowPanel(Anchor.Get(), &list);
    panel->UpdatePosition();  // placed at once, not a frame later off screen
    if (Title) Title->SetText(item->ItemName() + std::string(texts::SampleNeedsSuffix));
    if (engine::SceneObject* layout = ObjectOf(panel->ItemLayout)) {
        std::size_t next = 0;
        for (int i = 0; i < layout->ChildCount(); ++i) {
            engine::SceneObject* child = layout->Child(i);
            auto* row = child->GetComponent<SimpleItemElement>();
            if (!row || child->IsDestroyRequested() || next >= list.Items.size()) continue;
            m_Rows.emplace_back(row, list.Items[next++].Amount);
        }
    }
    // The card grows with its rows, so a short recipe leaves no empty box under the bench.
    const auto rows = static_cast<float>(m_Rows.size());
    engine::RectTransform* rect = panel->AssignedRectTransform();
    rect->sizeDelta = {rect->sizeDelta.x,
                       NeedsHeaderHeight + rows * (SimpleItemElement::ElementHeight + NeedsRowSpacing) + 10};
}

namespace {

using widgets::AddImage;
using widgets::AddText;
using widgets::MakeButton;
using widgets::MakeFill;
using widgets::MakeRect;

constexpr engine::Color PanelColor{0.28f, 0.22f, 0.16f, 1};  // opaque: the world boxes must not show through
constexpr engine::Color ColumnColor{0.4f, 0.33f, 0.25f, 1};
constexpr engine::Color HintColor{0.92f, 0.88f, 0.8f, 1};
// The storage and builder screens take the left of the screen and the inventory panel its right edge, so the
// panel never covers a screen's close button or its details.
constexpr Vec2 ScreenMin{0.01f, 0.08f};
constexpr Vec2 ScreenMax{0.735f, 0.88f};

/// The sample's own definitions; they live for the whole program, as authored definitions do.
const std::vector<TestItem*>& TestItems() {
    static std::vector<std::unique_ptr<TestItem>> owned;
    static std::vector<TestItem*> items;
    if (owned.empty()) {
        auto make = [](std::string name, std::string asset, std::string icon, std::string description) {
            auto item = std::make_unique<TestItem>(InventoryItemSettings{.ItemName = std::move(name),
                                                                         .Description = std::move(description),
                                                                         .Icon = std::move(icon),
                                                                         .MaxAmount = 10,
                                                                         .AssetName = std::move(asset)});
            item->TestItemProperty = "sample";
            return item;
        };
        owned.push_back(make("Test Gem", "TestGem", "sample_gem", "A shiny stone that only exists in the sample."));
        owned.push_back(make("Test Relic", "TestRelic", "sample_relic", "An old trinket for trying out the storage."));
        for (auto& o : owned) items.push_back(o.get());
    }
    return items;
}

engine::SceneObject* Column(engine::SceneObject* parent, std::string name, Vec2 anchorMin, Vec2 anchorMax) {
    engine::SceneObject* column = MakeRect(parent, std::move(name), anchorMin, anchorMax, {0, 0}, {-20, -20});
    AddImage(column, ColumnColor);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6;
    // Rows take the column's whole width, so side padding would push them over its right edge.
    layout->padding = {0, 0, 6, 6};
    return column;
}

DetailedItemElement* DetailsCard(engine::SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
    engine::SceneObject* card = MakeRect(parent, "Details", anchorMin, anchorMax, {0, 0}, {-20, -20});
    AddImage(card, {0.95f, 0.9f, 0.78f, 1});
    auto* details = card->AddComponent<DetailedItemElement>();
    details->ItemImage = AddImage(MakeRect(card, "Icon", {0, 1}, {0, 1}, {60, -60}, {90, 90}), engine::Color::White());
    // The name starts right of the icon and runs to the card's edge, so two-word names stay on one line.
    details->ItemNameText = AddText(MakeRect(card, "Name", {0, 1}, {1, 1}, {52, -35}, {-120, 40}), "", 24);
    details->ItemAmountText = AddText(MakeRect(card, "Maximum", {0, 1}, {1, 1}, {60, -80}, {-130, 30}), "", 20);
    details->ItemDescriptionText = AddText(MakeRect(card, "Description", {0, 1}, {1, 1}, {0, -150}, {-20, 60}), "", 20);
    details->CraftableText = AddText(MakeRect(card, "Craftable", {0, 1}, {1, 1}, {0, -195}, {-20, 30}), "", 22);
    engine::SceneObject* group = MakeRect(card, "Requirements", {0, 0}, {1, 0}, {0, 90}, {-20, 160});
    auto* layout = group->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 4;
    details->CraftingRequirementGroup = layout;
    details->SimpleItemPrefab = engine::AssetDatabase::Current().Prefabs().Find(texts::SimpleItemDisplayPath);
    return details;
}

StorageHUD* BuildStorageScreen(engine::SceneObject* canvas) {
    engine::SceneObject* screen = MakeRect(canvas, "StorageHUD", ScreenMin, ScreenMax, {0, 0}, {0, 0});
    AddImage(screen, PanelColor, true);
    auto* hud = screen->AddComponent<StorageHUD>();
    // The box's column is the one global storage the builder also draws from, and its header says so.
    AddText(MakeRect(screen, "BagHeader", {0, 1}, {0.33f, 1}, {0, -25}, {0, 40}), std::string(texts::SampleBagHeader),
            26, engine::HAlign::Center)
        ->color = HintColor;
    AddText(MakeRect(screen, "StorageHeader", {0.34f, 1}, {0.67f, 1}, {0, -25}, {0, 40}),
            std::string(texts::SampleSharedHeader), 26, engine::HAlign::Center)
        ->color = HintColor;
    hud->InventoryItemContainer =
        Column(screen, "Inventory", {0, 0.12f}, {0.33f, 0.92f})->GetComponent<engine::VerticalLayoutGroup>();
    hud->StorageItemContainer =
        Column(screen, "Storage", {0.34f, 0.12f}, {0.67f, 0.92f})->GetComponent<engine::VerticalLayoutGroup>();
    hud->ItemDetails = DetailsCard(screen, {0.68f, 0.12f}, {1, 0.92f});
    // Each side's buttons sit in a group whose anchored position the screen moves in and out of view.
    auto group = [&](std::string name, Vec2 anchor) {
        engine::SceneObject* object = MakeRect(screen, std::move(name), anchor, anchor, {0, 0}, {300, 60});
        return object->AddComponent<engine::GroupFade>();
    };
    engine::GroupFade* inventoryButtons = group("InventoryButtons", {0.165f, 0.06f});
    MakeButton(&inventoryButtons->GetObject(), "MoveOne", "Store 1", {0, 0.5f}, {70, 0}, {130, 50})
        ->onClick.AddListener(hud, [hud] { hud->MoveInventoryItem(1); });
    MakeButton(&inventoryButtons->GetObject(), "MoveAll", "Store all", {1, 0.5f}, {-70, 0}, {130, 50})
        ->onClick.AddListener(hud, [hud] { hud->MoveAllInventoryItems(); });
    engine::GroupFade* storageButtons = group("StorageButtons", {0.505f, 0.06f});
    MakeButton(&storageButtons->GetObject(), "MoveOne", "Take 1", {0, 0.5f}, {70, 0}, {130, 50})
        ->onClick.AddListener(hud, [hud] { hud->MoveStorageItem(1); });
    MakeButton(&storageButtons->GetObject(), "MoveAll", "Take all", {1, 0.5f}, {-70, 0}, {130, 50})
        ->onClick.AddListener(hud, [hud] { hud->MoveAllStorageItems(); });
    hud->InventoryButtonGroup = inventoryButtons;
    hud->StorageButtonGroup = storageButtons;
    MakeButton(screen, "Close", "Close", {1, 1}, {-70, -30}, {120, 44})->onClick.AddListener(hud, [hud] {
        hud->Hide();
    });
    screen->SetActive(false);
    return hud;
}

BuilderHUD* BuildBuilderScreen(engine::SceneObject* canvas) {
    engine::SceneObject* screen = MakeRect(canvas, "BuilderHUD", ScreenMin, ScreenMax, {0, 0}, {0, 0});
    AddImage(screen, PanelColor, true);
    auto* hud = screen->AddComponent<BuilderHUD>();
    auto* overlay = screen->AddComponent<BuilderOverlay>();
    AddText(MakeRect(screen, "Title", {0, 1}, {1, 1}, {0, -25}, {0, 40}), "Builder", 30, engine::HAlign::Center)
        ->color = HintColor;
    hud->CraftingLayout =
        Column(screen, "Craftable", {0, 0.12f}, {0.33f, 0.92f})->GetComponent<engine::VerticalLayoutGroup>();
    engine::SceneObject* builds = Column(screen, "Builds", {0.34f, 0.12f}, {0.67f, 0.92f});
    hud->BuildLayout = builds->GetComponent<engine::VerticalLayoutGroup>();
    overlay->ContentLayout = builds->GetComponent<engine::VerticalLayoutGroup>();
    hud->ItemDetails = DetailsCard(screen, {0.68f, 0.12f}, {1, 0.92f});

    engine::SceneObject* fieldObject = MakeRect(screen, "Amount", {0.165f, 0.06f}, {0.165f, 0.06f}, {0, 0}, {90, 50});
    AddImage(fieldObject, engine::Color::White(), true);
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->textComponent = AddText(MakeFill(fieldObject, "Text"), "1x", 24, engine::HAlign::Center);
    field->SetTextWithoutNotify("1x");
    field->onValueChanged.AddListener(hud, [hud](const std::string&) { hud->ReplaceLetters(); });
    hud->AmountField = field;
    MakeButton(screen, "Less", "-", {0.165f, 0.06f}, {-80, 0}, {50, 50})->onClick.AddListener(hud, [hud] {
        hud->ReduceCraftAmount();
    });
    MakeButton(screen, "More", "+", {0.165f, 0.06f}, {80, 0}, {50, 50})->onClick.AddListener(hud, [hud] {
        hud->IncreaseCraftAmount();
    });
    MakeButton(screen, "Craft", "Craft", {0.505f, 0.06f}, {0, 0}, {160, 50})->onClick.AddListener(hud, [hud] {
        hud->StartCrafting();
    });
    MakeButton(screen, "Close", "Close", {1, 1}, {-70, -30}, {120, 44})->onClick.AddListener(hud, [hud] {
        hud->Hide();
    });
    screen->SetActive(false);
    return hud;
}

GridInventoryPanel* BuildGridPanel(engine::SceneObject* canvas) {
    engine::SceneObject* panel = MakeRect(canvas, "InventoryPanel", {1, 0}, {1, 1}, {-170, -40}, {320, -120});
    AddImage(panel, PanelColor, true);
    AddText(MakeRect(panel, "Title", {0, 1}, {1, 1}, {0, -22}, {0, 36}), "Inventory", 26, engine::HAlign::Center)
        ->color = HintColor;
    engine::SceneObject* container = MakeRect(panel, "Rows", {0, 0}, {1, 1}, {0, -20}, {-20, -60});
    auto* grid = container->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {300, SimpleItemElement::ElementHeight};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    engine::SceneObject* hint = MakeRect(panel, "EmptyHint", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddText(hint, "Nothing carried", 22, engine::HAlign::Center);
    auto* showIfEmpty = hint->AddComponent<Torvane::UI::ShowIfNoChildren>();
    showIfEmpty->ChechTransform = container;
    auto* gridPanel = panel->AddComponent<GridInventoryPanel>();
    gridPanel->InventoryElementPrefab = engine::AssetDatabase::Current().Prefabs().Find(texts::SimpleItemDisplayPath);
    gridPanel->InventoryElementContainer = container;
    panel->SetActive(false);
    return gridPanel;
}

/// The card beside the workbench: the pick's name, what the two figures of a row mean, and a row per requirement.
NeededItemsElement* BuildNeedsPanel(engine::SceneObject* canvas, engine::Text*& title) {
    // Pinned to the canvas's lower left, where the panel's screen-point placement counts from; it hangs from its
    // lower middle, so it stands above the point it follows.
    engine::SceneObject* card =
        MakeRect(canvas, "NeededItems", {0, 0}, {0, 0}, NeededItemsElement::ParkedPosition, {260, 0});
    engine::RectTransform::Of(*card)->pivot = {0.5f, 0};
    AddImage(card, {0.95f, 0.9f, 0.78f, 1}, true);
    auto* panel = card->AddComponent<NeededItemsElement>();
    card->AddComponent<engine::GroupFade>()->alpha = 0;  // shown only while it follows the bench
    title = AddText(MakeRect(card, "Title", {0, 1}, {1, 1}, {0, -20}, {-20, 30}), "", 22, engine::HAlign::Center);
    AddText(MakeRect(card, "Caption", {0, 1}, {1, 1}, {0, -47}, {-20, 22}), std::string(texts::SampleNeedsCaption), 16,
            engine::HAlign::Center)
        ->color = {0.35f, 0.3f, 0.25f, 1};
    engine::SceneObject* rows =
        MakeRect(card, "Rows", {0, 0}, {1, 1}, {0, -NeedsHeaderHeight / 2}, {-20, -NeedsHeaderHeight});
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = NeedsRowSpacing;
    panel->ItemLayout = layout;
    return panel;
}

// The yard's picture is drawn at eight art pixels to a world unit with the chest and the workbench on its
// flagstones, so it is as large as its picture and wider than any usual window's view.
constexpr Vec2 GroundSize{24, 14};
// The workbench stands at the yard's right end, right of where the storage and builder screens reach, so the
// needed-items card above it stays in sight while the builder screen is open.
constexpr Vec2 StoragePosition{-3, 0};
constexpr Vec2 BuilderPosition{6.4f, -0.6f};
constexpr float NeedsAnchorHeight = 1.1f;  ///< above the bench's centre: just over its top

/// Marks the global storage once the sample has put its starting goods in, so a reload of the scene finds what the
/// player left there and adds nothing.
class SampleStockMark final : public engine::Component {};

engine::SceneObject* WorldObject(engine::Engine& e, std::string name, std::string picture, Vec2 at) {
    engine::SceneObject* object = e.CreateObject(std::move(name));
    object->localPosition = {at.x, at.y, 0};
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = std::move(picture);
    sprite->size = {2, 2};
    object->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return object;
}

void BuildSampleScene(engine::Engine& e) {
    RegisterKaddoTemplates(engine::AssetDatabase::Current().Prefabs());

    if (!e.FindComponent<KaddoController>(true)) e.CreateObject("Kaddo")->AddComponent<BaseKaddoController>();
    engine::SceneObject* cameraObject = e.CreateObject("Main Camera");
    cameraObject->localPosition = {0, 0, -10};
    cameraObject->AddComponent<engine::Camera>();

    auto* ground = e.CreateObject("Ground")->AddComponent<engine::SpriteRenderer>();
    ground->sprite = "SampleGround";
    ground->size = GroundSize;
    ground->sortingOrder = -1;

    // The box and the builder both work on the one global storage: what the player stores in the box pays for
    // builds, and it outlives the scene.
    auto* storage = WorldObject(e, "StorageBox", "SampleStorage", StoragePosition)->AddComponent<StorageController>();
    storage->UseGlobalInventory = true;
    engine::SceneObject* bench = WorldObject(e, "Builder", "SampleBuilder", BuilderPosition);
    auto* builder = bench->AddComponent<BuilderController>();
    builder->SetGlobalAccess(true);
    engine::SceneObject* needsAnchor = e.CreateObject("NeedsAnchor", bench);
    needsAnchor->localPosition = {0, NeedsAnchorHeight, 0};
    auto* player = e.CreateObject("Player")->AddComponent<InventoryController>();

    // Starting goods: enough materials for a few builds, and the sample's own items.
    for (auto [name, amount] : {std::pair{"Wood", 20}, {"Stone", 10}, {"Fiber", 12}})
        if (InventoryItem* item = KaddoController::GetItem(name)) player->AddItem(item, amount);
    player->AddItem(TestItems()[0], 3);
    InventoryController* shared = StorageController::GlobalStorage();
    if (!shared->GetComponent<SampleStockMark>()) {
        shared->GetObject().AddComponent<SampleStockMark>();
        shared->AddItem(TestItems()[1], 2);
        if (InventoryItem* stone = KaddoController::GetItem("Stone")) shared->AddItem(stone, 5);
    }

    engine::SceneObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};

    engine::Text* needsTitle = nullptr;
    NeededItemsElement* needs = BuildNeedsPanel(canvas, needsTitle);
    StorageHUD* storageScreen = BuildStorageScreen(canvas);
    BuilderHUD* builderScreen = BuildBuilderScreen(canvas);
    GridInventoryPanel* grid = BuildGridPanel(canvas);
    grid->SetInventory(player);

    auto* controller = e.CreateObject("KaddoExampleWorld")->AddComponent<KaddoExampleWorldController>();
    controller->TestStorage = storage;
    controller->TestBuilder = builder;
    controller->PlayerInventory = player;
    controller->StorageUI = storageScreen;
    controller->BuilderUI = builderScreen;

    auto* tracker = controller->GetObject().AddComponent<CraftNeedsTracker>();
    tracker->BuilderUI = builderScreen;
    tracker->Builder = builder;
    tracker->PlayerInventory = player;
    tracker->Panel = needs;
    tracker->Anchor = needsAnchor;
    tracker->Title = needsTitle;

    engine::SceneObject* bar = MakeRect(canvas, "Buttons", {0, 1}, {1, 1}, {0, -40}, {0, 80});
    MakeButton(bar, "Storage", "Storage", {0, 0.5f}, {100, 0}, {170, 56})
        ->onClick.AddListener(controller, [controller] { controller->ShowStorage(); });
    MakeButton(bar, "Builder", "Builder", {0, 0.5f}, {290, 0}, {170, 56})
        ->onClick.AddListener(controller, [controller] { controller->ShowBuilder(); });
    engine::SceneObject* gridObject = &grid->GetObject();
    engine::Handle<engine::SceneObject> gridHandle(gridObject);
    MakeButton(bar, "Inventory", "Inventory", {0, 0.5f}, {480, 0}, {170, 56})->onClick.AddListener(grid, [gridHandle] {
        if (engine::SceneObject* o = gridHandle.Get()) o->SetActive(!o->ActiveSelf());
    });
    // The hint in the corner keeps its anchors pinned to the lower left, whatever the bar's layout does.
    engine::SceneObject* hint = MakeRect(canvas, "Hint", {0, 0}, {0, 0}, {330, 30}, {640, 40});
    AddText(hint, "Hold on the box or the builder to open their screens.", 20)->color = HintColor;
    auto* pin = hint->AddComponent<Quellin::UI::ResetOffsets>();
    pin->ApplyMin = true;
    pin->ApplyMax = true;
}

}  // namespace

void RegisterKaddoSampleScene(engine::Engine& engine, int index, std::string name) {
    engine.RegisterScene(index, std::move(name), BuildSampleScene);
}

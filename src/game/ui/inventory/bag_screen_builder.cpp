// The widget trees of the bag screen and the two bars.
#include "game/ui/inventory/bag_screen_builder.h"

#include "game/module/pooler_container.h"
#include "game/ui/inventory/inventory_texts.h"
#include "game/ui/inventory/screen_widgets.h"
#include "game/ui/panel_shade.h"

namespace game {

namespace it = inventory_texts;
namespace sw = screen_widgets;

InventoryUIController* BuildBagScreen(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                                      int slotCount) {
    engine::SceneObject* panel = sw::Stretched(canvas, "BagScreen");
    sw::AddImage(*panel, kPanelShadeSprite, kPanelShade);
    auto* screen = panel->AddComponent<InventoryUIController>();
    screen->inventory = &bag;

    engine::SceneObject* frame = sw::Widget(*panel, "Frame", {0.5f, 0.5f}, {0, 0}, {900, 560});
    sw::AddImage(*frame, "panel_bag", engine::Color{0.93f, 0.86f, 0.72f, 1});
    sw::AddText(*sw::Widget(*frame, "Title", {0.5f, 1}, {0, -36}, {400, 48}), std::string(it::kBagTitle), 34);

    engine::SceneObject* grid = sw::Widget(*frame, "Grid", {0, 1}, {30, -80}, {540, 330}, {0, 1});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = sw::kSlotSize;
    // A food slot's Eat button hangs below its slot: the rows stand far enough apart that the slot under it
    // neither covers it nor takes its taps.
    layout->spacing = {12, 40};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    for (int i = 0; i < slotCount; ++i) {
        engine::SceneObject* root = sw::Widget(*grid, "Slot" + std::to_string(i), {0, 1}, {0, 0}, sw::kSlotSize);
        // No detail button: a tap on the slot itself already shows the item's name and description.
        auto* slot = sw::DressSlot<ItemUIController>(*root, sw::SlotParts{.energy = true, .useButton = true},
                                                     std::string(it::kUseLabel));
        slot->inventoryUI = screen;
        root->GetComponent<engine::Button>()->onClick.AddListener(slot, [slot] { slot->OnClick(); });
        screen->arrItemUI.emplace_back(slot);
    }

    engine::SceneObject* info = sw::Widget(*frame, "Info", {1, 1}, {-30, -80}, {280, 400}, {1, 1});
    sw::AddImage(*info, "panel_info", engine::Color{1, 1, 1, 0.5f});
    screen->txtItemNameInfo = sw::AddText(*sw::Widget(*info, "Name", {0.5f, 1}, {0, -30}, {260, 44}), "", 28);
    auto* description = sw::AddText(*sw::Widget(*info, "Description", {0.5f, 1}, {0, -60}, {250, 320}, {0.5f, 1}), "",
                                    20, engine::HAlign::Left);
    description->valign = engine::VAlign::Top;
    screen->txtItemInfo = description;

    engine::SceneObject* close = sw::Widget(*frame, "CloseButton", {1, 0}, {-30, 24}, {160, 52}, {1, 0});
    sw::AddButton(*close, "button_close", std::string(it::kClose))->onClick.AddListener(screen, [screen] {
        screen->Toggle();
    });

    panel->SetActive(false);
    return screen;
}

namespace {

/// Owns nothing; keeps a bar as wide as the slots its row shows, and drops the bar's backing while the row is
/// empty, so an empty bar neither hides nor catches taps meant for the farm behind it.
class BarFitter final : public engine::Component {
public:
    BarFitter() = default;
    BarFitter(const BarFitter&) = delete;
    BarFitter& operator=(const BarFitter&) = delete;

    engine::Handle<engine::RectTransform> rectBar;      ///< the bar, resized
    engine::Handle<engine::HorizontalLayoutGroup> row;  ///< the row whose active slots are measured
    engine::Handle<engine::Image> imgBack;              ///< the bar's backing

protected:
    void Update() override {
        engine::RectTransform* bar = rectBar.Get();
        engine::HorizontalLayoutGroup* layout = row.Get();
        if (!bar || !layout) return;
        float width = 0;
        int shown = 0;
        for (engine::SceneObject* child : layout->GetObject().Children()) {
            const engine::RectTransform* rt = engine::RectTransform::Of(*child);
            if (!child->ActiveSelf() || !rt) continue;
            width += rt->sizeDelta.x;
            ++shown;
        }
        if (shown > 0)
            width += layout->padding.left + layout->padding.right + layout->spacing * static_cast<float>(shown - 1);
        bar->sizeDelta.x = width;
        if (engine::Image* back = imgBack.Get(); back && back->IsEnabled() != (shown > 0)) back->SetEnabled(shown > 0);
    }
};

/// A bar along the bottom edge at height `y`: a row of slots, a pool whose copies join the row, and the bar.
ToolUIController* BuildBar(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                           const std::string& name, float y, std::vector<std::string> flags, bool handSlot) {
    engine::SceneObject* root = sw::Widget(canvas, name, {0.5f, 0}, {0, y}, {760, kBarHeight}, {0.5f, 0});
    engine::Image* back = sw::AddImage(*root, "bar_" + name, engine::Color{0.35f, 0.25f, 0.18f, 0.75f});
    auto* bar = root->AddComponent<ToolUIController>();
    bar->inventory = &bag;
    bar->arrStrTools = std::move(flags);

    engine::SceneObject* row = sw::Stretched(*root, "Slots");
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->padding = {8, 8, 8, 8};
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    auto* fitter = root->AddComponent<BarFitter>();
    fitter->rectBar = engine::RectTransform::Of(*root);
    fitter->row = layout;
    fitter->imgBack = back;

    const sw::SlotParts parts{.energy = true};
    if (handSlot) {
        engine::SceneObject* hand = sw::Widget(*row, "HandSlot", {0, 1}, {0, 0}, sw::kSlotSize);
        auto* slot = sw::DressSlot<ItemUIController>(*hand, parts, "");
        slot->inventoryUI = bar;
        hand->GetComponent<engine::Button>()->onClick.AddListener(slot, [slot] { slot->OnUse(); });
        bar->arrItemUI.emplace_back(slot);
    }

    // The pool sits beside the row, not in it, so the row lays out slots only; its copies go into the row.
    engine::SceneObject* poolObject = canvas.GetEngine().CreateObject(name + "Pool", root);
    auto* holder = poolObject->AddComponent<SlotTemplateHolder>();
    const engine::Handle<ToolUIController> owner(bar);
    holder->prefab =
        engine::Prefab{name + "Slot", [owner, parts](engine::SceneObject& o) {
                           auto* slot = sw::DressSlot<ItemUIController>(o, parts, "");
                           slot->inventoryUI = owner;
                           o.GetComponent<engine::Button>()->onClick.AddListener(slot, [slot] { slot->OnUse(); });
                           o.AddComponent<PoolerObject>();
                       }};
    auto* pool = poolObject->AddComponent<PoolerContainer>();
    pool->prefabs = {&holder->prefab};
    pool->parent = row;
    pool->poolSize = 4;
    bar->poolItem = pool;
    return bar;
}

}  // namespace

ToolUIController* BuildToolBar(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                               std::vector<std::string> flags) {
    return BuildBar(canvas, bag, "ToolBar", kToolBarBottom, std::move(flags), true);
}

ToolUIController* BuildSeedBar(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag) {
    ToolUIController* bar = BuildBar(canvas, bag, "SeedBar", kSeedBarBottom, {std::string(it::kSeed)}, false);
    // The hint leads the bar's own row, so it adds no height above the bar: the farm keeps that band of screen.
    // The slots are moved to the row's end as they fill, so the hint stays first.
    engine::SceneObject* row = bar->GetObject().Find("Slots");
    engine::SceneObject* hint = sw::Widget(*row, "SeedHint", {0, 1}, {0, 0}, {kSeedHintWidth, sw::kSlotSize.y});
    sw::AddImage(*hint, "hint", engine::Color{0, 0, 0, 0.5f})->raycastTarget = false;
    engine::Text* text = sw::AddText(*sw::Stretched(*hint, "Text"), std::string(it::kSeedHint), 18);
    text->color = engine::Color::White();
    hint->SetActive(false);
    bar->objSeedInfo = hint;
    return bar;
}

}  // namespace game

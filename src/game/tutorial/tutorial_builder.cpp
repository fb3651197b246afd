// The tutorial's steps, each a panel with its instruction and the marks of what it waits for, advanced by its
// button or its checker.
#include "game/tutorial/tutorial_builder.h"

#include <functional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/tutorial/tutorial_checkers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_marks.h"
#include "game/tutorial/tutorial_presetters.h"
#include "game/ui/inventory/tool_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {
namespace {

using engine::Vec2;

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                            Vec2 position) {
    auto* o = engine::Engine::Current().CreateObject(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return o;
}

constexpr engine::Vec2 kPanelSize{800, 84};
constexpr engine::Vec2 kButtonSize{200, 52};
constexpr float kTextSize = 24;
constexpr float kPadding = 16;

/// One step: a screen-filling object that holds the marks, and on it the panel with the instruction and, for a
/// button step, its button calling `onButton`.
TutorialUIController* StepPanel(engine::SceneObject& root, int index, const char* text, const char* button,
                                std::function<void(TutorialUIController&)> onButton, engine::SceneObject*& buttonOut) {
    auto* stepObject = engine::Engine::Current().CreateObject("Step" + std::to_string(index), &root);
    auto* fill = stepObject->AddComponent<engine::RectTransform>();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    fill->sizeDelta = {0, 0};
    auto* step = stepObject->AddComponent<TutorialUIController>();

    auto* panel = Widget(*stepObject, "Panel", {0.5f, 1}, kPanelSize, {0, 0});
    auto* back = panel->AddComponent<engine::Image>();
    // Plain colours: a placeholder's name label would print over the instruction.
    back->color = {0.96f, 0.91f, 0.78f, 0.95f};
    back->raycastTarget = false;  // the farm under the panel stays playable
    const float textWidth = kPanelSize.x - 2 * kPadding - (button ? kButtonSize.x + kPadding : 0);
    auto* label =
        Widget(*panel, "Text", {0, 0.5f}, {textWidth, kPanelSize.y - 8}, {kPadding, 0})->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = kTextSize;
    label->halign = engine::HAlign::Center;
    label->raycastTarget = false;
    buttonOut = nullptr;
    if (button) {
        auto* b = Widget(*panel, "Button", {1, 0.5f}, kButtonSize, {-kPadding, 0});
        auto* img = b->AddComponent<engine::Image>();
        img->color = {0.45f, 0.72f, 0.38f, 1};
        auto* click = b->AddComponent<engine::Button>();
        auto* caption = Widget(*b, "Label", {0.5f, 0.5f}, kButtonSize, {0, 0})->AddComponent<engine::Text>();
        caption->SetText(button);
        caption->halign = engine::HAlign::Center;
        caption->raycastTarget = false;
        engine::Handle<TutorialUIController> self(step);
        click->onClick.AddListener(step, [self, onButton] {
            if (TutorialUIController* s = self.Get()) onButton(*s);
        });
        buttonOut = b;
    }
    return step;
}

/// Ties a checker's completion to its step's Next, which acts only while the step is shown.
template <class Checker>
Checker* CheckerOn(TutorialUIController& step) {
    auto* checker = step.GetObject().AddComponent<Checker>();
    engine::Handle<TutorialUIController> self(&step);
    checker->onComplete.AddListener(&step, [self] {
        if (TutorialUIController* s = self.Get()) s->Next();
    });
    return checker;
}

using Torvane::Kaddo::InventoryItem;

/// The overlay the steps go on, with the manager that shows them in turn.
engine::SceneObject& TutorialRoot(engine::SceneObject& canvas, TutorialControllers& out) {
    auto* root = engine::Engine::Current().CreateObject("Tutorial", &canvas);
    auto* rt = root->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    out.manager = root->AddComponent<TutorialManager>();
    return *root;
}

void NextStep(TutorialUIController& s) { s.Next(); }

/// Makes the steps in the order they are called, each with the marks of what it waits for, into `out`. The marks'
/// questions are asked every frame through handles, so they keep none of the builder: a piece gone from the scene
/// marks nothing.
class StepBuilder {
public:
    StepBuilder(const TutorialSceneObjects& objects, TutorialControllers& out, engine::SceneObject& root)
        : objects_(objects), out_(out), root_(root), bag_(objects.bag), hand_(objects.hand) {
        for (TilesController* t : objects.tilesToWork) tiles_.emplace_back(t);
    }

    /// The greeting; its button goes on.
    void Welcome() {
        engine::SceneObject* button = nullptr;
        auto* welcome = StepPanel(root_, index_++, tutorial_steps::kWelcome, tutorial_steps::kNext, NextStep, button);
        AddMarks(*welcome, MarkButton(button));
        out_.steps.push_back(welcome);
    }

    /// The hoe on the grass of the tiles to work.
    void Till() {
        LandStep(tutorial_steps::kTill, TilesController::STATE::GROUND, objects_.hoe,
                 [](const TilesController& t) { return t.state() != TilesController::STATE::GRASS; });
    }

    /// The checker counts the seeds in the bag, wherever they went: the marks lead them onto the tilled row.
    void Plant() {
        auto* plant = Step(tutorial_steps::kPlant);
        BagCheck(*plant, objects_.seedItem, objects_.intSeedsAfterPlanting)->isSame = true;
        AddMarks(*plant, ToolThenTiles(objects_.seedBar, objects_.seedItem,
                                       TileTargets([](const TilesController& t) { return t.seed() != nullptr; })));
        out_.steps.push_back(plant);
    }

    /// The watering can on the sown tiles.
    void Water() {
        LandStep(tutorial_steps::kWater, TilesController::STATE::WATERED, objects_.wateringCan,
                 [](const TilesController& t) { return t.state() == TilesController::STATE::WATERED; });
    }

    /// The crop preset on its tile is cut with the scythe; the step is done once its yield is in the bag.
    void Harvest() {
        auto* harvest = Step(tutorial_steps::kHarvest);
        BagCheck(*harvest, objects_.harvestItem, 1);
        std::vector<TutorialTarget> crop;
        if (objects_.cropTile) {
            const engine::Handle<TilesController> cropTile(objects_.cropTile);
            crop.push_back({cropTile, {}, [cropTile] {
                                const TilesController* t = cropTile.Get();
                                return !t || !t->seed();
                            }});
        }
        AddMarks(*harvest, ToolThenTiles(objects_.toolBar, objects_.scythe, std::move(crop)));
        out_.steps.push_back(harvest);
    }

    /// The sale through the shop: its button, its sell tab, then the harvest's slot; done once the coins show it.
    void Sell() {
        auto* sell = Step(tutorial_steps::kSell);
        BagCheck(*sell, objects_.coin, objects_.intCoinsAfterSelling);
        std::vector<TutorialStage> selling;
        if (objects_.shop) {
            const engine::Handle<ShopUIController> shop(objects_.shop);
            const auto* harvestItem = objects_.harvestItem;
            // The shop's button stands at the right edge under the bag's: its arrow comes from the open field.
            selling.push_back({{{{}, Object(objects_.shopButton), {}, TutorialTarget::Arrow::Left}},
                               [shop] { return shop && shop->IsShown(); }});
            selling.push_back({{{{}, Object(objects_.sellTab), {}}}, [shop] {
                                   const engine::SceneObject* row = shop ? shop->objSell.Get() : nullptr;
                                   return row && row->ActiveInHierarchy();
                               }});
            const auto harvestSlot = [shop, harvestItem]() -> engine::SceneObject* {
                const ShopUIController* s = shop.Get();
                if (!s || !harvestItem) return nullptr;
                for (const auto& slot : s->arrItemUISell)
                    if (slot && slot->item && slot->item->Item() == harvestItem && slot->item->Amount() > 0)
                        return &slot->GetObject();
                return nullptr;
            };
            selling.push_back({{{{}, harvestSlot, {}}}, {}});
        }
        AddMarks(*sell, std::move(selling));
        out_.steps.push_back(sell);
    }

    /// The farewell; its button stores the finished mark and leaves for the scene after the tutorial.
    void Done() {
        const std::string sceneAfter = objects_.strSceneAfter;
        const auto finish = [sceneAfter](TutorialUIController& s) {
            // Both halves of the end: without the mark the title screen would send the player back here.
            if (TutorialManager* manager = TutorialManager::instance.Get()) manager->TutorialDone();
            s.Next();
            engine::Engine& e = s.GetObject().GetEngine();
            if (sceneAfter.empty())
                e.LoadScene(0);
            else
                e.LoadScene(sceneAfter);
        };
        engine::SceneObject* button = nullptr;
        auto* done = StepPanel(root_, index_++, tutorial_steps::kDone, tutorial_steps::kFinish, finish, button);
        AddMarks(*done, MarkButton(button));
        // The last word is said over the farm: a shop still open from the sale would lie under the panel, its title
        // and its stock covered.
        if (objects_.shop) {
            const engine::Handle<ShopUIController> shop(objects_.shop);
            done->onShow.AddListener(done, [shop] {
                if (ShopUIController* s = shop.Get(); s && s->IsShown()) s->Toggle();
            });
        }
        out_.steps.push_back(done);
    }

private:
    /// A step with no button, waiting for its checker.
    TutorialUIController* Step(const char* text) {
        engine::SceneObject* button = nullptr;
        return StepPanel(root_, index_++, text, nullptr, {}, button);
    }

    /// Till and water: done once every tile to work is in `state`, the tool picked first.
    void LandStep(const char* text, TilesController::STATE state, const InventoryItem* tool,
                  std::function<bool(const TilesController&)> tileDone) {
        auto* step = Step(text);
        auto* check = CheckerOn<TutorialLandStateCheckerController>(*step);
        check->arrTiles = tiles_;
        check->stateTarget = state;
        out_.landCheckers.push_back(check);
        AddMarks(*step, ToolThenTiles(objects_.toolBar, tool, TileTargets(std::move(tileDone))));
        out_.steps.push_back(step);
    }

    /// The checker of a step done once the bag holds `amount` of `item`; with no item it checks nothing.
    InventoryTutorialCheckerController* BagCheck(TutorialUIController& step, InventoryItem* item, int amount) {
        auto* check = CheckerOn<InventoryTutorialCheckerController>(step);
        check->inventoryController = bag_;
        if (item) check->arrItemsToCheck = {{item, amount}};
        out_.inventoryCheckers.push_back(check);
        return check;
    }

    /// Whether the hand holds `item`: the pick from the bar is done once it does.
    [[nodiscard]] std::function<bool()> Holds(const InventoryItem* item) const {
        return [hand = hand_, item] {
            const InventoryManager* h = hand.Get();
            return item && h && h->itemToolSelected() == item;
        };
    }

    /// The slot of `item` in a bar, looked up every frame since slots move as stacks come and go.
    [[nodiscard]] static std::function<engine::SceneObject*()> SlotFor(ToolUIController* barPtr,
                                                                       const InventoryItem* item) {
        const engine::Handle<ToolUIController> bar(barPtr);
        return [bar, item]() -> engine::SceneObject* {
            const ToolUIController* b = bar.Get();
            if (!b || !item) return nullptr;
            for (const auto& slot : b->listItems)
                if (slot && slot->HasStack() && slot->item()->Item() == item) return &slot->GetObject();
            return nullptr;
        };
    }

    /// A widget mark on a fixed object.
    [[nodiscard]] static std::function<engine::SceneObject*()> Object(engine::SceneObject* o) {
        const engine::Handle<engine::SceneObject> held(o);
        return [held] { return held.Get(); };
    }

    /// Every tile to work, each marked until `done` holds for it (or it is gone).
    [[nodiscard]] std::vector<TutorialTarget> TileTargets(std::function<bool(const TilesController&)> done) const {
        std::vector<TutorialTarget> targets;
        for (const auto& tile : tiles_)
            targets.push_back({tile, {}, [tile, done] {
                                   const TilesController* t = tile.Get();
                                   return !t || done(*t);
                               }});
        return targets;
    }

    /// Pick this tool or seed from its bar, then work these tiles.
    [[nodiscard]] std::vector<TutorialStage> ToolThenTiles(ToolUIController* bar, const InventoryItem* item,
                                                           std::vector<TutorialTarget> targets) const {
        std::vector<TutorialStage> stages;
        if (bar && item) stages.push_back({{{{}, SlotFor(bar, item), {}}}, Holds(item)});
        stages.push_back({std::move(targets), {}});
        return stages;
    }

    /// A step's own button, marked without an arrow: it stands on the panel beside the instruction.
    [[nodiscard]] static std::vector<TutorialStage> MarkButton(engine::SceneObject* button) {
        return std::vector<TutorialStage>{{{{{}, Object(button), {}, TutorialTarget::Arrow::None}}, {}}};
    }

    /// The marks sit on the step's object, so they show only with it; its panel keeps clear of the marked targets.
    void AddMarks(TutorialUIController& step, std::vector<TutorialStage> stages) {
        auto* marks = step.GetObject().AddComponent<TutorialMarks>();
        marks->arrStages = std::move(stages);
        marks->camera = objects_.camera;
        marks->arrBannerPositions = objects_.bannerPositions;
        for (engine::SceneObject* screen : objects_.keepClear) marks->arrKeepClear.emplace_back(screen);
        if (auto* panel = step.GetObject().Find("Panel")) {
            marks->banner = engine::RectTransform::Of(*panel);
            if (!objects_.bannerPositions.empty()) marks->banner->SetAnchoredPosition(objects_.bannerPositions.front());
        }
        marks->AddMarks();
        out_.marks.push_back(marks);
    }

    const TutorialSceneObjects& objects_;
    TutorialControllers& out_;
    engine::SceneObject& root_;
    std::vector<engine::Handle<TilesController>> tiles_;
    const engine::Handle<Torvane::Kaddo::InventoryController> bag_;
    const engine::Handle<InventoryManager> hand_;
    int index_ = 0;
};

/// The manager shows the steps in turn from the first; the others wait hidden.
void HandStepsToManager(TutorialControllers& out) {
    for (TutorialUIController* step : out.steps) out.manager->arrTutorial.emplace_back(step);
    for (std::size_t i = 1; i < out.steps.size(); ++i) out.steps[i]->GetObject().SetActive(false);
}

/// The ready crop, the forage and the bag slot's stack the steps rely on.
void AddPresetters(const TutorialSceneObjects& objects, TutorialControllers& out) {
    if (objects.cropTile) {
        out.cropPreset = objects.cropTile->GetObject().AddComponent<TileTutorialHelperController>();
        out.cropPreset->seed = objects.cropSeed;
    }
    if (objects.forageTile) {
        out.foragePreset = objects.forageTile->GetObject().AddComponent<TileTutorialHelperController>();
        out.foragePreset->strForage = objects.strForage;
    }
    if (objects.presetSlot) {
        out.slotPreset = objects.presetSlot->GetObject().AddComponent<UIToolTutorialHelperController>();
        out.slotPreset->_item = objects.presetStack;
    }
}

}  // namespace

TutorialControllers BuildTutorial(const TutorialSceneObjects& objects) {
    TutorialControllers out;
    if (!objects.canvas) return out;
    // The presetters act in their creation call, so their fields must be set before it runs.
    engine::Engine& engine = engine::Engine::Current();
    engine.BeginConstruction();
    StepBuilder steps(objects, out, TutorialRoot(*objects.canvas, out));
    steps.Welcome();
    steps.Till();
    steps.Plant();
    steps.Water();
    steps.Harvest();
    steps.Sell();
    steps.Done();
    HandStepsToManager(out);
    AddPresetters(objects, out);
    engine.EndConstruction();
    return out;
}

}  // namespace game

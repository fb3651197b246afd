// The tutorial's steps, each a panel with its instruction and the marks of what it waits for, advanced by its
// button or its checker.
#include "game/tutorial/tutorial_builder.h"

#include <functional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/farming/tiles_controller.h"
#include "game/tutorial/tutorial_checkers.h"
#include "game/item/inventory_manager.h"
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
    auto* label = Widget(*panel, "Text", {0, 0.5f}, {textWidth, kPanelSize.y - 8}, {kPadding, 0})
                      ->AddComponent<engine::Text>();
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

}  // namespace

TutorialControllers BuildTutorial(const TutorialSceneObjects& objects) {
    TutorialControllers out;
    if (!objects.canvas) return out;
    // The presetters act in their creation call, so their fields must be set before it runs.
    engine::Engine& engine = engine::Engine::Current();
    engine.BeginConstruction();
    auto* root = engine.CreateObject("Tutorial", objects.canvas);
    auto* rt = root->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    out.manager = root->AddComponent<TutorialManager>();
    const auto next = [](TutorialUIController& s) { s.Next(); };
    const std::string sceneAfter = objects.strSceneAfter;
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
    std::vector<engine::Handle<TilesController>> tiles;
    for (TilesController* t : objects.tilesToWork) tiles.emplace_back(t);
    const engine::Handle<Torvane::Kaddo::InventoryController> bag(objects.bag);

    // The marks' questions, asked every frame through handles: a piece gone from the scene marks nothing.
    const engine::Handle<InventoryManager> hand(objects.hand);
    const auto holds = [hand](const Torvane::Kaddo::InventoryItem* item) {
        return [hand, item] {
            const InventoryManager* h = hand.Get();
            return item && h && h->itemToolSelected() == item;
        };
    };
    const auto slotFor = [](ToolUIController* barPtr, const Torvane::Kaddo::InventoryItem* item) {
        const engine::Handle<ToolUIController> bar(barPtr);
        return [bar, item]() -> engine::SceneObject* {
            const ToolUIController* b = bar.Get();
            if (!b || !item) return nullptr;
            for (const auto& slot : b->listItems)
                if (slot && slot->HasStack() && slot->item()->Item() == item) return &slot->GetObject();
            return nullptr;
        };
    };
    const auto object = [](engine::SceneObject* o) {
        const engine::Handle<engine::SceneObject> held(o);
        return [held] { return held.Get(); };
    };
    const auto tileTargets = [&](std::function<bool(const TilesController&)> done) {
        std::vector<TutorialTarget> targets;
        for (const auto& tile : tiles)
            targets.push_back({tile, {}, [tile, done] {
                                   const TilesController* t = tile.Get();
                                   return !t || done(*t);
                               }});
        return targets;
    };
    // Pick this tool or seed from its bar, then work these tiles.
    const auto toolThenTiles = [&](ToolUIController* bar, const Torvane::Kaddo::InventoryItem* item,
                                   std::vector<TutorialTarget> targets) {
        std::vector<TutorialStage> stages;
        if (bar && item) stages.push_back({{{{}, slotFor(bar, item), {}}}, holds(item)});
        stages.push_back({std::move(targets), {}});
        return stages;
    };
    const auto markButton = [&](engine::SceneObject* button) {
        return std::vector<TutorialStage>{{{{{}, object(button), {}, TutorialTarget::Arrow::None}}, {}}};
    };
    const auto addMarks = [&](TutorialUIController& step, std::vector<TutorialStage> stages) {
        auto* marks = step.GetObject().AddComponent<TutorialMarks>();
        marks->arrStages = std::move(stages);
        marks->camera = objects.camera;
        marks->arrBannerPositions = objects.bannerPositions;
        for (engine::SceneObject* screen : objects.keepClear) marks->arrKeepClear.emplace_back(screen);
        if (auto* panel = step.GetObject().Find("Panel")) {
            marks->banner = engine::RectTransform::Of(*panel);
            if (!objects.bannerPositions.empty()) marks->banner->SetAnchoredPosition(objects.bannerPositions.front());
        }
        marks->AddMarks();
        out.marks.push_back(marks);
    };

    int index = 0;
    engine::SceneObject* button = nullptr;
    auto* welcome = StepPanel(*root, index++, tutorial_steps::kWelcome, tutorial_steps::kNext, next, button);
    addMarks(*welcome, markButton(button));
    out.steps.push_back(welcome);

    auto* till = StepPanel(*root, index++, tutorial_steps::kTill, nullptr, {}, button);
    auto* tillCheck = CheckerOn<TutorialLandStateCheckerController>(*till);
    tillCheck->arrTiles = tiles;
    tillCheck->stateTarget = TilesController::STATE::GROUND;
    out.landCheckers.push_back(tillCheck);
    addMarks(*till, toolThenTiles(objects.toolBar, objects.hoe, tileTargets([](const TilesController& t) {
                 return t.state() != TilesController::STATE::GRASS;
             })));
    out.steps.push_back(till);

    auto* plant = StepPanel(*root, index++, tutorial_steps::kPlant, nullptr, {}, button);
    auto* plantCheck = CheckerOn<InventoryTutorialCheckerController>(*plant);
    plantCheck->inventoryController = bag;
    plantCheck->isSame = true;
    if (objects.seedItem) plantCheck->arrItemsToCheck = {{objects.seedItem, objects.intSeedsAfterPlanting}};
    out.inventoryCheckers.push_back(plantCheck);
    // The checker counts the seeds in the bag, wherever they went: the marks lead them onto the tilled row.
    addMarks(*plant, toolThenTiles(objects.seedBar, objects.seedItem,
                                   tileTargets([](const TilesController& t) { return t.seed() != nullptr; })));
    out.steps.push_back(plant);

    auto* water = StepPanel(*root, index++, tutorial_steps::kWater, nullptr, {}, button);
    auto* waterCheck = CheckerOn<TutorialLandStateCheckerController>(*water);
    waterCheck->arrTiles = tiles;
    waterCheck->stateTarget = TilesController::STATE::WATERED;
    out.landCheckers.push_back(waterCheck);
    addMarks(*water, toolThenTiles(objects.toolBar, objects.wateringCan, tileTargets([](const TilesController& t) {
                 return t.state() == TilesController::STATE::WATERED;
             })));
    out.steps.push_back(water);

    auto* harvest = StepPanel(*root, index++, tutorial_steps::kHarvest, nullptr, {}, button);
    auto* harvestCheck = CheckerOn<InventoryTutorialCheckerController>(*harvest);
    harvestCheck->inventoryController = bag;
    if (objects.harvestItem) harvestCheck->arrItemsToCheck = {{objects.harvestItem, 1}};
    out.inventoryCheckers.push_back(harvestCheck);
    std::vector<TutorialTarget> crop;
    if (objects.cropTile) {
        const engine::Handle<TilesController> cropTile(objects.cropTile);
        crop.push_back({cropTile, {}, [cropTile] {
                            const TilesController* t = cropTile.Get();
                            return !t || !t->seed();
                        }});
    }
    addMarks(*harvest, toolThenTiles(objects.toolBar, objects.scythe, std::move(crop)));
    out.steps.push_back(harvest);

    auto* sell = StepPanel(*root, index++, tutorial_steps::kSell, nullptr, {}, button);
    auto* sellCheck = CheckerOn<InventoryTutorialCheckerController>(*sell);
    sellCheck->inventoryController = bag;
    if (objects.coin) sellCheck->arrItemsToCheck = {{objects.coin, objects.intCoinsAfterSelling}};
    out.inventoryCheckers.push_back(sellCheck);
    std::vector<TutorialStage> selling;
    if (objects.shop) {
        const engine::Handle<ShopUIController> shop(objects.shop);
        const auto* harvestItem = objects.harvestItem;
        // The shop's button stands at the right edge under the bag's: its arrow comes from the open field.
        selling.push_back({{{{}, object(objects.shopButton), {}, TutorialTarget::Arrow::Left}},
                           [shop] { return shop && shop->IsShown(); }});
        selling.push_back({{{{}, object(objects.sellTab), {}}}, [shop] {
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
    addMarks(*sell, std::move(selling));
    out.steps.push_back(sell);

    auto* done = StepPanel(*root, index++, tutorial_steps::kDone, tutorial_steps::kFinish, finish, button);
    addMarks(*done, markButton(button));
    // The last word is said over the farm: a shop still open from the sale would lie under the panel, its title
    // and its stock covered.
    if (objects.shop) {
        const engine::Handle<ShopUIController> shop(objects.shop);
        done->onShow.AddListener(done, [shop] {
            if (ShopUIController* s = shop.Get(); s && s->IsShown()) s->Toggle();
        });
    }
    out.steps.push_back(done);

    for (TutorialUIController* step : out.steps) out.manager->arrTutorial.emplace_back(step);
    for (std::size_t i = 1; i < out.steps.size(); ++i) out.steps[i]->GetObject().SetActive(false);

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
    engine.EndConstruction();
    return out;
}

}  // namespace game

// The tutorial's step panels along the top of the screen, each advanced by its button or its checker.
#include "game/tutorial/tutorial_builder.h"

#include <functional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/farming/tiles_controller.h"
#include "game/tutorial/tutorial_checkers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_presetters.h"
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

/// One step's panel: the instruction and, for a button step, its button calling `onButton`.
TutorialUIController* StepPanel(engine::SceneObject& root, int index, const char* text, const char* button,
                                std::function<void(TutorialUIController&)> onButton) {
    auto* panel = Widget(root, "Step" + std::to_string(index), {0.5f, 1}, {900, 150}, {0, -110});
    auto* back = panel->AddComponent<engine::Image>();
    // Plain colours: a placeholder's name label would print over the instruction.
    back->color = {0.96f, 0.91f, 0.78f, 0.95f};
    back->raycastTarget = false;  // the farm under the panel stays playable
    auto* step = panel->AddComponent<TutorialUIController>();
    auto* label = Widget(*panel, "Text", {0.5f, 0.5f}, {840, 90}, {0, button ? 20.0f : 0.0f})
                      ->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = 26;
    label->halign = engine::HAlign::Center;
    label->raycastTarget = false;
    if (button) {
        auto* b = Widget(*panel, "Button", {0.5f, 0}, {220, 48}, {0, 34});
        auto* img = b->AddComponent<engine::Image>();
        img->color = {0.45f, 0.72f, 0.38f, 1};
        auto* click = b->AddComponent<engine::Button>();
        auto* caption = Widget(*b, "Label", {0.5f, 0.5f}, {220, 48}, {0, 0})->AddComponent<engine::Text>();
        caption->SetText(button);
        caption->halign = engine::HAlign::Center;
        caption->raycastTarget = false;
        engine::Handle<TutorialUIController> self(step);
        click->onClick.AddListener(step, [self, onButton] {
            if (TutorialUIController* s = self.Get()) onButton(*s);
        });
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

    int index = 0;
    out.steps.push_back(StepPanel(*root, index++, tutorial_steps::kWelcome, tutorial_steps::kNext, next));

    auto* till = StepPanel(*root, index++, tutorial_steps::kTill, nullptr, {});
    auto* tillCheck = CheckerOn<TutorialLandStateCheckerController>(*till);
    tillCheck->arrTiles = tiles;
    tillCheck->stateTarget = TilesController::STATE::GROUND;
    out.landCheckers.push_back(tillCheck);
    out.steps.push_back(till);

    auto* plant = StepPanel(*root, index++, tutorial_steps::kPlant, nullptr, {});
    auto* plantCheck = CheckerOn<InventoryTutorialCheckerController>(*plant);
    plantCheck->inventoryController = bag;
    plantCheck->isSame = true;
    if (objects.seedItem) plantCheck->arrItemsToCheck = {{objects.seedItem, objects.intSeedsAfterPlanting}};
    out.inventoryCheckers.push_back(plantCheck);
    out.steps.push_back(plant);

    auto* water = StepPanel(*root, index++, tutorial_steps::kWater, nullptr, {});
    auto* waterCheck = CheckerOn<TutorialLandStateCheckerController>(*water);
    waterCheck->arrTiles = tiles;
    waterCheck->stateTarget = TilesController::STATE::WATERED;
    out.landCheckers.push_back(waterCheck);
    out.steps.push_back(water);

    auto* harvest = StepPanel(*root, index++, tutorial_steps::kHarvest, nullptr, {});
    auto* harvestCheck = CheckerOn<InventoryTutorialCheckerController>(*harvest);
    harvestCheck->inventoryController = bag;
    if (objects.harvestItem) harvestCheck->arrItemsToCheck = {{objects.harvestItem, 1}};
    out.inventoryCheckers.push_back(harvestCheck);
    out.steps.push_back(harvest);

    auto* sell = StepPanel(*root, index++, tutorial_steps::kSell, nullptr, {});
    auto* sellCheck = CheckerOn<InventoryTutorialCheckerController>(*sell);
    sellCheck->inventoryController = bag;
    if (objects.coin) sellCheck->arrItemsToCheck = {{objects.coin, objects.intCoinsAfterSelling}};
    out.inventoryCheckers.push_back(sellCheck);
    out.steps.push_back(sell);

    out.steps.push_back(StepPanel(*root, index++, tutorial_steps::kDone, tutorial_steps::kFinish, finish));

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

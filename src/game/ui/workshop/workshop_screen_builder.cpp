// The workshop's widget tree and its authored bindings.
#include "game/ui/workshop/workshop_screen_builder.h"

#include "game/ui/inventory/screen_widgets.h"
#include "game/ui/panel_shade.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/item_workshop_ui_controller.h"
#include "game/ui/workshop/workshop_texts.h"

namespace game {

namespace sw = screen_widgets;
namespace wt = workshop_texts;

// Assembles the workshop panel under the canvas and hands the controller handles to the widgets it
// later shows, hides and fills. The tool words move into the controller before the slots are made,
// because the slot loop takes its count from there. Input flows back the same way: a slot's click
// reaches UpdateButtonSelect through OnClick, the upgrade button calls Upgrade, and the two
// upgrade events switch the working label. The finished tree stays inactive until Show opens it.
std::vector<std::string> DefaultWorkshopTools() { return {"Hoe", "Water", "Scythe", "Axe", "Pickaxe"}; }

namespace {

/// A material display: its picture, the amount the upgrade needs and the amount held.
engine::SceneObject* Material(engine::SceneObject& parent, const std::string& name, float x, const std::string& sprite,
                              engine::Handle<engine::Text>& needed, engine::Handle<engine::Text>& held) {
    engine::SceneObject* o = sw::Widget(parent, name, {0.5f, 0.5f}, {x, 40}, {110, 110});
    sw::AddImage(*o, sprite);
    // Both labels start empty. UpdateButtonSelect later writes the needed amount with a prefix,
    // such as "x5", while WriteHeld writes the held amount as a bare number.
    needed = sw::AddText(*sw::Widget(*o, "Needed", {0.5f, 0}, {0, -20}, {110, 32}), "", 24);
    held = sw::AddText(*sw::Widget(*o, "Held", {1, 1}, {0, 0}, {50, 28}, {1, 1}), "", 18, engine::HAlign::Right);
    return o;
}

}  // namespace

WorkshopUIController* BuildWorkshopScreen(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                                          std::vector<std::string> toolWords) {
    engine::SceneObject* panel = sw::Stretched(canvas, "WorkshopScreen");
    sw::AddImage(*panel, kPanelShadeSprite, kPanelShade);
    auto* workshop = panel->AddComponent<WorkshopUIController>();
    workshop->inventory = &bag;
    workshop->arrStrTools = std::move(toolWords);
    // The order matters, as ShowLine picks by index: Show asks for 0, UpdateButtonSelect for 1 and
    // IEUpgradeProcess for 2.
    workshop->arrStrDialog = {std::string(wt::kDialogOpen), std::string(wt::kDialogSelect),
                              std::string(wt::kDialogDone)};

    engine::SceneObject* frame = sw::Widget(*panel, "Frame", {0.5f, 0.5f}, {0, 0}, {960, 600});
    sw::AddImage(*frame, "panel_workshop", engine::Color{0.82f, 0.72f, 0.58f, 1});
    sw::AddText(*sw::Widget(*frame, "Title", {0.5f, 1}, {0, -36}, {400, 48}), std::string(wt::kTitle), 34);

    engine::SceneObject* row = sw::Widget(*frame, "Tools", {0.5f, 1}, {0, -80}, {600, 112}, {0.5f, 1});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Four gaps of 12 take 48 of the row's 600, so five slots fit while each is at most 110 wide.
    layout->spacing = 12;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    // Slot i must stand for word i, since UpdateItem pairs the two lists by index; with the
    // default words slot 2 is the scythe. An empty word still gets a slot, which keeps the later
    // ones aligned.
    for (std::size_t i = 0; i < workshop->arrStrTools.size(); ++i) {
        engine::SceneObject* root = sw::Widget(*row, "ToolSlot" + std::to_string(i), {0, 1}, {0, 0}, sw::kSlotSize);
        auto* slot = sw::DressSlot<ItemWorkshopUIController>(*root, sw::SlotParts{.energy = true}, "");
        slot->workshopController = workshop;
        slot->button = root->GetComponent<engine::Button>();
        // Stays off until Initialize receives a stack, so a tool the bag does not hold cannot be
        // clicked.
        slot->button->interactable = false;
        slot->button->onClick.AddListener(slot, [slot] { slot->OnClick(); });
        workshop->arrItemUI.emplace_back(slot);
    }

    engine::SceneObject* selected = sw::Widget(*frame, "Selected", {0.5f, 0.5f}, {-330, 40}, {130, 130});
    sw::AddImage(*selected, "slot_default");
    workshop->objSelected = selected;
    engine::SceneObject* selectedIcon = sw::Widget(*selected, "Icon", {0.5f, 0.5f}, {0, 0}, {96, 96});
    workshop->imgIconSelected = sw::AddImage(*selectedIcon, "");
    // Hidden while it has no picture; UpdateButtonSelect sets the sprite first and then shows it.
    selectedIcon->SetActive(false);

    engine::SceneObject* plus = sw::Widget(*frame, "Plus", {0.5f, 0.5f}, {-210, 40}, {60, 60});
    sw::AddText(*plus, std::string(wt::kPlus), 48);
    workshop->objPlus = plus;
    workshop->objMaterialWood =
        Material(*frame, "Wood", -90, "material_wood", workshop->txtAmountWood, workshop->txtCurrentWood);
    workshop->objMaterialStone =
        Material(*frame, "Stone", 40, "material_stone", workshop->txtAmountStone, workshop->txtCurrentStone);

    engine::SceneObject* preview = sw::Widget(*frame, "Upgrade", {0.5f, 0.5f}, {300, 40}, {150, 150});
    sw::AddImage(*preview, "slot_selected");
    engine::SceneObject* resultIcon = sw::Widget(*preview, "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110});
    workshop->imgIconResult = sw::AddImage(*resultIcon, "");
    resultIcon->SetActive(false);

    engine::SceneObject* result = sw::Widget(*frame, "Result", {0.5f, 0.5f}, {0, 40}, {520, 90});
    sw::AddImage(*result, "result_banner", engine::Color{1, 0.95f, 0.6f, 1});
    sw::AddText(*sw::Stretched(*result, "Text"), std::string(wt::kDone), 28);
    // Sits at the same height as the materials, which IEUpgradeProcess hides when it shows this
    // banner.
    result->SetActive(false);
    workshop->objResult = result;

    engine::SceneObject* working = sw::Widget(*frame, "Working", {0.5f, 0.5f}, {0, 150}, {300, 40});
    sw::AddText(*working, std::string(wt::kWorking), 26);
    working->SetActive(false);
    // The listeners capture a handle and test it on every call, so they do nothing once it no
    // longer resolves.
    const engine::Handle<engine::SceneObject> workingHandle(working);
    workshop->onUpgradeProcess.AddListener(workshop, [workingHandle] {
        if (auto* o = workingHandle.Get()) o->SetActive(true);
    });
    workshop->onUpgradeComplete.AddListener(workshop, [workingHandle] {
        if (auto* o = workingHandle.Get()) o->SetActive(false);
    });

    workshop->txtItemInfo = sw::AddText(*sw::Widget(*frame, "Line", {0.5f, 0}, {0, 150}, {820, 60}), "", 24);

    engine::SceneObject* upgrade = sw::Widget(*frame, "UpgradeButton", {0.5f, 0}, {0, 40}, {220, 64}, {0.5f, 0});
    workshop->btnUpgrade = sw::AddButton(*upgrade, "button_upgrade", std::string(wt::kUpgrade), 28);
    workshop->btnUpgrade->interactable = false;
    workshop->btnUpgrade->onClick.AddListener(workshop, [workshop] { workshop->Upgrade(); });

    engine::SceneObject* close = sw::Widget(*frame, "CloseButton", {1, 0}, {-30, 40}, {160, 52}, {1, 0});
    sw::AddButton(*close, "button_close", std::string(wt::kClose))->onClick.AddListener(workshop, [panel] {
        if (auto* ui = UIManager::instance.Get()) {
            ui->CloseAll();
            ui->ToggleTopHUD(true);
        }
        // Outside the manager check, so the button closes the screen even without a UIManager or
        // when the panel is not in its list.
        panel->SetActive(false);
    });
    workshop->objClose = close;

    // Last child, so it lies over everything while an upgrade runs.
    engine::SceneObject* block = sw::Stretched(*panel, "Block");
    // Alpha 0 keeps the blocker invisible. The press that dismisses the result still gets through,
    // because IEUpgradeProcess reads the mouse button from Input and not from a widget.
    sw::AddImage(*block, "", engine::Color{0, 0, 0, 0});
    block->SetActive(false);
    workshop->objBlock = block;

    panel->SetActive(false);
    return workshop;
}

}  // namespace game

// The screen manager of the farm and tutorial scenes: quest and shop screens, head-up display, full-screen panels.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/hud/nav_ui_controller.h"
#include "game/ui/inventory/tool_ui_controller.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop_ui_controller.h"

namespace game {

/// Owns nothing but references to the scene's screens; answers whether a screen covers the farm.
class UIManager : public engine::Component {
public:
    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    static engine::Handle<UIManager> instance;

    engine::Handle<ToolUIController> toolUI;  ///< the tool bar
    engine::Handle<ToolUIController> seedUI;  ///< the seed bar
    engine::Handle<QuestUIController> questUI;
    engine::Handle<ShopUIController> shopUI;
    std::vector<engine::Handle<engine::SceneObject>> arrObjHUD;  ///< element 0 is the top bar
    std::vector<engine::Handle<engine::SceneObject>> arrPanels;  ///< the full-screen panels
    std::vector<engine::Handle<NavUIController>> arrNavUI;       ///< the navigation icons
    engine::Handle<engine::RectTransform> rectTransBag;          ///< the bag button; harvests fly to it
    /// Raised by RefreshInventoryTools after both bars have redrawn (screens that mirror the bag follow it).
    engine::Event<> onRefreshInventoryTools;

    [[nodiscard]] QuestUIController* getQuestUI() const { return questUI.Get(); }
    [[nodiscard]] ShopUIController* getShopUI() const { return shopUI.Get(); }
    [[nodiscard]] engine::RectTransform* getRectBag() const { return rectTransBag.Get(); }

    void ShowQuestSelection();
    void RefreshInventoryTools();
    /// Closes every panel, then shows every navigation icon unselected (also when nothing was open).
    void CloseAll();
    void ToggleTopHUD(bool _isShow);
    void ToggleHUD(bool _isShow);
    /// The quest screen or a full-screen panel is shown.
    [[nodiscard]] bool IsUIShown() const;

protected:
    void Awake() override;
};

}  // namespace game

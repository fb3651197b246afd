// The pictures the shipped scenes draw by a name of their own (not one the data files give), so the content check
// finds a missing or broken one before the window opens.
#pragma once
#include <string_view>

namespace game {

/// One name a line, under the screen that draws it; a builder or a controller that names a new picture adds it
/// here. The scene picture test walks every screen state and fails on a drawn picture the check does not know.
inline constexpr std::string_view kScenePictures[] = {
    // title
    "TitleBackground",
    // farm world: ground, tiles and their pop-ups
    "CropTag",
    "Field",
    "Grass0",
    "Grass1",
    "Grass2",
    "Ground",
    "IconHoe",
    "IconScythe",
    "IconSeed",
    "IconWater",
    "PopBagFull",
    "PopFrame",
    "PopNeedEnergy",
    "Watered",
    // HUD and the day's pop-ups
    "bag",
    "cash",
    "coin",
    "event_none",
    "slot_selected",
    "sun",
    "ui_button",
    // villagers and their quests
    "Button",
    "CardBackground",
    "DialogBackground",
    "Hearts0",
    "Hearts1",
    "Hearts2",
    "Hearts3",
    "Hearts4",
    "Hearts5",
    "LevelBadge",
    "NotificationDot",
    "PanelBackground",
    "QuestBody",
    "QuestFrame0",
    "QuestFrame1",
    "QuestFrame2",
    "QuestFrame3",
    "QuestFrame4",
    "QuestFrame5",
    "quest_none",
    // shop, with its advertised slot
    "ad_icon",
    "icon_cash",
    "icon_coin",
    "icon_lock",
    "shop_keeper",
    "slot_lock",
    "slot_unselected",
    "ui_panel",
    "ui_textbox",
    // bag, tool and seed bars, workshop
    "badge",
    "bar_SeedBar",
    "bar_ToolBar",
    "button_close",
    "button_upgrade",
    "button_use",
    "hint",
    "material_stone",
    "material_wood",
    "panel_bag",
    "panel_info",
    "panel_shade",
    "panel_workshop",
    "result_banner",
    "slot_default",
    // premium-cash store
    "icon_cash_pack",
    "store_entry",
    "ui_popup",
    // statistics
    "toggle_relation_hidden",
    "toggle_relation_shown",
    "toggle_statistic_hidden",
    "toggle_statistic_shown",
    "heart0",
    "heart1",
    "heart2",
    "heart3",
    "heart4",
    "heart5",
    // tutorial
    "TutorialArrow",
    "TutorialArrowRight",
    "TutorialTileMark",
    // the item framework's sample
    "SampleBuilder",
    "SampleGround",
    "SampleStorage",
    "sample_gem",
    "sample_relic",
};

}  // namespace game

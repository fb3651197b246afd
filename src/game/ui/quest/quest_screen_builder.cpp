// The quest widget trees: panels with titles, cards with avatar, frame, reward and request lines, the dialogue
// box with speaker and typewriter, and the folding quest window of the head-up display.
#include "game/ui/quest/quest_screen_builder.h"

#include <memory>

#include "engine/tween/tween_animation.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widgets.h"
#include "game/module/pooler_container.h"
#include "game/run/level_manager.h"
#include "game/ui/panel_shade.h"
#include "game/ui/pop_up_controller.h"
#include "game/ui/quest/quest_hud_controller.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/quest/request_quest_controller.h"
#include "game/ui/quest_ui_controller.h"

namespace game {
namespace {

using engine::Vec2;

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                            Vec2 position = {0, 0}) {
    auto* o = engine::Engine::Current().CreateObject(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return o;
}

engine::SceneObject* Stretch(engine::SceneObject& parent, const std::string& name) {
    auto* o = engine::Engine::Current().CreateObject(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return o;
}

engine::Image* Picture(engine::SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                       const std::string& sprite = {}) {
    auto* img = Widget(parent, name, anchor, size, position)->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->label = name;
    img->raycastTarget = false;
    return img;
}

engine::Text* Label(engine::SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                    const std::string& text, float fontSize, engine::HAlign align = engine::HAlign::Center) {
    auto* label = Widget(parent, name, anchor, size, position)->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->halign = align;
    label->raycastTarget = false;
    return label;
}

engine::Button* PushButton(engine::SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                           const std::string& text) {
    auto* o = Widget(parent, name, anchor, size, position);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = "Button";
    img->label = text;
    auto* button = o->AddComponent<engine::Button>();
    Label(*o, "Label", {0.5f, 0.5f}, size, {0, 0}, text, 22);
    return button;
}

/// A request line: the item's icon and its amount; `counting` lines show the bag's count against the need.
void BuildRequestLine(engine::SceneObject& root, bool counting) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->sizeDelta = {240, 44};
    auto* line = root.AddComponent<RequestQuestController>();
    line->isUpdated = counting;
    line->imgIcon = Picture(root, "Icon", {0, 0.5f}, {40, 40}, {22, 0});
    line->txtAmount = Label(root, "Amount", {1, 0.5f}, {150, 40}, {-80, 0}, "0", 22, engine::HAlign::Right);
}

const engine::Prefab& RequestLinePrefab(bool counting) {
    static const engine::Prefab kCardLine{"RequestLine",
                                          [](engine::SceneObject& root) { BuildRequestLine(root, false); }};
    static const engine::Prefab kWindowLine{"RequestLineCount",
                                            [](engine::SceneObject& root) { BuildRequestLine(root, true); }};
    return counting ? kWindowLine : kCardLine;
}

/// A column of request lines with its own pool; the lines are made under the column.
PoolerContainer* RequestColumn(engine::SceneObject& parent, Vec2 anchor, Vec2 size, Vec2 position, bool counting) {
    auto* column = Widget(parent, "Requests", anchor, size, position);
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 4;
    layout->childAlignment = engine::ChildAlignment::UpperCenter;
    auto* pool = column->AddComponent<PoolerContainer>();
    pool->prefabs = {&RequestLinePrefab(counting)};
    pool->poolSize = 3;
    pool->parent = column;
    return pool;
}

}  // namespace

QuestItemController* BuildQuestCard(engine::SceneObject& parent, QuestUIController* questUI,
                                    const QuestScreenAssets& assets) {
    auto* root = Widget(parent, "QuestCard", {0.5f, 0.5f}, {300, 440});
    auto* back = root->AddComponent<engine::Image>();
    back->sprite = "CardBackground";
    back->label = "Card";
    auto* card = root->AddComponent<QuestItemController>();
    card->questUI = questUI;
    card->sprFrames = assets.sprFrames;
    // Top to bottom: the avatar in its relation frame with the level badge on the frame's corner, the requested
    // items, the reward's icon and description, the button. The avatar goes first, so the frame is drawn around it.
    card->imgAvatar = Picture(*root, "Avatar", {0.5f, 1}, {120, 120}, {0, -25});
    card->imgFrame = Picture(*root, "Frame", {0.5f, 1}, {150, 150}, {0, -10});
    auto* badge = Picture(*root, "LevelBadge", {0.5f, 1}, {44, 44}, {55, -118}, "LevelBadge");
    card->txtRelationLevel = Label(badge->GetObject(), "SubLevel", {0.5f, 0.5f}, {44, 44}, {0, 0}, "", 22);
    card->poolRequest = RequestColumn(*root, {0.5f, 1}, {260, 140}, {0, -165}, false);
    card->imgIcon = Picture(*root, "RewardIcon", {0, 1}, {48, 48}, {16, -310});
    card->txtRewardInfo = Label(*root, "RewardInfo", {0, 1}, {212, 62}, {72, -304}, "", 16, engine::HAlign::Left);
    if (questUI) {
        auto* take = PushButton(*root, "TakeButton", {0.5f, 0}, {160, 48}, {0, 20}, quest_labels::kTake);
        engine::Handle<QuestItemController> self(card);
        take->onClick.AddListener(card, [self] {
            if (QuestItemController* c = self.Get()) c->OnClick();
        });
    }
    return card;
}

QuestUIController* BuildQuestScreen(engine::SceneObject& canvas, const QuestScreenAssets& assets) {
    auto* root = Stretch(canvas, "QuestScreen");
    auto* dim = root->AddComponent<engine::Image>();
    dim->sprite = kPanelShadeSprite;
    dim->color = kPanelShade;  // covers the farm: taps do not reach the tiles
    auto* screen = root->AddComponent<QuestUIController>();
    screen->arrSprHearts = assets.sprHearts;

    auto* panel = Widget(*root, "PanelQuest", {0.5f, 0.5f}, {1040, 600});
    auto* panelBack = panel->AddComponent<engine::Image>();
    panelBack->sprite = "PanelBackground";
    panelBack->label = "Quests";
    Label(*panel, "Title", {0.5f, 1}, {600, 60}, {0, -40}, quest_labels::kTitle, 36);
    auto* row = Widget(*panel, "Cards", {0.5f, 0.5f}, {980, 460}, {0, -30});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    for (int i = 0; i < assets.intCards; ++i) screen->arrQuestItem.emplace_back(BuildQuestCard(*row, screen, assets));
    screen->popPanelQuest = &PopUpController::AddTo(*panel);

    auto* dialogPanel = Stretch(*root, "PanelDialog");
    screen->objPanelDialog = dialogPanel;
    auto* box = Widget(*dialogPanel, "DialogBox", {0.5f, 0}, {1160, 230}, {0, 140});
    auto* boxBack = box->AddComponent<engine::Image>();
    boxBack->sprite = "DialogBackground";
    boxBack->label = "Dialogue";
    // The portrait on the left, the speaker's name and hearts over the line, the line wrapping inside the box.
    screen->imgAvatar = Picture(*box, "Avatar", {0, 0.5f}, {170, 170}, {30, 0});
    screen->txtNPCName = Label(*box, "Name", {0, 1}, {300, 40}, {230, -20}, "", 28, engine::HAlign::Left);
    screen->imgHeart = Picture(*box, "Hearts", {0, 1}, {180, 36}, {540, -22});
    auto* text = Label(*box, "Dialog", {0, 1}, {900, 110}, {230, -70}, "", 24, engine::HAlign::Left);
    screen->txtDialog = text;
    auto* tw = text->GetObject().AddComponent<engine::Typewriter>();
    engine::Handle<engine::Text> target(text);
    tw->SetWriter([target](const std::string& shown) {
        if (engine::Text* t = target.Get()) t->SetText(shown);
    });
    screen->typewriter = tw;
    // Kept clear of the frame's thick rounded border, which the box's own edge lies outside of.
    Label(*box, "Hint", {1, 0}, {260, 30}, {-60, 18}, quest_labels::kTapToContinue, 16, engine::HAlign::Right);
    screen->popPanelDialog = &PopUpController::AddTo(*box);

    box->SetActive(false);
    dialogPanel->SetActive(false);
    root->SetActive(false);
    return screen;
}

QuestHUDController* BuildQuestHUD(engine::SceneObject& parent) {
    // The window hangs from its parent's upper-right corner: the scene places that corner.
    auto* root = Widget(parent, "QuestWindow", {1, 1}, {300, 470});
    auto* rect = root->GetComponent<engine::RectTransform>();
    auto* hud = root->AddComponent<QuestHUDController>();
    hud->rectOpenQuest = rect;
    // A plain strip: a picture without art would print its own name over the title.
    auto* header = Picture(*root, "Header", {0.5f, 1}, {300, 70}, {0, 0});
    header->color = {0.28f, 0.4f, 0.75f, 1};
    Label(header->GetObject(), "Title", {0.5f, 0.5f}, {200, 40}, {20, 0}, quest_labels::kQuest, 24);
    // Until a villager is chosen the window shows a blank note rather than an empty frame.
    hud->imgAvatar = Picture(header->GetObject(), "Avatar", {0, 0.5f}, {60, 60}, {40, 0}, "quest_none");
    auto* toggle = header->GetObject().AddComponent<engine::Button>();
    header->raycastTarget = true;
    engine::Handle<QuestHUDController> self(hud);
    toggle->onClick.AddListener(hud, [self] {
        if (QuestHUDController* h = self.Get()) h->ToggleWindow();
    });
    auto* dot = Picture(header->GetObject(), "Notification", {1, 1}, {24, 24}, {-12, -12}, "NotificationDot");
    hud->objNotif = &dot->GetObject();
    dot->GetObject().SetActive(false);

    // The body starts where the header ends; the request lines fill it from its top, the button sits at its foot.
    auto* body = Widget(*root, "Body", {0.5f, 1}, {300, 400}, {0, -70});
    auto* bodyBack = body->AddComponent<engine::Image>();
    bodyBack->sprite = "QuestBody";
    bodyBack->label = "Requests";
    hud->pooler = RequestColumn(*body, {0.5f, 1}, {280, 300}, {0, -20}, true);
    auto* submit = PushButton(*body, "SubmitButton", {0.5f, 0}, {180, 50}, {0, 40}, quest_labels::kSubmit);
    submit->interactable = false;
    submit->onClick.AddListener(hud, [] {
        if (LevelManager* level = LevelManager::instance.Get()) level->CheckQuest();
    });
    hud->btnSubmit = submit;

    // The window's animations: the body grows in and shrinks away; their events keep isShow in step.
    auto* show = root->AddComponent<engine::TweenAnimation>();
    show->id = "Show";
    show->kind = engine::TweenKind::Scale;
    show->target = body;
    show->useFrom = true;
    show->fromVector = {1, 0, 1};
    show->toVector = {1, 1, 1};
    show->duration = 0.2f;
    show->onComplete.AddListener(hud, [self] {
        if (QuestHUDController* h = self.Get()) h->SetShow(true);
    });
    auto* hide = root->AddComponent<engine::TweenAnimation>();
    hide->id = "Hide";
    hide->kind = engine::TweenKind::Scale;
    hide->target = body;
    hide->useFrom = true;
    hide->fromVector = {1, 1, 1};
    hide->toVector = {1, 0, 1};
    hide->duration = 0.2f;
    engine::Handle<engine::SceneObject> bodyHandle(body);
    hide->onStart.AddListener(hud, [self] {
        if (QuestHUDController* h = self.Get()) h->SetShow(false);
    });
    hide->onComplete.AddListener(hud, [bodyHandle] {
        if (engine::SceneObject* b = bodyHandle.Get()) QuestHUDController::ZeroScale(*b);
    });
    hud->dtShow = show;
    hud->dtHide = hide;
    hud->isShow = true;
    return hud;
}

}  // namespace game

// Rectangles, canvas scaling, layout groups by sibling order, and the order of the frame's draw list.
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::MakeWidget;

namespace {

TEST(RectLayout, CanvasScalerAnchorsAndPivotGiveScreenRects) {
    testing_support::Harness h(1080, 1920);
    auto* canvasObj = MakeCanvas(h.engine);
    auto* scaler = canvasObj->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    auto* centred = h.engine.CreateObject("Centred", canvasObj)->AddComponent<RectTransform>();
    centred->sizeDelta = {100, 50};
    centred->SetAnchoredPosition({10, 20});
    auto* stretched = h.engine.CreateObject("Stretched", canvasObj)->AddComponent<RectTransform>();
    stretched->anchorMin = {0, 0};
    stretched->anchorMax = {1, 1};
    stretched->sizeDelta = {-20, -40};
    auto* corner = h.engine.CreateObject("Corner", &stretched->GetObject())->AddComponent<RectTransform>();
    corner->anchorMin = corner->anchorMax = {1, 1};
    corner->pivot = {1, 1};
    corner->sizeDelta = {30, 30};
    h.Step();

    // Screen y grows upwards. The anchors default to the parent's centre, (540, 960); at scale 2
    // the offset becomes (20, 40) and the size (200, 100), and half the size is taken off to reach
    // the lower left corner.
    EXPECT_EQ(centred->ScreenRect(), (Rect{540 + 20 - 100, 960 + 40 - 50, 200, 100}));
    // A negative size on stretched anchors is an inset shared by both sides: -20 * 2 = -40 pixels
    // of width leaves 20 at the left and 20 at the right, and -80 of height leaves 40 at each end.
    EXPECT_EQ(stretched->ScreenRect(), (Rect{20, 40, 1040, 1840}));
    // The parent's upper right corner is (20 + 1040, 40 + 1840) = (1060, 1880). With its pivot at
    // (1, 1) the 60 pixel square hangs down and left from there.
    EXPECT_EQ(corner->ScreenRect(), (Rect{1060 - 60, 1880 - 60, 60, 60}));
    // The rectangle's local centre through its transform is its screen centre.
    Rect r = centred->GetRect();
    Vec3 c = centred->GetObject().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    EXPECT_EQ(c.XY(), centred->ScreenRect().Center());

    // A write to the local position (a tween, say) moves the anchored position with it.
    centred->GetObject().localPosition.x += 5;
    EXPECT_EQ(centred->AnchoredPosition(), (Vec2{15, 20}));
    // Matching the height on a wider screen scales by the height.
    scaler->matchWidthOrHeight = 1;
    // The new width would give 2160 / 540 = 4, while the height still gives 1920 / 960 = 2. No
    // step runs before the read, so the factor must follow the screen size on demand.
    h.engine.Screen().width = 2160;
    EXPECT_FLOAT_EQ(canvasObj->GetComponent<Canvas>()->ScaleFactor(), 2);
}

struct Row {
    const char* name;
    Vec2 size;
};

TEST(LayoutGroups, VerticalPlacesActiveChildrenBySiblingOrder) {
    testing_support::Harness h;
    auto* canvas = MakeCanvas(h.engine);
    auto* list = MakeWidget(h.engine, canvas, "List", {0, 0, 200, 500});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {5, 0, 10, 0};
    group->spacing = 4;
    std::vector<RectTransform*> rows;
    for (Row r : {Row{"A", {100, 50}}, Row{"B", {80, 30}}, Row{"C", {60, 40}}}) {
        auto* o = h.engine.CreateObject(r.name, list);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = r.size;
        rt->pivot = {0.3f, 0.8f};  // the pivot must not move the placement
        rows.push_back(rt);
    }
    // Placed without waiting for the frame.
    LayoutRebuilder::ForceRebuild(*list->GetComponent<RectTransform>());
    // Tops count down from 500 less the padding of 10: A spans 490 to 440, B starts 4 lower at 436
    // and ends at 406, C runs from 402 to 362. The left padding gives x = 5.
    EXPECT_EQ(rows[0]->ScreenRect(), (Rect{5, 440, 100, 50}));
    EXPECT_EQ(rows[1]->ScreenRect(), (Rect{5, 406, 80, 30}));
    EXPECT_EQ(rows[2]->ScreenRect(), (Rect{5, 362, 60, 40}));

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<float> tops;  // A, B, C; -1: not placed (inactive)
    };
    // The changes add up, each acting on what the one before left. With C first it takes 490 to
    // 450, so A's top is 450 - 4 = 446 and B's is 396 - 4 = 392; once A is hidden, B moves up to
    // 446.
    const std::vector<Step> steps = {
        {"C moved first", [&] { rows[2]->GetObject().SetSiblingIndex(0); }, {446, 392, 490}},
        {"A hidden", [&] { rows[0]->GetObject().SetActive(false); }, {-1, 446, 490}},
        {"B destroyed: gone from the layout at once", [&] { h.engine.Destroy(&rows[1]->GetObject()); }, {-1, -1, 490}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        h.engine.Step(1.0f / 60);  // one frame; layout runs in it
        for (std::size_t i = 0; i < 3 && i < rows.size(); ++i) {
            // The skip also keeps the loop away from B's pointer after its object has been
            // destroyed.
            if (s.tops[i] < 0) continue;
            Rect r = rows[i]->ScreenRect();
            EXPECT_FLOAT_EQ(r.y + r.height, s.tops[i]) << i;
        }
    }
}

TEST(LayoutGroups, GridAndHorizontalFillRowsInSiblingOrder) {
    testing_support::Harness h;
    auto* canvas = MakeCanvas(h.engine);
    auto* gridObj = MakeWidget(h.engine, canvas, "Grid", {0, 0, 340, 400});
    auto* grid = gridObj->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(MakeWidget(h.engine, gridObj, "Cell", {0, 0, 1, 1})->GetComponent<RectTransform>());
    auto* rowObj = MakeWidget(h.engine, canvas, "Row", {0, 500, 400, 60});
    auto* row = rowObj->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = ChildAlignment::MiddleRight;
    auto* left = MakeWidget(h.engine, rowObj, "L", {0, 0, 50, 20})->GetComponent<RectTransform>();
    auto* right = MakeWidget(h.engine, rowObj, "R", {0, 0, 100, 40})->GetComponent<RectTransform>();
    h.Step();
    // Three columns fit in 340: 100 + 10 + 100 + 10 + 100.
    EXPECT_EQ(cells[0]->ScreenRect(), (Rect{0, 350, 100, 50}));
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{220, 350, 100, 50}));
    // A fourth column would need 430, so the cell wraps: 350 - 5 - 50 = 295.
    EXPECT_EQ(cells[3]->ScreenRect(), (Rect{0, 295, 100, 50}));
    // The children and the gap take 50 + 10 + 100 = 160 of 400, so right alignment starts them at
    // 240. Each is centred in the 60 high row by its own height: 500 + (60 - 20) / 2 = 520 and 500
    // + (60 - 40) / 2 = 510.
    EXPECT_EQ(left->ScreenRect(), (Rect{240, 520, 50, 20}));
    EXPECT_EQ(right->ScreenRect(), (Rect{300, 510, 100, 40}));
}

TEST(DrawList, WorldFirstBySortingOrderThenCanvasesInSiblingOrderWithFades) {
    testing_support::Harness h;
    auto* camObj = h.engine.CreateObject("Camera");
    camObj->localPosition = {0, 0, -10};
    camObj->AddComponent<Camera>();
    for (auto [name, order] : {std::pair{"s2", 2}, std::pair{"s0", 0}, std::pair{"s1", 1}}) {
        auto* s = h.engine.CreateObject(name)->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->sortingOrder = order;
    }
    auto* far = h.engine.CreateObject("far");
    far->localPosition.z = 5;
    far->AddComponent<SpriteRenderer>()->sprite = "s0far";  // same order, farther: drawn first among order 0
    auto* off = h.engine.CreateObject("offscreen");
    // At size 5 on a 1280 by 720 screen the view reaches about 8.9 units to each side, so a sprite
    // at x = 100 gets no draw command.
    off->localPosition = {100, 0, 0};
    off->AddComponent<SpriteRenderer>()->sprite = "offscreen";

    // Made first but sorted above the base canvas, so it must still draw last.
    auto* top = MakeCanvas(h.engine, 1);
    MakeImage(h.engine, top, "top", {0, 0, 10, 10});
    auto* base = MakeCanvas(h.engine, 0);
    MakeImage(h.engine, base, "a", {0, 0, 10, 10});
    auto* half = MakeWidget(h.engine, base, "Half", {0, 0, 100, 100});
    half->AddComponent<GroupFade>()->alpha = 0.5f;
    MakeImage(h.engine, half, "b", {0, 0, 10, 10})->color = {1, 0, 0, 0.8f};
    auto* hidden = MakeWidget(h.engine, base, "Hidden", {0, 0, 100, 100});
    hidden->AddComponent<GroupFade>()->alpha = 0;
    MakeImage(h.engine, hidden, "invisible", {0, 0, 10, 10});
    MakeImage(h.engine, base, "inactive", {0, 0, 10, 10})->GetObject().SetActive(false);
    auto* label = MakeWidget(h.engine, base, "Label", {0, 0, 100, 20})->AddComponent<Text>();
    label->SetText("<b>Hi</b>");
    label->fontSize = 20;
    h.Step();

    std::vector<std::string> order;
    // Text is compared by its first run, where the markup is already stripped: the label gives Hi
    // without the tags. A text command with no run makes at() throw, which fails the test.
    for (const auto& c : h.engine.Draw().Commands())
        order.push_back(c.kind == DrawCommand::Kind::Text ? "text:" + c.runs.at(0).text : c.sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"s0far", "s0", "s1", "s2", "a", "b", "text:Hi", "top"}));
    // Index 5 is b, after four sprites and a. Its own alpha of 0.8 is multiplied by the group's
    // 0.5.
    const auto& b = h.engine.Draw().Commands()[5];
    EXPECT_FLOAT_EQ(b.color.a, 0.4f);
    // Sprites are one world unit: 720 / 10 pixels at size 5, centred on the screen.
    EXPECT_EQ(h.engine.Draw().Commands()[1].rect, (Rect{640 - 36, 360 - 36, 72, 72}));
}

// A button's face shows whether it takes taps: normal, or the disabled colour when it is not interactable or its
// component is switched off.
TEST(DrawList, AButtonThatTakesNoTapsDrawsInItsDisabledColour) {
    testing_support::Harness h;
    auto* canvas = MakeCanvas(h.engine);
    struct Case {
        const char* name;
        bool interactable;
        bool enabled;
        float alpha;
    };
    const Case cases[] = {
        {"live", true, true, 1}, {"not interactable", false, true, 0.5f}, {"switched off", true, false, 0.5f}};
    for (const Case& c : cases) {
        // The case name doubles as the sprite name, which ties each draw command back to its case.
        Image* face = MakeImage(h.engine, canvas, c.name, {0, 0, 10, 10});
        auto* button = face->GetObject().AddComponent<Button>();
        button->interactable = c.interactable;
        button->SetEnabled(c.enabled);
    }
    h.Step();
    const auto& commands = h.engine.Draw().Commands();
    // Must hold before the loop indexes the commands by case number.
    ASSERT_EQ(commands.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(commands[i].sprite, cases[i].name);
        EXPECT_FLOAT_EQ(commands[i].color.a, cases[i].alpha) << cases[i].name;
    }
}

}  // namespace

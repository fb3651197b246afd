// World objects under the pointer, the camera's conversions and the pan-and-zoom controller.
#include <functional>

#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "engine/world/camera_controller.h"

using namespace engine;
using ui_test::Recorder;

namespace {

// The size is half the height of the view in world units, so size 5 shows 10 units from bottom to
// top. At z -10 the camera is 10 units in front of objects at z 0.
Camera* MakeCamera(Engine& e, Vec3 at = {0, 0, -10}, float size = 5) {
    auto* o = e.CreateObject("Main Camera");
    o->localPosition = at;
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
}

// Its Recorder writes into the caller's log by reference, so tiles sharing a log also show the
// order of events between them. The sorting order matters only where tiles overlap.
SceneObject* MakeTile(Engine& e, const char* name, Vec3 at, std::vector<std::string>& log, int order = 0) {
    auto* o = e.CreateObject(name);
    o->localPosition = at;
    o->AddComponent<BoxCollider2D>();
    o->AddComponent<SpriteRenderer>()->sortingOrder = order;
    o->AddComponent<Recorder>(log, name);
    return o;
}

// 1280 x 720 with size 5: 72 pixels per unit around the centre (640, 360).
const Vec2 kOnA{640 - 144, 360};
// 144 pixels are two units at this scale, so this is world x 2, where the tests place B.
const Vec2 kOnB{640 + 144, 360};
const Vec2 kEmpty{640, 360};

TEST(WorldPointer, PressEnterOverLeaveReleaseUnderAWidget) {
    testing_support::Harness h;
    std::vector<std::string> log;
    MakeCamera(h.engine);
    MakeTile(h.engine, "A", {-2, 0, 0}, log);
    MakeTile(h.engine, "B", {2, 0, 0}, log);
    // A full-screen widget that takes pointer hits: world objects hear the pointer all the same.
    ui_test::MakeImage(h.engine, ui_test::MakeCanvas(h.engine), "Overlay", {0, 0, 1280, 720});

    // One engine step: the input is applied first, then the events of that step are compared. The
    // rows depend on their order, since the held button and the hovered tile carry over from one
    // to the next.
    struct Frame {
        const char* what;
        std::function<void()> input;
        std::vector<std::string> expected;
    };
    // A press is reported before the hover events of the same step. The release goes to the tile
    // that was pressed, even when the pointer has left it, and B never hears a MouseUp for a press
    // that began on A.
    const std::vector<Frame> frames = {
        {"over empty ground", [&] { h.MoveTo(kEmpty); }, {}},
        {"press on A", [&] { h.Press(kOnA); }, {"A:MouseDown", "A:Enter", "A:Over"}},
        {"hold on A", [] {}, {"A:Over"}},
        {"drag onto B", [&] { h.MoveTo(kOnB); }, {"A:Exit", "B:Enter", "B:Over"}},
        {"drag off B", [&] { h.MoveTo(kEmpty); }, {"B:Exit"}},
        {"release: to A, where the press began", [&] { h.Release(); }, {"A:MouseUp"}},
        {"hover onto B", [&] { h.MoveTo(kOnB); }, {"B:Enter", "B:Over"}},
        {"press on B", [&] { h.Press(kOnB); }, {"B:MouseDown", "B:Over"}},
        {"release on B", [&] { h.Release(); }, {"B:MouseUp", "B:Over"}},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        log.clear();
        f.input();
        h.Step();
        EXPECT_EQ(log, f.expected);
        // The overlay covers the whole screen, so this holds in every row, including those where a
        // tile receives events.
        EXPECT_TRUE(IsPointerOverUi());
    }
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST(WorldPointer, DestroyedOrDisabledObjectsHearNothing) {
    testing_support::Harness h;
    std::vector<std::string> log;
    MakeCamera(h.engine);
    auto* a = MakeTile(h.engine, "A", {-2, 0, 0}, log);
    h.Press(kOnA);
    h.Step();
    // Drops the events of the press, so anything found later was sent after the Destroy request.
    log.clear();
    h.engine.Destroy(a);  // requested now, gone at the end of the frame
    h.Release();
    h.Step();
    EXPECT_TRUE(log.empty());

    auto* b = MakeTile(h.engine, "B", {2, 0, 0}, log);
    // Only the collider is switched off; the tile and its Recorder stay active, so the silence
    // comes from the collider.
    b->GetComponent<BoxCollider2D>()->SetEnabled(false);
    h.Press(kOnB);
    h.Step();
    EXPECT_TRUE(log.empty());
}

// Sorting order decides first: Crop wins with 2 although Near is closer to the camera. With Crop
// inactive, Near and Ground tie at 0 and distance decides, 9 units against 10. The screen corner
// has no tile under it and gives null.
TEST(WorldPointer, TopmostColliderBySortingOrderThenNearest) {
    testing_support::Harness h;
    std::vector<std::string> log;
    MakeCamera(h.engine);
    MakeTile(h.engine, "Ground", {0, 0, 0}, log, 0);
    MakeTile(h.engine, "Crop", {0, 0, 0}, log, 2);
    MakeTile(h.engine, "Near", {0, 0, -1}, log, 0);
    auto* w = WorldSystem::Find(h.engine);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Raycast(kEmpty)->GetObject().GetName(), "Crop");
    h.engine.FindObject("Crop")->SetActive(false);
    EXPECT_EQ(w->Raycast(kEmpty)->GetObject().GetName(), "Near");
    EXPECT_EQ(w->Raycast({0, 0}), nullptr);
}

TEST(Camera, ScreenAndWorldRoundTrip) {
    struct Case {
        int width, height;
        Vec3 camera;
        float size;
        Vec3 world;
        Vec3 screen;
    };
    // Pixels per unit are the screen height over twice the size. In the third row that is 720 / 10
    // = 72, so (1, -2) lands at 640 + 72 and 360 - 144. The screen z is the distance from the
    // camera along z: 2 - (-10) = 12.
    const std::vector<Case> cases = {
        {1280, 720, {0, 0, -10}, 5, {0, 0, 0}, {640, 360, 10}},
        {1280, 720, {3, 4, -10}, 5, {3, 4, 0}, {640, 360, 10}},
        {1280, 720, {0, 0, -10}, 5, {1, -2, 2}, {712, 216, 12}},
        {1080, 1920, {0, 0, -10}, 8, {-4.5f, 8, 0}, {0, 1920, 10}},
        {800, 600, {-5, 2, -10}, 2.5f, {-4.5f, 1.5f, 0}, {460, 240, 10}},
    };
    for (const auto& c : cases) {
        testing_support::Harness h(c.width, c.height);
        Camera* cam = MakeCamera(h.engine, c.camera, c.size);
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3);
        // Takes the whole point back, its z included, because that depth is what restores the
        // world z.
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
        EXPECT_EQ(Camera::Main(), cam);
    }
}

TEST(CameraController, PansAndZoomsOnlyWhileSwitchedOnAndInsideBounds) {
    testing_support::Harness h;
    Camera* cam = MakeCamera(h.engine);
    auto* ctl = cam->GetObject().AddComponent<CameraController>();
    ctl->useBounds = true;
    // Given as x, y, width and height: x runs from -20 to 20 and y from -10 to 10.
    ctl->bounds = {-20, -10, 40, 20};
    // Steps after each input, so the press, the move and the release fall in separate frames.
    auto drag = [&](Vec2 from, Vec2 to) {
        h.Press(from);
        h.Step();
        h.MoveTo(to);
        h.Step();
        h.Release();
        h.Step();
    };
    drag({640, 360}, {640 - 144, 360});  // drag left two units: the view moves right
    EXPECT_FLOAT_EQ(cam->GetObject().Position().x, 2);
    h.backend.Pointer().Wheel(2);
    h.Step();
    // A positive wheel zooms in by making the size smaller.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);

    ctl->SetPanAndZoom(false);
    // At size 4 a unit is 90 pixels, so this drag would carry x from 2 to -6 if panning were on.
    drag({640, 360}, {640 + 720, 360});
    h.backend.Pointer().Wheel(-1);
    h.Step();
    EXPECT_FLOAT_EQ(cam->GetObject().Position().x, 2);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);

    ctl->SetPanAndZoom(true);
    // One drag moves 1280 / 90, about 14.2 units, and gets only to -12.2; the limit is about
    // -12.9, so it takes the second to reach it.
    drag({0, 360}, {1280, 360});  // far to the right, twice: stops where the view's left edge meets the bounds
    drag({0, 360}, {1280, 360});
    Vec2 half = cam->HalfExtents();
    EXPECT_FLOAT_EQ(cam->GetObject().Position().x, -20 + half.x);
    h.backend.Pointer().Wheel(-100);
    h.Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, ctl->maxSize);
    EXPECT_FLOAT_EQ(cam->GetObject().Position().y, 0);  // the bounds' height (20) equals the view's: centred

    // A drag that begins on a widget leaves the camera alone.
    Vec3 before = cam->GetObject().Position();
    // The panel ends at x 400: the drag starts on it at 100 and leaves it by 600, which shows that
    // the starting point decides.
    ui_test::MakeImage(h.engine, ui_test::MakeCanvas(h.engine), "Panel", {0, 0, 400, 720});
    drag({100, 360}, {600, 360});
    EXPECT_EQ(cam->GetObject().Position(), before);
}

}  // namespace

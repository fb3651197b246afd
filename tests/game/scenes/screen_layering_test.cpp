// Every screen state as it is drawn: nothing of a lower layer shows over the face of a screen in a higher layer
// (drawn after it, or through a face that is not opaque), and while the day start's banner shows no control a
// player could tap lies under its strip.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "screen_states.h"

namespace {

using screen_states::Row;
using screen_states::Stage;

std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.GetName();
    for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->GetName() + "/" + path;
    return path;
}

bool Within(const engine::SceneObject* o, const engine::SceneObject* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

/// One drawn widget, in drawing order: its screen rectangle, how opaque it is and the layer it belongs to.
struct Drawn {
    const engine::SceneObject* object;
    bool image;
    engine::Rect screen;
    float opacity;
    int layer;
};

/// The scene's layers, back to front, then every canvas drawn over the scene's (the desktop's service strip).
class Layering {
public:
    explicit Layering(const Stage& stage) : stage_(stage) {}

    [[nodiscard]] int LayerOf(const engine::SceneObject& o) const {
        const game::ScreenLayers& l = stage_.scene.layers;
        const engine::SceneObject* order[] = {l.hud.Get(), l.panels.Get(), l.popUps.Get(), l.tutorial.Get(),
                                              l.transition.Get()};
        for (int i = 4; i >= 0; --i)
            if (Within(&o, order[i])) return i + 1;
        return Within(&o, stage_.Find("Canvas")) ? 0 : 6;
    }

    /// Every drawn widget of every canvas, walked as the widget system draws them.
    [[nodiscard]] std::vector<Drawn> Walk() {
        engine::InstallUi(stage_.engine).LayoutAll();
        std::vector<const engine::SceneObject*> roots;
        for (const engine::SceneObject* o : stage_.engine.AllObjects()) {
            const auto* canvas = o->GetComponent<engine::Canvas>();
            if (!canvas || !canvas->IsActiveAndEnabled()) continue;
            if (o->Parent() && o->Parent()->GetComponentInParent<engine::Canvas>()) continue;
            roots.push_back(o);
        }
        std::stable_sort(roots.begin(), roots.end(), [](const engine::SceneObject* a, const engine::SceneObject* b) {
            return a->GetComponent<engine::Canvas>()->sortOrder < b->GetComponent<engine::Canvas>()->sortOrder;
        });
        drawn_.clear();
        for (const engine::SceneObject* root : roots) Visit(*root, 1);
        return drawn_;
    }

private:
    void Visit(const engine::SceneObject& o, float alpha) {
        if (auto* g = o.GetComponent<engine::GroupFade>(); g && g->IsEnabled())
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        const engine::RectTransform* rt = engine::RectTransform::Of(o);
        const auto* graphic = o.GetComponent<engine::Graphic>();
        if (rt && graphic && graphic->IsEnabled() && alpha > 0 && graphic->color.a > 0) {
            const engine::Rect r = rt->ScreenRect();
            if (r.width > 0 && r.height > 0)
                drawn_.push_back(
                    {&o, o.GetComponent<engine::Image>() != nullptr, r, alpha * graphic->color.a, LayerOf(o)});
        }
        for (int i = 0; i < o.ChildCount(); ++i)
            if (const engine::SceneObject* c = o.Child(i); c->ActiveSelf() && !c->IsDestroyRequested())
                Visit(*c, alpha);
    }

    const Stage& stage_;
    std::vector<Drawn> drawn_;
};

/// Whether a drawn widget covers the whole screen.
bool CoversScreen(const Drawn& d, const engine::Rect& screen) {
    return d.screen.x <= 0 && d.screen.y <= 0 && d.screen.x + d.screen.width >= screen.width &&
           d.screen.y + d.screen.height >= screen.height;
}

/// The face of a screen: the first picture it draws that is not a shade over the whole screen (a shade dims the
/// farm on purpose), or the whole-screen picture itself when that is opaque.
const Drawn* FaceOf(const std::vector<Drawn>& drawn, const engine::SceneObject& front, const engine::Rect& screen) {
    for (const Drawn& d : drawn) {
        if (!d.image || !Within(d.object, &front)) continue;
        if (!CoversScreen(d, screen) || d.opacity >= 1) return &d;
    }
    return nullptr;
}

/// What of a lower layer shows on the faces of the row's screens above the HUD, one line each.
std::vector<std::string> ShowThrough(screen_states::Played& p, const Row& row) {
    Layering layering(p.stage);
    const std::vector<Drawn> drawn = layering.Walk();
    const engine::Rect screen{0, 0, static_cast<float>(p.h.engine.Screen().width),
                              static_cast<float>(p.h.engine.Screen().height)};
    std::vector<std::string> faults;
    for (const engine::SceneObject* front : row.front(p.stage)) {
        const int layer = layering.LayerOf(*front);
        if (layer <= 1) continue;  // the HUD lies over the world by design
        const Drawn* face = FaceOf(drawn, *front, screen);
        if (!face) {
            faults.push_back(PathOf(*front) + " draws no face");
            continue;
        }
        const auto faceAt = static_cast<std::size_t>(face - drawn.data());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (d.layer >= layer || !Overlap(d.screen, face->screen)) continue;
            if (i > faceAt)
                faults.push_back(PathOf(*d.object) + " draws over " + PathOf(*face->object));
            else if (face->opacity < 1)
                faults.push_back(PathOf(*d.object) + " shows through " + PathOf(*face->object) + " (opacity " +
                                 std::to_string(face->opacity) + ")");
        }
    }
    return faults;
}

TEST(ScreenLayering, NothingOfALowerLayerShowsOnTheFaceOfAScreenInAHigherLayer) {
    for (const Row& row : screen_states::Rows()) {
        SCOPED_TRACE(row.name);
        screen_states::Played p(row);
        row.enter(p.stage);
        p.h.Step(60);  // show animations and fades have settled
        const std::vector<std::string> faults = ShowThrough(p, row);
        EXPECT_TRUE(faults.empty()) << row.name << ": " << faults.size() << " faults, first "
                                    << ::testing::PrintToString(std::vector<std::string>(
                                           faults.begin(),
                                           faults.begin() + std::min<std::ptrdiff_t>(4, faults.size())));
    }
}

/// The darkness of the shade the panel layer draws over the whole screen before an open panel's face; 0 when it draws none, so
/// the head-up display beside the panel would stand there undimmed and look cut off by the panel's edge.
float PanelShade(screen_states::Played& p, const Row& row, std::string& without) {
    Layering layering(p.stage);
    const std::vector<Drawn> drawn = layering.Walk();
    const engine::Rect screen{0, 0, static_cast<float>(p.h.engine.Screen().width),
                              static_cast<float>(p.h.engine.Screen().height)};
    float darkness = -1;
    for (const engine::SceneObject* front : row.front(p.stage)) {
        if (layering.LayerOf(*front) != 2) continue;
        const Drawn* face = FaceOf(drawn, *front, screen);
        float shade = 0;
        for (const Drawn& d : drawn) {
            if (&d == face) break;
            if (d.image && d.layer == 2 && CoversScreen(d, screen)) shade = std::max(shade, d.opacity);
        }
        if (shade == 0) without = PathOf(*front);
        darkness = darkness < 0 ? shade : std::min(darkness, shade);
    }
    return darkness;
}

TEST(ScreenLayering, EveryOpenPanelDimsTheWholeScreenAroundItAsDeeplyAsTheBag) {
    std::vector<std::pair<std::string, float>> panels;
    float bag = 0;
    for (const Row& row : screen_states::Rows()) {
        if (!row.blocksTiles || row.isTutorial) continue;
        screen_states::Played p(row);
        row.enter(p.stage);
        p.h.Step(60);
        std::string without;
        const float darkness = PanelShade(p, row, without);
        if (darkness < 0) continue;  // nothing of the panel layer in front
        EXPECT_GT(darkness, 0) << row.name << ": " << without << " draws no shade over the screen under its face";
        if (row.name == "bag") bag = darkness;
        panels.emplace_back(row.name, darkness);
    }
    ASSERT_GT(bag, 0) << "the bag's shade was not found";
    EXPECT_GE(panels.size(), 10u);  // shop, bag, workshop, store, statistics and quest states
    for (const auto& [name, darkness] : panels) EXPECT_FLOAT_EQ(darkness, bag) << name;
}

/// A control a player could tap: shown, interactable, under no group that switches taps off.
bool Tappable(const engine::Button& button) {
    if (!button.interactable || !button.GetObject().ActiveInHierarchy()) return false;
    for (const engine::SceneObject* o = &button.GetObject(); o; o = o->Parent())
        if (auto* g = o->GetComponent<engine::GroupFade>();
            g && g->IsEnabled() && (!g->interactable || !g->blocksRaycasts))
            return false;
    return true;
}

TEST(ScreenLayering, WhileTheBannerShowsNoControlLiesUnderItsStrip) {
    int banners = 0;
    for (const Row& row : screen_states::Rows()) {
        if (!row.bannerShown) continue;
        SCOPED_TRACE(row.name);
        screen_states::Played p(row);
        row.enter(p.stage);
        p.h.Step(2);
        ++banners;
        engine::SceneObject* overlay = p.h.engine.FindObject("[ServiceOverlay]");
        engine::SceneObject* banner = overlay ? overlay->Find("Banner") : nullptr;
        ASSERT_TRUE(banner && banner->ActiveInHierarchy()) << "no banner shows";
        engine::InstallUi(p.h.engine).LayoutAll();
        const engine::Rect strip = engine::RectTransform::Of(*banner)->ScreenRect();
        const auto* face = banner->GetComponent<engine::Image>();
        ASSERT_NE(face, nullptr);
        EXPECT_FLOAT_EQ(face->color.a, 1) << row.name << ": the world shows through the banner's strip";
        for (const engine::Button* button : p.h.engine.FindComponents<engine::Button>()) {
            if (Within(&button->GetObject(), overlay) || !Tappable(*button)) continue;
            const engine::Rect r = engine::RectTransform::Of(button->GetObject())->ScreenRect();
            EXPECT_FALSE(Overlap(r, strip))
                << row.name << ": " << PathOf(button->GetObject()) << " lies under the banner";
        }
    }
    EXPECT_EQ(banners, static_cast<int>(screen_states::BannerRows().size()));
}

}  // namespace

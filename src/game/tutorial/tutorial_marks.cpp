// The marks of a tutorial step: which part of the step is current, the pulsing frames on its tiles, the outlines
// and arrows on its widgets, and the panel kept off all of them.
#include "game/tutorial/tutorial_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/time.h"
#include "engine/ui/widgets.h"
#include "game/farming/tiles_controller.h"

namespace game {

namespace {

constexpr const char* kTileMarkSprite = "TutorialTileMark";
constexpr const char* kArrowSprite = "TutorialArrow";            ///< points down
constexpr const char* kArrowRightSprite = "TutorialArrowRight";  ///< points right
constexpr engine::Color kOutline{1, 0.82f, 0.23f, 1};
constexpr int kOrderTileMark = 5;  ///< over the crop and the tag, under the tile's pop-up
constexpr float kOutlineWidth = 5;
constexpr float kOutlineMargin = 6;
constexpr float kArrowSize = 48;
constexpr float kArrowBob = 8;
constexpr float kPulsesPerSecond = 1.5f;
constexpr float kTilePulse = 0.06f;

[[nodiscard]] bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::RectTransform* AddRect(engine::SceneObject& o, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                               engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 position) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::Image* AddPicture(engine::SceneObject& o, engine::Color color, const std::string& sprite = {}) {
    auto* image = o.AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = false;  // a mark shows the way and never takes the tap meant for its target
    return image;
}

/// An outline of four edges around its parent's rectangle: crisp at any size, hollow so the target shows.
void AddOutline(engine::Engine& engine, engine::SceneObject& mark) {
    struct Edge {
        const char* name;
        engine::Vec2 min, max, size;
    };
    constexpr Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0, kOutlineWidth}},
                              {"Bottom", {0, 0}, {1, 0}, {0, kOutlineWidth}},
                              {"Left", {0, 0}, {0, 1}, {kOutlineWidth, 0}},
                              {"Right", {1, 0}, {1, 1}, {kOutlineWidth, 0}}};
    for (const Edge& e : edges) {
        auto* edge = engine.CreateObject(e.name, &mark);
        AddRect(*edge, e.min, e.max, {(e.min.x + e.max.x) / 2, (e.min.y + e.max.y) / 2}, e.size, {0, 0});
        AddPicture(*edge, kOutline);
    }
}

}  // namespace

void TutorialMarks::AddMarks() {
    engine::Engine& engine = GetObject().GetEngine();
    marks_.clear();
    for (std::size_t s = 0; s < arrStages.size(); ++s)
        for (std::size_t t = 0; t < arrStages[s].targets.size(); ++t) {
            const TutorialTarget& target = arrStages[s].targets[t];
            Mark mark{s, t, {}, {}};
            if (TilesController* tile = target.tile.Get()) {
                auto* frame = engine.CreateObject("TutorialMark", &tile->GetObject());
                auto* sprite = frame->AddComponent<engine::SpriteRenderer>();
                sprite->sprite = kTileMarkSprite;
                sprite->sortingOrder = kOrderTileMark;
                frame->SetActive(false);
                mark.object = frame;
            } else if (target.widget) {
                auto* outline = engine.CreateObject("Mark" + std::to_string(marks_.size()), &GetObject());
                AddRect(*outline, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                AddOutline(engine, *outline);
                if (target.arrow != TutorialTarget::Arrow::None) {
                    const bool left = target.arrow == TutorialTarget::Arrow::Left;
                    auto* arrow = engine.CreateObject("Arrow", outline);
                    // Above: its tip on the outline's top edge; left: on the outline's left edge.
                    const engine::Vec2 anchor = left ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 1};
                    const engine::Vec2 pivot = left ? engine::Vec2{1, 0.5f} : engine::Vec2{0.5f, 0};
                    AddRect(*arrow, anchor, anchor, pivot, {kArrowSize, kArrowSize}, {0, 0});
                    AddPicture(*arrow, engine::Color::White(), left ? kArrowRightSprite : kArrowSprite);
                    mark.arrow = arrow;
                }
                outline->SetActive(false);
                mark.object = outline;
            } else {
                continue;
            }
            marks_.push_back(mark);
        }
}

std::size_t TutorialMarks::CurrentStage() const {
    for (std::size_t s = 0; s < arrStages.size(); ++s)
        if (!arrStages[s].isDone || !arrStages[s].isDone()) return s;
    return arrStages.empty() ? 0 : arrStages.size() - 1;
}

bool TutorialMarks::IsMarked(const Mark& mark, std::size_t stage) const {
    if (mark.stage != stage) return false;
    const TutorialTarget& target = TargetOf(mark);
    return !target.isDone || !target.isDone();
}

bool TutorialMarks::ScreenRectOf(const TutorialTarget& target, engine::Rect& out) const {
    if (const TilesController* tile = target.tile.Get()) {
        const engine::Camera* view = camera.Get();
        if (!view || !tile->GetObject().ActiveInHierarchy()) return false;
        const engine::Vec3 at = tile->GetObject().Position();
        const engine::Vec3 low = view->WorldToScreenPoint({at.x - 0.5f, at.y - 0.5f, at.z});
        const engine::Vec3 high = view->WorldToScreenPoint({at.x + 0.5f, at.y + 0.5f, at.z});
        out = {low.x, low.y, high.x - low.x, high.y - low.y};
        return true;
    }
    engine::SceneObject* widget = target.widget ? target.widget() : nullptr;
    const engine::RectTransform* rect =
        widget && widget->ActiveInHierarchy() ? engine::RectTransform::Of(*widget) : nullptr;
    if (!rect) return false;
    out = rect->ScreenRect();
    return true;
}

bool TutorialMarks::OnBanner(const TutorialTarget& target) const {
    const engine::RectTransform* panel = banner.Get();
    const engine::SceneObject* widget = target.widget ? target.widget() : nullptr;
    for (const engine::SceneObject* o = widget; o && panel; o = o->Parent())
        if (o == &panel->GetObject()) return true;
    return false;
}

std::vector<TutorialMarks::Marked> TutorialMarks::MarkedTargets() const {
    std::vector<Marked> marked;
    const std::size_t stage = CurrentStage();
    for (const Mark& mark : marks_) {
        const TutorialTarget& target = TargetOf(mark);
        engine::Rect r;
        if (IsMarked(mark, stage) && ScreenRectOf(target, r))
            marked.push_back({r, target.tile ? nullptr : target.widget()});
    }
    return marked;
}

void TutorialMarks::PlaceWidgetMark(const Mark& mark, const engine::Rect& screen, float pulse,
                                    const std::vector<engine::Rect>& avoid) const {
    const engine::RectTransform* root = engine::RectTransform::Of(GetObject());
    engine::SceneObject* object = mark.object.Get();
    engine::RectTransform* rect = object ? engine::RectTransform::Of(*object) : nullptr;
    if (!root || !rect || root->GetRect().width <= 0) return;
    // The step fills the screen, so screen pixels over its scale are its own units from its lower-left corner.
    const float scale = root->ScreenRect().width / root->GetRect().width;
    if (scale <= 0) return;
    rect->sizeDelta = {screen.width / scale + 2 * kOutlineMargin, screen.height / scale + 2 * kOutlineMargin};
    rect->SetAnchoredPosition({screen.Center().x / scale, screen.Center().y / scale});
    engine::SceneObject* arrow = mark.arrow.Get();
    if (!arrow) return;
    engine::RectTransform* a = engine::RectTransform::Of(*arrow);
    if (!a) return;
    const engine::Rect view = root->ScreenRect();
    const float margin = kOutlineMargin * scale, size = kArrowSize * scale, reach = (kArrowSize + kArrowBob) * scale;
    // The screen rectangle the arrow sweeps while it bobs, beside the outline: above it or left of it, at its
    // middle or slid along the edge towards either end.
    struct Spot {
        bool left;
        float slide;  ///< screen pixels along the edge from its middle
    };
    const auto sweep = [&](Spot spot) {
        return spot.left
                   ? engine::Rect{screen.x - margin - reach, screen.Center().y - size / 2 + spot.slide, reach, size}
                   : engine::Rect{screen.Center().x - size / 2 + spot.slide, screen.y + screen.height + margin, size,
                                  reach};
    };
    const auto clear = [&](Spot spot) {
        const engine::Rect r = sweep(spot);
        const bool inside = r.x >= view.x && r.y >= view.y && r.x + r.width <= view.x + view.width &&
                            r.y + r.height <= view.y + view.height;
        return inside &&
               std::none_of(avoid.begin(), avoid.end(), [&](const engine::Rect& t) { return Overlaps(r, t); });
    };
    // A label beside the target is read before the arrow: the arrow slides along its edge, turns to the other
    // side, or is left out and the outline alone shows the way.
    const bool prefersLeft = TargetOf(mark).arrow == TutorialTarget::Arrow::Left;
    std::vector<Spot> spots;
    for (const bool left : {prefersLeft, !prefersLeft}) {
        const float play = std::max(0.0f, ((left ? screen.height : screen.width) - size) / 2);
        for (const float slide : {0.0f, -play, play}) spots.push_back({left, slide});
    }
    const auto found = std::find_if(spots.begin(), spots.end(), clear);
    arrow->SetActive(found != spots.end());
    if (found == spots.end()) return;
    const bool left = found->left;
    const float slide = found->slide / scale;
    const engine::Vec2 anchor = left ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 1};
    a->SetAnchors(anchor, anchor);
    a->pivot = left ? engine::Vec2{1, 0.5f} : engine::Vec2{0.5f, 0};
    a->SetAnchoredPosition(left ? engine::Vec2{-pulse * kArrowBob, slide} : engine::Vec2{slide, pulse * kArrowBob});
    if (auto* picture = arrow->GetComponent<engine::Image>()) picture->sprite = left ? kArrowRightSprite : kArrowSprite;
}

std::vector<engine::Rect> TutorialMarks::TextsToKeepClear() const {
    std::vector<engine::Rect> out;
    for (const auto& held : arrKeepClear) {
        const engine::SceneObject* screen = held.Get();
        if (!screen || !screen->ActiveInHierarchy()) continue;
        for (const engine::Text* text : screen->GetComponentsInChildren<engine::Text>(false))
            if (!text->GetText().empty())
                if (const auto* rect = engine::RectTransform::Of(text->GetObject())) out.push_back(rect->ScreenRect());
    }
    return out;
}

void TutorialMarks::PlaceBanner(const std::vector<engine::Rect>& marked, const std::vector<engine::Rect>& texts) const {
    engine::RectTransform* panel = banner.Get();
    const engine::RectTransform* root = engine::RectTransform::Of(GetObject());
    if (!panel || !root || arrBannerPositions.empty() || root->GetRect().width <= 0) return;
    const float scale = root->ScreenRect().width / root->GetRect().width;
    const engine::Vec2 now = panel->AnchoredPosition();
    const engine::Rect shown = panel->ScreenRect();
    const auto covers = [](const engine::Rect& r, const std::vector<engine::Rect>& all) {
        return std::any_of(all.begin(), all.end(), [&](const engine::Rect& o) { return Overlaps(r, o); });
    };
    // First a place clear of the targets and of every text; else one clear of the targets alone (a text under
    // an open panel may lie everywhere); else the first place, where the step's text is expected (the player
    // zoomed the field under it).
    for (const bool keepTextsClear : {true, false})
        for (const engine::Vec2& candidate : arrBannerPositions) {
            engine::Rect moved = shown;
            moved.x += (candidate.x - now.x) * scale;
            moved.y += (candidate.y - now.y) * scale;
            if (covers(moved, marked) || (keepTextsClear && covers(moved, texts))) continue;
            if (candidate.x != now.x || candidate.y != now.y) panel->SetAnchoredPosition(candidate);
            return;
        }
    panel->SetAnchoredPosition(arrBannerPositions.front());
}

void TutorialMarks::Update() {
    const std::size_t stage = CurrentStage();
    const float wave = std::sin(engine::Time::Now() * kPulsesPerSecond * 2 * std::numbers::pi_v<float>);
    const float pulse = (wave + 1) / 2;
    // The panel stands first, clear of every target; then each arrow keeps off the targets, the panel's own
    // text and the screens' texts.
    std::vector<engine::Rect> marked;
    std::vector<std::pair<const Mark*, engine::Rect>> widgets;
    for (const Mark& mark : marks_) {
        engine::SceneObject* object = mark.object.Get();
        if (!object) continue;
        engine::Rect screen;
        const bool shown = IsMarked(mark, stage) && ScreenRectOf(TargetOf(mark), screen);
        if (object->ActiveSelf() != shown) object->SetActive(shown);
        if (!shown) continue;
        // A button on the panel itself moves with it, so it can never be cleared and never needs to be.
        if (!OnBanner(TargetOf(mark))) marked.push_back(screen);
        if (TargetOf(mark).tile) {
            const float s = 1 + kTilePulse * wave;
            object->localScale = {s, s, 1};
        } else {
            widgets.emplace_back(&mark, screen);
        }
    }
    std::vector<engine::Rect> avoid = TextsToKeepClear();
    PlaceBanner(marked, avoid);
    if (const engine::RectTransform* panel = banner.Get())
        for (const engine::Text* text : panel->GetObject().GetComponentsInChildren<engine::Text>(false))
            if (const auto* rect = engine::RectTransform::Of(text->GetObject())) avoid.push_back(rect->ScreenRect());
    avoid.insert(avoid.end(), marked.begin(), marked.end());
    for (const auto& [mark, screen] : widgets) PlaceWidgetMark(*mark, screen, pulse, avoid);
}

void TutorialMarks::OnDisable() {
    // The tile frames live in the world, outside the step's object: they go when the step goes.
    for (const Mark& mark : marks_)
        if (engine::SceneObject* object = mark.object.Get()) object->SetActive(false);
}

}  // namespace game

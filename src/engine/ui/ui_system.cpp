// The widget system's passes over the canvases (layout, draw, hit) and its pointer and text dispatch.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Lays out, draws and hit-tests the canvases with one shared tree walk, and turns pointer presses,
// releases and queued text into handler calls. InstallUi puts the system on a kept object and adds
// the phase hooks through which the engine drives pointer dispatch and drawing. Each pass goes
// through RunPass, which sorts the canvases, fits them to the screen and sends Walker down their
// trees. DispatchPointer and PointerHit both ask HitTest and share its answer for the frame
// through overUi_ and overUiFrame_. Text is handed out last in DispatchPointer, so a tap that
// moves the focus also decides who gets that frame's text.
constexpr const char* kSystemObjectName = "[UiSystem]";

/// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    [[nodiscard]] Vec2 Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // Composes two maps so that `local` is applied first and this one after it. With a parent of
    // scale 2 and tx 10, a local tx of 5 becomes 2 * 5 + 10 = 20.
    [[nodiscard]] Affine Then(const Affine& local) const {
        return {a * local.a + c * local.b, b * local.a + d * local.b,        a * local.c + c * local.d,
                b * local.c + d * local.d, a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
    }
};

// Scales, then rotates (degrees), then moves. A rotation of 90 with scale (2, 1) gives about a =
// 0, b = 2, c = -1, d = 0, so (1, 0) lands on (0, 2). The branch without rotation keeps b exactly
// 0, which Walker tests before it works out an angle.
Affine LocalAffine(const SceneObject& o) {
    Affine m;
    float sx = o.localScale.x, sy = o.localScale.y;
    if (o.localRotation == 0) {
        m.a = sx;
        m.d = sy;
    } else {
        float r = o.localRotation * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        m = {cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
    }
    m.tx = o.localPosition.x;
    m.ty = o.localPosition.y;
    return m;
}

// Recurses to the root first, so outer transforms wrap inner ones; a null object ends the
// recursion with the identity map.
Affine WorldAffine(const SceneObject* o) {
    if (!o) return {};
    return WorldAffine(o->Parent()).Then(LocalAffine(*o));
}

// The upright box around the four mapped corners. Taking minimum and maximum keeps width and
// height from going negative under a mirroring scale; a 10 x 10 square turned by 45 degrees gives
// a box about 14.1 wide.
Rect Bounds(const Affine& m, const Rect& r) {
    Vec2 p[4] = {m.Apply(r.x, r.y), m.Apply(r.x, r.y + r.height), m.Apply(r.x + r.width, r.y + r.height),
                 m.Apply(r.x + r.width, r.y)};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Looks at the object's own flag only: Walker never goes below a hidden child, so the ancestors
// inside the tree have passed already.
bool Visible(const SceneObject& o) { return o.ActiveSelf() && !o.IsDestroyRequested(); }

template <class H>
bool HasHandler(const SceneObject& o) {
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

/// The object itself or its nearest ancestor with an enabled handler of kind H.
template <class H>
SceneObject* FindHandlerUp(SceneObject* o) {
    // An object about to be destroyed is passed over, but the search still goes on to its parents.
    for (; o; o = o->Parent())
        if (!o->IsDestroyRequested() && HasHandler<H>(*o)) return o;
    return nullptr;
}

/// Calls every enabled handler of kind H on the object, over a snapshot so handlers may add components.
template <class H, class F>
void SendTo(SceneObject* o, const char* where, F&& call) {
    if (!o || o->IsDestroyRequested()) return;
    // Handles, not raw pointers, because one handler may destroy a component that comes later in
    // the snapshot. It holds eight matches; further ones are not called.
    Handle<Component> found[8];
    int n = 0;
    for (const auto& c : o->Components())
        if (n < 8 && dynamic_cast<H*>(c.get())) found[n++] = c.get();
    for (int i = 0; i < n; ++i) {
        Component* c = found[i].Get();
        // Checked at call time, since an earlier handler may have destroyed or disabled this
        // component.
        if (!c || !c->IsActiveAndEnabled()) continue;
        Guarded(where, c, [&] { call(*dynamic_cast<H*>(c)); });
    }
}

// One handle for the whole process, shared by all engines, which is why Find compares engine_
// before it trusts the entry.
Handle<UiSystem>& Cache() {
    static Handle<UiSystem> cache;
    return cache;
}

}  // namespace

UiSystem::~UiSystem() { RemoveHooks(); }

void UiSystem::OnDestroy() { RemoveHooks(); }

void UiSystem::RemoveHooks() {
    // Runs from both OnDestroy and the destructor; clearing hooks_ makes the second call do
    // nothing. engine_ is null until InstallUi sets it.
    if (!engine_) return;
    for (int id : hooks_) engine_->RemovePhaseHook(id);
    hooks_.clear();
}

UiSystem* UiSystem::Find(Engine& engine) {
    if (UiSystem* s = Cache().Get(); s && s->engine_ == &engine) return s;
    for (SceneObject* r : engine.Roots()) {
        if (r->GetName() != kSystemObjectName || r->IsDestroyRequested()) continue;
        if (auto* s = r->GetComponent<UiSystem>()) {
            Cache() = s;
            return s;
        }
    }
    return nullptr;
}

UiSystem& InstallUi(Engine& engine) {
    if (UiSystem* s = UiSystem::Find(engine)) return *s;
    SceneObject* o = engine.CreateObject(kSystemObjectName);
    engine.DontDestroyOnLoad(o);
    auto* world = o->AddComponent<WorldSystem>();
    auto* ui = o->AddComponent<UiSystem>();
    ui->engine_ = &engine;
    ui->world_ = world;
    // The hooks capture a handle, so one that still fires after the system is gone finds null and
    // does nothing.
    Handle<UiSystem> h(ui);
    ui->hooks_.push_back(engine.AddPhaseHook(Phase::ScreenPointer, [h] {
        if (UiSystem* s = h.Get()) s->DispatchPointer();
    }));
    ui->hooks_.push_back(engine.AddPhaseHook(Phase::WorldPointer, [h] {
        if (UiSystem* s = h.Get()) s->World().DispatchPointer();
    }));
    ui->hooks_.push_back(engine.AddPhaseHook(Phase::LayoutDraw, [h] {
        if (UiSystem* s = h.Get()) {
            DrawList& list = s->engine_->Draw();
            // World commands enter the list before those of the canvases.
            s->World().Draw(list);
            s->DrawAll(list);
        }
    }));
    Cache() = ui;
    return *ui;
}

bool IsPointerOverUi() { return PointerHit() != nullptr; }

// Uses Find, not InstallUi, so merely asking never creates the system.
Graphic* PointerHit() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    UiSystem* s = UiSystem::Find(*e);
    return s ? s->PointerHit() : nullptr;
}

// Installs the system if needed, so text can be queued before any canvas exists.
void PushTextInput(Engine& engine, std::string text) {
    InstallUi(engine).PushTextInput({std::move(text), TextKey::None});
}

void PushTextKey(Engine& engine, TextKey key) { InstallUi(engine).PushTextInput({std::string(), key}); }

void UiSystem::RegisterCanvas(Canvas& canvas) {
    // A canvas listed twice would be walked and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::UnregisterCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::SetFocusedField(InputField* field) { focused_ = field; }

// Sorts a copy, so registering a canvas during a pass does not disturb the loop over sorted_.
// std::sort is not stable, so equal sort orders need Sequence to settle them.
void UiSystem::SortCanvases() {
    sorted_.assign(canvases_.begin(), canvases_.end());
    std::sort(sorted_.begin(), sorted_.end(), [](const Canvas* x, const Canvas* y) {
        if (x->sortOrder != y->sortOrder) return x->sortOrder < y->sortOrder;
        return x->Sequence() < y->Sequence();
    });
}

namespace {

/// One walk over a canvas tree: lays out each rectangle, then draws or hit-tests its graphic, then goes
/// on to the children in sibling order.
struct Walker {
    DrawList* list;
    Vec2 point;
    bool draw;
    bool hit;
    Graphic** hitOut;

    // `alpha` and `blocks` are passed by value: a group changes them for its own object and
    // subtree, not for siblings.
    void Visit(SceneObject& o, const Affine& parent, const Rect* parentRect, float alpha, bool blocks) const {
        RectTransform* rt = RectTransform::Of(o);
        if (rt && parentRect) rt->ApplyParentRect(*parentRect);  // writes the local position first
        Affine m = parent.Then(LocalAffine(o));
        // An object without a RectTransform hands its parent's rectangle on to its children.
        Rect rect = parentRect ? *parentRect : Rect{};
        if (rt) {
            const auto& links = rt->Links();
            if (GroupFade* g = links.group; g && g->IsEnabled()) {
                // Nested fades of 0.5 and 0.5 multiply to 0.25; a group that ignores its parents
                // starts again from its own 0.5.
                if (g->ignoreParentGroups) {
                    alpha = g->alpha;
                    blocks = g->blocksRaycasts;
                } else {
                    alpha *= g->alpha;
                    blocks = blocks && g->blocksRaycasts;
                }
            }
            // Runs after this object's own placement and before the children are visited, so they
            // are walked with the arranged values.
            if (LayoutGroup* l = links.layout; l && l->IsEnabled()) l->Arrange(*rt);
            rect = rt->GetRect();
            if (Graphic* gr = links.graphic; gr && gr->IsEnabled() && (draw || hit)) {
                Rect screen = Bounds(m, rect);
                // Each later match overwrites the earlier one, so the graphic visited last, which
                // is also drawn last, wins. Alpha plays no part here.
                if (hit && blocks && gr->raycastTarget && screen.Contains(point)) *hitOut = gr;
                if (draw && alpha > 0 && gr->color.a > 0) {
                    GraphicPlacement at;
                    at.screen = screen;
                    at.alpha = alpha;
                    // The length of the mapped y unit vector, which rotation leaves alone: scale 2
                    // turned by 90 degrees has c = -2, d = 0 and still gives 2.
                    at.scale = std::sqrt(m.c * m.c + m.d * m.d);
                    if (m.b != 0) at.rotation = std::atan2(m.b, m.a) * 180.0f / 3.14159265358979f;
                    // A control switched off takes no taps and looks it, as one that is not interactable.
                    if (Selectable* s = links.selectable) at.tint = s->StateTint();
                    gr->Emit(*list, at);
                }
            }
        }
        for (int i = 0; i < o.ChildCount(); ++i) {
            SceneObject* c = o.Child(i);
            if (Visible(*c)) Visit(*c, m, rt || parentRect ? &rect : nullptr, alpha, blocks);
        }
    }
};

}  // namespace

void UiSystem::RunPass(Pass pass, DrawList* list, Vec2 point) {
    SortCanvases();
    const auto& screen = engine_->Screen();
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Cleared first, so a pass that meets no graphic yields null.
    hit_ = nullptr;
    Walker walker{list, point, pass == Pass::Draw, pass == Pass::Hit, &hit_};
    for (Canvas* canvas : sorted_) {
        SceneObject& o = canvas->GetObject();
        if (!canvas->IsActiveAndEnabled()) continue;
        // A canvas inside another canvas's tree is drawn as part of that tree.
        if (o.Parent() && o.Parent()->GetComponentInParent<Canvas>()) continue;
        // Must come before the visit, which reads the canvas's transform and rectangle.
        canvas->FitToScreen(w, h);
        walker.Visit(o, WorldAffine(o.Parent()), nullptr, 1, true);
    }
}

void UiSystem::LayoutAll() { RunPass(Pass::Layout, nullptr, {}); }

void UiSystem::DrawAll(DrawList& list) { RunPass(Pass::Draw, &list, {}); }

Graphic* UiSystem::HitTest(Vec2 screen) {
    RunPass(Pass::Hit, nullptr, screen);
    return hit_;
}

Graphic* UiSystem::PointerHit() {
    long long frame = engine_->Time().frameCount;
    // The frame number starts at -1, so the first question always runs a hit test. The handle
    // turns null if the graphic is destroyed later in the frame.
    if (overUiFrame_ != frame) {
        const PointerState& p = engine_->Pointer();
        overUi_ = p.present ? HitTest(p.position) : nullptr;
        overUiFrame_ = frame;
    }
    return overUi_.Get();
}

void UiSystem::DispatchPointer() {
    const PointerState& p = engine_->Pointer();
    data_.position = p.position;
    data_.delta = p.dragDelta;
    // Down is handled before up, so a tap that begins and ends within one frame still clicks.
    if (p.down || p.up) {
        Graphic* g = p.present ? HitTest(p.position) : nullptr;
        overUiFrame_ = engine_->Time().frameCount;
        overUi_ = g;
        SceneObject* over = g ? &g->GetObject() : nullptr;
        data_.hovered = over;
        if (p.down) {
            data_.pressPosition = p.position;
            SceneObject* press = FindHandlerUp<PointerDownHandler>(over);
            // A control with only a click handler, such as InputField, still becomes the pressed
            // object.
            if (!press) press = FindHandlerUp<PointerClickHandler>(over);
            SceneObject* click = FindHandlerUp<PointerClickHandler>(over);
            data_.pointerPress = press;
            clickTarget_ = click;
            // Ends editing before the new press is delivered, unless the press is on the focused
            // field itself. A press on empty space gives a null `click` and ends it too.
            if (InputField* f = focused_.Get(); f && &f->GetObject() != click) f->EndEdit();
            SendTo<PointerDownHandler>(press, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
        }
        if (p.up) {
            // The release goes to the object that was pressed, wherever the pointer is now, so a
            // button can drop its pressed look.
            SendTo<PointerUpHandler>(data_.pointerPress.Get(), "OnPointerUp",
                                     [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
            SceneObject* click = FindHandlerUp<PointerClickHandler>(over);
            // Compares handler owners, not graphics: pressing a button's label and releasing on
            // its background still clicks.
            if (click && clickTarget_.Get() == click)
                SendTo<PointerClickHandler>(click, "OnPointerClick",
                                            [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
            data_.pointerPress.Reset();
            clickTarget_.Reset();
        }
    }
    if (!textQueue_.empty()) {
        textScratch_.clear();
        // Input pushed by a listener during the loop lands in the emptied queue and waits for the
        // next call. The focus is read again for each entry: after "a", Enter, "b", the "b" is
        // dropped if Enter left no field focused.
        textScratch_.swap(textQueue_);
        for (const auto& input : textScratch_)
            if (InputField* f = focused_.Get()) Guarded("text input", f, [&] { f->HandleTextInput(input); });
    }
}

}  // namespace engine

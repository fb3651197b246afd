// TweenAnimation: value capture and writes per kind, the tween behind it, the by-id operations and bindings.
#include "engine/tween/tween_animation.h"

#include "engine/core/engine.h"
#include "engine/event/authored.h"
#include "engine/log.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween_texts.h"

namespace engine {
namespace {
// Returns the first component in list order that can be cast to T. Components with a destroy
// request are passed over, so a replacement added beside a dying one is found.
template <class T>
T* FindOn(SceneObject& object) {
    for (auto& c : object.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}
// Alpha is added too, so a relative colour with alpha 0 leaves the alpha as it was. Nothing is
// clamped here.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace

// The tween's callbacks hold a raw this and the runner may still own the tween, so it must be
// killed before the component's memory goes.
TweenAnimation::~TweenAnimation() {
    if (tween_) tween_->Kill();
}

SceneObject* TweenAnimation::TargetObject() const {
    // A set target that has since died gives null and not this component's own object, so Capture
    // and Write do nothing instead of animating the wrong object.
    if (target.IsSet()) return target.Get();
    return GetSceneObject();
}

Tween& TweenAnimation::GetTween() {
    // The tween and its relays are made once; adding the relays at each call would make one event
    // fire several times.
    if (!tween_) {
        tween_ = Tween::Create(
            GetObject().GetEngine(), Handle<Object>(this), duration, [this](float e) { Write(e); },
            [this] { Capture(); });
        // The target can be a different object from the one holding this component, so its
        // destruction has to end the tween as well.
        if (target.IsSet()) tween_->AlsoBoundTo(Handle<Object>(target.Get()));
        // The component's events are the authored ones; the tween's relay to them while the component lives.
        tween_->onStart.AddListener(this, [this] { onStart.Invoke(); });
        tween_->onComplete.AddListener(this, [this] { onComplete.Invoke(); });
        tween_->onRewind.AddListener(this, [this] { onRewind.Invoke(); });
    }
    // Settings are read at every use, so a builder may change them after the first play.
    tween_->SetDuration(duration).SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetUnscaled(ignoreTimeScale);
    return *tween_;
}

void TweenAnimation::Capture() {
    SceneObject* o = TargetObject();
    if (!o) return;
    // A relative tween reads its start only once. With a start x of 10 and an offset of 5, each
    // play runs from 10 to 15; reading again after the first play would run from 15 to 20.
    bool keep = isRelative && captured_;
    if (!keep) {
        switch (kind) {
            case TweenKind::Move: startVector_ = useFrom ? fromVector : o->localPosition; break;
            case TweenKind::Scale: startVector_ = useFrom ? fromVector : o->localScale; break;
            case TweenKind::Fade: {
                auto* f = FindOn<Fadable>(*o);
                // warned_ is not reset, so replays of the same animation don't log the warning
                // again.
                if (!f && !warned_) {
                    warned_ = true;
                    Log::Warning(texts::TweenNoFadable(o->GetName()), o);
                }
                startAlpha_ = useFrom ? fromAlpha : (f ? f->GetAlpha() : 0.0f);
                break;
            }
            case TweenKind::Color: {
                auto* t = FindOn<Tintable>(*o);
                if (!t && !warned_) {
                    warned_ = true;
                    Log::Warning(texts::TweenNoTintable(o->GetName()), o);
                }
                startColor_ = useFrom ? fromColor : (t ? t->GetColor() : Color::White());
                break;
            }
        }
    }
    captured_ = true;
    // The end is worked out at each capture, even when the start is kept, so a changed to-value
    // takes effect at the next restart.
    endVector_ = isRelative ? startVector_ + toVector : toVector;
    endAlpha_ = isRelative ? startAlpha_ + toAlpha : toAlpha;
    endColor_ = isRelative ? Add(startColor_, toColor) : toColor;
}

void TweenAnimation::Write(float e) {
    SceneObject* o = TargetObject();
    if (!o) return;
    switch (kind) {
        case TweenKind::Move: o->localPosition = Vec3::Lerp(startVector_, endVector_, e); break;
        case TweenKind::Scale: o->localScale = Vec3::Lerp(startVector_, endVector_, e); break;
        case TweenKind::Fade:
            // e can leave 0..1 with the back eases: fading from 0 to 1 with OutBack passes about
            // 1.1 to SetAlpha near its peak.
            if (auto* f = FindOn<Fadable>(*o)) f->SetAlpha(startAlpha_ + (endAlpha_ - startAlpha_) * e);
            break;
        case TweenKind::Color:
            if (auto* t = FindOn<Tintable>(*o)) t->SetColor(Color::Lerp(startColor_, endColor_, e));
            break;
    }
}

void TweenAnimation::Start() {
    if (autoPlay) DOPlayForward();
}

void TweenAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
}

void TweenAnimation::DORestart() { GetTween().Restart(); }
void TweenAnimation::DOPlay() { GetTween().Play(); }
// Doesn't go through GetTween: an animation that has no tween yet has nothing to pause, so none is
// made.
void TweenAnimation::DOPause() {
    if (tween_) tween_->Pause();
}
void TweenAnimation::DOPlayBackwards() { GetTween().PlayBackwards(); }
void TweenAnimation::DOPlayForward() { GetTween().PlayForward(); }
// On an animation that was never played, this captures the start and jumps to the end without
// firing onStart.
void TweenAnimation::DOComplete() { GetTween().Complete(); }
// On an animation that was never played, this writes nothing and fires no event, because no start
// value has been captured.
void TweenAnimation::DORewind() { GetTween().Rewind(); }

std::vector<TweenAnimation*> TweenAnimation::WithId(const SceneObject& object, const std::string& animationId) {
    std::vector<TweenAnimation*> out;
    for (auto* a : object.GetComponents<TweenAnimation>())
        if (a->id == animationId) out.push_back(a);
    return out;
}

TweenAnimation* TweenAnimation::FindById(const SceneObject& object, const std::string& animationId) {
    for (auto* a : object.GetComponents<TweenAnimation>())
        if (a->id == animationId) return a;
    return nullptr;
}

template <class F>
void TweenAnimation::ForEachWithId(const std::string& animationId, F&& f) {
    // Handles, since an event of one animation may destroy another.
    std::vector<Handle<TweenAnimation>> matches;
    // The matches are fixed before the first call, so an id changed by an event doesn't alter this
    // round.
    for (auto* a : WithId(GetObject(), animationId)) matches.emplace_back(a);
    // A match destroyed by an earlier call gives null here and is skipped.
    for (auto& h : matches)
        if (auto* a = h.Get()) f(*a);
}

void TweenAnimation::DORestartById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DORestart(); });
}
void TweenAnimation::DOPlayById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DOPlay(); });
}
void TweenAnimation::DOPauseById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DOPause(); });
}
void TweenAnimation::DOPlayBackwardsById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DOPlayBackwards(); });
}
void TweenAnimation::DOPlayForwardById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DOPlayForward(); });
}
void TweenAnimation::DOCompleteById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DOComplete(); });
}
void TweenAnimation::DORewindById(const std::string& i) {
    ForEachWithId(i, [](TweenAnimation& a) { a.DORewind(); });
}

// The names are plain strings, tied to the methods only here. When a method is renamed, its string
// has to stay as it is for bindings that use that name to keep matching.
void TweenAnimation::RegisterBindings(BindingRegistry& r) {
    const std::string t = "TweenAnimation";
    r.Register(t, "DORestart", &TweenAnimation::DORestart);
    r.Register(t, "DOPlay", &TweenAnimation::DOPlay);
    r.Register(t, "DOPause", &TweenAnimation::DOPause);
    r.Register(t, "DOPlayBackwards", &TweenAnimation::DOPlayBackwards);
    r.Register(t, "DOPlayForward", &TweenAnimation::DOPlayForward);
    r.Register(t, "DOComplete", &TweenAnimation::DOComplete);
    r.Register(t, "DORewind", &TweenAnimation::DORewind);
    r.Register(t, "DORestartById", &TweenAnimation::DORestartById);
    r.Register(t, "DOPlayById", &TweenAnimation::DOPlayById);
    r.Register(t, "DOPauseById", &TweenAnimation::DOPauseById);
    r.Register(t, "DOPlayBackwardsById", &TweenAnimation::DOPlayBackwardsById);
    r.Register(t, "DOPlayForwardById", &TweenAnimation::DOPlayForwardById);
    r.Register(t, "DOCompleteById", &TweenAnimation::DOCompleteById);
    r.Register(t, "DORewindById", &TweenAnimation::DORewindById);
}

}  // namespace engine

// Tween timing, the per-engine runner and the code-side tween factories.
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/engine.h"
#include "engine/log.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween_texts.h"

namespace engine {
namespace {

/// Zero-length tweens still take one frame, so onStart and onComplete never fire in the same call.
constexpr float kMinDuration = 1e-6f;

// An unset handle counts as alive, because it means no life condition was given. A component also
// counts as dead once its scene object has a destroy request, even if it has none of its own.
bool ObjectAlive(const Handle<Object>& h) {
    if (!h.IsSet()) return true;
    Object* o = h.Get();
    if (!o) return false;
    if (auto* so = dynamic_cast<SceneObject*>(o)) return !so->IsDestroyRequested();
    if (auto* c = dynamic_cast<Component*>(o)) return !c->IsDestroyRequested() && !c->GetObject().IsDestroyRequested();
    return true;
}

template <class T>
T* FindOn(SceneObject& object) {
    for (auto& c : object.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

}  // namespace

std::shared_ptr<Tween> Tween::Create(Engine& engine, Handle<Object> life, float duration, Apply apply,
                                     Capture capture) {
    // The constructor is private, so std::make_shared can't reach it. A shared_ptr must own the
    // tween, since StartPlaying calls shared_from_this.
    return std::shared_ptr<Tween>(new Tween(engine, life, duration, std::move(apply), std::move(capture)));
}

Tween::Tween(Engine& engine, Handle<Object> life, float duration, Apply apply, Capture capture)
    : engine_(&engine),
      life_(life),
      apply_(std::move(apply)),
      capture_(std::move(capture)),
      duration_(std::max(duration, 0.0f)) {}

Tween& Tween::SetDuration(float seconds) {
    duration_ = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::AlsoBoundTo(Handle<Object> life) {
    secondLife_ = life;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    onStart.AddListener(std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete.AddListener(std::move(fn));
    return *this;
}
Tween& Tween::OnRewind(std::function<void()> fn) {
    onRewind.AddListener(std::move(fn));
    return *this;
}

bool Tween::IsAlive() const { return !killed_ && ObjectAlive(life_) && ObjectAlive(secondLife_); }

// The floor keeps a zero duration from becoming a zero divisor in WriteAt and in the fmod of
// Advance.
float Tween::StepDuration() const { return std::max(duration_, kMinDuration); }
float Tween::FullDuration() const { return StepDuration() * static_cast<float>(std::max(loops_, 1)); }
bool Tween::AtEnd() const { return !Infinite() && position_ >= FullDuration(); }

// Captures only if nothing has been captured yet; Restart captures afresh by itself. Resuming
// after a pause therefore keeps the first start value instead of taking the half-way value as a
// new start.
void Tween::EnsureBuilt() {
    if (built_) return;
    built_ = true;
    if (capture_) capture_();
}

// Turns seconds over all loops into progress within one loop, then eases it. With duration 2, two
// loops and position 2.5, loop is 1, local is 0.5 and t is 0.25; a yoyo plays odd loops in
// reverse, so t becomes 0.75.
void Tween::WriteAt(float position) {
    if (!apply_) return;
    float step = StepDuration();
    float loopF = std::floor(position / step);
    float local = position - loopF * step;
    int loop = static_cast<int>(loopF);
    // At the exact end the floor points to a loop that doesn't exist. Three loops of 2 seconds at
    // position 6 give loop 3, which is turned into the end of loop 2. A yoyo with an even number
    // of loops thus finishes on its start value.
    if (!Infinite() && loop >= loops_) {
        loop = loops_ - 1;
        local = step;
    }
    float t = std::clamp(local / step, 0.0f, 1.0f);
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    apply_(EaseValue(ease_, t));
}

// registered_ stays set after a pause until the runner's next sweep, so a quick pause and play
// doesn't add the tween twice.
void Tween::StartPlaying() {
    playing_ = true;
    if (!registered_) TweenRunner::For(*engine_).Add(shared_from_this());
}

void Tween::Restart() {
    if (!IsAlive()) return;
    built_ = true;
    // Must run before the write at 0, because that write can change the very value being read.
    if (capture_) capture_();
    position_ = 0;
    delayElapsed_ = 0;
    backwards_ = false;
    started_ = true;
    WriteAt(0);
    StartPlaying();
    // Fired last, so a listener sees the start value in place and its own Pause or Kill isn't
    // overwritten by StartPlaying.
    onStart.Invoke();
}

void Tween::Play() {
    if (!IsAlive()) return;
    if (backwards_) {
        PlayBackwards();
        return;
    }
    PlayForward();
}

void Tween::PlayForward() {
    if (!IsAlive()) return;
    backwards_ = false;
    if (AtEnd()) return;
    EnsureBuilt();
    // Taken before the flag is set, so resuming a paused tween doesn't fire onStart again.
    bool fresh = !started_;
    started_ = true;
    StartPlaying();
    if (fresh) onStart.Invoke();
}

void Tween::PlayBackwards() {
    if (!IsAlive()) return;
    backwards_ = true;
    if (position_ <= 0) return;
    EnsureBuilt();
    StartPlaying();
}

void Tween::Pause() { playing_ = false; }

void Tween::Complete() {
    if (!IsAlive()) return;
    // Taken before the state changes below. A finite tween that had already finished gets its end
    // value written again but no second onComplete.
    bool already = AtEnd() && !playing_;
    EnsureBuilt();
    position_ = Infinite() ? StepDuration() : FullDuration();
    delayElapsed_ = delay_;
    backwards_ = false;
    playing_ = false;
    WriteAt(position_);
    if (!already) onComplete.Invoke();
}

void Tween::Rewind() {
    if (!IsAlive()) return;
    bool already = AtStart() && !playing_;
    playing_ = false;
    backwards_ = false;
    position_ = 0;
    delayElapsed_ = 0;
    started_ = false;
    if (!built_) return;  // never played: there is no start value to go back to
    WriteAt(0);
    if (!already) onRewind.Invoke();
}

// Only sets flags; the runner lets go of the tween in the sweep that ends its next pass.
void Tween::Kill() {
    killed_ = true;
    playing_ = false;
}

void Tween::Finish() {
    position_ = FullDuration();
    // Cleared before the event, so an onComplete listener can call Restart and the runner's sweep
    // finds the tween playing and keeps it.
    playing_ = false;
    WriteAt(position_);
    onComplete.Invoke();
}

void Tween::ArriveAtStart() {
    position_ = 0;
    delayElapsed_ = 0;
    playing_ = false;
    // With this and the delay reset, the next PlayForward counts as a new start: it fires onStart
    // and waits through the delay again.
    started_ = false;
    WriteAt(0);
    onRewind.Invoke();
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (!playing_ || !IsAlive()) return;
    float dt = unscaled_ ? unscaledDelta : scaledDelta;
    if (dt < 0) dt = 0;
    if (backwards_) {
        position_ -= dt;
        if (position_ <= 0) {
            ArriveAtStart();
            return;
        }
        WriteAt(position_);
        return;
    }
    // The delay is used up first, and what is left of that frame goes into the position. With a
    // delay of 0.5 and frames of 0.2, the third frame spends 0.1 on the delay and moves the tween
    // by 0.1.
    if (delayElapsed_ < delay_) {
        float left = delay_ - delayElapsed_;
        if (dt < left) {
            delayElapsed_ += dt;
            return;
        }
        delayElapsed_ = delay_;
        dt -= left;
    }
    position_ += dt;
    if (!Infinite() && position_ >= FullDuration()) {
        Finish();
        return;
    }
    if (Infinite()) {
        // Keep the position small so float steps stay exact over long runs; two loops keep a yoyo's phase.
        float period = StepDuration() * 2;
        if (position_ >= period) position_ = std::fmod(position_, period);
    }
    WriteAt(position_);
}

// The runner

namespace {
/// The runner lives inside its engine's phase hook; this table only finds it again.
std::map<const Engine*, std::weak_ptr<TweenRunner>>& Runners() {
    static std::map<const Engine*, std::weak_ptr<TweenRunner>> table;
    return table;
}
}  // namespace

TweenRunner& TweenRunner::For(Engine& engine) {
    auto& table = Runners();
    // An entry whose runner has expired counts as missing, so a new engine at the address of a
    // destroyed one gets its own runner.
    if (auto it = table.find(&engine); it != table.end())
        if (auto live = it->second.lock()) return *live;
    std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
    auto runner = std::make_shared<TweenRunner>();
    table[&engine] = runner;
    Engine* e = &engine;
    engine.AddPhaseHook(Phase::Tweens,
                        [runner, e] { runner->Advance(e->Time().deltaTime, e->Time().unscaledDeltaTime); });
    return *runner;
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    if (!tween || tween->registered_) return;
    tween->registered_ = true;
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
    // A nested call from a tween's event would advance tweens twice in one frame and erase entries
    // under the outer loop.
    if (advancing_) return;
    advancing_ = true;
    // Tweens started by an event of this pass join from the next frame.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference, because an event may reach Add, whose push_back can move the
        // vector's storage. Nothing is erased until the loop is over, so indexes below count stay
        // valid.
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->IsAlive()) continue;
        Object* context = t->life_.Get();
        // Like a routine whose step threw, a tween that threw ends, so one fault logs once.
        if (!Guarded("tween", context, [&] { t->Advance(scaledDelta, unscaledDelta); })) t->Kill();
    }
    // Paused and finished tweens leave here too, not just dead ones. Clearing registered_ is what
    // lets StartPlaying add a tween again later.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        bool keep = t->playing_ && t->IsAlive();
        if (!keep) t->registered_ = false;
        return !keep;
    });
    advancing_ = false;
}

// Code tweens

namespace {
// Linear replaces the class default of OutQuad. The start value is captured here, but the first
// value write waits for the runner, so settings chained onto the returned tween still shape it.
std::shared_ptr<Tween> Started(std::shared_ptr<Tween> t) {
    t->SetEase(Ease::Linear);
    t->PlayForward();
    return t;
}
}  // namespace

std::shared_ptr<Tween> Tween::MoveTo(SceneObject& object, Vec3 target, float duration) {
    // Shared storage, because the apply and capture callbacks are separate objects that must see
    // the same start value.
    auto from = std::make_shared<Vec3>();
    Handle<SceneObject> h(&object);
    return Started(Create(
        object.GetEngine(), Handle<Object>(&object), duration,
        [h, from, target](float e) {
            if (auto* o = h.Get()) o->SetPosition(Vec3::Lerp(*from, target, e));
        },
        [h, from] {
            if (auto* o = h.Get()) *from = o->Position();
        }));
}

std::shared_ptr<Tween> Tween::LocalMoveTo(SceneObject& object, Vec3 target, float duration) {
    auto from = std::make_shared<Vec3>();
    Handle<SceneObject> h(&object);
    return Started(Create(
        object.GetEngine(), Handle<Object>(&object), duration,
        [h, from, target](float e) {
            if (auto* o = h.Get()) o->localPosition = Vec3::Lerp(*from, target, e);
        },
        [h, from] {
            if (auto* o = h.Get()) *from = o->localPosition;
        }));
}

std::shared_ptr<Tween> Tween::MoveAlong(SceneObject& object, std::vector<Vec3> path, float duration) {
    // An empty path tweens the object to where it already stands. With two or more points its own
    // position is not read, and the first write puts it onto the path.
    if (path.size() < 2) return MoveTo(object, path.empty() ? object.Position() : path.front(), duration);
    std::vector<float> cumulative{0};
    // Running length up to each point: points at x = 0, 3 and 7 give 0, 3 and 7.
    for (std::size_t i = 1; i < path.size(); ++i)
        cumulative.push_back(cumulative.back() + (path[i] - path[i - 1]).Length());
    Handle<SceneObject> h(&object);
    return Started(Create(object.GetEngine(), Handle<Object>(&object), duration,
                          [h, path = std::move(path), cumulative = std::move(cumulative)](float e) {
                              auto* o = h.Get();
                              if (!o) return;
                              float total = cumulative.back();
                              if (total <= 0) {
                                  o->SetPosition(path.back());
                                  return;
                              }
                              // For those points e = 0.5 gives d = 3.5, so seg is 2 and u is (3.5
                              // - 3) / 4 = 0.125. The clamp holds an overshooting ease at the ends
                              // of the path.
                              float d = std::clamp(e, 0.0f, 1.0f) * total;
                              std::size_t seg = 1;
                              while (seg + 1 < path.size() && cumulative[seg] < d) ++seg;
                              float len = cumulative[seg] - cumulative[seg - 1];
                              // A repeated point makes a segment of length 0; u = 1 avoids
                              // dividing by it.
                              float u = len > 0 ? (d - cumulative[seg - 1]) / len : 1;
                              o->SetPosition(Vec3::Lerp(path[seg - 1], path[seg], u));
                          }));
}

std::shared_ptr<Tween> Tween::ScaleTo(SceneObject& object, Vec3 target, float duration) {
    auto from = std::make_shared<Vec3>();
    Handle<SceneObject> h(&object);
    return Started(Create(
        object.GetEngine(), Handle<Object>(&object), duration,
        [h, from, target](float e) {
            if (auto* o = h.Get()) o->localScale = Vec3::Lerp(*from, target, e);
        },
        [h, from] {
            if (auto* o = h.Get()) *from = o->localScale;
        }));
}

std::shared_ptr<Tween> Tween::FadeTo(SceneObject& object, float alpha, float duration) {
    auto from = std::make_shared<float>(0.0f);
    Handle<SceneObject> h(&object);
    if (!FindOn<Fadable>(object)) Log::Warning(texts::TweenNoFadable(object.GetName()), &object);
    return Started(Create(
        object.GetEngine(), Handle<Object>(&object), duration,
        [h, from, alpha](float e) {
            if (auto* o = h.Get())
                if (auto* f = FindOn<Fadable>(*o)) f->SetAlpha(*from + (alpha - *from) * e);
        },
        [h, from] {
            if (auto* o = h.Get())
                if (auto* f = FindOn<Fadable>(*o)) *from = f->GetAlpha();
        }));
}

// The Tintable is searched for at each write rather than kept, since the component can be
// destroyed while its object lives on.
std::shared_ptr<Tween> Tween::ColorTo(SceneObject& object, Color color, float duration) {
    auto from = std::make_shared<Color>();
    Handle<SceneObject> h(&object);
    if (!FindOn<Tintable>(object)) Log::Warning(texts::TweenNoTintable(object.GetName()), &object);
    return Started(Create(
        object.GetEngine(), Handle<Object>(&object), duration,
        [h, from, color](float e) {
            if (auto* o = h.Get())
                if (auto* t = FindOn<Tintable>(*o)) t->SetColor(Color::Lerp(*from, color, e));
        },
        [h, from] {
            if (auto* o = h.Get())
                if (auto* t = FindOn<Tintable>(*o)) *from = t->GetColor();
        }));
}

// No capture callback is passed, so apply itself has to hold any start value it needs.
std::shared_ptr<Tween> Tween::Custom(Engine& engine, Handle<Object> life, float duration, Apply apply) {
    return Started(Create(engine, life, duration, std::move(apply)));
}

}  // namespace engine

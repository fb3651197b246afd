// The tween state machine every animation runs on, the per-engine runner that drives them, and one-off code tweens.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/event/event.h"
#include "engine/tween/ease.h"

namespace engine {

class Engine;
class SceneObject;

enum class LoopType { Restart, Yoyo };

/// One animation over time: owns its timing (delay, position, loops, direction) and its events; the values it
/// writes are the business of the two callbacks it is made with. Runs while any runner holds it playing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Writes the animated value for an eased progress (0 = start, 1 = end; overshooting eases leave 0..1).
    using Apply = std::function<void(float eased)>;
    /// Reads the start value; called at every restart and at the first play, the owner decides what it keeps.
    using Capture = std::function<void()>;

    /// A paused tween bound to `life`: once that object (a scene object or a component) is gone or being
    /// destroyed, the tween is dropped without a value write or an event.
    [[nodiscard]] static std::shared_ptr<Tween> Create(Engine& engine, Handle<Object> life, float duration, Apply apply,
                                                       Capture capture = {});

    ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween so code tweens read as one line.
    Tween& SetDuration(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `count` plays of the duration; -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on unscaled frame time (pop-ups shown while the game is slowed or paused).
    Tween& SetUnscaled(bool unscaled);
    /// A second life condition, typically the animated object when the tween belongs to a component elsewhere.
    Tween& AlsoBoundTo(Handle<Object> life);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnRewind(std::function<void()> fn);

    // Control
    /// Back to the start (delay included), start value written at once, playing forward; onStart fires inside.
    void Restart();
    /// Goes on in its current direction; a forward play from the very start fires onStart.
    void Play();
    void Pause();
    void PlayForward();
    /// Heads for the start from where it stands; onRewind fires when it arrives. Nothing happens at the start.
    void PlayBackwards();
    /// Jumps to the end value and stops; onComplete fires unless it was already there.
    void Complete();
    /// Jumps to the start value and stops; onRewind fires unless it was already there.
    void Rewind();
    /// Stops for good: no value write and no event from now on.
    void Kill();

    // Queries
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsBackwards() const { return backwards_; }
    [[nodiscard]] bool IsKilled() const { return killed_; }
    [[nodiscard]] bool IsAlive() const;
    /// Seconds played of all loops (delay not counted).
    [[nodiscard]] float Elapsed() const { return position_; }
    [[nodiscard]] float Duration() const { return duration_; }
    [[nodiscard]] float Delay() const { return delay_; }
    [[nodiscard]] bool AtStart() const { return position_ <= 0 && delayElapsed_ <= 0; }
    [[nodiscard]] bool AtEnd() const;

    /// Moves the tween on by one frame's time; the runner calls it.
    void Advance(float scaledDelta, float unscaledDelta);

    Event<> onStart;
    Event<> onComplete;
    Event<> onRewind;

    // One-off tweens from code; each plays at once on the engine of its object.
    /// World position to `target`.
    static std::shared_ptr<Tween> MoveTo(SceneObject& object, Vec3 target, float duration);
    static std::shared_ptr<Tween> LocalMoveTo(SceneObject& object, Vec3 target, float duration);
    /// World position along the points in order, at an even speed over the whole path (the first point is
    /// where it starts; with one point it is a MoveTo).
    static std::shared_ptr<Tween> MoveAlong(SceneObject& object, std::vector<Vec3> path, float duration);
    static std::shared_ptr<Tween> ScaleTo(SceneObject& object, Vec3 target, float duration);
    /// Alpha of the object's Fadable component (none: a warning, and the tween writes nothing).
    static std::shared_ptr<Tween> FadeTo(SceneObject& object, float alpha, float duration);
    /// Colour of the object's Tintable component (none: a warning, and the tween writes nothing).
    static std::shared_ptr<Tween> ColorTo(SceneObject& object, Color color, float duration);
    /// Any value: `apply` gets the eased progress every frame.
    static std::shared_ptr<Tween> Custom(Engine& engine, Handle<Object> life, float duration, Apply apply);

private:
    Tween(Engine& engine, Handle<Object> life, float duration, Apply apply, Capture capture);
    [[nodiscard]] bool Infinite() const { return loops_ < 0; }
    [[nodiscard]] float StepDuration() const;
    [[nodiscard]] float FullDuration() const;
    void EnsureBuilt();
    void WriteAt(float position);
    void StartPlaying();
    void Finish();
    void ArriveAtStart();

    Engine* engine_;
    Handle<Object> life_;
    Handle<Object> secondLife_;
    Apply apply_;
    Capture capture_;
    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;

    float position_ = 0;  ///< seconds into all loops, 0..FullDuration (kept within two loops when infinite)
    float delayElapsed_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    bool started_ = false;  ///< onStart fired since the last arrival at the start
    bool built_ = false;    ///< the start value has been captured
    bool killed_ = false;
    bool registered_ = false;  ///< held by the runner

    friend class TweenRunner;
};

/// Drives every playing tween of one engine in its tween phase, inactive targets included; drops the tweens
/// whose objects are gone. One per engine, made on first use and destroyed with the engine.
class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    [[nodiscard]] static TweenRunner& For(Engine& engine);

    void Add(std::shared_ptr<Tween> tween);
    /// Tweens being driven (playing and not yet dropped).
    [[nodiscard]] std::size_t Count() const { return tweens_.size(); }
    void Advance(float scaledDelta, float unscaledDelta);

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool advancing_ = false;
};

}  // namespace engine

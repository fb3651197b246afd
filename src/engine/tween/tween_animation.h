// TweenAnimation: an animation authored on a scene object (move, scale, fade, colour), played by id or directly.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/event/event.h"
#include "engine/tween/tween.h"

namespace engine {

class BindingRegistry;

enum class TweenKind {
    Move,   ///< local position
    Scale,  ///< local scale
    Fade,   ///< alpha of the target's Fadable component
    Color,  ///< colour of the target's Tintable component
};

/// One authored animation of a scene object; owns its settings, its events and the tween that plays them.
/// The tween is driven by the engine's runner, so it runs on inactive targets too (a pop-up's show animation
/// switches its own object on from onStart).
class TweenAnimation final : public Component {
public:
    TweenAnimation() = default;
    ~TweenAnimation() override;

    std::string id;  ///< the name the *ById operations look for; several animations of one object may share it
    TweenKind kind = TweenKind::Move;
    Handle<SceneObject> target;  ///< the animated object; none: this component's own object
    Vec3 toVector{};             ///< end position or scale (an offset from the start when relative)
    float toAlpha = 1;
    Color toColor = Color::White();
    /// With it the tween starts from the authored from-value; without, from the target's value when it is
    /// (re)started, so a replay after a preset (a scale set just before) starts from that preset.
    bool useFrom = false;
    Vec3 fromVector{};
    float fromAlpha = 0;
    Color fromColor = Color::White();
    /// The end is the start plus the to-value. A relative tween keeps its first captured start, so replays
    /// do not drift.
    bool isRelative = false;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1: for ever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = false;  ///< plays forward at the component's start call
    bool ignoreTimeScale = false;

    Event<> onStart;     ///< a play from the start begins (synchronously inside DORestart)
    Event<> onComplete;  ///< the end is reached playing forward, or DOComplete
    Event<> onRewind;    ///< the start is reached playing backwards, or DORewind

    void DORestart();
    void DOPlay();
    void DOPause();
    void DOPlayBackwards();
    void DOPlayForward();
    void DOComplete();
    void DORewind();

    /// The same operations on every animation of this object whose id matches.
    void DORestartById(const std::string& animationId);
    void DOPlayById(const std::string& animationId);
    void DOPauseById(const std::string& animationId);
    void DOPlayBackwardsById(const std::string& animationId);
    void DOPlayForwardById(const std::string& animationId);
    void DOCompleteById(const std::string& animationId);
    void DORewindById(const std::string& animationId);

    [[nodiscard]] static std::vector<TweenAnimation*> WithId(const SceneObject& object, const std::string& animationId);
    /// The first animation of the object with that id, or null.
    [[nodiscard]] static TweenAnimation* FindById(const SceneObject& object, const std::string& animationId);

    [[nodiscard]] bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
    [[nodiscard]] bool IsBackwards() const { return tween_ && tween_->IsBackwards(); }
    /// The tween behind it, made on first use.
    [[nodiscard]] Tween& GetTween();

    /// Registers the operations by name ("TweenAnimation.DORestart", "TweenAnimation.DORestartById", ...).
    static void RegisterBindings(BindingRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] SceneObject* TargetObject() const;
    void Capture();
    void Write(float eased);
    template <class F>
    void ForEachWithId(const std::string& animationId, F&& f);

    std::shared_ptr<Tween> tween_;
    bool captured_ = false;
    bool warned_ = false;  ///< the missing fade or colour target has been logged
    Vec3 startVector_{};
    Vec3 endVector_{};
    float startAlpha_ = 0;
    float endAlpha_ = 0;
    Color startColor_{};
    Color endColor_{};
};

}  // namespace engine

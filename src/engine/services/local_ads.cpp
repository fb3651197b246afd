// The local ads stand-in and its native ads.
#include "engine/services/local_ads.h"

#include "engine/services/service_texts.h"

namespace engine::services {
namespace {
/// A native ad made from a scripted outcome; it counts its own destruction in the stand-in's shared stats.
class LocalNativeAd final : public NativeAd {
public:
    // The constructor counts the ad as issued, before it is known whether a handler will take it.
    // An ad from an abandoned load therefore shows up as one issued and one destroyed, and the two
    // counts still balance.
    LocalNativeAd(const NativeLoadOutcome& outcome, std::shared_ptr<LocalAds::NativeStats> stats,
                  std::function<void(const NativeAdContent&)> openPage)
        : content_(outcome.content),
          iconView_(outcome.iconView),
          headlineView_(outcome.headlineView),
          stats_(std::move(stats)),
          openPage_(std::move(openPage)) {
        ++stats_->issued;
    }

    [[nodiscard]] const NativeAdContent& Content() const override { return content_; }
    // Answers yes or no and keeps no hold on the view. The scripted flag decides the answer, but a
    // destroyed ad or an empty handle gives false whatever the script says.
    [[nodiscard]] bool RegisterIconView(Handle<SceneObject> view) override { return !destroyed_ && view && iconView_; }
    [[nodiscard]] bool RegisterHeadlineView(Handle<SceneObject> view) override {
        return !destroyed_ && view && headlineView_;
    }
    // A click on a destroyed ad is neither counted nor opens a page. Otherwise the count rises
    // first, so it is kept even when openPage_ does nothing.
    bool Click() override {
        if (destroyed_) return false;
        ++stats_->clicks;
        openPage_(content_);
        return true;
    }
    // Safe to repeat: the flag makes a second call return before the counter, so each ad adds at
    // most one to destroyed. Content() stays readable afterwards.
    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        ++stats_->destroyed;
    }
    [[nodiscard]] bool IsDestroyed() const override { return destroyed_; }

private:
    NativeAdContent content_;
    bool iconView_;
    bool headlineView_;
    bool destroyed_ = false;
    std::shared_ptr<LocalAds::NativeStats> stats_;
    std::function<void(const NativeAdContent&)> openPage_;  ///< does nothing once the stand-in is gone
};

}  // namespace

/// A loader whose loads answer from the stand-in's native script; it does nothing once the stand-in is gone.
class LocalNativeAdLoader final : public NativeAdLoader {
public:
    LocalNativeAdLoader(LocalAds& owner, std::string adUnitId, Handle<Object> target)
        : NativeAdLoader(std::move(adUnitId), target), owner_(owner), ownerLife_(owner.life_) {}

    void Load() override {
        if (ownerLife_.expired()) return;
        ++owner_.nativeStats_->loads;
        // The outcome is drawn from the script now, not when the queued work runs, so script
        // entries match the order of the Load calls. The handlers are held weakly, so queued work
        // does not keep them alive.
        owner_.PostSelf([handlers = HandlersRef(), target = Target(), outcome = owner_.nativeScript.Next(),
                         stats = owner_.nativeStats_, owner = &owner_, life = ownerLife_] {
            auto live = handlers.lock();
            // Both the handlers and the target must still be there. This is worked out once and
            // used for the failure and the success path alike.
            const bool deliver = live && TargetWanted(target);
            if (!outcome.ok) {
                if (deliver && live->failed) live->failed(outcome.message);
                return;
            }
            // The click callback can run long after this work has finished, when PostSelf's own
            // guard no longer helps, so it carries the weak life token and tests it before using
            // the raw owner pointer.
            auto ad = std::make_shared<LocalNativeAd>(outcome, stats, [owner, life](const NativeAdContent& content) {
                if (!life.expired()) owner->OpenNativeAdPage(content);
            });
            // Nobody is left to show an ad from a superseded or abandoned load, so it must not stay alive.
            if (deliver && live->loaded) {
                live->loaded(ad);
            } else {
                ad->Destroy();
            }
        });
    }

private:
    // Borrowed, not owned; valid only while ownerLife_ has not expired.
    LocalAds& owner_;
    std::weak_ptr<int> ownerLife_;
};

LocalAds::LocalAds(CompletionQueue& queue, AdPresentation presentation) : queue_(queue), presentation_(presentation) {}

// Releasing life_ along with the other members expires the weak references in queued work, which
// then does nothing.
LocalAds::~LocalAds() = default;

void LocalAds::PostSelf(std::function<void()> fn, Handle<Object> target) {
    // The work passed in often captures a raw `this`. Testing the weak token first means that
    // pointer is not used after destruction.
    auto guarded = [life = std::weak_ptr<int>(life_), fn = std::move(fn)] {
        if (life.expired()) return;
        fn();
    };
    queue_.Post(std::move(guarded), target);
}

void LocalAds::Initialise(InitialisedCallback done, Handle<Object> target) {
    ++initialiseCalls_;
    // No target is given to PostSelf here; it is tested just before the callback instead. The
    // loaded and initialised flags thus change even if the caller has gone, and only the
    // notification is dropped. The load and show methods follow the same pattern.
    PostSelf([this, result = initialiseScript.Next(), done = std::move(done), target] {
        if (result.ok) {
            initialised_ = true;
            if (autoLoad_) interstitialLoaded_ = rewardedLoaded_ = true;
        }
        if (done && TargetWanted(target)) done(result);
    });
}

void LocalAds::ShowBanner(BannerPosition position, BannerSize size) {
    ++banner_.shows;
    // While ads are not allowed the call is still counted, and position and size are still stored,
    // but the banner stays hidden.
    banner_.visible = allowed_;
    banner_.position = position;
    banner_.size = size;
}

void LocalAds::HideBanner() {
    ++banner_.hides;
    banner_.visible = false;
}

void LocalAds::LoadInterstitial(LoadedCallback done, Handle<Object> target) {
    PostSelf([this, result = interstitialLoadScript.Next(), done = std::move(done), target] {
        // A failed load leaves the flag as it was, so an interstitial that was already loaded can
        // still be shown.
        if (result.ok) interstitialLoaded_ = true;
        if (done && TargetWanted(target)) done(result);
    });
}

void LocalAds::LoadRewarded(LoadedCallback done, Handle<Object> target) {
    PostSelf([this, result = rewardedLoadScript.Next(), done = std::move(done), target] {
        if (result.ok) rewardedLoaded_ = true;
        if (done && TargetWanted(target)) done(result);
    });
}

// With auto-load on, finishing either kind of ad reloads both. With it off, the caller must load
// again before the next show of that kind.
void LocalAds::FinishShow() {
    if (autoLoad_) interstitialLoaded_ = rewardedLoaded_ = true;
}

void LocalAds::ShowInterstitial(ClosedCallback closed, Handle<Object> target) {
    // active_ covers both kinds, so an open rewarded ad also blocks an interstitial. A refusal is
    // reported through the queue as false, never from inside this call.
    if (!allowed_ || !interstitialLoaded_ || active_) {
        PostSelf([closed = std::move(closed), target] {
            if (closed && TargetWanted(target)) closed(false);
        });
        return;
    }
    // The ad is used up at once, not when it closes, so a second call made before a reload is
    // refused.
    interstitialLoaded_ = false;
    ++interstitialsShown_;
    if (presentation_ == AdPresentation::Placeholder) {
        active_ = FullscreenAd{FullscreenKind::Interstitial, std::string(texts::kPlaceholderAdLabel)};
        // The callback and its target are parked here until CloseFullscreenAd collects them;
        // nothing is queued yet.
        activeClosed_ = std::move(closed);
        activeTarget_ = target;
        return;
    }
    PostSelf([this, closed = std::move(closed), target] {
        // Runs before the callback so that, with auto-load on, a callback that shows another ad
        // finds one loaded.
        FinishShow();
        if (closed && TargetWanted(target)) closed(true);
    });
}

void LocalAds::ShowRewarded(RewardedCallback done, Handle<Object> target) {
    if (!allowed_ || !rewardedLoaded_ || active_) {
        PostSelf([done = std::move(done), target] {
            if (done && TargetWanted(target)) done(RewardedResult::Failed);
        });
        return;
    }
    rewardedLoaded_ = false;
    ++rewardedShown_;
    // The placeholder path leaves rewardedScript untouched, because the outcome comes from the
    // argument of CloseFullscreenAd.
    if (presentation_ == AdPresentation::Placeholder) {
        active_ = FullscreenAd{FullscreenKind::Rewarded, std::string(texts::kPlaceholderAdLabel)};
        activeRewarded_ = std::move(done);
        activeTarget_ = target;
        return;
    }
    PostSelf([this, result = rewardedScript.Next(), done = std::move(done), target] {
        FinishShow();
        if (done && TargetWanted(target)) done(result);
    });
}

// The slot is freed at once, but the reload and the callback wait for the queue. After an
// interstitial closes, showing another before the queue runs is still refused, since
// interstitialLoaded_ is false until FinishShow.
bool LocalAds::CloseFullscreenAd(RewardedResult result) {
    if (!active_) return false;
    const FullscreenKind kind = active_->kind;
    auto closed = std::move(activeClosed_);
    auto rewarded = std::move(activeRewarded_);
    const Handle<Object> target = activeTarget_;
    active_.reset();
    // A moved-from std::function is left in an unspecified state, so both are emptied explicitly;
    // a stale callback could otherwise be picked up by a later close.
    activeClosed_ = {};
    activeRewarded_ = {};
    activeTarget_.Reset();
    PostSelf([this, kind, result, closed = std::move(closed), rewarded = std::move(rewarded), target] {
        // Comes before the target test, so the ads reload even when nobody is left to be told.
        FinishShow();
        if (!TargetWanted(target)) return;
        if (kind == FullscreenKind::Interstitial) {
            if (closed) closed(true);
        } else if (rewarded) {
            rewarded(result);
        }
    });
    return true;
}

void LocalAds::OpenNativeAdPage(const NativeAdContent& content) {
    // Only a viewer can leave the advertiser's page; without one the click is counted and nothing stays open.
    if (presentation_ == AdPresentation::Placeholder) nativePage_ = content;
}

bool LocalAds::CloseNativeAdPage() {
    if (!nativePage_) return false;
    nativePage_.reset();
    return true;
}

std::unique_ptr<NativeAdLoader> LocalAds::CreateNativeAdLoader(std::string adUnitId, Handle<Object> target) {
    return std::make_unique<LocalNativeAdLoader>(*this, std::move(adUnitId), target);
}

}  // namespace engine::services

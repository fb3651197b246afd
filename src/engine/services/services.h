// The services registry: the composition root installs the platform services here and game code finds them.
#pragma once
#include <filesystem>
#include <memory>

#include "engine/services/ads.h"
#include "engine/services/analytics.h"
#include "engine/services/completion_queue.h"
#include "engine/services/purchases.h"
#include "engine/services/share.h"

namespace engine {
class Engine;
}

namespace engine::services {

/// Owns one engine's completion queue and the platform services, starting with the local stand-ins writing under the
/// data folder. The newest live registry is the current one (the one the static accessors reach); it must be
/// destroyed before its engine and in reverse order of creation.
class Services {
public:
    Services(Engine& engine, std::filesystem::path dataFolder);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Throws NullReferenceError when no registry is live.
    [[nodiscard]] static Services& Current();
    [[nodiscard]] static Services* CurrentOrNull();

    // What game code calls
    [[nodiscard]] static AdsService& Ads() { return *Current().ads_; }
    [[nodiscard]] static PurchaseService& Purchases() { return *Current().purchases_; }
    [[nodiscard]] static EventAnalytics& Events() { return *Current().events_; }
    [[nodiscard]] static ProgressionAnalytics& Progression() { return *Current().progression_; }
    [[nodiscard]] static ShareSheet& Share() { return *Current().share_; }
    [[nodiscard]] static ScreenCapture& Screen() { return *Current().screen_; }

    [[nodiscard]] CompletionQueue& Completions() { return queue_; }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // Replacing a service; a null one is refused with an EngineError (the old one stays). Work queued by the old one is dropped.
    template <class T>
    T& InstallAds(std::unique_ptr<T> service) {
        return Install(ads_, std::move(service));
    }
    template <class T>
    T& InstallPurchases(std::unique_ptr<T> service) {
        return Install(purchases_, std::move(service));
    }
    template <class T>
    T& InstallEvents(std::unique_ptr<T> service) {
        return Install(events_, std::move(service));
    }
    template <class T>
    T& InstallProgression(std::unique_ptr<T> service) {
        return Install(progression_, std::move(service));
    }
    template <class T>
    T& InstallShare(std::unique_ptr<T> service) {
        return Install(share_, std::move(service));
    }
    template <class T>
    T& InstallScreen(std::unique_ptr<T> service) {
        return Install(screen_, std::move(service));
    }

    /// The installed service as its concrete type (a stand-in, to script it), or null.
    template <class T>
    [[nodiscard]] T* AdsAs() const {
        return dynamic_cast<T*>(ads_.get());
    }
    template <class T>
    [[nodiscard]] T* PurchasesAs() const {
        return dynamic_cast<T*>(purchases_.get());
    }
    template <class T>
    [[nodiscard]] T* EventsAs() const {
        return dynamic_cast<T*>(events_.get());
    }
    template <class T>
    [[nodiscard]] T* ProgressionAs() const {
        return dynamic_cast<T*>(progression_.get());
    }
    template <class T>
    [[nodiscard]] T* ShareAs() const {
        return dynamic_cast<T*>(share_.get());
    }

private:
    template <class Base, class T>
    static T& Install(std::unique_ptr<Base>& slot, std::unique_ptr<T> service) {
        if (!service) ThrowNullService();
        T& ref = *service;
        slot = std::move(service);
        return ref;
    }
    [[noreturn]] static void ThrowNullService();

    Services* previous_;
    std::filesystem::path dataFolder_;
    CompletionQueue queue_;  // declared before the services so it outlives them
    std::unique_ptr<AdsService> ads_;
    std::unique_ptr<PurchaseService> purchases_;
    std::unique_ptr<EventAnalytics> events_;
    std::unique_ptr<ProgressionAnalytics> progression_;
    std::unique_ptr<ShareSheet> share_;
    std::unique_ptr<ScreenCapture> screen_;
};

}  // namespace engine::services

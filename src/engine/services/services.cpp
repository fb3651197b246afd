// The services registry and its default stand-ins.
#include "engine/services/services.h"

#include "engine/errors.h"
#include "engine/services/local_ads.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_purchases.h"
#include "engine/services/local_share.h"
#include "engine/services/service_texts.h"

namespace engine::services {
namespace {
// Live registries form a chain through previous_: building one makes it current, and destroying
// the current one brings back its predecessor. The header's static accessors go through Current,
// so they reach whichever registry this pointer names.
Services* current = nullptr;
}

Services::Services(Engine& engine, std::filesystem::path dataFolder)
    : previous_(current),
      dataFolder_(std::move(dataFolder)),
      queue_(engine),
      ads_(std::make_unique<LocalAds>(queue_)),
      purchases_(std::make_unique<LocalPurchases>(queue_)),
      events_(std::make_unique<FileEventAnalytics>(queue_, dataFolder_)),
      progression_(std::make_unique<FileProgressionAnalytics>(dataFolder_)),
      share_(std::make_unique<LocalShareSheet>(queue_, dataFolder_)),
      screen_(std::make_unique<NoScreenCapture>()) {
    // Set only after every member is built: if a service's constructor throws, current still names
    // the earlier registry.
    current = this;
}

Services::~Services() {
    if (current == this) current = previous_;
}

Services& Services::Current() {
    if (!current) throw NullReferenceError(std::string(texts::kNoServices));
    return *current;
}

Services* Services::CurrentOrNull() { return current; }

// Defined here so that the header's Install template does not need the definition of EngineError.
void Services::ThrowNullService() { throw EngineError(std::string(texts::kNullService)); }

}  // namespace engine::services

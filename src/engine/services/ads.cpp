// The shared half of native-ad loaders.
#include "engine/services/ads.h"

namespace engine::services {

NativeAdLoader::NativeAdLoader(std::string adUnitId, Handle<Object> target)
    : adUnitId_(std::move(adUnitId)), target_(target) {}

}  // namespace engine::services

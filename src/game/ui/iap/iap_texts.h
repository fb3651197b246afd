// Fixed texts of the premium-cash store.
#pragma once
#include <string_view>

namespace game::iap_texts {

inline constexpr std::string_view kErrorOccurred = "Error occurred: ";
inline constexpr std::string_view kNoStore = "ProductController: no store front is live";
inline constexpr std::string_view kNoProgramManager = "IAPManager: no program manager to credit the premium cash";

}  // namespace game::iap_texts

// The premium-cash packs the store sells: their product names and the local purchase stand-in's catalogue.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine::services {
class LocalPurchases;
}

namespace game {

/// The store's products in the order of their values 0 to 4, as the purchase service names them.
enum class product { cash_1650 = 0, cash_830 = 1, cash_400 = 2, cash_150 = 3, cash_50 = 4 };

inline constexpr std::array<std::string_view, 5> kProductNames = {"cash_1650", "cash_830", "cash_400", "cash_150",
                                                                  "cash_50"};

[[nodiscard]] inline std::string ProductName(product _product) {
    return std::string(kProductNames[static_cast<std::size_t>(_product)]);
}

/// Puts the five packs, each adding the premium cash its name says, with their prices into the local stand-in.
void ConfigureStoreCatalogue(engine::services::LocalPurchases& purchases);

}  // namespace game

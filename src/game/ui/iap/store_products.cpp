// The local purchase stand-in's catalogue of the five premium-cash packs.
#include "game/ui/iap/store_products.h"

#include "engine/services/local_purchases.h"

namespace game {

void ConfigureStoreCatalogue(engine::services::LocalPurchases& purchases) {
    purchases.SetProduct({"cash_1650", 1650, "$19.99", "1650 cash"});
    purchases.SetProduct({"cash_830", 830, "$9.99", "830 cash"});
    purchases.SetProduct({"cash_400", 400, "$4.99", "400 cash"});
    purchases.SetProduct({"cash_150", 150, "$1.99", "150 cash"});
    purchases.SetProduct({"cash_50", 50, "$0.99", "50 cash"});
}

}  // namespace game

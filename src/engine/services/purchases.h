// The in-app purchase port: start the store for a list of products, read their prices, buy one.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/script.h"

namespace engine::services {

enum class PurchaseStatus { Success, Failed, Cancelled };

/// A product as the store's settings describe it; `value` is the integer the game reads (e.g. the cash a pack adds).
struct ProductRecord {
    std::string id;
    int value = 0;
    std::string price;  ///< the store's localised price text, e.g. "$0.99"
    std::string title;  ///< the store's name of the product as a buyer reads it, e.g. "150 cash"
    bool operator==(const ProductRecord&) const = default;
};

struct PurchaseResult {
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string message;
    ProductRecord product;  ///< the bought product's record; its id alone when the product is unknown
};

/// The store as the game sees it, called on the main thread. Completions run on the main thread through the completion queue; one given a set
/// target is skipped when the target has been destroyed.
class PurchaseService {
public:
    using InitialisedCallback = std::function<void(const ServiceResult&)>;
    using PurchaseCallback = std::function<void(const PurchaseResult&)>;

    PurchaseService() = default;
    virtual ~PurchaseService() = default;
    PurchaseService(const PurchaseService&) = delete;
    PurchaseService& operator=(const PurchaseService&) = delete;

    /// May be called again (each load of the store's scene does); each call completes.
    virtual void Initialise(std::vector<std::string> productIds, InitialisedCallback done,
                            Handle<Object> target = {}) = 0;
    [[nodiscard]] virtual bool IsInitialised() const = 0;
    /// Empty until a start that offered the product has succeeded.
    [[nodiscard]] virtual std::string LocalisedPrice(const std::string& productId) const = 0;
    /// Completes exactly once, refusals included.
    virtual void Buy(const std::string& productId, PurchaseCallback done, Handle<Object> target = {}) = 0;
};

}  // namespace engine::services

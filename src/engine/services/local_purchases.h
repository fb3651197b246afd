// The local purchase stand-in: a configurable catalogue, scripted outcomes, and a Buy/Cancel question for the UI.
#pragma once
#include <memory>
#include <optional>
#include <set>

#include "engine/services/completion_queue.h"
#include "engine/services/purchases.h"

namespace engine::services {

/// Whether a purchase ends at once with the scripted outcome or waits for the player's Buy or Cancel.
enum class PurchaseConfirmation { Automatic, AskUser };

/// A scripted purchase outcome; an empty message takes the status's default text.
struct PurchaseOutcome {
    PurchaseStatus status = PurchaseStatus::Success;
    std::string message;
};

/// Owns the catalogue, the products offered by the last successful start, the scripted answers and the purchase
/// waiting for the player. Every result goes through the completion queue.
class LocalPurchases final : public PurchaseService {
public:
    explicit LocalPurchases(CompletionQueue& queue, std::vector<ProductRecord> catalogue = {},
                            PurchaseConfirmation confirmation = PurchaseConfirmation::Automatic);
    ~LocalPurchases() override;

    // PurchaseService
    void Initialise(std::vector<std::string> productIds, InitialisedCallback done, Handle<Object> target = {}) override;
    [[nodiscard]] bool IsInitialised() const override { return initialised_; }
    [[nodiscard]] std::string LocalisedPrice(const std::string& productId) const override;
    void Buy(const std::string& productId, PurchaseCallback done, Handle<Object> target = {}) override;

    // Configuration and scripting
    /// Adds the product, or replaces the one with its id.
    void SetProduct(ProductRecord product);
    void SetConfirmation(PurchaseConfirmation confirmation) { confirmation_ = confirmation; }
    Script<ServiceResult> initialiseScript{ServiceResult::Ok()};
    Script<PurchaseOutcome> purchaseScript{PurchaseOutcome{}};  ///< used with Automatic confirmation

    // The desktop question
    /// The product waiting for the player's Buy or Cancel.
    [[nodiscard]] std::optional<ProductRecord> PendingPurchase() const;
    bool ConfirmPendingPurchase();  ///< false when nothing is pending
    bool CancelPendingPurchase();

    [[nodiscard]] int InitialiseCalls() const { return initialiseCalls_; }
    [[nodiscard]] int Purchases() const { return purchases_; }  ///< purchases that ended in success

private:
    struct Pending {
        ProductRecord product;
        PurchaseCallback done;
        Handle<Object> target;
    };
    [[nodiscard]] const ProductRecord* Find(const std::string& id) const;
    void Complete(PurchaseResult result, PurchaseCallback done, Handle<Object> target);
    void Resolve(PurchaseStatus status);

    CompletionQueue& queue_;
    std::vector<ProductRecord> catalogue_;
    PurchaseConfirmation confirmation_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  ///< queued work holds it weakly
    std::set<std::string> offered_;
    bool initialised_ = false;
    std::optional<Pending> pending_;
    int initialiseCalls_ = 0;
    int purchases_ = 0;
};

}  // namespace engine::services

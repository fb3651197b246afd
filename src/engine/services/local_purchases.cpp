// The local purchase stand-in.
#include "engine/services/local_purchases.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/services/service_texts.h"

namespace engine::services {
namespace {
[[nodiscard]] std::string DefaultMessage(PurchaseStatus status) {
    switch (status) {
        case PurchaseStatus::Success: return {};
        case PurchaseStatus::Failed: return std::string(texts::kPurchaseFailed);
        case PurchaseStatus::Cancelled: return std::string(texts::kPurchaseCancelled);
    }
    // Reached only by a value outside the enumerators; running off the end of a non-void function
    // would be undefined behaviour.
    return {};
}

}  // namespace

LocalPurchases::LocalPurchases(CompletionQueue& queue, std::vector<ProductRecord> catalogue,
                               PurchaseConfirmation confirmation)
    : queue_(queue), confirmation_(confirmation) {
    // Going through SetProduct means a repeated id in the given list collapses to one entry,
    // holding the last record at the first one's position.
    for (auto& product : catalogue) SetProduct(std::move(product));
}

LocalPurchases::~LocalPurchases() = default;

void LocalPurchases::SetProduct(ProductRecord product) {
    auto it = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const auto& p) { return p.id == product.id; });
    if (it != catalogue_.end()) {
        *it = std::move(product);
    } else {
        catalogue_.push_back(std::move(product));
    }
}

// The pointer refers into the catalogue vector, so a later SetProduct may change the record or, by
// appending, invalidate the pointer. Copy what must outlast the call.
const ProductRecord* LocalPurchases::Find(const std::string& id) const {
    auto it = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const auto& p) { return p.id == id; });
    return it == catalogue_.end() ? nullptr : &*it;
}

void LocalPurchases::Initialise(std::vector<std::string> productIds, InitialisedCallback done, Handle<Object> target) {
    ++initialiseCalls_;
    queue_.Post([this, life = std::weak_ptr<int>(life_), result = initialiseScript.Next(), ids = std::move(productIds),
                 done = std::move(done), target] {
        if (life.expired()) return;
        // A failed start leaves offered_ and initialised_ as they were, so products from an
        // earlier successful start stay on sale.
        if (result.ok) {
            std::set<std::string> offered;
            for (const auto& id : ids) {
                // The catalogue is consulted when the queued work runs, so products added after
                // the call still count. With a catalogue of a and b, asking for a and c offers a
                // and logs one warning for c.
                if (Find(id)) {
                    offered.insert(id);
                } else {
                    Log::Warning(texts::ProductNotInCatalogue(id));
                }
            }
            // The new set replaces the old one rather than adding to it; ids from an earlier start
            // that are not asked for again are no longer offered.
            offered_ = std::move(offered);
            initialised_ = true;
        }
        if (done && TargetWanted(target)) done(result);
    });
}

std::string LocalPurchases::LocalisedPrice(const std::string& productId) const {
    if (!initialised_ || !offered_.contains(productId)) return {};
    // Find cannot return null here: an id enters offered_ only after being found, and SetProduct
    // replaces or appends but never removes.
    return Find(productId)->price;
}

// Results reach the caller through the queue, so a callback never runs inside Buy, Confirm or
// Cancel. A success is counted first, even when the target has gone and the callback is skipped.
void LocalPurchases::Complete(PurchaseResult result, PurchaseCallback done, Handle<Object> target) {
    queue_.Post([this, life = std::weak_ptr<int>(life_), result = std::move(result), done = std::move(done), target] {
        if (life.expired()) return;
        if (result.status == PurchaseStatus::Success) ++purchases_;
        if (done && TargetWanted(target)) done(result);
    });
}

void LocalPurchases::Buy(const std::string& productId, PurchaseCallback done, Handle<Object> target) {
    // A product in the catalogue that was not offered at initialisation counts as unknown.
    const ProductRecord* product = offered_.contains(productId) ? Find(productId) : nullptr;
    std::string refusal;
    if (!initialised_) {
        refusal = texts::kStoreNotInitialised;
    } else if (!product) {
        refusal = texts::UnknownProduct(productId);
    } else if (pending_) {
        refusal = texts::kPurchaseInProgress;
    }
    // An empty refusal means the purchase may go ahead, so the refusal texts must not be empty:
    // the code below dereferences product without a further check.
    if (!refusal.empty()) {
        // The result carries a record even for an unknown product: just the requested id, with the
        // other fields zero or empty.
        ProductRecord record = product ? *product : ProductRecord{productId, 0, {}, {}};
        Complete(PurchaseResult{PurchaseStatus::Failed, std::move(refusal), std::move(record)}, std::move(done),
                 target);
        return;
    }
    if (confirmation_ == PurchaseConfirmation::AskUser) {
        // The product is copied, so a catalogue change while the question is open does not alter
        // what the player is buying. One purchase can wait at a time; another Buy is refused until
        // this one is resolved.
        pending_ = Pending{*product, std::move(done), target};
        return;
    }
    PurchaseOutcome outcome = purchaseScript.Next();
    // A scripted message wins; the default fills in only when it is empty. For a success the
    // default is empty too.
    if (outcome.message.empty()) outcome.message = DefaultMessage(outcome.status);
    Complete(PurchaseResult{outcome.status, std::move(outcome.message), *product}, std::move(done), target);
}

std::optional<ProductRecord> LocalPurchases::PendingPurchase() const {
    if (!pending_) return std::nullopt;
    return pending_->product;
}

// Requires a pending purchase, which both callers check first. The slot is cleared before the
// result is queued, so a callback may start a new purchase.
void LocalPurchases::Resolve(PurchaseStatus status) {
    Pending pending = std::move(*pending_);
    pending_.reset();
    Complete(PurchaseResult{status, DefaultMessage(status), std::move(pending.product)}, std::move(pending.done),
             pending.target);
}

bool LocalPurchases::ConfirmPendingPurchase() {
    if (!pending_) return false;
    Resolve(PurchaseStatus::Success);
    return true;
}

bool LocalPurchases::CancelPendingPurchase() {
    if (!pending_) return false;
    Resolve(PurchaseStatus::Cancelled);
    return true;
}

}  // namespace engine::services

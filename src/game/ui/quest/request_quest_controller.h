// One requested item of a quest: its icon and the amount, or held against needed when the line counts.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "kaddo/inventory_item.h"

namespace game {

class PoolerContainer;

/// Owns the requested pair while it counts; a pooled line, idle exactly while inactive.
class RequestQuestController : public engine::Component {
public:
    RequestQuestController() = default;
    RequestQuestController(const RequestQuestController&) = delete;
    RequestQuestController& operator=(const RequestQuestController&) = delete;

    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtAmount;
    bool isUpdated = false;  ///< set in the template: the line shows the bag's count against the need every frame
    Torvane::Kaddo::InventoryItem::ItemAmountInstance item;  ///< the requested pair; kept only when counting

    /// Fills the line with a requested pair and shows it.
    void Initialize(const Torvane::Kaddo::InventoryItem::ItemAmountInstance& _item);

    /// "held/needed" for a pair, with the held amount read from the bag (0 without one).
    [[nodiscard]] static std::string CountText(const Torvane::Kaddo::InventoryItem::ItemAmountInstance& _item);

protected:
    void Update() override;
};

/// Takes one line from `pool` per requested pair, in order, into `lines`; a pool that hands out nothing skips
/// that pair with a warning on `context`.
void SpawnRequestLines(PoolerContainer* pool,
                       const std::vector<Torvane::Kaddo::InventoryItem::ItemAmountInstance>& requests,
                       std::vector<engine::Handle<RequestQuestController>>& lines, const engine::Object* context);

}  // namespace game

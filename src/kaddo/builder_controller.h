// The timed build queue: BuilderController consumes crafting requirements, counts its builds down and hands them out.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "kaddo/build.h"
#include "kaddo/inventory_item.h"

namespace Torvane::Kaddo {

class InventoryController;
class KaddoController;

/// A build queue: owns up to `MaximumBuildAmount` builds, running and finished but not yet collected, in order of
/// addition. All of them count down together every frame; the queue is a set of parallel slots, not a sequence.
class BuilderController : public engine::Component {
public:
    using BuildRef = std::shared_ptr<Build>;

    BuilderController() = default;

    [[nodiscard]] int MaximumBuildAmount() const { return m_MaximumBuildAmount; }
    /// A negative maximum stores 0, which refuses every build.
    void MaximumBuildAmount(int value) { m_MaximumBuildAmount = value < 0 ? 0 : value; }
    [[nodiscard]] bool UseGlobalStorage() const { return m_UseGlobalStorage; }
    void SetGlobalAccess(bool useGlobal) { m_UseGlobalStorage = useGlobal; }

    /// A copy of the queue, so callers may keep builds while the queue changes.
    [[nodiscard]] std::vector<BuildRef> Builds() const { return m_Builds; }
    [[nodiscard]] int BuildAmount() const { return static_cast<int>(m_Builds.size()); }
    /// The build added last, or none on an empty queue.
    [[nodiscard]] BuildRef LastAddedBuild() const { return m_Builds.empty() ? nullptr : m_Builds.back(); }
    [[nodiscard]] bool HasAvailableSpace() const { return BuildAmount() < m_MaximumBuildAmount; }

    ItemEvent AddEvent;  ///< raised with the registry's item when the queue accepts a build, before it is listed

    /// A build of the item with its own build time; false for no item or a full queue.
    bool Add(InventoryItem* i);
    /// A build of the registry's item with that identifier; false when the identifier does not resolve.
    bool Add(int itemID);
    /// Lists a build when there is space, raising AddEvent first; logs either way.
    bool Add(int itemID, float buildtime);

    /// A build of the item can start: there is space and its requirements are held (with the global storage when
    /// that is switched on).
    [[nodiscard]] bool CheckCrafting(const InventoryItem* craftItem, const InventoryController* checkInventory) const;
    /// Tests CheckCrafting itself, then consumes the requirements (the global storage pays first when switched on)
    /// and lists the build. A refusal consumes nothing. True when the build was listed.
    bool StartCrafting(InventoryItem* craftItem, InventoryController* checkInventory);
    /// Hands a finished build's item to the inventory and drops the build; an unfinished build is refused silently,
    /// one whose item cannot be handed over with a logged error. A refused build stays in the queue.
    bool CollectBuild(const BuildRef& build, InventoryController* targetInventory);

    // Enumeration walks the builds in queue order.
    [[nodiscard]] auto begin() const { return m_Builds.begin(); }
    [[nodiscard]] auto end() const { return m_Builds.end(); }

protected:
    void Update() override;

private:
    [[nodiscard]] static KaddoController* MainController();

    int m_MaximumBuildAmount = 3;
    bool m_UseGlobalStorage = false;  ///< see texts::UseGlobalStorageTooltip
    std::vector<BuildRef> m_Builds;
};

}  // namespace Torvane::Kaddo

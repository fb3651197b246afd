// Authored list assets: InventoryItemList (definitions, with a random pick) and InventoryItemAmountList (pairs).
#pragma once
#include <vector>

#include "kaddo/inventory_item.h"

namespace Torvane::Kaddo {

/// An authored list of item definitions; refers to the definitions, owns none. Read-only at run time.
class InventoryItemList {
public:
    std::vector<InventoryItem*> Items;  ///< "List Settings"

    /// One of the items, chosen uniformly; an empty list raises a KaddoError (texts::EmptyItemList).
    [[nodiscard]] InventoryItem* RandomItem() const;

    [[nodiscard]] auto begin() const { return Items.begin(); }
    [[nodiscard]] auto end() const { return Items.end(); }
};

/// An authored list of item and amount pairs (copied records); read-only at run time.
class InventoryItemAmountList {
public:
    std::vector<InventoryItem::ItemAmountInstance> Items;  ///< "List Settings"

    [[nodiscard]] int ItemAmount() const { return static_cast<int>(Items.size()); }

    [[nodiscard]] auto begin() const { return Items.begin(); }
    [[nodiscard]] auto end() const { return Items.end(); }
};

}  // namespace Torvane::Kaddo

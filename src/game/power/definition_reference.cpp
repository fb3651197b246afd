// Item definitions as constant arguments of authored calls.
#include "game/power/definition_reference.h"

#include "kaddo/inventory_item.h"

namespace game {

DefinitionReference::DefinitionReference(Torvane::Kaddo::InventoryItem* item)
    : item_(item), name_(item ? item->ItemName() : std::string()) {}

}  // namespace game

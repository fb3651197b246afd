// Fixed log texts of the build queue, the storages, the item lists, the loot boxes, the adapter and the utilities.
#pragma once
#include <string>
#include <string_view>

namespace Torvane::Kaddo::texts {

// Build queue.
inline constexpr std::string_view FinishedItemBuild = "Finished item build ";
inline constexpr std::string_view UseGlobalStorageTooltip =
    "If enabled the globalstorage will automatically will be included in item crafts. The global storage needs to be "
    "enabled for this!";
inline std::string AddedToBuilder(int id) { return "Added item with ID " + std::to_string(id) + " to Builder!"; }
inline std::string BuilderFull(int id) {
    return "Item with ID " + std::to_string(id) +
           " was not added because the builder already had too many active builds!";
}
/// `objectText` is the item's object text; empty when there is no item, which still reads as a sentence.
inline std::string CollectRefused(std::string_view objectText) {
    return "Item " + std::string(objectText) + "could not be added to Builder!";
}
inline std::string Collected(std::string_view objectText) {
    return "Added item with ID " + std::string(objectText) +
           " to player inventory and removed the build from the builder!";
}

// Storages.
inline constexpr std::string_view GlobalStorageName = "GlobalStorage";
inline constexpr std::string_view StorageWithoutInventory =
    "The storage has no inventory of its own on its object; nothing was moved.";
inline constexpr std::string_view MoveWithoutInventory =
    "A storage move was asked without an inventory; nothing was moved.";

// Item lists (asset menu entries and default file names, for the authoring side).
inline constexpr std::string_view ItemListMenu = "Kaddo/Lists/Item List";
inline constexpr std::string_view ItemListFileName = "Item List";
inline constexpr std::string_view ItemAmountListMenu = "Kaddo/Lists/Item Amount List";
inline constexpr std::string_view ItemAmountListFileName = "Item Amount List";
inline constexpr std::string_view EmptyItemList = "This item list contains no elements!";

// Loot boxes and the inventory adapter.
inline constexpr std::string_view LootBoxWithoutInventory =
    "Error while creating lootbox items! The lootbox had no inventory!";
inline constexpr std::string_view WrapperWithoutInventory =
    "The inventory adapter has no inventory to listen to; it forwards nothing.";

// Utilities. The missing "not" in the first line is how the line has always read; tools grep for it.
inline constexpr std::string_view NoRandomElement = "Could return a random element because the list had none!";
inline constexpr std::string_view IsNotNullUnlabelled = "Object check was null! Checked for IsNotNull.";
inline std::string IsNullFailed(std::string_view objectName) {
    return "Object " + std::string(objectName) + " was not null! Checked for IsNull.";
}
inline std::string IsNotNullFailed(std::string_view checkedFor) {
    return "Object check for " + std::string(checkedFor) + " failed! The value was null";
}
inline constexpr std::string_view SortWithoutContainer = "SortChildrenByName was called without a container.";

}  // namespace Torvane::Kaddo::texts

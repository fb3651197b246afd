// Fixed texts of the framework's own screens: log lines, error messages, template paths and shader value names.
#pragma once
#include <string>
#include <string_view>

namespace Torvane::Kaddo::ui_texts {

// Stored templates by resource path.
inline constexpr std::string_view ItemElementPath = "ItemElement";
// These constants are views of string literals, which live as long as the program, so they can be
// kept or passed on freely. Code that needs a std::string has to copy explicitly, as
// RegisterKaddoTemplates does.
inline constexpr std::string_view SimpleItemDisplayPath = "SimpleItemDisplay";
inline constexpr std::string_view BuilderElementPath = "BuilderElement";

// Shader values of the row materials.
inline constexpr std::string_view ActiveValue = "_Active";
inline constexpr std::string_view RandomizerValue = "_Randomizer";
// The build row template sets this value and ProgressShader reads it by the same name; a literal
// spelled differently on one side would leave the bar not following the progress.
inline constexpr std::string_view ProgressValue = "_Progress";

// Item widgets.
inline constexpr std::string_view ItemTemplateMissing = "Item HUD object could not be read from resources!";
inline constexpr std::string_view ItemPrefabMissing = "Item PRefab was not defined!";
inline constexpr std::string_view ItemElementWithoutItem =
    "An item element was asked to show its fields without an item!";
inline constexpr std::string_view SimpleImageLabel = "Simple ItemElement Image";
inline constexpr std::string_view SimpleTextLabel = "Simple ItemElement Text";
inline constexpr std::string_view SimpleAmountLabel = "Simple ItemElement Amount";
inline constexpr std::string_view RequirementGroupLabel = "Item details requirement group";
inline constexpr std::string_view SimpleRowName = "ItemInstance_";
// Ends in a space so the value can be appended directly, giving "Maximum: 5".
inline constexpr std::string_view MaximumPrefix = "Maximum: ";
inline constexpr std::string_view CraftableWord = "Craftable";
inline constexpr std::string_view NotCraftableWord = "Not Craftable";
inline constexpr std::string_view NoneAmount = "None";
// Spells out the template name itself instead of using SimpleItemDisplayPath, so renaming the
// template means editing this text too.
inline constexpr std::string_view NoSimpleRowTemplate =
    "There is no simple item row template (SimpleItemDisplay); no rows were made.";
inline constexpr std::string_view NoNeededItemsList = "There was no list to display for needed items!";
inline constexpr std::string_view NeededItemsWithoutLayout =
    "The needed items panel has no item layout; no rows were made.";
// Covers two causes, the camera and the canvas scaler, so the line alone doesn't tell which one is
// absent.
inline constexpr std::string_view NeededItemsWithoutCamera =
    "The needed items panel cannot follow its object: the scene has no main camera or no canvas scaler.";
// Kept apart from the camera message so that the log tells a missing object from a screen whose
// size is zero.
inline constexpr std::string_view NeededItemsWithoutScreen =
    "The needed items panel cannot follow its object: the screen has no size.";

// Builder screen.
inline constexpr std::string_view BuilderShowWithoutTargets =
    "You are trying to open a builder HUD without defining which builder and inventory should be targeted! This is "
    "not allowed!";
inline constexpr std::string_view CraftingLayoutLabel = "Crafting Layout";
inline constexpr std::string_view LastSelectedLabel = "Last Selected Crafting Item";
inline constexpr std::string_view BuildCompletionLabel = "Build completion element";
inline constexpr std::string_view CouldNotAddBuild =
    "Could not add build because the players didnt have all required items!";
// The trailing space separates the item's name when it is appended.
inline constexpr std::string_view CompletedItemBuild = "Completed item build: ";
inline constexpr std::string_view BuilderTemplateMissing = "Builder HUD object could not be read from resources!";
inline constexpr std::string_view BuildRowsWithoutLayout =
    "The builder HUD has no build layout; no build rows were made.";
inline constexpr std::string_view NoRegistryForCrafting =
    "The builder HUD found no item registry; no craftable items are listed.";
// Quotes the rejected input, so stray characters and empty input show up in the log: "12a" gives
// Input value "12a" could not be converted into a number! with a space at the end. The view is
// copied into a std::string before it is joined to the other parts.
inline std::string AmountNotANumber(std::string_view stripped) {
    return "Input value \"" + std::string(stripped) + "\" could not be converted into a number! ";
}

// Storage screen.
inline constexpr std::string_view StorageShowWithoutTargets =
    "You are trying to open a storage HUD without defining which storage and inventory should be targeted! This is "
    "not allowed!";
// Names the side and the item for which no row was made: true with "Wood" gives "The storage HUD
// has no inventory column; no row was made for Wood.", while false puts "storage" in the same
// place.
inline std::string StorageRowWithoutColumn(bool inventorySide, std::string_view itemName) {
    // Starting from a std::string makes each + a string join. The parentheses are needed because +
    // binds tighter than ?:.
    return std::string("The storage HUD has no ") + (inventorySide ? "inventory" : "storage") +
           " column; no row was made for " + std::string(itemName) + ".";
}

// Grid panel and layout helpers.
inline constexpr std::string_view GridWithoutInventory =
    "The grid inventory panel was given no inventory; it listens to nothing new.";
// One text for either missing part, the template or the container; check both when it appears.
inline constexpr std::string_view GridWithoutTemplate =
    "The grid inventory panel has no row template or no container; no row was made.";
inline constexpr std::string_view ResetOffsetsWithoutRect = "ResetOffsets needs a layout rectangle on its object.";
inline constexpr std::string_view ShowIfNoChildrenWithoutTransform = "ShowIfNoChildren has no transform to watch.";

// Sample scene.
inline constexpr std::string_view SampleMissingReference =
    "The example world controller is missing one of its storage, builder, inventory or screen references.";
inline constexpr std::string_view SampleWithoutCamera = "The example world controller needs a main camera.";
inline constexpr std::string_view SampleBagHeader = "Your bag";
inline constexpr std::string_view SampleSharedHeader = "Shared storage";
// Begins with a space because it follows a name, as in "Chair needs".
inline constexpr std::string_view SampleNeedsSuffix = " needs";
// Explains the numbers SampleHeldOfNeeded writes, in the same order: held before the slash, needed
// after it. Change the two together.
inline constexpr std::string_view SampleNeedsCaption = "bag + storage / needed";
/// What the needed-items panel shows for one requirement: held, then needed.
inline std::string SampleHeldOfNeeded(int held, int needed) {
    // Neither number is limited, so a surplus stays visible: 3 held of 5 needed gives "3/5", and
    // 12 held gives "12/5".
    return std::to_string(held) + "/" + std::to_string(needed);
}

}  // namespace Torvane::Kaddo::ui_texts

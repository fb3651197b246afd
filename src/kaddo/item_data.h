// The authored item format: JSON files of definitions under a folder, loaded in three passes, and the kinds registry.
//
// A file holds an array of entries; each entry is one definition with the field names of InventoryItem:
//   { "kind": "Item", "asset": "Coin", "m_ItemName": "Coin", "m_MaxAmount": 99999, "m_flags": ["Sellable"],
//     "m_CraftingRequirements": [ { "Item": "Wood", "Amount": 3 } ] }
// Absent fields take the definition's defaults; "kind" defaults to "Item" and "asset" to the item name.
// Pass 1 parses every file, pass 2 resolves references by item name (ignoring case), pass 3 validates.
// Game kinds register themselves by kind name and read their own fields through the same entry reader.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/errors.h"
#include "kaddo/inventory_item.h"

namespace Torvane::Kaddo {

/// Authored item data that cannot be used; the message names the file, the entry and the field.
class ItemDataError : public engine::EngineError {
public:
    ItemDataError(std::string file, int entry, std::string entryName, std::string field, std::string problem);

    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] int Entry() const { return entry_; }  ///< index in its file; -1 for a problem of the whole file
    [[nodiscard]] const std::string& EntryName() const { return entryName_; }
    [[nodiscard]] const std::string& Field() const { return field_; }
    [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    int entry_;
    std::string entryName_;
    std::string field_;
    std::string problem_;
};

/// Typed, checked reads of one authored entry; remembers which fields were read so unknown ones are reported.
class ItemEntryReader {
public:
    ItemEntryReader(const nlohmann::ordered_json& entry, std::string file, int index);

    [[nodiscard]] bool Has(std::string_view field) const;
    [[nodiscard]] int Int(std::string_view field, int fallback);
    [[nodiscard]] float Float(std::string_view field, float fallback);
    [[nodiscard]] bool Bool(std::string_view field, bool fallback);
    [[nodiscard]] std::string Text(std::string_view field, std::string fallback);
    [[nodiscard]] std::vector<std::string> Texts(std::string_view field);
    /// The raw value (or null when absent), marked as read.
    [[nodiscard]] const nlohmann::ordered_json& Raw(std::string_view field);

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    [[nodiscard]] std::vector<std::string> UnreadFields() const;
    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] int Index() const { return index_; }
    void SetEntryName(std::string name) { name_ = std::move(name); }

private:
    const nlohmann::ordered_json* Find(std::string_view field);

    const nlohmann::ordered_json& entry_;
    std::string file_;
    int index_;
    std::string name_;
    std::vector<std::string> read_;
};

/// Finds a definition of the folder by item name (ignoring case); fails naming `field` when none matches.
using ItemNameResolver = std::function<InventoryItem*(std::string_view name, std::string_view field)>;

/// How one authored kind is made: `create` builds the definition from the common settings and reads the kind's
/// own fields; `resolve` (optional) resolves the kind's references; `validate` (optional) checks the result.
struct ItemKind {
    std::function<std::unique_ptr<InventoryItem>(InventoryItemSettings settings, ItemEntryReader& entry)> create;
    std::function<void(InventoryItem& item, ItemEntryReader& entry, const ItemNameResolver& resolve)> resolve;
    std::function<void(const InventoryItem& item, ItemEntryReader& entry)> validate;
};

/// Registers (or replaces) a kind; "Item" is registered from the start and makes plain definitions.
void RegisterItemKind(std::string kind, ItemKind factory);

/// The definitions of one folder, in file-name order and then entry order; owns them.
class LoadedItems {
public:
    [[nodiscard]] const std::vector<InventoryItem*>& Items() const { return items_; }

private:
    friend class ItemFolderLoader;
    std::vector<std::unique_ptr<InventoryItem>> owned_;
    std::vector<InventoryItem*> items_;
};

/// A rule of the program over one finished definition, run after the kind's own validation; fails through `entry`.
using ItemCheck = std::function<void(const InventoryItem& item, ItemEntryReader& entry)>;

/// Loads every *.json file directly under `folder`; a missing folder gives no definitions. Throws ItemDataError.
[[nodiscard]] LoadedItems LoadItemFolder(const std::filesystem::path& folder, const ItemCheck& check = {});

/// The resource folder `resourcePath` under the data root (or an absolute folder), loaded once and kept for the
/// whole program, so every caller gets the same definitions (identity matters). `check` runs on the first load
/// only. An empty or missing folder is looked at again next time.
[[nodiscard]] std::vector<InventoryItem*> LoadItemResources(const std::string& resourcePath,
                                                            const ItemCheck& check = {});
/// The folder resource paths are read from; the asset root (engine::AssetDatabase::DefaultRoot()) unless set.
void SetItemResourceRoot(std::filesystem::path root);
[[nodiscard]] std::filesystem::path ItemResourceRoot();

}  // namespace Torvane::Kaddo

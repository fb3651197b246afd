// Loading authored item definitions: parse, resolve references by name, validate.
#include "kaddo/item_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/assets.h"

namespace Torvane::Kaddo {

using Json = nlohmann::ordered_json;

namespace {

// These two keys are held as constants so that the read of a field and its failure messages use
// the same spelling.
constexpr std::string_view KindField = "kind";
constexpr std::string_view AssetField = "asset";

// Builds the message from whichever parts are known, for example: Items/a.json, entry 2 ("Coin"),
// field "m_MaxAmount": a stack must hold at least 1. A negative entry leaves out the entry name
// too.
std::string Describe(const std::string& file, int entry, const std::string& entryName, const std::string& field,
                     const std::string& problem) {
    std::string out = file;
    if (entry >= 0) {
        out += ", entry " + std::to_string(entry);
        if (!entryName.empty()) out += " (\"" + entryName + "\")";
    }
    if (!field.empty()) out += ", field \"" + field + "\"";
    return out + ": " + problem;
}

// The map is a local static, so a kind registered during static initialisation still finds it
// built with "Item" in it. Map nodes do not move, so a pointer to one kind survives the
// registration of others.
std::map<std::string, ItemKind, std::less<>>& Kinds() {
    static std::map<std::string, ItemKind, std::less<>> kinds{
        {"Item", ItemKind{[](InventoryItemSettings s, ItemEntryReader&) {
                              return std::make_unique<InventoryItem>(std::move(s));
                          },
                          {},
                          {}}}};
    return kinds;
}

// An absent rarity and an explicit null both give Common. The match is exact, so "rare" fails
// where "Rare" passes.
InventoryItem::RarityType ParseRarity(ItemEntryReader& r) {
    static const std::pair<std::string_view, InventoryItem::RarityType> names[] = {
        {"Common", InventoryItem::RarityType::Common},       {"Uncommon", InventoryItem::RarityType::Uncommon},
        {"Rare", InventoryItem::RarityType::Rare},           {"Epic", InventoryItem::RarityType::Epic},
        {"Legendary", InventoryItem::RarityType::Legendary}, {"Mythical", InventoryItem::RarityType::Mythical}};
    const Json& v = r.Raw("m_ItemRarity");
    if (v.is_null()) return InventoryItem::RarityType::Common;
    if (!v.is_string()) r.Fail("m_ItemRarity", "expected one of Common, Uncommon, Rare, Epic, Legendary, Mythical");
    for (auto& [name, value] : names)
        if (v.get<std::string>() == name) return value;
    r.Fail("m_ItemRarity", "unknown rarity '" + v.get<std::string>() + "'");
}

}  // namespace

// The base class is initialised before the members, so Describe reads the strings before they are
// moved into the fields.
ItemDataError::ItemDataError(std::string file, int entry, std::string entryName, std::string field, std::string problem)
    : EngineError(Describe(file, entry, entryName, field, problem)),
      file_(std::move(file)),
      entry_(entry),
      entryName_(std::move(entryName)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

// Keeps a reference to the entry, not a copy, so the JSON must outlive the reader.
ItemEntryReader::ItemEntryReader(const Json& entry, std::string file, int index)
    : entry_(entry), file_(std::move(file)), index_(index) {}

// Notes the name even when the field is absent, and only once however often it is read. The
// pointer leads into the entry itself.
const Json* ItemEntryReader::Find(std::string_view field) {
    if (std::find(read_.begin(), read_.end(), field) == read_.end()) read_.emplace_back(field);
    auto it = entry_.find(std::string(field));
    return it == entry_.end() ? nullptr : &*it;
}

// Does not mark the field as read: one that is only tested here still ends up in UnreadFields.
bool ItemEntryReader::Has(std::string_view field) const { return entry_.contains(std::string(field)); }

// The fallback stands in for an absent field only; an explicit null fails, and so does 1.0,
// because it is stored as a floating-point number.
int ItemEntryReader::Int(std::string_view field, int fallback) {
    const Json* v = Find(field);
    if (!v) return fallback;
    if (v->is_number_integer()) {
        // Signed and unsigned values are compared in their own types, so a huge unsigned number
        // cannot turn negative and slip through. 2147483647 is accepted; 2147483648 reaches the
        // failure below.
        if (v->is_number_unsigned()) {
            auto u = v->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        } else {
            auto i = v->get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
        Fail(field, "the number does not fit in 32 bits");
    }
    Fail(field, "expected a whole number");
}

// Whole numbers are accepted too, so 5 reads as 5.0.
float ItemEntryReader::Float(std::string_view field, float fallback) {
    const Json* v = Find(field);
    if (!v) return fallback;
    if (!v->is_number()) Fail(field, "expected a number");
    const double d = v->get<double>();
    // Beyond the float range a number has no float value (a cast would be undefined).
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(field, "the number does not fit in a float");
    return static_cast<float>(d);
}

bool ItemEntryReader::Bool(std::string_view field, bool fallback) {
    const Json* v = Find(field);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(field, "expected true or false");
    return v->get<bool>();
}

std::string ItemEntryReader::Text(std::string_view field, std::string fallback) {
    const Json* v = Find(field);
    if (!v) return fallback;
    if (!v->is_string()) Fail(field, "expected a text");
    return v->get<std::string>();
}

// An absent field gives an empty list. One element that is not a text fails the whole field;
// nothing is skipped.
std::vector<std::string> ItemEntryReader::Texts(std::string_view field) {
    const Json* v = Find(field);
    std::vector<std::string> out;
    if (!v) return out;
    if (!v->is_array()) Fail(field, "expected a list of texts");
    for (auto& e : *v) {
        if (!e.is_string()) Fail(field, "expected a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

// The static null lets an absent field be returned by reference. Callers therefore cannot tell
// absent from an explicit null.
const Json& ItemEntryReader::Raw(std::string_view field) {
    static const Json null;
    const Json* v = Find(field);
    return v ? *v : null;
}

// Until SetEntryName has been called the name is empty, and the message identifies the entry by
// its index alone.
void ItemEntryReader::Fail(std::string_view field, std::string_view problem) const {
    throw ItemDataError(file_, index_, name_, std::string(field), std::string(problem));
}

// Keeps the authored order, since the JSON type is an ordered one; the first name returned is the
// first unknown field in the entry.
std::vector<std::string> ItemEntryReader::UnreadFields() const {
    std::vector<std::string> out;
    for (auto it = entry_.begin(); it != entry_.end(); ++it)
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) out.push_back(it.key());
    return out;
}

// A kind must be registered before a folder that uses it is loaded, because parsing looks it up at
// once.
void RegisterItemKind(std::string kind, ItemKind factory) { Kinds()[std::move(kind)] = std::move(factory); }

/// Runs the three passes over one folder; the only code that completes a definition after construction.
class ItemFolderLoader {
public:
    // Each pass finishes for all entries before the next begins. A failure in any of them throws,
    // and the loader then destroys every definition made so far, so no partial folder is returned.
    static LoadedItems Load(const std::filesystem::path& folder, const ItemCheck& check) {
        ItemFolderLoader loader;
        loader.Parse(folder);
        loader.Resolve();
        loader.Validate(check);
        LoadedItems out;
        for (auto& e : loader.entries_) {
            // The plain pointer must be taken before the move on the next line empties e.item. The
            // definition itself stays at its address.
            out.items_.push_back(e.item.get());
            out.owned_.push_back(std::move(e.item));
        }
        return out;
    }

private:
    // The JSON sits on the heap, so the reader's reference to it stays valid when the vector of
    // entries grows and moves them.
    struct Entry {
        std::shared_ptr<Json> json;  ///< kept alive for the reader across the passes
        std::unique_ptr<ItemEntryReader> reader;
        const ItemKind* kind = nullptr;
        std::unique_ptr<InventoryItem> item;
    };

    // The error code makes a folder that is missing or cannot be queried count as empty instead of
    // throwing. Subfolders are not entered, and the extension must be exactly ".json".
    void Parse(const std::filesystem::path& folder) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) return;
        std::vector<std::filesystem::path> files;
        for (auto& f : std::filesystem::directory_iterator(folder))
            if (f.is_regular_file() && f.path().extension() == ".json") files.push_back(f.path());
        // Directory iteration has no specified order; sorting makes the order of definitions, and
        // which duplicate counts as the first, repeatable.
        std::sort(files.begin(), files.end());
        // Messages show only the folder and file name, such as Items/coins.json.
        for (auto& path : files) ParseFile(path, (folder.filename() / path.filename()).generic_string());
        CheckNames();
    }

    void ParseFile(const std::filesystem::path& path, const std::string& file) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw ItemDataError(file, -1, "", "", "the file cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // Every failure of the parser is the file's, a number too large for a double as much as a syntax error.
        auto parsed = engine::ParseJson(text.str());
        if (!parsed) throw ItemDataError(file, -1, "", "", "not valid JSON: " + parsed.Error().message);
        Json doc = std::move(parsed).Value();
        if (!doc.is_array()) throw ItemDataError(file, -1, "", "", "expected a list of item entries");
        for (std::size_t i = 0; i < doc.size(); ++i) {
            Entry e;
            // Each entry takes its own part of the document, which is gone when this method
            // returns.
            e.json = std::make_shared<Json>(std::move(doc[i]));
            e.reader = std::make_unique<ItemEntryReader>(*e.json, file, static_cast<int>(i));
            // Looking up a field in a value that is no object finds nothing, so without this test
            // a bare 5 would pass for an entry with all its fields absent.
            if (!e.json->is_object()) e.reader->Fail("", "expected an object");
            ParseEntry(e);
            entries_.push_back(std::move(e));
        }
    }

    // Every scalar read passes the setting's present value as its fallback, so the defaults come
    // from InventoryItemSettings alone.
    static void ParseEntry(Entry& e) {
        ItemEntryReader& r = *e.reader;
        InventoryItemSettings s;
        s.ItemName = r.Text("m_ItemName", s.ItemName);
        // Set before the remaining reads so that their failures can quote the name.
        r.SetEntryName(s.ItemName);
        s.Kind = r.Text(KindField, s.Kind);
        auto kind = Kinds().find(s.Kind);
        if (kind == Kinds().end()) r.Fail(KindField, "unknown kind '" + s.Kind + "'");
        e.kind = &kind->second;
        // Must follow the read of the name, which is the fallback: "Coin" without an "asset" field
        // gets the asset name "Coin".
        s.AssetName = r.Text(AssetField, s.ItemName);
        s.Description = r.Text("m_Description", s.Description);
        s.Icon = r.Text("m_Icon", s.Icon);
        (void)r.Raw("m_CraftingRequirements");  // resolved in the second pass
        s.ItemRarity = ParseRarity(r);
        s.ItemDropChance = r.Float("m_ItemDropChance", s.ItemDropChance);
        s.ItemDropMaxAmount = r.Int("m_ItemDropMaxAmount", s.ItemDropMaxAmount);
        s.Craftable = r.Bool("m_Craftable", s.Craftable);
        s.InvisibleInInventory = r.Bool("m_InvisibleInInventory", s.InvisibleInInventory);
        s.MaxAmount = r.Int("m_MaxAmount", s.MaxAmount);
        s.BuildTime = r.Float("m_BuildTime", s.BuildTime);
        s.Flags = r.Texts("m_flags");
        // The kind may read its own fields through the reader here or in its resolve step; a field
        // read in neither is rejected as unknown.
        e.item = e.kind->create(std::move(s), r);
        // The later steps dereference every item without a test, so a null one has to stop here.
        if (!e.item) r.Fail(KindField, "the kind made no definition");
    }

    // Names must be unique before references can be resolved by them.
    void CheckNames() const {
        // Each entry is compared with all earlier ones across the folder's files, so the later of
        // two is blamed and the message points to the earlier. Asset names can clash through their
        // default: an item "Coin" without an asset conflicts with another whose asset is "coin".
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const InventoryItem& a = *entries_[i].item;
            if (a.ItemName().empty()) entries_[i].reader->Fail("m_ItemName", "the name is empty");
            for (std::size_t j = 0; j < i; ++j) {
                const InventoryItem& b = *entries_[j].item;
                const ItemEntryReader& first = *entries_[j].reader;
                if (EqualsIgnoringCase(a.ItemName(), b.ItemName()))
                    entries_[i].reader->Fail("m_ItemName", "the name is already used by entry " +
                                                               std::to_string(first.Index()) + " of " + first.File());
                if (EqualsIgnoringCase(a.AssetName(), b.AssetName()))
                    entries_[i].reader->Fail(AssetField, "the asset name is already used by entry " +
                                                             std::to_string(first.Index()) + " of " + first.File());
            }
        }
    }

    // CheckNames has ruled out duplicates, so at most one entry can match.
    [[nodiscard]] InventoryItem* Find(std::string_view name) const {
        for (auto& e : entries_)
            if (EqualsIgnoringCase(e.item->ItemName(), name)) return e.item.get();
        return nullptr;
    }

    // Runs once every file is parsed, so an entry may refer to an item defined further down or in
    // a later file.
    void Resolve() {
        for (auto& e : entries_) {
            ItemEntryReader& r = *e.reader;
            // Never returns null, as a failed lookup throws. It refers to this iteration's reader,
            // so a kind must not keep it beyond its resolve call.
            ItemNameResolver resolve = [&](std::string_view name, std::string_view field) {
                InventoryItem* found = Find(name);
                if (!found) r.Fail(field, "no item is named '" + std::string(name) + "'");
                return found;
            };
            const Json& reqs = r.Raw("m_CraftingRequirements");
            // Absent or null leaves the list as the kind created it, while an empty array replaces
            // it with an empty list.
            if (!reqs.is_null()) {
                constexpr std::string_view field = "m_CraftingRequirements";
                if (!reqs.is_array()) r.Fail(field, "expected a list of { \"Item\": name, \"Amount\": n }");
                std::vector<InventoryItem::ItemAmountInstance> list;
                for (auto& q : reqs) {
                    if (!q.is_object() || !q.contains("Item") || !q["Item"].is_string())
                        r.Fail(field, "expected a list of { \"Item\": name, \"Amount\": n }");
                    auto amount = q.find("Amount");
                    // The integer test comes first, so the comparisons see whole numbers only. 3
                    // passes, 0 and 2.5 fail, and an absent amount becomes 1 below.
                    if (amount != q.end() &&
                        (!amount->is_number_integer() || *amount < 1 || *amount > std::numeric_limits<int>::max()))
                        r.Fail(field, "the amount of '" + q["Item"].get<std::string>() +
                                          "' must be a whole number of at least 1");
                    // UnreadFields sees only the top level of the entry, so the keys inside a
                    // requirement need this check of their own.
                    for (auto it = q.begin(); it != q.end(); ++it)
                        if (it.key() != "Item" && it.key() != "Amount")
                            r.Fail(field, "unknown requirement field '" + it.key() + "'");
                    list.push_back(
                        {resolve(q["Item"].get<std::string>(), field), amount == q.end() ? 1 : amount->get<int>()});
                }
                e.item->m_CraftingRequirements = std::move(list);
            }
            // Must come before the unread check, because the kind may still read fields here.
            if (e.kind->resolve) e.kind->resolve(*e.item, r, resolve);
            // A misspelt field such as "m_MaxAmuont" stops the load instead of silently leaving
            // the default in place.
            auto unread = r.UnreadFields();
            if (!unread.empty()) r.Fail(unread.front(), "unknown field");
        }
    }

    // Works on finished definitions with their references resolved. The common rules come first,
    // then the kind's, then the caller's, so the later ones can rely on the earlier.
    void Validate(const ItemCheck& check) const {
        for (auto& e : entries_) {
            const InventoryItem& item = *e.item;
            ItemEntryReader& r = *e.reader;
            if (item.MaxAmount() < 1) r.Fail("m_MaxAmount", "a stack must hold at least 1");
            // Written as a negated range because NaN compares false with everything and so fails
            // too.
            if (!(item.ItemDropChance() >= 0 && item.ItemDropChance() <= 100))
                r.Fail("m_ItemDropChance", "must lie from 0 to 100");
            if (item.ItemDropMaxAmount() < 0) r.Fail("m_ItemDropMaxAmount", "must not be negative");
            if (!(std::isfinite(item.BuildTime()) && item.BuildTime() >= 0))
                r.Fail("m_BuildTime", "must be a finite number of seconds, not negative");
            for (auto& flag : item.Flags())
                if (flag.empty()) r.Fail("m_flags", "a flag word is empty");
            if (e.kind->validate) e.kind->validate(item, r);
            if (check) check(item, r);
        }
    }

    std::vector<Entry> entries_;
};

// Reads the folder anew on each call, and each result owns a separate set of definitions.
LoadedItems LoadItemFolder(const std::filesystem::path& folder, const ItemCheck& check) {
    return ItemFolderLoader::Load(folder, check);
}

namespace {
// Owns the definitions that LoadItemResources hands out as plain pointers. Nothing here erases
// from the map, which is what keeps those pointers valid.
struct ResourceCache {
    std::optional<std::filesystem::path> root;  ///< unset: the asset root, so pictures and items come from one place
    std::map<std::string, LoadedItems, std::less<>> loaded;
};
ResourceCache& Cache() {
    static ResourceCache cache;
    return cache;
}
}  // namespace

std::vector<InventoryItem*> LoadItemResources(const std::string& resourcePath, const ItemCheck& check) {
    auto& cache = Cache();
    // One key per folder however it was named, so a relative root and an absolute path share their definitions.
    std::error_code ec;
    // Joining with an absolute path discards the root, so such a path is used as given.
    // Normalising makes "Items/../Items" and "Items" the same key.
    std::filesystem::path folder = std::filesystem::absolute(ItemResourceRoot() / resourcePath, ec).lexically_normal();
    std::string key = folder.generic_string();
    // A hit returns the stored definitions without running the check.
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second.Items();
    LoadedItems items = LoadItemFolder(folder, check);
    // The pointers are copied before the owner moves into the cache; the definitions do not change
    // address. A load that throws stores nothing, so the next call tries again.
    std::vector<InventoryItem*> out = items.Items();
    if (!out.empty()) cache.loaded.emplace(std::move(key), std::move(items));
    return out;
}

// Later calls build their keys from the new root. An empty path counts as set and does not bring
// back the default.
void SetItemResourceRoot(std::filesystem::path root) {
    // Definitions already handed out stay alive: something may still point at them.
    Cache().root = std::move(root);
}

std::filesystem::path ItemResourceRoot() {
    const auto& root = Cache().root;
    return root ? *root : engine::AssetDatabase::DefaultRoot();
}

}  // namespace Torvane::Kaddo

// Finding the files of a resource path, the three load passes, and the template registry.
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

// ---- templates ----

namespace {
// Keeps templates in a vector sorted by path and searched by bisection, and separately fills
// loaders with definitions from JSON files. Load drives the second part: FilesOf finds each
// loader's files, LoadFile hands their entries to Parse, then all loaders resolve and afterwards
// all validate. An exception in any pass clears every loader again. Current and SetCurrent share
// one program-wide slot holding the database in use.
auto PathLess = [](const std::pair<std::string, Prefab>& entry, std::string_view path) { return entry.first < path; };
}  // namespace

void PrefabRegistry::Register(std::string path, Prefab prefab) {
    // The first entry not below `path` is either its match or the place to insert: with "A" and
    // "C" stored, "B" goes in before "C". Inserting can move other templates, so pointers from
    // Find end with it.
    auto it = std::lower_bound(prefabs_.begin(), prefabs_.end(), std::string_view(path), PathLess);
    if (it != prefabs_.end() && it->first == path)
        it->second = std::move(prefab);
    else
        prefabs_.emplace(it, std::move(path), std::move(prefab));
}

const Prefab* PrefabRegistry::Find(std::string_view path) const {
    auto it = std::lower_bound(prefabs_.begin(), prefabs_.end(), path, PathLess);
    return it != prefabs_.end() && it->first == path ? &it->second : nullptr;
}

const Prefab& PrefabRegistry::Load(std::string_view path) const {
    if (const Prefab* found = Find(path)) return *found;
    throw AssetError(std::string(path), -1, {}, {}, asset_texts::MissingTemplate(path));
}

std::vector<const Prefab*> PrefabRegistry::FindAll(std::string_view folder) const {
    std::vector<const Prefab*> out;
    // The slash keeps "Rows" from matching "RowsOld/X"; an empty folder gives an empty prefix,
    // which every path starts with.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (const auto& [path, prefab] : prefabs_)
        if (path.starts_with(prefix)) out.push_back(&prefab);
    return out;
}

// ---- the database ----

fs::path AssetDatabase::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv(std::string(kAssetDirEnv).c_str()); dir && *dir) return fs::path(dir);
    return fs::path(FARM_SOURCE_DIR) / "data";
}

AssetLoader& AssetDatabase::AddLoader(std::unique_ptr<AssetLoader> loader) {
    // One loader per path lets FindLoader stop at its first match.
    if (FindLoader(loader->ResourcePath())) throw EngineError(asset_texts::DuplicateLoader(loader->ResourcePath()));
    loaders_.push_back(std::move(loader));
    return *loaders_.back();
}

AssetLoader* AssetDatabase::FindLoader(std::string_view resourcePath) const {
    for (const auto& loader : loaders_)
        if (loader->ResourcePath() == resourcePath) return loader.get();
    return nullptr;
}

std::vector<fs::path> AssetDatabase::FilesOf(std::string_view resourcePath) const {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path base = root_ / std::string(resourcePath);
    fs::path single = base;
    // Appends plain text, so "items" becomes "items.json"; the / operator would give
    // "items/.json".
    single += ".json";
    if (fs::is_regular_file(single, ec)) files.push_back(single);
    std::vector<fs::path> inFolder;
    if (fs::is_directory(base, ec)) {
        for (const auto& entry : fs::directory_iterator(base, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".json") inFolder.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the load order repeatable, and with it
    // which of two equal names a registry finds first.
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
    return files;
}

void AssetDatabase::LoadFile(AssetLoader& loader, const fs::path& file) {
    const std::string label = file.lexically_relative(root_).generic_string();
    auto fileError = [&](std::string detail) { return AssetError(label, -1, {}, {}, std::move(detail)); };

    std::ifstream in(file, std::ios::binary);
    if (!in) throw fileError(asset_texts::Unreadable(std::error_code(errno, std::generic_category()).message()));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = ParseJson(text);
    if (!parsed) throw fileError(parsed.Error().message);

    const Json& root = parsed.Value();
    // Stays null unless the root is an array or an object whose "entries" is an array.
    const Json* entries = nullptr;
    if (root.is_array()) {
        entries = &root;
    } else if (auto it = root.is_object() ? root.find("entries") : root.end(); it != root.end() && it->is_array()) {
        entries = &*it;
    }
    if (!entries) throw fileError(std::string(asset_texts::kNotEntries));

    const std::string& nameField = loader.Options().nameField;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Json& entry = (*entries)[i];
        AssetOrigin origin{label, static_cast<int>(i), {}};
        if (!entry.is_object()) throw origin.Error({}, asset_texts::kEntryNotObject);
        // Set before Parse so that errors can name the entry; a missing or non-text name stays
        // empty and is no error here.
        if (auto name = entry.find(nameField); name != entry.end() && name->is_string()) origin.name = *name;
        try {
            loader.Parse(EntryReader(entry, origin));
        } catch (const AssetError&) {
            // Passed on unchanged, since wrapping it again would lose its field.
            throw;
        } catch (const std::exception& e) {
            throw origin.Error({}, e.what());
        }
    }
}

void AssetDatabase::Load() {
    loaded_ = false;
    std::vector<AssetLoader*> ordered;
    for (auto& loader : loaders_) {
        loader->Clear();
        ordered.push_back(loader.get());
    }
    // Stable, so equal orders keep registration order: A, B, C with orders 1, 0, 0 run as B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(), [](const AssetLoader* a, const AssetLoader* b) {
        return a->Options().order < b->Options().order;
    });
    try {
        for (AssetLoader* loader : ordered) {
            auto files = FilesOf(loader->ResourcePath());
            if (files.empty() && loader->Options().required)
                throw AssetError(loader->ResourcePath(), -1, {}, {}, asset_texts::NoData(loader->ResourcePath()));
            for (const auto& file : files) LoadFile(*loader, file);
        }
        // Starts only after every file is parsed, so a reference may point to a loader that comes
        // later in the order.
        for (AssetLoader* loader : ordered) loader->Resolve(*this);
        for (AssetLoader* loader : ordered) loader->Validate(*this);
    } catch (...) {
        // Loaders that had already finished are cleared too, leaving no half-resolved definitions.
        for (AssetLoader* loader : ordered) loader->Clear();
        throw;
    }
    loaded_ = true;
}

bool AssetDatabase::TryLoad() {
    try {
        Load();
        return true;
    } catch (const std::exception& e) {  // an AssetError, or a custom loader's own failure
        Log::Error(e.what());
        return false;
    }
}

namespace {
std::unique_ptr<AssetDatabase>& CurrentSlot() {
    // Built on the first call, which is also when the default root is read from the environment.
    static std::unique_ptr<AssetDatabase> current = std::make_unique<AssetDatabase>();
    return current;
}
}  // namespace

AssetDatabase& AssetDatabase::Current() { return *CurrentSlot(); }

std::unique_ptr<AssetDatabase> AssetDatabase::SetCurrent(std::unique_ptr<AssetDatabase> database) {
    // Current dereferences the slot unchecked, so it must never hold null.
    if (!database) database = std::make_unique<AssetDatabase>();
    // The caller now owns the old database; dropping the result destroys it with its definitions
    // and templates.
    return std::exchange(CurrentSlot(), std::move(database));
}

}  // namespace engine

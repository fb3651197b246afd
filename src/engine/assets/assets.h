// The asset database: authored JSON definitions by resource path, loaded in three passes, and stored templates.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/errors.h"
#include "engine/json/json.h"
#include "engine/text/text.h"

namespace engine {

inline constexpr std::string_view kAssetDirEnv = "FARM_ASSET_DIR";

namespace asset_texts {
inline constexpr std::string_view kNotEntries = "expected an array of entries or an object with \"entries\"";
inline constexpr std::string_view kEntryNotObject = "expected an object";
inline std::string Unreadable(std::string_view reason) { return "could not be read: " + std::string(reason); }
inline std::string DanglingReference(std::string_view resourcePath, std::string_view name) {
    return "no " + std::string(resourcePath) + " entry named \"" + std::string(name) + "\"";
}
inline std::string NoData(std::string_view resourcePath) {
    return "no " + std::string(resourcePath) + ".json and no " + std::string(resourcePath) + "/*.json";
}
inline std::string NoLoader(std::string_view resourcePath) {
    return "no definitions are loaded from " + std::string(resourcePath);
}
inline std::string DuplicateLoader(std::string_view resourcePath) {
    return "a loader for " + std::string(resourcePath) + " is already registered";
}
inline std::string MissingTemplate(std::string_view path) { return "no template is stored at " + std::string(path); }
/// The whole message of an AssetError; the parts that do not apply are left out.
inline std::string Message(std::string_view file, int index, std::string_view entry, std::string_view field,
                           std::string_view detail) {
    std::string out(file);
    if (index >= 0) out += ": entry " + std::to_string(index) + " \"" + std::string(entry) + "\"";
    if (!field.empty()) out += ": field " + std::string(field);
    return out + ": " + std::string(detail);
}
}  // namespace asset_texts

/// Authored data that cannot be used: names the file, the entry (index and name) and the field at fault.
class AssetError : public EngineError {
public:
    AssetError(std::string file, int index, std::string entry, std::string field, std::string detail)
        : EngineError(asset_texts::Message(file, index, entry, field, detail)),
          file_(std::move(file)),
          index_(index),
          entry_(std::move(entry)),
          field_(std::move(field)),
          detail_(std::move(detail)) {}

    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] int Index() const { return index_; }  ///< -1 when the file as a whole is at fault
    [[nodiscard]] const std::string& EntryName() const { return entry_; }
    [[nodiscard]] const std::string& Field() const { return field_; }
    [[nodiscard]] const std::string& Detail() const { return detail_; }

private:
    std::string file_;
    int index_;
    std::string entry_, field_, detail_;
};

/// Where a definition was authored: its file (relative to the data root), its index there and its name.
struct AssetOrigin {
    std::string file;
    int index = -1;
    std::string name;

    [[nodiscard]] AssetError Error(std::string_view field, std::string_view detail) const {
        return AssetError(file, index, name, std::string(field), std::string(detail));
    }
};

/// One authored entry during parsing: typed readers that throw an AssetError naming this entry and field.
/// Absent (or null) fields give the caller's default; present fields of the wrong type are errors.
class EntryReader {
public:
    EntryReader(const Json& json, AssetOrigin origin) : json_(json), origin_(std::move(origin)) {}

    [[nodiscard]] const Json& Raw() const { return json_; }
    [[nodiscard]] const AssetOrigin& Origin() const { return origin_; }
    [[nodiscard]] const std::string& Name() const { return origin_.name; }
    [[nodiscard]] bool Has(std::string_view field) const { return json_.contains(std::string(field)); }

    [[nodiscard]] int Int(std::string_view f, int fallback) const { return Take(ReadInt(json_, f, fallback)); }
    [[nodiscard]] int RequireInt(std::string_view f) const { return Take(ReadInt(json_, f)); }
    [[nodiscard]] float Float(std::string_view f, float fallback) const { return Take(ReadFloat(json_, f, fallback)); }
    [[nodiscard]] bool Bool(std::string_view f, bool fallback) const { return Take(ReadBool(json_, f, fallback)); }
    [[nodiscard]] std::string String(std::string_view f, std::string fallback = {}) const {
        return Take(ReadString(json_, f, std::move(fallback)));
    }
    [[nodiscard]] std::string RequireString(std::string_view f) const { return Take(ReadString(json_, f)); }
    [[nodiscard]] std::vector<std::string> StringList(std::string_view f) const {
        return Take(ReadStringList(json_, f));
    }
    [[nodiscard]] std::vector<int> IntList(std::string_view f) const { return Take(ReadIntList(json_, f)); }
    [[nodiscard]] Json Object(std::string_view f) const { return Take(ReadObject(json_, f)); }
    [[nodiscard]] Json Array(std::string_view f) const { return Take(ReadArray(json_, f)); }

    [[noreturn]] void Fail(std::string_view field, std::string_view detail) const {
        throw origin_.Error(field, detail);
    }

private:
    template <class T>
    T Take(JsonResult<T>&& result) const {
        if (!result) throw origin_.Error(result.Error().field, result.Error().message);
        return std::move(result).Value();
    }
    const Json& json_;
    AssetOrigin origin_;
};

class AssetDatabase;

/// How a loader takes part in a load.
struct LoaderOptions {
    std::string nameField = "name";  ///< the entry field that names an entry in error messages and lookups
    int order = 0;                   ///< loaders run by ascending order, then by registration
    bool required = true;            ///< a resource path without any file is an error
};

/// Reads the entries of one resource path. The database calls Parse for every entry of every loader, then
/// Resolve on every loader, then Validate on every loader, so references may point across resource paths.
class AssetLoader {
public:
    explicit AssetLoader(std::string resourcePath, LoaderOptions options = {})
        : path_(std::move(resourcePath)), options_(std::move(options)) {}
    virtual ~AssetLoader() = default;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    [[nodiscard]] const std::string& ResourcePath() const { return path_; }
    [[nodiscard]] const LoaderOptions& Options() const { return options_; }

    /// Forgets everything loaded; runs before every load and after a failed one.
    virtual void Clear() = 0;
    /// Pass 1: one entry, in file order; absent fields take their defaults here.
    virtual void Parse(const EntryReader& entry) = 0;
    /// Pass 2: names become pointers to definitions.
    virtual void Resolve(AssetDatabase&) {}
    /// Pass 3: rules over the finished definitions.
    virtual void Validate(const AssetDatabase&) {}

private:
    std::string path_;
    LoaderOptions options_;
};

/// Owns the definitions of one kind for the whole program; their addresses never change while loaded,
/// so game code may hold plain pointers to them.
template <class T>
class DefinitionRegistry {
public:
    struct Entry {
        std::string name;
        AssetOrigin origin;
        std::unique_ptr<T> definition;
    };

    T& Add(std::string name, std::unique_ptr<T> definition, AssetOrigin origin) {
        T& added = *definition;
        entries_.push_back(Entry{std::move(name), std::move(origin), std::move(definition)});
        return added;
    }
    /// The first definition of that name, or null; `ignoreCase` compares ASCII letters without case.
    [[nodiscard]] T* Find(std::string_view name, bool ignoreCase = false) const {
        for (const auto& e : entries_)
            if (ignoreCase ? text::EqualsIgnoreCase(e.name, name) : e.name == name) return e.definition.get();
        return nullptr;
    }
    [[nodiscard]] const AssetOrigin* OriginOf(const T* definition) const {
        for (const auto& e : entries_)
            if (e.definition.get() == definition) return &e.origin;
        return nullptr;
    }
    [[nodiscard]] std::vector<T*> All() const {
        std::vector<T*> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.definition.get());
        return out;
    }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
    [[nodiscard]] std::size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

/// A loader that fills a DefinitionRegistry<T> through three plain functions; resolve and validate may be empty.
/// A parse function that returns null skips its entry.
template <class T>
class RegistryLoader final : public AssetLoader {
public:
    struct Steps {
        std::function<std::unique_ptr<T>(const EntryReader&)> parse = {};
        std::function<void(T&, const AssetOrigin&, AssetDatabase&)> resolve = {};
        std::function<void(const T&, const AssetOrigin&, const AssetDatabase&)> validate = {};
    };

    RegistryLoader(std::string resourcePath, Steps steps, LoaderOptions options = {})
        : AssetLoader(std::move(resourcePath), std::move(options)), steps_(std::move(steps)) {}

    [[nodiscard]] DefinitionRegistry<T>& Registry() { return registry_; }
    [[nodiscard]] const DefinitionRegistry<T>& Registry() const { return registry_; }

    void Clear() override { registry_.Clear(); }
    void Parse(const EntryReader& entry) override {
        if (auto definition = steps_.parse(entry)) registry_.Add(entry.Name(), std::move(definition), entry.Origin());
    }
    void Resolve(AssetDatabase& db) override {
        if (!steps_.resolve) return;
        for (auto& e : registry_.Entries()) Guard(e.origin, [&] { steps_.resolve(*e.definition, e.origin, db); });
    }
    void Validate(const AssetDatabase& db) override {
        if (!steps_.validate) return;
        for (auto& e : registry_.Entries()) Guard(e.origin, [&] { steps_.validate(*e.definition, e.origin, db); });
    }

private:
    // Any other failure inside a step is still reported against the entry it met.
    template <class F>
    static void Guard(const AssetOrigin& origin, F&& step) {
        try {
            step();
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& e) {
            throw origin.Error({}, e.what());
        }
    }
    Steps steps_;
    DefinitionRegistry<T> registry_;
};

/// Stored templates by resource path ("ItemElement", "Rows/BuilderElement"), registered by code at start-up.
class PrefabRegistry {
public:
    /// Stores `prefab` at `path`, replacing what was there.
    void Register(std::string path, Prefab prefab);
    /// The template at `path`, or null.
    [[nodiscard]] const Prefab* Find(std::string_view path) const;
    /// The template at `path`; an AssetError when there is none.
    [[nodiscard]] const Prefab& Load(std::string_view path) const;
    /// Every template directly or deeper under `folder` ("" for all), in path order.
    [[nodiscard]] std::vector<const Prefab*> FindAll(std::string_view folder) const;
    void Clear() { prefabs_.clear(); }

private:
    std::vector<std::pair<std::string, Prefab>> prefabs_;  ///< kept sorted by path
};

/// Owns the loaders (with their definitions) and the templates. Game code reaches it through Current().
class AssetDatabase {
public:
    /// `root` is the data folder; by default $FARM_ASSET_DIR, else the source tree's data/ folder.
    explicit AssetDatabase(std::filesystem::path root = DefaultRoot()) : root_(std::move(root)) {}
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    [[nodiscard]] static std::filesystem::path DefaultRoot();
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

    /// Registers a loader; a second loader for the same resource path is an EngineError.
    AssetLoader& AddLoader(std::unique_ptr<AssetLoader> loader);
    /// Registers a RegistryLoader<T> and returns its registry.
    template <class T>
    DefinitionRegistry<T>& AddDefinitions(std::string resourcePath, typename RegistryLoader<T>::Steps steps,
                                          LoaderOptions options = {}) {
        auto& loader = AddLoader(
            std::make_unique<RegistryLoader<T>>(std::move(resourcePath), std::move(steps), std::move(options)));
        return static_cast<RegistryLoader<T>&>(loader).Registry();
    }
    [[nodiscard]] AssetLoader* FindLoader(std::string_view resourcePath) const;
    /// The registry of definitions of type T loaded from `resourcePath`, or null.
    template <class T>
    [[nodiscard]] DefinitionRegistry<T>* Definitions(std::string_view resourcePath) const {
        auto* loader = dynamic_cast<RegistryLoader<T>*>(FindLoader(resourcePath));
        return loader ? &loader->Registry() : nullptr;
    }
    /// For resolve steps: the definition named `name` under `resourcePath`, or an AssetError naming the
    /// referring entry (`from`) and its `field`.
    template <class T>
    [[nodiscard]] T& Resolve(std::string_view resourcePath, std::string_view name, const AssetOrigin& from,
                             std::string_view field, bool ignoreCase = false) const {
        auto* registry = Definitions<T>(resourcePath);
        if (!registry) throw from.Error(field, asset_texts::NoLoader(resourcePath));
        if (T* found = registry->Find(name, ignoreCase)) return *found;
        throw from.Error(field, asset_texts::DanglingReference(resourcePath, name));
    }

    /// Runs every loader's three passes over the files under the root. On an AssetError nothing stays
    /// loaded and the error is thrown on.
    void Load();
    /// Load for start-up: an error is logged as one error line (its message) and false returned.
    /// Nothing is loaded then, as after a failed Load.
    bool TryLoad();
    [[nodiscard]] bool Loaded() const { return loaded_; }
    /// The files of a resource path in load order: <path>.json, then <path>/*.json by name.
    [[nodiscard]] std::vector<std::filesystem::path> FilesOf(std::string_view resourcePath) const;

    [[nodiscard]] PrefabRegistry& Prefabs() { return prefabs_; }
    [[nodiscard]] const PrefabRegistry& Prefabs() const { return prefabs_; }

    /// The database game code uses; an empty one over DefaultRoot() until the program installs another.
    [[nodiscard]] static AssetDatabase& Current();
    /// Installs `database` (a fresh empty one when null) and hands back the one it replaces.
    static std::unique_ptr<AssetDatabase> SetCurrent(std::unique_ptr<AssetDatabase> database);

private:
    void LoadFile(AssetLoader& loader, const std::filesystem::path& file);

    std::filesystem::path root_;
    std::vector<std::unique_ptr<AssetLoader>> loaders_;  ///< in registration order
    PrefabRegistry prefabs_;
    bool loaded_ = false;
};

}  // namespace engine

// Stored settings: the per-user key-value store of ints and texts, in memory or in a durably written file.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace engine {

namespace settings_texts {
inline constexpr std::string_view kFileName = "settings.json";
inline constexpr std::string_view kBackupSuffix = ".bak";
inline constexpr std::string_view kTempSuffix = ".tmp";
inline constexpr std::string_view kCorruptSuffix = ".corrupt-";

inline std::string Unreadable(const std::filesystem::path& file, const std::filesystem::path& aside,
                              std::string_view reason) {
    return "Stored settings file '" + file.string() + "' could not be read (" + std::string(reason) +
           ") and was moved aside to '" + aside.string() + "'";
}
inline std::string UnreadableKept(const std::filesystem::path& file, std::string_view reason) {
    return "Stored settings file '" + file.string() + "' could not be read (" + std::string(reason) +
           ") and could not be moved aside; settings will not be saved this session";
}
inline std::string WriteFailed(const std::filesystem::path& file, std::string_view reason) {
    return "Stored settings could not be written to '" + file.string() + "': " + std::string(reason);
}
inline std::string RestoredFromBackup(const std::filesystem::path& backup) {
    return "Stored settings restored from the backup '" + backup.string() + "'";
}
inline constexpr std::string_view kNotAnObject = "not a JSON object";
inline std::string Dropped(const std::filesystem::path& file, std::string_view key) {
    return "Stored setting '" + std::string(key) + "' in '" + file.string() +
           "' is neither an int nor a text and was dropped";
}
inline std::string KeptAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    return "Stored settings file '" + file.string() + "' was kept as it was read in '" + aside.string() + "'";
}
inline std::string NotKeptAside(const std::filesystem::path& file, std::string_view reason) {
    return "Stored settings file '" + file.string() + "' could not be kept aside (" + std::string(reason) +
           "); settings will not be saved this session";
}
inline std::string WrongKind(std::string_view key, bool intWanted) {
    return "Stored setting '" + std::string(key) + "' holds " +
           (intWanted ? "a text where an int" : "an int where a text") + " is read; the default is used";
}
}  // namespace settings_texts

class SettingsBatch;

/// The store's interface and its values: ints and texts by key, in the order keys were first set.
/// An int and a text are kept apart: reading a key as the other kind gives the default, with a warning.
/// Every write is committed at once, unless a SettingsBatch is open on the store.
class StoredSettings {
public:
    virtual ~StoredSettings() = default;
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    [[nodiscard]] std::vector<std::string> Keys() const;

    /// The store game code uses; an in-memory store until the program installs another.
    /// A reference is good until the next SetCurrent.
    [[nodiscard]] static StoredSettings& Current();
    /// Installs `store` (a fresh in-memory store when null) and hands back the one it replaces.
    static std::unique_ptr<StoredSettings> SetCurrent(std::unique_ptr<StoredSettings> store);

    /// True while a batch holds this store's commits back.
    [[nodiscard]] bool InBatch() const { return batchDepth_ > 0; }

protected:
    StoredSettings() = default;
    /// Every change ends here with the whole new content; a durable store writes it out before returning.
    virtual void Commit(const Json& values) = 0;
    /// Loading: replaces the values without committing them.
    void Replace(Json values) { values_ = std::move(values); }
    /// `key` holds a value of the other kind than the one being read or set; the call goes on once this returns.
    virtual void KindMismatch(std::string_view key) const { (void)key; }
    [[nodiscard]] const Json& Values() const { return values_; }

private:
    friend class SettingsBatch;
    /// Commits the values, or leaves that to the batch that is open.
    void Changed();

    Json values_ = Json::object();
    int batchDepth_ = 0;
    bool batchChanged_ = false;  ///< a write was made since the outermost batch opened
};

/// Collects the writes made to one store while it lives and commits them as one when it ends, so the file holds
/// all of them or none: for changes that mean something only together, such as a payment and what it bought.
/// Reads see the writes at once. Batches nest; only the outermost one commits. A batch left by an exception takes
/// its writes back and commits nothing. The store must outlive the batch.
class SettingsBatch {
public:
    explicit SettingsBatch(StoredSettings& store = StoredSettings::Current());
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    StoredSettings& store_;
    int exceptions_;  ///< exceptions in flight when the batch opened
    Json before_;     ///< the outermost batch's values as it opened, for taking the writes back
    bool outermost_;
};

/// Values that live as long as the store: for tests and for runs that must leave no trace.
class MemorySettings final : public StoredSettings {
protected:
    void Commit(const Json&) override {}
};

/// Values in one JSON file in `folder`, rewritten in full on every change and durable when the call returns.
/// A write goes: the current file is kept as a backup (hard link, or a copy), the new text goes to a
/// temporary file that is flushed and synced, the temporary is renamed over the file, the folder is synced,
/// and the backup is removed. So a crash at any point leaves the last or the previous committed content.
class FileSettings final : public StoredSettings {
public:
    explicit FileSettings(std::filesystem::path folder, std::string_view fileName = settings_texts::kFileName);

    [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }
    [[nodiscard]] std::filesystem::path BackupPath() const;
    [[nodiscard]] std::filesystem::path TempPath() const;
    /// False once a file that could not be read could not be moved aside either: then nothing is written,
    /// so the unreadable file is never replaced.
    [[nodiscard]] bool Persisting() const { return persisting_; }

protected:
    void Commit(const Json& values) override;
    /// A value read from the file and of the other kind may be about to be overwritten: the text the file held
    /// is kept aside first (once a session), so no stored value is lost unseen.
    void KindMismatch(std::string_view key) const override;

private:
    void Load();
    /// Moves an unreadable file to the first free ".corrupt-<n>" name and logs the one error line.
    bool MoveAside(const std::filesystem::path& file, std::string_view reason);
    /// Writes `text`, as `file` held it, to the first free ".corrupt-<n>" name beside it; on failure nothing is
    /// written from now on.
    bool KeepAside(const std::filesystem::path& file, const std::string& given) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    mutable bool persisting_ = true;
    /// What the file held at load and the values read from it, until a copy of it has been kept aside.
    mutable std::string loadedText_;
    mutable Json loadedValues_ = Json::object();
};

}  // namespace engine

// The stored settings' values and their batches, the process-wide store, and the crash-safe file store.
#include "engine/settings/stored_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace texts = settings_texts;

// ---- values ----

bool StoredSettings::Has(std::string_view key) const { return values_.contains(std::string(key)); }

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return fallback;
    if (it->is_number_integer()) return it->get<int>();
    Log::Warning(texts::WrongKind(key, true));
    KindMismatch(key);
    return fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::string(fallback);
    if (it->is_string()) return it->get<std::string>();
    Log::Warning(texts::WrongKind(key, false));
    KindMismatch(key);
    return std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    auto it = values_.find(std::string(key));
    if (it != values_.end() && !it->is_number_integer()) KindMismatch(key);
    values_[std::string(key)] = value;
    Changed();
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(std::string(key));
    if (it != values_.end() && !it->is_string()) KindMismatch(key);
    values_[std::string(key)] = std::string(value);
    Changed();
}

void StoredSettings::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) Changed();
}

void StoredSettings::DeleteAll() {
    values_ = Json::object();
    Changed();
}

void StoredSettings::Changed() {
    if (batchDepth_ > 0) {
        batchChanged_ = true;
        return;
    }
    Commit(values_);
}

SettingsBatch::SettingsBatch(StoredSettings& store)
    : store_(store), exceptions_(std::uncaught_exceptions()), outermost_(store.batchDepth_ == 0) {
    if (outermost_) {
        before_ = store_.values_;
        store_.batchChanged_ = false;
    }
    ++store_.batchDepth_;
}

SettingsBatch::~SettingsBatch() {
    --store_.batchDepth_;
    if (!outermost_) return;
    const bool changed = std::exchange(store_.batchChanged_, false);
    if (std::uncaught_exceptions() > exceptions_) {
        // Half of a change that means something only whole: neither the file nor a later read may see it.
        store_.values_ = std::move(before_);
        return;
    }
    if (changed) store_.Commit(store_.values_);
}

std::vector<std::string> StoredSettings::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_.items()) keys.push_back(key);
    return keys;
}

namespace {
std::unique_ptr<StoredSettings>& CurrentSlot() {
    static std::unique_ptr<StoredSettings> current = std::make_unique<MemorySettings>();
    return current;
}
}  // namespace

StoredSettings& StoredSettings::Current() { return *CurrentSlot(); }

std::unique_ptr<StoredSettings> StoredSettings::SetCurrent(std::unique_ptr<StoredSettings> store) {
    if (!store) store = std::make_unique<MemorySettings>();
    return std::exchange(CurrentSlot(), std::move(store));
}

// ---- the file store ----

namespace {

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

/// Closes a descriptor when it goes out of scope; Close() reports the close's own error.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return fd_; }
    [[nodiscard]] bool Close() {
        int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

enum class FileState { Absent, Ok, Broken };

struct FileRead {
    FileState state = FileState::Absent;
    std::string text;
    std::string reason;  ///< why a broken file could not be read
};

FileRead ReadWhole(const fs::path& file) {
    FileRead out;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // No such file, or no such folder: nothing was stored yet.
        if (errno != ENOENT && errno != ENOTDIR) out = {FileState::Broken, {}, Reason(errno)};
        return out;
    }
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {FileState::Broken, {}, Reason(errno)};
        if (n == 0) break;
        out.text.append(buf, static_cast<std::size_t>(n));
    }
    out.state = FileState::Ok;
    return out;
}

struct SettingsRead {
    FileState state = FileState::Absent;
    Json values;
    std::string reason;
    std::string text;                  ///< what a readable file held
    std::vector<std::string> dropped;  ///< keys of a readable file whose values the store cannot hold
};

bool StorableValue(const Json& value) {
    if (value.is_string()) return true;
    if (!value.is_number_integer()) return false;
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                      : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                            value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// A settings file is one object whose values are ints (in the 32-bit range) or texts. A file that is no such
// object is broken; a value of another kind costs only its own key.
SettingsRead ReadSettingsFile(const fs::path& file) {
    FileRead raw = ReadWhole(file);
    if (raw.state != FileState::Ok) return {raw.state, {}, raw.reason, {}, {}};
    auto parsed = ParseJson(raw.text);
    if (!parsed) return {FileState::Broken, {}, parsed.Error().message, {}, {}};
    Json values = std::move(parsed).Value();
    if (!values.is_object()) return {FileState::Broken, {}, std::string(texts::kNotAnObject), {}, {}};
    std::vector<std::string> dropped;
    for (const auto& [key, value] : values.items())
        if (!StorableValue(value)) dropped.push_back(key);
    for (const auto& key : dropped) values.erase(key);
    return {FileState::Ok, std::move(values), {}, std::move(raw.text), std::move(dropped)};
}

bool WriteAll(int fd, const std::string& text, std::string& error) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Reason(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `text` to `file` and syncs it to the disk before returning; `exclusive` refuses an existing file.
bool WriteSynced(const fs::path& file, const std::string& text, std::string& error, bool exclusive = false) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC), 0600));
    if (fd.Get() < 0) {
        error = Reason(errno);
        return false;
    }
    if (!WriteAll(fd.Get(), text, error)) return false;
    if (::fsync(fd.Get()) != 0 || !fd.Close()) {
        error = Reason(errno);
        return false;
    }
    return true;
}

// Makes renames and links in the folder durable.
bool SyncFolder(const fs::path& folder, std::string& error) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) {
        error = Reason(errno);
        return false;
    }
    return true;
}

// Hard links are refused by some file systems (and always for folders); then the caller falls back.
bool LinkUnsupported(int error) {
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
           error == ENOSYS;
}

bool RemoveIfThere(const fs::path& file, std::string& error) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    error = Reason(errno);
    return false;
}

}  // namespace

FileSettings::FileSettings(fs::path folder, std::string_view fileName)
    : folder_(std::move(folder)), file_(folder_ / std::string(fileName)) {
    Load();
}

fs::path FileSettings::BackupPath() const { return WithSuffix(file_, texts::kBackupSuffix); }
fs::path FileSettings::TempPath() const { return WithSuffix(file_, texts::kTempSuffix); }

void FileSettings::Load() {
    std::string ignored;
    // A temporary file is never a committed state: it was being written when the program stopped.
    RemoveIfThere(TempPath(), ignored);

    // The values of a readable file are taken; a file that dropped keys is kept aside as it was read and then
    // rewritten without them, so the next start neither drops them again nor keeps another copy.
    auto take = [this](const fs::path& file, SettingsRead& read) {
        for (const auto& key : read.dropped) Log::Error(texts::Dropped(file, key));
        const bool clean = read.dropped.empty() || KeepAside(file, read.text);
        Replace(std::move(read.values));
        if (read.dropped.empty()) {
            loadedText_ = std::move(read.text);
            loadedValues_ = Values();
        }
        return clean && !read.dropped.empty();
    };

    SettingsRead main = ReadSettingsFile(file_);
    if (main.state == FileState::Ok) {
        const bool rewrite = take(file_, main);
        // A backup next to a good file is left from a write that got past its rename.
        RemoveIfThere(BackupPath(), ignored);
        if (rewrite) Commit(Values());
        return;
    }
    if (main.state == FileState::Broken && !MoveAside(file_, main.reason)) persisting_ = false;

    const fs::path backup = BackupPath();
    SettingsRead saved = ReadSettingsFile(backup);
    if (saved.state == FileState::Ok) {
        const bool rewrite = take(backup, saved);
        if (persisting_ && ::rename(backup.c_str(), file_.c_str()) == 0) SyncFolder(folder_, ignored);
        Log::Info(texts::RestoredFromBackup(backup));
        if (rewrite) Commit(Values());
    } else if (saved.state == FileState::Broken && !MoveAside(backup, saved.reason)) {
        persisting_ = false;  // the next write would remove the backup
    }
}

void FileSettings::KindMismatch(std::string_view key) const {
    if (loadedText_.empty()) return;
    auto loaded = loadedValues_.find(std::string(key));
    auto now = Values().find(std::string(key));
    if (loaded == loadedValues_.end() || now == Values().end() || *loaded != *now) return;
    (void)KeepAside(file_, loadedText_);
}

bool FileSettings::KeepAside(const fs::path& file, const std::string& given) const {
    // Kept once: whatever the file held at load is then safe, whichever value is overwritten later.
    const std::string text = given;
    loadedText_.clear();
    loadedValues_ = Json::object();
    std::string error;
    for (int n = 1; n < 100000; ++n) {
        const fs::path aside = WithSuffix(file, std::string(texts::kCorruptSuffix) + std::to_string(n));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (!WriteSynced(aside, text, error, true) || !SyncFolder(folder_, error)) break;
        Log::Info(texts::KeptAside(file, aside));
        return true;
    }
    if (error.empty()) error = Reason(EEXIST);
    Log::Error(texts::NotKeptAside(file, error));
    persisting_ = false;
    return false;
}

bool FileSettings::MoveAside(const fs::path& file, std::string_view reason) {
    for (int n = 1; n < 100000; ++n) {
        const fs::path aside = WithSuffix(file, std::string(texts::kCorruptSuffix) + std::to_string(n));
        // link() refuses an existing name, so an earlier moved-aside file is never replaced.
        bool moved = false;
        if (::link(file.c_str(), aside.c_str()) == 0) {
            std::string ignored;
            RemoveIfThere(file, ignored);
            moved = true;
        } else if (errno == EEXIST) {
            continue;
        } else if (LinkUnsupported(errno)) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(aside, ec))) continue;
            moved = ::rename(file.c_str(), aside.c_str()) == 0;
        }
        if (!moved) break;
        std::string ignored;
        SyncFolder(folder_, ignored);
        Log::Error(texts::Unreadable(file, aside, reason));
        return true;
    }
    Log::Error(texts::UnreadableKept(file, reason));
    return false;
}

void FileSettings::Commit(const Json& values) {
    if (!persisting_) return;
    const std::string text = DumpJson(values, 2) + "\n";
    const fs::path backup = BackupPath();
    const fs::path temp = TempPath();
    std::string error;

    auto write = [&]() -> bool {
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        // Keep the committed file as the backup until the new one is in place.
        if (fs::exists(file_, ec)) {
            if (!RemoveIfThere(backup, error)) return false;
            if (::link(file_.c_str(), backup.c_str()) != 0) {
                if (!LinkUnsupported(errno)) {
                    error = Reason(errno);
                    return false;
                }
                FileRead current = ReadWhole(file_);
                if (current.state != FileState::Ok) {
                    error = current.reason;
                    return false;
                }
                if (!WriteSynced(backup, current.text, error)) return false;
            }
        }
        if (!WriteSynced(temp, text, error)) return false;
        if (::rename(temp.c_str(), file_.c_str()) != 0) {
            error = Reason(errno);
            return false;
        }
        if (!SyncFolder(folder_, error)) return false;
        std::string ignored;
        RemoveIfThere(backup, ignored);
        return true;
    };

    if (!write()) {
        std::string ignored;
        RemoveIfThere(temp, ignored);
        Log::Error(texts::WriteFailed(file_, error));
    }
}

}  // namespace engine

// Data folder resolution from the option, the environment and the home folder.
#include "engine/settings/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path& Override() {
    static fs::path folder;
    return folder;
}

fs::path Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

fs::path Home() {
    if (fs::path home = Env("HOME"); !home.empty()) return home;
    // No HOME (a service or a stripped environment): the account database still knows it.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return fs::path(pw->pw_dir);
    return fs::current_path();
}

fs::path Resolve() {
    if (!Override().empty()) return Override();
    if (fs::path dir = Env(std::string(kDataDirEnv).c_str()); !dir.empty()) return dir;
    if (fs::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / std::string(kDataFolderName);
    return Home() / ".local" / "share" / std::string(kDataFolderName);
}

}  // namespace

void SetDataFolderOverride(fs::path folder) { Override() = std::move(folder); }

fs::path DataFolder() {
    fs::path folder = Resolve();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error(DataFolderNotCreated(folder, ec.message()));
    return folder;
}

}  // namespace engine

#include "engine/storage/Paths.h"

#include <cstdlib>

namespace engine::Paths {
namespace {

namespace fs = std::filesystem;

fs::path assets;
fs::path data;

/// Beside the executable in a build, and in `share/zibbo` when installed.
fs::path Content(std::string_view folder) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::weakly_canonical(fs::exists(programs / folder) ? programs / folder
                                                              : programs / "../share/zibbo" / folder);
}

fs::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

const fs::path& Assets() {
    return assets.empty() ? assets = Content("assets") : assets;
}

const fs::path& Baked() {
    static const fs::path baked = Content("baked");
    return baked;
}

const fs::path& Data() {
    return data.empty() ? data = DefaultData() : data;
}
fs::path Save() {
    return Data() / "save";
}
void SetAssets(fs::path folder) {
    assets = std::move(folder);
}
void SetData(fs::path folder) {
    data = std::move(folder);
}

fs::path DefaultData() {
    const fs::path base = Environment("XDG_DATA_HOME");
    if (base.is_absolute()) {
        return base / "zibbo";
    }
    // A relative home would put the data wherever the game happens to be started.
    const fs::path home = Environment("HOME");
    return home.is_absolute() ? home / ".local/share/zibbo" : fs::path();
}

}  // namespace engine::Paths

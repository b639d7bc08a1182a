#include "engine/storage/DataFolder.h"

#include <sys/file.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteCheck.h"

namespace engine {
namespace {

Descriptor OpenLock(const std::filesystem::path& folder) {
    // An empty name would be the working folder, wherever that is.
    if (folder.empty()) {
        throw std::runtime_error(
            "There is no data folder: set HOME or XDG_DATA_HOME, or name a folder with --data-dir");
    }
    // Before the folder is made, locked or logged to, so that a start refused here leaves it as it was.
    if (std::optional<std::string> refusal = WriteCheck::Refusal(folder)) {
        throw std::runtime_error(*refusal);
    }
    try {
        Files::MakeFolder(folder / "save");
        return {folder / "lock", O_RDWR | O_CREAT};
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written: {}", folder.string(), Files::Reason(error.code())));
    }
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& folder) : lock(OpenLock(folder)) {
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("The data folder {} is in use by another running game", folder.string()));
    }
    Paths::SetData(std::filesystem::absolute(folder));
    Files::ForgetUnfinished(folder);
    Log::AlsoTo(folder / "zibbo.log");
    Settings::Open(folder / "settings.db");
}

DataFolder::~DataFolder() {
    Settings::Close();
}

}  // namespace engine

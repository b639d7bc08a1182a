#include "engine/storage/Files.h"

#include <fstream>
#include <sstream>

#include "engine/storage/Descriptor.h"
#include "engine/storage/Paths.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

void Announce(const fs::path& path) {
    if (beforeChange) {
        beforeChange(path);
    }
}

fs::path FolderOf(const fs::path& path) {
    return fs::absolute(path).parent_path();
}
void SyncFolderOf(const fs::path& path) {
    Descriptor(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

/// The player's files are staged outside the save folder, where no name of theirs can meet the staged one.
fs::path StagingFor(const fs::path& file) {
    const bool isPlayers =
        !fs::absolute(file).lexically_relative(fs::absolute(Paths::Data())).string().starts_with("..");
    return (isPlayers ? Paths::Data() : FolderOf(file)) / ".writing";
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    if (std::error_code absent; !fs::is_regular_file(fs::symlink_status(file, absent))) {
        return std::nullopt;
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::system_error(errno, std::generic_category(), file);
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void Write(const fs::path& file, std::string_view bytes) {
    const fs::path staged = StagingFor(file);
    fs::create_directories(FolderOf(staged));
    const Descriptor output(staged, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    Announce(file);  // At the worst moment: opened, emptied, and not yet written.
    output.Write(bytes);
    output.Sync();
    Rename(staged, file);
}

void Keep(const fs::path& file, std::string_view bytes) {
    const fs::path staged = StagingFor(file);
    fs::create_directories(FolderOf(staged));
    Descriptor(staged, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).Write(bytes);
    Announce(file);
    fs::create_directories(FolderOf(file));
    fs::rename(staged, file);
}

void Rename(const fs::path& from, const fs::path& to) {
    Announce(to);
    fs::create_directories(FolderOf(to));
    fs::rename(from, to);
    SyncFolderOf(to);
}

void Remove(const fs::path& path) {
    Announce(path);
    if (fs::remove_all(path) > 0) {
        SyncFolderOf(path);
    }
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = Paths::Data() / "damaged" / std::to_string(number) / path.filename();
        if (!fs::exists(fs::symlink_status(aside))) {
            Rename(path, aside);
            return aside;
        }
    }
}

}  // namespace engine::Files

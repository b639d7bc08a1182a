#include "engine/storage/Files.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/storage/Database.h"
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

constexpr std::string_view STAGED_PREFIX = ".writing-";

/// The player's files are staged outside the save folder, where no name of theirs can meet the staged one. Each write
/// has a name of its own, so that two at once, from threads or from processes, never write into each other's file.
fs::path StagingFor(const fs::path& file) {
    static std::atomic<unsigned> writes = 0;
    const bool isPlayers =
        !fs::absolute(file).lexically_relative(fs::absolute(Paths::Data())).string().starts_with("..");
    return (isPlayers ? Paths::Data() : FolderOf(file)) / fmt::format("{}{}-{}", STAGED_PREFIX, getpid(), ++writes);
}

/// Each mishap gets a numbered folder of its own, so that nothing set aside before is overwritten.
fs::path FreePlaceAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = Paths::Data() / "damaged" / std::to_string(number) / path.filename();
        if (!fs::exists(fs::symlink_status(aside))) {
            return aside;
        }
    }
}

/// Does the work of a write staged in `staged`, and leaves nothing staged when it fails. A failure names the file, not
/// the staged one.
void Staging(const fs::path& file, const fs::path& staged, const std::function<void()>& work) {
    const auto forget = [&] {
        std::error_code alreadyGone;
        fs::remove(staged, alreadyGone);
    };
    try {
        MakeFolder(FolderOf(staged));
        work();
    } catch (const std::system_error& error) {
        forget();
        throw Failure(file, error.code());
    } catch (...) {
        forget();
        throw;
    }
}

}  // namespace

Failure::Failure(const fs::path& file, std::error_code code)
    : std::system_error(code), sentence(fmt::format("{} cannot be written: {}", file.string(), Reason(code))) {}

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

void MakeFolder(const fs::path& folder) {
    const fs::path made = fs::absolute(folder);
    if (fs::is_directory(made)) {
        return;
    }
    MakeFolder(made.parent_path());
    // False when another writer made it first; that one syncs it.
    if (fs::create_directory(made)) {
        SyncFolderOf(made);
    }
}

void Write(const fs::path& file, std::string_view bytes) {
    const fs::path staged = StagingFor(file);
    Staging(file, staged, [&] {
        const Descriptor output(staged, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        Announce(file);  // At the worst moment: opened, emptied, and not yet written.
        output.Write(bytes);
        output.Sync();
        Rename(staged, file);
    });
}

void Keep(const fs::path& file, std::string_view bytes) {
    const fs::path staged = StagingFor(file);
    Staging(file, staged, [&] {
        Descriptor(staged, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).Write(bytes);
        Announce(file);
        MakeFolder(FolderOf(file));
        fs::rename(staged, file);
    });
}

void Rename(const fs::path& from, const fs::path& to) {
    Announce(to);
    MakeFolder(FolderOf(to));
    fs::rename(from, to);
    SyncFolderOf(to);
}

void Remove(const fs::path& path) {
    Announce(path);
    if (fs::remove_all(path) > 0) {
        SyncFolderOf(path);
    }
}

void ForgetUnfinished(const fs::path& folder) {
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        if (entry.path().filename().string().starts_with(STAGED_PREFIX)) {
            fs::remove(entry.path(), unreadable);
        }
    }
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = FreePlaceAside(path);
    Rename(path, aside);
    return aside;
}

fs::path CopyAside(const fs::path& file) {
    fs::path aside = FreePlaceAside(file);
    Write(aside, Read(file).value_or(""));
    return aside;
}

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

std::string Reason(const std::error_code& code) {
    const std::error_condition condition = code.default_error_condition();
    return condition.category() == std::generic_category() && IsDiskFull(condition.value()) ? "the disk is full"
                                                                                            : code.message();
}

bool IsStorageFailure(const std::exception& error) {
    return dynamic_cast<const std::system_error*>(&error) || dynamic_cast<const DatabaseError*>(&error);
}

}  // namespace engine::Files

#include "engine/storage/WriteCheck.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Files.h"

namespace engine::WriteCheck {
namespace {

namespace fs = std::filesystem;

struct Problem {
    fs::path path;
    int error = 0;
    struct stat status{};
};

/// Errors that say this process may not write there. Any other, such as a full disk, the write itself reports.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

/// Makes a file in it as every write does, but one with no name, which is gone when it is closed.
int TryFolder(const fs::path& folder) {
    const int file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        close(file);
        return 0;
    }
    // A file system that makes no such files: then the kernel's judgement of whether this process could make one.
    if (errno == EOPNOTSUPP || errno == EISDIR) {
        return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
    }
    return errno;
}

/// Opens it as SQLite, the lock and the log do, without emptying or writing it.
int TryFile(const fs::path& file) {
    const int opened = open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        return errno;
    }
    close(opened);
    return 0;
}

bool IsWrittenInPlace(const std::string& name) {
    return name == "lock" || name == "zibbo.log" || name.ends_with(".db") || name.ends_with(".db-wal") ||
           name.ends_with(".db-shm");
}

void Note(const fs::path& path, int error, std::vector<Problem>& problems) {
    if (IsRefusal(error)) {
        Problem& problem = problems.emplace_back(Problem{.path = path, .error = error});
        lstat(path.c_str(), &problem.status);
    }
}

/// In the order of their names, so that the same folder is always said alike.
void Walk(const fs::path& folder, bool isDataFolder, std::vector<Problem>& problems) {
    const std::size_t before = problems.size();
    Note(folder, TryFolder(folder), problems);
    if (problems.size() > before) {
        return;
    }
    std::vector<fs::directory_entry> entries;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        entries.push_back(entry);
    }
    std::ranges::sort(entries);
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const fs::file_type type = entry.symlink_status(unreadable).type();
        if (type == fs::file_type::directory) {
            // What is set aside there is never written again.
            if (isDataFolder && name == "damaged") {
                Note(entry.path(), TryFolder(entry.path()), problems);
            } else {
                Walk(entry.path(), false, problems);
            }
        } else if (type == fs::file_type::regular && isDataFolder && IsWrittenInPlace(name)) {
            Note(entry.path(), TryFile(entry.path()), problems);
        }
    }
}

/// Nothing for a user who has no name on this computer.
std::optional<std::string> NameOf(uid_t user) {
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    return getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found
               ? std::optional<std::string>(found->pw_name)
               : std::nullopt;
}
std::string Called(uid_t user) {
    return NameOf(user).value_or(fmt::format("the user number {}", user));
}

/// As a shell reads it back.
std::string Quoted(const std::string& text) {
    const auto plain = [](unsigned char letter) {
        return std::isalnum(letter) ||
               std::string_view("/._-+,:=@%").find(static_cast<char>(letter)) != std::string_view::npos;
    };
    if (!text.empty() && std::ranges::all_of(text, plain)) {
        return text;
    }
    std::string quoted = "'";
    for (const char letter : text) {
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    }
    return quoted + "'";
}

enum class Cause { Owner, ReadOnly, ReadOnlyDisk, Other };

Cause CauseOf(const Problem& problem) {
    if (problem.error == EROFS) {
        return Cause::ReadOnlyDisk;
    }
    if (problem.status.st_uid != geteuid()) {
        return Cause::Owner;
    }
    const mode_t needed = S_ISDIR(problem.status.st_mode) ? S_IWUSR | S_IXUSR : S_IWUSR;
    return (problem.status.st_mode & needed) != needed ? Cause::ReadOnly : Cause::Other;
}

std::string InWords(const Problem& problem) {
    switch (CauseOf(problem)) {
        case Cause::Owner: return "it belongs to " + Called(problem.status.st_uid);
        case Cause::ReadOnly: return "it is read-only";
        case Cause::ReadOnlyDisk: return "the disk it is on is read-only";
        case Cause::Other: break;
    }
    return Files::Reason(std::error_code(problem.error, std::generic_category()));
}

/// One command for all that was found, where one can mend it.
std::string WhatToDo(const std::vector<Problem>& problems, const fs::path& folder) {
    const auto any = [&](Cause cause) {
        return std::ranges::any_of(problems, [&](const Problem& problem) { return CauseOf(problem) == cause; });
    };
    const std::string where = Quoted(folder.string());
    const std::string user = Called(geteuid());
    if (any(Cause::ReadOnlyDisk)) {
        return "Make that disk writable, or name a folder on another disk with --data-dir";
    }
    if (any(Cause::Other)) {
        return fmt::format("Let {} change everything in {}, or name another folder with --data-dir", user, where);
    }
    // With the user's own group, which only a user with a name has.
    const std::optional<std::string> name = NameOf(geteuid());
    const std::string chown = fmt::format("chown -R {} {}", name ? *name + ":" : std::to_string(geteuid()), where);
    const std::string chmod = fmt::format("chmod -R u+rwX {}", where);
    if (!any(Cause::ReadOnly)) {
        return fmt::format("To give the data folder back to {}, run as root:\n{}", user, chown);
    }
    if (!any(Cause::Owner)) {
        return fmt::format("To let the game write there again, run:\n{}", chmod);
    }
    return fmt::format("To give the data folder back to {} and let the game write there again, run as root:\n{} && {}",
                       user, chown, chmod);
}

/// Root writes anywhere, but what it makes is its own: after it, the child's own game could no longer change those
/// files. Nothing is tried in such a folder, since nothing may be written there.
std::optional<std::string> RootInAnotherUsersFolder(const fs::path& folder) {
    if (geteuid() != 0) {
        return std::nullopt;
    }
    fs::path existing = folder;
    std::error_code absent;
    while (!fs::exists(fs::symlink_status(existing, absent)) && existing.has_relative_path()) {
        existing = existing.parent_path();
    }
    struct stat status{};
    if (stat(existing.c_str(), &status) != 0 || status.st_uid == 0) {
        return std::nullopt;
    }
    const std::string owner = Called(status.st_uid);
    return fmt::format(
        "{} belongs to {}, and the game was started as root: {} could not change what it wrote there. "
        "Start the game as {}, not as root or with sudo",
        existing == folder
            ? fmt::format("The data folder {}", folder.string())
            : fmt::format("The data folder {} would be made in {}, which", folder.string(), existing.string()),
        owner, owner, owner);
}

}  // namespace

std::optional<std::string> Refusal(const fs::path& given) {
    fs::path folder = fs::absolute(given).lexically_normal();
    if (!folder.has_filename()) {
        folder = folder.parent_path();
    }
    if (std::optional<std::string> refusal = RootInAnotherUsersFolder(folder)) {
        return refusal;
    }
    std::vector<Problem> problems;
    Walk(folder, true, problems);
    if (problems.empty()) {
        return std::nullopt;
    }
    const std::size_t others = problems.size() - 1;
    const std::string more = others == 0 ? ""
                                         : fmt::format(", and {} other{} in the data folder cannot be written either",
                                                       others, others == 1 ? "" : "s");
    return fmt::format("{} cannot be written: {}{}. {}", problems.front().path.string(), InWords(problems.front()),
                       more, WhatToDo(problems, folder));
}

}  // namespace engine::WriteCheck

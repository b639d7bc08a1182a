#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Changes to files that survive a crash. Each throws `std::system_error` when it fails, and follows no link.
namespace engine::Files {

/// A file that cannot be written, in words a grown-up can act on: "… cannot be written: the disk is full".
class Failure : public std::system_error {
public:
    Failure(const std::filesystem::path& file, std::error_code code);
    const char* what() const noexcept override { return sentence.c_str(); }

private:
    std::string sentence;
};

/// Nothing when it is not a regular file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Makes a folder, and those above it that are missing, each synced into the folder that holds it: otherwise a power
/// cut could lose a new folder with everything that was synced into it. Harmless when it is there, and follows links.
void MakeFolder(const std::filesystem::path& folder);
/// Writes a new file, syncs and renames it, so the old or the new content is always there whole. Makes the folders.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Writes a file that can be made again from others. It is renamed into place whole, but nothing waits for the disk, so
/// a crash may leave it short: read it as something that may be damaged.
void Keep(const std::filesystem::path& file, std::string_view bytes);
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file, or a folder with all in it. Harmless when it is not there.
void Remove(const std::filesystem::path& path);
/// Removes what writes that were cut short, by a crash or a kill, staged in the folder. Only for a folder that no other
/// process writes to.
void ForgetUnfinished(const std::filesystem::path& folder);
/// Moves something damaged into the data folder's `damaged/`, and says where.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// Copies a damaged file there instead, for one that is about to be replaced in a single step.
std::filesystem::path CopyAside(const std::filesystem::path& file);

/// Whether the error is this device's storage failing, such as a full disk, rather than a fault of the game's.
bool IsStorageFailure(const std::exception& error);
/// Why a change to a file failed, in words a grown-up can act on: a full disk, or a used-up quota, is "the disk is
/// full".
std::string Reason(const std::error_code& code);
/// Whether an `errno` is that of a full disk or a used-up quota.
bool IsDiskFull(int error);

/// Called before each write, rename and removal, so that a test can make it fail.
inline std::function<void(const std::filesystem::path&)> beforeChange;

}  // namespace engine::Files

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Changes to files that survive a crash. Each throws `std::system_error` when it fails, and follows no link.
namespace engine::Files {

/// Nothing when it is not a regular file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes a new file, syncs and renames it, so the old or the new content is always there whole. Makes the folders.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Writes a file that can be made again from others. It is renamed into place whole, but nothing waits for the disk, so
/// a crash may leave it short: read it as something that may be damaged.
void Keep(const std::filesystem::path& file, std::string_view bytes);
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file, or a folder with all in it. Harmless when it is not there.
void Remove(const std::filesystem::path& path);
/// Moves something damaged into the data folder's `damaged/`, and says where.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Called before each write, rename and removal, so that a test can make it fail.
inline std::function<void(const std::filesystem::path&)> beforeChange;

}  // namespace engine::Files

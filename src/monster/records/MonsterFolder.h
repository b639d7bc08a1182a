#pragma once

#include <filesystem>
#include <string_view>

namespace zibbo {

/// A monster's name is also the name of its folder of pictures. Every path built from a name comes from here, whether
/// the name was typed or read from a file or a setting.
namespace MonsterFolder {

/// Whether the name is one plain folder name that none of the game's own files bears. One space will do.
bool IsValidName(std::string_view name);

/// Throws `std::invalid_argument` for a name that is not valid.
std::filesystem::path PathOf(std::string_view name);

/// The file beside the folders that keeps a small copy of the monster's head. Throws as `PathOf` does.
std::filesystem::path PortraitOf(std::string_view name);

/// False for a name that is not valid, and for a link.
bool Exists(std::string_view name);

/// Deletes the folder and all in it, when it exists.
void Remove(std::string_view name);

/// A save marks the folder before it writes anything in it, and a release before it removes the record; each unmarks it
/// when it is done. A folder that is marked and that no record knows is what a save or a release cut short left. The
/// mark lies outside the save folder, where nothing that reads the folders meets it. Throws as `PathOf` does.
std::filesystem::path MarkOf(std::string_view name);
void MarkUnfinished(std::string_view name);
/// Leaves the mark where it cannot be removed: the next start clears it, since it finds the record.
void MarkFinished(std::string_view name);
bool IsMarkedUnfinished(std::string_view name);
/// Where the marks are.
std::filesystem::path Marks();

}  // namespace MonsterFolder

}  // namespace zibbo

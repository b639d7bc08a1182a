#pragma once

#include <filesystem>

/// Where the game's files are. Content is found from the executable, whatever the working directory.
namespace engine::Paths {

const std::filesystem::path& Assets();
/// The pictures and the font that the build made.
const std::filesystem::path& Baked();
/// The player's data folder.
const std::filesystem::path& Data();
/// The game's own part of the data folder.
std::filesystem::path Save();

void SetAssets(std::filesystem::path folder);
void SetData(std::filesystem::path folder);
/// Empty when neither XDG_DATA_HOME nor HOME names a folder.
std::filesystem::path DefaultData();

}  // namespace engine::Paths

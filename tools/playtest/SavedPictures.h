#pragma once

#include "Command.h"

namespace zibbo::playtest {

/// `expect pixel`, `expect same` and `expect wears`, which look into the save folder's pictures. False for any other
/// command.
bool ExpectOfPictures(const Command& command);

/// Where `copy` keeps a monster's pictures: outside the save folder, where the game takes no folder for a monster's.
std::filesystem::path CopyNamed(const std::string& name);

}  // namespace zibbo::playtest

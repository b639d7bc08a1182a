#pragma once

#include "Command.h"

namespace zibbo::playtest {

/// `expect pixel`, `expect same` and `expect wears`, which look into the save folder's pictures. False for any other
/// command.
bool ExpectOfPictures(const Command& command);

}  // namespace zibbo::playtest

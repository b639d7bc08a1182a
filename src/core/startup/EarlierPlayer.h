#pragma once

#include <string>

namespace zibbo {

/// What in the data folder shows that the game was played there before, in words for the log ("saved monsters");
/// empty for a new player. The back end says, with it, that its books were lost with every copy of them. Read before
/// the back end opens, while the settings hold only what earlier starts stored.
std::string SignsOfAnEarlierPlayer();

}  // namespace zibbo

#pragma once

#include <string>
#include <vector>

namespace engine {

/// The sound device. Until it is opened, and when there is none, sources play just the same and nothing is heard.
class Audio {
public:
    /// False when no device answers; the game then runs in silence.
    static bool Open();
    static void Close();
    static bool IsOpen();

    /// The labels of the sources that are playing, in the order in which they started.
    static std::vector<std::string> Playing();
};

}  // namespace engine

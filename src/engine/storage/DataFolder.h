#pragma once

#include "engine/storage/Descriptor.h"

namespace engine {

/// Holds the player's data folder for one run: locks it, and opens its settings and its log.
class DataFolder {
public:
    /// Throws, with a message for the player, when it has no name, cannot be written (see `WriteCheck`) or another game
    /// is using it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();

private:
    Descriptor lock;
};

}  // namespace engine

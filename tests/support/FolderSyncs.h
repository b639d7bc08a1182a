#pragma once

#include <sys/stat.h>

#include <set>

#include "engine/storage/Descriptor.h"

namespace engine {

/// Watches the syncs of folders under a root while it lives. A sync makes the entries of a folder last a power cut only
/// when the folder itself lasts one: when it was there before, or has been synced into the folder that holds it since
/// it was made. Whatever is synced into any other folder may be lost with it.
class FolderSyncs {
public:
    explicit FolderSyncs(const std::filesystem::path& watched)
        : root(std::filesystem::absolute(watched).lexically_normal()) {
        lasting.insert(Identity(root));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_directory()) {
                lasting.insert(Identity(entry.path()));
            }
        }
        Descriptor::afterSync = [this](const std::filesystem::path& synced) { See(synced); };
    }
    ~FolderSyncs() { Descriptor::afterSync = nullptr; }
    FolderSyncs(const FolderSyncs&) = delete;
    FolderSyncs& operator=(const FolderSyncs&) = delete;

    /// The folders that were synced while they could still be lost, relative to the root.
    const std::set<std::filesystem::path>& Unlasting() const { return unlasting; }

private:
    /// A folder made again under the same name is another folder, which must be synced into its parent anew.
    using Folder = std::pair<std::filesystem::path, ino_t>;
    static Folder Identity(const std::filesystem::path& folder) {
        struct stat status{};
        stat(folder.c_str(), &status);
        return {std::filesystem::absolute(folder).lexically_normal(), status.st_ino};
    }

    void See(const std::filesystem::path& synced) {
        if (!std::filesystem::is_directory(synced)) {
            return;
        }
        const Folder folder = Identity(synced);
        const bool isUnder = !folder.first.lexically_relative(root).string().starts_with("..");
        if (isUnder && !lasting.contains(folder)) {
            unlasting.insert(folder.first.lexically_relative(root));
        }
        for (const auto& entry : std::filesystem::directory_iterator(synced)) {
            if (entry.is_directory()) {
                lasting.insert(Identity(entry.path()));
            }
        }
    }

    std::filesystem::path root;
    std::set<Folder> lasting;
    std::set<std::filesystem::path> unlasting;
};

}  // namespace engine

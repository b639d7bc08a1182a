#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Whether a run can write what it writes in the data folder, tried before anything is written there. A run that
/// cannot would start as usual, then lose settings, coins and edits one by one, with nothing said but in the log.
namespace engine::WriteCheck {

/// Nothing when the run may go on. Otherwise what keeps it from writing, for a grown-up: the file or folder, why, and
/// the command that mends it. Changes nothing in the folder.
///
/// Every folder in it must take a new file, since each write is staged and renamed into place (in `damaged/`, only
/// the folder itself). The databases with their logs, the lock and the log, which are written where they are, must
/// open for writing. Started as root, the folder, or the folder it would be made in, must be root's: files that root
/// made there would be out of their owner's reach.
std::optional<std::string> Refusal(const std::filesystem::path& folder);

}  // namespace engine::WriteCheck

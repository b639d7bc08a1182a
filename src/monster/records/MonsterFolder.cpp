/*
 * Turns monster names into paths and keeps the marks of unfinished folders. Paths built from a
 * name go through `PathOf`, which throws unless `IsValidName` accepts it. `PortraitOf` and
 * `MarkOf` keep only the last part of that path, so they share its check but lie outside the save
 * folder.
 */
#include "monster/records/MonsterFolder.h"

#include "core/GameManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo {

namespace {

constexpr std::size_t MAX_NAME_BYTES = 255;

constexpr std::string_view RESERVED_NAMES[] = {
    ".",
    "..",
    MonsterSaverrr::MONSTERS_DATA,
    "monsters",  // The previous version's monsters.
    "MonsterData.json",
    "notifications.bin",
    "U0hPUF9EQVRB",  // The caches of the remote configuration...
    "R0FNRV9DT05GSUdfREFUQQ==",
    "REFJTFlfUkVXQVJEU19DT05GSUc=",
    "Q1JFQVRPUl9DT05GSUc=",
    "UFVSQ0hBU0VfREFUQQ==",  // ...and of the economy.
    "UExBWUVSX0lOVkVOVE9SWV9EQVRB",
};

// Bytes are compared as unsigned, since a signed char would make the bytes of accented letters
// negative and so less than a space. C2 85 is refused, while C2 A0, the no-break space, passes.
bool HasControlCharacter(std::string_view name) {
    // In UTF-8 the controls U+0080 to U+009F are the byte C2 and then one below A0.
    const auto isHighControl = [](unsigned char first, unsigned char second) { return first == 0xC2 && second < 0xA0; };
    return std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }) ||
           std::ranges::adjacent_find(name, isHighControl) != name.end();
}

}  // namespace

bool MonsterFolder::IsValidName(std::string_view name) {
    // The length counts bytes, not characters: 100 characters of three bytes each make 300 and are
    // refused.
    return !name.empty() && name.size() <= MAX_NAME_BYTES && name.find_first_of("/\\") == std::string_view::npos &&
           !HasControlCharacter(name) && std::ranges::count(RESERVED_NAMES, name) == 0;
}

std::filesystem::path MonsterFolder::PathOf(std::string_view name) {
    if (!IsValidName(name)) {
        throw std::invalid_argument("That monster name cannot be a folder name");
    }
    return GameManager::getSavePath() / name;
}

std::filesystem::path MonsterFolder::PortraitOf(std::string_view name) {
    return Paths::Data() / "portraits" / PathOf(name).filename();
}

bool MonsterFolder::Exists(std::string_view name) {
    // The name is tested first because `PathOf` would throw. `symlink_status` does not follow a
    // link, so a link to a folder is no folder here, and `Remove` leaves it alone.
    return IsValidName(name) && std::filesystem::is_directory(std::filesystem::symlink_status(PathOf(name)));
}

void MonsterFolder::Remove(std::string_view name) {
    if (Exists(name)) {
        Files::Remove(PathOf(name));
    }
}

std::filesystem::path MonsterFolder::Marks() {
    return Paths::Data() / "unfinished";
}

std::filesystem::path MonsterFolder::MarkOf(std::string_view name) {
    return Marks() / PathOf(name).filename();
}

void MonsterFolder::MarkUnfinished(std::string_view name) {
    Files::Write(MarkOf(name), "");
}

void MonsterFolder::MarkFinished(std::string_view name) {
    std::error_code leftForTheNextStart;
    // With an error code a failed removal does not throw, though an invalid name still does.
    // Removing the marks' folder fails while other marks are in it, which keeps them.
    std::filesystem::remove(MarkOf(name), leftForTheNextStart);
    std::filesystem::remove(Marks(), leftForTheNextStart);  // Once it is empty.
}

bool MonsterFolder::IsMarkedUnfinished(std::string_view name) {
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(MarkOf(name)));
}

}  // namespace zibbo

#include "engine/storage/Database.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <fmt/chrono.h>

#include "engine/base/Log.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.IsNull()) {
        return sqlite3_bind_null(statement, index);
    }
    if (value.IsInteger() || value.IsBool()) {
        return sqlite3_bind_int64(statement, index,
                                  value.IsBool() ? static_cast<int>(value.AsBool()) : value.AsInt64());
    }
    if (value.IsNumber()) {
        return sqlite3_bind_double(statement, index, value.AsDouble());
    }
    const std::string text = value.IsText() ? value.AsString() : value.ToJson();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string_view(text, sqlite3_column_bytes(statement, index));
    }
}

namespace fs = std::filesystem;

fs::path Companion(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

/// Where each transaction ends in the write-ahead log, by the frames' headers alone: SQLite replays them up to the
/// first frame whose checksum fails, and drops the rest without a word. Nothing when the log cannot be read at all.
std::optional<std::vector<std::int64_t>> CommitsInLog(const fs::path& log) {
    constexpr std::size_t HEADER = 32;
    constexpr std::size_t FRAME_HEADER = 24;
    const std::string bytes = Files::Read(log).value_or("");
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index) {
            value = (value << 8U) | static_cast<unsigned char>(bytes[index]);
        }
        return value;
    };
    if (bytes.empty()) {
        return std::vector<std::int64_t>();
    }
    if (bytes.size() < HEADER || (word(0) & ~1U) != 0x377F0682U || word(8) < 512) {
        return std::nullopt;
    }
    const std::size_t frame = FRAME_HEADER + word(8);
    std::vector<std::int64_t> commits;
    for (std::size_t at = HEADER; at + frame <= bytes.size(); at += frame) {
        const bool isOfThisLog = word(at + 8) == word(16) && word(at + 12) == word(20);
        if (isOfThisLog && word(at + 4) != 0) {
            commits.push_back(static_cast<std::int64_t>((at - HEADER) / frame + 1));
        }
    }
    return commits;
}

/// Moves the file aside with its log, which would otherwise be replayed into whatever takes its place.
fs::path SetAsideWithLog(const fs::path& file) {
    const fs::path aside = Files::SetAside(file);
    if (fs::exists(Companion(file, "-wal"))) {
        Files::SetAside(Companion(file, "-wal"));
    }
    Files::Remove(Companion(file, "-shm"));
    return aside;
}

/// Moves aside the log of a file that is gone, before anything takes the file's place.
void SetAsideOrphanedLog(const fs::path& file) {
    if (fs::exists(fs::symlink_status(Companion(file, "-wal")))) {
        Files::SetAside(Companion(file, "-wal"));
    }
    Files::Remove(Companion(file, "-shm"));
}

/// SQLite takes a missing or empty file for a new database, and would start it anew without a word. Like SQLite, it
/// follows a link.
bool HoldsSomething(const fs::path& file) {
    std::error_code absent;
    return fs::is_regular_file(fs::status(file, absent)) && fs::file_size(file, absent) > 0 && !absent;
}

/// Whether a copy opens, only for reading, and passes SQLite's quick check.
bool IsSound(const fs::path& copy) {
    if (!HoldsSomething(copy)) {
        return false;
    }
    sqlite3* handle = nullptr;
    sqlite3_stmt* statement = nullptr;
    const bool sound = sqlite3_open_v2(copy.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                       sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
                       sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr &&
                       std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return sound;
}

/// Why a copy is not sound.
std::string_view StateOf(const fs::path& copy) {
    if (!fs::exists(fs::symlink_status(copy))) {
        return "is missing";
    }
    return HoldsSomething(copy) ? "is damaged" : "is empty";
}

/// In the device's time, as the grown-up reading the log knows it.
std::string TimeOf(const fs::path& file) {
    const std::time_t written = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(fs::last_write_time(file))));
    std::tm local{};
    localtime_r(&written, &local);
    return fmt::format("{:%Y-%m-%d %H:%M}", local);
}

/// Too little room for SQLite's log and shared memory, or no file left to make.
bool IsNearlyFull(const fs::path& folder) {
    constexpr std::uint64_t ROOM = std::uint64_t{1} << 20;
    struct statvfs space{};
    return !folder.empty() && statvfs(folder.c_str(), &space) == 0 &&
           (std::uint64_t{space.f_bavail} * space.f_frsize < ROOM || space.f_favail == 0);
}

}  // namespace

struct Database::Connection {
    ~Connection() { sqlite3_close(handle); }

    int Check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
            throw DatabaseError(Reason(status), status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
        }
        return status;
    }
    /// SQLite says "disk I/O error", or "unable to open database file", when a full disk keeps it from making its
    /// log or its shared memory, and the error number it keeps may be a later call's.
    std::string Reason(int status) const {
        const int primary = status & 0xFF;
        const bool full =
            primary == SQLITE_FULL || ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
                                       (Files::IsDiskFull(sqlite3_system_errno(handle)) || IsNearlyFull(Folder())));
        return full ? "the disk is full" : sqlite3_errmsg(handle);
    }
    fs::path Folder() const {
        const char* file = sqlite3_db_filename(handle, "main");
        return file != nullptr && *file != 0 ? fs::path(file).parent_path() : fs::path();
    }
    int Run(const std::string& sql) const { return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr); }

    sqlite3* handle = nullptr;
};

Database::Database(const fs::path& file, const std::string& schema, fs::path soundCopy)
    : soundCopy(std::move(soundCopy)) {
    // What the game says when it cannot start, so it names the file.
    try {
        OpenOrPutBack(file, schema);
    } catch (const DatabaseError& error) {
        throw DatabaseError(fmt::format("{} cannot be opened: {}", file.string(), error.what()), error.damaged);
    } catch (const std::system_error& error) {
        throw DatabaseError(fmt::format("{} cannot be opened: {}", file.string(), Files::Reason(error.code())), false);
    }
}

void Database::OpenOrPutBack(const fs::path& file, const std::string& schema) {
    const bool held = HoldsSomething(file);
    if (held && OpenUnlessDamaged(file, schema)) {
        mayRefreshCopy = true;
        KeepSoundCopy();
        return;
    }
    if (!soundCopy.empty()) {
        const bool exists = fs::exists(fs::symlink_status(file));
        if (!held) {
            SetAsideOrphanedLog(file);
        }
        const std::string_view loss = held ? "was damaged" : exists ? "was empty" : "was missing";
        if (PutBack(file, schema, loss)) {
            return;
        }
        lost = Loss{.said = fmt::format("{} {}, and no sound copy of it was found: {} {}, and {} {}", file.string(),
                                        loss, soundCopy.string(), StateOf(soundCopy), OlderCopyOf(soundCopy).string(),
                                        StateOf(OlderCopyOf(soundCopy))),
                    .wasDamaged = held};
    }
    Open(file, schema);
}

Database::~Database() {
    KeepSoundCopy();
}

void Database::Open(const fs::path& file, const std::string& schema) {
    const std::optional<std::vector<std::int64_t>> commits = CommitsInLog(Companion(file, "-wal"));
    connection = std::make_unique<Connection>();
    connection->Check(sqlite3_open(file.c_str(), &connection->handle));
    if (Query("PRAGMA quick_check").at(0)["quick_check"] != Value("ok")) {
        throw DatabaseError("the database is damaged", true);
    }
    const std::int64_t replayed = Query("PRAGMA wal_checkpoint(PASSIVE)").at(0)["log"].AsInt64();
    if (!commits) {
        Log::Warning("The log of {} is damaged, and every change in it was rolled back", file.string());
    } else if (const auto lost = std::ranges::count_if(*commits, [&](auto end) { return end > replayed; })) {
        Log::Warning("The log of {} is damaged, so the last changes written to it were rolled back ({} of {})",
                     file.string(), lost, commits->size());
    }
    connection->Check(connection->Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"));
    Transaction([&] { connection->Check(connection->Run(schema)); });
}

bool Database::OpenUnlessDamaged(const fs::path& file, const std::string& schema) {
    try {
        Open(file, schema);
        return true;
    } catch (const DatabaseError& error) {
        if (!error.damaged) {
            throw;
        }
        connection.reset();
        Log::Warning("{} is damaged, and was moved to {}", file.string(), SetAsideWithLog(file).string());
        return false;
    }
}

bool Database::PutBack(const fs::path& file, const std::string& schema, std::string_view loss) {
    for (const fs::path& copy : {soundCopy, OlderCopyOf(soundCopy)}) {
        if (!IsSound(copy)) {
            continue;
        }
        // Written whole, in one step: a restore cut short leaves the file as it was, and the next start does it again.
        Files::Write(file, Files::Read(copy).value());
        if (OpenUnlessDamaged(file, schema)) {
            wasPutBack = mayRefreshCopy = true;
            Log::Warning("{} {}, and was put back from its {}sound copy of {}: what changed after that is lost",
                         file.string(), loss, copy == soundCopy ? "" : "older ", TimeOf(copy));
            return true;
        }
    }
    return false;
}

fs::path Database::OlderCopyOf(const fs::path& soundCopy) {
    return soundCopy.parent_path() / "older" / soundCopy.filename();
}

void Database::KeepSoundCopy() {
    if (soundCopy.empty() || !connection || !mayRefreshCopy) {
        return;
    }
    // SQLite writes the copy itself, so it is staged beside it and then synced and renamed like any other file. The
    // copy it replaces becomes the older generation, unless that copy is not sound, when the older one stays.
    const fs::path fresh = Companion(soundCopy, ".new");
    try {
        if (Query("PRAGMA integrity_check").at(0)["integrity_check"] != Value("ok")) {
            Log::Warning("The database fails its check, so its sound copy {} stays as it was", soundCopy.string());
            return;
        }
        Files::MakeFolder(soundCopy.parent_path());
        Files::Remove(fresh);
        Query("VACUUM INTO ?", {fresh.string()});
        Descriptor(fresh, O_RDONLY).Sync();
        if (IsSound(soundCopy)) {
            Files::Rename(soundCopy, OlderCopyOf(soundCopy));
        }
        Files::Rename(fresh, soundCopy);
    } catch (const std::exception& error) {
        Log::Warning("The sound copy {} could not be written: {}", soundCopy.string(), error.what());
        std::error_code leftForTheNextCopy;
        fs::remove(fresh, leftForTheNextCopy);
    }
}

std::vector<Value> Database::Query(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = nullptr;
    connection->Check(sqlite3_prepare_v2(connection->handle, sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
    for (int index = 0; const Value& parameter : parameters) {
        connection->Check(Bind(statement, ++index, parameter));
    }
    std::vector<Value> rows;
    while (connection->Check(sqlite3_step(statement)) == SQLITE_ROW) {
        Value& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.Set(sqlite3_column_name(statement, column), Column(statement, column));
        }
    }
    return rows;
}

int Database::Execute(const std::string& sql, const std::vector<Value>& parameters) {
    if (beforeChange) {
        beforeChange();
    }
    Query(sql, parameters);
    return sqlite3_changes(connection->handle);
}

void Database::Transaction(const std::function<void()>& work) {
    Execute("SAVEPOINT work");
    try {
        work();
        Execute("RELEASE work");
    } catch (...) {
        // Unchecked: after a full disk, SQLite has rolled back by itself.
        connection->Run("ROLLBACK TO work; RELEASE work");
        throw;
    }
}

}  // namespace engine

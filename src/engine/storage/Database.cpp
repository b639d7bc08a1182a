#include "engine/storage/Database.h"

#include <sqlite3.h>

#include "engine/base/Log.h"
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

}  // namespace

struct Database::Connection {
    ~Connection() { sqlite3_close(handle); }

    int Check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
            throw DatabaseError(sqlite3_errmsg(handle), status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
        }
        return status;
    }
    int Run(const std::string& sql) const { return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr); }

    sqlite3* handle = nullptr;
};

Database::Database(const std::filesystem::path& file, const std::string& schema) {
    try {
        Open(file, schema);
    } catch (const DatabaseError& error) {
        if (!error.damaged) {
            throw;
        }
        connection.reset();
        Log::Warning("{} is damaged, and was moved to {}", file.string(), Files::SetAside(file).string());
        Open(file, schema);
    }
}

Database::~Database() = default;

void Database::Open(const std::filesystem::path& file, const std::string& schema) {
    connection = std::make_unique<Connection>();
    connection->Check(sqlite3_open(file.c_str(), &connection->handle));
    if (Query("PRAGMA quick_check").at(0)["quick_check"] != Value("ok")) {
        throw DatabaseError("the database is damaged", true);
    }
    connection->Check(connection->Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"));
    Transaction([&] { connection->Check(connection->Run(schema)); });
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

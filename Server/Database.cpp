#include "Server/Database.h"

#include <json/reader.h>
#include <json/writer.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kApplicationId = 0x456D6268;  // "Embh"

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

std::string toText(const Json::Value& value) {
    static const Json::StreamWriterBuilder kStyle = [] {
        Json::StreamWriterBuilder style;
        style["indentation"] = "";
        style["emitUTF8"] = true;
        return style;
    }();
    return Json::writeString(kStyle, value);
}

}  // namespace

Database::Database(std::filesystem::path file) : m_file(std::move(file)), m_connection(nullptr, sqlite3_close) {
    std::error_code ignored;  // opening reports it
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(m_file.c_str(), &connection);
    m_connection.reset(connection);
    if (result != SQLITE_OK) fail(sqlite3_errstr(result));
    adopt();
    m_begin = prepare("BEGIN");
    m_insert = prepare("INSERT OR REPLACE INTO state VALUES (?, ?, ?)");
    m_commit = prepare("COMMIT");
}

void Database::adopt() {
    execute("PRAGMA locking_mode = EXCLUSIVE");
    const bool isNew = queryNumber("SELECT count(*) FROM sqlite_schema") == 0;
    if (!isNew && queryNumber("PRAGMA application_id") != kApplicationId) fail("it belongs to another program");

    // A commit is in the log before it returns, so it survives the death of this process.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    execute("BEGIN EXCLUSIVE; PRAGMA application_id = " + std::to_string(kApplicationId) +
            "; CREATE TABLE IF NOT EXISTS state (owner INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
            " PRIMARY KEY (owner, key)) WITHOUT ROWID; COMMIT");
}

std::vector<Database::Record> Database::readAll() {
    std::vector<Record> records;
    const Statement rows = prepare("SELECT owner, key, value FROM state");
    while (step(rows)) {
        Record record{sqlite3_column_int64(rows.get(), 0), columnText(rows.get(), 1)};
        if (!Json::Reader().parse(columnText(rows.get(), 2), record.value, false) || !record.value.isObject()) {
            fail("the state \"" + record.key + "\" of " + std::to_string(record.owner) + " is damaged");
        }
        records.push_back(std::move(record));
    }
    return records;
}

void Database::write(std::span<const Record> records) {
    if (records.empty()) return;
    run(m_begin);
    try {
        for (const Record& record : records) {
            sqlite3_bind_int64(m_insert.get(), 1, record.owner);
            sqlite3_bind_text(m_insert.get(), 2, record.key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(m_insert.get(), 3, toText(record.value).c_str(), -1, SQLITE_TRANSIENT);
            run(m_insert);
        }
        run(m_commit);
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int64_t Database::queryNumber(const char* sql) {
    const Statement query = prepare(sql);
    return step(query) ? sqlite3_column_int64(query.get(), 0) : 0;
}

void Database::execute(const std::string& sql) {
    if (sqlite3_exec(m_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(sqlite3_errmsg(m_connection.get()));
    }
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        fail(sqlite3_errmsg(m_connection.get()));
    }
    return {statement, sqlite3_finalize};
}

bool Database::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(sqlite3_errmsg(m_connection.get()));
    return result == SQLITE_ROW;
}

void Database::run(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    const bool failed = result != SQLITE_ROW && result != SQLITE_DONE;
    const std::string error = failed ? sqlite3_errmsg(m_connection.get()) : "";
    sqlite3_reset(statement.get());
    if (failed) fail(error);
}

void Database::fail(const std::string& reason) const {
    throw std::runtime_error("cannot use the database " + m_file.string() + ": " + reason);
}

}  // namespace server

// The SQLite file that holds every saved state. Failures throw, and a file that cannot be read is left as it is.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database {
public:
    struct Record {
        int64_t owner;
        std::string key;
        Json::Value value;
    };

    // Creates the file when there is none, and locks it against other servers.
    explicit Database(std::filesystem::path file);

    std::vector<Record> readAll();

    // All or none.
    void write(std::span<const Record> records);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void adopt();
    int64_t queryNumber(const char* sql);
    void execute(const std::string& sql);
    Statement prepare(const char* sql);
    bool step(const Statement& statement);
    // Steps a statement kept for reuse through to its end, and readies it for the next time.
    void run(const Statement& statement);
    [[noreturn]] void fail(const std::string& reason) const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    // Prepared once, as every change of the world writes; after the connection, so that they go before it.
    Statement m_begin{nullptr, nullptr};
    Statement m_insert{nullptr, nullptr};
    Statement m_commit{nullptr, nullptr};
};

}  // namespace server

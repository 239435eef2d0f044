// The SQLite file that holds every saved state. Failures throw, and a file that cannot be read is left as it is.
//
// A write is in the file's log when it returns, so that it outlives this process. The log is copied into the file and
// synced to the disk on a thread of its own, so that the disk's pace never holds up the one who writes.
#pragma once

#include <json/value.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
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

    // In pages of the file's log. A checkpoint copies what the log holds into the file; one is begun after as many
    // pages as SQLite's own would be. Once the log is 16 times as long, a checkpoint also starts it again from its
    // beginning, which waits for the writer and holds it up while it syncs: the checkpoint just before has left it
    // little to copy.
    static constexpr int kCheckpointPages = 1000;

    // Creates the file when there is none, and locks it against other servers.
    explicit Database(std::filesystem::path file, int checkpointPages = kCheckpointPages);
    Database(const Database&) = delete;
    ~Database();

    std::vector<Record> readAll();

    // All or none.
    void write(std::span<const Record> records);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    void lockAgainstOthers();
    Connection open() const;
    void adopt();
    void noteLogLength(int pages);
    void keepCheckpointing();
    void checkpoint();
    int64_t queryNumber(const char* sql);
    void execute(const std::string& sql);
    Statement prepare(const char* sql);
    bool step(const Statement& statement);
    // Steps a statement kept for reuse through to its end, and readies it for the next time.
    void run(const Statement& statement);
    [[noreturn]] void fail(const std::string& reason) const;

    std::filesystem::path m_file;
    std::unique_ptr<int, void (*)(int*)> m_lock;  // held for as long as this lives
    Connection m_connection;
    // Prepared once, as every change of the world writes; after the connection, so that they go before it.
    Statement m_begin{nullptr, nullptr};
    Statement m_insert{nullptr, nullptr};
    Statement m_commit{nullptr, nullptr};

    // The checkpoints': its own connection, and what the writer tells it.
    Connection m_checkpointer{nullptr, nullptr};
    int m_checkpointPages;
    int m_pagesAsked = 0;  // the log's length when a checkpoint was last asked for; the writer's alone
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_checkpointDue = false;
    std::condition_variable m_checkpointed;  // told after each checkpoint
    long m_checkpointsMade = 0;
    bool m_stopping = false;
    std::thread m_checkpoints;  // last, so that it stops before the rest goes
};

}  // namespace server

#include "Server/Database.h"

#include <fcntl.h>
#include <json/reader.h>
#include <json/writer.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "Server/Log.h"

namespace server {
namespace {

constexpr int kApplicationId = 0x456D6268;  // "Embh"
constexpr int kRestartingCheckpoints = 16;  // the log's length, in checkpoints, when it starts again
// The writer, held up by such a checkpoint, looks again this often, and gives up after the longest wait.
constexpr auto kBusyRetry = std::chrono::microseconds(200);
constexpr auto kLongestBusyWait = std::chrono::seconds(10);
// A log this many times the length at which it starts again means the checkpoints fall behind (their thread starved
// of the processor while the writer never pauses): the writer then waits for one, at most this long, so that the log
// and the time to open the database after a crash stay bounded.
constexpr int kLaggingCheckpoints = 4;
constexpr auto kLongestLagWait = std::chrono::seconds(2);

void closeLock(int* descriptor) {
    if (*descriptor >= 0) ::close(*descriptor);
    delete descriptor;
}

int retryWhileBusy(void*, int tries) {
    if (tries * kBusyRetry >= kLongestBusyWait) return 0;
    std::this_thread::sleep_for(kBusyRetry);
    return 1;
}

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

// A process that forks while a checkpoint is inside SQLite would leave the child SQLite's own locks held by a thread
// that the child does not have, and the child's first database would wait on them for ever. A fork waits for the
// checkpoint of the moment to end, and none begins until it is made.
std::mutex& checkpointsRunning() {
    static std::mutex running;
    return running;
}

void holdCheckpointsOverForks() {
    static std::once_flag once;
    std::call_once(once, [] {
        const auto release = [] { checkpointsRunning().unlock(); };
        pthread_atfork([] { checkpointsRunning().lock(); }, release, release);
    });
}

}  // namespace

Database::Database(std::filesystem::path file, int checkpointPages)
    : m_file(std::move(file)),
      m_lock(new int(-1), closeLock),
      m_connection(nullptr, sqlite3_close),
      m_checkpointPages(checkpointPages) {
    std::error_code ignored;  // opening reports it
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    lockAgainstOthers();
    m_connection = open();
    adopt();
    m_begin = prepare("BEGIN IMMEDIATE");
    m_insert = prepare("INSERT OR REPLACE INTO state VALUES (?, ?, ?)");
    m_commit = prepare("COMMIT");
    m_checkpointer = open();
    if (sqlite3_exec(m_checkpointer.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqlite3_errmsg(m_checkpointer.get()));
    // In place of SQLite's own checkpoints, which would run on the writer's thread.
    sqlite3_wal_hook(
        m_connection.get(),
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<Database*>(self)->noteLogLength(pages);
            return SQLITE_OK;
        },
        this);
    holdCheckpointsOverForks();
    m_checkpoints = std::thread(&Database::keepCheckpointing, this);
}

Database::~Database() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_checkpoints.join();
}

// SQLite's own locks are shared between the writer and the checkpoints, so another server is kept out by a lock
// file beside the database. It is never closed while the database is open: closing any other descriptor of the
// database file itself would drop the locks that SQLite holds on it.
void Database::lockAgainstOthers() {
    const std::filesystem::path lockFile = m_file.string() + "-lock";
    *m_lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (*m_lock < 0) fail("cannot open " + lockFile.string());
    if (::flock(*m_lock, LOCK_EX | LOCK_NB) != 0) fail("it is locked by another server");
}

Database::Connection Database::open() const {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(m_file.c_str(), &connection);
    Connection opened(connection, sqlite3_close);
    if (result != SQLITE_OK) fail(sqlite3_errstr(result));
    sqlite3_busy_handler(connection, retryWhileBusy, nullptr);
    return opened;
}

void Database::adopt() {
    const bool isNew = queryNumber("SELECT count(*) FROM sqlite_schema") == 0;
    if (!isNew && queryNumber("PRAGMA application_id") != kApplicationId) fail("it belongs to another program");

    // A commit is in the log before it returns, so it survives the death of this process.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    execute("BEGIN EXCLUSIVE; PRAGMA application_id = " + std::to_string(kApplicationId) +
            "; CREATE TABLE IF NOT EXISTS state (owner INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
            " PRIMARY KEY (owner, key)) WITHOUT ROWID; COMMIT");
}

// On the writer's thread, after each commit.
void Database::noteLogLength(int pages) {
    if (pages < m_pagesAsked) m_pagesAsked = 0;  // the log has started again
    if (pages - m_pagesAsked < m_checkpointPages) return;
    m_pagesAsked = pages;
    std::unique_lock lock(m_mutex);
    m_checkpointDue = true;
    m_wake.notify_one();
    if (pages < kLaggingCheckpoints * kRestartingCheckpoints * m_checkpointPages) return;
    const long made = m_checkpointsMade;
    m_checkpointed.wait_for(lock, kLongestLagWait, [&] { return m_stopping || m_checkpointsMade != made; });
}

void Database::keepCheckpointing() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || m_checkpointDue; });
        if (m_stopping) return;
        m_checkpointDue = false;
        lock.unlock();
        checkpoint();
        lock.lock();
        ++m_checkpointsMade;
        m_checkpointed.notify_all();
    }
}

// What fails here is still in the log, and the next checkpoint tries again.
void Database::checkpoint() {
    const std::lock_guard running(checkpointsRunning());
    int pages = 0;
    int copied = 0;
    int result = sqlite3_wal_checkpoint_v2(m_checkpointer.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied);
    if (result == SQLITE_OK && pages >= kRestartingCheckpoints * m_checkpointPages)
        result = sqlite3_wal_checkpoint_v2(m_checkpointer.get(), nullptr, SQLITE_CHECKPOINT_RESTART, &pages, &copied);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        log("a checkpoint of " + m_file.string() + " failed: " + sqlite3_errmsg(m_checkpointer.get()));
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

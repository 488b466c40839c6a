/*
 * Stores preferences as rows of one SQLite table with a write-ahead log. The constructor checks
 * the file and loads its rows into the caller's map; a damaged file is moved away and opening is
 * tried once more. If that fails too, the connection stays null and `Write` refuses from then on.
 * `Write` puts its changes into one transaction, and each commit reports the log's length to
 * `OnLogGrew`. That wakes a background thread through a semaphore to copy the log into the
 * database.
 */
#include "platform/storage/preference_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace gravlin {
namespace {

constexpr int kBusyTimeoutMs = 250;
constexpr int kPagesPerCheckpoint = 1000;
/// The log only starts over when a checkpoint has caught up, which saves that never pause can prevent.
constexpr int kMostLogPages = 20'000;

// The `value` column has no declared type, so whole numbers, decimals and text come back as the
// type they were bound with. The primary key is what the upsert's `ON CONFLICT(key)` relies on.
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // Taking the length from SQLite keeps text that contains zero bytes whole.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        case SQLITE_TEXT: return ColumnText(row, column);
        // NULL and blobs load as the empty alternative, the same as a deleted key.
        default: return {};
    }
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // `SQLITE_STATIC` means SQLite makes no copy, so the text must outlive the statement's
    // execution.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int Execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

// `SQLITE_ERROR` counts because `Open` returns it when a statement cannot be prepared, for
// instance when an existing table has other columns. Codes such as `SQLITE_BUSY` are left out, so
// a file that is merely in use is not moved for that code.
bool MeansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(std::filesystem::path file, PreferenceMap& values)
    : path(std::move(file)),
      connection(nullptr, sqlite3_close),
      upsert(nullptr, sqlite3_finalize),
      remove(nullptr, sqlite3_finalize) {
    std::error_code ignored;  // a missing folder shows when the file is opened
    std::filesystem::create_directories(path.parent_path(), ignored);
    int code = Open(values);
    if (MeansDamage(code)) {
        // The connection is closed before its file is renamed, and rows loaded before the damage
        // showed are dropped.
        Close();
        values.clear();
        if (const auto aside = Files::SetAside(path)) {
            // The log belongs to the damaged database and must not lie beside the new one. It may
            // be gone already, so an error is ignored.
            std::filesystem::rename(path.string() + "-wal", aside->string() + "-wal", ignored);
            Log::Warning("[Preferences] The store was damaged; it is kept as '{}'. Starting afresh.", aside->string());
            code = Open(values);
        }
    }
    if (code == SQLITE_OK) return;
    Log::Warning("[Preferences] Cannot open '{}' ({}); nothing will be saved.", path.string(), sqlite3_errstr(code));
    Close();
}

PreferenceDatabase::~PreferenceDatabase() {
    // The stop request must precede the release, so that the woken thread sees it and leaves.
    // `checkpointer` is declared last and so is destroyed first, which joins the thread while the
    // semaphore and path still exist.
    checkpointer.request_stop();
    checkpointsWanted.release();
}

int PreferenceDatabase::Open(PreferenceMap& values) {
    sqlite3* opened = nullptr;
    int code = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, and it still has to be
    // closed, so it is stored before the code is checked.
    connection.reset(opened);
    if (code != SQLITE_OK) return code;
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    if ((code = Execute(opened, kSetUp)) != SQLITE_OK) return code;

    const auto onCommit = [](void* self, sqlite3*, const char*, int pages) {
        static_cast<PreferenceDatabase*>(self)->OnLogGrew(pages);
        return SQLITE_OK;
    };
    // This hook takes the place of SQLite's automatic checkpoints, so while the connection is open
    // they depend on `OnLogGrew`.
    sqlite3_wal_hook(opened, onCommit, this);

    upsert = Prepare("INSERT INTO preferences VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    remove = Prepare("DELETE FROM preferences WHERE key = ?1");
    // The check stops at the first problem; a sound file gives the single row "ok".
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    if (!upsert || !remove || !check || !rows) return SQLITE_ERROR;
    if ((code = sqlite3_step(check.get())) != SQLITE_ROW) return code;
    if (ColumnText(check.get(), 0) != "ok") return SQLITE_CORRUPT;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void PreferenceDatabase::Close() {
    // `sqlite3_close` refuses while statements are open, so they are finalized first.
    upsert.reset();
    remove.reset();
    connection.reset();
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On an error `statement` stays null, which is how `Open` notices it.
    sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool PreferenceDatabase::Write(const PreferenceMap& changes) {
    if (!connection) return false;
    const auto writeOne = [this](const auto& change) { return WriteOne(change.first, change.second); };
    // `IMMEDIATE` takes the write lock at once, so a competing writer shows here, after the busy
    // timeout, and not halfway through the changes.
    if (Execute(connection.get(), "BEGIN IMMEDIATE") == SQLITE_OK && std::ranges::all_of(changes, writeOne) &&
        Execute(connection.get(), "COMMIT") == SQLITE_OK) {
        warnedOfWrite = false;
        return true;
    }
    // The warning appears once per run of failures, as a successful write rearms it. The message
    // is read before the rollback, which would replace it.
    if (!std::exchange(warnedOfWrite, true))
        Log::Warning("[Preferences] Cannot save '{}': {}", path.string(), sqlite3_errmsg(connection.get()));
    Execute(connection.get(), "ROLLBACK");
    return false;
}

bool PreferenceDatabase::WriteOne(const std::string& key, const PreferenceValue& value) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? remove.get() : upsert.get();
    BindText(statement, 1, key);
    // For a deleted key none of these three match, and the delete statement has only the first
    // parameter.
    if (const auto* whole = std::get_if<int64_t>(&value)) sqlite3_bind_int64(statement, 2, *whole);
    if (const auto* decimal = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *decimal);
    if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
    sqlite3_step(statement);
    // `sqlite3_reset` returns the error of the step before it, so that step's own result is not
    // needed. The reset also makes the statement ready to be bound again.
    return sqlite3_reset(statement) == SQLITE_OK;
}

// A checkpoint waits for the disk for several milliseconds, so it is left to a thread with its own connection.
void PreferenceDatabase::OnLogGrew(int pages) {
    // This runs within the commit call, so the writer pauses while the log is copied.
    if (pages >= kMostLogPages) sqlite3_wal_checkpoint(connection.get(), nullptr);
    // A shorter log than last time has started over. After a request at 1000 pages, a commit
    // reporting 40 sets the mark to 0, and the next request comes at 1000 again.
    if (pages < pagesAtLastCheckpoint) pagesAtLastCheckpoint = 0;
    if (pages - pagesAtLastCheckpoint < kPagesPerCheckpoint) return;
    pagesAtLastCheckpoint = pages;
    if (!checkpointer.joinable())
        checkpointer = std::jthread([this](std::stop_token stop) { CheckpointUntilStopped(std::move(stop)); });
    checkpointsWanted.release();
}

void PreferenceDatabase::CheckpointUntilStopped(std::stop_token stop) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection own(opened, sqlite3_close);
    // Waiting comes before the stop test, so the destructor's release ends the loop without
    // another checkpoint. A passive checkpoint copies what it can without waiting for readers or
    // writers.
    for (checkpointsWanted.acquire(); !stop.stop_requested(); checkpointsWanted.acquire())
        Execute(own.get(), "PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace gravlin

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace gravlin {

/// The empty alternative stands for a deleted key.
using PreferenceValue = std::variant<std::monostate, int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite file behind `Preferences`.
class PreferenceDatabase {
public:
    /// Fills `values` from the file. A damaged file is set aside; where no file can be had, nothing is kept.
    PreferenceDatabase(std::filesystem::path path, PreferenceMap& values);
    ~PreferenceDatabase();

    /// All of the changes or none.
    bool Write(const PreferenceMap& changes);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Open(PreferenceMap& values);
    void Close();
    Statement Prepare(const char* sql);
    bool WriteOne(const std::string& key, const PreferenceValue& value);
    void OnLogGrew(int pages);
    void CheckpointUntilStopped(std::stop_token stop);

    std::filesystem::path path;
    Connection connection;
    Statement upsert;
    Statement remove;
    bool warnedOfWrite = false;
    int pagesAtLastCheckpoint = 0;
    std::counting_semaphore<> checkpointsWanted{0};
    std::jthread checkpointer;  ///< started by the first checkpoint
};

}  // namespace gravlin

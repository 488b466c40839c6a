#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gravlin {

struct Command {
    std::vector<std::string> arguments;              ///< the program first; no shell ever sees them
    std::map<std::string, std::string> environment;  ///< set over this process's own
    std::filesystem::path outputFile;                ///< takes its output and errors; empty: this process's own
};

/// Another program that ends when this object does, or when the thread that started it dies.
class ChildProcess {
public:
    /// Throws `std::system_error` when the program cannot be started.
    explicit ChildProcess(const Command& command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    /// Starts a program that lives on by itself. Throws as the constructor does.
    static void Launch(const Command& command);
    /// Starts a program that lives on by itself, and gives its exit code (as `Wait` does) once it ends. Throws as the
    /// constructor does.
    static std::shared_future<int> LaunchWatched(const Command& command);

    pid_t Id() const { return id; }
    bool IsRunning();
    /// The exit code, or 128 plus the signal that ended it.
    int Wait();
    /// Signals it and waits; one that has not gone after a few seconds is killed.
    int Stop(int signal = SIGTERM);

private:
    void Collect(int options);

    pid_t id;
    std::optional<int> exitCode;
};

}  // namespace gravlin

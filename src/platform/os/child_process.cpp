/*
 * Starts other programs with fork and exec, and collects their exit codes. Spawn does the work for
 * all three lifetimes and returns only when exec has succeeded or its error is known. A
 * ChildProcess then reaps its child through Collect, which stores the exit code once; Launch reaps
 * a short-lived go-between, and LaunchWatched leaves the reaping to a thread.
 */
#include "platform/os/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "platform/os/file_descriptor.h"

namespace gravlin {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 5s;
constexpr auto kCheckInterval = 2ms;
// A program ended by SIGTERM, signal 15, reports 128 + 15 = 143.
constexpr int kSignalExitBase = 128;

/// An independent program is handed to the system at once; a watched one is its own session too, but stays this
/// process's child until it ends.
enum class Lifetime { WithParent, Independent, Watched };

// Own variables whose names are in `changes` are skipped, so no name that is changed appears
// twice. A change can blank a variable but not remove it.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    return entries;
}

// The pointers lead into `texts`, which must outlive them unchanged.
std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs between fork and exec, where nothing may allocate or lock.
void PrepareChild(const Command& command, Lifetime lifetime) {
    if (lifetime == Lifetime::WithParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    } else {
        setsid();
        // The go-between exits at once, which orphans the second child, so the system adopts and
        // reaps it.
        if (lifetime == Lifetime::Independent && fork() != 0) _exit(0);
    }
    // The signal mask and ignored signals survive exec, so without this the program would inherit
    // this process's choices.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(SIGPIPE, SIG_DFL);
    if (!command.outputFile.empty()) {
        const int output = open(command.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    // Marks the descriptors instead of closing them, because the error pipe must stay usable until
    // exec.
    close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);
}

pid_t Spawn(const Command& command, Lifetime lifetime) {
    // All memory is allocated before the fork, since the child may not allocate.
    const std::vector<std::string> environment = EnvironmentWith(command.environment);
    const std::vector<char*> arguments = NullTerminated(command.arguments);
    const std::vector<char*> variables = NullTerminated(environment);
    const auto failure = [&](int error) {
        return std::system_error(error, std::generic_category(), "cannot start " + command.arguments.at(0));
    };

    // A successful exec closes the pipe; a failed one sends its error through it.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw failure(errno);
    const FileDescriptor reading(ends[0]);
    FileDescriptor writing(ends[1]);
    const pid_t id = fork();
    if (id < 0) throw failure(errno);
    if (id == 0) {
        PrepareChild(command, lifetime);
        execvpe(arguments[0], arguments.data(), variables.data());
        const int error = errno;
        // _exit skips the exit handlers and stdio buffers that the child copied from this process.
        _exit(write(writing.Get(), &error, sizeof error) < 0 ? 1 : 2);
    }
    // While this process held its own writing end, the read below would never see the pipe close.
    writing = {};
    int error = 0;
    if (read(reading.Get(), &error, sizeof error) <= 0) return id;
    // The failed child has to be reaped here, as the caller gets no id.
    waitpid(id, nullptr, 0);
    throw failure(error);
}

}  // namespace

ChildProcess::ChildProcess(const Command& command) : id(Spawn(command, Lifetime::WithParent)) {}

void ChildProcess::Launch(const Command& command) {
    waitpid(Spawn(command, Lifetime::Independent), nullptr, 0);
}

std::shared_future<int> ChildProcess::LaunchWatched(const Command& command) {
    const pid_t id = Spawn(command, Lifetime::Watched);
    std::promise<int> ending;
    std::shared_future<int> exitCode = ending.get_future().share();
    // The program may run for as long as it likes, so a thread of its own reaps it.
    std::thread([id, ending = std::move(ending)]() mutable {
        int status = 0;
        // A signal may interrupt the wait before the program has ended.
        while (waitpid(id, &status, 0) < 0 && errno == EINTR) {
        }
        ending.set_value(WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status));
    }).detach();
    return exitCode;
}

bool ChildProcess::IsRunning() {
    Collect(WNOHANG);
    return !exitCode;
}

int ChildProcess::Wait() {
    while (!exitCode) Collect(0);
    return *exitCode;
}

int ChildProcess::Stop(int signal) {
    // An id stays reserved until it is reaped, and after that IsRunning is false, so the signal
    // cannot hit an unrelated process.
    if (IsRunning()) kill(id, signal);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (IsRunning() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kCheckInterval);
    if (IsRunning()) kill(id, SIGKILL);
    return Wait();
}

void ChildProcess::Collect(int options) {
    if (exitCode) return;
    int status = 0;
    const pid_t result = waitpid(id, &status, options);
    // With WNOHANG the result is 0 while the program still runs, and nothing is stored.
    if (result == id) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    // When there is no child left to wait for, a failure code is stored so that Wait can end.
    if (result < 0 && errno != EINTR) exitCode = EXIT_FAILURE;
}

}  // namespace gravlin

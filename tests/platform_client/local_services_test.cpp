#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cstddef>

#include "platform/net/http.h"
#include "platform/net/sockets.h"
#include "platform/os/child_process.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

using LocalServicesTest = EngineTest;

// As a game's start script brings them up: they listen before the game starts, the process that started them has
// ended by then (so nobody is left to wait for it), a second game's start leaves them be, and they end with the game.
TEST_F(LocalServicesTest, StartedBesideAGameTheyListenFirstAndEndWithIt) {
    ChildProcess game(Command{.arguments = {"sleep", "600"}});
    const int port = Sockets::FreePort(SOCK_STREAM);
    const std::string url = fmt::format("http://127.0.0.1:{}", port);
    setenv("GRAVLIN_SERVICES_URL", url.c_str(), 1);
    const auto start = [&] {
        return ChildProcess(Command{.arguments = {Paths::Program() / "tavrimo-local", "--if-configured", "--port",
                                                  std::to_string(port), "--end-with", std::to_string(game.Id())},
                                    .outputFile = Paths::Data() / "services.log"})
            .Wait();
    };
    const auto answers = [&] { return HttpCall(HttpRequest::Get(url + "/ip")).TakeResponse().Succeeded(); };

    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(answers());
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(answers());
    game.Stop();
    EXPECT_TRUE(RunInRealTimeUntil([&] { return !answers(); }, 10));
}

/// Runs a program in which asking for a process handle fails as a sandbox's filter makes it fail, and gives its exit
/// code. Between the fork and the exec nothing may allocate.
int RunWithoutProcessHandles(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0 || dup2(file, STDOUT_FILENO) < 0 || dup2(file, STDERR_FILENO) < 0) _exit(126);
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            _exit(125);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An older kernel, or a container's filter, will not give them a handle on the game: they watch it by its id instead.
TEST_F(LocalServicesTest, WithoutAHandleOnTheGameTheyStillServeAndEndWithIt) {
    ChildProcess game(Command{.arguments = {"sleep", "600"}});
    const int port = Sockets::FreePort(SOCK_STREAM);
    const std::string url = fmt::format("http://127.0.0.1:{}", port);
    const std::filesystem::path output = Paths::Data() / "services.log";
    std::filesystem::create_directories(output.parent_path());
    EXPECT_EQ(RunWithoutProcessHandles({(Paths::Program() / "tavrimo-local").string(), "--port", std::to_string(port),
                                        "--end-with", std::to_string(game.Id())},
                                       output),
              0);
    const auto answers = [&] { return HttpCall(HttpRequest::Get(url + "/ip")).TakeResponse().Succeeded(); };
    const auto said = [&] {
        const Result<std::string> text = Files::Read(output);
        return text ? *text : "";
    };
    EXPECT_TRUE(answers()) << said();
    EXPECT_TRUE(RunInRealTimeUntil([&] { return said().find("by its id") != std::string::npos; }, 5)) << said();
    game.Stop();
    EXPECT_TRUE(RunInRealTimeUntil([&] { return !answers(); }, 10));
}

}  // namespace
}  // namespace gravlin

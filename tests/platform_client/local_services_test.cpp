#include "platform/net/http.h"
#include "platform/net/sockets.h"
#include "platform/os/child_process.h"
#include "platform/os/paths.h"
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

}  // namespace
}  // namespace gravlin

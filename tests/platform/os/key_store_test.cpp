#include "platform/os/key_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "platform/core/crypto.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

using KeyStoreTest = EngineTest;

// Copies of the game that start together on one folder must end up with one key between them, or what one saves the
// others cannot read.
TEST_F(KeyStoreTest, CopiesThatMakeTheKeyAtOnceAllTakeTheSameOne) {
    constexpr int kCopies = 6;
    int start[2], keys[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(keys), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) < 0) _exit(2);
            const std::optional<std::string> key = KeyStore::FindOrMakeKey();
            if (!key) _exit(3);
            const std::string line = Crypto::ToBase64(*key) + "\n";
            _exit(write(keys[1], line.data(), line.size()) == ssize_t(line.size()) ? 0 : 4);
        }
        copies.push_back(child);
    }
    close(start[0]);
    close(keys[1]);
    close(start[1]);  // every copy goes at once

    std::string made;
    char buffer[256];
    for (ssize_t got; (got = read(keys[0], buffer, sizeof buffer)) > 0;) made.append(buffer, size_t(got));
    close(keys[0]);
    for (const pid_t copy : copies) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    std::set<std::string> distinct;
    for (size_t at = 0, end; (end = made.find('\n', at)) != std::string::npos; at = end + 1)
        distinct.insert(made.substr(at, end - at));
    EXPECT_EQ(distinct.size(), 1u) << made;
    ASSERT_FALSE(distinct.empty());
    EXPECT_EQ(Crypto::FromBase64(*distinct.begin()), KeyStore::FindOrMakeKey());
}

}  // namespace
}  // namespace gravlin

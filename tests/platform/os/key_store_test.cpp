#include "platform/os/key_store.h"

#include <fmt/ranges.h>

#include <set>

#include "platform/core/crypto.h"
#include "platform/os/child_process.h"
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
    const std::filesystem::path go = sandbox.Folder() / "go";
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (int copy = 0; copy < kCopies; ++copy)
        copies.push_back(
            std::make_unique<ChildProcess>(Command{.arguments = {Paths::Program() / "gravlin-key-copy", go},
                                                   .outputFile = sandbox.Folder() / ("copy" + std::to_string(copy))}));
    ASSERT_TRUE(Files::Write(go, ""));  // every copy goes at once

    std::set<std::string> distinct;
    for (int copy = 0; copy < kCopies; ++copy) {
        EXPECT_EQ(copies[copy]->Wait(), 0) << "copy " << copy;
        const Result<std::string> printed = Files::Read(sandbox.Folder() / ("copy" + std::to_string(copy)));
        ASSERT_TRUE(printed && printed->ends_with('\n')) << "copy " << copy;
        distinct.insert(printed->substr(0, printed->size() - 1));
    }
    ASSERT_EQ(distinct.size(), 1u) << fmt::format("{}", fmt::join(distinct, ", "));
    EXPECT_EQ(Crypto::FromBase64(*distinct.begin()), KeyStore::FindOrMakeKey());
}

}  // namespace
}  // namespace gravlin

/*
 * Checks that a FileLock shuts out a second FileLock on the same path in this process as well as
 * the flock tool in another, and that the lock is free again once its holder has died. Each test
 * takes the lock through `mine`, then probes it through `again` and a child process. The second
 * test repeats this on a lock file that refuses writing.
 */
#include "platform/storage/file_lock.h"

#include "platform/os/child_process.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "support/unwritable_file.h"
#include "support/waits.h"

namespace gravlin {
namespace {

using FileLockTest = EngineTest;

// flock runs `true` under the lock, so 0 means that the lock was free; --nonblock makes it fail at
// once instead of waiting.
int TryInAnotherProcess(const std::filesystem::path& lock) {
    return ChildProcess({.arguments = {"flock", "--nonblock", lock.string(), "true"}}).Wait();
}

TEST_F(FileLockTest, OneHolderAtATimeAcrossProcessesAndNoneOnceTheHolderDies) {
    const std::filesystem::path path = sandbox.Folder() / "shared" / "data.lock";
    FileLock mine(path), again(path);
    ASSERT_TRUE(*mine.TryTake());
    EXPECT_TRUE(*mine.TryTake());
    EXPECT_FALSE(*again.TryTake());
    EXPECT_NE(TryInAnotherProcess(path), 0);
    mine.Release();
    EXPECT_EQ(TryInAnotherProcess(path), 0);

    const std::filesystem::path held = sandbox.Folder() / "held";
    // `held` appears only after `flock 9` has returned, so waiting for that file is waiting for
    // the lock. The last exec keeps descriptor 9 in the same process, so SIGKILL leaves no child
    // behind that still holds it.
    ChildProcess holder(
        {.arguments = {"sh", "-c", R"(exec 9>"$0"; flock 9; : >"$1"; exec sleep 600)", path.string(), held.string()}});
    ASSERT_TRUE(AwaitFile(held)) << "the other process never took the lock";
    EXPECT_FALSE(*again.TryTake());
    holder.Stop(SIGKILL);
    EXPECT_TRUE(*again.TryTake());
    EXPECT_TRUE(again.IsHeld());

    const Result<bool> nowhere = FileLock("/proc/no-such-folder/data.lock").TryTake();
    EXPECT_FALSE(nowhere);
}

TEST_F(FileLockTest, ALockFileThatCannotBeWrittenLocksAllTheSame) {
    const std::filesystem::path path = sandbox.Folder() / "shared" / "data.lock";
    const UnwritableFile file(path);
    ASSERT_TRUE(file.RefusesWriting());
    FileLock mine(path), again(path);
    const Result<bool> taken = mine.TryTake();
    ASSERT_TRUE(taken) << taken.Error();
    EXPECT_TRUE(*taken);
    EXPECT_FALSE(*again.TryTake());
    EXPECT_NE(TryInAnotherProcess(path), 0);
    mine.Release();
    EXPECT_EQ(TryInAnotherProcess(path), 0);
}

}  // namespace
}  // namespace gravlin

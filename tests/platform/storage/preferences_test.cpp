/*
 * Checks what the preferences store keeps: values and their kinds across a restart, a fresh start
 * over a damaged file, and each finished save when the process is killed. The tests go through the
 * static Preferences calls and use Restart to make the store read its file again. The last one
 * covers the file write itself.
 */
#include "platform/storage/preferences.h"

#include <sys/wait.h>

#include <cmath>
#include <csignal>

#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    Preferences::SetInt("count", -3);
    // Floats are 2 apart at this size, so a float would come back as 16777218; the exact value
    // shows that a double is stored.
    Preferences::SetFloat("total", 16777217.25);
    Preferences::SetText("name'; DROP TABLE preferences;", "Rudo");
    Preferences::SetFloat("endless", INFINITY);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::Delete("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetDouble("total"), 16777217.25);
    EXPECT_EQ(Preferences::GetText("name'; DROP TABLE preferences;"), "Rudo");
    // A value read as another kind gives the fallback, as does `endless`, since an infinity is not
    // stored at all.
    EXPECT_EQ(Preferences::GetText("count", "wrong kind"), "wrong kind");
    EXPECT_EQ(Preferences::GetFloat("endless", 90), 90);
    EXPECT_FALSE(Preferences::Has("endless") || Preferences::Has("gone"));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideWithOneWarning) {
    const auto path = Paths::Data() / "preferences.db";
    const std::string junk(5000, 'x');
    ASSERT_TRUE(Files::Write(path, junk));

    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 1u);
    EXPECT_EQ(*Files::Read(path.string() + ".damaged"), junk);
}

TEST_F(PreferencesTest, EverySaveThatReturnedSurvivesAKill) {
    // The last count is past the first checkpoint.
    for (const int savesBeforeKill : {1, 40, 2500}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        for (int count = 1; child == 0; ++count) {
            Preferences::SetInt("first", count);
            // Both keys go into one save, so a kill between them must never leave them different.
            Preferences::SetInt("second", count);
            Preferences::Save();
            // The count is sent only after Save has returned, so whatever the parent reads is a
            // promise that the store must keep.
            if (write(ends[1], &count, sizeof count) < 0) _exit(1);
        }
        // With this end open the parent would never see the pipe close, and the read loop would
        // hang after the child's death.
        close(ends[1]);
        int saved = 0;
        while (read(ends[0], &saved, sizeof saved) > 0)
            if (saved == savesBeforeKill) kill(child, SIGKILL);
        close(ends[0]);
        waitpid(child, nullptr, 0);

        // The child may have saved once more without getting to report it, so the stored count can
        // be higher than the last one read.
        EXPECT_GE(Preferences::GetInt("first"), std::max(saved, savesBeforeKill));
        EXPECT_EQ(Preferences::GetInt("first"), Preferences::GetInt("second"));
        Restart();
    }
}

TEST_F(PreferencesTest, AFailedFileWriteLeavesNothingBehind) {
    const auto folder = sandbox.Folder() / "saves";
    std::filesystem::create_directories(folder / "taken");
    EXPECT_FALSE(Files::Write(folder / "taken", "text"));
    // The one entry is the folder `taken` itself, so no temporary file was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace gravlin

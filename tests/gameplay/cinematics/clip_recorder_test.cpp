/*
 * Records small frames offscreen and checks the clips written to disk, from a full buffer, in
 * quick succession and after failed writes. Saving begins in the call or key press and goes on
 * over later frames, so tests wait with `FinishSaving` before they count files.
 */
#include "gameplay/cinematics/clip_recorder.h"

#include "gameplay/cinematics/cinematic_stage.h"
#include "platform/storage/files.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// A set sorts the paths, so comparisons do not hang on the order the directory gives them. The
// folder must exist, or the iterator throws.
std::set<fs::path> Entries(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

class ClipRecorderTest : public CinematicStage {
protected:
    ClipRecorderTest() : CinematicStage({.mode = EngineMode::Offscreen}) {}

    void SetUp() override {
        CinematicStage::SetUp();
        for (CinematicCamera* camera : cameras) camera->CameraComponent()->background = kBlack;
        recorder = Scene::CreateWith<ClipRecorder>("Recorder");
        // One second of buffer holds 24 frames, the number the tests expect in a full clip.
        recorder->bufferDuration = 1;
        RunFrames();
        recorder->BindVehicle(car);
        director->SetRecordingMode(true);
    }

    void FinishSaving() {
        ASSERT_TRUE(RunUntil([&] { return !recorder->IsSaving(); }, 1));
    }
    std::set<fs::path> Clips() { return Entries(recorder->SessionFolder()); }

    Ref<ClipRecorder> recorder;
};

TEST_F(ClipRecorderTest, ABurnoutSavesTheLastSecondsOverSeveralFrames) {
    recorder->SaveClip();
    EXPECT_TRUE(log.Has("No frames buffered"));
    RunFrames(3);
    hands.Press(Key::R);
    EXPECT_TRUE(Clips().empty()) << "the key waits for the warm-up";

    RunFor(1.5);
    car->OnBurnoutStart.Raise();
    const fs::path clip = *Clips().begin();
    // The first frame is written at once and the rest later, which leaves time for a second
    // request to be turned away.
    EXPECT_EQ(Entries(clip), std::set{clip / "frame_000.png"});
    car->OnNearMiss.Raise();
    EXPECT_TRUE(log.Has("Already saving"));
    FinishSaving();
    EXPECT_EQ(Entries(clip).size(), 24u);
    EXPECT_EQ(Clips().size(), 1u);
}

TEST_F(ClipRecorderTest, ClipsOfOneSecondAreAllKeptAndPrunedInTheOrderOfSaving) {
    // A pruned clip's name is free again within its second, so the order of the names is not the order of saving.
    std::deque<fs::path> saved;
    for (int clip = 0; clip < 14; ++clip) {
        const std::set<fs::path> before = Clips();
        recorder->CaptureFrame();
        recorder->SaveClip();
        // Both sets are sorted, as `set_difference` needs; what is left is the folder this save
        // has just made.
        std::ranges::set_difference(Clips(), before, std::back_inserter(saved));
        FinishSaving();
    }
    ASSERT_EQ(saved.size(), 14u);
    EXPECT_EQ(Clips(), std::set(saved.end() - 4, saved.end()));
}

TEST_F(ClipRecorderTest, AFailedSaveWarnsOnceAndTheNextGoesAhead) {
    RunFor(1.5);
    // `remove` works only on an empty folder, which holds here as nothing is saved yet. The file
    // put in its place makes the save fail at once, and the buffer keeps its frames.
    fs::remove(recorder->SessionFolder());
    ASSERT_TRUE(Files::Write(recorder->SessionFolder(), "a file in the folder's place"));
    recorder->SaveClip();
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 1u);
    EXPECT_EQ(recorder->BufferedFrames(), 24u);

    fs::remove(recorder->SessionFolder());
    recorder->SaveClip();
    // A folder with something in it under a frame's name makes the save fail midway, after frame 0
    // is written.
    fs::create_directories(*Clips().begin() / "frame_005.png" / "in the way");
    FinishSaving();
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 2u);

    RunFor(0.2);
    hands.Press(Key::R);
    FinishSaving();
    EXPECT_EQ(log.Count("[ClipRecorder] Saved"), 1);
}

}  // namespace
}  // namespace gravlin

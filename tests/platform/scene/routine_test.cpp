/*
 * Starts coroutines on a component and checks how they wait, return values, pass on errors and
 * end. They append to one trace string, which shows what ran and in which order, while the use
 * count of a shared token tells whether a suspended coroutine is still alive.
 */
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

class RoutineTest : public EngineTest {
public:
    // The note is taken by value because it is used after the wait, when the caller's argument is
    // gone.
    Routine NoteAfter(Wait (*wait)(double), double seconds, std::string note) {
        const std::shared_ptr<int> held = token;
        co_await wait(seconds);
        trace += note;
    }

    RoutineOf<int> Doubled(int value) {
        co_await NoteAfter(Seconds, 0.1, "inner ");
        // Thrown after the wait, so the error has to reach an outer routine that was itself
        // suspended.
        if (value < 0) throw std::runtime_error("negative");
        co_return 2 * value;
    }

    Routine NoteDoubled(int value) {
        try {
            trace += std::to_string(co_await Doubled(value)) + " ";
        } catch (const std::exception& error) {
            trace += error.what();
        }
    }

    Routine CallThenGoOn(std::function<void()> call) {
        const std::shared_ptr<int> held = token;
        co_await NextFrame();
        call();
        trace += "called";
        co_await NoteAfter(Seconds, 0, " and went on");
    }

    Ref<Component> owner = Scene::CreateWith<Component>("owner");
    std::string trace;
    std::shared_ptr<int> token = std::make_shared<int>();  ///< each waiting routine holds a copy
};

TEST_F(RoutineTest, ScaledWaitsStandStillWithTheClock) {
    owner->StartRoutine(NoteAfter(Seconds, 0.5, "scaled "));
    owner->StartRoutine(NoteAfter(RealSeconds, 0.5, "real "));
    owner->CallAfter(0.5, [&] { trace += "call"; });
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    // The second at scale 0 added nothing to the scaled waits, so they now stand at 0.48, just
    // short of 0.5; one more frame takes them over.
    RunFor(0.48);
    EXPECT_EQ(trace, "real ");
    RunFrames();
    EXPECT_EQ(trace, "real scaled call");
}

TEST_F(RoutineTest, AnInnerRoutineGivesItsValueOrItsError) {
    owner->StartRoutine(NoteDoubled(21));
    owner->StartRoutine(NoteDoubled(-1));
    RunFor(0.1);
    EXPECT_EQ(trace, "inner 42 inner negative");
}

TEST_F(RoutineTest, StoppingUnwindsInnerRoutinesAtOnce) {
    RoutineHandle handle = owner->StartRoutine(NoteDoubled(1));
    // One owner is the fixture and the other the innermost routine, two levels down, so starting a
    // routine runs it up to its first wait.
    EXPECT_EQ(token.use_count(), 2);
    handle.Stop();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(handle.IsRunning());
    RunFor(1);
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, ARoutineMayEndItselfOrItsObject) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->Object().SetActive(false); },
        [&] { owner->Object().Destroy(); },
    };
    for (const auto& ending : endings) {
        // Undoes the ending that switched the object off. Destroying comes last in the list
        // because the owner cannot be used again after it.
        owner->Object().SetActive(true);
        handle = owner->StartRoutine(CallThenGoOn(ending));
        RunFrames(4);
        // The missing " and went on" shows that the routine ran on to its next wait but was not
        // resumed from there.
        EXPECT_EQ(std::exchange(trace, ""), "called");
        EXPECT_EQ(token.use_count(), 1);
    }
    EXPECT_FALSE(owner);
}

}  // namespace
}  // namespace gravlin

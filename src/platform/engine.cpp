/*
 * Runs the game loop and fixes the order of work in each frame. Run paces the loop and calls
 * PlayFrame, which polls the display, ticks the game and draws; Tick can also be called alone with
 * a made-up time step. The scene, routines and other services are process-wide globals, so the
 * constructor sets them up in place and the destructor takes them down in order. A mode without a
 * display leaves that pointer null, and polling and drawing are then skipped.
 */
#include "platform/engine.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/core/global.h"
#include "platform/core/random.h"
#include "platform/display.h"
#include "platform/input/input.h"
#include "platform/net/replication/net_session.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/ui.h"

namespace gravlin {
namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t toldToEnd = 0;

Clock::duration FrameBudget() {
    const int rate = Application::Current().targetFrameRate;
    // A rate of zero or less means no cap. With nanosecond ticks, a rate of 60 gives 16,666,666 ns
    // a frame.
    return rate > 0 ? Clock::duration(std::chrono::seconds(1)) / rate : Clock::duration::zero();
}

/// Software rendering frees and claims tens of megabytes a frame; handing them back each time costs more than drawing.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // Blocks under 32 MiB now come from the heap, which keeps up to 128 MiB free at its top before
    // giving any back.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace

Engine::Engine(EngineOptions options) {
    // Writing to a connection that the other end has closed now fails with an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    Application::Current() = {.mode = options.mode, .arguments = std::move(options.arguments)};
    Random::Shared().Seed(options.randomSeed);
    if (!Application::IsHeadless()) KeepFreedMemory();
    Screen::SetSize(options.width, options.height);
    if (options.mode == EngineMode::Offscreen) display = std::make_unique<Display>(Graphics::Output::Offscreen);
    if (options.mode == EngineMode::Windowed) display = std::make_unique<Display>(Graphics::Output::Window);
    if (options.mode == EngineMode::Windowed) Audio::Current().SetOutput(AudioOutput::Speakers);
}

Engine::~Engine() {
    Global<SceneGraph>().NotifyQuit();
    Global<SceneGraph>().DestroyEverything();
    // The scene graph is itself a global, so it must empty itself before this. The display is a
    // member and outlives this body.
    detail::DestroyGlobals();
}

int Engine::Run() {
    // The handler just sets a flag, which the loop reads between frames, so a frame in progress is
    // finished first.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { toldToEnd = 1; });
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!toldToEnd && !Application::Current().quitRequested) {
        const Clock::time_point now = Clock::now();
        PlayFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // With a 16 ms budget, a frame that starts at 16 and takes 40 ms makes the next start at
        // 56: its due time is max(48, 56) = 56, so lost time is dropped rather than made up in a
        // burst.
        due = std::max(due + FrameBudget(), now);
        std::this_thread::sleep_until(due);
    }
    return Application::Current().exitCode;
}

void Engine::PlayFrame(double realSeconds) {
    if (display) display->PollEvents();
    Tick(realSeconds);
    Draw();
}

void Engine::Tick(double realSeconds) {
    SceneGraph& scene = Global<SceneGraph>();
    RoutineScheduler& routines = Global<RoutineScheduler>();

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Scenes::AdvanceLoad();
    scene.RunStarts();
    NetSession::ReceiveAll();
    Ui::Update();

    while (Time::NextStep()) StepPhysics();

    scene.RunFrame();
    routines.Resume(RoutinePhase::Frame);

    scene.RunAfterFrame();

    routines.Resume(RoutinePhase::EndOfFrame);
    scene.DestroyCondemned();
    // Sending after the destruction means the session sees the scene as this frame leaves it.
    NetSession::SendAll();
    Audio::Current().Update(static_cast<float>(realSeconds));
}

// Runs once for each step that Time grants, so perhaps not at all or several times in a frame.
// Routines resume after the step and see its results.
void Engine::StepPhysics() {
    Global<SceneGraph>().RunPhysicsStep();
    Physics::Step();

    Global<RoutineScheduler>().Resume(RoutinePhase::PhysicsStep);
}

void Engine::Draw() {
    if (display) display->Draw();
}

}  // namespace gravlin

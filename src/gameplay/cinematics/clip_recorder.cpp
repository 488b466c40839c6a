/*
 * Keeps a rolling buffer of PNG-encoded frames while recording mode is on, and writes it to disk
 * as a numbered image sequence. The camera director's events switch capture on and off and pick
 * the camera; OnFrame counts the warmup and watches the key, while OnAfterFrame paces the
 * captures. The key, a burnout and a near miss all lead to SaveClip, which starts a routine that
 * takes over the buffered frames, writes them across several game frames and then deletes surplus
 * clips.
 */
#include "gameplay/cinematics/clip_recorder.h"

#include "gameplay/cinematics/camera_director.h"
#include "platform/core/log.h"
#include "platform/core/utc.h"
#include "platform/os/paths.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/game_input.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr int kIdleReportFrames = 300;
constexpr int kBufferReportFrames = 180;
constexpr size_t kFilesPerFrame = 20;
constexpr size_t kFewestDigits = 3;

Status MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code form reports failure instead of throwing. A folder that already exists is no
    // error, and missing parents are created too.
    std::filesystem::create_directories(folder, error);
    if (error) return Failure{fmt::format("cannot create {}: {}", folder.string(), error.message())};
    return {};
}

}  // namespace

void ClipRecorder::OnCreate() {
    ClaimInstance();
}

void ClipRecorder::OnStart() {
    if (CameraDirector* director = CameraDirector::Instance()) {
        director->OnRecordingModeChanged.Subscribe(this, &ClipRecorder::HandleRecordingModeChanged);
        director->OnCameraChanged.Subscribe(this, [this] {
            if (captureActive) SyncTargetCamera();
        });
        // A camera assigned beforehand is kept here, but switching recording mode on replaces it
        // with the director's recorded camera, if there is one.
        if (!targetCamera) SyncTargetCamera();
    }
    sessionFolder = Paths::Videos() / outputFolder / FormatLocalTime(UtcNow(), "%Y-%m-%d_%H-%M-%S");
    // Failure here is not final: WriteClip creates its folder with all parents, so a later save
    // tries again.
    if (const Status made = MakeFolder(sessionFolder); !made)
        Log::Warning("[ClipRecorder] No clip folder: {}", made.Error());
    // 12 s at 24 fps gives 288 frames. A negative product is held to 0 before it becomes an
    // unsigned size. Both values are worked out once, so later changes to the settings have no
    // effect.
    bufferSize = std::max(0.f, std::ceil(bufferDuration * targetFps));
    frameInterval = 1.f / std::max(targetFps, 1);
}

void ClipRecorder::OnDestroy() {
    if (isSaving) Log::Warning("[ClipRecorder] Destroyed while saving.");
}

void ClipRecorder::OnFrame() {
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    // Asks again each frame until the spawner has a car to bind.
    if (!playerVehicle && spawner) BindVehicle(spawner->SpawnedVehicle());

    if (!captureActive) {
        if (Time::FrameCount() % kIdleReportFrames == 0)
            Log::Info("[ClipRecorder] Idle. Press Backquote (`) to start Recording Mode.");
    } else if (warmupCounter < warmupFrames) {
        // Warmup holds back the key and the buffer report, not the captures: OnAfterFrame fills
        // the buffer meanwhile, and burnouts and near misses can already save.
        if (++warmupCounter == warmupFrames) Log::Info("[ClipRecorder] Warmup complete, capture active.");
    } else {
        if (Time::FrameCount() % kBufferReportFrames == 0)
            Log::Info("[ClipRecorder] {} frames buffered.", frameBuffer.size());
        if (GameInput::GetKeyDown(saveClipKey)) SaveClip();
    }
}

void ClipRecorder::OnAfterFrame() {
    if (!captureActive || !targetCamera) return;
    timer += Time::Delta();
    if (timer < frameInterval) return;
    // Subtracting the interval instead of zeroing the timer carries the remainder over. At 60 fps
    // a capture falls due after three frames (0.050 s against 0.042 s), and the spare 0.008 s
    // brings a later one forward, so the average stays at 24 per second.
    timer -= frameInterval;
    CaptureFrame();
}

void ClipRecorder::CaptureFrame() {
    if (!targetCamera || !targetCamera->target) return;
    const std::optional<Image> picture = targetCamera->target->ReadPixels();
    if (!picture) return;
    frameBuffer.push_back(picture->EncodePng());
    while (frameBuffer.size() > bufferSize) frameBuffer.pop_front();
}

void ClipRecorder::HandleRecordingModeChanged(bool enabled) {
    captureActive = enabled;
    warmupCounter = 0;
    timer = 0;
    // Cleared on both switches, so a clip never spans two recording sessions. Frames not yet saved
    // are lost when the mode goes off.
    frameBuffer.clear();
    if (enabled) SyncTargetCamera();
    Log::Info("[ClipRecorder] Recording Mode {}.", enabled ? "ON" : "OFF");
}

void ClipRecorder::SyncTargetCamera() {
    const CameraDirector* director = CameraDirector::Instance();
    if (director && director->RecordedCamera()) targetCamera = director->RecordedCamera()->CameraComponent();
}

void ClipRecorder::BindVehicle(VehicleController* vehicle) {
    // Binding the same car twice would otherwise subscribe twice. This also ends the call when
    // there is neither an old nor a new car.
    if (vehicle == playerVehicle) return;
    if (playerVehicle) {
        playerVehicle->OnBurnoutStart.Unsubscribe(this);
        playerVehicle->OnNearMiss.Unsubscribe(this);
    }
    playerVehicle = vehicle;
    if (!vehicle) return;
    // The flag is read when the event fires, so toggling it works without binding the car again.
    vehicle->OnBurnoutStart.Subscribe(this, [this] { SaveMoment(autoRecordBurnouts); });
    vehicle->OnNearMiss.Subscribe(this, [this] { SaveMoment(autoRecordNearMisses); });
}

void ClipRecorder::SaveMoment(bool wanted) {
    if (wanted && captureActive) SaveClip();
}

void ClipRecorder::SaveClip() {
    if (isSaving) return Log::Warning("[ClipRecorder] Already saving, wait for previous clip to finish.");
    if (frameBuffer.empty()) {
        return Log::Warning("[ClipRecorder] No frames buffered. Make sure Recording Mode is ON and warmup completed.");
    }
    StartRoutine(SaveRoutine());
}

Routine ClipRecorder::SaveRoutine() {
    isSaving = true;
    // A failed write comes back as a Status, so isSaving is cleared below either way. Pruning
    // waits for success, so a failed save costs no older clip.
    const Status written = co_await WriteClip();
    if (written) {
        PruneClips();
    } else {
        Log::Warning("[ClipRecorder] Failed to save clip: {}", written.Error());
    }
    isSaving = false;
}

std::filesystem::path ClipRecorder::UnusedClipFolder() const {
    const std::string name = "Clip_" + FormatLocalTime(UtcNow(), "%H-%M-%S");
    std::filesystem::path folder = sessionFolder / name;
    // Names are only exact to the second: a second clip in the same second becomes
    // Clip_14-05-09_2, the next one _3.
    for (int copy = 2; Files::Exists(folder); ++copy) folder = sessionFolder / fmt::format("{}_{}", name, copy);
    return folder;
}

RoutineOf<Status> ClipRecorder::WriteClip() {
    const std::filesystem::path folder = UnusedClipFolder();
    if (Status made = MakeFolder(folder); !made) co_return made;
    // Listed before its frames are written, so a half-written clip also counts towards the limit
    // and is pruned in its turn.
    savedClips.push_back(folder);

    // Moves the frames out, so captures made during the write go into a fresh buffer and cannot
    // disturb this one. A failure before this line leaves the buffer intact; a failure after it
    // loses the frames.
    const std::deque<std::string> frames = std::exchange(frameBuffer, {});
    // Padding keeps name order equal to time order: 288 frames run from frame_000 to frame_287,
    // while 1200 frames get four digits.
    const size_t digits = std::max(kFewestDigits, std::to_string(frames.size()).size());
    for (size_t i = 0; i < frames.size(); ++i) {
        Status written = Files::Write(folder / fmt::format("frame_{:0{}}.png", i, digits), frames[i]);
        if (!written) co_return written;
        // Hands control back after files 0, 20, 40 and so on, which spreads 288 files over 15
        // pauses instead of one long stall.
        if (i % kFilesPerFrame == 0) co_await NextFrame();
    }
    Log::Info("[ClipRecorder] Saved {} frames to {}", frames.size(), folder.string());
    co_return Status();
}

void ClipRecorder::PruneClips() {
    // Clips already gone from disk are dropped first, so they don't push out ones that still
    // exist.
    std::erase_if(savedClips, [](const std::filesystem::path& clip) { return !Files::Exists(clip); });
    // The entry is popped even when its removal fails, so the loop ends; that folder then stays on
    // disk and is not tried again.
    for (; std::ssize(savedClips) > std::max(maxClipsToKeep, 0); savedClips.pop_front()) {
        std::error_code error;
        std::filesystem::remove_all(savedClips.front(), error);
        if (error) Log::Warning("[ClipRecorder] Failed to prune old clip: {}", error.message());
    }
}

}  // namespace gravlin

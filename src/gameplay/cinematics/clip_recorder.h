#pragma once

#include <deque>
#include <filesystem>

#include "platform/core/result.h"
#include "platform/input/key.h"
#include "platform/scene/singleton.h"

namespace gravlin {

class Camera;
class VehicleController;

/// In recording mode, keeps the last seconds that the recorded camera saw, and saves them as a folder of PNG files
/// on a key, a burnout or a near miss.
class ClipRecorder : public Component, public Singleton<ClipRecorder> {
public:
    Ref<Camera> targetCamera;
    int targetFps = 24;
    float bufferDuration = 12;  ///< s
    int maxClipsToKeep = 4;
    int warmupFrames = 6;  ///< before the key is accepted
    Key saveClipKey = Key::R;
    bool autoRecordBurnouts = true;
    bool autoRecordNearMisses = true;
    std::string outputFolder = "GravlinClips";  ///< in the user's videos folder

    void SaveClip();
    void CaptureFrame();
    /// Deletes the clips that were saved first, down to `maxClipsToKeep`.
    void PruneClips();
    void BindVehicle(VehicleController* vehicle);

    const std::filesystem::path& SessionFolder() const { return sessionFolder; }
    size_t BufferedFrames() const { return frameBuffer.size(); }
    bool IsSaving() const { return isSaving; }

private:
    /// After the director, which moves the cameras.
    int ExecutionOrder() const override { return 100; }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void HandleRecordingModeChanged(bool enabled);
    void SyncTargetCamera();
    void SaveMoment(bool wanted);
    std::filesystem::path UnusedClipFolder() const;
    Routine SaveRoutine();
    RoutineOf<Status> WriteClip();

    std::deque<std::string> frameBuffer;  ///< PNG files, oldest first
    std::deque<std::filesystem::path> savedClips;
    std::filesystem::path sessionFolder;
    size_t bufferSize = 0;
    float frameInterval = 0;  ///< s
    float timer = 0;          ///< s towards the next capture
    int warmupCounter = 0;
    bool isSaving = false;
    bool captureActive = false;
    Ref<VehicleController> playerVehicle;
};

}  // namespace gravlin

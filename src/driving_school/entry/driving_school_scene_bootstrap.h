#pragma once

#include "platform/scene/component.h"

namespace gravlin {
class VehicleController;
}

namespace gravlin::DrivingSchool {

class DrivingSchoolLessonManager;
class DrivingSchoolVehicleMode;

/// Opens the lesson that the menu asked for, once the learner's car is there.
class DrivingSchoolSceneBootstrap : public Component {
public:
    Ref<DrivingSchoolLessonManager> lessonManager;  ///< found when not set
    bool autoStartOnLoad = true;
    float autoStartDelay = 1.5f;  ///< s
    bool waitForVehicleSpawn = true;
    bool applyDrivingSchoolVehicleMode = true;
    Ref<DrivingSchoolVehicleMode> vehicleMode;  ///< none: the default learner settings

    void StartLesson() const;

private:
    /// After the spawner, before everything else.
    int ExecutionOrder() const override { return -900; }
    void OnStart() override;
    void HandleVehicleSpawned(VehicleController& car);
    void ScheduleStart();
};

}  // namespace gravlin::DrivingSchool

#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin::DrivingSchool {

class DrivingSchoolLessonManager;

/// Something that a learner must not touch. Every entry of the car is reported.
class DrivingHazard : public Component, public ContactListener {
public:
    bool instantFail = true;
    int demerits = 0;  ///< for each contact, when it is no instant fail
    std::string debugLabel;
    bool debugLogging = false;
    Ref<DrivingSchoolLessonManager> lessonManager;  ///< found when not set

protected:
    void OnCreate() override;
};

class DrivingCurb : public DrivingHazard {
public:
    DrivingCurb() { demerits = 2; }

    Event<Collider&> onTouched;

private:
    void OnTriggerEnter(Collider& other) override;
};

class DrivingDrum : public DrivingHazard {
public:
    Event<Collider&> onHit;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gravlin::DrivingSchool

#pragma once

#include "content/school/school_plan.h"

namespace gravlin {
class SceneObject;
namespace DrivingSchool {
class DrivingSchoolLessonManager;
}
}  // namespace gravlin

namespace gravlin::school {

/// The hill runs along z; its profile is (z, height).
inline constexpr float kHillX = 36;
inline constexpr float kHillWidth = 8;
inline constexpr Vec2 kHillProfile[] = {{-22, 0},  {-20, 0.1f}, {0, 2.5f},  {2, 2.6f},
                                        {8, 2.6f}, {10, 2.5f},  {26, 0.1f}, {28, 0}};

/// A place on the grounds, lying on the hill where it is on it.
Pose OnGround(Vec2 place, float yaw = 0);

/// The ground, the road loop, the hill and all that stands round them.
void BuildShowgrounds(SceneObject& root);
/// A kerb that the school's lessons judge; one that is no instant fail costs demerits.
void AddKerb(SceneObject& root, Vec2 start, Vec2 end, bool instantFail);
/// The bays, drums and markings of the plan, and the manager's lessons on them.
void BuildCourses(SceneObject& root, const SchoolPlan& plan, DrivingSchool::DrivingSchoolLessonManager& manager);

}  // namespace gravlin::school

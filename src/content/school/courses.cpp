/*
 * Turns the school's plan into things in the scene: painted bays, drums, kerbs, the hill's two
 * lines, and for each lesson its start, trigger volumes and guides. BuildCourses goes through the
 * plan and appends finished lessons to the manager in plan order. A lesson is a copy of its plan
 * with the volumes filled in, so the shared plan stays as loaded. Zones are looked up by name in
 * the grounds, and their kind decides which volume a criterion gets.
 */
#include "content/kit/kit.h"
#include "content/school/showgrounds.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/volumes/driving_hazards.h"
#include "driving_school/volumes/stop_box.h"
#include "driving_school/volumes/trigger_volume.h"
#include "platform/physics/collider.h"

namespace gravlin::school {
namespace {

using namespace DrivingSchool;

constexpr float kPaintLift = 0.02f;      ///< m
constexpr float kGuideLineWidth = 0.3f;  ///< m
constexpr float kTriggerHeight = 2;      ///< m
/// Rolling back is measured from a line across the hill at its box.
constexpr float kHillLineDepth = 0.8f;  ///< m
constexpr float kArrowSpacing = 2.2f;   ///< m

// Lifts paint straight up by 2 cm from the ground, so it isn't buried in the surface; on the hill
// the rotation also follows the slope.
Mat4 PaintedAt(Vec2 place, float yaw) {
    const Pose pose = OnGround(place, yaw);
    return ComposeMatrix(pose.position + kUp * kPaintLift, pose.rotation);
}

void PaintOutline(MeshBuilder& mesh, const ZonePlan& zone, float lineWidth) {
    mesh.At(PaintedAt(zone.at, zone.yaw)).Group([&] {
        for (const float side : {-0.5f, 0.5f}) {
            mesh.At({side * zone.size.x, 0, 0}).Floor({lineWidth, zone.size.y + lineWidth});
            mesh.At({0, 0, side * zone.size.y}).Floor({zone.size.x, lineWidth});
        }
    });
}

void PaintArrows(MeshBuilder& mesh, const std::vector<Vec2>& route) {
    // Carries the distance to the next arrow over from leg to leg, so the spacing runs on around
    // corners. With legs of 5 m and 4 m, arrows stand at 2.2 and 4.4 on the first; the next would
    // be at 6.6, so the second leg starts at 1.6.
    float along = kArrowSpacing;
    for (size_t leg = 1; leg < route.size(); ++leg) {
        const Vec2 step = route[leg] - route[leg - 1];
        // What is carried over is never negative, so a leg of zero length draws nothing and no
        // direction is taken from it.
        for (; along < Length(step); along += kArrowSpacing)
            mesh.At(PaintedAt(route[leg - 1] + Normalized(step) * along, Heading({step.x, 0, step.y}))).BothSides([&] {
                // Half a chevron, its tip on the route's line and 0.35 m ahead; the other half
                // comes from BothSides.
                mesh.Quad({0, 0, 0}, {0, 0, 0.35f}, {0.55f, 0, -0.15f}, {0.55f, 0, -0.5f});
            });
        along -= Length(step);
    }
}

/// Arrows along the way, blue where it is driven in reverse, and a pointer hanging over the zone.
SceneObject& AddGuide(SceneObject& root, const std::vector<Vec2>& route, const ZonePlan& zone, bool reversing) {
    const auto model = [&](MeshBuilder& mesh) {
        PaintArrows(mesh.Paint(reversing ? palette::kSkyBlue : palette::kYellow), route);
        PaintOutline(mesh.Paint(palette::kOrange), zone, kGuideLineWidth);
        // A stop zone also gets a square turned by 45 degrees, a diamond that tells it from a
        // gate.
        if (zone.kind == ZonePlan::Kind::Stop) mesh.At(PaintedAt(zone.at, zone.yaw + 45)).Floor({1.2f, 1.2f});
        // Takes the ground's position without its rotation, so the pointer hangs upright even over
        // the slope.
        mesh.Flat().At(OnGround(zone.at).position + kUp * 3.2f).Taper(0, 0.45f, 0.9f, 4);
    };
    SceneObject& guide = kit::Place(root, "Guide", "", model, MakeMaterial({.glow = 0.35f, .decalLayer = 2}));
    if (auto* renderer = guide.Get<MeshRenderer>()) renderer->castsShadow = false;
    return guide;
}

// The box is centred on the pose, so for a pose on the ground half its height lies below: a height
// of 2 reaches 1 m up.
SceneObject& AddTrigger(SceneObject& root, std::string name, Pose pose, Vec3 size) {
    SceneObject& object = root.AddChild(std::move(name), pose.position, pose.rotation);
    auto& collider = object.Add<BoxCollider>();
    collider.isTrigger = true;
    collider.size = size;
    return object;
}

DrivingCriterion AddCriterion(SceneObject& root, const CriterionPlan& plan, const ZonePlan& zone) {
    // The zone decides the criterion's kind, whatever the copied criterion held.
    DrivingCriterion criterion = plan.criterion;
    const Pose pose = OnGround(zone.at, zone.yaw);
    if (zone.kind == ZonePlan::Kind::Stop) {
        criterion.kind = CriterionKind::StopInBox;
        // The box as painted, out to the outer edge of its line.
        const Vec3 box{zone.size.x + kGuideLineWidth, kTriggerHeight, zone.size.y + kGuideLineWidth};
        criterion.stopBox = AddTrigger(root, plan.zone, pose, box).Add<StopBox>();
        criterion.stopBox->criterionId = criterion.criterionId;
        criterion.stopBox->maxEntrySpeed = zone.maxEntrySpeed;
    } else {
        criterion.kind = CriterionKind::TriggerVolume;
        // Narrower than the painted gate by 1.5 m, so the default width of 4 leaves 2.5. A gate
        // therefore has to be wider than 1.5 m.
        criterion.passZone =
            AddTrigger(root, plan.zone, pose, {zone.size.x - 1.5f, 3, zone.size.y}).Add<TriggerVolume>();
        criterion.passZone->criterionId = criterion.criterionId;
        criterion.passZone->pollRadius = 1.5f;
    }
    return criterion;
}

DrivingSchoolLesson AddLesson(SceneObject& parent, const LessonPlan& plan, const GroundsPlan& grounds) {
    DrivingSchoolLesson lesson = plan.lesson;
    SceneObject& root = parent.AddChild(lesson.lessonId);
    lesson.useStartingPositionOverride = true;
    // Takes the position alone, so the start marker keeps its parent's heading and doesn't tilt
    // with the ground.
    lesson.startingPositionOverride = root.AddChild("Start", OnGround(plan.start).position);
    for (size_t i = 0; i < plan.criteria.size(); ++i) {
        const CriterionPlan& criterion = plan.criteria[i];
        const ZonePlan& zone = grounds.zones.at(criterion.zone);
        lesson.criteria.push_back(AddCriterion(root, criterion, zone));
        lesson.criteria.back().guide = AddGuide(root, plan.RouteOf(i, grounds), zone, criterion.reversing);
    }
    return lesson;
}

void AddDrum(SceneObject& root, Vec2 place) {
    // Twice the drum's height, because the lower half of the centred box is underground.
    SceneObject& drum = AddTrigger(root, "Drum", OnGround(place), {0.5f, 2 * kit::kDrumSize.y, 0.5f});
    kit::Show(drum, "School/Drum", [](MeshBuilder& mesh) { kit::Drum(mesh, palette::kOrange); });
    drum.Add<DrivingDrum>().debugLabel = "drum";
}

/// Rolling back is judged from where the car first stands over the hill's box until it reaches the crest.
void WireHill(SceneObject& root, const GroundsPlan& grounds, DrivingSchoolLessonManager& manager) {
    const auto addLine = [&](const std::string& zone, void (DrivingSchoolLessonManager::*action)()) {
        // Grounds that don't name the zone, as when their file couldn't be loaded, simply go
        // without this line.
        if (!grounds.zones.contains(zone)) return;
        // Placed without the zone's yaw, so the line lies square across the hill over its full
        // width.
        auto& line = AddTrigger(root, zone + "_line", OnGround(grounds.zones.at(zone).at),
                                {kHillWidth, kTriggerHeight, kHillLineDepth})
                         .Add<TriggerVolume>();
        line.onEntered.Subscribe(&manager, action);
        // Entering uses the line up; resetting it at each briefing lets it fire again in the next
        // attempt.
        manager.OnLessonBriefing.Subscribe(&line, &TriggerVolume::ResetConsumed);
    };
    addLine("hill_box", &DrivingSchoolLessonManager::ArmHillStart);
    addLine("hill_crest", &DrivingSchoolLessonManager::DisarmHillStart);
}

}  // namespace

void BuildCourses(SceneObject& root, const SchoolPlan& plan, DrivingSchoolLessonManager& manager) {
    const auto bays = [&](MeshBuilder& mesh) {
        for (const auto& [name, zone] : plan.grounds.zones) PaintOutline(mesh.Paint(palette::kChalk), zone, 0.12f);
    };
    // Bays and guides outline the same zones at the same lift, so they are put on different decal
    // layers, 1 here and 2 in AddGuide.
    kit::Place(root, "Bays", "School/Bays", bays, MakeMaterial({.decalLayer = 1}));
    for (const Vec2& place : plan.grounds.drums) AddDrum(root, place);
    // Touching a kerb from the plan fails the lesson at once, unlike the road's kerbs, which pass
    // false here.
    for (const KerbPlan& kerb : plan.grounds.kerbs) AddKerb(root, kerb.start, kerb.end, true);
    WireHill(root, plan.grounds, manager);
    for (const LessonPlan& lesson : plan.lessons)
        manager.lessonSet.lessons.push_back(AddLesson(root, lesson, plan.grounds));
}

}  // namespace gravlin::school

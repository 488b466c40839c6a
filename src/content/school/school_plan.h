#pragma once

#include <map>

#include "driving_school/lessons/driving_school_lesson.h"
#include "platform/core/json.h"

/// The showgrounds and their lessons, as assets/school describes them. Places are (x, z) in metres.
namespace gravlin::school {

struct ZonePlan {
    enum class Kind { Gate, Stop };

    Kind kind = Kind::Gate;
    Vec2 at;
    float yaw = 0;
    Vec2 size{4, 1};
    float maxEntrySpeed = 10;  ///< m/s

    void MapFields(JsonFields& json);
};

struct KerbPlan {
    Vec2 start;
    Vec2 end;

    void MapFields(JsonFields& json);
};

struct GroundsPlan {
    std::map<std::string, ZonePlan> zones;
    std::vector<Vec2> drums;
    std::vector<KerbPlan> kerbs;

    void MapFields(JsonFields& json);
};

struct CriterionPlan {
    DrivingSchool::DrivingCriterion criterion;
    std::string zone;
    std::vector<Vec2> route;  ///< the way from the zone before to this one
    bool reversing = false;

    void MapFields(JsonFields& json);
};

struct LessonPlan {
    DrivingSchool::DrivingSchoolLesson lesson;  ///< without its criteria, which need the scene's volumes
    Vec2 start;                                 ///< the car faces along z
    std::vector<CriterionPlan> criteria;

    void MapFields(JsonFields& json);
    /// From where the criterion before it ends to its own zone.
    std::vector<Vec2> RouteOf(size_t criterion, const GroundsPlan& grounds) const;
};

struct SchoolPlan {
    GroundsPlan grounds;
    /// By lesson index. A lesson whose file is damaged is logged, and keeps its place with the error as its briefing.
    std::vector<LessonPlan> lessons;
};

const SchoolPlan& TheSchoolPlan();
/// A failure names the lesson and the field.
Result<LessonPlan> ParseLesson(std::string_view text, const std::string& lessonId, const GroundsPlan& grounds);

}  // namespace gravlin::school

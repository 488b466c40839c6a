/*
 * Loads the school's plan from JSON: the grounds first, then one file for each lesson id from the
 * menu entry, checked against those grounds. The MapFields methods tie JSON names to struct
 * fields, and RouteOf joins places into a drivable path. TheSchoolPlan keeps the result under a
 * resource key. Errors are logged and replaced by a usable value, so one bad file doesn't stop the
 * others.
 */
#include "content/school/school_plan.h"

#include "driving_school/entry/driving_school_menu_entry.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace gravlin::school {
namespace {

using DrivingSchool::DrivingSchoolMenuEntry;

GroundsPlan LoadGrounds() {
    const Result<std::string> text = Files::Read(Paths::Assets() / "school/grounds.json");
    // A read error is passed on as this result's failure, so the check below reports a missing
    // file and malformed JSON alike.
    const Result<GroundsPlan> grounds = text ? FromJson<GroundsPlan>(*text) : Failure{text.Error()};
    if (!grounds) Log::Error("[DrivingSchool] grounds.json: {}", grounds.Error());
    // The fallback has no zones, so a lesson that names one is then refused by ParseLesson with
    // the zone in its message.
    return grounds ? *grounds : GroundsPlan{};
}

LessonPlan LoadLesson(const std::string& lessonId, const GroundsPlan& grounds) {
    const Result<std::string> text = Files::Read(Paths::Assets() / "school/lessons" / (lessonId + ".json"));
    const Result<LessonPlan> plan = text ? ParseLesson(*text, lessonId, grounds) : Failure{text.Error()};
    if (plan) return *plan;
    Log::Error("[DrivingSchool] {}", plan.Error());
    return {.lesson = {.lessonId = lessonId, .displayName = lessonId, .briefing = plan.Error()}};
}

}  // namespace

// Fields that aren't required keep the struct's defaults: a zone given just its place becomes a
// gate of 4 by 1 m with yaw 0.
void ZonePlan::MapFields(JsonFields& json) {
    json.Named("kind", kind, {"gate", "stop"});
    json.Required("at", at);
    json("yaw", yaw);
    json("size", size);
    json("maxEntrySpeed", maxEntrySpeed);
}

void KerbPlan::MapFields(JsonFields& json) {
    json.Required("start", start);
    json.Required("end", end);
}

void GroundsPlan::MapFields(JsonFields& json) {
    json.Required("zones", zones);
    json("drums", drums);
    json("kerbs", kerbs);
}

void CriterionPlan::MapFields(JsonFields& json) {
    json.Required("criterionId", criterion.criterionId);
    json.Required("displayName", criterion.displayName);
    json("instruction", criterion.instruction);
    json("demeritsOnFail", criterion.demeritsOnFail);
    json.Required("zone", zone);
    json("route", route);
    json("reversing", reversing);
}

void LessonPlan::MapFields(JsonFields& json) {
    json.Required("lessonId", lesson.lessonId);
    json.Required("displayName", lesson.displayName);
    json("briefing", lesson.briefing);
    json.Required("start", start);
    json("maxDemerits", lesson.maxDemerits);
    json("maxStalls", lesson.maxStalls);
    json("maxMovements", lesson.maxMovements);
    json("timeLimitSeconds", lesson.timeLimitSeconds);
    json("rollbackFailDistance", lesson.rollbackFailDistance);
    json.Required("criteria", criteria);

    std::map<std::string, std::string> captionsByKey;
    json("voiceLines", captionsByKey);
    // Goes through a map, so the lines end up sorted by key and not in the order of the file.
    for (const auto& [key, caption] : captionsByKey) lesson.voiceLines.push_back({key, caption});
}

// The listed points are the middle of the way; the ends are added here. For the first criterion, a
// route of A and B gives start, A, B, zone; for later ones the previous zone takes the place of
// the start. An empty route becomes a straight line of two points. The index must be below the
// number of criteria.
std::vector<Vec2> LessonPlan::RouteOf(size_t criterion, const GroundsPlan& grounds) const {
    std::vector<Vec2> route = criteria[criterion].route;
    route.insert(route.begin(), criterion == 0 ? start : grounds.zones.at(criteria[criterion - 1].zone).at);
    route.push_back(grounds.zones.at(criteria[criterion].zone).at);
    return route;
}

// Checks the JSON, then the id, then the zones, and stops at the first failure. Passing means that
// RouteOf and the course builder can look up the zones without checking again. Criteria are
// counted from 0 in messages, so the second one is 'criteria[1].zone'.
Result<LessonPlan> ParseLesson(std::string_view text, const std::string& lessonId, const GroundsPlan& grounds) {
    const auto failure = [&](const std::string& why) { return Failure{fmt::format("Lesson '{}': {}", lessonId, why)}; };
    Result<LessonPlan> plan = FromJson<LessonPlan>(text);
    if (!plan) return failure(plan.Error());
    // The id also names the file, so a lesson copied to a new file without changing its id is
    // caught here.
    if (plan->lesson.lessonId != lessonId)
        return failure(fmt::format("field 'lessonId' has the unknown id '{}'", plan->lesson.lessonId));
    for (size_t i = 0; i < plan->criteria.size(); ++i)
        if (!grounds.zones.contains(plan->criteria[i].zone))
            return failure(
                fmt::format("field 'criteria[{}].zone' names the missing zone '{}'", i, plan->criteria[i].zone));
    return plan;
}

const SchoolPlan& TheSchoolPlan() {
    return *Resources::LoadOrMake<SchoolPlan>("School/Plan", [] {
        // The grounds have to be in the plan before the loop, since each lesson is checked against
        // them.
        const auto plan = std::make_shared<SchoolPlan>(SchoolPlan{LoadGrounds()});
        for (int index = 0; index < DrivingSchoolMenuEntry::ResolveLessonCountFromPrefs(); ++index)
            plan->lessons.push_back(LoadLesson(DrivingSchoolMenuEntry::ResolveLessonIdFromPrefs(index), plan->grounds));
        return plan;
    });
}

}  // namespace gravlin::school

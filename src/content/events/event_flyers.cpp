/*
 * Reads the event table from JSON and turns each record into a lazily made flyer resource.
 * RegisterEventFlyers must run first: it registers one maker per record and keeps the resource
 * paths, in table order, in a Global. AllEventFlyers walks those paths and loads each one, which
 * is when MakeFlyer copies the flyer and paints its poster.
 */
#include "content/events/event_flyers.h"

#include "content/events/poster.h"
#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace gravlin {

static void MapFields(JsonFields& json, PosterDesign& poster) {
    json("horizon", poster.horizon);
    json("sky", poster.sky);
    json("car", poster.car);
    // The names stand in the order of PosterDesign::Skyline; PaintPoster indexes its painters by
    // the same order.
    json.Named("skyline", poster.skyline, {"Hills", "Town", "Stands"});
}

namespace {

struct EventRecord {
    QuilmarEventFlyer flyer;
    PosterDesign poster;

    void MapFields(JsonFields& json) {
        json.Required("eventId", flyer.eventId);
        json.Required("eventName", flyer.eventName);
        json("sponsorName", flyer.sponsorName);
        json("eventTimeLimit", flyer.eventTimeLimit);
        json("eventTargetScore", flyer.eventTargetScore);
        json("scoreRequiredToUnlock", flyer.scoreRequiredToUnlock);
        json("poster", poster);
        // Checked on reading alone, after the field is filled, so a limit of 0 or less is refused.
        if (json.IsReading() && flyer.eventTimeLimit <= 0) json.Reject("eventTimeLimit", "must be above zero");
    }
};

struct EventTable {
    std::vector<EventRecord> events;

    void MapFields(JsonFields& json) { json.Required("events", events); }
};

struct FlyerRow {
    std::vector<std::string> paths;
};

std::shared_ptr<QuilmarEventFlyer> MakeFlyer(const EventRecord& record) {
    auto flyer = std::make_shared<QuilmarEventFlyer>(record.flyer);
    // Without a display no poster is painted, and the flyer keeps whatever art its record holds.
    if (!Application::IsHeadless())
        flyer->flyerStreetArt = MakeTexture(PaintPoster(record.flyer, record.poster), {.repeat = false});
    return flyer;
}

}  // namespace

void RegisterEventFlyers() {
    const std::filesystem::path file = Paths::Assets() / "events.json";
    const Result<std::string> text = Files::Read(file);
    // A failed read passes its error on, so one log line below serves both a missing and a
    // malformed file.
    const Result<EventTable> table = text ? FromJson<EventTable>(*text) : Failure{text.Error()};
    if (!table) return Log::Error("[Events] {}: {}", file.string(), table.Error());

    FlyerRow row;
    for (const EventRecord& record : table->events) {
        row.paths.push_back("Events/" + record.flyer.eventId);
        // The record is captured by copy, because the table is gone by the time a flyer is first
        // loaded.
        Resources::Register<QuilmarEventFlyer>(row.paths.back(), [record] { return MakeFlyer(record); });
    }
    // Replaces the whole row, so registering again doesn't append to the old paths.
    Global<FlyerRow>() = std::move(row);
}

std::vector<std::shared_ptr<const QuilmarEventFlyer>> AllEventFlyers() {
    std::vector<std::shared_ptr<const QuilmarEventFlyer>> flyers;
    for (const std::string& path : Global<FlyerRow>().paths) flyers.push_back(Resources::Load<QuilmarEventFlyer>(path));
    return flyers;
}

}  // namespace gravlin

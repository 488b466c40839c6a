/*
 * Looks up an event's start hour in a fixed table by a linear search, and reports an unknown id as
 * an empty result so that the caller can choose its own hour.
 */
#include "gameplay/arena/event_start_hours.h"

#include <utility>

namespace gravlin {
namespace {

// Hours are decimal: 11.5 is 11:30.
constexpr std::pair<std::string_view, float> kStartHours[] = {
    {"prologue_gusheshe", 8},        {"borrowdale_main_gate", 10},  {"clipping_point_madness", 11.5f},
    {"chisa_matayera", 12},          {"kurova_slalom", 13},         {"grandstand_first_run", 14},
    {"shumba_street_gp", 14.5f},     {"kupinda_mucircle", 15.5f},   {"grandstand_slide", 16},
    {"sable_barriers", 16.5f},       {"dira_moto_masters", 17},     {"barrier_kiss_exhibition", 17.5f},
    {"apex_predator_finals", 18},    {"smoke_fest", 18.5f},         {"tavrimo_sounds_invitational", 19},
    {"tavrimo_ecosystem_gp", 19.5f}, {"tavrimo_esports_live", 20},  {"the_zendaro_clash", 20.5f},
    {"neon_tarmac_night_reign", 21}, {"midnight_spin_fest", 23.5f},
};

}  // namespace

std::optional<float> EventStartHour(std::string_view eventId) {
    for (const auto& [id, hour] : kStartHours) {
        // The comparison is exact, so an id with capitals finds nothing; callers lower it first.
        if (id == eventId) return hour;
    }
    return std::nullopt;
}

}  // namespace gravlin

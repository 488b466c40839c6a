#pragma once

#include <string>

/// The preference keys that more than one floor uses, each spelled once.
namespace gravlin::keys {

inline constexpr const char* kActiveEventId = "ActiveEvent_ID";
inline constexpr const char* kActiveEventName = "ActiveEvent_Name";
inline constexpr const char* kActiveEventTimeLimit = "ActiveEvent_TimeLimit";
inline constexpr const char* kActiveEventTargetScore = "ActiveEvent_TargetScore";
inline constexpr const char* kActiveEventSponsor = "ActiveEvent_Sponsor";

inline constexpr const char* kGameMode = "GameMode";
/// 1 means two players on this device; it says nothing about online play.
inline constexpr const char* kIsMultiplayerActive = "IsMultiplayerActive";
inline constexpr const char* kSelectedVehicleIndex = "SelectedVehicleIndex";
inline constexpr const char* kSelectedVehicleIndexP2 = "SelectedVehicleIndex_P2";
inline constexpr const char* kSelectedVehicleName = "SelectedVehicleName";

inline constexpr const char* kMasterVolume = "Settings_MasterVolume";
inline constexpr const char* kCrowdDensity = "Settings_CrowdDensity";
inline constexpr const char* kLastAcknowledgedRank = "DK_LastAcknowledgedRank";
inline constexpr const char* kPilotCallsign = "Pilot_Callsign";

/// `profile` is the profile's asset name, not its display name.
inline std::string SelectedVehicleSkin(const std::string& profile) {
    return "SelectedVehicleSkin_" + profile;
}
inline std::string SelectedAccessory(const std::string& profile, const std::string& slot) {
    return "SelectedAccessory_" + profile + "_" + slot;
}
inline std::string EventBestStars(const std::string& eventId) {
    return "EventBestStars_" + eventId;
}
inline std::string EventBestScore(const std::string& eventId) {
    return "EventBestScore_" + eventId;
}

}  // namespace gravlin::keys

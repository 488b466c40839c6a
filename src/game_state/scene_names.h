#pragma once

namespace gravlin {

inline constexpr const char* kMainMenuScene = "MainMenu_Scene";
inline constexpr const char* kLoadingScene = "LoadingScreen";
inline constexpr const char* kArenaScene = "Systems_Prototype";
inline constexpr const char* kDrivingSchoolScene = "DrivingSchool_Showgrounds";
/// A developer's panel for the race-room service; the deployment settings can make it the first scene.
inline constexpr const char* kRoomTestScene = "MultiplayerRoomTest";

}  // namespace gravlin

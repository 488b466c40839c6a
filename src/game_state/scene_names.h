#pragma once

namespace gravlin {

inline constexpr const char* kMainMenuScene = "MainMenu_Scene";
inline constexpr const char* kLoadingScene = "LoadingScreen";
inline constexpr const char* kArenaScene = "Systems_Prototype";
inline constexpr const char* kDrivingSchoolScene = "DrivingSchool_Showgrounds";

}  // namespace gravlin

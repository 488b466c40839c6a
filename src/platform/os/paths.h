#pragma once

#include <filesystem>

/// Where things are. None of these folders is created by asking for it.
namespace gravlin::Paths {

/// The folder of the running program; the build puts its other programs and what it generates there too.
std::filesystem::path Program();
std::filesystem::path Assets();
/// $XDG_DATA_HOME/gravlin
std::filesystem::path Data();
/// $XDG_CONFIG_HOME/gravlin
std::filesystem::path Config();
/// The user's videos folder.
std::filesystem::path Videos();

}  // namespace gravlin::Paths

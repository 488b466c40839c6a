#pragma once

#include <string>
#include <string_view>

/// The key/value store that outlives the process. A change is seen at once, and is on disk when `Save` returns.
/// A value of the wrong kind, or a number that is not finite, reads as absent.
namespace gravlin::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
double GetDouble(std::string_view key, double fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
/// Kept in double precision.
void SetFloat(std::string_view key, double value);
void SetText(std::string_view key, std::string_view value);
void Delete(std::string_view key);
/// Cheap enough for every frame.
void Save();

}  // namespace gravlin::Preferences

/*
 * Answers reads from a map in memory, which the database fills when the store is made. Changes go
 * into that map and into `unsaved`, which `Save` writes as one batch, also when the store is
 * destroyed. A value that is missing, of an unsuitable type or out of range gives the caller's
 * fallback.
 */
#include "platform/storage/preferences.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/os/paths.h"
#include "platform/storage/preference_database.h"

namespace gravlin::Preferences {
namespace {

struct Store {
    PreferenceMap values;
    PreferenceMap unsaved;
    /// None on a dedicated server, which may share its machine with a player and must not share their choices.
    std::optional<PreferenceDatabase> database;

    Store() {
        if (!Application::IsHeadless()) database.emplace(Paths::Data() / "preferences.db", values);
    }
    ~Store() { Save(); }

    void Save() {
        // A failed write keeps the changes for the next save. Without a database they are simply
        // dropped, and `values` still holds them.
        if (!unsaved.empty() && (!database || database->Write(unsaved))) unsaved.clear();
    }
};

const PreferenceValue& Find(std::string_view key) {
    // Static because a reference to it is returned. It holds the empty alternative, so missing and
    // deleted keys look alike.
    static const PreferenceValue kAbsent;
    const PreferenceMap& values = Global<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? kAbsent : found->second;
}

void Set(std::string_view key, const PreferenceValue& value) {
    // Variants are equal only if their types match too, so replacing the whole number 1 by the
    // decimal 1.0 is a change and gets saved.
    if (Find(key) == value) return;
    Store& store = Global<Store>();
    // A deletion is stored as an empty value, not erased, so that the database learns to remove
    // the row.
    store.values[std::string(key)] = store.unsaved[std::string(key)] = value;
}

}  // namespace

bool Has(std::string_view key) {
    const PreferenceValue& value = Find(key);
    const double* decimal = std::get_if<double>(&value);
    // Infinity and NaN count as absent, in line with `GetDouble`.
    return decimal ? std::isfinite(*decimal) : !std::holds_alternative<std::monostate>(value);
}

int GetInt(std::string_view key, int fallback) {
    const int64_t* whole = std::get_if<int64_t>(&Find(key));
    // Where `int` has 32 bits, a stored 3,000,000,000 gives the fallback and is not cut down.
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const double value = GetDouble(key, fallback);
    // A stored 1e39 is beyond `float` and gives the fallback; NaN fails the comparison as well.
    return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : fallback;
}

double GetDouble(std::string_view key, double fallback) {
    const PreferenceValue& value = Find(key);
    // Whole numbers can be read as decimals, but `GetInt` does not accept a decimal.
    if (const int64_t* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
    const double* decimal = std::get_if<double>(&value);
    return decimal && std::isfinite(*decimal) ? *decimal : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const std::string* text = std::get_if<std::string>(&Find(key));
    return text ? *text : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}
void SetFloat(std::string_view key, double value) {
    Set(key, value);
}
void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Delete(std::string_view key) {
    Set(key, {});
}
void Save() {
    Global<Store>().Save();
}

}  // namespace gravlin::Preferences

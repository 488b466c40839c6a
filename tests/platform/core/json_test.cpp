/*
 * Checks the JSON mapping in both directions through two small types. Each type lists its fields
 * once, in MapFields, and that one list serves writing as well as reading. The tests cover the
 * exact text, the defaults for absent fields and the wording of errors.
 */
#include "platform/core/json.h"

#include <gtest/gtest.h>

namespace gravlin {
namespace {

enum class Tyre { Soft, Hard };

struct Lap {
    float seconds = 0;
    uint8_t place = 1;

    void MapFields(JsonFields& json) {
        // Reading fails without this field, whereas a missing place keeps its default of 1.
        json.Required("seconds", seconds);
        json("place", place);
    }
};

struct Driver {
    std::string name = "nobody";
    Tyre tyre = Tyre::Soft;
    std::vector<Lap> laps;
    std::optional<Lap> best;
    Vec3 grid;
    // A type that holds itself allows nesting without limit, which the last test uses.
    std::vector<Driver> rivals;

    void MapFields(JsonFields& json) {
        json("name", name);
        // The texts stand in the order of the enumerators, so Hard is written as "hard".
        json.Named("tyre", tyre, {"soft", "hard"});
        json("laps", laps);
        json("best", best);
        json("grid", grid);
        json("rivals", rivals);
    }
};

TEST(Json, WritesInDeclarationOrderAndReadsItBack) {
    const std::string text = ToJson(Driver{.name = "Ru\"do", .tyre = Tyre::Hard, .laps = {{0.1f, 2}}});
    // Floats take their shortest form, 0.1, and whole ones keep a ".0". An empty optional is
    // written as null.
    EXPECT_EQ(text, R"({"name":"Ru\"do","tyre":"hard","laps":[{"seconds":0.1,"place":2}],"best":null,)"
                    R"("grid":[0.0,0.0,0.0],"rivals":[]})");
    EXPECT_EQ(ToJson(*FromJson<Driver>(text)), text);
    EXPECT_EQ(ToJson(Lap{2, 3}, JsonStyle::Indented), "{\n    \"seconds\": 2.0,\n    \"place\": 3\n}");
}

TEST(Json, KeepsDefaultsWhereTheTextIsSilent) {
    // A null counts as absent and an unknown field is passed over.
    const Result<Driver> driver = FromJson<Driver>(R"({"name": null, "unknown": [1], "best": {"seconds": 5}})");
    ASSERT_TRUE(driver) << driver.Error();
    EXPECT_EQ(driver->name, "nobody");
    EXPECT_EQ(driver->best.value().place, 1);
}

TEST(Json, NamesTheFieldThatIsWrong) {
    // Errors give the full path, with the index inside a list. The first text ends after 14 bytes,
    // so the fault lies at byte 15. The number 1e60 is too large for a float, and 256 for the
    // eight bits of a place.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "secr)", "invalid JSON at byte 15"},
        {"[]", "the document must be an object"},
        {R"({"name": 1})", "field 'name' must be a text"},
        {R"({"tyre": "wet"})", "field 'tyre' has the unknown value 'wet'"},
        {R"({"grid": [1, 2]})", "field 'grid' must hold 3 numbers"},
        {R"({"laps": [{"seconds": 1}, {}]})", "field 'laps[1].seconds' is missing"},
        {R"({"best": {"seconds": 1e60}})", "field 'best.seconds' is out of range"},
        {R"({"best": {"seconds": 1, "place": 256}})", "field 'best.place' is out of range"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(FromJson<Driver>(text).Error(), error);
}

TEST(Json, RefusesEndlessNesting) {
    std::string opening, closing;
    for (int depth = 0; depth < 20000; ++depth) {
        opening += R"({"rivals":[)";
        closing += "]}";
    }
    // A reader that recursed through all 20,000 levels could exhaust the stack; it has to give up
    // with an error instead.
    EXPECT_TRUE(FromJson<Driver>(opening + closing).Error().ends_with("is nested too deeply"));
}

}  // namespace
}  // namespace gravlin

/*
 * Ties the parts of a body design to the keys of its JSON file and turns away values that the
 * modelling code can't work with. BodyDesign::MapFields is the entry: it takes the shells first,
 * then the panels and the rest, and each part maps its own members. A coating is mapped on its
 * owner's fields, so finish and color stand beside the owner's keys. The checks act only while
 * reading.
 */
#include "content/cars/body/body_design.h"

#include "content/kit/palette.h"
#include "platform/core/json.h"

namespace gravlin {
namespace {

constexpr int kMostRepeats = 32;
constexpr float kLongestShell = 30;  ///< m

void Check(JsonFields& json, bool holds, std::string_view key, std::string_view reason) {
    if (json.IsReading() && !holds) json.Reject(key, reason);
}

// Accepts 0 to 32, both included. This also bounds a panel's layer, which lifts the panel off the
// skin: 32 layers of two 2.5 mm coats come to 16 cm.
void MapCount(JsonFields& json, std::string_view key, int& count) {
    json(key, count);
    Check(json, count >= 0 && count <= kMostRepeats, key, "is out of range");
}

// Heights are looked up by walking the points toward the rear, so z may stay or fall but not rise:
// 2, 1, 1, -2 passes and 1, 2 is rejected. An empty list counts as sorted, hence its own test.
void MapLine(JsonFields& json, std::string_view key, std::vector<Vec2>& line) {
    json.Required(key, line);
    const bool runsBackward = std::ranges::is_sorted(line, std::greater{}, [](Vec2 point) { return point.x; });
    Check(json, !line.empty() && runsBackward, key, "must have points, from the front to the rear");
}

}  // namespace

Color Coating::Shade() const {
    // Indexed by finish, so the order must match the enum's. A lamp without a colour takes the
    // fifth entry, red.
    constexpr std::array<Color, kFinishCount> kUsual{kWhite, palette::kRubber, palette::kGlass, palette::kChrome,
                                                     Color::Hex(0xD81810)};
    return color.value_or(kUsual[static_cast<size_t>(finish)]);
}

void Coating::MapFields(JsonFields& json) {
    json.Named("finish", finish, {"paint", "plastic", "gloss", "chrome", "lamp"});
    json("color", color);
}

void Glazing::MapFields(JsonFields& json) {
    json.Required("sill", sill);
    json("header", header);
    json("endPillars", endPillars);
    json("pillars", pillars);
    json("pillarWidth", pillarWidth);
    json("round", round);
    json("windscreenSill", windscreenSill);
    json("backlightSill", backlightSill);
    json("frame", frame);
}

void ShellDesign::MapFields(JsonFields& json) {
    json.Required("name", name);
    coating.MapFields(json);
    json.Required("front", front);
    json.Required("rear", rear);
    // Shell measures places as shares of the length, so front and rear may not coincide.
    Check(json, rear < front && front - rear < kLongestShell, "rear", "must lie behind the front, within 30 m");
    json.Required("width", width);
    Check(json, width > 0, "width", "must be above zero");
    MapLine(json, "top", top);
    MapLine(json, "bottom", bottom);
    json("nose", nose);
    json("tail", tail);
    json("flank", flank);
    json("corners", corners);
    json("bow", bow);
    json("taper", taper);
    json("edge", edge);
    json("crown", crown);
    json("ledge", ledge);
    json("haunch", haunch);
    json("wellFloor", wellFloor);
    json("glazing", glazing);
}

void PanelDesign::MapFields(JsonFields& json) {
    json.Named("kind", kind, {"plain", "headlamp", "lens", "grille", "seam", "plate", "window"});
    json.Named("on", on, {"front", "rear", "side", "top"});
    json("shell", shell);
    coating.MapFields(json);
    json("at", at);
    json("size", size);
    json("oval", oval);
    json("outline", outline);
    json("round", round);
    MapCount(json, "slats", slats);
    MapCount(json, "bars", bars);
    MapCount(json, "layer", layer);
}

void FittingDesign::MapFields(JsonFields& json) {
    json.Named("shape", shape, {"box", "disc", "tube"});
    coating.MapFields(json);
    json("at", at);
    json("turn", turn);
    json("size", size);
    json("path", path);
    json("round", round);
    json("single", single);
}

void ArchDesign::MapFields(JsonFields& json) {
    coating.MapFields(json);
    json("gap", gap);
    json("squareness", squareness);
    // The arch raises sine and cosine to the power 2 / squareness. At 1 that gives a diamond with
    // straight sides; lower values would draw the sides inward.
    Check(json, squareness >= 1, "squareness", "must be at least 1");
    json("lip", lip);
    json("flare", flare);
}

void WheelDesign::MapFields(JsonFields& json) {
    json.Named("style", style, {"steel", "spokes", "mesh"});
    json("color", color);
    json("width", width);
    json("rim", rim);
    MapCount(json, "spokes", spokes);
    json("spokeWidth", spokeWidth);
    json("dish", dish);
    json("whitewall", whitewall);
}

void SocketDesign::MapFields(JsonFields& json) {
    json.Required("slot", slot);
    json.Required("at", at);
    json("scale", scale);
    json("tags", tags);
}

void BodyDesign::MapFields(JsonFields& json) {
    json.Required("shells", shells);
    json("panels", panels);
    for (const PanelDesign& panel : panels) {
        const bool hasShell = std::ranges::find(shells, panel.shell, &ShellDesign::name) != shells.end();
        // AddShell lays a panel only on shells of that name, so a wrong name would make the panel
        // vanish without a word. The shells must be mapped before this.
        Check(json, hasShell, "panels", "names the missing shell '" + panel.shell + "'");
    }
    json("fittings", fittings);
    json("arches", arches);
    json("wheels", wheels);
    json("sockets", sockets);
}

}  // namespace gravlin

#pragma once

// How a car looks, as its file in assets/cars/bodies has it. Lengths are metres in the car's own axes: the origin is on
// the ground midway between the axles. Only the right half is described; the left is its mirror image.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace gravlin {

class JsonFields;

enum class Finish { Paint, Plastic, Gloss, Chrome, Lamp };
inline constexpr size_t kFinishCount = 5;

struct Coating {
    Finish finish = Finish::Paint;
    std::optional<Color> color{};  ///< none: the finish's usual one

    Color Shade() const;
    void MapFields(JsonFields& json);
};

/// The windows of a shell. They follow its outline, less the pillars.
struct Glazing {
    Vec2 sill;                     ///< height of the side windows' lower edge, at the shell's front and rear
    float header = 0.02f;          ///< between the glass and the roof's rounded edge
    Vec2 endPillars{0.02f, 0.1f};  ///< front, rear
    std::vector<float> pillars;    ///< z, from the front
    float pillarWidth = 0.07f;
    float round = 0.05f;
    float windscreenSill = 0;  ///< 0: none
    float backlightSill = 0;   ///< 0: none
    Coating frame{Finish::Plastic};

    void MapFields(JsonFields& json);
};

/// One rounded volume: a hull, a cabin, a bumper, a load box.
struct ShellDesign {
    std::string name;
    Coating coating;
    float front = 0, rear = 0, width = 0;
    std::vector<Vec2> top, bottom;  ///< (z, y) from the front
    Vec3 nose, tail, flank;         ///< how far each face is drawn in at its bottom, middle and top
    Vec2 corners{0.15f, 0.15f};     ///< radius in plan; like the next two, front and rear
    Vec2 bow{0.05f, 0.05f};         ///< how far the middle of the end stands proud of its corners
    Vec2 taper;                     ///< how far each side is drawn in at the end
    float edge = 0.04f;             ///< radius of the top's edge
    float crown = 0.04f;            ///< how far the top rises from its edge to the centre line
    float ledge = 0;                ///< a step inward along the shoulder
    float haunch = 0;               ///< swell over each axle
    float wellFloor = 0;            ///< above 0: open at the top, down to this height
    std::optional<Glazing> glazing;

    void MapFields(JsonFields& json);
};

/// The side from which a panel is drawn. Its coordinates are (x, y) on the ends, (z, y) on the side, (x, z) on top.
enum class View { Front, Rear, Side, Top };

/// A detail that lies on a shell and takes its curve.
struct PanelDesign {
    enum class Kind { Plain, Headlamp, Lens, Grille, Seam, Plate, Window };

    Kind kind = Kind::Plain;
    View on = View::Front;
    std::string shell = "hull";
    Coating coating{Finish::Plastic};  ///< of a grille, its frame and bars
    Vec2 at, size;                     ///< a rectangle, unless there is an outline
    bool oval = false;
    std::vector<Vec2> outline;  ///< convex; for a seam, the line itself
    float round = 0;
    int slats = 0, bars = 0;  ///< across and down a grille
    int layer = 0;            ///< a higher one covers a lower

    void MapFields(JsonFields& json);
};

/// A solid part bolted on: a mirror, a pipe, a wing, a spare tyre.
struct FittingDesign {
    enum class Shape { Box, Disc, Tube };

    Shape shape = Shape::Box;
    Coating coating{Finish::Plastic};
    Vec3 at, turn;
    Vec3 size{0.1f};         ///< a disc's axis is z; a tube takes x as its diameter
    std::vector<Vec3> path;  ///< of a tube
    float round = 0.015f;
    bool single = false;  ///< not mirrored; nor is anything on the centre line

    void MapFields(JsonFields& json);
};

struct ArchDesign {
    Coating coating;
    float gap = 0.05f;     ///< round the tyre
    float squareness = 2;  ///< 2 is a circle, 4 a rounded square
    float lip = 0.04f;     ///< width
    float flare = 0.02f;   ///< how far the lip stands out

    void MapFields(JsonFields& json);
};

struct WheelDesign {
    enum class Style { Steel, Spokes, Mesh };

    Style style = Style::Spokes;
    Color color{0.85f, 0.87f, 0.9f};
    float width = 0.22f;
    float rim = 0.68f;  ///< share of the tyre's radius
    int spokes = 5;
    float spokeWidth = 0.05f;
    float dish = 0.03f;  ///< how deep the face lies behind the rim's lip
    bool whitewall = false;

    void MapFields(JsonFields& json);
};

/// Where an accessory goes. Accessories are modelled for a car 1.7 m wide and scaled by their socket.
struct SocketDesign {
    std::string slot;
    Vec3 at;
    Vec3 scale{1};
    std::vector<std::string> tags;

    void MapFields(JsonFields& json);
};

struct BodyDesign {
    std::vector<ShellDesign> shells;
    std::vector<PanelDesign> panels;
    std::vector<FittingDesign> fittings;
    ArchDesign arches;
    WheelDesign wheels;
    std::vector<SocketDesign> sockets;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin

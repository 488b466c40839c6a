/*
 * Paints an event's poster in layers from back to front: sky, skyline, sloping ground, car with
 * smoke, title and footer. Shapes go through Print, which blends ink over what is already there,
 * so the order of the calls decides what covers what. One Variation, seeded from the event's id,
 * is handed from painter to painter and supplies the differences in layout. Each draw advances it,
 * so adding, removing or moving a draw changes everything drawn from it afterwards.
 */
#include "content/events/poster.h"

#include <fmt/core.h>

#include <numeric>
#include <random>

#include "content/events/print.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/theme/look.h"
#include "gameplay/arena/event_start_hours.h"
#include "platform/core/text.h"
#include "platform/ui/text/text_image.h"

// Lengths are the poster's pixels from its top left.
namespace gravlin {
namespace {

constexpr int kWidth = 384;
constexpr int kHeight = 512;
// A float, so that y / kHorizon in PaintSky is a fraction and not a whole-number division.
constexpr float kHorizon = 372;
constexpr float kFooterTop = 468;
constexpr float kMargin = 22;
constexpr Color kPaper = Color::Hex(0xFFF6E4);

/// The same poster every time, and no two events alike.
class Variation {
public:
    // The seed is 1 plus the sum of the id's characters: "a1" gives 1 + 97 + 49 = 147. The
    // standard fixes the sequence of mt19937, so a seed gives the same numbers everywhere.
    explicit Variation(std::string_view id) : numbers(std::accumulate(id.begin(), id.end(), 1u)) {}
    // Picks one of 1000 even steps with both ends included: a remainder of 0 gives `low`, 999
    // gives `high`, and 333 between 110 and 280 gives about 166.7.
    float Between(float low, float high) { return Lerp(low, high, numbers() % 1000 / 999.f); }

private:
    std::mt19937 numbers;
};

// A little of the sky's colour in the ink ties the dark parts to the poster's palette.
Color DarkInk(const PosterDesign& design) {
    return Lerp(theme::kInk, design.sky, 0.16f);
}

// Must be the first painter, as it overwrites whole rows instead of blending. It fills the image
// directly, past the print's transform, and so needs an image of kWidth by kHeight.
void PaintSky(const Print& print, const PosterDesign& design, Variation& vary) {
    for (int y = 0; y < kHeight; ++y)
        std::fill_n(&print.image.At(0, y), kWidth, Lerp(design.sky, design.horizon, y / kHorizon));

    const Vec2 sun{vary.Between(110, 280), vary.Between(290, 330)};
    const int rays = RoundToInt(vary.Between(9, 16));
    std::vector<Vec2> burst;
    // Every even edge is preceded by the sun's centre, which makes a wedge from each even edge to
    // the next odd one and leaves the following gap open. With 10 rays there are 20 edges 18°
    // apart: ink from 0° to 18°, none up to 36°, and so on. The length of 600 passes the farthest
    // corner, at most about 433 away. One polygon holds the wedges, so the thin ink is laid in a
    // single pass.
    for (int edge = 0; edge < 2 * rays; ++edge) {
        if (edge % 2 == 0) burst.push_back(sun);
        burst.push_back(sun + Vec2{std::cos(kPi * edge / rays + 0.1f), std::sin(kPi * edge / rays + 0.1f)} * 600.f);
    }
    print.Polygon(burst, kPaper.WithAlpha(0.11f));
    print.Disc(sun, vary.Between(72, 96), Lerp(design.horizon, kPaper, 0.7f));
}

void PaintHills(const Print& print, Color ink, Variation& vary) {
    // Neighbours always overlap: centres are at most 80 apart and radii at least 44. The centres
    // lie 20 below the horizon, so the hills reach under the sloping ground, whose edge drops to
    // 16 below it.
    for (float x = -10; x < kWidth + 40; x += vary.Between(50, 80))
        print.Disc({x, kHorizon + 20}, vary.Between(44, 84), ink);
    const Vec2 tree{vary.Between(0, 1) < 0.5f ? 52 : 330, 262};
    print.Polygon({tree + Vec2{-22, 0}, tree + Vec2{-2, 26}, tree + Vec2{24, 0}, tree + Vec2{3, 36},
                   tree + Vec2{6, 110}, tree + Vec2{-6, 110}, tree + Vec2{-5, 36}},
                  ink);
    print.Polygon(
        {tree + Vec2{-52, 4}, tree + Vec2{-34, -12}, tree + Vec2{4, -19}, tree + Vec2{38, -10}, tree + Vec2{54, 5}},
        ink);
}

void PaintTown(const Print& print, Color ink, Variation& vary) {
    // Houses stand wall to wall, and the last may run past the right edge, where Print cuts it
    // off. Whole widths keep the walls on pixel borders.
    for (float left = 0; left < kWidth;) {
        const float width = std::round(vary.Between(30, 52)), top = vary.Between(250, 336);
        print.Box({left, top}, {left + width, kHorizon + 20}, ink);
        // Even the lowest house, with its top at 336, gets one row of windows, at 345. About four
        // in ten windows are lit, and each takes a draw whether lit or not.
        for (float y = top + 9; y < kHorizon - 20; y += 15)
            for (float x = left + 6; x < left + width - 8; x += 11)
                if (vary.Between(0, 1) < 0.4f) print.Box({x, y}, {x + 5, y + 7}, kPaper.WithAlpha(0.55f));
        left += width;
    }
}

void PaintStands(const Print& print, Color ink, Variation& vary) {
    print.Box({0, 334}, {kWidth, kHorizon + 20}, ink);
    for (float x = 2; x < kWidth; x += 9) print.Disc({x, vary.Between(327, 335)}, 5.5f, ink);
    // One floodlight at each side, the beam first so that mast and lamps cover it. Mirroring x
    // sends each beam to the foot of the opposite mast.
    for (const float x : {34.f, kWidth - 34.f}) {
        print.Polygon({{x, 244}, {kWidth - x, kHorizon}, {kWidth / 2.f, kHorizon + 40}}, kPaper.WithAlpha(0.16f));
        print.Box({x - 2.5f, 250}, {x + 2.5f, kHorizon}, ink);
        print.Box({x - 22, 232}, {x + 22, 256}, ink);
        for (const float lamp : {-13.f, 0.f, 13.f}) print.Disc({x + lamp, 244}, 5, kPaper);
    }
}

/// Drawn about the ground under the car's middle, nose to the right.
void PaintCar(const Print& print, const PosterDesign& design, Variation& vary) {
    // The larger, duller puffs are laid first and the paler, smaller ones over them, which leaves
    // a shaded rim. Each pass has eight puffs that grow and drift up toward the back: the last, at
    // 0.875, is centred about 198 behind the middle, with a radius of about 38 in the pale pass.
    for (const auto& [tone, size] : {std::pair{0.55f, 1.2f}, {1.f, 0.9f}})
        for (float trail = 0; trail < 1; trail += 0.125f)
            print.Disc({-84 - 130 * trail, -12 - trail * vary.Between(10, 76)}, (19 + 26 * trail) * size,
                       Lerp(design.horizon, kPaper, tone));

    const Color dark = DarkInk(design);
    const float roof = vary.Between(-78, -44);  // where it ends behind: from a hatchback to a saloon
    print.Box({-126, -72}, {-98, -67}, dark);
    print.Box({-113, -68}, {-108, -54}, dark);
    // Up is negative y. Only the two rear roof corners move with `roof`, and the rear window below
    // uses it too, so the glass stays inside the body: its top edge starts at -74 for the longest
    // roof and at -40 for the shortest.
    print.Polygon({{-118, -16},
                   {-122, -36},
                   {-118, -57},
                   {roof - 26, -59},
                   {roof, -88},
                   {24, -88},
                   {54, -59},
                   {116, -51},
                   {123, -36},
                   {120, -16}},
                  design.car);
    print.Polygon({{roof - 13, -60}, {roof + 4, -82}, {-16, -82}, {-16, -60}}, dark);
    print.Polygon({{-10, -60}, {-10, -82}, {21, -82}, {44, -60}}, dark);
    print.Polygon({{-120, -48}, {108, -45}, {108, -41}, {-121, -42}}, kPaper.WithAlpha(0.75f));
    print.Box({-124, -30}, {126, -23}, dark.WithAlpha(0.55f));
    print.Polygon({{111, -49}, {118, -48}, {122, -39}, {111, -39}}, kPaper);
    for (const float axle : {-70.f, 74.f}) {
        print.Disc({axle, -20}, 26, dark);
        print.Disc({axle, -20}, 15, kPaper);
        print.Disc({axle, -20}, 11, Lerp(dark, kPaper, 0.45f));
        print.Disc({axle, -20}, 4, dark);
    }
}

/// A word to a line, but for short ones, which join their neighbour.
std::vector<std::string> TitleLines(const std::string& name) {
    constexpr size_t kLongestSharedLine = 11;
    std::vector<std::string> lines;
    for (const std::string& word : Split(name, ' ')) {
        // The whole name has to be longer than 11 as well, so a short one keeps its words apart
        // and is set larger: "Old Town" takes two lines. "Night at the Docks" becomes "Night at"
        // and "the Docks", since "Night at the" would be 12 long.
        const bool joins = !lines.empty() && lines.back().size() + 1 + word.size() <= kLongestSharedLine;
        if (joins && name.size() > kLongestSharedLine)
            lines.back() += ' ' + word;
        else
            lines.push_back(word);
    }
    return lines;
}

/// Each line is set as large as the poster's width allows.
void PaintTitle(Image& image, const std::string& name, Color shadow) {
    constexpr float kRoom = 200;
    const std::vector<std::string> lines = TitleLines(name);
    float top = kMargin;
    for (const std::string& line : lines) {
        TextStyle style{
            .font = Font::Display, .size = 100, .lineHeight = 0.86f, .overflow = Overflow::Spill, .upperCase = true};
        // The line is measured at size 100 and scaled to the 340 pixels between the margins, but
        // no line takes more than its share of kRoom. With two lines the limit is 200 / 2 / 0.86,
        // about 116; a line measured 400 wide gets 85. The title thus ends by 222, above the
        // floodlights.
        style.size = std::min(style.size * (kWidth - 2 * kMargin) / LayOutText(line, style).size.x,
                              kRoom / lines.size() / style.lineHeight);
        const Area box{{0, top}, {kWidth - 8, top + style.size * style.lineHeight}};
        // The shadow goes down first so that the letters cover it.
        PaintText(image, line, box.Shifted({3, 4}), style, shadow);
        PaintText(image, line, box, style, kPaper);
        top = box.max.y;
    }
}

void PaintFooter(const Print& print, const QuilmarEventFlyer& flyer, const PosterDesign& design) {
    print.Box({0, kFooterTop}, {kWidth, kHeight}, design.horizon);
    const Area line{{kMargin, kFooterTop}, {kWidth - kMargin, kHeight}};
    const TextStyle style{.font = Font::Black, .size = 22, .letterSpacing = 0.03f};
    PaintText(print.image, "LIVE SPINNING", line, style, theme::kInk, Anchor::Left);
    if (const auto hour = EventStartHour(flyer.eventId)) {
        // Rounded to whole minutes before the split, so that 19.999 hours prints as 20:00 and not
        // as 19:60. An event without a start hour leaves the right side empty.
        const int minutes = RoundToInt(*hour * 60);
        PaintText(print.image, fmt::format("★ {:02}:{:02}", minutes / 60, minutes % 60), line, style, theme::kInk,
                  Anchor::Right);
    }
}

}  // namespace

Image PaintPoster(const QuilmarEventFlyer& flyer, const PosterDesign& design) {
    Image image(kWidth, kHeight);
    const Print print{image};
    Variation vary(flyer.eventId);
    const Color dark = DarkInk(design);

    PaintSky(print, design, vary);
    // Indexed by the value of the enum, so a new skyline needs its painter at the matching place.
    constexpr std::array kSkylines{PaintHills, PaintTown, PaintStands};
    kSkylines[static_cast<size_t>(design.skyline)](print, Lerp(dark, design.sky, 0.42f), vary);

    // One sign turns the whole scene: the ground climbs 32 pixels toward the side the car faces,
    // the car is mirrored and tilted with it, and its place shifts 38 pixels forward to leave room
    // for the smoke behind.
    const float facing = vary.Between(0, 1) < 0.5f ? 1 : -1;
    const float climb = facing * 16;
    print.Polygon({{0, kHorizon + climb}, {kWidth, kHorizon - climb}, {kWidth, kHeight}, {0, kHeight}},
                  Lerp(dark, design.sky, 0.14f));
    const PlaneTransform atCar{.origin = {kWidth / 2 + facing * 38, 438}};
    PaintCar({image, atCar.About({0, 0}, {facing * 1.08f, 1.08f}, -facing * 7)}, design, vary);

    PaintTitle(image, flyer.eventName, dark);
    PaintFooter(print, flyer, design);
    return image;
}

}  // namespace gravlin

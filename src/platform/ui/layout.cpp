/*
 * Turns a canvas's tree of rectangles into screen placements and a back-to-front list.
 * `LayOutCanvas` first has `CollectTree` cache each rectangle's enabled elements and shown
 * children, which the later steps read. `PlaceTree` then walks down: a rectangle whose bounds are
 * set finishes its own placement, then its children get theirs by flow or by anchors. Sizes come
 * from the natural-size functions, which recurse into the children. Lists of lengths run parallel
 * to the list of children they were made from, so neither may be reordered alone.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/ui_rect.h"

// Widths are settled before heights, because wrapped text grows taller as it gets narrower.
namespace gravlin {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

using Lengths = std::vector<float>;
using Rects = std::vector<UiRect*>;

bool IsShown(const SceneObject& object) {
    return object.IsActive() && !object.IsDestroyed();
}

// A child that is hidden, is a canvas itself or has no `UiRect` cuts off everything below it.
void CollectTree(UiRect& rect) {
    rect.elements = rect.Object().GetAll<UiElement>();
    std::erase_if(rect.elements, [](const UiElement* element) { return !element->IsEnabled(); });
    rect.shownChildren.clear();
    for (SceneObject* object : rect.Object().Children()) {
        UiRect* child = IsShown(*object) && !object->Get<Canvas>() ? object->Get<UiRect>() : nullptr;
        if (!child) continue;
        rect.shownChildren.push_back(child);
        CollectTree(*child);
    }
}

// Children outside the flow are placed by their anchors and add nothing to the parent's natural
// size.
bool IsInFlow(const UiRect& parent, const UiRect& child) {
    return parent.flow != Flow::None && !child.floats;
}

Rects FlowChildren(const UiRect& rect) {
    Rects children = rect.shownChildren;
    std::erase_if(children, [&](const UiRect* child) { return !IsInFlow(rect, *child); });
    return children;
}

std::size_t Columns(const UiRect& rect) {
    // At least 1, since callers divide and step by it.
    return static_cast<std::size_t>(std::max(rect.columns, 1));
}
float Gaps(const UiRect& rect, std::size_t count) {
    // The test keeps the unsigned `count - 1` from wrapping around at 0.
    return count > 1 ? rect.gap * static_cast<float>(count - 1) : 0;
}
float Sum(const Lengths& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}
float Largest(std::span<const float> lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

/// The length of a row or column in which every growing child gets at least its natural length.
float LengthAlongFlow(const UiRect& rect, const Rects& children, const Lengths& natural) {
    // With gaps of 20 in total, a fixed child of 100 and growing ones of 60 (`grow` 1) and 80
    // (`grow` 2), a share is max(60, 40) = 60 and the length 20 + 100 + 3 * 60 = 300.
    float fixed = Gaps(rect, children.size()), shares = 0, perShare = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        shares += children[i]->grow;
        if (children[i]->grow > 0)
            perShare = std::max(perShare, natural[i] / children[i]->grow);
        else
            fixed += natural[i];
    }
    return fixed + shares * perShare;
}

/// Hands the left-over room to the growing children. In a row that is too long, those without a width give way.
Lengths ShareOut(const UiRect& rect, const Rects& children, Lengths lengths, float room, int axis) {
    const auto givesWay = [axis](const UiRect& child) { return axis == kX && child.size.x <= 0; };
    float leftOver = room - Gaps(rect, children.size()), shares = 0, yielding = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        shares += children[i]->grow;
        if (children[i]->grow > 0) continue;
        leftOver -= lengths[i];
        if (givesWay(*children[i])) yielding += lengths[i];
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const UiRect& child = *children[i];
        // In a row of 200 without gaps, a set width of 100 and yielding children of 90 and 30 are
        // 20 too long. The yielding ones shrink in proportion, to 75 and 25.
        if (child.grow > 0)
            lengths[i] = leftOver * child.grow / shares;
        else if (leftOver < 0 && yielding > 0 && givesWay(child))
            lengths[i] += leftOver * lengths[i] / yielding;
        // Minimums come last and are not taken from the others, so the total may exceed the room.
        lengths[i] = std::max(lengths[i], child.minSize[axis]);
    }
    return lengths;
}

float NaturalWidth(const UiRect& rect);
float NaturalHeight(const UiRect& rect, float width);

Lengths NaturalWidths(const Rects& children) {
    Lengths widths;
    for (const UiRect* child : children) widths.push_back(NaturalWidth(*child));
    return widths;
}

Lengths NaturalHeights(const Rects& children, const Lengths& widths) {
    Lengths heights;
    for (std::size_t i = 0; i < children.size(); ++i) heights.push_back(NaturalHeight(*children[i], widths[i]));
    return heights;
}

float CellWidth(const UiRect& grid, float room) {
    return (room - Gaps(grid, Columns(grid))) / static_cast<float>(Columns(grid));
}

Lengths GridRowHeights(const UiRect& grid, std::span<const float> heights) {
    Lengths rows;
    // The last row may be short: 7 children in 3 columns make rows of 3, 3 and 1.
    for (std::size_t i = 0; i < heights.size(); i += Columns(grid))
        rows.push_back(Largest(heights.subspan(i, std::min(Columns(grid), heights.size() - i))));
    return rows;
}

Lengths ChildWidths(const UiRect& rect, const Rects& children, float room) {
    if (rect.flow == Flow::Row) return ShareOut(rect, children, NaturalWidths(children), room, kX);
    // From here on a grid is treated like a column whose room is one cell. A width set on a child
    // is kept even if it exceeds that room.
    if (rect.flow == Flow::Grid) room = CellWidth(rect, room);
    Lengths widths;
    for (const UiRect* child : children) {
        if (child->size.x > 0)
            widths.push_back(child->size.x);
        else
            widths.push_back(rect.stretchChildren ? room : std::min(NaturalWidth(*child), room));
    }
    return widths;
}

float NaturalWidth(const UiRect& rect) {
    // A set width wins outright, even over `minSize`.
    if (rect.size.x > 0) return rect.size.x;
    const Rects children = FlowChildren(rect);
    const Lengths widths = NaturalWidths(children);
    float content = rect.flow == Flow::Row ? LengthAlongFlow(rect, children, widths) : Largest(widths);
    if (rect.flow == Flow::Grid) content = content * static_cast<float>(Columns(rect)) + Gaps(rect, Columns(rect));
    // Elements share the space with the children, so the larger need counts, not the sum.
    for (const UiElement* element : rect.elements) content = std::max(content, element->ContentWidth());
    return std::max(content + rect.padding.Total().x, rect.minSize.x);
}

float NaturalHeight(const UiRect& rect, float width) {
    if (rect.size.y > 0) return rect.size.y;
    const float room = width - rect.padding.Total().x;
    const Rects children = FlowChildren(rect);
    // Children are measured at the widths `ChildWidths` also gives when placing, so wrapped text
    // keeps its measured height.
    const Lengths heights = NaturalHeights(children, ChildWidths(rect, children, room));
    float content = rect.flow == Flow::Column ? LengthAlongFlow(rect, children, heights) : Largest(heights);
    if (rect.flow == Flow::Grid) {
        const Lengths rows = GridRowHeights(rect, heights);
        content = Sum(rows) + Gaps(rect, rows.size());
    }
    for (const UiElement* element : rect.elements) content = std::max(content, element->ContentHeight(room));
    return std::max(content + rect.padding.Total().y, rect.minSize.y);
}

void SetBounds(UiRect& rect, Vec2 corner, Vec2 size) {
    // The offset does not enter the parent's running position, so siblings stay where they are.
    rect.placed.bounds = Area{corner, corner + size}.Shifted(rect.offset);
}

void PlaceByAnchors(UiRect& rect, const Area& parent) {
    const Area span = Area{parent.At(rect.anchorMin), parent.At(rect.anchorMax)}.Inset(rect.margin);
    const auto stretches = glm::notEqual(rect.anchorMin, rect.anchorMax);
    Vec2 size = span.Size();
    // An axis whose anchors coincide takes the natural size and hangs by its pivot: anchors at 0.5
    // of a parent 400 wide, pivot 0.5 and width 100 start at 150. Margins count only on a
    // stretched axis. The width must be final before the height is asked for.
    if (!stretches.x) size.x = NaturalWidth(rect);
    if (!stretches.y) size.y = NaturalHeight(rect, size.x);
    SetBounds(rect, glm::mix(parent.At(rect.anchorMin) - size * rect.pivot, span.min, stretches), size);
}

void PlaceInCell(const UiRect& parent, UiRect& child, const Area& cell, Vec2 size) {
    // In a column the cell is already as tall as the child, so this matters for rows and grids.
    if (parent.stretchChildren && child.size.y <= 0) size.y = cell.Size().y;
    SetBounds(child, cell.min + (cell.Size() - size) * parent.childAlignment, size);
}

void PlaceLine(const UiRect& rect, const Rects& children, const Area& room) {
    const int axis = rect.flow == Flow::Row ? kX : kY;
    const Lengths widths = ChildWidths(rect, children, room.Size().x);
    Lengths heights = NaturalHeights(children, widths);
    if (axis == kY) heights = ShareOut(rect, children, std::move(heights), room.Size().y, kY);

    const float used = Sum(axis == kX ? widths : heights) + Gaps(rect, children.size());
    float position = room.min[axis] + (room.Size()[axis] - used) * rect.childAlignment[axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size{widths[i], heights[i]};
        Area cell = room;
        cell.min[axis] = position;
        cell.max[axis] = position + size[axis];
        PlaceInCell(rect, *children[i], cell, size);
        position = cell.max[axis] + rect.gap;
    }
}

void PlaceGrid(const UiRect& grid, const Rects& children, const Area& room) {
    const Lengths widths = ChildWidths(grid, children, room.Size().x);
    const Lengths heights = NaturalHeights(children, widths);
    const Lengths rows = GridRowHeights(grid, heights);
    Vec2 corner = room.min;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 cellSize{CellWidth(grid, room.Size().x), rows[i / Columns(grid)]};
        PlaceInCell(grid, *children[i], {corner, corner + cellSize}, {widths[i], heights[i]});
        corner.x += cellSize.x + grid.gap;
        // A full row returns to the left edge and drops by its own height and the gap.
        if ((i + 1) % Columns(grid) == 0) corner = {room.min.x, corner.y + cellSize.y + grid.gap};
    }
}

/// Completes the placement of a rectangle whose bounds are set, then places its children.
void PlaceTree(UiRect& rect, const Placement& parent, Rects& backToFront) {
    Placement& placed = rect.placed;
    // Displacing the bounds before the children are placed makes them move along.
    for (const UiElement* element : rect.elements) placed.bounds = placed.bounds.Shifted(element->Displacement());
    const Vec2 scale{rect.Object().LocalScale()};
    const bool transformed = scale != Vec2{1} || rect.rotation != 0;
    // Starts afresh from the parent's values, so nothing from an earlier layout piles up in the
    // alpha or transform below.
    placed = {placed.bounds, parent.toScreen, parent.clip, parent.alpha, parent.takesInput};
    if (transformed) placed.toScreen = parent.toScreen.About(placed.bounds.At(rect.pivot), scale, rect.rotation);
    for (const UiElement* element : rect.elements) placed.alpha *= element->Opacity();
    // Once an ancestor refuses pointers, nothing below it can take them again.
    if (const auto* group = rect.Object().Get<FadeGroup>()) placed.takesInput &= group->takesPointer;
    // Added before its children, so a parent lies behind them and later siblings lie in front.
    backToFront.push_back(&rect);

    const Area room = placed.bounds.Inset(rect.padding);
    if (rect.flow == Flow::Grid)
        PlaceGrid(rect, FlowChildren(rect), room);
    else if (rect.flow != Flow::None)
        PlaceLine(rect, FlowChildren(rect), room);

    // Narrowing a copy leaves the rectangle's own clip alone; only its descendants are cut at its
    // edges.
    Placement inherited = placed;
    if (rect.clipsChildren) inherited.clip = placed.clip.Intersection(rect.ScreenBounds());
    for (UiRect* child : rect.shownChildren) {
        // Anchors refer to the full bounds, without padding. Children in the flow had their bounds
        // set above, which `PlaceTree` relies on.
        if (!IsInFlow(rect, *child)) PlaceByAnchors(*child, placed.bounds);
        PlaceTree(*child, inherited, backToFront);
    }
}

}  // namespace

void LayOutCanvas(Canvas& canvas, Vec2 screenSize, std::vector<UiRect*>& backToFront) {
    const float scale = canvas.Scale(screenSize);
    UiRect& root = canvas.Object().GetOrAdd<UiRect>();
    CollectTree(root);
    // The screen in canvas units: 2560 by 1080 with a reference of 1920 by 1080 has scale 1, so
    // the root is 2560 wide.
    root.placed.bounds = {{0, 0}, screenSize / scale};
    PlaceTree(root, {.toScreen = {{scale, 0}, {0, scale}}, .clip = {{0, 0}, screenSize}}, backToFront);
}

}  // namespace gravlin

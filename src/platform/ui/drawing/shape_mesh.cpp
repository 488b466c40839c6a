/*
 * Builds a shape from rings, which are its outline moved in or out, and joins them with bands of
 * quads. The constructor settles bounds, corner radius, edge softness and corner detail; the `Add`
 * methods only read them. Rings of one mesh have equal point counts, so bands can pair points by
 * index. Style and placement are held by reference and must outlive the mesh.
 */
#include "platform/ui/drawing/shape_mesh.h"

namespace gravlin {
namespace {

constexpr int kMostCornerSegments = 14;
constexpr std::array kCorners{Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft};

}  // namespace

ShapeMesh::ShapeMesh(OverlayList& overlay, const Placement& placement, const Area& bounds, const ShapeStyle& style)
    : overlay(overlay), placement(placement), style(style), bounds(bounds) {
    const PlaneTransform& toScreen = placement.toScreen;
    if (toScreen.IsUpright()) {
        const Vec2 first = glm::round(toScreen.Apply(bounds.min));
        const Vec2 last = glm::max(glm::round(toScreen.Apply(bounds.max)), first + 1.f);
        this->bounds = {toScreen.Undo(first), toScreen.Undo(last)};
    }
    const float pixelsPerUnit = Length(toScreen.yAxis);
    radius = std::min({style.cornerRadius, bounds.Size().x / 2, bounds.Size().y / 2});
    // Half a pixel in canvas units: 0.25 at a scale of 2. Upright square shapes need none, as
    // their edges were just snapped.
    if (radius > 0 || style.slant != 0 || !toScreen.IsUpright()) feather = 0.5f / pixelsPerUnit;
    const float curvePixels = (radius + style.shadowSize / 4) * pixelsPerUnit;
    // A radius of 16 pixels without a shadow gives ceil(1.2 * 4) = 5 segments. No radius and no
    // shadow gives 0, which makes a ring of four points.
    cornerSegments = std::min(RoundToInt(std::ceil(1.2f * std::sqrt(curvePixels))), kMostCornerSegments);
}

void ShapeMesh::AddShadow() const {
    if (style.shadowSize <= 0 || style.shadowColor.a <= 0) return;
    const Color color = style.shadowColor;
    // Alpha falls in two slopes: for a size of 20 it is 30% at 8 units out and 0 at 20. The middle
    // of the shape gets no shadow, so none shines through a translucent body.
    const Ring middle = MakeRing(-style.shadowSize * 0.4f, color.WithAlpha(color.a * 0.3f));
    AddBand(MakeRing(-style.shadowSize, color.WithAlpha(0)), middle);
    AddBand(middle, MakeRing(feather, color));
}

void ShapeMesh::AddBody(const std::shared_ptr<const Texture>& texture, const Area& uv) const {
    const Color from = style.color;
    const Color to = style.gradientEnd.value_or(from);
    if (from.a <= 0 && to.a <= 0) return;
    const Ring solid = MakeRing(feather, from, to, uv);
    AddInterior(solid, texture);
    if (feather > 0) AddBand(MakeRing(-feather, from.WithAlpha(0), to.WithAlpha(0), uv), solid, texture);
}

void ShapeMesh::AddBorder() const {
    if (style.borderWidth <= 0 || style.borderColor.a <= 0) return;
    const float pixel = 1 / Length(placement.toScreen.yAxis);
    const float width = std::max(std::round(style.borderWidth / pixel), 1.f) * pixel;
    const Ring outer = MakeRing(feather, style.borderColor);
    const Ring inner = MakeRing(width - feather, style.borderColor);
    // A border of one pixel is 2 * `feather` wide, so both rings coincide and the two soft bands
    // alone draw it.
    if (width > 2.5f * feather) AddBand(outer, inner);
    if (feather <= 0) return;
    AddBand(MakeRing(-feather, style.borderColor.WithAlpha(0)), outer);
    AddBand(inner, MakeRing(width + feather, style.borderColor.WithAlpha(0)));
}

ShapeMesh::Ring ShapeMesh::MakeRing(float inset, Color from, Color to, const Area& uv) const {
    const float ringRadius = cornerSegments > 0 ? std::max(radius - inset, 0.f) : 0;
    // Up to an inset of `radius` the arc centres stay put, which keeps rings concentric; further
    // in, corners are sharp.
    const Area centers = bounds.Inset(Insets::All(inset + ringRadius));
    Ring ring;
    ring.reserve(kCorners.size() * (cornerSegments + 1));
    for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
        for (int step = 0; step <= cornerSegments; ++step) {
            const float angle = (corner + float(step) / std::max(cornerSegments, 1)) * kPi / 2;
            Vec2 point = centers.At(kCorners[corner]) - Vec2{std::cos(angle), std::sin(angle)} * ringRadius;
            const Vec2 fraction = (point - bounds.min) / bounds.Size();
            const Color color = Lerp(from, to, style.gradientAxis == Axis::Horizontal ? fraction.x : fraction.y);
            // Leaning after `fraction` is taken makes gradient and texture lean along. With height
            // 40 and slant 0.5 the top moves 10 right and the bottom 10 left.
            point.x += (bounds.Center().y - point.y) * style.slant;
            ring.push_back(
                {placement.toScreen.Apply(point), uv.At(fraction), color.WithAlpha(color.a * placement.alpha)});
        }
    }
    return ring;
}

void ShapeMesh::AddBand(const Ring& outer, const Ring& inner, const std::shared_ptr<const Texture>& texture) const {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        overlay.AddQuad({outer[i], outer[next], inner[next], inner[i]}, texture);
    }
}

// Each corner is filled by itself: a fan over the whole shape would be long slivers, which are slow without a GPU.
void ShapeMesh::AddInterior(const Ring& ring, const std::shared_ptr<const Texture>& texture) const {
    const std::size_t stride = cornerSegments + 1;
    // The quad joins the first points of the four corners. Each fan then fills one arc and ends on
    // the next corner's first point, wrapping to 0 after the last.
    overlay.AddQuad({ring[0], ring[stride], ring[2 * stride], ring[3 * stride]}, texture);
    for (std::size_t first = 0; first < ring.size(); first += stride)
        for (std::size_t i = first + 1; i < first + stride; ++i)
            overlay.AddTriangle({ring[first], ring[i], ring[(i + 1) % ring.size()]}, texture);
}

}  // namespace gravlin

// What changes a node itself.

#include "game_state/theme/entrance.h"
#include "game_state/theme/theme.h"

namespace gravlin::theme {

// The fill, border and shadow modifiers share this one picture. A new one starts clear, so a node
// given only a border shows no fill.
Picture& Node::Ground() const {
    if (auto* picture = object->Get<Picture>()) return *picture;
    return object->Add<Picture>([](Picture& picture) { picture.color = kClear; });
}

// Looks upward for a layer and otherwise adds one to the root, where later searches from the same
// tree can find it.
FocusLayer& Node::Layer() const {
    auto* layer = object->GetAbove<FocusLayer>();
    return layer ? *layer : object->Root().Add<FocusLayer>();
}

Node Node::Pin(Vec2 anchor, Vec2 offset) const {
    rect->Pin(anchor, offset);
    return *this;
}

Node Node::Dock(Vec2 anchor, float margin) const {
    // The factor is 1 at anchor 0, 0 at 0.5 and -1 at 1, so the margin points inward from either
    // edge: anchor (1, 0) with margin 56 gives the offset (-56, 56).
    return Pin(anchor, (1.f - 2.f * anchor) * margin);
}

Node Node::Stretch(Insets margin) const {
    rect->Stretch(margin);
    return *this;
}

Node Node::Span(Vec2 anchorMin, Vec2 anchorMax) const {
    // Comes before the anchors, so that the values set below are the ones that stand.
    rect->Stretch();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    return *this;
}

Node Node::Size(float width, float height) const {
    return Width(width).Height(height);
}

Node Node::Width(float width) const {
    rect->size.x = width;
    return *this;
}

Node Node::Height(float height) const {
    rect->size.y = height;
    return *this;
}

Node Node::MinSize(float width, float height) const {
    rect->minSize = {width, height};
    return *this;
}

Node Node::Grow(float share) const {
    rect->grow = share;
    return *this;
}

Node Node::Turn(float degrees) const {
    rect->rotation = degrees;
    return *this;
}

Node Node::Pad(Insets padding) const {
    rect->padding = padding;
    return *this;
}

Node Node::Gap(float gap) const {
    rect->gap = gap;
    return *this;
}

Node Node::Across() const {
    rect->flow = Flow::Row;
    // Also resets the alignment of the children, so Align has to come after Across or Down in a
    // chain.
    rect->childAlignment = Anchor::Left;
    return *this;
}

Node Node::Down() const {
    rect->flow = Flow::Column;
    rect->childAlignment = Anchor::TopLeft;
    return *this;
}

Node Node::Align(Vec2 anchor) const {
    // One call serves both kinds of node: a label aligns its text, and a container aligns its
    // children, which then keep their own size instead of being stretched.
    if (auto* label = object->Get<Label>()) label->alignment = anchor;
    rect->childAlignment = anchor;
    rect->stretchChildren = false;
    return *this;
}

Node Node::Fill(Color color) const {
    Ground().color = color;
    // Drops the end colour of an earlier Gradient, which would otherwise still blend with the new
    // fill.
    Ground().gradientEnd.reset();
    return *this;
}

Node Node::Gradient(Color from, Color to, Axis axis) const {
    Picture& ground = Ground();
    ground.color = from;
    ground.gradientEnd = to;
    ground.gradientAxis = axis;
    return *this;
}

Node Node::Round(float radius) const {
    Ground().cornerRadius = radius;
    return *this;
}

Node Node::Slant(float slant) const {
    Ground().slant = slant;
    return *this;
}

Node Node::Border(Color color, float width) const {
    Ground().borderColor = color;
    Ground().borderWidth = width;
    return *this;
}

Node Node::Glow(Color color, float size) const {
    Ground().shadowColor = color;
    Ground().shadowSize = size;
    return *this;
}

Node Node::Ink(Color color) const {
    // Get yields a reference, so this and the other text modifiers are for nodes where a label can
    // be found.
    Get<Label>().color = color;
    return *this;
}

Node Node::Face(Font font) const {
    Get<Label>().style.font = font;
    return *this;
}

Node Node::TextSize(float size) const {
    Get<Label>().style.size = size;
    return *this;
}

Node Node::Rich() const {
    Get<Label>().style.rich = true;
    return *this;
}

Node Node::OneLine(Overflow overflow) const {
    Get<Label>().style.overflow = overflow;
    return *this;
}

Node Node::Shadowed() const {
    Get<Label>().shadowColor = kInk.WithAlpha(0.7f);
    return *this;
}

Node Node::Named(std::string name) const {
    object->name = std::move(name);
    return *this;
}

Node Node::Hidden() const {
    // The node can still be built on while inactive. An EntranceEffect counts from its OnEnable,
    // so it plays when the node is shown and not while it is being built.
    object->SetActive(false);
    return *this;
}

Node Node::Alpha(float alpha) const {
    // Repeated calls change the same group, so the last alpha stands instead of multiplying with
    // earlier ones.
    object->GetOrAdd<FadeGroup>().alpha = alpha;
    return *this;
}

Node Node::TakesFocus(float inputDelay) const {
    object->GetOrAdd<FocusLayer>().inputDelay = inputDelay;
    return *this;
}

Node Node::FocusFirst() const {
    // The layer is looked up at this moment, so the page must already have its own, as Page
    // arranges; otherwise the choice lands on a layer further up. The last call under a layer
    // wins.
    Layer().first = Get<Control>();
    return *this;
}

Node Node::Entrance(Vec2 from) const {
    object->GetOrAdd<EntranceEffect>().from = from;
    return *this;
}

}  // namespace gravlin::theme

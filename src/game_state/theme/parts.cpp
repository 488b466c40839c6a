// The containers, texts and pictures that a node can add.

#include "game_state/theme/theme.h"
#include "platform/ui/widgets/scroll_view.h"

namespace gravlin::theme {

Node Node::Box(std::string name) const {
    // Every part in the theme starts from this child, so a chain that continues after a part works
    // on the new node and not on its parent.
    return Node(object->AddChild(std::move(name)));
}

Node Node::Row(std::string name) const {
    return Box(std::move(name)).Across().Gap(kGap);
}

Node Node::Column(std::string name) const {
    return Box(std::move(name)).Down().Gap(kGap);
}

Node Node::Grid(int columns, std::string name) const {
    const Node grid = Box(std::move(name)).Gap(kGap);
    // Set directly, because Across and Down offer only rows and columns.
    grid.rect->flow = Flow::Grid;
    grid.rect->columns = columns;
    return grid;
}

Node Node::Panel(std::string name) const {
    const Node panel = Column(std::move(name)).Pad(44, 40).Fill(kPanel).Round(kCornerRadius).Border(kHairline, 1.5f);
    // Stops the pointer at the panel, so that a click between its controls does not reach what
    // lies behind.
    panel.Ground().blocksPointer = true;
    return panel.Glow(kBlack.WithAlpha(0.35f), 36);
}

Node Node::Plate(std::string name) const {
    return Column(std::move(name)).Gap(2).Pad(26, 14).Fill(kGlass).Round(14);
}

Node Node::Well(std::string name) const {
    return Row(std::move(name)).Pad(22, 14).Fill(kTint).Round(10);
}

Node Node::Page(std::string name) const {
    // Gives the page a focus layer of its own, which FocusFirst on a control inside it then finds.
    return Box(std::move(name)).Stretch().TakesFocus();
}

Node Node::Modal(std::string name) const {
    // The zero offset makes the scrim fade without sliding, while the window below has an entrance
    // of its own. The method returns the window, so content lands there; hiding the whole modal
    // means hiding the page, its parent.
    const Node page = Page(std::move(name)).Fill(kScrim).Entrance({0, 0});
    // The scrim covers the page and takes the pointer, so controls behind the modal cannot be
    // clicked.
    page.Ground().blocksPointer = true;
    page.Layer().forgetsFocus = true;
    const Node window = page.Panel("Window").Entrance();
    // The offset of 44 equals the panel's side padding, which lines the accent bar up with the
    // content.
    window.Swatch(kAccent).Gradient(kAccent, kAccentLight).Slant(0.6f).Size(132, 8).Pin(Anchor::TopLeft, {44, -3});
    return window;
}

Node Node::Scroller(std::string name, Axis axis) const {
    constexpr float kRoomForFocusRing = 10;
    const Node window = Box(std::move(name));
    const Node content = window.Box("Content").Gap(kGap).Pad(kRoomForFocusRing).Pin(Anchor::TopLeft);
    content.rect->flow = axis == Axis::Vertical ? Flow::Column : Flow::Row;
    // Spans the content across the window on the axis that does not scroll: a vertical list is
    // anchored from the top left to the top right, so it takes the window's width and is free to
    // grow downward.
    content.rect->anchorMax = axis == Axis::Vertical ? Anchor::TopRight : Anchor::BottomLeft;
    auto& view = window.object->Add<ScrollView>();
    view.axis = axis;
    view.content = content.rect;
    // Children added to the result join the list. A size set on it changes the content, not the
    // visible window.
    return content;
}

Node Node::ScrollColumn(std::string name) const {
    return Scroller(std::move(name), Axis::Vertical);
}

Node Node::ScrollRow(std::string name) const {
    return Scroller(std::move(name), Axis::Horizontal);
}

Node Node::Text(std::string text, float size) const {
    const Node node = Box("Text");
    auto& label = node.object->Add<Label>();
    label.text = std::move(text);
    label.color = kText;
    label.style = {.font = Font::Medium, .size = size, .lineHeight = 1.35f};
    return node;
}

Node Node::Heading(std::string text, float size) const {
    const Node node = Text(std::move(text)).Named("Heading");
    // Replaces the whole style that Text set, so fields left out here return to their defaults.
    // Changes to single fields, such as OneLine, must come after this.
    node.Get<Label>().style = {.font = Font::Display, .size = size, .lineHeight = 1.08f, .upperCase = true};
    return node;
}

Node Node::Title(std::string text) const {
    return Heading(std::move(text), kTitleSize).Named("Title").OneLine(Overflow::Shrink);
}

Node Node::Caption(std::string text) const {
    const Node node = Text(std::move(text)).Named("Caption").Muted();
    node.Get<Label>().style = {.font = Font::Bold, .size = kCaptionSize, .letterSpacing = 0.11f, .upperCase = true};
    return node;
}

Node Node::Number(std::string text, float size) const {
    const Node node = Heading(std::move(text), size).Named("Number").OneLine(Overflow::Shrink);
    // Digits of equal width keep a running score from jittering as it changes.
    node.Get<Label>().style.evenDigits = true;
    node.Get<Label>().style.upperCase = false;
    return node;
}

Node Node::Badge(std::string text, Color color) const {
    const Node badge = Row("Badge").Pad(18, 7).Fill(color).Slant().Round(4).Centered();
    // Weighs the channels by how bright they look: the theme's gold comes to about 0.82 and takes
    // dark ink, its accent to about 0.49 and takes light text. A fill at half alpha or less keeps
    // light text, since the ground behind it shows through.
    const bool isLight = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.6f && color.a > 0.5f;
    badge.Caption(std::move(text)).Ink(isLight ? kInk : kText).OneLine();
    return badge;
}

Node Node::Swatch(Color color) const {
    return Box("Swatch").Fill(color);
}

Node Node::Art(std::shared_ptr<Texture> texture, Fit fit) const {
    // The picture's colour tints its texture, so white leaves the art as drawn, while the clear
    // default would hide it.
    const Node art = Box("Art").Fill(kWhite);
    art.Ground().texture = std::move(texture);
    art.Ground().fit = fit;
    return art;
}

Node Node::Stars(float size, int earned, int count) const {
    const Node row = Row("Stars").Gap(size / 10).Centered();
    // The stars start without a texture, and ShowStars is then given the row's pictures and the
    // number earned. At size 50 the gap between them is 5.
    for (int i = 0; i < count; ++i) row.Art({}).Named("Star").Size(size, size);
    ShowStars(row.All<Picture>(), earned);
    return row;
}

Node Node::Bar(Color color) const {
    const Node track = Swatch(kHairline).Named("Bar").Round().Height(12).MinSize(120, 0);
    // Returns the fill, not the track. Stretched, it reads as full; Span from (0, 0) to (0.4, 1)
    // on the result shows 40 percent.
    return track.Swatch(color).Named("Fill").Round().Stretch();
}

Node Node::Rule() const {
    // Has no length of its own, only a least size on both axes, so one part can serve as a
    // horizontal or a vertical line, whichever way its parent stretches it.
    return Swatch(kHairline).Named("Rule").MinSize(2, 2);
}

Node Node::Spacer() const {
    // Takes up spare room in a row or column, which pushes the parts on either side of it apart.
    return Box("Spacer").Grow();
}

}  // namespace gravlin::theme

// The controls that a node can add.

#include "game_state/theme/theme.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/joystick.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/toggle.h"

namespace gravlin::theme {
namespace {

// Text fields and dropdowns share these three measures, so the two line up in a form.
constexpr float kFieldRadius = 10;
constexpr float kFieldPadding = 22;
constexpr float kNarrowestField = 260;

}  // namespace

Node Node::ControlFace(std::string name) const {
    // Box returns the new child and the modifiers return the node they change, so this whole chain
    // styles the child.
    return Box(std::move(name)).Height(kControlHeight).Fill(kControl).Border(kHairline, 1.5f);
}

Node Node::Button(std::string caption) const {
    const Node button = ControlFace("Button_" + caption).Round(7).Slant().Across().Gap(14).Centered().Pad(34, 0);
    // The namespace is needed, because inside Node the bare name finds this method instead of the
    // component.
    button.object->Add<gravlin::Button>();
    // The caption is a child with its own label, so these text changes touch the caption and the
    // method still returns the button.
    button.Heading(std::move(caption), 27).OneLine(Overflow::Shrink).Get<Label>().style.letterSpacing = 0.025f;
    return button;
}

Node Node::Primary() const {
    // Restyles the node it is called on instead of adding one, so it follows Button in a chain.
    // The clear border of width 0 removes the hairline that ControlFace drew.
    return Gradient(kAccent, kAccentLight).Border(kClear, 0).Glow(kAccent.WithAlpha(0.3f), 22).Ink(kWhite);
}

Node Node::Compact() const {
    return Height(52).Pad(24, 0).TextSize(22);
}

Node Node::IconButton(std::string name, std::string symbol) const {
    // Width takes the control height that ControlFace has already set, which makes the face
    // square.
    const Node button = ControlFace(std::move(name)).Width(kControlHeight).Round();
    button.object->Add<gravlin::Button>();
    button.Text(std::move(symbol), 32).Bold().OneLine(Overflow::Spill).Centered().Stretch();
    return button;
}

Node Node::Toggle(std::string name, bool isOn) const {
    const Node node = Box(std::move(name)).Size(76, 42);
    node.object->Add<gravlin::Toggle>([isOn](gravlin::Toggle& toggle) {
        toggle.isOn = isOn;
        toggle.onColor = kAccent;
    });
    return node;
}

Node Node::Slider(std::string name, float min, float max, float value) const {
    const Node node = Box(std::move(name)).Height(48).MinSize(160, 0);
    auto& slider = node.object->Add<gravlin::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    // Keeps the starting value inside the range: 1.5 on a slider from 0 to 1 starts at 1.
    slider.value = Clamp(value, min, max);
    slider.fillColor = kAccent;
    return node;
}

Node Node::ProgressBar(std::string name) const {
    // A slider turned into a display: it takes no input, its knob has no size, and its track is as
    // tall as the node. This height replaces the 48 that Slider sets.
    const Node node = Slider(std::move(name)).Height(12);
    auto& bar = node.Get<gravlin::Slider>();
    bar.interactable = false;
    bar.knobSize = 0;
    bar.trackHeight = 12;
    return node;
}

Node Node::TextField(std::string name, std::string placeholder) const {
    // Overrides the fill and border from ControlFace, so that a field looks like a dark well and
    // not like a button.
    const Node node = ControlFace(std::move(name)).Fill(kInk).Border(kWhite.WithAlpha(0.22f), 1.5f);
    auto& field = node.object->Add<gravlin::TextField>();
    field.placeholder = std::move(placeholder);
    field.style.font = Font::Medium;
    field.color = kText;
    field.caretColor = kAccentLight;
    field.hoverColor = field.pressedColor = kTint;
    return node.Round(kFieldRadius).Pad(kFieldPadding, 0).MinSize(kNarrowestField, 0);
}

Node Node::Dropdown(std::string name, std::vector<std::string> options) const {
    const Node node = ControlFace(std::move(name));
    auto& dropdown = node.object->Add<gravlin::Dropdown>();
    dropdown.options = std::move(options);
    dropdown.style.font = Font::Medium;
    dropdown.color = kText;
    dropdown.chosenColor = kAccentLight;
    // The control colour is slightly see-through; full alpha keeps what lies under the open list
    // from showing between its options.
    dropdown.listStyle = {.color = kControl.WithAlpha(1), .cornerRadius = 14, .shadowSize = 28};
    return node.Round(kFieldRadius).Pad(kFieldPadding, 0).MinSize(kNarrowestField, 0);
}

Node Node::Joystick(std::string name, float size) const {
    const Node node = Box(std::move(name)).Size(size, size).Fill(kGlass.WithAlpha(0.4f)).Round();
    node.object->Add<gravlin::Joystick>();
    return node.Border(kWhite.WithAlpha(0.35f), 3);
}

}  // namespace gravlin::theme

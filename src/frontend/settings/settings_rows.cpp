/*
 * Builds the labelled rows, buttons, segmented choices, toggles and sliders from which the
 * settings categories are put together. `MakeRow` supplies the label column and `MakeButton` the
 * common button look; the `Add` methods place their controls on top of these. Each control gets
 * its starting value as an argument and reports later changes through a callback, so nothing here
 * knows which setting it serves.
 */
#include "frontend/settings/settings_rows.h"

#include "platform/ui/widgets/focus_group.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace gravlin {
namespace {

using theme::Node;

constexpr Color kChosenColor{0.4f, 0.85f, 1, 1};
constexpr Color kUnchosenColor{0.2f, 0.45f, 0.7f, 1};
constexpr Color kTrackColor{0.3f, 0.3f, 0.3f, 1};
constexpr Color kFillColor{0.3f, 0.7f, 1, 1};
constexpr Color kSwitchedOnColor{0.3f, 0.9f, 0.5f, 1};
constexpr Color kInfoColor{0.8f, 0.85f, 0.9f, 1};
constexpr Color kValueColor{0.85f, 0.95f, 1, 1};
constexpr float kTextSize = 20;
constexpr float kLabelWidth = 180;

}  // namespace

Node SettingsRows::MakeButton(Node parent, std::string label, Action onClick) {
    // Height, padding and minimum width are only starting values: callers chain their own after
    // this returns, such as the 36 of `AddMiniButtons`.
    const Node button = parent.Button(std::move(label)).Height(40).Pad(16, 0).MinSize(90, 0).Round(5);
    button.Fill(kButtonColor).Border(kClear, 0).TextSize(kTextSize).Ink(kWhite);
    button.Get<Label>().style.upperCase = false;
    return button.OnClick(&button.Object(), std::move(onClick));
}

void SettingsRows::SetButtonHighlight(Node button, bool active) {
    button.Fill(active ? kChosenColor : kUnchosenColor).Ink(active ? theme::kInk : kWhite);
}

void SettingsRows::HighlightOption(Node options, int index) {
    const std::vector<SceneObject*>& buttons = options.Object().Children();
    const int count = static_cast<int>(buttons.size());
    // With four options, an index of 7 lights the last and -1 the first.
    const int chosen = std::clamp(index, 0, count - 1);
    for (int i = 0; i < count; ++i) SetButtonHighlight(Node(*buttons[i]), i == chosen);
    // Stepping into the row lands on the lit option, so that the focus ring is not read as the choice.
    if (auto* group = options.Object().Get<FocusGroup>(); group && count > 0)
        group->entry = buttons[chosen]->Get<Control>();
}

// The fixed label width lines up the controls of successive rows. The caller adds its control to
// the returned row, to the right of the label.
Node SettingsRows::MakeRow(std::string label, float height) const {
    const Node row = content.Row().Gap(10).Height(height);
    row.Text(std::move(label), kTextSize).Ink(kWhite).Width(kLabelWidth);
    return row;
}

void SettingsRows::AddInfo(std::string message) const {
    content.Text(std::move(message), 16).Face(Font::Regular).Ink(kInfoColor).MinSize(0, 70);
}

void SettingsRows::AddButton(std::string label, float height, Action onClick) const {
    MakeButton(content, std::move(label), std::move(onClick)).Height(height);
}

void SettingsRows::AddMiniButtons(const std::vector<std::pair<std::string, Action>>& buttons) const {
    const Node row = content.Row().Gap(8).Height(44).Centered();
    for (const auto& [label, onClick] : buttons) MakeButton(row, label, onClick).Height(36);
}

Node SettingsRows::AddSegmentedControl(std::string label, const std::vector<std::string>& options, int initialIndex,
                                       std::function<void(int)> onSelect) const {
    const Node segments = MakeRow(std::move(label), 48).Row("Segmented").Gap(6).Grow();
    // Must be there before the first `HighlightOption`, which sets the group's entry and skips
    // that step if it finds none.
    segments.Object().Add<FocusGroup>();
    for (int index = 0; index < std::ssize(options); ++index) {
        // The handler outlives this call, so it captures the callback, the row and the index by
        // value. It reports the choice first and lights the button afterwards.
        const Node button = MakeButton(segments, options[index], [=] {
            onSelect(index);
            HighlightOption(segments, index);
        });
        // Dropping the 90 minimum and letting each button grow makes the options share the width
        // of the row, however many there are.
        button.Grow().MinSize(0, 0).Pad(6, 0).TextSize(18);
    }
    // Only lights the option. `onSelect` is not called for the starting value, which is already in
    // force.
    HighlightOption(segments, initialIndex);
    return segments;
}

void SettingsRows::AddToggle(std::string label, bool initial, std::function<void(bool)> onChange) const {
    // The label is copied into the row, not moved, because the toggle's name still needs it.
    auto& toggle = MakeRow(label, 40).Toggle("Toggle_" + label, initial).Size(60, 32).Get<Toggle>();
    toggle.trackColor = kTrackColor;
    toggle.onColor = kSwitchedOnColor;
    toggle.OnValueChanged.Subscribe(&toggle, std::move(onChange));
}

Slider& SettingsRows::AddSlider(std::string label, float min, float max, float initial,
                                std::function<void(float)> onChange, std::function<std::string(float)> format) const {
    const Node row = MakeRow(label, 48);
    auto& slider = row.Slider("Slider_" + label, min, max, initial).Grow().Get<Slider>();
    slider.trackColor = kTrackColor;
    slider.fillColor = kFillColor;
    slider.trackHeight = 16;
    slider.knobSize = 0;

    // The first text is made from the value the slider holds, and by the same `format` as later
    // ones, so both read alike.
    const Ref<Label> value = row.Text(format(slider.value), 18).Ink(kValueColor).Width(104).Centered();
    // The text is updated before the setting is told, and both get the same value.
    slider.OnValueChanged.Subscribe(&slider, [=](float changed) {
        value->text = format(changed);
        onChange(changed);
    });
    return slider;
}

}  // namespace gravlin

#pragma once

#include <functional>

#include "game_state/theme/theme.h"

namespace gravlin {

class Slider;

/// Adds the rows of one category to the settings window. Settings wear a cool blue, apart from the game's hot accent.
class SettingsRows {
public:
    using Action = std::function<void()>;

    static constexpr Color kButtonColor{0.2f, 0.55f, 0.9f, 1};

    explicit SettingsRows(SceneObject& content) : content(content) {}

    void AddInfo(std::string message) const;
    void AddButton(std::string label, float height, Action onClick) const;
    void AddMiniButtons(const std::vector<std::pair<std::string, Action>>& buttons) const;
    /// Returns the row of options, for `HighlightOption`.
    theme::Node AddSegmentedControl(std::string label, const std::vector<std::string>& options, int initialIndex,
                                    std::function<void(int)> onSelect) const;
    void AddToggle(std::string label, bool initial, std::function<void(bool)> onChange) const;
    Slider& AddSlider(std::string label, float min, float max, float initial, std::function<void(float)> onChange,
                      std::function<std::string(float)> format) const;

    static theme::Node MakeButton(theme::Node parent, std::string label, Action onClick);
    static void SetButtonHighlight(theme::Node button, bool active);
    /// An index outside the options highlights the nearest end.
    static void HighlightOption(theme::Node options, int index);

private:
    theme::Node MakeRow(std::string label, float height) const;

    theme::Node content;
};

}  // namespace gravlin

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace gravlin {

struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  ///< none: the colour of the whole text
};

/// Reads `<b>`, `<color=#RRGGBB[AA]>`, `<size=70%>`, `<size=24>` and their closing tags.
/// Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, float size);
std::vector<StyledCharacter> ParsePlainText(std::string_view text, float size);

/// Makes somebody else's text, such as a player's name, safe to put into rich text: it shows exactly as written.
std::string EscapeMarkup(std::string_view text);

}  // namespace gravlin

/*
 * Turns tagged text into a flat list of characters, each with the size, weight and colour that
 * hold at its place. ParseMarkup repeatedly takes an escaped bracket, a tag or a single character
 * from the front, and OpenTags keeps the styles in force. EscapeMarkup writes the escape that
 * ParseMarkup reads back as a bracket.
 */
#include "platform/ui/text/markup.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/ui/text/utf8.h"

namespace gravlin {
namespace {

constexpr std::string_view kEscapedBracket = "<lt>";
constexpr float kLargestSizeFactor = 4;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    // Without a match the text stays as it was, so callers can try one prefix after another.
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float size) : sizes{size} {}

    StyledCharacter Style(char32_t character) const { return {character, sizes.back(), boldDepth > 0, colors.back()}; }

    /// False when it is not a tag of ours.
    bool Apply(std::string_view tag) {
        if (TakePrefix(tag, "color=")) return OpenColor(tag);
        if (TakePrefix(tag, "size=")) return OpenSize(tag);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag != "b" && tag != "/b") return false;
        // Counts nesting, so the text after an inner closing tag is still bold; a stray closing
        // tag cannot push the depth below zero.
        boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
        return true;
    }

private:
    bool OpenColor(std::string_view name) {
        const auto color = Color::Parse(name);
        if (color) colors.push_back(color);
        // A colour that cannot be read makes the whole tag show as ordinary text.
        return color.has_value();
    }

    bool OpenSize(std::string_view digits) {
        const bool percent = digits.ends_with('%');
        const auto number = ParseFloat(digits.substr(0, digits.size() - percent));
        if (!number) return false;
        // Percentages refer to the size of the whole text, not of the enclosing tag: with 20 as
        // the base, 50% inside a size of 40 gives 10.
        const float size = *number * (percent ? sizes.front() / 100 : 1);
        // With a base of 20 the size stays within 0 and 80.
        sizes.push_back(std::clamp(size, 0.f, sizes.front() * kLargestSizeFactor));
        return true;
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // The bottom entry is the default and is never removed, since Style reads the back of the
        // stack. A surplus closing tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(size);
    while (!text.empty()) {
        const auto tagEnd = text.front() == '<' ? text.find('>') : text.npos;
        // Tested before the tags, because Apply does not know the escape and it would show as
        // written.
        if (TakePrefix(text, kEscapedBracket)) {
            characters.push_back(tags.Style(U'<'));
        } else if (tagEnd != text.npos && tags.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // Only the bracket of an unknown tag is taken here, and reading goes on right behind
            // it. In "<x <b>" the bold tag is therefore still found.
            characters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({TakeCharacter(text), size, false, {}});
    return characters;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // A tag can only begin with this byte, and UTF-8 never uses it inside a longer character, so
    // going byte by byte is enough.
    for (const char& byte : text) escaped += byte == '<' ? kEscapedBracket : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace gravlin

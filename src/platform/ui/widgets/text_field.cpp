/*
 * Edits a line of UTF-8 text by decoding it into characters, changing those and encoding them
 * again in Store, which raises OnValueChanged if the text differs. One field at a time can edit,
 * because they share a single global owner that BeginEditing takes over. Keys and typed text work
 * at the caret, a gamepad on the last character. Paint works out the scroll that OnPointerClick
 * needs to place the caret.
 */
#include "platform/ui/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/core/global.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {
namespace {

constexpr std::u32string_view kSpellingAlphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.:";
constexpr float kPlaceholderOpacity = 0.4f;
constexpr float kCaretWidth = 2.5f;

struct KeyboardOwner {
    Ref<TextField> field;
};

}  // namespace

TextField* TextField::Editing() {
    return Global<KeyboardOwner>().field.Get();
}

void TextField::BeginEditing() {
    Global<KeyboardOwner>().field = this;
    Input::SetWantsText(true);
    caret = DecodeUtf8(text).size();
}

void TextField::EndEditing() {
    // Without this test, disabling an idle field would turn off text input for the field being
    // edited.
    if (Editing() != this) return;
    Global<KeyboardOwner>().field = nullptr;
    Input::SetWantsText(false);
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

std::u32string TextField::Characters() {
    std::u32string characters = DecodeUtf8(text);
    // The text is public and may have become shorter since the last edit. A caret of 10 in a text
    // of 4 characters becomes 4; insert and erase would throw beyond the end.
    caret = std::min(caret, characters.size());
    return characters;
}

void TextField::Store(const std::u32string& characters) {
    std::string edited = EncodeUtf8(characters);
    if (edited == text) return;
    text = std::move(edited);
    OnValueChanged.Raise(text);
}

void TextField::Type(std::string_view utf8) {
    std::u32string characters = Characters();
    while (!utf8.empty() && characters.size() < maxLength) {
        const char32_t typed = TakeCharacter(utf8);
        // Line breaks, tabs and other control characters are skipped, and what follows them is
        // still typed.
        if (typed >= U' ' && typed != 0x7F) characters.insert(caret++, 1, typed);
    }
    Store(characters);
}

void TextField::PressEditingKey(Key key) {
    std::u32string characters = Characters();
    if (key == Key::Backspace && caret > 0) characters.erase(--caret, 1);
    // With the caret at the end this erases nothing.
    if (key == Key::Delete) characters.erase(caret, 1);
    if (key == Key::LeftArrow && caret > 0) --caret;
    if (key == Key::RightArrow && caret < characters.size()) ++caret;
    if (key == Key::Home) caret = 0;
    if (key == Key::End) caret = characters.size();
    Store(characters);
}

void TextField::OnSubmit() {
    if (Editing() != this) return BeginEditing();
    // Editing ends before the event, so a listener that starts it again is not undone.
    EndEditing();
    OnSubmitted.Raise(text);
}

bool TextField::OnCancel() {
    const bool wasEditing = Editing() == this;
    EndEditing();
    return wasEditing;
}

bool TextField::OnMove(Vec2 direction) {
    if (Editing() != this) return false;
    if (Input::LastUsedDevice() == InputDevice::Gamepad)
        Spell(direction);
    else if (direction.y != 0)
        EndEditing();
    // False when an up or down press has just ended editing; sideways presses count as handled and
    // leave the field editing.
    return Editing() == this;
}

void TextField::Spell(Vec2 direction) {
    std::u32string characters = Characters();
    if (direction.x < 0) {
        if (!characters.empty()) characters.pop_back();
    } else if (direction.x > 0 || characters.empty()) {
        // Up or down in an empty text also lands here and adds an A, as there is no last character
        // to change.
        if (characters.size() < maxLength) characters += kSpellingAlphabet.front();
    } else {
        const std::size_t count = kSpellingAlphabet.size();
        // A character outside the alphabet, such as a lower-case a, gives npos, which min turns
        // into the last index. Up then leads to A.
        const std::size_t index = std::min(kSpellingAlphabet.find(characters.back()), count - 1);
        // Adding count - 1 steps back without an unsigned value going below zero: down from A,
        // index 0 of 40, gives 39, the colon.
        characters.back() = kSpellingAlphabet[(index + (direction.y > 0 ? 1 : count - 1)) % count];
    }
    caret = characters.size();
    Store(characters);
}

float TextField::WidthOf(std::u32string_view characters) const {
    return LayOutText(EncodeUtf8(characters), style).size.x;
}

void TextField::OnPointerClick(const Pointer& pointer) {
    if (!interactable) return;
    // This puts the caret at the end, from where the loop steps left until the text before it,
    // less a quarter of the font size, no longer reaches past the click.
    BeginEditing();
    const UiRect& rect = Rectangle();
    const float x = LocalPosition(pointer).x - rect.placed.bounds.min.x - rect.padding.left + scrolled;
    const std::u32string characters = Characters();
    while (caret > 0 && WidthOf(characters.substr(0, caret)) - style.size / 4 > x) --caret;
}

void TextField::Paint(Painter& painter, const Area& bounds) {
    const bool editing = Editing() == this;
    const Area room = bounds.Inset(Rectangle().padding);
    const std::u32string characters = Characters();
    const float caretX = editing ? WidthOf(characters.substr(0, caret)) : 0;
    // Scrolls just far enough to keep the caret in view: a caret at 290 in a room 250 wide gives
    // 42.5. A field that is not being edited shows its start.
    scrolled = std::max(0.f, caretX + kCaretWidth - room.Size().x);

    const Area line{room.min - Vec2{scrolled, 0}, room.max};
    // The clip reaches one caret width further left, because a caret at 0 is centred on the edge
    // and would lose its left half.
    painter.NarrowClip(room.Inset({.left = -kCaretWidth}));
    block.LayOut(text.empty() ? placeholder : text, style);
    painter.DrawText(block, line, Anchor::Left, text.empty() ? color.WithAlpha(kPlaceholderOpacity) : color);
    if (editing && std::fmod(Time::RealNow(), 1.0) < 0.65) {
        const Vec2 center{line.min.x + caretX, line.Center().y};
        painter.Fill(Area::Around(center, {kCaretWidth, style.size * 1.15f}), {.color = caretColor});
    }
}

}  // namespace gravlin

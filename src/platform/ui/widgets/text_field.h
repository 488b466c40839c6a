#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/input/device_event.h"
#include "platform/ui/text/text_block.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

/// One line of typed text. A click or Return starts editing, and so does typing while it has the focus.
/// A gamepad spells: up and down change the last character, right adds one and left takes one away.
class TextField : public Control {
public:
    /// The field that has the keyboard, if any.
    static TextField* Editing();
    void BeginEditing();
    void EndEditing();
    void Type(std::string_view utf8);
    void PressEditingKey(Key key);

    void OnSubmit() override;
    bool OnCancel() override;
    bool OnMove(Vec2 direction) override;
    void OnPointerClick(const Pointer& pointer) override;
    void Paint(Painter& painter, const Area& bounds) override;

    std::string text;  ///< writing it notifies nobody
    std::string placeholder;
    std::size_t maxLength = 64;  ///< characters
    TextStyle style{.overflow = Overflow::Spill};
    Color color{1, 1, 1, 1};
    Color caretColor{1, 1, 1, 1};

    Event<const std::string&> OnValueChanged;
    /// Editing ended with Return.
    Event<const std::string&> OnSubmitted;

protected:
    void OnDisable() override;

private:
    /// The text's characters, with the caret brought inside them.
    std::u32string Characters();
    void Store(const std::u32string& characters);
    void Spell(Vec2 direction);
    float WidthOf(std::u32string_view characters) const;

    std::size_t caret = 0;  ///< characters before it
    float scrolled = 0;
    TextBlock block;
};

}  // namespace gravlin

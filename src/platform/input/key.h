#pragma once

namespace gravlin {

/// Keyboard keys by their place on a US keyboard. A key that types a character has that character's lower-case
/// ASCII code, so keys without a name here can be written as `Key{'g'}`.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    BackQuote = 96,
    A = 97,
    C = 99,
    D = 100,
    E = 101,
    F = 102,
    Q = 113,
    R = 114,
    S = 115,
    W = 119,
    Delete = 127,
    Keypad0 = 256,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Count
};

}  // namespace gravlin

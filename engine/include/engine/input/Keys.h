/*
 * Holds one table of keys and makes the Key enumeration from it, so that a key's identifier,
 * number, SDL name and SDL suffix sit together in one row. The table is a macro that takes the
 * name of another macro and applies it to row after row; whoever expands it chooses which columns
 * to use, and the enumeration here takes the first two. It stays defined after this header, so an
 * including file can expand it again with a row macro of its own. The two functions at the end go
 * between a Key and its name without spaces, with an empty string or an empty optional where there
 * is no match.
 */
#pragma once
// Keys by scancode (the key's place on the keyboard, whatever its layout prints on it). The values are
// SDL's scancodes, so the window shell hands them over unchanged and nothing else needs SDL's headers.
// Names are SDL's scancode names with the spaces taken out ("Space", "Escape", "Left", "A", "Keypad4",
// "Return", "Tab", "LeftShift"), the names input scripts use.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// VH2_ROW(identifier, scancode, SDL's name, SDL's SDL_SCANCODE_ suffix)
#define VH2_KEYS(VH2_ROW)                                                                                    \
    VH2_ROW(A, 4, "A", A)                                                                                    \
    VH2_ROW(B, 5, "B", B)                                                                                    \
    VH2_ROW(C, 6, "C", C)                                                                                    \
    VH2_ROW(D, 7, "D", D)                                                                                    \
    VH2_ROW(E, 8, "E", E)                                                                                    \
    VH2_ROW(F, 9, "F", F)                                                                                    \
    VH2_ROW(G, 10, "G", G)                                                                                   \
    VH2_ROW(H, 11, "H", H)                                                                                   \
    VH2_ROW(I, 12, "I", I)                                                                                   \
    VH2_ROW(J, 13, "J", J)                                                                                   \
    VH2_ROW(K, 14, "K", K)                                                                                   \
    VH2_ROW(L, 15, "L", L)                                                                                   \
    VH2_ROW(M, 16, "M", M)                                                                                   \
    VH2_ROW(N, 17, "N", N)                                                                                   \
    VH2_ROW(O, 18, "O", O)                                                                                   \
    VH2_ROW(P, 19, "P", P)                                                                                   \
    VH2_ROW(Q, 20, "Q", Q)                                                                                   \
    VH2_ROW(R, 21, "R", R)                                                                                   \
    VH2_ROW(S, 22, "S", S)                                                                                   \
    VH2_ROW(T, 23, "T", T)                                                                                   \
    VH2_ROW(U, 24, "U", U)                                                                                   \
    VH2_ROW(V, 25, "V", V)                                                                                   \
    VH2_ROW(W, 26, "W", W)                                                                                   \
    VH2_ROW(X, 27, "X", X)                                                                                   \
    VH2_ROW(Y, 28, "Y", Y)                                                                                   \
    VH2_ROW(Z, 29, "Z", Z)                                                                                   \
    VH2_ROW(D1, 30, "1", 1)                                                                                  \
    VH2_ROW(D2, 31, "2", 2)                                                                                  \
    VH2_ROW(D3, 32, "3", 3)                                                                                  \
    VH2_ROW(D4, 33, "4", 4)                                                                                  \
    VH2_ROW(D5, 34, "5", 5)                                                                                  \
    VH2_ROW(D6, 35, "6", 6)                                                                                  \
    VH2_ROW(D7, 36, "7", 7)                                                                                  \
    VH2_ROW(D8, 37, "8", 8)                                                                                  \
    VH2_ROW(D9, 38, "9", 9)                                                                                  \
    VH2_ROW(D0, 39, "0", 0)                                                                                  \
    VH2_ROW(Return, 40, "Return", RETURN)                                                                    \
    VH2_ROW(Escape, 41, "Escape", ESCAPE)                                                                    \
    VH2_ROW(Backspace, 42, "Backspace", BACKSPACE)                                                           \
    VH2_ROW(Tab, 43, "Tab", TAB)                                                                             \
    VH2_ROW(Space, 44, "Space", SPACE)                                                                       \
    VH2_ROW(Minus, 45, "-", MINUS)                                                                           \
    VH2_ROW(Equals, 46, "=", EQUALS)                                                                         \
    VH2_ROW(LeftBracket, 47, "[", LEFTBRACKET)                                                               \
    VH2_ROW(RightBracket, 48, "]", RIGHTBRACKET)                                                             \
    VH2_ROW(Backslash, 49, "\\", BACKSLASH)                                                                  \
    VH2_ROW(NonUsHash, 50, "#", NONUSHASH)                                                                   \
    VH2_ROW(Semicolon, 51, ";", SEMICOLON)                                                                   \
    VH2_ROW(Apostrophe, 52, "'", APOSTROPHE)                                                                 \
    VH2_ROW(Grave, 53, "`", GRAVE)                                                                           \
    VH2_ROW(Comma, 54, ",", COMMA)                                                                           \
    VH2_ROW(Period, 55, ".", PERIOD)                                                                         \
    VH2_ROW(Slash, 56, "/", SLASH)                                                                           \
    VH2_ROW(CapsLock, 57, "CapsLock", CAPSLOCK)                                                              \
    VH2_ROW(F1, 58, "F1", F1)                                                                                \
    VH2_ROW(F2, 59, "F2", F2)                                                                                \
    VH2_ROW(F3, 60, "F3", F3)                                                                                \
    VH2_ROW(F4, 61, "F4", F4)                                                                                \
    VH2_ROW(F5, 62, "F5", F5)                                                                                \
    VH2_ROW(F6, 63, "F6", F6)                                                                                \
    VH2_ROW(F7, 64, "F7", F7)                                                                                \
    VH2_ROW(F8, 65, "F8", F8)                                                                                \
    VH2_ROW(F9, 66, "F9", F9)                                                                                \
    VH2_ROW(F10, 67, "F10", F10)                                                                             \
    VH2_ROW(F11, 68, "F11", F11)                                                                             \
    VH2_ROW(F12, 69, "F12", F12)                                                                             \
    VH2_ROW(PrintScreen, 70, "PrintScreen", PRINTSCREEN)                                                     \
    VH2_ROW(ScrollLock, 71, "ScrollLock", SCROLLLOCK)                                                        \
    VH2_ROW(Pause, 72, "Pause", PAUSE)                                                                       \
    VH2_ROW(Insert, 73, "Insert", INSERT)                                                                    \
    VH2_ROW(Home, 74, "Home", HOME)                                                                          \
    VH2_ROW(PageUp, 75, "PageUp", PAGEUP)                                                                    \
    VH2_ROW(Delete, 76, "Delete", DELETE)                                                                    \
    VH2_ROW(End, 77, "End", END)                                                                             \
    VH2_ROW(PageDown, 78, "PageDown", PAGEDOWN)                                                              \
    VH2_ROW(Right, 79, "Right", RIGHT)                                                                       \
    VH2_ROW(Left, 80, "Left", LEFT)                                                                          \
    VH2_ROW(Down, 81, "Down", DOWN)                                                                          \
    VH2_ROW(Up, 82, "Up", UP)                                                                                \
    VH2_ROW(NumLock, 83, "Numlock", NUMLOCKCLEAR)                                                            \
    VH2_ROW(KeypadDivide, 84, "Keypad /", KP_DIVIDE)                                                         \
    VH2_ROW(KeypadMultiply, 85, "Keypad *", KP_MULTIPLY)                                                     \
    VH2_ROW(KeypadMinus, 86, "Keypad -", KP_MINUS)                                                           \
    VH2_ROW(KeypadPlus, 87, "Keypad +", KP_PLUS)                                                             \
    VH2_ROW(KeypadEnter, 88, "Keypad Enter", KP_ENTER)                                                       \
    VH2_ROW(Keypad1, 89, "Keypad 1", KP_1)                                                                   \
    VH2_ROW(Keypad2, 90, "Keypad 2", KP_2)                                                                   \
    VH2_ROW(Keypad3, 91, "Keypad 3", KP_3)                                                                   \
    VH2_ROW(Keypad4, 92, "Keypad 4", KP_4)                                                                   \
    VH2_ROW(Keypad5, 93, "Keypad 5", KP_5)                                                                   \
    VH2_ROW(Keypad6, 94, "Keypad 6", KP_6)                                                                   \
    VH2_ROW(Keypad7, 95, "Keypad 7", KP_7)                                                                   \
    VH2_ROW(Keypad8, 96, "Keypad 8", KP_8)                                                                   \
    VH2_ROW(Keypad9, 97, "Keypad 9", KP_9)                                                                   \
    VH2_ROW(Keypad0, 98, "Keypad 0", KP_0)                                                                   \
    VH2_ROW(KeypadPeriod, 99, "Keypad .", KP_PERIOD)                                                         \
    VH2_ROW(Application, 101, "Application", APPLICATION)                                                    \
    VH2_ROW(KeypadEquals, 103, "Keypad =", KP_EQUALS)                                                        \
    VH2_ROW(Menu, 118, "Menu", MENU)                                                                         \
    VH2_ROW(LeftCtrl, 224, "Left Ctrl", LCTRL)                                                               \
    VH2_ROW(LeftShift, 225, "Left Shift", LSHIFT)                                                            \
    VH2_ROW(LeftAlt, 226, "Left Alt", LALT)                                                                  \
    VH2_ROW(LeftGui, 227, "Left GUI", LGUI)                                                                  \
    VH2_ROW(RightCtrl, 228, "Right Ctrl", RCTRL)                                                             \
    VH2_ROW(RightShift, 229, "Right Shift", RSHIFT)                                                          \
    VH2_ROW(RightAlt, 230, "Right Alt", RALT)                                                                \
    VH2_ROW(RightGui, 231, "Right GUI", RGUI)

// Scoped, so that short or common identifiers such as A, End or Delete stay behind Key:: and do
// not spill into the engine namespace; the price is that using a key as an array index takes a
// static_cast to int. The fixed underlying type lets a Key hold any int, with or without an
// enumerator. The table has gaps (100, 102, 104 to 117 and 119 to 223, for example), so a Key made
// from scancode 100 is a valid value that equals none of the enumerators, and keyName gives "" for
// it. A switch over Key therefore needs a path for values it does not list.
enum class Key : int {
    // Written by hand and not a row of the table, so an expansion of VH2_KEYS never visits it, and
    // code that must cover it has to add it separately. Zero cannot clash with a row, since the
    // lowest number there is 4 (A), and it makes a value-initialised Key{} come out as Unknown. A
    // failed name lookup is not reported with this value: keyFromName returns an empty optional,
    // so callers test the optional and do not compare with Unknown.
    Unknown = 0,
// Turns one row into one enumerator: VH2_ROW(D1, 30, "1", 1) becomes D1 = 30, and the name and
// suffix are dropped. All four parameters must be there although two go unused, because a row
// passes four arguments. The comma belongs to this macro since the table puts no separator between
// rows; the one left after the last row is allowed in an enumerator list. The digit keys carry a D
// in the first column because an identifier cannot start with a digit, while the bare digit in the
// last column can still be pasted onto SDL_SCANCODE_. A new column means changing the parameter
// list here too.
#define VH2_KEY_ENUM(id, value, name, sdl) id = value,
    // The macro's name goes in without parentheses, so it is not expanded as an argument; it
    // replaces VH2_ROW in the table's body and is expanded when the result is scanned again. It
    // must be defined at this point, not where the table is written, and can be undefined straight
    // after. A row added to the table becomes an enumerator with no edit here, but its line needs
    // a closing backslash unless it is the last. Reusing an identifier fails to compile, whereas
    // reusing a number does not: enumerators may share a value, and the two keys would then be
    // indistinguishable.
    VH2_KEYS(VH2_KEY_ENUM)
#undef VH2_KEY_ENUM
};

// An exclusive upper bound for arrays indexed by scancode, not the number of rows: the highest row
// is RightGui at 231, and valid indexes run from 0 to 511. A loop up to keyCount thus passes many
// codes that have no enumerator and no name. The type of Key does not enforce the bound, since its
// int can also hold -1 or 512, so a value that came from outside the table needs a range check
// before it is used as an index. A row numbered 512 or more would break arrays of this size unless
// the constant grew with it.
constexpr int keyCount = 512; // scancodes are below this

// "Keypad4" for Key::Keypad4; "" for a scancode without a name.
std::string keyName(Key key);
// Case-insensitive, spaces ignored ("keypad 4", "KEYPAD4"); nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

} // namespace engine

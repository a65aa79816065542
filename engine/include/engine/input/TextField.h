#pragma once
// A single-line text input field laid over the screen: our own in place of a platform's native fields.
// A white box of 100 x 20 logical pixels (the window's zoom scales it like everything else), no border,
// the text in black; a password field shows one '*' per character. A click inside focuses the field
// (and takes the focus from any other field); a click outside or Escape leaves it. While focused it holds
// the keyboard (Input::captureKeyboard): typed text is appended, Backspace takes the last character, and
// no key reaches the game.
//
// The field is fixed to the screen: its position is the box's top-left in screen pixels, whatever the
// camera. Its text is wiped from memory when it is replaced, cleared or destroyed.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Entity.h"
#include "engine/Wipe.h"

namespace engine {

class Text;

class TextField : public Entity {
  public:
    static constexpr int fieldWidth = 100, fieldHeight = 20;
    // The most a field holds, in bytes; typing stops there.
    static constexpr std::size_t maxBytes = 128;
    static constexpr std::uint32_t background = 0xFFFFFFFF, ink = 0x000000;

    TextField(double x, double y, bool password = false);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Empties the field, wiping what it held.
    void clear();

    bool password() const { return password_; }
    // The text as the field shows it ('*' for each character of a password).
    std::string shown() const;

    bool focused() const;
    void focus();
    void blur();
    // The field that has the keyboard, or null.
    static TextField* focusedField();

    void update() override;
    void removed() override;
    void render(Canvas& target) override;

  private:
    void refresh();

    std::string text_;
    bool password_;
    std::shared_ptr<Text> label_;
};

} // namespace engine

#include "engine/input/TextField.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/gfx/Draw.h"
#include "engine/gfx/Text.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

TextField* focused_ = nullptr;

constexpr int padding = 2;
constexpr double textSize = 8;

// A UTF-8 continuation byte.
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of `s` cut back to at most `limit` bytes without splitting a character.
std::size_t cutAt(std::string_view s, std::size_t limit) {
    if (s.size() <= limit) return s.size();
    std::size_t n = limit;
    while (n > 0 && continuation(s[n])) --n;
    return n;
}

void dropLastCharacter(std::string& s) {
    if (s.empty()) return;
    std::size_t n = s.size() - 1;
    while (n > 0 && continuation(s[n])) --n;
    std::fill(s.begin() + static_cast<std::ptrdiff_t>(n), s.end(), '\0');
    s.resize(n);
}

} // namespace

TextField::TextField(double x, double y, bool password) : Entity(x, y), password_(password) {
    setHitbox(fieldWidth, fieldHeight);
    text_.reserve(maxBytes);
    label_ = std::make_shared<Text>("", 0, 0, textSize);
    label_->setTextColor(ink);
}

TextField::~TextField() {
    if (focused_ == this) blur();
    wipe(text_);
}

void TextField::setText(std::string_view text) {
    wipe(text_);
    text_.assign(text.substr(0, cutAt(text, maxBytes)));
    refresh();
}

void TextField::clear() {
    wipe(text_);
    refresh();
}

std::string TextField::shown() const {
    if (!password_) return text_;
    const auto characters =
        std::count_if(text_.begin(), text_.end(), [](char c) { return !continuation(c); });
    return std::string(static_cast<std::size_t>(characters), '*');
}

bool TextField::focused() const {
    return focused_ == this;
}

TextField* TextField::focusedField() {
    return focused_;
}

void TextField::focus() {
    focused_ = this;
    input().captureKeyboard(true);
}

void TextField::blur() {
    if (focused_ != this) return;
    focused_ = nullptr;
    input().captureKeyboard(false);
}

void TextField::update() {
    Input& in = input();
    if (in.mousePressed()) {
        const bool inside = in.mouseX() >= x && in.mouseX() < x + fieldWidth && in.mouseY() >= y &&
                            in.mouseY() < y + fieldHeight;
        if (inside)
            focus();
        else
            blur();
    }
    if (!focused()) return;
    if (in.fieldKeyPressed(Key::Escape)) {
        blur();
        return;
    }
    bool changed = false;
    if (in.fieldKeyPressed(Key::Backspace)) {
        dropLastCharacter(text_);
        changed = true;
    }
    // Whole characters only, while they fit; control characters never enter a field (a pasted line
    // break, a tab). The text's room is reserved, so appending never leaves a copy behind in freed memory.
    const std::string& typed = in.text();
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t n = 1;
        while (i + n < typed.size() && continuation(typed[i + n])) ++n;
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        const bool control = n == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control && !continuation(typed[i])) {
            if (text_.size() + n > maxBytes) break;
            text_.append(typed, i, n);
            changed = true;
        }
        i += n;
    }
    if (changed) refresh();
}

void TextField::removed() {
    blur();
}

void TextField::refresh() {
    // The end of the text stays in view: characters drop off the front while it is wider than the box.
    std::string view = shown();
    label_->setText(view);
    while (!view.empty() && label_->width() > fieldWidth - 2 * padding - 1) {
        std::size_t n = 1;
        while (n < view.size() && continuation(view[n])) ++n;
        view.erase(0, n);
        label_->setText(view);
    }
    std::string spare = std::move(view);
    wipe(spare);
}

void TextField::render(Canvas& target) {
    if (!visible) return;
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    gfx::fillRect(target, {left, top, fieldWidth, fieldHeight}, background);
    const double textTop = top + (fieldHeight - label_->height()) / 2.0;
    label_->render(target, {static_cast<double>(left + padding), textTop}, {0, 0});
    if (focused()) {
        // The caret after the last character.
        const int caretX = left + padding + label_->width() + 1;
        gfx::fillRect(target, {caretX, top + 4, 1, fieldHeight - 8}, 0xFF000000u | ink);
    }
}

} // namespace engine

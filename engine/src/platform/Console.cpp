/*
 * Draws the newest log lines over the top of the canvas, on a darkened band as tall as the rows
 * need. Each frame takes the recent lines, keeps as many as fit, and updates the laid-out rows
 * that persist between calls before drawing band and then text.
 */
#include "engine/platform/Console.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/gfx/Draw.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Text.h"

namespace engine::console {
namespace {

constexpr int kMargin = 2;

// One Text per shown row, rebuilt only when its line changes: the console is drawn every frame.
struct Rows {
    std::shared_ptr<const Font> font;
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<Text>> texts;
};

Rows& rows() {
    static Rows r;
    return r;
}

} // namespace

void draw(Canvas& target) {
    if (!shown() || target.empty()) return;
    Rows& r = rows();
    const auto font = Font::defaultFont();
    if (font != r.font) { // a new default font (the game's own): lay everything out again
        r.font = font;
        r.lines.clear();
        r.texts.clear();
    }
    const int lineHeight = std::max(1, font->cellHeight() + 1);
    // With a canvas 100 high and a cell height of 9, a row takes 10 and (100 - 4) / 10 gives 9
    // rows.
    const int fit = std::max(0, (target.height() - 2 * kMargin) / lineHeight);

    std::vector<std::string> recent = log::recent();
    const std::size_t count = std::min(recent.size(), static_cast<std::size_t>(fit));
    if (count == 0) return;
    // The oldest lines go, so the newest ends up in the bottom row.
    recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(count));

    if (r.texts.size() < count) r.texts.resize(count);
    r.lines.resize(std::max(r.lines.size(), count));
    for (std::size_t i = 0; i < count; ++i) {
        if (!r.texts[i]) {
            r.texts[i] = std::make_unique<Text>("", 0, 0, font->nominalSize());
            r.texts[i]->setFont(font);
            r.texts[i]->setOutline(0x000000, 9);
            // The remembered line must match the new, empty Text, or the comparison below could
            // skip a needed setText.
            r.lines[i] = "";
        }
        if (r.lines[i] != recent[i]) {
            r.texts[i]->setText(recent[i]);
            r.lines[i] = recent[i];
        }
    }

    const int band = static_cast<int>(count) * lineHeight + 2 * kMargin;
    gfx::blendRect(target, {0, 0, target.width(), std::min(band, target.height())}, 0x000000, 0.6);
    for (std::size_t i = 0; i < count; ++i) {
        const Point at{kMargin, static_cast<double>(kMargin + static_cast<int>(i) * lineHeight)};
        r.texts[i]->render(target, at, Point{0, 0});
    }
}

} // namespace engine::console

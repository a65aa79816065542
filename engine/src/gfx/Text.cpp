/*
 * Lays text out in the font's own pixels, then draws it into a private picture at the size needed
 * on screen. Setters that alter the line boxes call relayout(); the others just set dirty_, and
 * the pixels are redone when picture() next runs. rasterize() goes from glyph coverage to a scaled
 * mask to coloured pixels with an optional outline, and also leaves margin_ and ink_ for render(),
 * which places the picture and logs the draw.
 */
#include "engine/gfx/Text.h"

#include <algorithm>
#include <cmath>

#include "Raster.h"
#include "Record.h"

namespace engine {
namespace {

// Box side at a pixel size: nominal pixels times the glyph scale, rounded up (a hair of slack so exact
// products such as 0.5 x 16 do not grow by one). Sides are held to a picture that fits in memory.
constexpr int kMaxSide = 2048;
int scaledSide(int nominal, double factor) {
    if (nominal <= 0 || !(factor > 0)) return 0;
    const double v = std::ceil(nominal * factor - 1e-9);
    // Compared as a double before the cast, because converting a value beyond int's range is
    // undefined.
    return v > kMaxSide ? kMaxSide : static_cast<int>(v);
}

} // namespace

// The font must be set before relayout(), which measures with it. No pixels are made here;
// relayout() leaves the object dirty for the first picture().
Text::Text(std::string_view text, double x, double y, double size)
    : Image(nullptr), text_(text), size_(size > 0 ? size : 0), font_(Font::defaultFont()) {
    this->x = x;
    this->y = y;
    picture_ = std::make_shared<Canvas>();
    relayout();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    relayout();
}

void Text::setSize(double size) {
    if (!(size > 0)) size = 0;
    if (size == size_) return;
    size_ = size;
    // The lines are measured at the font's nominal size, so a new size needs fresh pixels but no
    // new layout.
    dirty_ = true;
}

void Text::setFont(std::shared_ptr<const Font> font) {
    if (!font) font = Font::defaultFont();
    if (font == font_) return;
    font_ = std::move(font);
    relayout();
}

void Text::setTextColor(std::uint32_t rgb) {
    rgb &= 0xFFFFFFu;
    if (rgb == textColor_) return;
    textColor_ = rgb;
    dirty_ = true;
}

void Text::setOutline(std::uint32_t rgb, double strength) {
    rgb &= 0xFFFFFFu;
    if (!(strength > 0)) strength = 0;
    if (rgb == outlineColor_ && strength == outlineStrength_) return;
    outlineColor_ = rgb;
    outlineStrength_ = strength;
    dirty_ = true;
}

void Text::setAlign(TextAlign align) {
    if (align == align_) return;
    align_ = align;
    dirty_ = true;
}

void Text::setLeading(int pixels) {
    if (pixels == leading_) return;
    leading_ = pixels;
    relayout();
}

// Splits text_ at newlines and measures the lines. They hold offsets into text_, so any change to
// it must be followed by this call. Empty text still yields one line of width 0, and a trailing
// newline adds an empty last line, so both count towards the height.
void Text::relayout() {
    lines_.clear();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text_.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = text_.size();
        std::size_t len = end - start;
        // Drops the carriage return of a "\r\n" ending so that it is neither measured nor drawn.
        if (len > 0 && text_[start + len - 1] == '\r') --len;
        lines_.push_back({start, len, font_->lineWidth(std::string_view(text_).substr(start, len))});
        if (last) break;
        start = end + 1;
    }
    nominalW_ = 0;
    for (const Line& l : lines_) nominalW_ = std::max(nominalW_, l.width);
    const int n = static_cast<int>(lines_.size());
    // Leading goes between lines, not after the last: 2 lines of 8 with leading 2 make 18. A
    // strongly negative leading could push the sum below zero, hence the floor.
    nominalH_ = std::max(0, n * font_->cellHeight() + (n - 1) * leading_);
    dirty_ = true;
}

int Text::boxWidthAt(double pixelSize) const {
    return scaledSide(nominalW_, pixelSize / font_->nominalSize());
}
int Text::boxHeightAt(double pixelSize) const {
    return scaledSide(nominalH_, pixelSize / font_->nominalSize());
}

// The box at scale 1, without the outline margin; it can be asked for before anything has been
// rasterized.
int Text::width() const {
    return boxWidthAt(size_);
}
int Text::height() const {
    return boxHeightAt(size_);
}

void Text::rasterize(double pixelSize) {
    dirty_ = false;
    rasterSize_ = pixelSize;
    const Font& font = *font_;
    const int w = boxWidthAt(pixelSize), h = boxHeightAt(pixelSize);
    margin_ = outlineStrength_ > 0 ? 1 : 0;
    ink_ = {};
    if (w <= 0 || h <= 0 || nominalW_ <= 0) {
        // Blank text ends up as an empty picture, which render() checks for before drawing.
        picture_->resize(0, 0);
        setSource(picture_);
        return;
    }

    // 1. Glyph coverage at the font's own size.
    const int nw = nominalW_, nh = nominalH_;
    nominalMask_.assign(static_cast<std::size_t>(nw) * nh, 0);
    const int cw = font.cellWidth(), ch = font.cellHeight();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        int pen = 0;
        if (align_ == TextAlign::Center)
            pen = (nw - line.width) / 2;
        else if (align_ == TextAlign::Right)
            pen = nw - line.width;
        const int top = static_cast<int>(i) * (ch + leading_);
        for (std::size_t k = 0; k < line.length; ++k) {
            const auto c = static_cast<unsigned char>(text_[line.begin + k]);
            for (int gy = 0; gy < ch; ++gy) {
                const int my = top + gy;
                // Rows can fall outside the mask when negative leading pulls lines over each
                // other; columns can when a glyph's cell is wider than its advance.
                if (my < 0 || my >= nh) continue;
                for (int gx = 0; gx < cw; ++gx) {
                    const int mx = pen + gx;
                    if (mx < 0 || mx >= nw) continue;
                    const std::uint8_t a = font.coverage(c, gx, gy);
                    auto& m = nominalMask_[static_cast<std::size_t>(my) * nw + mx];
                    // Where glyph cells overlap, the stronger coverage wins, so a blank part of
                    // one cell does not erase its neighbour.
                    if (a > m) m = a;
                }
            }
            pen += font.advance(c);
        }
    }

    // 2. Scaled to the drawn size, nearest sampling.
    const double f = pixelSize / font.nominalSize();
    mask_.assign(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        // Samples at pixel centres. The min() is needed because the box side is rounded up: 5
        // nominal rows at factor 1.5 give 8 rows, and row 7 maps to 7.5 / 1.5 = 5, one past the
        // end.
        const int ny = std::min(nh - 1, static_cast<int>((y + 0.5) / f));
        for (int x = 0; x < w; ++x) {
            const int nx = std::min(nw - 1, static_cast<int>((x + 0.5) / f));
            mask_[static_cast<std::size_t>(y) * w + x] = nominalMask_[static_cast<std::size_t>(ny) * nw + nx];
        }
    }

    // The glyphs' box, for the draw log.
    int inkX0 = w, inkY0 = h, inkX1 = 0, inkY1 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask_[static_cast<std::size_t>(y) * w + x]) {
                inkX0 = std::min(inkX0, x), inkX1 = std::max(inkX1, x + 1);
                inkY0 = std::min(inkY0, y), inkY1 = std::max(inkY1, y + 1);
            }
    // The right and bottom limits are exclusive. They start at 0, so a mask with no coverage
    // leaves ink_ empty and nothing is logged. Adding the margin moves the box from mask to
    // picture coordinates; the outline itself is not included.
    if (inkX1 > inkX0) ink_ = {inkX0 + margin_, inkY0 + margin_, inkX1 - inkX0, inkY1 - inkY0};

    // 3. Outline glow under the glyphs, at the drawn size.
    const int m = margin_;
    const int pw = w + 2 * m, ph = h + 2 * m;
    picture_->resize(pw, ph, 0);
    // Takes picture coordinates and reads 0 outside the mask, which lets the 3x3 sum below step
    // over the edges.
    auto glyphAt = [&](int x, int y) -> std::uint32_t {
        x -= m, y -= m;
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return mask_[static_cast<std::size_t>(y) * w + x];
    };
    const double strength = outlineStrength_;
    const std::uint32_t tc = textColor_, oc = outlineColor_;
    std::uint32_t* px = picture_->data();
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            const std::uint32_t g = glyphAt(x, y);
            std::uint32_t out = g ? (g << 24 | tc) : 0;
            // Fully covered pixels skip the outline, as the glyph would hide it.
            if (m && g < 255) {
                std::uint32_t sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) sum += glyphAt(x + dx, y + dy);
                // Strength times the mean coverage of the 3x3 block: a single full neighbour gives
                // 255 / 9, so alpha 28 at strength 1, and full alpha at strength 9.
                const double o = std::min(255.0, strength * sum / 9.0);
                const auto oa = static_cast<std::uint32_t>(std::lround(o));
                if (oa > 0) {
                    std::uint32_t under = oa << 24 | oc;
                    if (g) gfx::raster::blendNormal(under, out);
                    out = under;
                }
            }
            px[static_cast<std::size_t>(y) * pw + x] = out;
        }
    setSource(picture_);
}

const Canvas& Text::picture() {
    // Scale is part of the raster size, so glyphs are redrawn rather than stretched; a scale that
    // changes between draws costs a new raster each time.
    const double s = size_ * scale;
    if (dirty_ || s != rasterSize_) rasterize(s);
    return *picture_;
}

void Text::render(Canvas& target, Point point, Point camera) {
    if (!(alpha > 0) || !(scale > 0)) return;
    // Must run before the lines below, since it may replace the picture, margin_ and ink_. The
    // margin is then added to the origin so that turning the outline on does not shift the glyphs.
    picture();
    if (picture_->empty()) return;
    gfx::Placement p;
    p.x = point.x + x - camera.x * scrollX;
    p.y = point.y + y - camera.y * scrollY;
    // The pivot is given in the box at scale 1; the picture is already at size x scale.
    p.originX = originX * scale + margin_;
    p.originY = originY * scale + margin_;
    // The uniform scale is left out here because the picture already contains it; passing it on
    // would apply it twice.
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    p.angle = angle;
    p.flipped = flipped;
    gfx::drawImage(target, *picture_, gfx::bounds(*picture_), p, colorTransform(), blend);
    if (drawLog && !ink_.empty()) {
        DrawRecord r;
        r.kind = DrawRecord::Kind::Text;
        r.box = gfx::subBounds(picture_->width(), ink_, p);
        r.text = text_;
        r.outline = margin_;
        r.graphic = this;
        drawLog->add(std::move(r));
    }
}

} // namespace engine

/*
 * Draws on pictures held as one row-by-row array of 0xAARRGGBB words, and moves them to and from
 * PNG. Shapes are written pixel by pixel and replace what was there, while copying one picture
 * onto another goes through blending, so clear pixels leave the target alone. Operations whose
 * result depends on neighbouring or moved pixels work from a copy or a mask. The sheet builder
 * cuts frames to cells and blends them into a grid, and the PNG functions rely on the array
 * holding exactly width times height words.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <png.h>

namespace art {

// Negative sizes become 0. Inside the body the plain names w and h are the parameters, so this->
// is needed to get the corrected sizes.
Raster::Raster(int w, int h, Color fill) : w(std::max(0, w)), h(std::max(0, h)) {
    px.assign(std::size_t(this->w) * std::size_t(this->h), fill);
}

void Raster::blend(int x, int y, Color c) {
    if (!inside(x, y)) return;
    const unsigned a = alphaOf(c);
    if (a == 0) return;
    Color& d = px[std::size_t(y) * w + x];
    // Nothing to mix when the new pixel is opaque or the old one is clear. The old one's leftover
    // colour must not tint the result.
    if (a == 255 || alphaOf(d) == 0) {
        d = c;
        return;
    }
    const unsigned da = alphaOf(d);
    // Source-over with colours not premultiplied, hence the division by the resulting alpha. Alpha
    // 128 over 255 gives 128 + 127 = 255; red 200 over red 100 then gives (25600 + 12700) / 255 =
    // 150.
    const unsigned outA = a + da * (255 - a) / 255;
    auto mix = [&](int shift) {
        const unsigned s = (c >> shift) & 0xFF, t = (d >> shift) & 0xFF;
        return (s * a + t * da * (255 - a) / 255) / std::max(1u, outA);
    };
    d = (outA << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

void Raster::fill(Color c) {
    std::fill(px.begin(), px.end(), c);
}

void Raster::fillRect(int x, int y, int rw, int rh, Color c) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i) set(i, j, c);
}

void Raster::rect(int x, int y, int rw, int rh, Color c) {
    // Needed because the line helpers swap reversed ends: a width of 0 would otherwise draw
    // columns x - 1 and x.
    if (rw <= 0 || rh <= 0) return;
    hline(x, x + rw - 1, y, c);
    hline(x, x + rw - 1, y + rh - 1, c);
    vline(x, y, y + rh - 1, c);
    vline(x + rw - 1, y, y + rh - 1, c);
}

// Both ends are drawn, and they may come in either order.
void Raster::hline(int x0, int x1, int y, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Raster::vline(int x, int y0, int y1, Color c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

// Bresenham's line for every direction, with dy kept negative so that one error term serves both
// axes. Both ends are drawn: (0,0) to (3,1) sets (0,0), (1,0), (2,1), (3,1).
void Raster::line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Raster::fillEllipse(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Tests the pixel's centre, so a centre on a whole number gives an even width: cx 4
            // with rx 4 reaches columns 0 to 7.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) set(x, y, c);
        }
}

void Raster::ellipse(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    // The shape is filled on a mask of its own, because art already in the picture would confuse
    // the neighbour test. Filled pixels with a gap on one of four sides form the ring, which
    // therefore lies inside the ellipse.
    Raster mask(w, h);
    mask.fillEllipse(cx, cy, rx, ry, db32::WHITE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask.opaque(x, y) && (!mask.opaque(x - 1, y) || !mask.opaque(x + 1, y) ||
                                      !mask.opaque(x, y - 1) || !mask.opaque(x, y + 1)))
                set(x, y, c);
}

void Raster::fillPolygon(const std::vector<Pt>& points, Color c) {
    if (points.size() < 3) return;
    int minY = points[0].y, maxY = points[0].y;
    for (auto p : points) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    for (int y = minY; y <= maxY; ++y) {
        // Rows are sampled at half heights while corners are whole numbers, so a scan line cannot
        // pass through a corner.
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Edges that cross this row add their x position. A horizontal edge never crosses, so
            // the division by b.y - a.y does not meet zero.
            Pt a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * double(b.x - a.x) / double(b.y - a.y));
        }
        // Sorted crossings are filled in pairs, which leaves doubly covered parts of a
        // self-crossing outline open. A square from 0 to 4 has crossings 0 and 4 and fills columns
        // 0 to 3; the edge pass below adds column 4.
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x)
                set(x, y, c);
    }
    // Edges too, so thin shapes stay visible.
    for (std::size_t i = 0; i < points.size(); ++i) {
        Pt a = points[i], b = points[(i + 1) % points.size()];
        line(a.x, a.y, b.x, b.y, c);
    }
}

void Raster::floodFill(int x, int y, Color c) {
    if (!inside(x, y)) return;
    const Color target = get(x, y);
    // Without this return, painted pixels would still match the target and the loop would not end.
    if (target == c) return;
    // An explicit stack instead of recursion, so a large area cannot exhaust the call stack.
    std::vector<Pt> stack{{x, y}};
    while (!stack.empty()) {
        Pt p = stack.back();
        stack.pop_back();
        // A pixel can be pushed by several neighbours; the repeats are dropped here, after the
        // first visit has changed its colour. The match is exact, alpha included.
        if (!inside(p.x, p.y) || get(p.x, p.y) != target) continue;
        set(p.x, p.y, c);
        stack.push_back({p.x + 1, p.y});
        stack.push_back({p.x - 1, p.y});
        stack.push_back({p.x, p.y + 1});
        stack.push_back({p.x, p.y - 1});
    }
}

void Raster::blit(const Raster& src, int dx, int dy, bool flipX, bool flipY) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            // Flipping mirrors the source within its own box, so the target position stays the
            // same.
            const int sx = flipX ? src.w - 1 - x : x, sy = flipY ? src.h - 1 - y : y;
            blend(dx + x, dy + y, src.get(sx, sy));
        }
}

// The result has the requested size even where the area reaches past the picture.
Raster Raster::sub(int x, int y, int sw, int sh) const {
    Raster out(sw, sh);
    for (int j = 0; j < sh; ++j)
        for (int i = 0; i < sw; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

Raster Raster::flippedX() const {
    Raster out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(w - 1 - x, y, get(x, y));
    return out;
}

Raster Raster::flippedY() const {
    Raster out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, h - 1 - y, get(x, y));
    return out;
}

// A clockwise quarter turn: width and height swap, and the top left pixel lands at the top right.
Raster Raster::rotated90() const {
    Raster out(h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(h - 1 - y, x, get(x, y));
    return out;
}

// Each pixel becomes a factor x factor block without smoothing; factors below 1 count as 1.
Raster Raster::scaled(int factor) const {
    if (factor < 1) factor = 1;
    Raster out(w * factor, h * factor);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.set(x, y, get(x / factor, y / factor));
    return out;
}

void Raster::outline(Color c, bool diagonals) {
    // Neighbours are read from a copy, since freshly drawn outline pixels would otherwise count as
    // shape and spread along the scan. The outline lies outside the shape, so a shape touching the
    // picture's border gets none on that side.
    const Raster before = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (before.opaque(x, y)) continue;
            bool near = before.opaque(x - 1, y) || before.opaque(x + 1, y) || before.opaque(x, y - 1) ||
                        before.opaque(x, y + 1);
            if (!near && diagonals)
                near = before.opaque(x - 1, y - 1) || before.opaque(x + 1, y - 1) ||
                       before.opaque(x - 1, y + 1) || before.opaque(x + 1, y + 1);
            if (near) set(x, y, c);
        }
}

// Matches the whole word, so the same colour with another alpha is left alone.
void Raster::replace(Color from, Color to) {
    for (auto& p : px)
        if (p == from) p = to;
}

// Each pixel is looked up once, so a mapping may swap two colours, and chains are not followed.
void Raster::recolor(const std::map<Color, Color>& mapping) {
    for (auto& p : px)
        if (auto it = mapping.find(p); it != mapping.end()) p = it->second;
}

// Each pixel keeps its own alpha, which preserves soft edges; the alpha of c is not used.
void Raster::silhouette(Color c) {
    for (auto& p : px)
        if (alphaOf(p)) p = withAlpha(c, alphaOf(p));
}

void Raster::fade(double a) {
    a = std::clamp(a, 0.0, 1.0);
    // Scales the present alpha, so calls add up: 0.5 takes 255 to 128, and again to 64.
    for (auto& p : px) p = withAlpha(p, std::uint8_t(std::lround(alphaOf(p) * a)));
}

void Raster::shift(int dx, int dy) {
    // Drawn into a new picture, because moving in place would overwrite pixels not yet read. What
    // passes the border is lost.
    Raster out(w, h);
    out.blit(*this, dx, dy);
    *this = std::move(out);
}

// Only alpha counts, so clear pixels with leftover colour are empty, and so is a picture without
// pixels.
bool Raster::emptyPicture() const {
    return std::none_of(px.begin(), px.end(), [](Color c) { return alphaOf(c) != 0; });
}

Raster fromGrid(const std::vector<std::string>& rows, const std::map<char, Color>& palette) {
    int width = 0;
    // The longest row sets the width. Shorter rows, and characters missing from the palette, leave
    // their pixels at the initial fill.
    for (const auto& r : rows) width = std::max(width, int(r.size()));
    Raster out(width, int(rows.size()));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const char ch = rows[y][x];
            if (auto it = palette.find(ch); it != palette.end()) out.set(x, y, it->second);
        }
    return out;
}

Raster fromGrid(std::initializer_list<std::string_view> rows, const std::map<char, Color>& palette) {
    std::vector<std::string> copy;
    for (auto r : rows) copy.emplace_back(r);
    return fromGrid(copy, palette);
}

Raster strip(const std::vector<Raster>& frames, int cellW, int cellH, int columns) {
    const int n = int(frames.size());
    // No column count means a single row of frames.
    if (columns <= 0) columns = std::max(1, n);
    // Rounds up: 7 frames in 3 columns need 3 rows. Without frames the sheet is still one blank
    // cell.
    const int rows = (n + columns - 1) / columns;
    Raster out(cellW * columns, cellH * std::max(1, rows));
    for (int i = 0; i < n; ++i) {
        // Cut to the cell first, so that an oversized frame cannot spill into its neighbours.
        const Raster clipped = frames[i].sub(0, 0, cellW, cellH);
        out.blit(clipped, (i % columns) * cellW, (i / columns) * cellH);
    }
    return out;
}

bool savePng(const Raster& r, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to setjmp, so this one branch also releases everything
    // when a later call fails.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, r.w, r.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(std::size_t(r.w) * 4);
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            const Color c = r.get(x, y);
            // The word is taken apart by shifts into R, G, B, A order, independent of the host's
            // byte order.
            row[x * 4 + 0] = (c >> 16) & 0xFF;
            row[x * 4 + 1] = (c >> 8) & 0xFF;
            row[x * 4 + 2] = c & 0xFF;
            row[x * 4 + 3] = (c >> 24) & 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

bool loadPng(const std::string& path, Raster& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_BGRA; // little-endian words read as 0xAARRGGBB
    Raster r(int(image.width), int(image.height));
    // A stride of 0 means tightly packed rows, which is how px is laid out. The picture is read
    // into a local one, so out stays untouched on failure.
    if (!png_image_finish_read(&image, nullptr, r.px.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out = std::move(r);
    return true;
}

bool encodePng(const Raster& r, std::vector<std::uint8_t>& out) {
    // libpng reads width times height words from px, so a mismatched array must be refused here.
    if (r.w <= 0 || r.h <= 0 || r.px.size() != std::size_t(r.w) * std::size_t(r.h)) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(r.w);
    image.height = png_uint_32(r.h);
    image.format = PNG_FORMAT_BGRA; // 0xAARRGGBB words, little-endian
    png_alloc_size_t bytes = 0;
    // The first call has no buffer and just reports the size needed; the second writes and sets
    // the size used, to which out is then trimmed.
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, r.px.data(), 0, nullptr)) return false;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, r.px.data(), 0, nullptr)) return false;
    out.resize(bytes);
    return true;
}

} // namespace art

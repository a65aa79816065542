/*
 * Draws a fixed scene of tiles, sprites and lights in plain software and times it, so that other
 * benchmarks can state their cost as a multiple of that time. Frame::draw() builds the picture in
 * `screen`, lays the lights out in `overlay` and subtracts the one from the other. frameSeconds()
 * takes the median of fifteen draws. VersusReference measures that before and after a benchmark's
 * loop and divides the loop's time by it; work left out of the count must sit between pause() and
 * resume().
 */
#include "ReferenceFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bench::reference {
namespace {

using namespace synthetic;

std::vector<std::uint32_t> pixelsOf(const engine::Canvas& c) {
    return std::vector<std::uint32_t>(c.data(), c.data() + static_cast<std::size_t>(c.width()) * c.height());
}

// Division by 255 rounded to nearest, without a divide, for products up to 255 * 255. 128 * 255 =
// 32640 becomes 32768, then (32768 + 128) >> 8 = 128.
[[gnu::always_inline]] inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

[[gnu::always_inline]] inline std::uint32_t clamp255(std::int32_t v) {
    return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// 16.16 fixed point, rounded to nearest: 1.0 is 65536 and 0.25 is 16384.
std::int32_t fixed(double v) {
    return static_cast<std::int32_t>(std::lround(v * 65536.0));
}

// A colour transform in 16.16: alpha multiplier, colour multiplier and the three colour offsets.
struct Tint {
    // The defaults change nothing. Offsets are on the 0 to 255 scale of a channel, also times
    // 65536.
    std::int32_t alpha = 65536, mul = 65536, off[3] = {0, 0, 0};
};

// Moves each channel towards `rgb` by `amount`. White at 0.25 gives a multiplier of 49152 and
// offsets of 63.75, so a channel of 100 becomes 75 + 63.75, rounded to 139.
Tint colourise(std::uint32_t rgb, double amount, double alpha) {
    Tint t;
    t.alpha = alpha == 1 ? 65536 : fixed(alpha);
    t.mul = fixed(1 - amount);
    for (int c = 0; c < 3; ++c) t.off[c] = fixed(((rgb >> (16 - 8 * c)) & 255) / 255.0 * 255 * amount);
    return t;
}

// Alpha and colour are scaled apart because the pixels are not premultiplied. Adding 32768, half a
// unit, makes the shift round to nearest.
[[gnu::always_inline]] inline std::uint32_t apply(const Tint& t, std::uint32_t p) {
    const auto a = static_cast<std::int32_t>(p >> 24), r = static_cast<std::int32_t>((p >> 16) & 255),
               g = static_cast<std::int32_t>((p >> 8) & 255), b = static_cast<std::int32_t>(p & 255);
    return clamp255((a * t.alpha + 32768) >> 16) << 24 |
           clamp255((r * t.mul + t.off[0] + 32768) >> 16) << 16 |
           clamp255((g * t.mul + t.off[1] + 32768) >> 16) << 8 |
           clamp255((b * t.mul + t.off[2] + 32768) >> 16);
}

// Straight alpha over.
[[gnu::always_inline]] inline void over(std::uint32_t& d, std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        d = s;
        return;
    }
    const std::uint32_t da = d >> 24;
    // Nothing lies beneath, so the source is taken whole, alpha included.
    if (da == 0) {
        d = s;
        return;
    }
    const std::uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    const std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    if (da == 255) {
        // Red and blue in one multiply, each in its own 16 bits.
        const std::uint32_t ia = 255 - a;
        // The weights add up to 255, so each half reaches at most 255 * 255 + 128 = 65153 and blue
        // never carries into red.
        std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        d = 0xFF000000u | rb | div255(sg * a + dg * ia) << 8;
        return;
    }
    // The general case, weighted by both alphas. With 128 over 128, sw is 32640, dw 16256 and den
    // 48896, which gives an alpha of 192. den cannot be zero, as a source alpha of 0 has already
    // returned.
    const std::uint32_t dw = da * (255 - a), sw = a * 255, den = sw + dw;
    d = ((den + 127) / 255) << 24 | ((sr * sw + dr * dw + den / 2) / den) << 16 |
        ((sg * sw + dg * dw + den / 2) / den) << 8 | ((sb * sw + db * dw + den / 2) / den);
}

[[gnu::always_inline]] inline void subtract(std::uint32_t& d, std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return;
    std::uint32_t rb = (s & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; // the losses of red and blue
    const std::uint32_t lr = rb >> 16, lb = rb & 255, lg = div255(((s >> 8) & 255) * a);
    const std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    // The values are unsigned, so each loss is compared before it is subtracted: 30 less 41 gives
    // 0 instead of wrapping round. The target's alpha is kept.
    d = (d & 0xFF000000u) | (dr > lr ? dr - lr : 0u) << 16 | (dg > lg ? dg - lg : 0u) << 8 |
        (db > lb ? db - lb : 0u);
}

} // namespace

// Pictures are copied out and cells worked out once, leaving draw() with the drawing alone.
Frame::Frame()
    : screen(kW * kH), overlay(kW * kH), tiles(pixelsOf(*tileSheet())), sheet(pixelsOf(*spriteSheet())),
      light(pixelsOf(*lightPicture())), sprites(synthetic::sprites()), timers(kSprites, 0),
      frames(kSprites, 0) {
    for (int l = 0; l < kLayers; ++l) cells[l] = layerCells(l);
}

// Every call also moves the sprite timers on, so draws in a row may show different walk frames.
// The screen starts opaque and stays so, which keeps over() out of its general case here.
void Frame::draw() {
    std::fill(screen.begin(), screen.end(), 0xFF000000u);

    // Tile layers: each cell's texel row, then its pixels.
    const int left = static_cast<int>(-kCameraX), top = static_cast<int>(-kCameraY);
    for (int l = 0; l < kLayers; ++l)
        for (int y = std::max(0, top); y < std::min(kH, top + kRows * 8); ++y) {
            const int* cellRow = &cells[l][static_cast<std::size_t>((y - top) / 8 * kColumns)];
            std::uint32_t* out = &screen[static_cast<std::size_t>(y * kW)];
            for (int c = 0; c < kColumns; ++c) {
                const int t = cellRow[c];
                // A negative number is an empty cell.
                if (t < 0) continue;
                // The sheet is 128 pixels wide, 16 tiles of 8 to a row: tile 35 starts at row 16,
                // column 24.
                const std::uint32_t* texels =
                    &tiles[static_cast<std::size_t>((t / 16 * 8 + (y - top) % 8) * 128 + t % 16 * 8)];
                const int cellLeft = left + c * 8;
                // Clipped to the screen; for a cell cut off at the left, x - cellLeft begins above
                // 0.
                for (int x = std::max(0, cellLeft); x < std::min(kW, cellLeft + 8); ++x)
                    over(out[x], texels[x - cellLeft]);
            }
        }

    // Sprites: a looping four-frame walk at 0.1, each frame 16 x 16 with its pivot at (8, 14).
    for (int i = 0; i < kSprites; ++i) {
        const Sprite& s = sprites[static_cast<std::size_t>(i)];
        double& timer = timers[static_cast<std::size_t>(i)];
        int& frame = frames[static_cast<std::size_t>(i)];
        timer += 0.1;
        if (timer >= 1) {
            // Whole steps go to the frame, wrapping from 3 to 0, and the fraction stays in the
            // timer.
            const double whole = std::floor(timer);
            timer -= whole;
            frame = static_cast<int>(std::fmod(frame + whole, 4.0));
        }
        Tint tint;
        if (s.whitened)
            tint = colourise(0xFFFFFF, kWhiten, s.alpha);
        else
            tint.alpha = fixed(s.alpha);
        // A quarter turn maps target (x, y) to frame (8 - dy, 14 + dx) about the pivot; unturned, the
        // frame sits with its top-left on the rounded corner.
        const int x0 =
            s.turned ? static_cast<int>(std::floor(s.x - 14)) : static_cast<int>(std::ceil(s.x - 8.5));
        // Subtracting a half before ceil rounds the corner to the nearest pixel, halves downwards:
        // unturned at y = 100, ceil(85.5) gives 86, which is 100 - 14.
        const int y0 =
            s.turned ? static_cast<int>(std::floor(s.y - 8)) : static_cast<int>(std::ceil(s.y - 14.5));
        for (int y = std::max(0, y0); y < std::min(kH, y0 + 16); ++y)
            for (int x = std::max(0, x0); x < std::min(kW, x0 + 16); ++x) {
                int u = x - x0, v = y - y0;
                if (s.turned) {
                    // Sampled at the pixel's middle, hence the half.
                    const double dx = x + 0.5 - s.x, dy = y + 0.5 - s.y;
                    u = static_cast<int>(std::floor(8 - dy));
                    v = static_cast<int>(std::floor(14 + dx));
                    // The target box was rounded to whole pixels, so samples at its rim can fall
                    // outside the frame.
                    if (u < 0 || v < 0 || u >= 16 || v >= 16) continue;
                }
                // After the turn, so the mirroring is along the frame's own width.
                if (s.flipped) u = 15 - u;
                // Four frames of 16 pixels lie side by side in a sheet 64 wide.
                const std::uint32_t texel = sheet[static_cast<std::size_t>(v * 64 + frame * 16 + u)];
                if (texel >> 24) over(screen[static_cast<std::size_t>(y * kW + x)], apply(tint, texel));
            }
    }

    // The lighting overlay: white, each light colourised and scaled about its middle.
    std::fill(overlay.begin(), overlay.end(), 0xFFFFFFFFu);
    const Tint lightTint = colourise(kLightColor, kLightTint, 1);
    for (int i = 0; i < kLights; ++i) {
        const double scale = kLightScales[i], lx = lightX(i), ly = lightY(i);
        const int x0 = static_cast<int>(std::floor(lx - 48 * scale)),
                  x1 = static_cast<int>(std::ceil(lx + 48 * scale));
        const int y0 = static_cast<int>(std::floor(ly - 48 * scale)),
                  y1 = static_cast<int>(std::ceil(ly + 48 * scale));
        // Each target column's texel column, worked out once for the light.
        int columns[kW];
        // Only the clipped columns are filled, and the pixel loop below reads that same range. At
        // scale 2, the column 10 pixels right of an lx of whole value reads texel 48 + 10.5 / 2,
        // so 53.
        for (int x = std::max(0, x0); x < std::min(kW, x1); ++x)
            columns[x] = static_cast<int>(std::floor(48 + (1 / scale) * (x + 0.5 - lx)));
        for (int y = std::max(0, y0); y < std::min(kH, y1); ++y) {
            const int v = static_cast<int>(std::floor(48 + (1 / scale) * (y + 0.5 - ly)));
            // The box is rounded outwards, so its first or last rows may miss the 96-pixel
            // picture.
            if (v < 0 || v >= 96) continue;
            const std::uint32_t* texels = &light[static_cast<std::size_t>(v * 96)];
            std::uint32_t* out = &overlay[static_cast<std::size_t>(y * kW)];
            for (int x = std::max(0, x0); x < std::min(kW, x1); ++x) {
                const int u = columns[x];
                if (u < 0 || u >= 96) continue;
                const std::uint32_t texel = texels[u];
                if (texel >> 24) over(out[x], apply(lightTint, texel));
            }
        }
    }

    // The overlay subtracted at the darkness.
    const std::int32_t darkness = fixed(kDarkness);
    for (std::size_t p = 0; p < screen.size(); ++p) {
        const std::uint32_t s = overlay[p];
        // The overlay's colour is kept and its alpha scaled: 255 at a darkness of 0.25 becomes 64.
        // Where lights have darkened the white, less is taken off the screen, which therefore
        // stays brighter.
        subtract(screen[p],
                 ((s >> 24) * static_cast<std::uint32_t>(darkness) + 32768) >> 16 << 24 | (s & 0xFFFFFFu));
    }
}

double frameSeconds() {
    // Built on the first call, before any clock starts, and shared by later calls.
    static Frame frame;
    using Clock = std::chrono::steady_clock;
    double times[15];
    for (double& t : times) {
        const auto start = Clock::now();
        frame.draw();
        // Makes the pixels count as used, so the compiler cannot drop the drawing.
        benchmark::DoNotOptimize(frame.screen.data());
        t = std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Puts the median in place 7 of 15 without a full sort, so a few slow draws do not shift the
    // result.
    std::nth_element(times, times + 7, times + 15);
    return times[7];
}

// The reference is measured before the clock starts, which relies on before_ being declared ahead
// of start_, as members are initialised in that order.
VersusReference::VersusReference() : before_(frameSeconds()), start_(std::chrono::steady_clock::now()) {}

// Stops the library's timing and marks the time for this class's own clock. Without a resume()
// before report(), the pause counts as loop time.
void VersusReference::pause(benchmark::State& state) {
    state.PauseTiming();
    pausedAt_ = std::chrono::steady_clock::now();
}

void VersusReference::resume(benchmark::State& state) {
    paused_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - pausedAt_).count();
    state.ResumeTiming();
}

void VersusReference::report(benchmark::State& state) const {
    // Read before the second reference measurement, which would otherwise count as part of the
    // loop.
    const double loop =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() - paused_;
    // The mean of before and after evens out a change in the machine's speed during the run. A
    // loop of 2 s over 1000 iterations with a 1 ms reference reports 2.
    const double reference = (before_ + frameSeconds()) / 2;
    if (state.iterations() > 0)
        state.counters["x ref"] = loop / static_cast<double>(state.iterations()) / reference;
}

} // namespace bench::reference

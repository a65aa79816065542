// The renderer's row kernels against its one-pixel forms: four-at-a-time blends, the shortcuts for
// opaque, clear and white texels, and the vector tint must give every pixel exactly as the scalar
// arithmetic does, for any mix of texels and targets and any row length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "../src/gfx/Raster.h"
#include "engine/Rng.h"
#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/Image.h"

using namespace engine;
using namespace engine::gfx;

namespace {

// A pixel of one of the kinds the kernels tell apart: clear, opaque, white, translucent.
std::uint32_t pixelOfKind(Rng& r, int kind) {
    const std::uint32_t rgb = static_cast<std::uint32_t>(r.rand(1 << 24));
    switch (kind) {
    case 0:
        return r.rand(2) ? 0u : rgb; // clear, with or without colour
    case 1:
        return 0xFF000000u | rgb;
    case 2:
        return 0xFFFFFFFFu;
    default:
        return static_cast<std::uint32_t>(1 + r.rand(254)) << 24 | rgb;
    }
}

// Rows of one kind throughout (so the four-pixel shortcuts are taken) or of mixed kinds.
std::vector<std::uint32_t> row(Rng& r, int n, int kind) {
    std::vector<std::uint32_t> v(static_cast<std::size_t>(n));
    for (auto& p : v) p = pixelOfKind(r, kind < 4 ? kind : r.rand(4));
    return v;
}

template <BlendMode B, bool ScaleAlpha> void checkRows(std::uint32_t alphaMul) {
    Rng r(11);
    for (int trial = 0; trial < 400; ++trial) {
        const int n = r.rand(38);
        const auto src = row(r, n, r.rand(5));
        // Targets opaque (the screen, the lighting overlay) or of any kind (a canvas being painted).
        const auto dst = trial % 2 ? row(r, n, 1) : row(r, n, 4);
        auto got = dst, want = dst;
        raster::blendRow<B, ScaleAlpha>(got.data(), src.data(), n, alphaMul);
        for (int i = 0; i < n; ++i)
            raster::blendPixel<B>(want[static_cast<std::size_t>(i)],
                                  ScaleAlpha ? raster::scaleAlpha(src[static_cast<std::size_t>(i)], alphaMul)
                                             : src[static_cast<std::size_t>(i)]);
        ASSERT_EQ(got, want) << "trial " << trial << ", alpha x " << alphaMul;
    }
}

// Runs f with the eight-pixel kernels on (where the processor has them) and off.
template <typename F> void withEachWidth(F f) {
#if defined(VH2_RASTER_WIDE)
    const bool had = raster::wide::enabled();
    for (bool on : {had, false}) {
        SCOPED_TRACE(on ? "eight pixels at a time" : "four pixels at a time");
        raster::wide::enabled() = on;
        f();
    }
    raster::wide::enabled() = had;
#else
    f();
#endif
}

TEST(GfxRaster, RowBlendsMatchTheOnePixelForms) {
    withEachWidth([] {
        for (std::uint32_t mul : {0u, 1u, 300u, 20000u, 32768u, 65000u, 65535u}) {
            checkRows<BlendMode::Normal, true>(mul);
            checkRows<BlendMode::Add, true>(mul);
            checkRows<BlendMode::Subtract, true>(mul);
        }
        checkRows<BlendMode::Normal, false>(65536);
        checkRows<BlendMode::Add, false>(65536);
        checkRows<BlendMode::Subtract, false>(65536);
    });
}

#if defined(__SSE2__)
TEST(GfxRaster, VectorDivisionBy255IsTheScalarOne) {
    for (std::uint32_t x = 0; x <= 65025; x += 8) {
        alignas(16) std::uint16_t lanes[8], out[8];
        for (std::uint32_t k = 0; k < 8; ++k) lanes[k] = static_cast<std::uint16_t>(std::min(x + k, 65025u));
        _mm_store_si128(reinterpret_cast<__m128i*>(out),
                        raster::simd::div255(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes))));
        for (int k = 0; k < 8; ++k) ASSERT_EQ(out[k], raster::div255(lanes[k])) << lanes[k];
    }
}

TEST(GfxRaster, VectorTintIsTheFixedPointOne) {
    std::vector<ColorTransform> cases = {
        ColorTransform::tint(TintMode::Colorize, 0xFF0009, 0.25),
        ColorTransform::tint(TintMode::Colorize, 0xFFFFFF, 1),
        ColorTransform::tint(TintMode::Colorize, 0x123456, 0.999),
        ColorTransform::tint(TintMode::Multiply, 0x806040, 0.5),
        ColorTransform::tint(TintMode::Multiply, 0x000000, 1),
    };
    ColorTransform edges;
    edges.redOffset = -0.5, edges.greenOffset = 1024, edges.blueMultiplier = 0.0000076,
    edges.alphaMultiplier = 0.5;
    cases.push_back(edges);
    ColorTransform glow; // an alpha offset: clear texels show
    glow.alphaOffset = 40, glow.redMultiplier = 0.3;
    cases.push_back(glow);
    Rng r(5);
    for (int i = 0; i < 40; ++i) {
        ColorTransform t;
        t.redMultiplier = r.rand(1001) / 1000.0, t.greenMultiplier = r.rand(1001) / 1000.0;
        t.blueMultiplier = r.rand(1001) / 1000.0, t.alphaMultiplier = r.rand(1001) / 1000.0;
        t.redOffset = r.rand(600) - 0.5, t.blueOffset = r.rand(300) / 7.0, t.alphaOffset = r.rand(3);
        cases.push_back(t);
    }
    // Every channel value in every channel, clear texels among them, in rows of every length up to 19
    // so the eight- and four-pixel parts and the scalar tail all take part.
    std::vector<std::uint32_t> texels;
    for (std::uint32_t c = 0; c < 256; ++c)
        texels.push_back(c << 24 | (255 - c) << 16 | (c * 7 & 255) << 8 | (c * 13 & 255));
    withEachWidth([&] {
        for (const ColorTransform& t : cases) {
            const raster::Fixed fx(t);
            ASSERT_TRUE(fx.nonNegative());
            const raster::simd::Linear linear(fx);
            const raster::Painter<BlendMode::Normal, raster::Shade::Vector> painter{&fx, nullptr, &linear};
            for (std::size_t at = 0, n = 0; at < texels.size(); at += n, n = (n + 1) % 20) {
                const std::size_t m = std::min(n, texels.size() - at);
                std::vector<std::uint32_t> got(texels.begin() + static_cast<std::ptrdiff_t>(at),
                                               texels.begin() + static_cast<std::ptrdiff_t>(at + m));
                painter.shade(got.data(), static_cast<int>(m));
                for (std::size_t k = 0; k < m; ++k) {
                    const std::uint32_t in = texels[at + k];
                    const std::uint32_t want = fx.clearStaysClear && in >> 24 == 0 ? 0 : fx.apply(in);
                    ASSERT_EQ(got[k], want) << std::hex << in;
                }
            }
        }
    });
    // Past the vector form's range: amounts above 1 and negative offsets stay with the scalar forms.
    EXPECT_FALSE(raster::Fixed(ColorTransform::tint(TintMode::Colorize, 0xFFFFFF, 1.5)).nonNegative());
    ColorTransform dim;
    dim.redOffset = -10;
    EXPECT_FALSE(raster::Fixed(dim).nonNegative());
}
#endif

// A painted-on canvas that knows where it is still its fill colour (the lighting overlay) draws exactly
// what the work done pixel by pixel gives: lights tinted and faded, overlapping, one enlarged, one sprite
// mirrored, laid onto it frame after frame as they move (each fill refilling only what was painted), and
// the canvas drawn onto the screen with Subtract and with Normal; also after its pixels were changed
// behind its back. The reference is every texel shaded by Fixed::apply and blended by the one-pixel forms.
TEST(GfxRaster, KnownCanvasDrawsAsThePixelByPixelWork) {
    constexpr int kW = 200, kH = 120;
    auto light = std::make_shared<Canvas>(40, 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int d2 = (x - 20) * (x - 20) + (y - 20) * (y - 20);
            if (d2 < 400)
                light->setPixel(x, y, static_cast<std::uint32_t>(255 - d2 * 255 / 400) << 24 | 0x102030u);
        }
    auto sprite = std::make_shared<Canvas>(36, 30, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 36; ++x)
            if ((x + y) % 5)
                sprite->setPixel(x, y,
                                 0xFF000000u | static_cast<std::uint32_t>(x * 7) << 16 |
                                     static_cast<std::uint32_t>(y * 8));
    struct Stamp {
        std::shared_ptr<const Canvas> picture;
        std::uint32_t colour;
        double alpha, scale;
        bool flipped;
    };
    const Stamp stamps[] = {{light, 0xFF0009, 1, 1, false},   {light, 0xFF0009, 0.75, 1, false},
                            {light, 0x40FFC0, 1, 1, false},   {light, 0xFF0009, 1, 2, false},
                            {sprite, 0xFFFFFF, 0.5, 1, true}, {light, 0xFF0009, 1, 1, false}};
    CanvasGraphic overlay(kW, kH, 0xFFFFFFFFu, true);
    Canvas expected(kW, kH, 0xFFFFFFFFu);
    auto check = [&](int frame) {
        ASSERT_EQ(overlay.canvas().pixels(), expected.pixels()) << "the overlay, frame " << frame;
        for (const BlendMode blend : {BlendMode::Subtract, BlendMode::Normal}) {
            Canvas screen(kW + 10, kH + 6), want(kW + 10, kH + 6);
            for (std::size_t i = 0; i < screen.pixels().size(); ++i)
                screen.data()[i] = want.data()[i] =
                    0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
            overlay.blend = blend;
            overlay.alpha = blend == BlendMode::Subtract ? 0.3 : 0.5;
            overlay.render(screen, {5, 3}, {0, 0});
            const raster::Fixed fx(overlay.colorTransform());
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    std::uint32_t& d = want.data()[static_cast<std::size_t>(y + 3) * want.width() + x + 5];
                    const std::uint32_t s = fx.apply(expected.pixel(x, y));
                    blend == BlendMode::Subtract ? raster::blendSubtract(d, s) : raster::blendNormal(d, s);
                }
            ASSERT_EQ(screen.pixels(), want.pixels()) << "drawn, frame " << frame;
        }
    };
    for (int frame = 0; frame < 8; ++frame) {
        overlay.fill(0xFFFFFFFFu);
        expected.clear(0xFFFFFFFFu);
        for (std::size_t i = 0; i < std::size(stamps); ++i) {
            const Stamp& st = stamps[i];
            Image img(st.picture);
            img.centerOrigin();
            img.tintMode = TintMode::Colorize, img.tintAmount = 0.25, img.color = st.colour;
            img.alpha = st.alpha, img.scale = st.scale, img.flipped = st.flipped;
            const double x = 8 + 13.0 * static_cast<double>(i) + 3 * frame,
                         y = 10 + 7.0 * static_cast<double>((i + frame) % 5);
            overlay.drawGraphic(img, x, y);
            const raster::Fixed fx(img.colorTransform());
            const int w = st.picture->width(), h = st.picture->height();
            for (int ty = 0; ty < kH; ++ty)
                for (int tx = 0; tx < kW; ++tx) {
                    // The texel whose area holds the pixel's centre, about the centred pivot.
                    const double u = std::floor(w / 2.0 + (tx + 0.5 - x) / st.scale);
                    const double v = std::floor(h / 2.0 + (ty + 0.5 - y) / st.scale);
                    if (u < 0 || v < 0 || u >= w || v >= h) continue;
                    const int col = st.flipped ? w - 1 - static_cast<int>(u) : static_cast<int>(u);
                    raster::blendNormal(expected.data()[static_cast<std::size_t>(ty) * kW + tx],
                                        fx.apply(st.picture->pixel(col, static_cast<int>(v))));
                }
        }
        if (frame == 5) { // a pixel changed behind its back
            overlay.canvas().setPixel(50, 40, 0xFF00FF00u);
            expected.setPixel(50, 40, 0xFF00FF00u);
        }
        check(frame);
    }
}

} // namespace

#pragma once
// Inner loops shared by the gfx module: per-pixel colour transform in fixed point and the three blends,
// dispatched once per draw so the loops carry no per-pixel mode tests.
#include <algorithm>
#include <cstdint>

#include "engine/gfx/Draw.h"

namespace engine::gfx::raster {

// Exact round(x / 255) for 0 <= x <= 65535.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint32_t clamp255(std::int32_t v) {
    return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// A ColorTransform in 16.16 fixed point. Multipliers are held within +-100 and offsets within +-1024,
// so channel x multiplier + offset stays inside 32 bits.
struct Fixed {
    std::int32_t mul[4] = {65536, 65536, 65536, 65536}; // a, r, g, b
    std::int32_t off[4] = {0, 0, 0, 0};
    bool identity = true;
    bool alphaOnly = true;       // only the alpha multiplier differs from the identity
    bool clearStaysClear = true; // a texel of alpha 0 stays invisible

    explicit Fixed(const ColorTransform& t);

    std::uint32_t apply(std::uint32_t p) const {
        const auto a = static_cast<std::int32_t>(p >> 24), r = static_cast<std::int32_t>((p >> 16) & 255);
        const auto g = static_cast<std::int32_t>((p >> 8) & 255), b = static_cast<std::int32_t>(p & 255);
        const std::uint32_t na = clamp255((a * mul[0] + off[0] + 32768) >> 16);
        const std::uint32_t nr = clamp255((r * mul[1] + off[1] + 32768) >> 16);
        const std::uint32_t ng = clamp255((g * mul[2] + off[2] + 32768) >> 16);
        const std::uint32_t nb = clamp255((b * mul[3] + off[3] + 32768) >> 16);
        return na << 24 | nr << 16 | ng << 8 | nb;
    }
    // Alpha scaled by a multiplier in [0, 1] (alphaOnly transforms).
    std::uint32_t applyAlpha(std::uint32_t p) const {
        return ((p >> 24) * static_cast<std::uint32_t>(mul[0]) + 32768) >> 16 << 24 | (p & 0x00FFFFFFu);
    }
    // Whether nothing this transform produces can be visible.
    bool invisible() const { return off[0] + 255 * std::max(mul[0], 0) < 32768; }
};

inline void blendNormal(std::uint32_t& d, std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    if (a == 255) {
        d = s;
        return;
    }
    if (a == 0) return;
    const std::uint32_t da = d >> 24;
    if (da == 255) {
        // Red and blue share one multiply in two 16-bit lanes; each lane's sum stays below 65536.
        const std::uint32_t ia = 255 - a;
        std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        const std::uint32_t g = div255(((s >> 8) & 255) * a + ((d >> 8) & 255) * ia);
        d = 0xFF000000u | rb | g << 8;
        return;
    }
    if (da == 0) {
        d = s;
        return;
    }
    // Straight alpha over a partly transparent target.
    const std::uint32_t dw = da * (255 - a); // target weight x 255
    const std::uint32_t sw = a * 255;        // source weight x 255
    const std::uint32_t den = sw + dw;
    auto mix = [&](int shift) {
        const std::uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        return (sc * sw + dc * dw + den / 2) / den;
    };
    const std::uint32_t na = (den + 127) / 255;
    d = na << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
}

inline void blendAdd(std::uint32_t& d, std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return;
    const std::uint32_t r = std::min<std::uint32_t>(255, ((d >> 16) & 255) + div255(((s >> 16) & 255) * a));
    const std::uint32_t g = std::min<std::uint32_t>(255, ((d >> 8) & 255) + div255(((s >> 8) & 255) * a));
    const std::uint32_t b = std::min<std::uint32_t>(255, (d & 255) + div255((s & 255) * a));
    d = (d & 0xFF000000u) | r << 16 | g << 8 | b;
}

inline void blendSubtract(std::uint32_t& d, std::uint32_t s) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return;
    std::uint32_t rb = (s & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; // the losses of red and blue
    const std::uint32_t lr = rb >> 16, lb = rb & 255, lg = div255(((s >> 8) & 255) * a);
    const std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    d = (d & 0xFF000000u) | (dr > lr ? dr - lr : 0u) << 16 | (dg > lg ? dg - lg : 0u) << 8 |
        (db > lb ? db - lb : 0u);
}

// The transform as four 256-entry tables: cheaper than the arithmetic once a draw covers enough pixels.
struct Lut {
    std::uint8_t ch[4][256]; // a, r, g, b
    explicit Lut(const Fixed& fx) {
        for (int c = 0; c < 4; ++c)
            for (std::int32_t v = 0; v < 256; ++v)
                ch[c][v] = static_cast<std::uint8_t>(clamp255((v * fx.mul[c] + fx.off[c] + 32768) >> 16));
    }
    std::uint32_t apply(std::uint32_t p) const {
        return std::uint32_t{ch[0][p >> 24]} << 24 | std::uint32_t{ch[1][(p >> 16) & 255]} << 16 |
               std::uint32_t{ch[2][(p >> 8) & 255]} << 8 | ch[3][p & 255];
    }
};

enum class Shade { None, Alpha, Arithmetic, Table };

// One draw's pixel operation: optional transform, then the blend.
template <BlendMode B, Shade S> struct Painter {
    const Fixed* fx;
    const Lut* lut;
    void operator()(std::uint32_t& d, std::uint32_t s) const {
        if constexpr (S != Shade::None) {
            if (fx->clearStaysClear && (s >> 24) == 0) return;
            if constexpr (S == Shade::Table)
                s = lut->apply(s);
            else if constexpr (S == Shade::Alpha)
                s = fx->applyAlpha(s);
            else
                s = fx->apply(s);
        }
        if constexpr (B == BlendMode::Normal)
            blendNormal(d, s);
        else if constexpr (B == BlendMode::Add)
            blendAdd(d, s);
        else
            blendSubtract(d, s);
    }
    // Whether opaque texels may be copied as they are.
    static constexpr bool copiesOpaque = B == BlendMode::Normal && S == Shade::None;
};

template <BlendMode B, typename F> void dispatchShade(const Fixed& fx, long long pixels, F&& f) {
    if (fx.identity) {
        f(Painter<B, Shade::None>{&fx, nullptr});
    } else if (fx.alphaOnly) {
        f(Painter<B, Shade::Alpha>{&fx, nullptr});
    } else if (pixels >= 4096) { // building the table costs about as much as 1000 pixels
        const Lut lut(fx);
        f(Painter<B, Shade::Table>{&fx, &lut});
    } else {
        f(Painter<B, Shade::Arithmetic>{&fx, nullptr});
    }
}

// Calls f(painter) with the painter for this blend and transform; `pixels` is about how many the draw
// touches (it decides whether the transform is worth a table).
template <typename F> void dispatch(BlendMode blend, const Fixed& fx, long long pixels, F&& f) {
    switch (blend) {
    case BlendMode::Normal:
        dispatchShade<BlendMode::Normal>(fx, pixels, f);
        break;
    case BlendMode::Add:
        dispatchShade<BlendMode::Add>(fx, pixels, f);
        break;
    case BlendMode::Subtract:
        dispatchShade<BlendMode::Subtract>(fx, pixels, f);
        break;
    }
}

// Pixel size conversion of a target coordinate that may be far out of range.
inline int clampToInt(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(v);
}

} // namespace engine::gfx::raster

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

inline std::uint32_t clamp255(std::int64_t v) {
    return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// A ColorTransform in 16.16 fixed point.
struct Fixed {
    std::int64_t mul[4] = {65536, 65536, 65536, 65536}; // a, r, g, b
    std::int64_t off[4] = {0, 0, 0, 0};
    bool identity = true;
    bool clearStaysClear = true; // a texel of alpha 0 stays invisible

    explicit Fixed(const ColorTransform& t);

    std::uint32_t apply(std::uint32_t p) const {
        const std::int64_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        const std::uint32_t na = clamp255((a * mul[0] + off[0] + 32768) >> 16);
        const std::uint32_t nr = clamp255((r * mul[1] + off[1] + 32768) >> 16);
        const std::uint32_t ng = clamp255((g * mul[2] + off[2] + 32768) >> 16);
        const std::uint32_t nb = clamp255((b * mul[3] + off[3] + 32768) >> 16);
        return na << 24 | nr << 16 | ng << 8 | nb;
    }
    // Whether nothing this transform produces can be visible.
    bool invisible() const { return off[0] + 255 * std::max<std::int64_t>(mul[0], 0) < 32768; }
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
        const std::uint32_t ia = 255 - a;
        const std::uint32_t r = div255(((s >> 16) & 255) * a + ((d >> 16) & 255) * ia);
        const std::uint32_t g = div255(((s >> 8) & 255) * a + ((d >> 8) & 255) * ia);
        const std::uint32_t b = div255((s & 255) * a + (d & 255) * ia);
        d = 0xFF000000u | r << 16 | g << 8 | b;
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
    auto sub = [&](int shift) {
        const std::uint32_t dc = (d >> shift) & 255, loss = div255(((s >> shift) & 255) * a);
        return dc > loss ? dc - loss : 0u;
    };
    d = (d & 0xFF000000u) | sub(16) << 16 | sub(8) << 8 | sub(0);
}

// One draw's pixel operation: optional transform, then the blend.
template <BlendMode B, bool Transform> struct Painter {
    const Fixed* fx;
    void operator()(std::uint32_t& d, std::uint32_t s) const {
        if constexpr (Transform) {
            if (fx->clearStaysClear && (s >> 24) == 0) return;
            s = fx->apply(s);
        }
        if constexpr (B == BlendMode::Normal) blendNormal(d, s);
        else if constexpr (B == BlendMode::Add) blendAdd(d, s);
        else blendSubtract(d, s);
    }
    // Whether opaque texels may be copied as they are.
    static constexpr bool copiesOpaque = B == BlendMode::Normal && !Transform;
};

// Calls f(painter) with the painter for this blend and transform.
template <typename F> void dispatch(BlendMode blend, const Fixed& fx, F&& f) {
    switch (blend) {
    case BlendMode::Normal:
        if (fx.identity) f(Painter<BlendMode::Normal, false>{&fx});
        else f(Painter<BlendMode::Normal, true>{&fx});
        break;
    case BlendMode::Add:
        if (fx.identity) f(Painter<BlendMode::Add, false>{&fx});
        else f(Painter<BlendMode::Add, true>{&fx});
        break;
    case BlendMode::Subtract:
        if (fx.identity) f(Painter<BlendMode::Subtract, false>{&fx});
        else f(Painter<BlendMode::Subtract, true>{&fx});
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

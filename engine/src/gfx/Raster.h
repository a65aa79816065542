#pragma once
// Inner loops shared by the gfx module: per-pixel colour transform in fixed point and the three blends,
// dispatched once per draw so the loops carry no per-pixel mode tests.
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif
#endif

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
    // Whether every channel is c x m + o with 0 <= m <= 1 and o >= -1/2 (the tints and fades): then
    // the rounded result is a sum of unsigned 16-bit parts and four pixels can go at once.
    bool nonNegative() const {
        for (int c = 0; c < 4; ++c)
            if (mul[c] < 0 || mul[c] > 65536 || off[c] < -32768) return false;
        return true;
    }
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

// --- Rows ---------------------------------------------------------------------------------------------
// The same blends over a run of pixels. Four pixels go through 16-bit lanes at a time with the very
// arithmetic of the one-pixel forms above (div255 rounding, the same clamps), so a row gives exactly what
// the pixels would one by one. `alphaMul` (below 65536) scales each source alpha first, as
// Fixed::applyAlpha does; 65536 leaves it.

inline std::uint32_t scaleAlpha(std::uint32_t s, std::uint32_t alphaMul) {
    return ((s >> 24) * alphaMul + 32768) >> 16 << 24 | (s & 0x00FFFFFFu);
}

template <BlendMode B> inline void blendPixel(std::uint32_t& d, std::uint32_t s) {
    if constexpr (B == BlendMode::Normal)
        blendNormal(d, s);
    else if constexpr (B == BlendMode::Add)
        blendAdd(d, s);
    else
        blendSubtract(d, s);
}

#if defined(__SSE2__)
namespace simd {

// round(x / 255) in each 16-bit lane, for lanes up to 65025: (x + 128) x 257 / 65536 is the scalar
// form's (x + 128 + (x + 128) / 256) / 256, one fraction below 1 apart from it, so the same floor.
inline __m128i div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Each pixel's alpha x alphaMul / 65536, rounded (alphaMul < 65536).
inline __m128i scaleAlpha(__m128i s, __m128i mul) {
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i lo = _mm_mullo_epi16(a, mul), hi = _mm_mulhi_epu16(a, mul);
    const __m128i na = _mm_add_epi32(hi, _mm_srli_epi32(lo, 15)); // lo < 65536: its bit 15 rounds
    return _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(0x00FFFFFF)), _mm_slli_epi32(na, 24));
}

// Each 16-bit channel lane times its pixel's alpha lane (the two pixels of one half of a register).
inline __m128i timesAlpha(__m128i c) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);
    return _mm_mullo_epi16(c, a);
}

// The colour channels of four source pixels times their alphas / 255; alpha bytes zero.
inline __m128i weighted(__m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = div255(timesAlpha(_mm_unpacklo_epi8(s, zero)));
    const __m128i hi = div255(timesAlpha(_mm_unpackhi_epi8(s, zero)));
    return _mm_and_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(0x00FFFFFF));
}

// The colour channels of four source pixels times one alpha (in every 16-bit lane) / 255; alpha bytes 0.
inline __m128i weightedBy(__m128i s, __m128i a) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), a));
    const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), a));
    return _mm_and_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(0x00FFFFFF));
}

// s over d where every d is opaque: c = (s a + d (255 - a)) / 255, alpha 255.
inline __m128i overOpaque(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    auto half = [&](__m128i sc, __m128i dc) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sc, 0xFF), 0xFF);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(dc, _mm_sub_epi16(full, a)));
        return div255(t);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// A nonNegative Fixed for four pixels at a time. Per channel, with c x m + o + 1/2 split into 16-bit
// halves: m = mh x 65536 + ml (mh is 0 or 1), o + 32768 = oh x 65536 + ol, the result is
// hi(c x ml) + oh + c x mh + the carry of lo(c x ml) + ol; exactly Fixed::apply, clamp included.
struct Linear {
    __m128i ml, mh, oh1, ol; // 16-bit lanes in memory order b, g, r, a of two pixels; oh1 = oh + 1
    bool keepClear;

    explicit Linear(const Fixed& fx) : keepClear(fx.clearStaysClear) {
        alignas(16) std::uint16_t l[8], h[8], o1[8], o[8];
        for (int i = 0; i < 8; ++i) {
            const int c = 3 - i % 4; // lane b, g, r, a -> Fixed's a, r, g, b
            const std::uint32_t m = static_cast<std::uint32_t>(fx.mul[c]);
            const std::uint32_t off = static_cast<std::uint32_t>(fx.off[c] + 32768);
            l[i] = static_cast<std::uint16_t>(m & 0xFFFFu);
            h[i] = m >> 16 ? 0xFFFFu : 0u;
            o1[i] = static_cast<std::uint16_t>((off >> 16) + 1);
            o[i] = static_cast<std::uint16_t>(off & 0xFFFFu);
        }
        ml = _mm_load_si128(reinterpret_cast<const __m128i*>(l));
        mh = _mm_load_si128(reinterpret_cast<const __m128i*>(h));
        oh1 = _mm_load_si128(reinterpret_cast<const __m128i*>(o1));
        ol = _mm_load_si128(reinterpret_cast<const __m128i*>(o));
    }
    // Channels of two pixels in 16-bit lanes.
    __m128i half(__m128i c) const {
        const __m128i lo = _mm_mullo_epi16(c, ml);
        // Saturation differs from wrapping exactly when lo + ol carries; the compare is -1 when not.
        const __m128i noCarry = _mm_cmpeq_epi16(_mm_adds_epu16(lo, ol), _mm_add_epi16(lo, ol));
        const __m128i r = _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epu16(c, ml), oh1), noCarry);
        return _mm_add_epi16(r, _mm_and_si128(c, mh));
    }
    __m128i apply(__m128i p) const {
        const __m128i zero = _mm_setzero_si128();
        __m128i r = _mm_packus_epi16(half(_mm_unpacklo_epi8(p, zero)), half(_mm_unpackhi_epi8(p, zero)));
        if (keepClear) // a clear texel stays out (0, which every blend leaves out)
            r = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), zero), r);
        return r;
    }
};

// s over d with one alpha a (in every 16-bit lane) for every s, every d opaque.
inline __m128i overOpaqueBy(__m128i s, __m128i d, __m128i a) {
    const __m128i zero = _mm_setzero_si128(), ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    auto half = [&](__m128i sc, __m128i dc) {
        return div255(_mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(dc, ia)));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// Bit i set when pixel i's alpha is 255 (resp. 0).
inline int opaqueMask(__m128i p) {
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_set1_epi32(255))));
}
inline int clearMask(__m128i p) {
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_setzero_si128())));
}

} // namespace simd
#endif

// What blendRow does from pixel i on, four at a time and then one by one.
template <BlendMode B, bool ScaleAlpha>
inline void blendRowFrom(std::uint32_t* d, const std::uint32_t* s, int i, int n, std::uint32_t alphaMul) {
#if defined(__SSE2__)
    const __m128i mul = _mm_set1_epi32(static_cast<int>(alphaMul));
    // What an opaque texel's alpha becomes: for Add and Subtract every opaque texel is then weighted
    // alike, and white ones (the lighting overlay away from its lights) by a constant.
    const std::uint32_t solid = ScaleAlpha ? scaleAlpha(0xFF000000u, alphaMul) >> 24 : 255;
    const __m128i solid16 = _mm_set1_epi16(static_cast<short>(solid));
    const __m128i white = _mm_set1_epi32(static_cast<int>(solid * 0x010101u));
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if constexpr (B != BlendMode::Normal) {
            if (simd::opaqueMask(sv) == 15) {
                __m128i w;
                if (_mm_movemask_epi8(_mm_cmpeq_epi8(sv, _mm_set1_epi8(-1))) == 0xFFFF)
                    w = white;
                else if (!ScaleAlpha)
                    w = _mm_and_si128(sv, _mm_set1_epi32(0x00FFFFFF));
                else
                    w = simd::weightedBy(sv, solid16);
                auto* dp = reinterpret_cast<__m128i*>(d + i);
                const __m128i dv = _mm_loadu_si128(dp);
                _mm_storeu_si128(dp, B == BlendMode::Add ? _mm_adds_epu8(dv, w) : _mm_subs_epu8(dv, w));
                continue;
            }
        }
        if constexpr (B == BlendMode::Normal && ScaleAlpha) {
            // A faded picture's opaque texels all take one alpha; its clear ones leave the target.
            const __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), _mm_set1_epi32(255));
            const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), _mm_setzero_si128());
            const int om = _mm_movemask_ps(_mm_castsi128_ps(opaque));
            if ((om | _mm_movemask_ps(_mm_castsi128_ps(clear))) == 15) {
                if (om == 0) continue;
                auto* dp = reinterpret_cast<__m128i*>(d + i);
                const __m128i dv = _mm_loadu_si128(dp);
                if (simd::opaqueMask(dv) == 15) {
                    const __m128i o = simd::overOpaqueBy(sv, dv, solid16);
                    _mm_storeu_si128(dp,
                                     _mm_or_si128(_mm_and_si128(opaque, o), _mm_andnot_si128(opaque, dv)));
                    continue;
                }
            }
        }
        if constexpr (ScaleAlpha) sv = simd::scaleAlpha(sv, mul);
        const int clear = simd::clearMask(sv);
        if (clear == 15) continue;
        auto* dp = reinterpret_cast<__m128i*>(d + i);
        if constexpr (B == BlendMode::Normal) {
            const int opaque = simd::opaqueMask(sv);
            if (opaque == 15) {
                _mm_storeu_si128(dp, sv);
                continue;
            }
            const __m128i dv = _mm_loadu_si128(dp);
            if ((opaque | clear) == 15) {
                // Only opaque and clear texels (a picture with holes): each pixel is the one or the other.
                const __m128i keep = _mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), _mm_set1_epi32(255));
                _mm_storeu_si128(dp, _mm_or_si128(_mm_and_si128(keep, sv), _mm_andnot_si128(keep, dv)));
            } else if (simd::opaqueMask(dv) == 15) {
                _mm_storeu_si128(dp, simd::overOpaque(sv, dv));
            } else {
                // A target that is not opaque everywhere takes the exact straight-alpha form per pixel.
                alignas(16) std::uint32_t t[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(t), sv);
                for (int k = 0; k < 4; ++k) blendNormal(d[i + k], t[k]);
            }
        } else {
            const __m128i dv = _mm_loadu_si128(dp);
            const __m128i w = simd::weighted(sv);
            _mm_storeu_si128(dp, B == BlendMode::Add ? _mm_adds_epu8(dv, w) : _mm_subs_epu8(dv, w));
        }
    }
#endif
    for (; i < n; ++i) blendPixel<B>(d[i], ScaleAlpha ? scaleAlpha(s[i], alphaMul) : s[i]);
}

#if defined(__SSE2__)
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VH2_RASTER_WIDE 1
// Eight pixels at a time where the processor has AVX2 (picked at run time; the build assumes SSE2 only),
// for the two heaviest kernels: Normal blends and tints. The arithmetic is the four-pixel one's, lane for
// lane.
namespace wide {

#define VH2_WIDE __attribute__((target("avx2")))

// Whether the wide kernels run; tests turn them off to check the four-pixel ones.
inline bool& enabled() {
    static bool on = __builtin_cpu_supports("avx2");
    return on;
}

VH2_WIDE inline __m256i div255(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
VH2_WIDE inline int opaqueMask(__m256i p) {
    return _mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_srli_epi32(p, 24), _mm256_set1_epi32(255))));
}
VH2_WIDE inline int clearMask(__m256i p) {
    return _mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_srli_epi32(p, 24), _mm256_setzero_si256())));
}
VH2_WIDE inline __m256i scaleAlpha(__m256i s, __m256i mul) {
    const __m256i a = _mm256_srli_epi32(s, 24);
    const __m256i lo = _mm256_mullo_epi16(a, mul), hi = _mm256_mulhi_epu16(a, mul);
    const __m256i na = _mm256_add_epi32(hi, _mm256_srli_epi32(lo, 15));
    return _mm256_or_si256(_mm256_and_si256(s, _mm256_set1_epi32(0x00FFFFFF)), _mm256_slli_epi32(na, 24));
}
// (s a + d (255 - a)) / 255 for channels in 16-bit lanes, a in every lane of its pixel.
VH2_WIDE inline __m256i mix(__m256i sc, __m256i dc, __m256i a) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(sc, a),
                                       _mm256_mullo_epi16(dc, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    return div255(t);
}
VH2_WIDE inline __m256i alphaLanes(__m256i c) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xFF), 0xFF);
}
// s over opaque d: with each texel's own alpha, or with `a` for all when given.
VH2_WIDE inline __m256i overOpaque(__m256i s, __m256i d, const __m256i* a) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sl = _mm256_unpacklo_epi8(s, zero), sh = _mm256_unpackhi_epi8(s, zero);
    const __m256i lo = mix(sl, _mm256_unpacklo_epi8(d, zero), a ? *a : alphaLanes(sl));
    const __m256i hi = mix(sh, _mm256_unpackhi_epi8(d, zero), a ? *a : alphaLanes(sh));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}
VH2_WIDE inline __m256i select(__m256i keep, __m256i a, __m256i b) {
    return _mm256_or_si256(_mm256_and_si256(keep, a), _mm256_andnot_si256(keep, b));
}

// The Normal blend of the first n / 8 x 8 pixels, as blendRow does them; returns how many it did. Reversed:
// the texels are read leftward from s (a mirrored row), s[0], s[-1], ...
template <bool ScaleAlpha, bool Reversed = false>
VH2_WIDE int blendNormal8(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t alphaMul,
                          std::uint32_t solid) {
    const __m256i mul = _mm256_set1_epi32(static_cast<int>(alphaMul));
    const __m256i solid16 = _mm256_set1_epi16(static_cast<short>(solid));
    const __m256i full = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv;
        if constexpr (Reversed)
            sv = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7)),
                                             _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        else
            sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        auto* dp = reinterpret_cast<__m256i*>(d + i);
        if constexpr (ScaleAlpha) {
            const __m256i a = _mm256_srli_epi32(sv, 24);
            const __m256i opaque = _mm256_cmpeq_epi32(a, full);
            const int om = _mm256_movemask_ps(_mm256_castsi256_ps(opaque));
            const int cm =
                _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, _mm256_setzero_si256())));
            if ((om | cm) == 255) {
                if (om == 0) continue;
                const __m256i dv = _mm256_loadu_si256(dp);
                if (opaqueMask(dv) == 255) {
                    _mm256_storeu_si256(dp, select(opaque, overOpaque(sv, dv, &solid16), dv));
                    continue;
                }
            }
            sv = scaleAlpha(sv, mul);
        }
        const int clear = clearMask(sv);
        if (clear == 255) continue;
        const int opaque = opaqueMask(sv);
        if (opaque == 255) {
            _mm256_storeu_si256(dp, sv);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(dp);
        if ((opaque | clear) == 255) {
            _mm256_storeu_si256(dp, select(_mm256_cmpeq_epi32(_mm256_srli_epi32(sv, 24), full), sv, dv));
        } else if (opaqueMask(dv) == 255) {
            _mm256_storeu_si256(dp, overOpaque(sv, dv, nullptr));
        } else {
            alignas(32) std::uint32_t t[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(t), sv);
            for (int k = 0; k < 8; ++k) blendNormal(d[i + k], t[k]);
        }
    }
    return i;
}

// blendRows for Normal: every row's eights here, the rest as blendRowFrom does them.
template <bool ScaleAlpha>
VH2_WIDE void blendNormalRows8(std::uint32_t* d, int ds, const std::uint32_t* s, int ss, int n, int h,
                               std::uint32_t alphaMul) {
    const std::uint32_t solid = ScaleAlpha ? raster::scaleAlpha(0xFF000000u, alphaMul) >> 24 : 255;
    for (int y = 0; y < h; ++y, d += ds, s += ss) {
        const int i = blendNormal8<ScaleAlpha>(d, s, n, alphaMul, solid);
        if (i < n) blendRowFrom<BlendMode::Normal, ScaleAlpha>(d, s, i, n, alphaMul);
    }
}
// The same with every row mirrored: s points at the first row's rightmost texel, read leftward.
template <bool ScaleAlpha>
VH2_WIDE void blendNormalRowsReversed8(std::uint32_t* d, int ds, const std::uint32_t* s, int ss, int n, int h,
                                       std::uint32_t alphaMul) {
    const std::uint32_t solid = ScaleAlpha ? raster::scaleAlpha(0xFF000000u, alphaMul) >> 24 : 255;
    for (int y = 0; y < h; ++y, d += ds, s += ss) {
        const int i = blendNormal8<ScaleAlpha, true>(d, s, n, alphaMul, solid);
        if (i == n) continue;
        std::uint32_t rest[8];
        for (int k = i; k < n; ++k) rest[k - i] = s[-k];
        blendRowFrom<BlendMode::Normal, ScaleAlpha>(d + i, rest, 0, n - i, alphaMul);
    }
}

// Linear::half and apply, eight pixels at a time; returns how many of the n it did.
VH2_WIDE inline __m256i linearHalf(__m256i c, __m256i ml, __m256i mh, __m256i oh1, __m256i ol) {
    const __m256i lo = _mm256_mullo_epi16(c, ml);
    const __m256i noCarry = _mm256_cmpeq_epi16(_mm256_adds_epu16(lo, ol), _mm256_add_epi16(lo, ol));
    const __m256i r = _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(c, ml), oh1), noCarry);
    return _mm256_add_epi16(r, _mm256_and_si256(c, mh));
}
VH2_WIDE inline int shade8(const simd::Linear& lin, std::uint32_t* p, int n) {
    const __m256i ml = _mm256_broadcastsi128_si256(lin.ml), mh = _mm256_broadcastsi128_si256(lin.mh);
    const __m256i oh1 = _mm256_broadcastsi128_si256(lin.oh1), ol = _mm256_broadcastsi128_si256(lin.ol);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* q = reinterpret_cast<__m256i*>(p + i);
        const __m256i v = _mm256_loadu_si256(q);
        __m256i r = _mm256_packus_epi16(linearHalf(_mm256_unpacklo_epi8(v, zero), ml, mh, oh1, ol),
                                        linearHalf(_mm256_unpackhi_epi8(v, zero), ml, mh, oh1, ol));
        if (lin.keepClear) r = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(v, 24), zero), r);
        _mm256_storeu_si256(q, r);
    }
    return i;
}

#undef VH2_WIDE

} // namespace wide
#endif
#endif

// Blends n source pixels onto n target pixels, each source alpha scaled first when ScaleAlpha.
template <BlendMode B, bool ScaleAlpha>
inline void blendRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t alphaMul) {
    int i = 0;
#if defined(VH2_RASTER_WIDE)
    if constexpr (B == BlendMode::Normal)
        if (n >= 8 && wide::enabled())
            i = wide::blendNormal8<ScaleAlpha>(d, s, n, alphaMul,
                                               ScaleAlpha ? scaleAlpha(0xFF000000u, alphaMul) >> 24 : 255);
#endif
    blendRowFrom<B, ScaleAlpha>(d, s, i, n, alphaMul);
}

// h rows of n: as many blendRow calls, strides apart, in one.
template <BlendMode B, bool ScaleAlpha>
inline void blendRows(std::uint32_t* d, int ds, const std::uint32_t* s, int ss, int n, int h,
                      std::uint32_t alphaMul) {
#if defined(VH2_RASTER_WIDE)
    if constexpr (B == BlendMode::Normal)
        if (n >= 8 && wide::enabled()) {
            wide::blendNormalRows8<ScaleAlpha>(d, ds, s, ss, n, h, alphaMul);
            return;
        }
#endif
    for (int y = 0; y < h; ++y, d += ds, s += ss) blendRow<B, ScaleAlpha>(d, s, n, alphaMul);
}

// n target pixels under one source pixel, already shaded: the very per-pixel arithmetic of blendRow, the
// source's share worked out once.
template <BlendMode B> inline void blendConstant(std::uint32_t* d, std::uint32_t s, int n) {
    const std::uint32_t a = s >> 24;
    if (a == 0 || n <= 0) return;
    if constexpr (B == BlendMode::Normal) {
        if (a == 255) {
            std::fill(d, d + n, s);
            return;
        }
        for (int i = 0; i < n; ++i) blendNormal(d[i], s);
    } else {
        // What each channel gains or loses: the source channel x alpha, as blendAdd and blendSubtract have
        // it.
        const std::uint32_t w =
            div255(((s >> 16) & 255) * a) << 16 | div255(((s >> 8) & 255) * a) << 8 | div255((s & 255) * a);
        int i = 0;
#if defined(__SSE2__)
        const __m128i wv = _mm_set1_epi32(static_cast<int>(w));
        for (; i + 4 <= n; i += 4) {
            auto* dp = reinterpret_cast<__m128i*>(d + i);
            const __m128i dv = _mm_loadu_si128(dp);
            _mm_storeu_si128(dp, B == BlendMode::Add ? _mm_adds_epu8(dv, wv) : _mm_subs_epu8(dv, wv));
        }
#endif
        for (; i < n; ++i) blendPixel<B>(d[i], s);
    }
}

enum class Shade { None, Alpha, Vector, Arithmetic, Table };

// One draw's pixel work, a row at a time: optional transform, then the blend. A row's tints are worked
// out into a small buffer first, then blended as a run; an alpha-only change rides inside the blend.
template <BlendMode B, Shade S> struct Painter {
    const Fixed* fx;
    const Lut* lut = nullptr;
#if defined(__SSE2__)
    const simd::Linear* linear = nullptr;
#endif
    static constexpr int kChunk = 64;
    // Whether texels need a pass of their own before blending.
    static constexpr bool shades = S == Shade::Vector || S == Shade::Arithmetic || S == Shade::Table;

    // The tint of n texels in place (nothing for None and Alpha). A clear texel that stays clear becomes 0,
    // which every blend leaves out.
    void shade(std::uint32_t* p, int n) const {
        int i = 0;
#if defined(__SSE2__)
#if defined(VH2_RASTER_WIDE)
        if constexpr (S == Shade::Vector)
            if (n >= 8 && wide::enabled()) i = wide::shade8(*linear, p, n);
#endif
        if constexpr (S == Shade::Vector)
            for (; i + 4 <= n; i += 4) {
                auto* q = reinterpret_cast<__m128i*>(p + i);
                _mm_storeu_si128(q, linear->apply(_mm_loadu_si128(q)));
            }
#endif
        if constexpr (shades) {
            const bool keepClear = fx->clearStaysClear;
            for (; i < n; ++i) {
                const std::uint32_t s = p[i];
                if (keepClear && (s >> 24) == 0)
                    p[i] = 0;
                else if constexpr (S == Shade::Table)
                    p[i] = lut->apply(s);
                else
                    p[i] = fx->apply(s);
            }
        }
    }
    // Blends n texels already shaded.
    void blend(std::uint32_t* out, const std::uint32_t* in, int n) const {
        if constexpr (S == Shade::Alpha)
            blendRow<B, true>(out, in, n, static_cast<std::uint32_t>(fx->mul[0]));
        else
            blendRow<B, false>(out, in, n, 65536);
    }
    // n texels in reading order.
    void row(std::uint32_t* out, const std::uint32_t* in, int n) const {
        if constexpr (!shades) {
            blend(out, in, n);
        } else {
            std::uint32_t buf[kChunk];
            for (int i = 0; i < n; i += kChunk) {
                const int m = std::min(kChunk, n - i);
                std::copy_n(in + i, m, buf);
                shade(buf, m);
                blend(out + i, buf, m);
            }
        }
    }
    // n texels read leftward from `in` (a mirrored row).
    void rowReversed(std::uint32_t* out, const std::uint32_t* in, int n) const {
        std::uint32_t buf[kChunk];
        for (int i = 0; i < n; i += kChunk) {
            const int m = std::min(kChunk, n - i);
            for (int k = 0; k < m; ++k) buf[k] = in[-(i + k)];
            shade(buf, m);
            blend(out + i, buf, m);
        }
    }
    // h rows of n texels read leftward from `in` (mirrored rows), strides apart.
    void blockReversed(std::uint32_t* out, int outStride, const std::uint32_t* in, int inStride, int n,
                       int h) const {
#if defined(VH2_RASTER_WIDE)
        if constexpr (!shades && B == BlendMode::Normal)
            if (n >= 8 && wide::enabled()) {
                wide::blendNormalRowsReversed8<S == Shade::Alpha>(
                    out, outStride, in, inStride, n, h,
                    S == Shade::Alpha ? static_cast<std::uint32_t>(fx->mul[0]) : 65536);
                return;
            }
#endif
        for (int y = 0; y < h; ++y, out += outStride, in += inStride) rowReversed(out, in, n);
    }
    // h rows of n texels, strides apart.
    void block(std::uint32_t* out, int outStride, const std::uint32_t* in, int inStride, int n, int h) const {
        if constexpr (!shades) {
            blendRows<B, S == Shade::Alpha>(out, outStride, in, inStride, n, h,
                                            S == Shade::Alpha ? static_cast<std::uint32_t>(fx->mul[0])
                                                              : 65536);
        } else {
            for (int y = 0; y < h; ++y, out += outStride, in += inStride) row(out, in, n);
        }
    }
    // n target pixels under one texel.
    void constant(std::uint32_t* out, std::uint32_t texel, int n) const {
        if constexpr (S == Shade::Alpha) {
            texel = scaleAlpha(texel, static_cast<std::uint32_t>(fx->mul[0]));
        } else if constexpr (shades) {
            if (fx->clearStaysClear && (texel >> 24) == 0) return;
            texel = S == Shade::Table ? lut->apply(texel) : fx->apply(texel);
        }
        blendConstant<B>(out, texel, n);
    }
    // Whether opaque texels may be copied as they are.
    static constexpr bool copiesOpaque = B == BlendMode::Normal && S == Shade::None;
};

template <BlendMode B, typename F> void dispatchShade(const Fixed& fx, long long pixels, F&& f) {
    if (fx.identity) {
        f(Painter<B, Shade::None>{&fx});
    } else if (fx.alphaOnly) {
        f(Painter<B, Shade::Alpha>{&fx});
#if defined(__SSE2__)
    } else if (fx.nonNegative()) {
        const simd::Linear linear(fx);
        f(Painter<B, Shade::Vector>{&fx, nullptr, &linear});
#endif
    } else if (pixels >= 4096) { // building the table costs about as much as 1000 pixels
        const Lut lut(fx);
        f(Painter<B, Shade::Table>{&fx, &lut});
    } else {
        f(Painter<B, Shade::Arithmetic>{&fx});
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

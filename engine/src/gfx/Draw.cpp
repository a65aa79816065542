#include "engine/gfx/Draw.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Raster.h"

namespace engine::gfx {
namespace {

using raster::clampToInt;

std::int32_t toFixed(double v, double limit) {
    if (v == 0 || v == 1) return v == 1 ? 65536 : 0; // the identity's fields, on every draw
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -limit, limit);
    // std::lround, halves away from zero, without the library call: the value is far below 2^52, so the
    // part cut off is exact.
    const double r = v * 65536.0;
    auto i = static_cast<std::int64_t>(r);
    const double cut = r - static_cast<double>(i);
    if (cut >= 0.5)
        ++i;
    else if (cut <= -0.5)
        --i;
    return static_cast<std::int32_t>(i);
}

// std::ceil and std::floor for a value the target's pixels can hold (clampToInt takes the rest), without
// the library call.
inline double ceilOf(double v) {
    if (!(v > -1e9 && v < 1e9)) return std::ceil(v);
    const auto i = static_cast<double>(static_cast<std::int64_t>(v));
    return v > i ? i + 1 : i;
}
inline double floorOf(double v) {
    if (!(v > -1e9 && v < 1e9)) return std::floor(v);
    const auto i = static_cast<double>(static_cast<std::int64_t>(v));
    return v < i ? i - 1 : i;
}

// Division rounding down and up, for a positive divisor.
inline std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
inline std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
    return -floorDiv(-n, d);
}

// Narrows the steps [k0, k1) to those k where lo <= a + k * d < hi. A line of evenly stepped values
// meets an interval in one run of steps, so a turned picture's row is found without testing each pixel.
void stepsInside(std::int64_t a, std::int64_t d, std::int64_t lo, std::int64_t hi, std::int64_t& k0,
                 std::int64_t& k1) {
    if (d == 0) {
        if (a < lo || a >= hi) k1 = k0;
        return;
    }
    const std::int64_t first = d > 0 ? ceilDiv(lo - a, d) : ceilDiv(a - (hi - 1), -d);
    const std::int64_t last = d > 0 ? floorDiv(hi - 1 - a, d) : floorDiv(a - lo, -d);
    k0 = std::max(k0, first);
    k1 = std::min(k1, last + 1);
}

// cos and sin of an angle in degrees, exact at multiples of 90 so quarter turns map pixels exactly.
void turn(double degrees, double& c, double& s) {
    if (degrees == 0) { // the common case, without the library's remainder
        c = 1, s = 0;
        return;
    }
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    if (a == 0)
        c = 1, s = 0;
    else if (a == 90)
        c = 0, s = 1;
    else if (a == 180)
        c = -1, s = 0;
    else if (a == 270)
        c = 0, s = -1;
    else {
        const double r = a * 3.14159265358979323846 / 180.0;
        c = std::cos(r);
        s = std::sin(r);
    }
}

bool plain(const Placement& at) {
    if (at.scaleX != 1 || at.scaleY != 1) return false;
    return at.angle == 0 || std::fmod(at.angle, 360.0) == 0;
}

// Forward map of a frame point (in the shown, possibly mirrored, frame) to the target:
// target = pivotTarget + R(angle) * S * (u - origin), R turning counter-clockwise on screen (y down).
struct Affine {
    double m00, m01, m10, m11; // forward
    double i00, i01, i10, i11; // inverse
};

bool affineOf(const Placement& at, Affine& out) {
    const double sx = at.scaleX, sy = at.scaleY;
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0 || !std::isfinite(at.angle))
        return false;
    double c, s;
    turn(at.angle, c, s);
    out.m00 = c * sx, out.m01 = s * sy;
    out.m10 = -s * sx, out.m11 = c * sy;
    out.i00 = c / sx, out.i01 = -s / sx;
    out.i10 = s / sy, out.i11 = c / sy;
    return true;
}

// Target extent [x0, x1) x [y0, y1) of the general path, in doubles.
void extent(const Affine& m, const Placement& at, int fw, int fh, double& x0, double& y0, double& x1,
            double& y1) {
    const double us[2] = {-at.originX, fw - at.originX};
    const double vs[2] = {-at.originY, fh - at.originY};
    x0 = y0 = INFINITY;
    x1 = y1 = -INFINITY;
    for (double u : us)
        for (double v : vs) {
            const double tx = at.x + m.m00 * u + m.m01 * v;
            const double ty = at.y + m.m10 * u + m.m11 * v;
            x0 = std::min(x0, tx), x1 = std::max(x1, tx);
            y0 = std::min(y0, ty), y1 = std::max(y1, ty);
        }
}

// Frames worked out once and then drawn as they are. A frame of a picture at a version, shaded by a
// transform, is the same texels every time (the lights, every frame, in their colours); laid over one
// colour it is the same pixels every time (a light on the bare white of the lighting overlay). The texels
// are Fixed::apply's and the blend blendNormal's, the very arithmetic the draw would do, so the pixels are
// the same. Only frames large enough for the work to cost more than the lookup are kept, within a budget.
class FrameCache {
  public:
    // The frame shaded by fx, and laid over `under` (0xAARRGGBB) unless `over` is false.
    const Canvas& get(const Canvas& source, const Rect& frame, const raster::Fixed& fx, bool over,
                      std::uint32_t under) {
        for (const std::unique_ptr<Entry>& e : entries_)
            if (e->source == &source && e->version == source.version() && e->frame == frame &&
                e->over == over && (!over || e->under == under) && same(*e, fx)) {
                e->used = ++clock_;
                return e->made;
            }
        return add(source, frame, fx, over, under);
    }
    // Whether a frame is worth keeping.
    static bool worth(const Rect& frame) {
        const long long area = static_cast<long long>(frame.w) * frame.h;
        return area >= 1024 && area * 4 <= static_cast<long long>(kBudget) / 4;
    }

  private:
    static constexpr std::size_t kEntries = 48, kBudget = 6u << 20;
    struct Entry {
        const Canvas* source = nullptr;
        std::uint64_t version = 0, used = 0;
        Rect frame;
        std::int32_t mul[4] = {}, off[4] = {};
        bool over = false;
        std::uint32_t under = 0;
        Canvas made;
    };
    static bool same(const Entry& e, const raster::Fixed& fx) {
        return std::equal(std::begin(e.mul), std::end(e.mul), fx.mul) &&
               std::equal(std::begin(e.off), std::end(e.off), fx.off);
    }
    const Canvas& add(const Canvas& source, const Rect& frame, const raster::Fixed& fx, bool over,
                      std::uint32_t under) {
        const std::size_t bytes = static_cast<std::size_t>(frame.w) * frame.h * 4;
        // The oldest go first, never the one the frame is read from (a tinted frame laid over a colour).
        while (entries_.size() > 1 && (entries_.size() >= kEntries || held_ + bytes > kBudget)) {
            auto oldest = entries_.end();
            for (auto it = entries_.begin(); it != entries_.end(); ++it)
                if (&(*it)->made != &source && (oldest == entries_.end() || (*it)->used < (*oldest)->used))
                    oldest = it;
            if (oldest == entries_.end()) break;
            held_ -= static_cast<std::size_t>((*oldest)->made.width()) * (*oldest)->made.height() * 4;
            entries_.erase(oldest);
        }
        Entry& e = *entries_.emplace_back(std::make_unique<Entry>());
        e.source = &source, e.version = source.version(), e.frame = frame, e.used = ++clock_;
        e.over = over, e.under = under;
        std::copy(std::begin(fx.mul), std::end(fx.mul), e.mul);
        std::copy(std::begin(fx.off), std::end(fx.off), e.off);
        e.made.resize(frame.w, frame.h);
        std::uint32_t* out = e.made.data();
        for (int y = 0; y < frame.h; ++y) {
            const std::uint32_t* in =
                source.data() + static_cast<std::size_t>(frame.y + y) * source.width() + frame.x;
            for (int x = 0; x < frame.w; ++x) {
                std::uint32_t texel = fx.identity ? in[x] : fx.apply(in[x]);
                if (over) {
                    std::uint32_t d = under;
                    raster::blendNormal(d, texel);
                    texel = d;
                }
                out[static_cast<std::size_t>(y) * frame.w + x] = texel;
            }
        }
        held_ += bytes;
        return e.made;
    }
    std::vector<std::unique_ptr<Entry>> entries_; // each where it stays: a frame drawn is read in place
    std::size_t held_ = 0;
    std::uint64_t clock_ = 0;
};

FrameCache& frameCache() {
    static FrameCache cache;
    return cache;
}

// The canvas being painted on while a PaintingOnto lives (one at a time, the innermost).
PaintingOnto* painting = nullptr;

// Calls f(x0, x1, painted) for the runs of row y within [a, b), in order: painted where one of `rects`
// lies.
template <typename F> void runs(const std::vector<Rect>& rects, int y, int a, int b, F&& f) {
    struct Span {
        int from, to;
    };
    constexpr int kMost = 32;
    Span spans[kMost];
    int n = 0;
    for (const Rect& r : rects) {
        if (y < r.y || y >= r.bottom()) continue;
        const int s = std::max(r.x, a), e = std::min(r.right(), b);
        if (s >= e) continue;
        if (n == kMost) { // more than the list holds: the whole row counts as painted
            f(a, b, true);
            return;
        }
        spans[n++] = {s, e};
    }
    std::sort(spans, spans + n, [](const Span& l, const Span& r) { return l.from < r.from; });
    int at = a;
    for (int i = 0; i < n;) {
        const int s = spans[i].from;
        int e = spans[i].to;
        for (++i; i < n && spans[i].from <= e; ++i) e = std::max(e, spans[i].to);
        if (s > at) f(at, s, false);
        f(s, e, true);
        at = e;
    }
    if (at < b) f(at, b, false);
}

// Whether the rectangles' bounds cover more than half of `d`: a cheap bound of how much of it is painted.
bool mostly(const std::vector<Rect>& rects, const Rect& d) {
    if (rects.empty()) return false;
    int l = rects[0].x, t = rects[0].y, r = rects[0].right(), b = rects[0].bottom();
    for (const Rect& x : rects)
        l = std::min(l, x.x), t = std::min(t, x.y), r = std::max(r, x.right()), b = std::max(b, x.bottom());
    const Rect box = Rect{l, t, r - l, b - t}.intersect(d);
    return 2LL * box.w * box.h > 1LL * d.w * d.h;
}

} // namespace

PaintingOnto::PaintingOnto(Canvas& target, Uniform& uniform)
    : target(&target), uniform(&uniform), previous_(painting) {
    painting = this;
}

PaintingOnto::~PaintingOnto() {
    painting = previous_;
}

Rect Rect::intersect(const Rect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

// --- Colour transform ---------------------------------------------------------------------------------

ColorTransform ColorTransform::tint(TintMode mode, std::uint32_t rgb, double amount) {
    ColorTransform t;
    if (std::isnan(amount)) amount = 0;
    const double r = ((rgb >> 16) & 255) / 255.0, g = ((rgb >> 8) & 255) / 255.0, b = (rgb & 255) / 255.0;
    if (mode == TintMode::Multiply) {
        t.redMultiplier = 1 - amount * (1 - r);
        t.greenMultiplier = 1 - amount * (1 - g);
        t.blueMultiplier = 1 - amount * (1 - b);
    } else {
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
        t.redOffset = r * 255 * amount;
        t.greenOffset = g * 255 * amount;
        t.blueOffset = b * 255 * amount;
    }
    return t;
}

ColorTransform ColorTransform::then(const ColorTransform& n) const {
    ColorTransform t;
    t.redMultiplier = redMultiplier * n.redMultiplier;
    t.greenMultiplier = greenMultiplier * n.greenMultiplier;
    t.blueMultiplier = blueMultiplier * n.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * n.alphaMultiplier;
    t.redOffset = redOffset * n.redMultiplier + n.redOffset;
    t.greenOffset = greenOffset * n.greenMultiplier + n.greenOffset;
    t.blueOffset = blueOffset * n.blueMultiplier + n.blueOffset;
    t.alphaOffset = alphaOffset * n.alphaMultiplier + n.alphaOffset;
    return t;
}

bool ColorTransform::isIdentity() const {
    return raster::Fixed(*this).identity;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    return raster::Fixed(*this).apply(argb);
}

raster::Fixed::Fixed(const ColorTransform& t) {
    // Multipliers beyond +-100 and offsets beyond +-1024 change nothing visible and would overflow.
    mul[0] = toFixed(t.alphaMultiplier, 100);
    mul[1] = toFixed(t.redMultiplier, 100);
    mul[2] = toFixed(t.greenMultiplier, 100);
    mul[3] = toFixed(t.blueMultiplier, 100);
    off[0] = toFixed(t.alphaOffset, 1024);
    off[1] = toFixed(t.redOffset, 1024);
    off[2] = toFixed(t.greenOffset, 1024);
    off[3] = toFixed(t.blueOffset, 1024);
    identity = true;
    for (int i = 0; i < 4; ++i)
        if (mul[i] != 65536 || off[i] != 0) identity = false;
    clearStaysClear = off[0] < 32768;
    alphaOnly = !identity && mul[0] >= 0 && mul[0] <= 65536 && off[0] == 0;
    for (int i = 1; i < 4; ++i)
        if (mul[i] != 65536 || off[i] != 0) alphaOnly = false;
}

// --- Drawing ------------------------------------------------------------------------------------------

Rect drawBounds(const Rect& frame, const Placement& at) {
    if (frame.empty()) return {};
    if (plain(at)) {
        const double l = ceilOf(at.x - at.originX - 0.5), t = ceilOf(at.y - at.originY - 0.5);
        return {clampToInt(l), clampToInt(t), frame.w, frame.h};
    }
    Affine m;
    if (!affineOf(at, m)) return {};
    double x0, y0, x1, y1;
    extent(m, at, frame.w, frame.h, x0, y0, x1, y1);
    const int l = clampToInt(std::floor(x0)), t = clampToInt(std::floor(y0));
    const int r = clampToInt(std::ceil(x1)), b = clampToInt(std::ceil(y1));
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

void drawImage(Canvas& target, const Canvas& source, const Rect& frame, const Placement& at,
               const ColorTransform& transform, BlendMode blend, const Rect* clip) {
    Rect fr = frame.intersect(bounds(source));
    if (fr.empty() || target.empty()) return;
    Placement p = at;
    // A frame reaching outside its picture keeps its pivot on the same texel.
    p.originX -= fr.x - frame.x;
    p.originY -= fr.y - frame.y;
    Rect cl = bounds(target);
    if (clip) cl = cl.intersect(*clip);
    if (cl.empty()) return;
    const raster::Fixed fx(transform);
    if (fx.invisible()) return;
    if (!fx.identity && !fx.alphaOnly && FrameCache::worth(fr)) {
        const Canvas& tinted = frameCache().get(source, fr, fx, false, 0);
        drawImage(target, tinted, bounds(tinted), p, ColorTransform{}, blend, clip);
        return;
    }
    PaintingOnto* onto = painting && painting->target == &target ? painting : nullptr;

    const int sw = source.width();
    const std::uint32_t* src = source.data();
    std::uint32_t* dst = target.data();
    const int tw = target.width();
    const int fw = fr.w, fh = fr.h;

    if (plain(p)) {
        const Rect placed = drawBounds(fr, p);
        const Rect d = placed.intersect(cl);
        if (d.empty()) return;
        if (onto) {
            // Onto a canvas of one colour: where nothing was painted, the pixels are the frame laid over
            // that colour, worked out once.
            std::vector<Rect> painted;
            for (const Rect& r : onto->uniform->painted)
                if (!r.intersect(d).empty()) painted.push_back(r);
            const bool laying = blend == BlendMode::Normal && !p.flipped && FrameCache::worth(fr) &&
                                !mostly(painted, d); // mostly on paint, splitting rows gains nothing
            onto->uniform->painted.push_back(d);
            if (laying) {
                const Canvas& laid = frameCache().get(source, fr, fx, true, onto->uniform->colour);
                raster::dispatch(blend, fx, static_cast<long long>(d.w) * d.h, [&](auto paint) {
                    for (int y = d.y; y < d.bottom(); ++y) {
                        const int col = d.x - placed.x;
                        const std::uint32_t* row =
                            src + static_cast<std::size_t>(fr.y + y - placed.y) * sw + fr.x + col;
                        const std::uint32_t* over =
                            laid.data() + static_cast<std::size_t>(y - placed.y) * fw + col;
                        std::uint32_t* out = dst + static_cast<std::size_t>(y) * tw + d.x;
                        runs(painted, y, d.x, d.right(), [&](int x0, int x1, bool mixed) {
                            const int i = x0 - d.x, n = x1 - x0;
                            if (mixed)
                                paint.row(out + i, row + i, n);
                            else
                                std::memcpy(out + i, over + i,
                                            static_cast<std::size_t>(n) * sizeof(std::uint32_t));
                        });
                    }
                });
                return;
            }
        }
        raster::dispatch(blend, fx, static_cast<long long>(d.w) * d.h, [&](auto paint) {
            const int col = d.x - placed.x;
            if (!p.flipped) {
                paint.block(dst + static_cast<std::size_t>(d.y) * tw + d.x, tw,
                            src + static_cast<std::size_t>(fr.y + d.y - placed.y) * sw + fr.x + col, sw, d.w,
                            d.h);
                return;
            }
            paint.blockReversed(dst + static_cast<std::size_t>(d.y) * tw + d.x, tw,
                                src + static_cast<std::size_t>(fr.y + d.y - placed.y) * sw + fr.x +
                                    (fw - 1 - col),
                                sw, d.w, d.h);
        });
        return;
    }

    Affine m;
    if (!affineOf(p, m)) return;
    double ex0, ey0, ex1, ey1;
    extent(m, p, fw, fh, ex0, ey0, ex1, ey1);
    // Clip in doubles first so far-off or huge pictures cost nothing.
    if (ex1 <= cl.x || ey1 <= cl.y || ex0 >= cl.right() || ey0 >= cl.bottom()) return;
    const int x0 = std::max(cl.x, clampToInt(std::floor(ex0))),
              x1 = std::min(cl.right(), clampToInt(std::ceil(ex1)));
    const int y0 = std::max(cl.y, clampToInt(std::floor(ey0))),
              y1 = std::min(cl.bottom(), clampToInt(std::ceil(ey1)));
    if (x1 <= x0 || y1 <= y0) return;

    const std::uint32_t* base = src + static_cast<std::size_t>(fr.y) * sw + fr.x;
    const long long area = static_cast<long long>(x1 - x0) * (y1 - y0);

    if (m.m01 == 0 && m.m10 == 0) {
        // Scaled but not turned: the texel column depends on x only and the row on y only, so both are
        // looked up once per draw. The scratch buffers keep their capacity between draws.
        static thread_local std::vector<int> cols, rows;
        cols.resize(static_cast<std::size_t>(x1 - x0));
        rows.resize(static_cast<std::size_t>(y1 - y0));
        int cx0 = x1, cx1 = x0; // the columns that hit the frame (a contiguous run)
        for (int x = x0; x < x1; ++x) {
            const double u = floorOf(p.originX + m.i00 * (x + 0.5 - p.x));
            if (u < 0 || u >= fw) continue;
            const int col = static_cast<int>(u);
            cols[static_cast<std::size_t>(x - x0)] = p.flipped ? fw - 1 - col : col;
            cx0 = std::min(cx0, x), cx1 = std::max(cx1, x + 1);
        }
        int ry0 = y1, ry1 = y0;
        for (int y = y0; y < y1; ++y) {
            const double v = floorOf(p.originY + m.i11 * (y + 0.5 - p.y));
            if (v < 0 || v >= fh) continue;
            rows[static_cast<std::size_t>(y - y0)] = static_cast<int>(v);
            ry0 = std::min(ry0, y), ry1 = std::max(ry1, y + 1);
        }
        if (cx1 <= cx0 || ry1 <= ry0) return;
        if (onto) onto->uniform->painted.push_back({cx0, ry0, cx1 - cx0, ry1 - ry0});
        const int* colAt = cols.data() - x0;
        const auto [uMin, uMax] = std::minmax_element(colAt + cx0, colAt + cx1);
        const int u0 = *uMin, span = *uMax - u0 + 1;
        // A texel row is fetched and tinted once for all the target rows it covers; when the picture is
        // enlarged, its texels are tinted before they are spread.
        const bool tintFirst = span < cx1 - cx0;
        static thread_local std::vector<std::uint32_t> line, tinted;
        line.resize(static_cast<std::size_t>(cx1 - cx0));
        if (tintFirst) tinted.resize(static_cast<std::size_t>(span));
        raster::dispatch(blend, fx, area, [&](auto paint) {
            int lineRow = -1;
            for (int y = ry0; y < ry1; ++y) {
                const int v = rows[static_cast<std::size_t>(y - y0)];
                if (v != lineRow) {
                    const std::uint32_t* texels = base + static_cast<std::size_t>(v) * sw;
                    if (tintFirst && decltype(paint)::shades) {
                        std::copy_n(texels + u0, span, tinted.data());
                        paint.shade(tinted.data(), span);
                        const std::uint32_t* at = tinted.data() - u0;
                        for (int x = cx0; x < cx1; ++x)
                            line[static_cast<std::size_t>(x - cx0)] = at[colAt[x]];
                    } else {
                        for (int x = cx0; x < cx1; ++x)
                            line[static_cast<std::size_t>(x - cx0)] = texels[colAt[x]];
                        paint.shade(line.data(), cx1 - cx0);
                    }
                    lineRow = v;
                }
                paint.blend(dst + static_cast<std::size_t>(y) * tw + cx0, line.data(), cx1 - cx0);
            }
        });
        return;
    }

    if (onto) onto->uniform->painted.push_back({x0, y0, x1 - x0, y1 - y0});
    const std::int64_t du = std::llround(m.i00 * 65536.0), dv = std::llround(m.i10 * 65536.0);
    raster::dispatch(blend, fx, area, [&](auto paint) {
        // A target row meets the picture in one run of pixels, found from the steps; its texels are
        // gathered a chunk at a time, then tinted and blended as rows.
        constexpr int kChunk = decltype(paint)::kChunk;
        std::uint32_t run[kChunk];
        for (int y = y0; y < y1; ++y) {
            const double dy = y + 0.5 - p.y, dx = x0 + 0.5 - p.x;
            std::int64_t u = std::llround((p.originX + m.i00 * dx + m.i01 * dy) * 65536.0);
            std::int64_t v = std::llround((p.originY + m.i10 * dx + m.i11 * dy) * 65536.0);
            std::int64_t k0 = 0, k1 = x1 - x0;
            stepsInside(u, du, 0, static_cast<std::int64_t>(fw) << 16, k0, k1);
            stepsInside(v, dv, 0, static_cast<std::int64_t>(fh) << 16, k0, k1);
            if (k0 >= k1) continue;
            u += k0 * du, v += k0 * dv;
            std::uint32_t* out = dst + static_cast<std::size_t>(y) * tw + x0;
            for (std::int64_t k = k0; k < k1;) {
                const int n = static_cast<int>(std::min<std::int64_t>(kChunk, k1 - k));
                for (int i = 0; i < n; ++i, u += du, v += dv) {
                    const std::int64_t iu = u >> 16, iv = v >> 16;
                    assert(iu >= 0 && iv >= 0 && iu < fw && iv < fh);
                    const std::int64_t col = p.flipped ? fw - 1 - iu : iu;
                    run[i] = base[static_cast<std::size_t>(iv) * sw + static_cast<std::size_t>(col)];
                }
                paint.shade(run, n);
                paint.blend(out + k, run, n);
                k += n;
            }
        }
    });
}

bool plainPlacement(const Placement& at) {
    return plain(at) && !at.flipped;
}

void drawUniform(Canvas& target, const Canvas& source, const Uniform& uniform, const Placement& at,
                 const ColorTransform& transform, BlendMode blend) {
    const Rect fr = bounds(source);
    if (fr.empty() || target.empty()) return;
    if (!plainPlacement(at)) {
        drawImage(target, source, fr, at, transform, blend);
        return;
    }
    const raster::Fixed fx(transform);
    if (fx.invisible()) return;
    PaintingOnto* onto = painting && painting->target == &target ? painting : nullptr;
    const Rect placed = drawBounds(fr, at);
    const Rect d = placed.intersect(bounds(target));
    if (d.empty()) return;
    // The painted rectangles where they land on the target.
    std::vector<Rect> painted;
    for (const Rect& r : uniform.painted) {
        const Rect t{r.x + placed.x, r.y + placed.y, r.w, r.h};
        if (!t.intersect(d).empty()) painted.push_back(t);
    }
    // Mostly painted: splitting the rows gains nothing.
    if (mostly(painted, d)) {
        drawImage(target, source, fr, at, transform, blend);
        return;
    }
    const int sw = source.width(), tw = target.width();
    const std::uint32_t* src = source.data();
    std::uint32_t* dst = target.data();
    raster::dispatch(blend, fx, static_cast<long long>(d.w) * d.h, [&](auto paint) {
        for (int y = d.y; y < d.bottom(); ++y) {
            const std::uint32_t* row = src + static_cast<std::size_t>(y - placed.y) * sw - placed.x;
            std::uint32_t* out = dst + static_cast<std::size_t>(y) * tw;
            runs(painted, y, d.x, d.right(), [&](int x0, int x1, bool mixed) {
                if (mixed) {
                    paint.row(out + x0, row + x0, x1 - x0);
                    return;
                }
                paint.constant(out + x0, uniform.colour, x1 - x0);
            });
        }
    });
    if (onto) onto->uniform->painted.push_back(d);
}

// --- Rectangles -----------------------------------------------------------------------------------------

void fillRect(Canvas& target, const Rect& rect, std::uint32_t argb) {
    const Rect d = rect.intersect(bounds(target));
    if (d.empty()) return;
    for (int y = d.y; y < d.bottom(); ++y) {
        std::uint32_t* row = target.data() + static_cast<std::size_t>(y) * target.width() + d.x;
        std::fill(row, row + d.w, argb);
    }
}

void blendRect(Canvas& target, const Rect& rect, std::uint32_t rgb, double alpha, BlendMode blend) {
    const Rect d = rect.intersect(bounds(target));
    if (d.empty() || !(alpha > 0)) return;
    const std::uint32_t a = raster::clamp255(std::llround(std::min(alpha, 1.0) * 255));
    const std::uint32_t s = a << 24 | (rgb & 0xFFFFFFu);
    const raster::Fixed none{ColorTransform{}};
    std::uint32_t run[64];
    std::fill_n(run, 64, s);
    raster::dispatch(blend, none, static_cast<long long>(d.w) * d.h, [&](auto paint) {
        for (int y = d.y; y < d.bottom(); ++y) {
            std::uint32_t* row = target.data() + static_cast<std::size_t>(y) * target.width() + d.x;
            for (int i = 0; i < d.w; i += 64) paint.row(row + i, run, std::min(64, d.w - i));
        }
    });
}

void copyPixels(Canvas& target, int x, int y, const Canvas& source, const Rect& from, CopyMode mode) {
    const Rect fr = from.intersect(bounds(source));
    if (fr.empty()) return;
    // Shift the destination by what the source clip cut away, then clip against the target.
    const Rect placed{x + fr.x - from.x, y + fr.y - from.y, fr.w, fr.h};
    const Rect d = placed.intersect(bounds(target));
    if (d.empty()) return;
    const int sx = fr.x + d.x - placed.x, sy = fr.y + d.y - placed.y;
    // A copy within one canvas moving down must go bottom-up so it reads rows before overwriting them.
    const bool upward = &target == &source && d.y > sy;
    for (int i = 0; i < d.h; ++i) {
        const int row = upward ? d.h - 1 - i : i;
        const std::uint32_t* in = source.data() + static_cast<std::size_t>(sy + row) * source.width() + sx;
        std::uint32_t* out = target.data() + static_cast<std::size_t>(d.y + row) * target.width() + d.x;
        switch (mode) {
        case CopyMode::Replace:
            std::memmove(out, in, static_cast<std::size_t>(d.w) * sizeof(std::uint32_t));
            break;
        case CopyMode::Opaque:
            for (int i = 0; i < d.w; ++i) {
                const std::uint32_t p = in[i], a = p >> 24;
                const std::uint32_t r = raster::div255(((p >> 16) & 255) * a);
                const std::uint32_t g = raster::div255(((p >> 8) & 255) * a);
                const std::uint32_t b = raster::div255((p & 255) * a);
                out[i] = 0xFF000000u | r << 16 | g << 8 | b;
            }
            break;
        case CopyMode::Blend:
            if (&target == &source) // a run may read what it has just written: pixel by pixel, in order
                for (int k = 0; k < d.w; ++k) raster::blendNormal(out[k], in[k]);
            else
                raster::blendRow<BlendMode::Normal, false>(out, in, d.w, 65536);
            break;
        }
    }
}

void applyColorTransform(Canvas& target, const Rect& rect, const ColorTransform& transform) {
    const Rect d = rect.intersect(bounds(target));
    const raster::Fixed fx(transform);
    if (d.empty() || fx.identity) return;
    for (int y = d.y; y < d.bottom(); ++y) {
        std::uint32_t* row = target.data() + static_cast<std::size_t>(y) * target.width() + d.x;
        for (int i = 0; i < d.w; ++i) row[i] = fx.apply(row[i]);
    }
}

} // namespace engine::gfx

/*
 * Reads and writes PNG through libpng as 32-bit canvases. Whole pictures go through libpng's
 * simplified interface. decodeSampled() drives the row reader instead and keeps every step-th
 * pixel from phase on, so the full picture need not sit in memory; interlaced files fall back to
 * decode() and sample(). Both decoders assign their output only on success, and the file functions
 * wrap the in-memory ones.
 */
#include "engine/Png.h"

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <png.h>

namespace engine::png {
namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size, at;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // The read position never passes size, so this subtraction cannot wrap, where at + n could.
    // png_error does not return, so the copy runs only when enough bytes are left.
    if (n > r->size - r->at) png_error(png, "truncated");
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
}

void quietWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler never return; this one jumps to the setjmp in
// decodeSampled(), where the cleanup follows.
[[noreturn]] void quietError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void sample(const Canvas& whole, int step, int phase, Canvas& out) {
    // Rounds up so that a last partial step still counts: width 10, step 4, phase 1 gives (10 - 1
    // + 3) / 4 = 3 columns, at 1, 5 and 9.
    Canvas s((whole.width() - phase + step - 1) / step, (whole.height() - phase + step - 1) / step);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.setPixel(x, y, whole.pixel(phase + x * step, phase + y * step));
    out = std::move(s);
}

} // namespace

bool decode(const std::uint8_t* data, std::size_t size, Canvas& out) {
    if (!data || size == 0) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    // Checked before the canvas is allocated, which holds its pixels to 16384 x 16384 x 4 bytes,
    // or 1 GiB.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA; // little-endian words read as 0xAARRGGBB
    Canvas picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out = std::move(picture);
    return true;
}

bool decodeSampled(const std::uint8_t* data, std::size_t size, int step, int phase, Canvas& out) {
    // The size test has to come before png_sig_cmp, which reads eight bytes.
    if (!data || size < 8 || step < 1 || phase < 0 || phase >= step || png_sig_cmp(data, 0, 8)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    Reader reader{data, size, 0};
    // Made before the jump point: nothing with a destructor may be skipped by an error's longjmp.
    std::vector<std::uint8_t> row;
    Canvas picture;
    bool interlaced = false, ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, readBytes);
        png_read_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
        if (w > 0 && h > 0 && w <= 16384 && h <= 16384 && !interlaced && static_cast<int>(w) > phase &&
            static_cast<int>(h) > phase) {
            // The simplified reader's BGRA: every layout widened to eight-bit B, G, R, A.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            // Adds an opaque alpha byte only where the file's pixels carry none.
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
            png_set_bgr(png);
            png_read_update_info(png, info);
            // The copy below takes four bytes per texel, so a row of any other length is refused.
            if (png_get_rowbytes(png, info) == static_cast<png_size_t>(w) * 4) {
                row.resize(static_cast<std::size_t>(w) * 4);
                picture.resize((static_cast<int>(w) - phase + step - 1) / step,
                               (static_cast<int>(h) - phase + step - 1) / step);
                for (png_uint_32 y = 0; y < h; ++y) {
                    png_read_row(png, row.data(), nullptr);
                    // Rows decompress in sequence, so unwanted ones are read and then dropped. The
                    // first test must stay first: y is unsigned, and y - phase would wrap for rows
                    // above phase.
                    if (y < static_cast<png_uint_32>(phase) || (y - phase) % step != 0) continue;
                    std::uint32_t* to =
                        picture.data() + static_cast<std::size_t>((y - phase) / step) * picture.width();
                    for (int x = 0; x < picture.width(); ++x)
                        std::memcpy(to + x, row.data() + static_cast<std::size_t>(phase + x * step) * 4, 4);
                }
                // Reached only after the last row, so a file cut short yields no picture.
                ok = true;
            }
        }
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (ok) {
        out = std::move(picture);
        return true;
    }
    // Interlaced rows arrive over several passes and cannot be picked out one by one, so the whole
    // picture is decoded and then thinned.
    if (!interlaced) return false;
    Canvas whole;
    if (!decode(data, size, whole)) return false;
    sample(whole, step, phase, out);
    return true;
}

bool encode(const Canvas& picture, std::vector<std::uint8_t>& out) {
    if (picture.empty()) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t bytes = 0;
    // Without a buffer the call only reports the size needed; the second call writes, and leaves
    // in bytes the length it used.
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, picture.data(), 0, nullptr)) return false;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, picture.data(), 0, nullptr)) return false;
    out.resize(bytes);
    return true;
}

bool writeFile(const Canvas& picture, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // Encoding comes before opening, which truncates: a picture that cannot be encoded leaves an
    // existing file as it was.
    if (!encode(picture, bytes)) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool readFile(const std::string& path, Canvas& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // The extra parentheses keep this from parsing as a function declaration. An empty file gives
    // size 0, which decode() refuses.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size(), out);
}

} // namespace engine::png

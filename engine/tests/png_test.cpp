/*
 * Round-trips a small canvas through the engine's PNG encoder and decoder, then checks that
 * sampled decoding agrees with whole decoding. For the sampled test libpng writes the input files
 * directly, so that the decoder meets several stored layouts. Refused input is checked together
 * with the canvas passed in, which has to keep its old pixel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <png.h>
#include <utility>
#include <vector>

#include "engine/Png.h"

using namespace engine;

TEST(Png, RoundTripKeepsEveryPixelAndRejectsGarbage) {
    Canvas c(3, 2);
    const std::uint32_t colours[] = {0xFF000000, 0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF0000FF, 0xFFFFFFFF};
    for (int i = 0; i < 6; ++i) c.setPixel(i % 3, i / 3, colours[i]);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(png::encode(c, bytes));
    Canvas back;
    ASSERT_TRUE(png::decode(bytes.data(), bytes.size(), back));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back.pixel(i % 3, i / 3), colours[i]) << i;

    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    Canvas untouched(1, 1, 0xFF123456);
    EXPECT_FALSE(png::decode(junk, sizeof junk, untouched));
    EXPECT_EQ(untouched.pixel(0, 0), 0xFF123456u);
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(png::decode(bytes.data(), bytes.size(), untouched));
}

namespace {

// Runs libpng's writer twice with the same arguments: without a buffer it only reports the size
// needed, then it fills a vector of that size. The caller sets version, width, height and format
// first. A row stride of 0 means tightly packed rows.
std::vector<std::uint8_t> toMemory(png_image& image, const void* pixels, const void* colourMap) {
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colourMap);
    std::vector<std::uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colourMap);
    return bytes;
}

// A picture stored in one of the file layouts (with alpha, without, grey, grey with alpha, palette): written
// as BGRA, read back in the layout and written again.
std::vector<std::uint8_t> written(const Canvas& c, png_uint_32 format) {
    png_image bgra{};
    bgra.version = PNG_IMAGE_VERSION;
    bgra.width = static_cast<png_uint_32>(c.width());
    bgra.height = static_cast<png_uint_32>(c.height());
    // A 0xAARRGGBB pixel lies in little-endian memory as B, G, R, A, so the canvas data can be
    // handed over unconverted.
    bgra.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> file = toMemory(bgra, c.data(), nullptr);
    if (format == PNG_FORMAT_BGRA) return file;
    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&in, file.data(), file.size());
    // Set after the header read, which fills in a format of its own, and before the size macros
    // below, which compute from this one.
    in.format = format;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(in)), colourMap(PNG_IMAGE_COLORMAP_SIZE(in));
    // With no background given, a layout without alpha is composited onto what the buffer holds;
    // the vector starts as zeros, so that is black.
    png_image_finish_read(&in, nullptr, pixels.data(), 0, colourMap.data());
    return toMemory(in, pixels.data(), colourMap.data());
}

} // namespace

// The sampled read gives exactly the pixels of the whole decode at phase, phase + step, ... in every
// stored layout, also where the sides are no multiple of the step.
TEST(Png, SampledReadIsTheWholeDecodeAtTheSamplePoints) {
    Canvas c(37, 21);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.setPixel(x, y,
                       (x * 7 + y) % 5 == 0 ? 0
                                            : static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 24 |
                                                  static_cast<std::uint32_t>(x * 6) << 16 |
                                                  static_cast<std::uint32_t>(y * 12) << 8 |
                                                  static_cast<std::uint32_t>((x + y) * 3));
    struct Case {
        const char* layout;
        png_uint_32 format;
    };
    const Case layouts[] = {{"BGRA", PNG_FORMAT_BGRA},
                            {"RGB", PNG_FORMAT_RGB},
                            {"grey", PNG_FORMAT_GRAY},
                            {"grey and alpha", PNG_FORMAT_GA},
                            {"palette", PNG_FORMAT_RGBA_COLORMAP}};
    for (const Case& l : layouts) {
        SCOPED_TRACE(l.layout);
        const std::vector<std::uint8_t> bytes = written(c, l.format);
        Canvas whole;
        // The reference is this decode and not c, since the RGB and grey files have already lost
        // alpha or colour.
        ASSERT_TRUE(png::decode(bytes.data(), bytes.size(), whole));
        for (const auto& [step, phase] : {std::pair{1, 0}, {3, 1}, {16, 8}, {5, 4}}) {
            Canvas s;
            ASSERT_TRUE(png::decodeSampled(bytes.data(), bytes.size(), step, phase, s));
            // Rounds up to count the sample points: width 37, step 16 and phase 8 give (37 - 8 +
            // 15) / 16 = 2, the columns 8 and 24.
            ASSERT_EQ(s.width(), (whole.width() - phase + step - 1) / step);
            ASSERT_EQ(s.height(), (whole.height() - phase + step - 1) / step);
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    ASSERT_EQ(s.pixel(x, y), whole.pixel(phase + x * step, phase + y * step))
                        << step << " " << x << "," << y;
        }
    }
    const std::vector<std::uint8_t> bytes = written(c, PNG_FORMAT_BGRA);
    Canvas untouched(1, 1, 0xFF123456);
    EXPECT_FALSE(png::decodeSampled(bytes.data(), bytes.size() / 2, 4, 2, untouched)); // cut short
    // Phases run from 0 to step - 1, so one equal to the step is refused.
    EXPECT_FALSE(png::decodeSampled(bytes.data(), bytes.size(), 4, 4, untouched));     // phase past the step
    EXPECT_EQ(untouched.pixel(0, 0), 0xFF123456u);
}

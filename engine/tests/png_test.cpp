#include <gtest/gtest.h>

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

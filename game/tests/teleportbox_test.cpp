#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FX/Effect.h"
#include "GameFixture.h"
#include "mechanics/TeleportBox.h"

namespace {

struct Box : engine::Entity {
    Box(double px, double py, int w, int h, const std::string& type) {
        x = px, y = py;
        setHitbox(w, h);
        setType(type);
    }
};

class TeleportBoxTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
    }
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> e) {
        scene()->add(e);
        scene()->updateLists();
        return e;
    }
    int dodges() const {
        int n = 0;
        for (Effect* e : all<Effect>()) n += e->effectType == "Dodge";
        return n;
    }
    // Runs the probe until it leaves, at most 40 updates; returns the updates it ran.
    int run(const std::shared_ptr<TeleportBox>& probe) {
        int n = 0;
        while (probe->scene() && !probe->removing() && n < 40) probe->update(), ++n;
        scene()->updateLists();
        return n;
    }
};

TEST_F(TeleportBoxTest, InAnOpenRoomTheOwnerLands31PixelsAwayOnTheDiagonal) {
    auto owner = place(std::make_shared<Box>(128, 128, 8, 8, "enemy"));
    auto probe = place(std::make_shared<TeleportBox>(128, 128, owner));
    const double dx = probe->x - 128, dy = probe->y - 128;
    owner->x = 140; // the mark stays at the start even when the owner walks on
    EXPECT_EQ(run(probe), 30);
    EXPECT_EQ(std::abs(owner->x - 128), 31);
    EXPECT_EQ(std::abs(owner->y - 128), 31);
    EXPECT_EQ(owner->x - 128, 31 * dx);
    EXPECT_EQ(owner->y - 128, 31 * dy);
    ASSERT_EQ(dodges(), 1);
    const Effect* mark = all<Effect>().front();
    EXPECT_EQ(mark->x, 128);
    EXPECT_EQ(mark->y, 113);
}

TEST_F(TeleportBoxTest, WallsEndTheProbeByWhenTheyAreMet) {
    // A wall all round the start, `gap` px clear of it: met after `gap` steps.
    struct Case {
        int gap;
        bool moves;
        int marks;
    };
    const Case cases[] = {{0, false, 0}, {8, false, 0}, {12, true, 1}, {29, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        enter("ow_c09");
        auto owner = place(std::make_shared<Box>(128, 128, 8, 8, "enemy"));
        // Four walls around the 16x16 probe box (x - 8 .. x + 8, y - 16 .. y) with `gap` px clear.
        const int l = 120 - c.gap, r = 136 + c.gap, t = 112 - c.gap, b = 128 + c.gap;
        place(std::make_shared<Box>(l - 40, t - 40, 40, b - t + 80, "solid"));
        place(std::make_shared<Box>(r, t - 40, 40, b - t + 80, "solid"));
        place(std::make_shared<Box>(l - 40, t - 40, r - l + 80, 40, "solid"));
        place(std::make_shared<Box>(l - 40, b, r - l + 80, 40, "solid"));
        auto probe = place(std::make_shared<TeleportBox>(128, 128, owner));
        run(probe);
        EXPECT_EQ(owner->x != 128, c.moves);
        EXPECT_EQ(dodges(), c.marks);
    }
}

} // namespace

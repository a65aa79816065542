/*
 * Ages footprints by how many newer ones their scene holds. Each print takes a rising number when
 * made; update asks newerPrints for the count of higher numbers, runs removeCounter down while
 * that count is high enough, then plays the fade and leaves the scene. The number source and the
 * census are shared by all prints.
 */
#include "FX/FootPrint.h"

#include <algorithm>
#include <vector>

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

namespace {

std::uint64_t nextSequence = 0;

// The making order of every print in a scene, sorted, taken once per update and scene: each print then
// finds how many newer ones there are without walking the scene itself.
struct Census {
    const engine::Scene* scene = nullptr;
    std::uint64_t frame = ~std::uint64_t{0};
    std::vector<std::uint64_t> sequences;
};

} // namespace

FootPrint::FootPrint(int x, int y, std::optional<std::string> dir, std::uint32_t color)
    : Entity(x, y), dir(std::move(dir)), color(color), sequence_(++nextSequence) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::FOOTPRINT), 8, 8);
    spr->add("play", {0, 1, 2}, 0.1, false);
    spr->setFrame(0);
    spr->centerOrigin();
    spr->flipped = engine::choose({true, false});
    spr->tintMode = engine::TintMode::Multiply;
    spr->tintAmount = 1;
    spr->color = color & 0xFFFFFF;
    graphic = spr;
    setLayer(drawLayer);
}

void FootPrint::added() {
    // An unset dir equals none of these texts, so the angle then stays as it was.
    if (dir == "up") spr->angle = 0;
    if (dir == "right") spr->angle = -90;
    if (dir == "down") spr->angle = 180;
    if (dir == "left") spr->angle = 90;
}

int FootPrint::newerPrints() const {
    static Census census;
    const std::uint64_t frame = engine::engine().frame;
    // Needs a scene, which update checks first. A print entering after the census is counted from
    // the next frame.
    if (census.scene != scene() || census.frame != frame) {
        census.scene = scene();
        census.frame = frame;
        census.sequences.clear();
        for (engine::Entity* e : scene()->entities())
            if (auto* p = dynamic_cast<FootPrint*>(e)) census.sequences.push_back(p->sequence_);
        std::sort(census.sequences.begin(), census.sequences.end());
    }
    // With sequences 3, 5, 8 and 9, print 5 finds 8 here and returns 2.
    const auto later = std::upper_bound(census.sequences.begin(), census.sequences.end(), sequence_);
    return static_cast<int>(census.sequences.end() - later);
}

void FootPrint::update() {
    if (!scene()) return;
    // The counter pauses when too few newer prints exist and never refills; from 1 it takes about
    // 199 such updates to pass 0.01.
    if (newerPrints() >= kept) removeCounter -= 0.005;
    if (removeCounter < 0.01) spr->play("play");
    if (removeCounter < 0.01 && spr->complete() && spr->currentAnim() == "play") scene()->remove(this);
}

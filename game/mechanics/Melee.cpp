#include "mechanics/Melee.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Scene.h"

namespace {

// How a line of each facing is laid out when it enters: where its picture stands from the spawn point,
// the picture's turn and mirroring, and the line's box (a flat 24 px bar across the facing).
struct Shape {
    const char* dir;
    int pictureDx, pictureDy;
    double angle;
    int mirror; // 1 mirrored, 0 not, -1 as `flipped`
    int w, h, ox, oy;
    double stepX, stepY; // line and picture direction of travel
    double turn;         // picture degrees an update
};

// clang-format off
constexpr Shape kShapes[] = {
    {"left",  -10, -6,  90,  1,  2, 24,  0, 12, -1,  0,  1},
    {"right",   8,  0, -90,  0,  2, 24,  0, 12,  1,  0, -1},
    {"down",    0,  8, 180, -1, 24,  2, 12,  0,  0,  1,  0},
    {"up",      0, -8,   0, -1, 24,  2, 12,  0,  0, -1,  0},
};
// clang-format on

const Shape* shapeFor(const std::optional<std::string>& dir) {
    for (const Shape& s : kShapes)
        if (dir == s.dir) return &s;
    return nullptr;
}

} // namespace

Melee::Melee(int x, int y, std::shared_ptr<engine::Entity> owner, double Damage,
             std::optional<std::string> dir, std::optional<std::string> ownerType, bool shield,
             std::string proc, std::optional<std::string> magicBoltType, std::uint32_t colour, bool flipped)
    : Entity(x, y), initialX(x), initialY(y), flipped(flipped) {
    this->owner = owner;
    this->Damage = Damage;
    this->dir = std::move(dir);
    this->ownerType = std::move(ownerType);
    this->shield = shield;
    this->proc = std::move(proc);
    this->magicBoltType = std::move(magicBoltType);
    meleeCounter = newIdentity();

    setType("melee");
    setLayer(spawnLayer);
    setHitbox(8, 8, 4, 4);

    slash = std::make_shared<engine::Spritemap>(Assets::image(Assets::SLASH), 23, 10);
    slash->add("play", {0, 1, 2}, 0.3, false);
    slash->play("play");
    slash->centerOrigin();
    slash->tintMode = engine::TintMode::Colorize;
    slash->color = colour & 0xFFFFFF;
    slash->tintAmount = 1;
    graphic = slash;
    pictureX = x;
    pictureY = y;
    placePicture();
}

void Melee::added() {
    if (const Shape* s = shapeFor(dir)) {
        pictureX = initialX + s->pictureDx;
        pictureY = initialY + s->pictureDy;
        slash->angle = s->angle;
        slash->flipped = s->mirror < 0 ? flipped : s->mirror == 1;
        setHitbox(s->w, s->h, s->ox, s->oy);
    } else {
        pictureX = initialX;
        pictureY = initialY;
        setHitbox(8, 8, 4, 4);
    }
    if (shield || proc == "ClickHit") visible = false;
    SoundPlayer::slash->play(0.2);
    placePicture();
}

void Melee::update() {
    slash->tintAmount -= 0.1;
    if (const Shape* s = shapeFor(dir)) {
        pictureX += s->stepX * drift;
        pictureY += s->stepY * drift;
        slash->angle += s->turn;
        x += s->stepX * sweep;
        y += s->stepY * sweep;
    }
    setLayer(proc == "ChargedHit" ? chargedLayer : engine::toInt32(-y - 15));
    placePicture();
    if (slash->complete() && scene()) scene()->remove(this);
}

// Graphics are drawn from the entity's position: the offset keeps the picture at its own point.
void Melee::placePicture() {
    slash->x = pictureX - x;
    slash->y = pictureY - y;
}

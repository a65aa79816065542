#include "mechanics/Heart.h"

#include "Assets.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"

namespace {

std::shared_ptr<engine::Spritemap> hiddenSheet(assets::ImageRef sheet, int w, int h) {
    auto s = std::make_shared<engine::Spritemap>(Assets::image(sheet), w, h);
    s->visible = false;
    return s;
}

} // namespace

Heart::Heart(std::int32_t x, std::int32_t y, engine::Entity* owner, std::int32_t width, std::int32_t height,
             double health, std::optional<std::string> ownerType, std::int32_t armor, bool network,
             std::int32_t magicArmor)
    : engine::Entity(x, y), ownerType(std::move(ownerType)), network(network), HP(health), MaxHP(health),
      armor(armor), magicArmor(magicArmor), ownerHint_(owner) {
    // Standing on the feet: the box covers the body above them.
    setHitbox(width, height, width / 2, height);
    setLayer(engine::toInt32(-y + 10));

    stunStars = hiddenSheet(Assets::STUN, 9, 11);
    stunStars->add("stun", {0, 1, 2, 3}, 0.2, true);
    stunStars->centerOrigin();
    stunStars->y = -(height + 24);
    root = hiddenSheet(Assets::DEATH_MAGIC, 16, 25);
    root->centerOrigin();
    root->y = -16;
    aura = hiddenSheet(Assets::EFFECT_AURA, 38, 37);
    aura->centerOrigin();
    healthBarBack = engine::Image::createRect(26, 3, 0xFF000000);
    healthBar = engine::Image::createRect(24, 1, 0xFF000000 | healthBarColor);
    for (const auto& bar : {healthBarBack, healthBar}) {
        bar->centerOrigin();
        bar->y = -32;
        bar->visible = false;
    }
    pictures = std::make_shared<engine::GraphicList>(std::initializer_list<std::shared_ptr<engine::Graphic>>{
        stunStars, root, aura, healthBarBack, healthBar});
    graphic = pictures;
}

void Heart::added() {
    // Bound now: the owner was not yet shared when it made its heart.
    if (owner.expired() && ownerHint_ && ownerHint_->scene()) owner = scene()->shared(ownerHint_);
}

bool Heart::mirrorsSheet() const {
    return ownerType == "player" && !network && !player2;
}

void Heart::update() {
    if (mirrorsSheet()) PlayerStats::Health = HP;

    if (auto o = owner.lock()) {
        x = o->x;
        y = o->y;
    }
    setLayer(engine::toInt32(-y + 10));
}

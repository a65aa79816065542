#include "GUI/CombatText.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

namespace {

struct Kind {
    std::int32_t kind;
    std::uint32_t colour;
    int icon;
    bool flash;
};

// clang-format off
constexpr Kind kKinds[] = {
    {-3, Global::colorGreen,      7, true},  {-2, 0xFFFFFF,               8, true},
    {-1, Global::colorGrey,       8, true},  {1,  Global::colorGrey,      1, false},
    {2,  0xFFFFFF,                5, true},  {3,  Global::colorghostBlue, 8, true},
    {4,  Global::orange,          8, true},  {5,  Global::colorLifeRed,   0, true},
    {6,  Global::ChargePurple,    3, true},  {7,  Global::colorGreen,     8, true},
    {8,  Global::colorRedOrgange, 8, true},  {9,  Global::colorItemBlue,  8, true},
    {10, Global::ClickPurple,     4, false}, {11, Global::colorStunGold,  2, true},
    {12, Global::colorRed,        8, true},  {13, Global::colorgreenitem, 8, true},
    {14, Global::colorGold,       8, true},  {15, Global::colorBlackItems, 8, true},
};
// clang-format on

const Kind* find(std::int32_t kind) {
    for (const Kind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

constexpr bool slowRise(std::int32_t kind) {
    return kind == 14;
}

} // namespace

std::uint32_t CombatText::colorOf(std::int32_t kind) {
    const Kind* k = find(kind);
    return k ? k->colour : static_cast<std::uint32_t>(kind) & 0xFFFFFF;
}

int CombatText::iconOf(std::int32_t kind) {
    const Kind* k = find(kind);
    return k ? k->icon : 8;
}

CombatText::CombatText(int x, int y, std::string words, std::int32_t cType)
    : Entity(x, y - 16), cType(cType) {
    if (!slowRise(cType)) this->x += engine::rand(16) - 8;
    const Kind* k = find(cType);
    const std::uint32_t colour = colorOf(cType);
    auto make = [&] {
        auto t = std::make_shared<engine::Text>(words);
        t->setOutline(0x292929, 5);
        t->centerOrigin();
        t->color = colour;
        return t;
    };
    text = make();
    text->tintMode = engine::TintMode::Multiply;
    flash = make();
    flash->tintMode = engine::TintMode::Colorize;
    flash->tintAmount = 1;
    flash->alpha = (!k || k->flash) ? 0.5 : 0;
    icon = std::make_shared<engine::Spritemap>(Assets::image(Assets::SMALLSTATS), 7, 7);
    icon->setFrame(iconOf(cType));
    icon->centerOrigin();
    icon->x = text->width() / 4.0 + 4;
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{text, flash, icon});
    graphic = pictures;
    driftX = engine::choose({true, false}) ? -0.1 : 0.1;
    visible = false;
    setType("text");
    setLayer(drawLayer);
}

void CombatText::update() {
    visible = true;
    icon->alpha = text->alpha;
    icon->scale = text->scale + 0.5;
    if (text->scale > 0.5) text->scale = std::max(0.5, text->scale - 0.03);
    flash->scale = text->scale;
    if (flash->alpha > 0) flash->alpha -= 0.03;
    if (slowRise(cType)) {
        y -= 0.1;
        text->alpha -= 0.005;
    } else {
        x += driftX;
        y -= ySpeed;
        ySpeed -= 0.025;
        if (ySpeed < -0.25) fading = true;
        if (fading) text->alpha -= 0.1;
    }
    if (text->alpha < 0.01 && scene()) scene()->remove(this);
}

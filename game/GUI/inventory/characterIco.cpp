/*
 * Keeps the level indicator in step with the player sheet by refilling its icon, text and bars on
 * each update. The constructor runs the same layout and fill once. The bar images are static, so a
 * later indicator reuses those the first one made.
 */
#include "GUI/inventory/characterIco.h"

#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "GUI/ScreenFixed.h"
#include "character/Player.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

std::shared_ptr<engine::Image> characterIco::expBarBG, characterIco::expBar;

namespace {

std::string wholeLevel(double level) {
    // Casting an infinite or NaN level to an integer is undefined, so it becomes "0" first; 12.9
    // gives "12".
    if (!std::isfinite(level)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(level)));
}

} // namespace

characterIco::characterIco(std::int32_t playerNumber) : playerNumber(playerNumber) {
    setType("inventory");
    setLayer(drawLayer);
    setHitbox(size, size, size / 2, size / 2);
    icon = std::make_shared<engine::Spritemap>(Assets::image(Assets::ICOCHARACTER), 20, 20);
    icon->centerOrigin();
    levelText = std::make_shared<engine::Text>("L.1");
    levelText->scale = 0.5;
    levelText->setOutline(0, 5);
    if (!expBarBG) expBarBG = engine::Image::createRect(44, 4, 0xFF000000);
    if (!expBar) expBar = engine::Image::createRect(barWidth, 2, 0xFF000000u | Global::colorStamYellow);
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{icon, levelText, expBarBG, expBar});
    graphic = pictures;
    // Laid out and filled in now: a scene's entities are drawn once before their first update.
    layOut();
    showLevel();
    // The clip lies on the shared image and is measured from player 1's coins, so other player
    // numbers leave it alone.
    if (playerNumber == 0) expBarFunction();
}

void characterIco::layOut() {
    laidW_ = Global::alignX;
    laidH_ = Global::alignY;
    screenX_ = playerNumber == 1 ? laidW_ - 128 : 12;
    screenY_ = 11;
    // The text 20 px right of the icon, the bars right of the text.
    levelText->x = 10;
    levelText->y = -3;
}

void characterIco::showLevel() {
    const PlayerSheet& sheet = PlayerStats::sheet(playerNumber);
    icon->setFrame(sheet.soulLevel > 0 ? 0 : 1);
    levelText->setText("L." + wholeLevel(sheet.playerLevel));
    // The bars start 3 px past the text, so they move right as the level gains digits. The 42 px
    // bar sits 1 px inside the 44 px back.
    const double barX = levelText->x + levelText->scaledWidth() + 3;
    expBarBG->x = barX;
    expBarBG->y = -2;
    expBar->x = barX + 1;
    expBar->y = -1;
}

void characterIco::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), screenX_, screenY_);
}

int characterIco::barPixels() {
    const std::optional<double> cost = Player::levelCost(0);
    // The negated comparison also turns away a NaN cost before the division.
    if (!cost || !(*cost > 0)) return 1;
    const double f = PlayerStats::coins / *cost;
    if (!(f > 0)) return 1;
    if (f >= 1) return barWidth;
    // 250 coins against a cost of 1000 give f = 0.25 and 1 + 10.25, cut to 11 px.
    return static_cast<int>(1 + 41 * f);
}

void characterIco::expBarFunction() {
    if (expBar) expBar->setClipRect({0, 0, barPixels(), 2});
}

void characterIco::update() {
    if (laidW_ != Global::alignX || laidH_ != Global::alignY) layOut();
    screenfixed::follow(*this, screenX_, screenY_);
    visible = Global::visibleScreenShot;

    showLevel();
    if (playerNumber == 0) expBarFunction();
}

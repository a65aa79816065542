#include "Hands.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace autoplay {

void Hands::click(double worldX, double worldY) {
    if (clickStep_ == 1) return; // the button is down: let it come up first
    clickX_ = worldX;
    clickY_ = worldY;
    if (clickStep_ == 0) clickStep_ = 3;
}

void Hands::holdMouse(double worldX, double worldY) {
    holdX_ = worldX;
    holdY_ = worldY;
    if (mouseHold_ == 0) mouseHold_ = 1;
    clickStep_ = 0;
}

void Hands::tapSpace() {
    if (spaceTap_ == 0) spaceTap_ = 2;
}

void Hands::tapArrow(Arrow a) {
    arrow_ = a;
}

void Hands::release() {
    clickStep_ = 0;
    mouseHold_ = 0;
    spaceTap_ = 0;
    holdSpace_ = false;
    arrow_.reset();
}

bool Hands::clickable(const Sight& s, double x, double y) {
    const double w = s.screenW, h = s.screenH;
    if (x < 1 || y < 1 || x > w - 2 || y > h - 2) return false;
    // The HUD's buttons (their hit areas, widened by the pointer's own half box): the level indicator,
    // the map, the sheet over the orbs and the inventory.
    const Box buttons[] = {
        {0, 0, 26, 25}, {w - 72, 0, w - 44, 24}, {0, h - 44, 45, h}, {w - 26, h - 26, w, h}};
    for (const Box& b : buttons)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return false;
    return true;
}

Pad Hands::frame(const Sight& s) {
    Pad p;
    p.mouseX = last_.mouseX;
    p.mouseY = last_.mouseY;
    ++sinceClick_;
    // A press while the hero's own strike is due would start a guard that drops the strike: wait.
    // A click that must not press (the hero on a camp fire) becomes a step by the arrow keys toward it.
    if (clickStep_ == 2 && holdPresses_ && !s.hero.striking) {
        const double dx = clickX_ - s.hero.x, dy = clickY_ - s.hero.y;
        arrow_ = std::abs(dx) > std::abs(dy) ? (dx > 0 ? Arrow::Right : Arrow::Left)
                                             : (dy > 0 ? Arrow::Down : Arrow::Up);
        clickStep_ = 0;
    }
    const bool hold = clickStep_ == 2 && s.hero.striking;
    if (clickStep_ > 0 && !hold) {
        p.mouseX = std::round(clickX_ - s.camX);
        p.mouseY = std::round(clickY_ - s.camY);
        // A point the move frame leaves where the mouse was would not show the pointer: nudge it.
        if (clickStep_ == 3 && p.mouseX == last_.mouseX && p.mouseY == last_.mouseY)
            p.mouseX += p.mouseX > s.screenW / 2 ? -1 : 1;
        if (clickStep_ == 2) {
            p.button = true;
            sinceClick_ = 0;
        }
        --clickStep_;
    } else if (hold) {
        p.mouseX = std::round(clickX_ - s.camX);
        p.mouseY = std::round(clickY_ - s.camY);
    }
    if (mouseHold_ > 0) {
        p.mouseX = std::round(holdX_ - s.camX);
        p.mouseY = std::round(holdY_ - s.camY);
        if (mouseHold_ == 1 && p.mouseX == last_.mouseX && p.mouseY == last_.mouseY)
            p.mouseX += p.mouseX > s.screenW / 2 ? -1 : 1;
        p.button = mouseHold_ == 2;
        mouseHold_ = 2;
    }
    if (spaceTap_ > 0) {
        p.space = spaceTap_ == 2;
        --spaceTap_;
    }
    if (holdSpace_) p.space = true;
    if (arrow_) {
        p.up = *arrow_ == Arrow::Up;
        p.down = *arrow_ == Arrow::Down;
        p.left = *arrow_ == Arrow::Left;
        p.right = *arrow_ == Arrow::Right;
        arrow_.reset();
    }
    last_ = p;
    return p;
}

void Hands::apply(const Pad& pad) {
    engine::Input& in = engine::input();
    using engine::Key;
    in.keyEvent(Key::Up, pad.up);
    in.keyEvent(Key::Down, pad.down);
    in.keyEvent(Key::Left, pad.left);
    in.keyEvent(Key::Right, pad.right);
    in.keyEvent(Key::Space, pad.space);
    const int scale = std::max(1, engine::engine().screenScale);
    in.mouseMoved(pad.mouseX, pad.mouseY, static_cast<int>(std::lround(pad.mouseX * scale)),
                  static_cast<int>(std::lround(pad.mouseY * scale)));
    in.mouseButtonEvent(engine::MouseButton::Left, pad.button);
}

} // namespace autoplay

#include "character/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scripts/Global.h"
#include "scripts/SlideTransition.h"

namespace {

// Within lo..hi; when the range is empty (a level smaller than the screen) the bounds swap, as the
// centring that follows overrides the result anyway.
double clampRange(double v, double lo, double hi) {
    if (hi < lo) std::swap(lo, hi);
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

Camera::Camera() {
    collidable = false;
    x = targetX();
    y = targetY();
}

double Camera::targetX() const {
    return Global::PlayerX - engine::engine().halfWidth;
}
double Camera::targetY() const {
    return Global::PlayerY - engine::engine().halfHeight;
}

void Camera::added() {
    // The level's first frame is drawn before anything updates: show the arrival area at once instead of
    // the previous level's view.
    x = targetX();
    y = targetY();
    if (!scene()->has<SlideTransition>()) showView(); // a slide places the view itself
}

void Camera::update() {
    if (x == targetX() && y == targetY()) spd = 0;
    if (scene() && scene()->has<SlideTransition>()) {
        spd = 0; // the slide owns the view, and the zoom pulse waits for it
        return;
    }
    adjustScreen();
    if (spd < maxSpeed) spd += speedStep;
    cameraShake();
}

void Camera::adjustScreen() {
    showView();

    // One straight step toward the target, landing on it when it is closer than the step.
    const double dx = targetX() - x, dy = targetY() - y;
    const double dist = std::hypot(dx, dy);
    if (dist <= spd) {
        x = targetX();
        y = targetY();
    } else {
        x += dx / dist * spd;
        y += dy / dist * spd;
    }
}

void Camera::showView() {
    auto& e = engine::engine();
    e.camera = {x, y};
    const double lw = Global::levelWidth, lh = Global::levelHeight;
    e.camera.x = clampRange(e.camera.x, 0, lw - e.width);
    e.camera.y = clampRange(e.camera.y, 0, lh - e.height);
    if (e.width > lw) e.camera.x = lw / 2 - e.width / 2.0;
    if (e.height > lh) e.camera.y = lh / 2 - e.height / 2.0;
}

void Camera::cameraShake() {
    // The engine zooms the picture about its centre, so the enlarged picture stays centred in the window
    // with no offset; the zoom here is the whole screen scale (the window's zoom times the pulse).
    auto& e = engine::engine();
    const double base = e.screenScale > 0 ? e.screenScale : 1;
    // The window's zoom the pulse returns to; the screen's own until a window zoom has been recorded.
    const double rest = Global::screenScale > 0 ? Global::screenScale : base;
    double zoom = base * e.screenZoom;
    if (Global::shakeScale > 0) {
        zoom += Global::shakeScale * 0.01;
    } else if (zoom > rest) {
        zoom -= 0.05;
    } else {
        zoom = rest;
    }
    e.screenZoom = zoom / base;
    e.screenOffset = {0, 0};
}

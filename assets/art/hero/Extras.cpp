// The rig's extra pictures: the swoosh of the spin pose, the helm plumes and the gloves.
#include <cmath>

#include "Body.h"
#include "Registry.h"

namespace hero {
namespace {

// ---- spin swoosh ---------------------------------------------------------------------------------------
// A trail around the body seen from above, its bright head going round 45 degrees a frame. Drawn in
// light greys without an outline: the rig colours it toward the weapon's colour.
Raster swoosh(int frame) {
    Raster r(32, 32);
    const double cx = 16, cy = 16, rx = 13.5, ry = 8.5;
    const double lead = 180 + 45.0 * frame; // counter-clockwise on screen, starting at the left
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            const double rho = std::sqrt(nx * nx + ny * ny);
            double phi = std::atan2(-ny, nx) * 180 / M_PI;
            double behind = std::fmod(lead - phi + 720, 360);
            Color col = 0;
            if (behind < 50 && rho > 0.8 && rho < 1.1)
                col = pal::WHITE;
            else if (behind < 50 && rho > 0.72 && rho < 0.8)
                col = pal::LIGHT_STEEL;
            else if (behind < 140 && rho > 0.84 && rho < 1.06)
                col = pal::LIGHT_STEEL;
            else if (behind < 220 && rho > 0.9 && rho < 1.02 && int(behind) % 24 < 18)
                col = pal::HEATHER;
            if (col) r.set(x, y, col);
        }
    // A glint on the leading edge.
    const double a = lead * M_PI / 180;
    r.set(int(cx + std::cos(a) * rx), int(cy - std::sin(a) * ry), pal::WHITE);
    return r;
}

// ---- plumes ---------------------------------------------------------------------------------------------
// Frames: 0-2 seen from the front (standing, then swaying), 3-5 from the side streaming back,
// 6-7 from behind.
Raster plume(const Ramp& feather, int frame) {
    Paint p(10, 10);
    const int k = p.ink(feather);
    const int socket = p.ink(mat::gold);
    if (frame <= 2 || frame >= 6) {
        // A tuft standing up (front and back views), swaying a pixel while walking.
        const int lean = frame == 1 || frame == 6 ? -1 : frame == 2 ? 1 : 0;
        p.rect(k, 3, 4, 6, 7);
        p.rect(k, 3 + lean, 2, 6 + lean, 3);
        p.rect(k, 4 + lean, 1, 5 + lean, 1);
        p.rect(socket, 4, 8, 5, 8);
        if (frame <= 2)
            p.dot(feather.light, 4 + lean, 2);
        else
            p.dots(feather.shadow, {{4, 5}, {5, 3}});
    } else {
        // Side view: streaming back from the crest, further with each step.
        const int s = frame - 3;
        p.rect(k, 6, 4, 7, 7);
        p.spans(k, 1 + (s == 2 ? 1 : 0),
                {{5, 7}, {3, 7}, {1 - (s > 0 ? 1 : 0), 5}, {1 - (s > 0 ? 1 : 0), 3}});
        if (s == 0) p.px(k, 1, 5 + 0), p.px(k, 2, 6);
        p.rect(socket, 6, 8, 7, 8);
        p.dot(feather.light, 6, 2 + (s == 2 ? 1 : 0));
    }
    return p.render();
}

// ---- gloves -------------------------------------------------------------------------------------------
Raster gloves() {
    Paint p(16, 16);
    for (int i = 0; i < 2; ++i) {
        const int dx = i * 6;
        const int cuff = p.ink(mat::darkWood);
        p.rect(cuff, 1 + dx, 9, 5 + dx, 12);
        const int hand = p.ink(mat::leather);
        p.rect(hand, 1 + dx, 4, 5 + dx, 8);
        p.rect(hand, 1 + dx, 2, 1 + dx, 3), p.rect(hand, 3 + dx, 1, 3 + dx, 3),
            p.rect(hand, 5 + dx, 2, 5 + dx, 3);
        p.rect(hand, 6 + dx, 5, 6 + dx, 6);
        p.dot(pal::STINGER, 3 + dx, 10);
    }
    return p.render();
}

void extras() {
    art::addImage("SPINATTACK", [] {
        std::vector<Raster> fr;
        for (int i = 0; i < 8; ++i) fr.push_back(swoosh(i));
        return row(fr, 32, 32);
    });
    art::addImage("SPINATTACKFLIPPED", [] {
        std::vector<Raster> fr;
        for (int i = 0; i < 8; ++i) fr.push_back(swoosh(i).flippedX());
        return row(fr, 32, 32);
    });
    auto plumes = [](const char* name, Ramp feather) {
        art::addImage(name, [feather] {
            std::vector<Raster> fr;
            for (int i = 0; i < 8; ++i) fr.push_back(plume(feather, i));
            return row(fr, 10, 10);
        });
    };
    plumes("PLUME_01", hue(RED));
    plumes("PLUME_05", hue(BLUE));
    plumes("PLUME_06", mat::whiteCloth);
    art::addImage("GLOVES_01", gloves);
}

} // namespace
ART_FAMILY(extras);
} // namespace hero

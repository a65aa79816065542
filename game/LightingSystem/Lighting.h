#pragma once
// The darkness of a play scene: each frame every registered light is painted onto a white canvas the size
// of the screen, and the canvas is subtracted from the screen picture at a small opacity (0.08, 0.16 on
// "dw" levels). Where a light image lies the canvas holds its dark centre instead, so less is taken away.
#include <cstdint>
#include <memory>
#include <vector>

#include "LightingSystem/Light.h"
#include "engine/Entity.h"
#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/Image.h"

namespace engine {
class Scene;
}

class Lighting : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -1000000;

    // Reads the darkness (`Lightalpha`) and the blend (`blendmode`) of Global as they are now.
    Lighting();

    std::shared_ptr<engine::CanvasGraphic> canvas; // opaque, white, the size of the logical screen
    engine::gfx::Rect size;                        // the whole canvas, filled white each frame
    std::vector<std::shared_ptr<Light>> lights;    // in the order registered
    std::shared_ptr<engine::Image> light;          // LIGHT_01, centred, colourised 0.25 toward each colour
    double darkness = 0;

    // Owners call add once; nothing else adds lights.
    void add(std::shared_ptr<Light> l);
    // Marks the light removed and takes it out of the list.
    void remove(const Light* l);

    // Paints the lights, then draws the canvas with the subtract blend.
    void render(engine::Canvas& target) override;
    // The canvas as it would be drawn now: white with every live light painted (tests, render).
    void paint();

    // The lighting of the scene, when the scene has one (the play scene does); null otherwise. Light
    // owners find it through the scene they are in, so they need no play-scene header.
    static Lighting* of(engine::Scene* scene);
};

// A scene with lighting. Each of its lights registers with `lighting`, which holds them whether or not
// the overlay is in the scene (shadows may be off).
class LitScene {
  public:
    virtual ~LitScene() = default;
    std::shared_ptr<Lighting> lighting;
};

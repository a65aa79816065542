#pragma once
// What the talking characters share: a sprite over a shadow, a red light, and the talk trigger. A click
// on the character (or "action" while the hero or the pointer is on it) arms it; an armed character
// opens its dialogue box once a hero overlaps it and no box is open.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Assets.h"
#include "LightingSystem/Light.h"
#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Talker : public engine::Entity {
  public:
    static constexpr std::uint32_t lightColor = 0xFF0009;

    std::string NPCDialogue;
    bool mouseClick = false; // armed
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Spritemap> shadow;
    std::shared_ptr<Light> fireLight;
    bool light = false;
    std::string portraitKey;

    // The talk trigger: tints the character and arms it.
    void userInteraction();

  protected:
    // (x, y): the character's own point; `type` its collision type.
    Talker(double x, double y, std::string type, std::string line, std::string portraitKey);
    // The sprite and its shadow under it (2 px above the point), drawn shadow first.
    void dress(assets::ImageRef art, int frameWidth, int frameHeight);
    // Steps 2 to 4 of every frame: the light on the first update, the layer, the talk trigger.
    void everyFrame();
    // Armed, touched by a hero and no box open.
    bool asked() const;
    // When asked: disarms and opens a box with `line`.
    bool talkIfAsked(const std::string& line);
    void registerLight();
    // The box of the frame's size, centred on the point across and ending at it at the bottom.
    void bottomBox(int w, int h) { setHitbox(w, h, w / 2, h); }
};

// The five characters that only talk. `Deer`, `Blacksmith` and `Devil` alternate two one-shot
// animations, "play" and "tail", after a random pause.
class NPCTalker : public Talker {
  public:
    void update() override;

  protected:
    NPCTalker(int x, int y, std::string type, std::string line, std::string portraitKey, bool alternates);
    bool alternates_;
};

#pragma once
// The invasion portal of the online mode. Clicked and then touched by the hero, an opening portal
// rebuilds the play scene of the resume level in invasion mode; a closing portal puts a hero down where
// it stands. Nothing in the game builds one.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Portal : public engine::Entity {
  public:
    Portal(int x = 0, int y = 0, bool close = false, bool enemy = false);

    bool mouseClick = false;
    bool enemy = false;
    bool playerAdd = false; // the closing portal has put its hero down
    bool close = false;
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Entity> player; // the hero it adds

    void update() override;
    void userInteraction();
};

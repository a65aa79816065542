#pragma once
// A prototype item on the ground: a small bag that bobs until nothing stands on it, then opens, shows
// the item and its tooltip, and is taken (removed) by a hero with "action" or a click.
#include <memory>
#include <string>

#include "engine/gfx/GraphicList.h"
#include "mechanics/Items/GenericItem.h"

class WorldItem : public GenericItem {
  public:
    WorldItem(int x, int y, const std::string& kind);

    int animCounter = 0;
    double shadowStep = 0.004, itemStep = 0.1, tintStep = 0.005;
    bool popped = false;
    std::shared_ptr<engine::Spritemap> Blank, Shadow;
    std::shared_ptr<engine::GraphicList> gfx;

    void added() override;
    void update() override;

  private:
    void animationStep();
    void interaction();
};

#pragma once
// The hero's body as layers: one sprite per body part and carried item, painted bottom to top with one
// common offset. The layers keep their names, since the world and the later body steps set them directly
// (the stairs exit colours `chest` and walks `boots`). The worn layers, their heights and the weapon class
// are the Rig's, which the armed human shares; the hero adds its plume, quiver, arrow, bolt, shadow, the
// spin copies of its armour and the pictures kept for its life.
//
// Two lists are in play. `gfxList` is the newest draw order a sort has built (offset 0, 0); the hero's
// graphic is the list in place, which the body steps put there (and offset) when they say so. The rig
// keeps two such lists and sorts into the one not shown, so a sort never changes the picture in place
// and no frame allocates.
#include <initializer_list>
#include <memory>
#include <optional>

#include "character/EquipmentSheets.h"
#include "character/Rig.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class PlayerRig : public Rig {
  public:
    using Graphic = std::shared_ptr<engine::Graphic>;

    PlayerRig();

    // --- The hero's own equipment layers, remade by every rebuild with the Rig's ---
    Layer plume, shadow;
    Layer arrow, arrows, magicBolt;
    Layer spinhelm, spinchest, spinboots, spincape, spincapeside;

    // --- Kept for the hero's life ---
    Layer Spin, SpinFlipped, SpinFX, thiefShadow, chargeTimerBar;
    std::shared_ptr<engine::Text> debugText, playerName;

    // The newest sorted order.
    std::shared_ptr<engine::GraphicList> gfxList;

    // The sheet and cut each equipment layer got from the last rebuild (the rebuild's log line and the
    // tests read them; a spin copy without a picture has none).
    struct Cuts {
        equipment::Sheet helm, chest, cape, capeSide, boots, plume, weapon_01, weapon_02, arrow, arrows,
            magicBolt, shadow, spincape, spincapeside;
        std::optional<equipment::Sheet> spinhelm, spinchest, spinboots;
    };
    Cuts cuts;

  protected:
    // A new picture of a sheet on a layer, its cut remembered.
    static void wear(Layer& layer, equipment::Sheet& cut, const equipment::Sheet& sheet) {
        cut = sheet;
        layer = picture(sheet);
    }
    // The list to sort into: whichever of the two is not `inPlace`, emptied, offset (0, 0).
    std::shared_ptr<engine::GraphicList> freshOrder(const engine::Graphic* inPlace);
    // A fixed order of the rest, dying and spin poses, filled into its own list.
    std::shared_ptr<engine::GraphicList> poseOrder(std::initializer_list<Graphic> layers);
    // The three overlays that end every order.
    void appendOverlays(engine::GraphicList& list) const;

  private:
    std::shared_ptr<engine::GraphicList> orders_[2];
    std::shared_ptr<engine::GraphicList> pose_;
};

#pragma once
// The menu button of the front end: a plate with a caption, clicked with the mouse (or a tap) or chosen
// by keys and pad through the selection row the pointer moves. The owner places it every frame, sets
// `seleceted` from the selection row and reads `mouseClick`; it acts on "action" for a selected button
// itself.
#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class Button : public engine::Entity {
  public:
    static constexpr int boxWidth = 100, boxHeight = 16;
    // The plate inside its edge and its top and bottom rims, where a caption may stand (pixels of the
    // 62 x 16 frame).
    static constexpr engine::gfx::Rect plateFace{1, 2, 60, 12};

    Button(assets::ImageRef sheet, const std::string& caption);

    // Set for one frame by a press inside the box; the button's next update clears it.
    bool mouseClick = false;
    // Written by the owner every frame: the selection row is this button's row.
    bool seleceted = false;

    std::shared_ptr<engine::Spritemap> sprite;
    std::shared_ptr<engine::Text> buttonText;

    // Replaces the caption and centres it on the button again.
    void setCaption(const std::string& caption);
    // Draws the caption in another font (null: the default one), centred again.
    void setCaptionFont(std::shared_ptr<const engine::Font> font);
    // Whether the pointer (in scene coordinates) is inside the box.
    bool pointerInside() const;

    void update() override;
};

// Entities update in the order they entered, and an owner reads its buttons' `mouseClick`: its buttons
// enter before it, so a click reaches the owner in the frame of the press. `Owner::buttons()` lists them.
template <typename Owner>
std::shared_ptr<Owner> addWithButtons(engine::Scene& scene, std::shared_ptr<Owner> owner) {
    for (const std::shared_ptr<Button>& b : owner->buttons()) scene.add(b);
    return scene.add(std::move(owner));
}

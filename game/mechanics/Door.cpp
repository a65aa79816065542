/*
 * Runs a gate from placement to opening. The constructor picks sheet, animation and collision type
 * from the door's kind and state, `added` applies what the store remembers and lays out gate and
 * glow by direction, and `update` applies the opening rules each frame. The collision type is the
 * lock: "solid" blocks, "" lets through and "secret" waits for a hit. In animated gates frame 2 is
 * the open picture, and during play the lock is released only once the opening animation gets
 * there.
 */
#include "mechanics/Door.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "enemies/bosses/RoomBosses.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileSheets.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

namespace {

// While a fiend of either edition lives, the plate and empty-room doors stand open.
bool fiendPresent(const engine::Scene& s) {
    return factory::has(s, "Fiend") || factory::has(s, "Boss_Fiend");
}

struct Look {
    assets::ImageRef sheet;
    int frameHeight;
    int originY;
};

} // namespace

Door::Door(int x, int y, std::string Dir, std::string OpenWith, std::int32_t keyNumber, std::string bossDoor,
           std::string open, std::string broken)
    : Entity(x, y), Dir(std::move(Dir)), OpenWith(std::move(OpenWith)), bossDoor(std::move(bossDoor)),
      open(std::move(open)), broken(std::move(broken)), keyNumber(keyNumber) {
    // The parameters have been moved from by now, so the code below must read the members, through
    // `this->` where the names clash.
    if (this->OpenWith == "noenemy" &&
        world::flagSet(storekeys::cleared(PlayerStats::currentLevelName.value_or(""))))
        this->open = "True";

    const bool isBroken = this->broken == "True", isOpen = this->open == "True";
    const std::string& kind = this->OpenWith;
    Look look{Assets::GATE, 16, 0};
    std::string type = "solid";
    bool animated = true;
    if (isBroken) {
        // Broken is tested before open, so a door with both texts set gets the broken sheet.
        look.sheet = Assets::GATE03;
        type = "";
    } else if (isOpen) {
        type = "";
    } else if (kind == "noenemy" || kind == "trigger") {
    } else if (isBossDoor()) {
        // Tested ahead of the plain key case, because a boss door's `OpenWith` is "key" as well.
        look = {Assets::BOSSGATE, 30, 13};
    } else if (kind == "key") {
        look.sheet = Assets::GATEKEY;
    } else if (kind == "secret" || kind == "secretopen") {
        look.sheet = Assets::SECRETGATE01;
        animated = false;
        type = kind == "secret" ? "secret" : "";
    } else {
        hasLook_ = false; // a kind the game does not know: no look and no rule
        type = "";
    }

    spr = std::make_shared<engine::Spritemap>(Assets::image(look.sheet), 32, look.frameHeight);
    spr->originY = look.originY;
    if (animated) {
        spr->add("open", {0, 1, 2}, 0.1, false);
        spr->add("close", {2, 2, 2, 1, 0}, 0.2, false);
        if (isBroken || isOpen) spr->play("open");
    } else {
        spr->setFrame(kind == "secret" ? 0 : 1);
    }
    if (kind == "secret" && !isBroken && !isOpen &&
        world::flagSet(storekeys::secretDoor(Global::levelName))) {
        // Broken open on an earlier visit: from then on an invisible wall.
        type = "solid";
        visible = false;
    }
    setType(type);
    spr->visible = hasLook_;

    doorlight = std::make_shared<engine::Spritemap>(Assets::image(Assets::DOORLIGHT), 32, 50);
    doorlight->originY = look.originY;
    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{doorlight, spr});
}

std::uint32_t Door::glowFor(const std::string& tileMap) {
    // "TILES_01" .. "TILES_07"
    static constexpr std::uint32_t kGlow[] = {
        Global::colorItemBlue, Global::colorghostBlue, Global::colorItemBlue, Global::orange,
        Global::colorRed,      Global::purple,         Global::purple};
    // Theme rows count from 1 and the table from 0: row 4 takes kGlow[3], orange.
    return kGlow[tilesheets::themeRow(tileMap, "Door") - 1];
}

void Door::added() {
    const std::string& level = Global::levelName;
    const bool standing = open != "True" && broken != "True";
    if (OpenWith == "secret" && standing) {
        // Rolled once per level and stored, so later visits read the same answer. One entry in ten
        // is "true" and leaves the wall as the constructor set it; "false" hides it and makes it
        // "solid", a type the hit test in `update` does not accept.
        const std::string stay = storekeys::secretStay(level);
        if (!saveGame::loadVar(stay).present())
            saveGame::saveVar(stay,
                              engine::choose<std::string>({"true", "false", "false", "false", "false",
                                                           "false", "false", "false", "false", "false"}));
        if (saveGame::loadVar(stay).text() == "false") {
            visible = false;
            setType("solid");
        }
    }

    doorlight->tintMode = engine::TintMode::Colorize;
    doorlight->tintAmount = 0.25;
    doorlight->alpha = 0.5;
    doorlight->color = isBossDoor() ? Global::purple : glowFor(PlayerStats::tileMap);

    if ((isBossDoor() && world::flagSet(storekeys::bossdoorkey(level))) ||
        (isKeyDoor() && world::flagSet(storekeys::doorkey(level)))) {
        // The key was spent on an earlier visit, so the door is open at once, without animation or
        // a second key.
        setType("");
        spr->setFrame(2);
    } else if ((OpenWith == "key" || OpenWith == "noenemy") && standing) {
        spr->play("close");
    }

    place();
    doorlight->visible = false;
}

void Door::place() {
    struct Place {
        const char* dir;
        double angle;
        int ox, oy; // offset of gate and glow
        int bx, by; // box corner from (x, y)
        int bw, bh; // box size
    };
    static constexpr Place kPlaces[] = {{"up", 0, 0, 16, 0, 16, 32, 16},
                                        {"left", 90, 16, 32, 16, 0, 16, 32},
                                        {"right", -90, 16, 0, 0, 0, 16, 32},
                                        {"down", 180, 32, 16, 0, 0, 32, 16}};
    // An unknown `Dir` matches no row and keeps this empty box. The origin passed below is the
    // negated corner: an "up" door at y 100 passes -16 and covers y 116 to 132.
    setHitbox(0, 0);
    for (const Place& p : kPlaces) {
        if (Dir != p.dir) continue;
        for (const auto& g : {spr, doorlight}) {
            g->angle = p.angle;
            g->x = p.ox;
            g->y = p.oy;
        }
        setHitbox(p.bw, p.bh, -p.bx, -p.by);
    }
}

void Door::shut() {
    spr->play("close");
    setType("solid");
}

bool Door::keyTurned() {
    // The door stays "solid" while its opening animation plays, so `unlock` is what keeps a hero
    // still touching it from paying a second key.
    if (type() != "solid" || unlock || !world::touchingHero(*this)) return false;
    const std::string& level = Global::levelName;
    if (isKeyDoor() && PlayerStats::keys > 0) {
        // `added` looks for this flag on the next visit and then leaves the door open.
        world::storeFlag(storekeys::doorkey(level));
        --PlayerStats::keys;
        saveGame::saveVar(storekeys::keys, PlayerStats::keys);
        return unlock = true;
    }
    if (isBossDoor() && PlayerStats::bossKeys > 0) {
        world::storeFlag(storekeys::bossdoorkey(level));
        --PlayerStats::bossKeys;
        saveGame::saveVar(storekeys::bossKeys, PlayerStats::bossKeys);
        return unlock = true;
    }
    return false;
}

void Door::update() {
    // Times the glow's flicker: a draw of 1.25 lasts seven updates (1.05, 0.85 ... 0.05, -0.15)
    // before a new frame, 0 or 1, is picked.
    if (animationCounter > 0) animationCounter -= 0.2;
    if (animationCounter < 0) {
        doorlight->setFrame(engine::rand(2));
        animationCounter = engine::choose({1.0, 1.25, 1.5, 1.75, 2.0, 3.0});
    }

    const bool isBroken = broken == "True";
    if (isBroken)
        setLayer(0);
    else if (type() != "solid" && OpenWith != "secret")
        setLayer(static_cast<std::int32_t>(-y - 64));

    if (open == "True" || isBroken) {
        // Doors that stand open or broken skip the rules below; the constructor has already given
        // them the type "".
        spr->setFrame(2);
        visible = true;
        doorlight->visible = !isBroken || open == "True";
        unlock = true;
        return;
    }
    if (!hasLook_) return;

    engine::Scene& s = *scene();
    const bool secretKind = OpenWith == "secret" || OpenWith == "secretopen";
    doorlight->visible = spr->frame() == 2 && !secretKind;
    if (unlock) {
        spr->play("open");
        if (spr->currentAnim() == "open" && spr->complete()) setType("");
    }
    if (spr->currentAnim() == "open" && spr->frame() == 1) world::playOnce(SoundPlayer::gateopen, 0.25);

    if (spr->currentAnim() == "close" && spr->frame() == 1 && SoundPlayer::gateclose &&
        !SoundPlayer::gateclose->playing()) {
        // The `playing` test keeps sound and shake from starting again while the sound still runs.
        // As head of the chain, this case also puts off the opening rules for the update in which
        // it fires.
        SoundPlayer::gateclose->play(0.25);
        Global::shakeScale = 2;
    } else if (OpenWith == "secret" && type() == "secret" &&
               s.typeCount("melee") + s.typeCount("arrow") > 0 && collideTypes({"melee", "arrow"}, x, y)) {
        // Clearing the type ends this case after one hit, and the stored flag makes the
        // constructor build an invisible wall here next time.
        world::playOnce(SoundPlayer::levelClear, 0.25);
        Global::shakeScale = 2;
        spr->setFrame(1);
        setType("");
        world::storeFlag(storekeys::secretDoor(Global::levelName));
    } else if (!secretKind && ((fiendPresent(s) && OpenWith != "key") ||
                               (OpenWith == "noenemy" && type() == "solid" && s.typeCount("enemy") == 0 &&
                                !roombosses::present(s)))) {
        // Stands ahead of the trigger case, so a raised plate cannot shut its door while a fiend
        // lives. The type stays "solid" until frame 2, which keeps a "noenemy" door in this case
        // until it is open.
        spr->play("open");
        if (spr->frame() == 2) setType("");
    } else if (OpenWith == "trigger") {
        if (s.typeCount("trigger") == 0) {
            spr->play("open");
            if (spr->complete()) setType("");
        } else {
            shut();
        }
    } else {
        keyTurned();
    }
}

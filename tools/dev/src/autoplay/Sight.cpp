// The one place where the player reads the game: the scene's entities by their classes and collision
// types, the level's grids, the character sheet. Every record of Sight.h is filled here.
#include "Sight.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "FX/DialogueBox.h"
#include "GUI/CharacterSheet.h"
#include "GUI/Menu.h"
#include "GUI/Treasure.h"
#include "GUI/inventory/Equipment.h"
#include "GameWorld.h"
#include "LoginPage.h"
#include "NPC/Talker.h"
#include "NPC/Wife.h"
#include "NPC/WifeStatue.h"
#include "NPC/Wife_02.h"
#include "Terrain.h"
#include "character/Player.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/Mask.h"
#include "engine/Scene.h"
#include "environment/Crate.h"
#include "environment/MoveableBlock.h"
#include "environment/MoveableBlock_02.h"
#include "environment/TriggerPlate.h"
#include "environment/TriggerPlate_Key.h"
#include "mechanics/CampFire.h"
#include "mechanics/Combat.h"
#include "mechanics/DamageSource.h"
#include "mechanics/Door.h"
#include "mechanics/Exit.h"
#include "mechanics/Heart.h"
#include "mechanics/Keys.h"
#include "mechanics/PickupStats.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/TreasureBox.h"
#include "mechanics/blackCoin.h"

namespace autoplay {

namespace {

// The entity's bounds where it stands now, in level pixels, in the field order of the player's own
// Box.
Box boxOf(const engine::Entity& e) {
    const engine::Box b = e.boundsAt(e.x, e.y);
    return {b.left, b.top, b.right, b.bottom};
}

// The level's grids by their collision types, as the hero's walk meets them.
void readGrids(const engine::Scene& scene, const Level& level, Terrain& t) {
    // Terrain counts in cells of 8 pixels: a level 320 wide has 40 columns. The reset comes before
    // the marking, so nothing of the former level stays.
    t.reset(level.levelWidth() / 8, level.levelHeight() / 8);
    static const std::pair<const char*, Terrain::Bit> kGrids[] = {
        {"solid", Terrain::Solid},   {"solid2", Terrain::Solid2}, {"solid3", Terrain::Solid3},
        {"solid4", Terrain::Solid4}, {"solid5", Terrain::Solid5}, {"pit", Terrain::Pit},
        {"jumpdown", Terrain::Jump},
    };
    for (const auto& [type, bit] : kGrids)
        for (const engine::Entity* e : scene.typeList(type)) {
            // Entities of these types whose mask is no grid are passed over; readThings lists the
            // "solid" ones among them as boxes.
            const auto* g = dynamic_cast<const engine::Grid*>(e->mask().get());
            if (!g) continue;
            // The mask has an offset of its own from the entity, and both shift the cells.
            const double ox = e->x + g->x, oy = e->y + g->y;
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->columns(); ++c) {
                    if (!g->cell(c, r)) continue;
                    // Cells of another size are marked wherever they cover an 8-px cell.
                    const double x0 = ox + c * g->cellWidth(), y0 = oy + r * g->cellHeight();
                    // A 16-px cell at x 32 steps through 32 and 40 and marks columns 4 and 5; a
                    // 4-px cell at 36 runs once and marks column 4.
                    for (double y = y0; y < y0 + g->cellHeight(); y += 8)
                        for (double x = x0; x < x0 + g->cellWidth(); x += 8)
                            t.mark(static_cast<int>(x) / 8, static_cast<int>(y) / 8, bit);
                }
        }
}

// The entity's dynamic class in readable form, namespace included. The demangler allocates its
// result with malloc, hence the free; if it fails, the raw type name is returned.
std::string className(const engine::Entity& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(typeid(e).name());
}

// Tells tile grids, which go into Terrain, from single bodies, which go into `solids`.
bool isGrid(const engine::Entity& e) {
    return dynamic_cast<const engine::Grid*>(e.mask().get()) != nullptr;
}

// Copies the hero's state. Without a heart or combat part the values read 0 of 1, so a share such
// as hp / maxHp stays defined, and the flags drawn from that part read false.
void readHero(Sight& s, const Player& p) {
    Hero& h = s.hero;
    h.x = p.x;
    h.y = p.y;
    h.hp = p.heart ? p.heart->HP : 0;
    h.maxHp = p.heart ? p.heart->MaxHP : 1;
    h.stamina = p.combat ? p.combat->STAM : 0;
    h.maxStamina = p.combat ? p.combat->MaxStam : 1;
    h.dir = p.dir;
    h.state = p.state();
    h.marked = p.combat && p.combat->enemyCheck;
    h.striking = p.combat && p.combat->attackHit;
    h.charged = p.combat && p.combat->chargedAttack;
    h.braced = p.still;
    h.onBridge = p.highLevel;
    h.bow = p.bow;
    // Collides by the type "exit", the same type that makes an ExitView armed. The scene is tested
    // first, as the hero may be in none.
    h.onExit = p.scene() && p.collide("exit", p.x, p.y) != nullptr;
    h.hurt = p.heart && p.heart->hit;
}

// Records one living foe. `id` is a borrowed pointer that serves as identity and does not keep the
// entity alive.
void readFoe(Sight& s, const Enemy& e) {
    Foe f;
    f.id = &e;
    f.cls = className(e);
    f.name = e.enemyName;
    f.x = e.x;
    f.y = e.y;
    f.box = boxOf(e);
    f.hp = e.heart ? e.heart->HP : 0;
    f.alerted = e.alerted;
    // A phase name marks a boss; null means a common foe, whose `phase` stays empty.
    const char* phase = e.bossPhase();
    f.boss = phase != nullptr;
    if (phase) f.phase = phase;
    // Compared as string_view to match the text and not the pointer; the null test must come
    // first.
    f.waiting = phase && (std::string_view(phase) == "waiting" || std::string_view(phase) == "greeting");
    f.windUp = e.combat && e.combat->attackPrep;
    f.strike = e.combat && e.combat->attackHit;
    f.ranged = e.enemyType && (*e.enemyType == "Mage" || *e.enemyType == "Scout");
    f.solid = e.type() == "solid";
    s.foes.push_back(std::move(f));
}

// Appends a Thing with the fields common to the kinds. Item, shop and cost keep their defaults, so
// a caller that needs them sets them afterwards.
void add(Sight& s, Kind kind, const engine::Entity& e, bool on, std::string what = {}) {
    Thing t;
    t.kind = kind;
    t.id = &e;
    t.x = e.x;
    t.y = e.y;
    t.box = boxOf(e);
    t.on = on;
    t.what = std::move(what);
    s.things.push_back(std::move(t));
}

// What opens the door, the boss lock tested before the key lock. The last return points into the
// door's own string, so it has to be copied, as add() does by taking a std::string.
const char* doorKind(const Door& d) {
    if (d.isBossDoor()) return "boss";
    if (d.isKeyDoor()) return "key";
    return d.OpenWith.c_str();
}

// Everything of note lying in the level.
void readThings(Sight& s, const engine::Scene& scene) {
    // Foes, exits and shots are dealt with first and leave the loop by `continue`; the rest may
    // become both a solid and a thing.
    for (engine::Entity* e : scene.entities()) {
        if (const auto* foe = dynamic_cast<const Enemy*>(e)) {
            // The dead go only to `fallen`: they count neither as foes in the level nor as a
            // living boss.
            if (foe->dead) {
                s.fallen.emplace_back(className(*foe), foe);
                continue;
            }
            if (foe->type() == "enemy" || foe->type() == "solid" || foe->type() == "none") ++s.foesInLevel;
            if (foe->bossPhase()) {
                s.bossAlive = true;
                s.bossName = foe->enemyName;
            }
            // Common foes are read only on screen, a boss wherever it is. `foesInLevel` above
            // counts those off screen too, so it can exceed the size of `foes`.
            if (s.onScreen(boxOf(*foe)) || foe->bossPhase()) readFoe(s, *foe);
            continue;
        }
        if (const auto* x = dynamic_cast<const Exit*>(e)) {
            ExitView v;
            v.id = x;
            v.box = boxOf(*x);
            v.to = x->levelName;
            v.entrance = x->toEntrance;
            v.stairs = x->stairs == "stairs";
            v.mouth = x->random;
            v.theme = x->tileMap;
            v.armed = x->type() == "exit";
            s.exits.push_back(std::move(v));
            continue;
        }
        const std::string& type = e->type();
        // Only shots owned by an "enemy" are kept; others are dropped here and reach no later
        // test.
        if (type == "arrow" || type == "magicbolt" || type == "projectile") {
            if (const auto* d = dynamic_cast<const DamageSource*>(e);
                d && d->ownerType && *d->ownerType == "enemy")
                s.missiles.push_back({e, e->centerX(), e->centerY()});
            continue;
        }
        // A door's index is the place it is about to take in `things`: with four things listed it
        // gets 4, and the Door branch below appends it there. Nothing may be appended in between.
        // Other bodies get -1.
        if ((type == "solid" || type == "secret") && !isGrid(*e))
            s.solids.push_back({boxOf(*e), dynamic_cast<const Door*>(e) ? int(s.things.size()) : -1, e});
        // The first class that matches takes the entity, so a derived class has to be tested ahead
        // of its base.
        if (const auto* k = dynamic_cast<const Keys*>(e)) {
            if (type == "pickedup") continue;
            add(s, k->bossKey ? Kind::BossKey : Kind::Key, *k, type == "key", k->dropType);
        } else if (const auto* l = dynamic_cast<const Treasure*>(e)) {
            // Built by hand, since loot carries an item record and a shop price; the cost is 0
            // outside a shop.
            Thing th;
            th.kind = Kind::Loot;
            th.id = l;
            th.x = l->x;
            th.y = l->y;
            th.box = boxOf(*l);
            th.on = l->ready();
            th.item = l->record();
            th.shop = l->shopItem();
            th.cost = th.shop ? l->item.cost : 0;
            s.things.push_back(std::move(th));
        } else if (const auto* c = dynamic_cast<const TreasureBox*>(e)) {
            if (type != "closed") continue;
            add(s, Kind::Chest, *c, true);
            // add() has just appended this chest, so the back is the one to price.
            s.things.back().cost = TreasureBox::price(c->boxType);
        } else if (const auto* cr = dynamic_cast<const Crate*>(e)) {
            if (!cr->broken()) add(s, Kind::Crate, *cr, true);
        } else if (dynamic_cast<const PotionPickup*>(e)) {
            if (type == "potionpickup") add(s, Kind::Potion, *e, true);
        } else if (dynamic_cast<const blackCoin*>(e)) {
            if (type == "coin") add(s, Kind::BlackCoin, *e, true);
        } else if (const auto* sh = dynamic_cast<const PickupStats*>(e)) {
            if (type == "stats") add(s, Kind::Shrine, *sh, true, sh->statType);
        } else if (const auto* pk = dynamic_cast<const TriggerPlate_Key*>(e)) {
            add(s, Kind::LatchPlate, *pk, pk->type().empty());
        } else if (const auto* p = dynamic_cast<const TriggerPlate*>(e)) {
            add(s, Kind::Plate, *p, p->down());
        } else if (const auto* b = dynamic_cast<const MoveableBlock*>(e)) {
            add(s, Kind::Block, *b, b->direction != "none");
        } else if (const auto* b2 = dynamic_cast<const MoveableBlock_02*>(e)) {
            add(s, Kind::SlideBlock, *b2, !b2->activated, b2->direction);
        } else if (const auto* d = dynamic_cast<const Door*>(e)) {
            // Open doors are listed too, with `on` false. `on` uses the same two types as the
            // solids test above.
            add(s, Kind::Door, *d, type == "solid" || type == "secret", doorKind(*d));
        } else if (const auto* f = dynamic_cast<const CampFire*>(e)) {
            // `on` is false both while the timer runs and when the fire is disabled; "out" tells
            // the second case from the first.
            add(s, Kind::CampFire, *f, f->rdyTimer == 0 && !f->disabled, f->disabled ? "out" : "");
        } else if (dynamic_cast<const Wife*>(e)) {
            add(s, Kind::Ghost, *e, true);
        } else if (dynamic_cast<const Wife_02*>(e)) {
            add(s, Kind::LostSoul, *e, true);
        } else if (dynamic_cast<const WifeStatue*>(e)) {
            add(s, Kind::Grave, *e, true);
        } else if (dynamic_cast<const Talker*>(e)) {
            add(s, Kind::Talker, *e, true);
        }
    }
}

void readSheet(Sheet& sh) {
    sh.keys = PlayerStats::keys;
    sh.bossKeys = PlayerStats::bossKeys;
    sh.blackCoins = PlayerStats::blackCoins;
    sh.coins = PlayerStats::coins;
    sh.soul = PlayerStats::soulLevel;
    sh.level = PlayerStats::playerLevel;
    sh.theme = PlayerStats::tileMap;
    // One Equipment value is taken, and the nine slots are read from it.
    const Equipment eq = Equipment::of(0);
    sh.mainHand = eq.mainHand.record();
    sh.offHand = eq.offHand.record();
    sh.helm = eq.helm.record();
    sh.chest = eq.chest.record();
    sh.boots = eq.boots.record();
    sh.cape = eq.cape.record();
    sh.ring = eq.ring.record();
    sh.amulet = eq.amulet.record();
    sh.rune = eq.rune.record();
}

} // namespace

// Looks up the worn item by category name; an unknown name gives an empty record, not an error.
ItemRecord Sheet::worn(const std::string& category) const {
    if (category == "weapon") return mainHand;
    if (category == "shield") return offHand;
    if (category == "helm") return helm;
    if (category == "chest") return chest;
    if (category == "boots") return boots;
    if (category == "cape") return cape;
    if (category == "ring") return ring;
    if (category == "amulet") return amulet;
    if (category == "rune") return rune;
    return {};
}

GeneratedItem expand(const ItemRecord& record) {
    return itemList::generate(record);
}

std::string wayOut(const std::string& theme) {
    return std::string(Exit::wayOut(theme));
}

bool firstFloor(const std::string& level) {
    return Exit::firstFloor(level);
}

// Fills the sight in stages and returns early when a stage has nothing to read, leaving later
// fields at their defaults. The scene, its serial and whether its grids were read are kept from
// call to call.
void Eyes::look(Sight& s, Terrain& terrain) {
    // Lists and flags start empty each time, so nothing seen in the last call lingers.
    s = Sight{};
    engine::Engine& eng = engine::engine();
    engine::Scene* scene = eng.scene();
    s.screenW = eng.width;
    s.screenH = eng.height;
    s.camX = eng.camera.x;
    s.camY = eng.camera.y;
    readSheet(s.sheet);
    if (!scene) return;
    // Two scenes in a row never share an address: the next is built while the last still stands.
    const bool fresh = scene != scene_;
    // The serial rises once per scene, so entering a level of the same name again can still be
    // told apart. The new scene's grids are then due.
    if (fresh) {
        scene_ = scene;
        ++serial_;
        gridsRead_ = false;
    }
    s.sceneSerial = serial_;
    auto* world = dynamic_cast<GameWorld*>(scene);
    if (!world) {
        s.screen = dynamic_cast<LoginPage*>(scene) ? Sight::Screen::Title : Sight::Screen::Other;
        return;
    }
    s.screen = Sight::Screen::Play;
    // `gridsRead_` stays false on this return, so the grids are read on the first call that finds
    // the level in place.
    if (!world->level || world->level->tileMap.empty()) return; // the level has not entered yet
    s.level = world->level->source;
    s.width = world->level->levelWidth();
    s.height = world->level->levelHeight();
    // Once per scene: readGrids resets the terrain and goes over all grid cells, so repeating it
    // would throw away the terrain's state.
    if (!gridsRead_) {
        readGrids(*scene, *world->level, terrain);
        gridsRead_ = true;
    }
    s.dialogue = scene->has<DialogueBox>();
    s.paused = scene->has<Menu>();
    for (const engine::Entity* e : scene->entities())
        if (const auto* sheet = dynamic_cast<const CharacterSheet*>(e); sheet && !sheet->viewOnly)
            s.restSheet = true;
    // The player may exist without being in this world; the hero then keeps default values, and
    // `heroPresent` must be checked before using them.
    if (world->player && world->player->scene() == world) {
        s.heroPresent = true;
        readHero(s, *world->player);
    }
    readThings(s, *scene);
    // The visible part in level pixels: a camera at (100, 40) with a 320 by 240 screen gives 100,
    // 40, 420, 280. It comes after the grids, whose reset would otherwise follow it.
    terrain.see({s.camX, s.camY, s.camX + s.screenW, s.camY + s.screenH});
}

} // namespace autoplay

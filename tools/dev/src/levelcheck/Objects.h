#pragma once
// What each object element is to the game: its family (enemy, guardian, refusal object...) and the
// boxes its object occupies, from the element's point by the offsets of its class.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Model.h"

namespace levelcheck {

// Is `name` an element the loader acts on (or visits) in `container`? Any other name is a fault of the
// document (V08): the game would make nothing of it.
bool knownElement(std::string_view container, std::string_view name);
// Every (container, element) pair knownElement accepts.
std::vector<std::pair<std::string_view, std::string_view>> knownElements();

bool isSlot(std::string_view name);        // the 29 random enemy slots
bool isDirectEnemy(std::string_view name); // elements that build an enemy whatever the slot gate says
bool isGuardian(std::string_view name);    // spirit, blackghost, iceknight, sandghost
bool isThemeBoss(std::string_view name);   // the four elements that add the theme's boss
bool isBossElement(std::string_view name); // elements that add one of the eight bosses
bool isRefusal(std::string_view name);     // elements whose objects keep the random population out
bool isNpc(std::string_view name);         // merchant, buda, deer, blacksmith, devil
bool isChest(std::string_view name);       // treasure, randomtreasure
bool isExit(std::string_view name);        // exit, exit_random, exit_ow, exit_dungeon, exit_house

// The slot gate: the document holds a key, a boss key or a random chest.
bool slotsLive(const Document& d);
// Table enemies and debris stay out: a refusal object without the chest-and-slider pair.
bool populationRefused(const Document& d);
bool isShopChest(const Element& e);
bool isStairs(const Element& exit);

enum class DoorKind { NoEnemy, Trigger, Key, Boss, Secret, SecretOpen, Open, Unknown };
DoorKind doorKind(const Element& door);
const char* doorKindName(DoorKind k);
bool doorShut(DoorKind k); // shut gates and hidden walls block the way
std::optional<Rect> doorBox(const Element& door);

Rect exitBox(const Element& e);
Rect blockingBox(const Element& exitRandom); // the solid box a closed entry leaves
Rect entranceBox(const Element& e);
Rect statueBox(const Element& e);
Rect graveBox(const Element& e);
Rect baphometBox(const Element& grave);
Rect blockBox(const Element& e);
Rect keyBox(const Element& e);
Rect plateBox(const Element& e);
Rect chestBox(const Element& e);
Rect campfireBox(const Element& e);
Rect crateBox(const Document& d, const Element& e);
std::optional<Rect> npcBox(const Element& e);
inline Rect heroBox(int feetX, int feetY) {
    return {feetX - 8, feetY - 16, feetX + 8, feetY};
}

struct SolidBox {
    Rect rect;
    const Element* element;
    bool pushable = false;     // a push block the hero can move out of the way
    bool afterClosure = false; // the `Blocking` of a closed entry: there only once its boss is dead
};
// Shut gates, hidden walls, statues, the grave, push blocks and, on closure levels, the `Blocking`
// a closed entry leaves.
std::vector<SolidBox> solidObjects(const Document& d);

} // namespace levelcheck

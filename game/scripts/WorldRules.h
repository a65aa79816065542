#pragma once
// What the world objects (locks, plates, chests, crates, characters, the fire) share: the hero's touch,
// the per-level flags of the store, sounds that must not restart, the pointer in level coordinates, and
// the one log line that stands for a class that is not part of the game yet.
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/audio/Sound.h"

namespace world {

// The first entity of type "player" overlapping `e` at its own place (a sneaking hero is "sneak", one
// overlapping an enemy "other": neither counts).
engine::Entity* hero(const engine::Entity& e);
// The first "player" touching `e` from any side: overlapping its box moved 1 px down, up, right or left.
engine::Entity* touchingHero(const engine::Entity& e);

// Removes an object as it enters the scene. A removal takes effect at the next adding step, so the
// object is also stopped, hidden and left out of every query: a remembered key or chest must not be
// taken, opened or seen again in the frame before it leaves.
void leaveAtEntry(engine::Entity& e);

// A storeFlag: the value is the key itself.
void storeFlag(const std::string& key);
// Whether the store holds a value for the key that counts as set (present and truthy).
bool flagSet(const std::string& key);

// Plays the sound at the volume unless it is sounding already (a missing sound plays nothing).
void playOnce(const std::shared_ptr<engine::Sound>& sound, double volume);
// Plays the sound from its start (a missing sound plays nothing).
void play(const std::shared_ptr<engine::Sound>& sound, double volume);

// The pointer's point in level coordinates.
double pointerX();
double pointerY();
bool pointerIn(const engine::Entity& e);
// The left mouse button went down this frame; "action" was pressed no more than 0.03 s ago and is held.
bool mousePressed();
bool actionTapped();
bool actionActive();

void pendingLine(const std::string& line);

// One debug line for a class that a later part of the game brings: who asks for what, with the
// arguments it would be built with. Nothing stands in for it.
template <typename... Args> void pending(std::string_view who, std::string_view cls, const Args&... args) {
    std::ostringstream line;
    line << who << ": " << cls << "(";
    const char* sep = "";
    ((line << sep << args, sep = ", "), ...);
    line << ") is not part of the game yet";
    pendingLine(line.str());
}

// Classes of later parts of the game that world objects look for in the scene. No scene can hold one
// before its class joins the game; each test then asks the scene for its class.
bool characterSheetPresent(const engine::Scene& s); // the character sheet, either mode
bool localPlayer2Present(const engine::Scene& s);   // a second local hero (never an online replica)

// A text argument as a debug line shows it.
inline std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

} // namespace world

#pragma once
// What the world objects (locks, plates, chests, crates, characters, the fire) share: the hero's touch,
// the per-level flags of the store, sounds that must not restart, the pointer in level coordinates, and
// whether the character sheet is open.
#include <memory>
#include <string>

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

// The character sheet is in the scene, in either mode (it is the one entity of type "list"); asked by
// type, so the world objects need not include the HUD's screens.
bool characterSheetPresent(const engine::Scene& s);

} // namespace world

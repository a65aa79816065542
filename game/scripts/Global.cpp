/*
 * Gives storage and starting values to the state the game's objects share, and adds the few
 * functions that do more than expose a field. One macro list feeds the definitions, the reset and
 * the text dump. The arrival calculation reads the hand-over fields and the level size and writes
 * nothing back, so those must be filled in for the new level before it is asked. The seat table
 * refers to the same static fields, so a write through a seat is seen by code that uses the field
 * directly. Action names held in a seat can be passed to the two action helpers, which forward to
 * the shared binder and tolerate its absence.
 */
#include "scripts/Global.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/input/Actions.h"
#include "scripts/StateText.h"

// Every field with the value it starts with. The definitions, restoreStart() and describeState() are all
// written from this one list (scripts/StateText.h), so a reset can never drift from a fresh start.
#define VH2_GLOBALS(F, C)                                                                                    \
    F(C, std::int32_t, alignX, engine::Engine::get().width)                                                  \
    F(C, std::int32_t, alignY, engine::Engine::get().height)                                                 \
    F(C, double, screenScale, 0)                                                                             \
    F(C, bool, reSize, false)                                                                                \
    F(C, bool, visibleScreenShot, true)                                                                      \
    F(C, double, shakeScale, 0)                                                                              \
    F(C, bool, ShowMap, false)                                                                               \
    F(C, bool, ShowCursor, false)                                                                            \
    F(C, std::shared_ptr<engine::Actions>, binder, {})                                                       \
    F(C, double, MouseX, 0)                                                                                  \
    F(C, double, MouseY, 0)                                                                                  \
    F(C, double, Mouse2X, 0)                                                                                 \
    F(C, double, Mouse2Y, 0)                                                                                 \
    F(C, double, MouseAngleX, 0)                                                                             \
    F(C, double, MouseAngleY, 0)                                                                             \
    F(C, double, MouseAngle2X, 0)                                                                            \
    F(C, double, MouseAngle2Y, 0)                                                                            \
    F(C, bool, mouseCheck, false)                                                                            \
    F(C, std::int32_t, itemSelectedX, 0)                                                                     \
    F(C, std::int32_t, itemSelectedY, 0)                                                                     \
    F(C, std::string, levelName, {})                                                                         \
    F(C, std::optional<std::string>, LevelEntrance, {})                                                      \
    F(C, bool, LevelChange, false)                                                                           \
    F(C, std::int32_t, LevelStartX, 108)                                                                     \
    F(C, std::int32_t, LevelStartY, 134)                                                                     \
    F(C, std::int32_t, StartX, 128)                                                                          \
    F(C, std::int32_t, StartY, 164)                                                                          \
    F(C, std::optional<std::string>, slideDirection, {})                                                     \
    /* A copy of the (still blank) screen buffer. */                                                         \
    F(C, engine::Canvas, slideImage,                                                                         \
      engine::Canvas(engine::Engine::get().width, engine::Engine::get().height))                             \
    F(C, bool, secret, false)                                                                                \
    F(C, std::string, pitLevelName, {})                                                                      \
    F(C, std::int32_t, levelWidth, 256)                                                                      \
    F(C, std::int32_t, levelHeight, 256)                                                                     \
    F(C, std::int32_t, row, 0)                                                                               \
    F(C, std::int32_t, collum, 0)                                                                            \
    F(C, std::optional<std::string>, displayName, {})                                                        \
    F(C, std::optional<std::string>, oldDisplayName, {})                                                     \
    F(C, std::string, currentlevelName, {})                                                                  \
    F(C, std::string, oldlevelName, {})                                                                      \
    F(C, std::int32_t, PlayerX, 256)                                                                         \
    F(C, std::int32_t, PlayerY, 256)                                                                         \
    F(C, std::int32_t, Player2X, 256)                                                                        \
    F(C, std::int32_t, Player2Y, 256)                                                                        \
    F(C, bool, playerCharged, false)                                                                         \
    F(C, bool, equipmentUpdate, false)                                                                       \
    F(C, bool, Player2equipmentUpdate, false)                                                                \
    F(C, bool, paused, false)                                                                                \
    F(C, double, musicVolume, 0.25)                                                                          \
    F(C, bool, musicChange, false)                                                                           \
    F(C, double, Lightalpha, 0.08)                                                                           \
    F(C, std::string, blendmode, "subtract")                                                                 \
    F(C, bool, treasure, false)                                                                              \
    F(C, std::string, treasureType, "weapon")                                                                \
    F(C, double, treasureID, engine::rand(10000))                                                            \
    F(C, std::shared_ptr<nlohmann::json>, ItemList, {})                                                      \
    F(C, std::shared_ptr<nlohmann::json>, ItemAffixList, {})                                                 \
    F(C, std::int32_t, slotRuneX, 0)                                                                         \
    F(C, std::int32_t, slotRuneY, 0)                                                                         \
    F(C, std::int32_t, slotAmuletX, 0)                                                                       \
    F(C, std::int32_t, slotAmuletY, 0)                                                                       \
    F(C, std::int32_t, slotHelmX, 0)                                                                         \
    F(C, std::int32_t, slotHelmY, 0)                                                                         \
    F(C, std::int32_t, slotRingX, 0)                                                                         \
    F(C, std::int32_t, slotRingY, 0)                                                                         \
    F(C, std::int32_t, slotCapeX, 0)                                                                         \
    F(C, std::int32_t, slotCapeY, 0)                                                                         \
    F(C, std::int32_t, slotChestX, 0)                                                                        \
    F(C, std::int32_t, slotChestY, 0)                                                                        \
    F(C, std::int32_t, slotBootsX, 0)                                                                        \
    F(C, std::int32_t, slotBootsY, 0)                                                                        \
    F(C, std::int32_t, slotWeapon_01X, 0)                                                                    \
    F(C, std::int32_t, slotWeapon_01Y, 0)                                                                    \
    F(C, std::int32_t, slotWeapon_02X, 0)                                                                    \
    F(C, std::int32_t, slotWeapon_02Y, 0)                                                                    \
    F(C, std::int32_t, slot01X, 0)                                                                           \
    F(C, std::int32_t, slot01Y, 0)                                                                           \
    F(C, std::int32_t, slot02X, 0)                                                                           \
    F(C, std::int32_t, slot02Y, 0)                                                                           \
    F(C, std::int32_t, slot03X, 0)                                                                           \
    F(C, std::int32_t, slot03Y, 0)                                                                           \
    F(C, std::int32_t, slot04X, 0)                                                                           \
    F(C, std::int32_t, slot04Y, 0)                                                                           \
    F(C, std::int32_t, slot05X, 0)                                                                           \
    F(C, std::int32_t, slot05Y, 0)                                                                           \
    F(C, std::int32_t, slot06X, 0)                                                                           \
    F(C, std::int32_t, slot06Y, 0)                                                                           \
    F(C, std::int32_t, slot07X, 0)                                                                           \
    F(C, std::int32_t, slot07Y, 0)                                                                           \
    F(C, std::int32_t, slot08X, 0)                                                                           \
    F(C, std::int32_t, slot08Y, 0)                                                                           \
    F(C, std::int32_t, slot09X, 0)                                                                           \
    F(C, std::int32_t, slot09Y, 0)                                                                           \
    F(C, bool, connected, false)                                                                             \
    F(C, std::vector<std::string>, userlist, {})                                                             \
    F(C, std::vector<std::string>, oldUserlist, {})                                                          \
    F(C, bool, roomLocked, false)                                                                            \
    F(C, bool, invaded, false)                                                                               \
    F(C, std::optional<std::string>, invadeName, {})                                                         \
    F(C, std::optional<std::string>, invadeSetup, {})                                                        \
    F(C, bool, googleService, false)                                                                         \
    F(C, bool, IOSService, false)                                                                            \
    F(C, bool, hostFlag, false)                                                                              \
    F(C, bool, flash, false)

// A new field needs its declaration in the class and an entry in the list with the same type; with
// the declaration alone it has no definition and is missing from both the reset and the dump. List
// order is also definition order, so it decides the order of initialisation and of the dumped
// lines. Some starting values are calls, to the engine for the screen size and to the random
// generator. A type with a bare comma, such as a two-parameter template, would be split by the
// preprocessor, and a // comment inside the list would swallow the lines joined after it.
VH2_STATIC_STATE(Global, VH2_GLOBALS)

Global::Point Global::arrivalPoint() {
    // The hand-over points may come from a damaged store: a level-change point outside the level gives
    // way to the rest point, and no sum of them overflows.
    const auto inside = [](std::int64_t x, std::int64_t y) {
        // Both edges count as inside: with a width of 256, x = 0 and x = 256 pass while -1 and 257
        // fail. A level with a negative width or height accepts no point at all, which sends the
        // caller on to the final clamp. The 64-bit parameters let the widened sums be compared
        // before anything is narrowed.
        return x >= 0 && y >= 0 && x <= levelWidth && y <= levelHeight;
    };
    // The flag is read here but not cleared, so a second call with the same fields gives the same
    // answer. Ending the level change is left to other code.
    if (LevelChange) {
        // Widening comes before the addition: 2147483647 + 16 would overflow a 32-bit int, which
        // is undefined behaviour, but is simply 2147483663 here and then fails the range test.
        // With the starting values 108 and 134 the point becomes (124, 150).
        const std::int64_t x = std::int64_t{LevelStartX} + 16, y = std::int64_t{LevelStartY} + 16;
        // Narrowing back loses nothing, because a point that passed lies between 0 and a 32-bit
        // level size on each axis.
        if (inside(x, y)) return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
        // There is no return after this warning: control falls through to the same test that
        // serves an ordinary arrival. The logged coordinates already include the 16 added above,
        // so they differ from the stored LevelStartX and LevelStartY by that amount.
        engine::log::warn("Global: the arrival point (", x, ", ", y, ") lies outside ", levelName,
                          "; the hero stands at the rest point");
    }
    // The rest point is used as stored, without the 16 that the level-change point gets. The
    // starting values (128, 164) in a 256 by 256 level are returned unchanged.
    if (inside(StartX, StartY)) return {StartX, StartY};
    // Reached with or without a level change. After a rejected level-change point one call logs
    // two warnings, and this later one tells where the hero really ends up.
    engine::log::warn("Global: the rest point (", StartX, ", ", StartY, ") lies outside ", levelName,
                      "; the hero stands at its nearest point inside");
    // Each axis is clamped on its own: (300, -5) in a 256 by 256 level becomes (256, 0). The inner
    // std::max keeps the upper bound from dropping below 0, since std::clamp is undefined when its
    // bounds are reversed; a negative size therefore yields 0 on that axis. Both std::clamp and
    // std::max return references, possibly to the temporary 0, and the values are copied into the
    // Point before those temporaries end.
    return {std::clamp(StartX, 0, std::max(levelWidth, 0)), std::clamp(StartY, 0, std::max(levelHeight, 0))};
}

// The table is built on the first call and lasts until the program ends, so callers may keep the
// returned reference. Its entries bind to the static fields and hold no copies of positions or
// flags, so a seat shows the current values without being fetched again. The initialisers are
// matched to PlayerSeat's members purely by position: reordering members of the same type, such as
// the action names or the three closing bools, would still compile and silently swap their
// meaning. Index 1 is chosen only for n == 1, so seat(2) gives the first entry and no number
// reaches past the table.
const PlayerSeat& Global::seat(int n) {
    // Position, move target, aim, request; the actions attack ... the stick's axes; the mouse, the
    // peers, player 2.
    // clang-format off
    static const PlayerSeat seats[] = {
        {PlayerX, PlayerY, MouseX, MouseY, MouseAngleX, MouseAngleY, equipmentUpdate,
         "attack", "action", "block", "move-up", "move-down", "move-left", "move-right",
         "left-axis-x", "left-axis-y",
         true, true, false},
        {Player2X, Player2Y, Mouse2X, Mouse2Y, MouseAngle2X, MouseAngle2Y, Player2equipmentUpdate,
         "player2_attack", "player2_action", "player2_block", "player2_move-up", "player2_move-down",
         "player2_move-left", "player2_move-right", "player2_left-axis-x", "player2_left-axis-y",
         false, false, true},
    };
    // clang-format on
    return seats[n == 1 ? 1 : 0];
}

// The request is a flag and not a counter: several calls before the hero takes it merge into one
// rebuild. A number other than 1 raises player 1's flag.
void Global::requestEquipment(int n) {
    // The seat is const, yet this assignment compiles because constness does not extend through a
    // reference member; it sets Global::equipmentUpdate or Global::Player2equipmentUpdate itself.
    seat(n).equipmentUpdate = true;
}

// Asking leaves the action as it is, so several callers can see the same press until one of them
// consumes it. The name can come from a seat: seat(1).attack passes "player2_attack".
bool Global::actionActive(const char* action) {
    // The pointer test has to stay on the left, since && stops there while binder is empty and
    // isActive is not called through a null pointer. The list starts binder empty, so a reset to
    // the starting values brings that state back.
    return binder && binder->isActive(action);
}

// Callers share one binder, so consuming an action hides it from whoever asks later in the frame,
// while those that asked earlier have already acted on it. The order in which objects update
// therefore decides who gets the press, and a caller should test the action before consuming it.
// Without a binder the call does nothing and reports nothing.
void Global::consumeAction(const char* action) {
    if (binder) binder->consume(action);
}

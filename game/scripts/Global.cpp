#include "scripts/Global.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/input/Actions.h"
#include "scripts/StateText.h"

// Every field with the value it starts with. The definitions below and restoreStart() are written from
// this one list, so a reset can never drift from a fresh start.
#define VH2_GLOBALS(F)                                                                                       \
    F(std::int32_t, alignX, engine::Engine::get().width)                                                     \
    F(std::int32_t, alignY, engine::Engine::get().height)                                                    \
    F(double, screenScale, 0)                                                                                \
    F(bool, reSize, false)                                                                                   \
    F(bool, visibleScreenShot, true)                                                                         \
    F(double, shakeScale, 0)                                                                                 \
    F(bool, ShowMap, false)                                                                                  \
    F(bool, ShowCursor, false)                                                                               \
    F(std::shared_ptr<engine::Actions>, binder, {})                                                          \
    F(double, MouseX, 0)                                                                                     \
    F(double, MouseY, 0)                                                                                     \
    F(double, Mouse2X, 0)                                                                                    \
    F(double, Mouse2Y, 0)                                                                                    \
    F(double, MouseAngleX, 0)                                                                                \
    F(double, MouseAngleY, 0)                                                                                \
    F(double, MouseAngle2X, 0)                                                                               \
    F(double, MouseAngle2Y, 0)                                                                               \
    F(bool, mouseCheck, false)                                                                               \
    F(std::int32_t, itemSelectedX, 0)                                                                        \
    F(std::int32_t, itemSelectedY, 0)                                                                        \
    F(std::string, levelName, {})                                                                            \
    F(std::optional<std::string>, LevelEntrance, {})                                                         \
    F(bool, LevelChange, false)                                                                              \
    F(std::int32_t, LevelStartX, 108)                                                                        \
    F(std::int32_t, LevelStartY, 134)                                                                        \
    F(std::int32_t, StartX, 128)                                                                             \
    F(std::int32_t, StartY, 164)                                                                             \
    F(std::optional<std::string>, slideDirection, {})                                                        \
    /* A copy of the (still blank) screen buffer. */                                                         \
    F(engine::Canvas, slideImage, engine::Canvas(engine::Engine::get().width, engine::Engine::get().height)) \
    F(bool, secret, false)                                                                                   \
    F(std::string, pitLevelName, {})                                                                         \
    F(std::int32_t, levelWidth, 256)                                                                         \
    F(std::int32_t, levelHeight, 256)                                                                        \
    F(std::int32_t, row, 0)                                                                                  \
    F(std::int32_t, collum, 0)                                                                               \
    F(std::optional<std::string>, displayName, {})                                                           \
    F(std::optional<std::string>, oldDisplayName, {})                                                        \
    F(std::string, currentlevelName, {})                                                                     \
    F(std::string, oldlevelName, {})                                                                         \
    F(std::int32_t, PlayerX, 256)                                                                            \
    F(std::int32_t, PlayerY, 256)                                                                            \
    F(std::int32_t, Player2X, 256)                                                                           \
    F(std::int32_t, Player2Y, 256)                                                                           \
    F(bool, playerCharged, false)                                                                            \
    F(bool, equipmentUpdate, false)                                                                          \
    F(bool, Player2equipmentUpdate, false)                                                                   \
    F(bool, paused, false)                                                                                   \
    F(double, musicVolume, 0.25)                                                                             \
    F(bool, musicChange, false)                                                                              \
    F(double, Lightalpha, 0.08)                                                                              \
    F(std::string, blendmode, "subtract")                                                                    \
    F(bool, treasure, false)                                                                                 \
    F(std::string, treasureType, "weapon")                                                                   \
    F(double, treasureID, engine::rand(10000))                                                               \
    F(std::shared_ptr<nlohmann::json>, ItemList, {})                                                         \
    F(std::shared_ptr<nlohmann::json>, ItemAffixList, {})                                                    \
    F(std::int32_t, slotRuneX, 0)                                                                            \
    F(std::int32_t, slotRuneY, 0)                                                                            \
    F(std::int32_t, slotAmuletX, 0)                                                                          \
    F(std::int32_t, slotAmuletY, 0)                                                                          \
    F(std::int32_t, slotHelmX, 0)                                                                            \
    F(std::int32_t, slotHelmY, 0)                                                                            \
    F(std::int32_t, slotRingX, 0)                                                                            \
    F(std::int32_t, slotRingY, 0)                                                                            \
    F(std::int32_t, slotCapeX, 0)                                                                            \
    F(std::int32_t, slotCapeY, 0)                                                                            \
    F(std::int32_t, slotChestX, 0)                                                                           \
    F(std::int32_t, slotChestY, 0)                                                                           \
    F(std::int32_t, slotBootsX, 0)                                                                           \
    F(std::int32_t, slotBootsY, 0)                                                                           \
    F(std::int32_t, slotWeapon_01X, 0)                                                                       \
    F(std::int32_t, slotWeapon_01Y, 0)                                                                       \
    F(std::int32_t, slotWeapon_02X, 0)                                                                       \
    F(std::int32_t, slotWeapon_02Y, 0)                                                                       \
    F(std::int32_t, slot01X, 0)                                                                              \
    F(std::int32_t, slot01Y, 0)                                                                              \
    F(std::int32_t, slot02X, 0)                                                                              \
    F(std::int32_t, slot02Y, 0)                                                                              \
    F(std::int32_t, slot03X, 0)                                                                              \
    F(std::int32_t, slot03Y, 0)                                                                              \
    F(std::int32_t, slot04X, 0)                                                                              \
    F(std::int32_t, slot04Y, 0)                                                                              \
    F(std::int32_t, slot05X, 0)                                                                              \
    F(std::int32_t, slot05Y, 0)                                                                              \
    F(std::int32_t, slot06X, 0)                                                                              \
    F(std::int32_t, slot06Y, 0)                                                                              \
    F(std::int32_t, slot07X, 0)                                                                              \
    F(std::int32_t, slot07Y, 0)                                                                              \
    F(std::int32_t, slot08X, 0)                                                                              \
    F(std::int32_t, slot08Y, 0)                                                                              \
    F(std::int32_t, slot09X, 0)                                                                              \
    F(std::int32_t, slot09Y, 0)                                                                              \
    F(bool, connected, false)                                                                                \
    F(std::vector<std::string>, userlist, {})                                                                \
    F(std::vector<std::string>, oldUserlist, {})                                                             \
    F(bool, roomLocked, false)                                                                               \
    F(bool, invaded, false)                                                                                  \
    F(std::optional<std::string>, invadeName, {})                                                            \
    F(std::optional<std::string>, invadeSetup, {})                                                           \
    F(bool, googleService, false)                                                                            \
    F(bool, IOSService, false)                                                                               \
    F(bool, hostFlag, false)                                                                                 \
    F(bool, flash, false)

#define VH2_DEFINE_(type, field, start) type Global::field = start;
VH2_GLOBALS(VH2_DEFINE_)
#undef VH2_DEFINE_

bool Global::actionActive(const char* action) {
    return binder && binder->isActive(action);
}

void Global::consumeAction(const char* action) {
    if (binder) binder->consume(action);
}

void Global::restoreStart() {
#define VH2_RESTORE_(type, field, start) field = start;
    VH2_GLOBALS(VH2_RESTORE_)
#undef VH2_RESTORE_
}

std::string Global::describeState() {
    std::string out;
#define VH2_DESCRIBE_(type, field, start) statetext::add(out, #field, field);
    VH2_GLOBALS(VH2_DESCRIBE_)
#undef VH2_DESCRIBE_
    return out;
}

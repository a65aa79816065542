/*
 * Reads the stored flag on entry and writes it at the first press, after which update() returns
 * early, so no later release can raise the plate.
 */
#include "environment/TriggerPlate_Key.h"

#include "SoundPlayer.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"

TriggerPlate_Key::TriggerPlate_Key(int x, int y, std::int32_t triggerNumber)
    : TriggerPlate(x, y), triggerNumber(triggerNumber) {}

// The base added() is not called: a hero already standing here is noticed by the first update,
// which also stores the flag.
void TriggerPlate_Key::added() {
    if (world::flagSet(storekeys::trigger(Global::levelName, triggerNumber))) setDown(true);
}

void TriggerPlate_Key::update() {
    if (down() || !pressed()) return;
    world::playOnce(SoundPlayer::trigger, 0.5);
    setDown(true);
    world::storeFlag(storekeys::trigger(Global::levelName, triggerNumber));
}

/*
 * Runs the ghost's gift in stages across updates. A request opens a box with one of four lines and
 * sets `readyPrep`; a later update that finds no box sets `ready`, and give() then hands over the
 * soul and coins, stores them and removes the ghost.
 */
#include "NPC/Wife.h"

#include "FX/DialogueBox.h"
#include "FX/Gibs.h"
#include "GUI/DeathText.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

Wife::Wife(int x, int y, std::string)
    : Talker(x + 8, y + 8, "merchant", "Take my soul to my grave, and bring me back!", "wife"),
      NPCDialogue02("I do not mind being dead. Take my soul to my grave."),
      NPCDialogue03("You have to let me go. Take my soul to my grave."),
      NPCDialogue04("Join me in death? Take my soul to my grave.") {
    dress(Assets::WIFE_01, 22, 29);
    spr->add("play", {0, 1}, 0.01, true);
    spr->play("play");
    shadow->y = 0;
    shadow->scaleX = 2;
    bottomBox(22, 29);
}

void Wife::added() {
    // A hero who already carries a soul, or a stored "wife" flag, sends the ghost away on entry,
    // so the gift cannot be repeated.
    if (PlayerStats::soulLevel > 0 || world::flagSet(storekeys::wife)) world::leaveAtEntry(*this);
}

void Wife::update() {
    everyFrame();
    // Tested before the box is opened below, so the gift cannot come in the update that starts the
    // talk.
    if (readyPrep && !scene()->has<DialogueBox>()) ready = true;
    // The line is drawn only when the ghost speaks, so an idle ghost takes nothing from the generator.
    if (!ready && asked()) {
        talkIfAsked(engine::choose<std::string>({NPCDialogue, NPCDialogue02, NPCDialogue03, NPCDialogue04}));
        readyPrep = true;
    }
    if (ready) give();
}

void Wife::give() {
    world::play(SoundPlayer::magic, 1);
    scene()->create<DeathText>(0, 0, "+1 Extra Life", deathtextkind::extraLife, 0, 0);
    if (PlayerStats::soulLevel < 1) ++PlayerStats::soulLevel;
    saveGame::saveVar(storekeys::soulLevel, PlayerStats::soulLevel);
    saveGame::saveVar(storekeys::wife, "wife");
    // Raises the coins to 13 rather than adding 13: a hero with 5 ends with 13, one with 20 keeps
    // 20.
    if (PlayerStats::blackCoins < 13) PlayerStats::blackCoins = 13;
    saveGame::saveVar(storekeys::blackCoins, PlayerStats::blackCoins);
    scene()->add(std::make_shared<Gibs>(static_cast<int>(x), static_cast<int>(y) - 4, "magic", 0, "down"));
    if (!removing()) scene()->remove(this);
}

// The sync message's two ends: player 1's local hero describes itself to the peer group every frame
// while connected, and a replica takes on what its peer last said. A replica only ever changes itself:
// never the character sheet, the shared move targets or the store.
#include "character/Player.h"
#include "engine/Math.h"
#include "mechanics/PlayerStats.h"
#include "network/ConnectionManager.h"
#include "scripts/Global.h"

// Takes a snapshot of the local hero and passes it to ConnectionManager to send. The values come
// from this object, its Combat and heart, PlayerStats and Global; enemyNetcode applies such a
// message on a replica.
void Player::netcode() {
    PeerMessage m;
    m.userName = PlayerStats::userCharacter;
    // The player's own level name wins, then the one in PlayerStats; with neither set, an empty
    // string goes out.
    m.currentLevelName = currentLevelName.value_or(PlayerStats::currentLevelName.value_or(""));
    m.online = PlayerStats::online;
    m.disconnected = disconnected;
    m.pvp = PlayerStats::pvp;
    m.roomLocked = Global::roomLocked;
    m.oldUserlist = Global::oldUserlist;
    m.xStart = m.enemyPlayerX = x;
    m.yStart = m.enemyPlayerY = y;
    m.mouseenemyX = Global::MouseX;
    m.mouseenemyY = Global::MouseY;
    m.slowDown = slowDown;
    m.walk = walk;
    m.still = still;
    m.resting = resting;
    m.mouseDown = mouseDown;
    m.GmouseCheck = Global::mouseCheck;
    m.angle = angle;
    m.dir = dir;
    m.block = combat->block;
    // This is the melee mark that checks() sets, not the player's own enemy flag, which tells a
    // replica from a hero.
    m.enemy = combat->enemyCheck;
    m.clickHit = clickHit;
    m.castOrbs = castOrbs;
    m.attackType = combat->attackType;
    m.attackTypeHeart = heart->attackType.value_or("");
    m.death = heart->death;
    m.HP = heart->HP;
    m.STAM = combat->STAM;
    m.magicBoltType = magicBoltType.value_or("");
    m.magicBoltType2 = magicBoltType2.value_or("");
    netcodeStats(m);

    ConnectionManager& client = ConnectionManager::Instance();
    // The move empties m, so each field, including those from netcodeStats, has to be filled
    // before this point.
    client.messageToSend = std::move(m);
    client.sendMessage();
}

void Player::netcodeStats(PeerMessage& m) const {
    m.maxHealth = maxHealth;
    m.Armor = Armor;
    m.magicArmor = magicArmor;
    m.attackspeed = attackspeed;
    m.offAttackspeed = offAttackspeed;
    // Already scaled by statsTotal: a total of 150 is sent as 1.5, and the replica uses it
    // unscaled.
    m.runSpeed = runSpeed;
    m.maxStam = maxStam;
    m.Damage = combat->Damage;
    m.ArrowDamage = combat->ArrowDamage;
    m.offArrowDamage = combat->offArrowDamage;
    m.coins = PlayerStats::coins;
    // The class flags travel with the identifiers because equipment() derives them from the sheet
    // for a local player only.
    m.offhand = offhand, m.bow = bow, m.staff = staff, m.dagger = dagger, m.twoHanded = twoHanded;
    m.slotHelm_ID = slotHelm_ID, m.slotChest_ID = slotChest_ID, m.slotCape_ID = slotCape_ID;
    m.slotBoots_ID = slotBoots_ID, m.slotWeapon_01_ID = slotWeapon_01_ID,
    m.slotWeapon_02_ID = slotWeapon_02_ID;
    m.color = combat->color;
}

// Overwrites the replica's state with the message. Fields behind an if are tested for presence,
// not truth: a false that was sent is applied, and an absent one keeps the last value. Position is
// not applied here.
void Player::enemyNetcode(const PeerMessage& m) {
    if (m.online) online = *m.online;
    if (m.pvp) pvp = *m.pvp;
    currentLevelName = m.currentLevelName;
    if (m.still) still = *m.still;
    resting = m.resting;
    mouseenemyX = engine::toInt32(m.mouseenemyX);
    mouseenemyY = engine::toInt32(m.mouseenemyY);
    slowDown = m.slowDown;
    combat->attackType = m.attackType;
    magicBoltType = m.magicBoltType;
    magicBoltType2 = m.magicBoltType2;
    heart->attackType = m.attackTypeHeart;
    heart->death = m.death;
    walk = m.walk;
    runSpeed = m.runSpeed;
    maxHealth = m.maxHealth;
    Armor = m.Armor;
    magicArmor = m.magicArmor;
    Damage = m.Damage;
    attackspeed = m.attackspeed;
    offAttackspeed = m.offAttackspeed;
    maxStam = m.maxStam;
    coins = m.coins;
    offhand = m.offhand, bow = m.bow, staff = m.staff, dagger = m.dagger, twoHanded = m.twoHanded;
    slotHelm_ID = m.slotHelm_ID, slotChest_ID = m.slotChest_ID, slotCape_ID = m.slotCape_ID;
    slotBoots_ID = m.slotBoots_ID, slotWeapon_01_ID = m.slotWeapon_01_ID,
    slotWeapon_02_ID = m.slotWeapon_02_ID;
    combat->color = static_cast<std::uint32_t>(m.color);
    // Only ever raised here, so a later message without the cast cannot cancel one still pending.
    if (m.castOrbs) castOrbs = true;
    mouseDown = m.mouseDown;
    GmouseCheck = m.GmouseCheck;
    // bowControls and staffControls compute no aim for a replica and shoot along this angle.
    angle = m.angle;
    combat->ArrowDamage = m.ArrowDamage;
    combat->offArrowDamage = m.offArrowDamage;
    combat->block = m.block;
    if (m.dir) dir = *m.dir;
    if (m.enemy) combat->enemyCheck = *m.enemy;
    if (m.clickHit) clickHit = *m.clickHit;
    // Absolute values: stamina a replica's own shot has paid counts only until the next message
    // replaces it.
    combat->STAM = m.STAM;
    heart->HP = m.HP;
    currentLevelName = m.currentLevelName;
}

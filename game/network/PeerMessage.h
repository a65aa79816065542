#pragma once
// The sync message: one hero's state as its game posts it to the peer group, sent whole every frame as
// one flat JSON object. What comes from a peer is read strictly: every field of the record with its own
// type (only the ones marked "optional" below may be left out), no other field, short texts, a level and
// item identifiers this game knows, a user name of printable characters, and every number within what
// our own hero can have (`limits()`): positions within +-2^20, an angle of 0 to 360, health and damage up
// to what the sheet can reach, speeds and armour within what the item catalogue can give. Anything else
// drops the message whole, so a replica only ever sees values our own hero could have. What we post is
// held to the same bounds (a dying hero's health below 0 is sent as 0), so a peer never refuses it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PeerMessage {
    static constexpr std::size_t maxText = 64;     // bytes of any text
    static constexpr std::size_t maxUsers = 99;    // names in `oldUserlist`
    static constexpr double maxPosition = 1 << 20; // |x|, |y| of every position
    static constexpr std::int32_t maxColor = 0xFFFFFF;
    static constexpr std::int32_t maxSequence = 2147483645; // the last number a sender uses
    static constexpr std::size_t maxName = 24;              // characters of `userName`, spaces trimmed

    // The bounds of the numbers, each the widest our own hero can reach.
    struct Range {
        double low, high;
        bool holds(double v) const { return v >= low && v <= high; }
    };
    struct Limits {
        Range position, angle, slowStep;
        Range health;      // HP and maxHealth: the largest maximum the sheet can reach
        Range stamina;     // STAM and maxStam
        Range armor;       // Armor and magicArmor: every worn piece at its best, and a set bonus
        Range runSpeed;    // pixels a frame
        Range attackSpeed; // attackspeed and offAttackspeed: the catalogue's weapons
        Range damage;      // Damage
        Range shotDamage;  // ArrowDamage and offArrowDamage: the damage times the strongest special hit
        Range coins;
    };
    static const Limits& limits();

    std::string userName;
    std::string currentLevelName;
    std::optional<bool> online;
    bool disconnected = false;
    std::optional<bool> pvp;
    bool roomLocked = false;
    std::vector<std::string> oldUserlist;
    double xStart = 0, yStart = 0;
    double enemyPlayerX = 0, enemyPlayerY = 0;
    double mouseenemyX = 0, mouseenemyY = 0;
    double slowDown = 0;
    bool walk = false;
    std::optional<bool> still;
    bool resting = false;
    bool mouseDown = false;
    bool GmouseCheck = false;
    double angle = 0;
    std::optional<std::string> dir; // "up", "down", "left" or "right"
    bool block = false;
    std::optional<bool> enemy;
    std::optional<bool> clickHit;
    bool castOrbs = false;
    std::string attackType;
    std::string attackTypeHeart;
    bool death = false;
    double HP = 0;
    double STAM = 0;
    std::string magicBoltType, magicBoltType2;
    // Stats and gear.
    double maxHealth = 0;
    std::int32_t Armor = 0, magicArmor = 0;
    double attackspeed = 0, offAttackspeed = 0, runSpeed = 0;
    std::int32_t maxStam = 0;
    double Damage = 0;
    double ArrowDamage = 0, offArrowDamage = 0;
    std::int32_t coins = 0;
    bool offhand = false, bow = false, staff = false, dagger = false, twoHanded = false;
    std::string slotHelm_ID, slotChest_ID, slotCape_ID, slotBoots_ID, slotWeapon_01_ID, slotWeapon_02_ID;
    double color = 0; // 0xRRGGBB
    // Stamped by the client when it posts.
    std::string sender;
    std::int32_t sequence = 0;

    // The message as it is posted (optional fields only when set).
    std::string encode() const;

    // What a peer sent, or nothing when it is not exactly such a message; `why` then says what broke.
    static std::optional<PeerMessage> decode(std::string_view text, std::string* why = nullptr);

    // What decode accepts as a level name and as an item identifier: the registry's level documents and
    // the item catalogue's identifiers (or "" for an empty slot).
    static bool knownLevel(std::string_view name);
    static bool knownItem(std::string_view id);
};

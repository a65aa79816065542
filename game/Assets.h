#pragma once
// Assets: the registry of everything the game carries inside itself. The build packs every picture,
// sound, music track, the font, the level documents and the two item data files into one blob linked
// into the executable, with a name table; this class finds entries by exact, case-sensitive name and reads
// them where they lie in the blob. A picture is decoded once, when it is first asked for, or earlier by
// the loader that decodes ahead of need after the first frame (decodeAhead). Nothing is replaced or
// released while the game runs.
//
//     auto sword = Assets::image(Assets::SWORD_01);        // constants carry their kind
//     auto doc = Assets::text(levelName);                  // levels and tile sets go by name
//
// A name that is no entry yields nothing and a log line; callers pass that on (a missing picture draws
// nothing).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Canvas.h"

namespace assets {

enum class Kind : std::uint8_t { Image, Sound, Xml, Json, Font };
const char* kindName(Kind kind);

// A registry constant: the entry's name with its kind, so that a sound cannot be asked for as a picture.
template <Kind K> struct Ref { std::string_view name; };
using ImageRef = Ref<Kind::Image>;
using SoundRef = Ref<Kind::Sound>;
using XmlRef = Ref<Kind::Xml>;
using JsonRef = Ref<Kind::Json>;
using FontRef = Ref<Kind::Font>;

// One entry: its encoded bytes (PNG, WAV or OGG Vorbis, XML or JSON text) and what the table says of it.
struct Entry {
    std::string_view name;
    Kind kind = Kind::Image;
    std::span<const std::uint8_t> bytes;
    int width = 0, height = 0; // pictures and the font
    double seconds = 0;        // sounds
};

// A sound as the audio module takes it: the encoded file (WAV for effects; OGG Vorbis for music) and its
// length, so that a backend without a mixer still knows how long it plays.
struct Clip {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
    double seconds = 0;
};

// Lookup and decoding over one table of entries. `Assets` holds the game's; tests build small ones.
class Registry {
  public:
    // Pictures and the font are decoded when first asked for; an entry whose bytes do not decode is logged
    // then and yields no picture. `missing` lists registry names that this build has no entry for
    // (reported by tools).
    explicit Registry(std::vector<Entry> entries, std::vector<std::string_view> missing = {});
    ~Registry();

    // The entry of exactly this name, or nullptr (and a log line).
    const Entry* find(std::string_view name) const;
    // Whether an entry of exactly this name exists; asking is no fault, so nothing is logged.
    bool contains(std::string_view name) const { return index_.count(name) != 0; }
    // The decoded picture of an image or font entry; nullptr (logged) for other names.
    std::shared_ptr<const engine::Canvas> image(std::string_view name) const;
    // The picture as a reduction to 1/step with nearest sampling shows it (the centre texel of every
    // step x step block), read without the whole picture ever standing in memory; made once. nullptr
    // (logged) as image() gives it.
    std::shared_ptr<const engine::Canvas> sampled(std::string_view name, int step) const;
    // Decodes the picture of entry `index` now unless it is already; safe from another thread while the
    // game asks for pictures. False when the entry is no picture.
    bool decodeAhead(std::size_t index) const;
    // The clip of a sound entry; nullptr (logged) for other names.
    const Clip* sound(std::string_view name) const;
    // The text of an XML or JSON entry; nothing (logged) for other names.
    std::optional<std::string_view> text(std::string_view name) const;
    // A JSON entry parsed; an empty object (logged) when the entry is missing, malformed or not an
    // object, since no reader may fail on it.
    nlohmann::json json(std::string_view name) const;

    std::span<const Entry> entries() const { return entries_; }
    std::span<const std::string_view> missing() const { return missing_; }

  private:
    const Entry* lookup(std::string_view name, const char* wanted, bool (*fits)(Kind)) const;

    std::vector<Entry> entries_;
    std::vector<std::string_view> missing_;
    std::unordered_map<std::string_view, std::size_t> index_;
    struct Picture;
    const Picture& decoded(std::size_t index) const;
    std::unique_ptr<Picture[]> pictures_; // by entry index
    std::vector<Clip> clips_;             // by entry index
};

// The name table the build generates beside the blob.
namespace table {
struct Row {
    const char* name;
    Kind kind;
    std::uint32_t offset, size;
    std::int32_t width, height;
    double seconds;
};
extern const Row rows[];
extern const std::size_t rowCount;
extern const char* const missing[];
extern const std::size_t missingCount;
const std::uint8_t* blob();
} // namespace table

} // namespace assets

// The registry's names by family, in registry order: I image (sheets, pictures, tile sets), S sound
// (effects and music), F font, X level document, J JSON text.
// Weapon sheets (86)
// clang-format off
#define VH2_ASSETS_WEAPONS(I, S, F, X, J)                                                                    \
    I(SWORD_01)                                                                                              \
    I(SWORD_02) I(SWORD_03) I(SWORD_04) I(SWORD_05) I(SWORD_06) I(SWORD_07) I(SWORD_08) I(AXE_01) I(AXE_02)  \
        I(AXE_03) I(AXE_04) I(AXE_05) I(AXE_06) I(AXE_07) I(AXE_08) I(HAMMER_01) I(HAMMER_02) I(HAMMER_03)   \
            I(HAMMER_04) I(HAMMER_05) I(HAMMER_06) I(HAMMER_07) I(HAMMER_08) I(GREAT_SWORD_01)               \
                I(GREAT_SWORD_02) I(GREAT_SWORD_03) I(GREAT_SWORD_04) I(GREAT_SWORD_05) I(GREAT_SWORD_06)    \
                    I(GREAT_SWORD_07) I(GREAT_SWORD_08) I(GREAT_AXE_01) I(GREAT_AXE_02) I(GREAT_AXE_03)      \
                        I(GREAT_AXE_04) I(GREAT_AXE_05) I(GREAT_AXE_06) I(GREAT_AXE_07) I(GREAT_AXE_08)      \
                            I(BLADE_01) I(BLADE_02) I(BLADE_03) I(BLADE_04) I(BLADE_05) I(BLADE_06)          \
                                I(BLADE_07) I(BLADE_08) I(DAGGER_01) I(DAGGER_02) I(DAGGER_03) I(DAGGER_04)  \
                                    I(DAGGER_05) I(DAGGER_06) I(DAGGER_07) I(DAGGER_08) I(SPEAR_01)          \
                                        I(SPEAR_02) I(SPEAR_03) I(SPEAR_04) I(SPEAR_05) I(SPEAR_06)          \
                                            I(SPEAR_07) I(SPEAR_08) I(STAFF_01) I(STAFF_02) I(STAFF_03)      \
                                                I(STAFF_04) I(STAFF_05) I(STAFF_06) I(STAFF_07) I(STAFF_08)  \
                                                    I(BOW_01) I(BOW_02) I(BOW_03) I(BOW_04) I(BOW_05)        \
                                                        I(BOW_06) I(BOW_07) I(BOW_08) I(SWORD_01_a)          \
                                                            I(SWORD_04_a) I(AXE_01_a) I(GREAT_SWORD_01_a)    \
                                                                I(DAGGER_01_a) I(BOW_STAFF_01)
// Off-hand sheets (17)
#define VH2_ASSETS_OFFHAND(I, S, F, X, J)                                                                    \
    I(SHIELD_01)                                                                                             \
    I(SHIELD_02) I(SHIELD_03) I(SHIELD_04) I(SHIELD_05) I(SHIELD_06) I(SHIELD_07) I(SHIELD_08)               \
        I(SHIELD_01_a) I(BOOK_01) I(BOOK_02) I(BOOK_03) I(BOOK_04) I(BOOK_05) I(BOOK_06) I(BOOK_07)          \
            I(BOOK_08)
// Rig extras (6)
#define VH2_ASSETS_RIG(I, S, F, X, J)                                                                        \
    I(PLUME_01) I(PLUME_05) I(PLUME_06) I(GLOVES_01) I(SPINATTACK) I(SPINATTACKFLIPPED)
// Helmet sheets (25)
#define VH2_ASSETS_HELMS(I, S, F, X, J)                                                                      \
    I(HELM_01)                                                                                               \
    I(HELM_02) I(HELM_02_a) I(HELM_02_b) I(HELM_03_a) I(HELM_04) I(HELM_05) I(HELM_06) I(HELM_06_a)          \
        I(HELM_06_b) I(HELM_07) I(HELM_08) I(HELM_08_a) I(HELM_08_b) I(HELM_08_c) I(HELM_09) I(HELM_10)      \
            I(HELM_10_a) I(HELM_10_b) I(HELM_10_c) I(HELM_11) I(HELM_11_a) I(HELM_11_b) I(WIFEHELM)          \
                I(RICEHELM)
// Chest sheets (21)
#define VH2_ASSETS_CHESTS(I, S, F, X, J)                                                                     \
    I(CHEST_01)                                                                                              \
    I(CHEST_02) I(CHEST_02_a) I(CHEST_02_b) I(CHEST_04) I(CHEST_05) I(CHEST_06) I(CHEST_07) I(CHEST_08)      \
        I(CHEST_08_a) I(CHEST_08_b) I(CHEST_08_c) I(CHEST_09) I(CHEST_10) I(CHEST_10_a) I(CHEST_10_b)        \
            I(CHEST_10_c) I(CHEST_11) I(CHEST_11_a) I(CHEST_11_b) I(CHEST_12)
// Boot sheets (21)
#define VH2_ASSETS_BOOTS(I, S, F, X, J)                                                                      \
    I(BOOTS_01)                                                                                              \
    I(BOOTS_02) I(BOOTS_02_a) I(BOOTS_02_b) I(BOOTS_04) I(BOOTS_05) I(BOOTS_06) I(BOOTS_07) I(BOOTS_08)      \
        I(BOOTS_08_a) I(BOOTS_08_b) I(BOOTS_08_c) I(BOOTS_09) I(BOOTS_10) I(BOOTS_10_a) I(BOOTS_10_b)        \
            I(BOOTS_10_c) I(BOOTS_11) I(BOOTS_11_a) I(BOOTS_11_b) I(BOOTS_12)
// Cape sheets (20)
#define VH2_ASSETS_CAPES(I, S, F, X, J)                                                                      \
    I(CAPE_01)                                                                                               \
    I(CAPE_02) I(CAPE_03) I(CAPE_04) I(CAPE_05) I(CAPE_06) I(CAPE_07) I(CAPE_08) I(CAPE_04_c) I(CAPE_06_c)   \
        I(CAPESIDE_01) I(CAPESIDE_02) I(CAPESIDE_03) I(CAPESIDE_04) I(CAPESIDE_05) I(CAPESIDE_06)            \
            I(CAPESIDE_07) I(CAPESIDE_08) I(CAPESIDE_04_c) I(CAPESIDE_06_c)
// Effects and missiles (67)
#define VH2_ASSETS_EFFECTS(I, S, F, X, J)                                                                    \
    I(LEVELUP)                                                                                               \
    I(LEVELUPGROUND) I(GIBS01) I(GIBS02) I(GIBS03) I(DEATH_MAGIC) I(DEATH_MAGIC_02) I(DEATH_MAGIC_03)        \
        I(DEATH_HOLY) I(DEATH_GEM) I(DEATH_ICE) I(DEATH_FIRE) I(DEATH_POISON) I(FOOTPRINT) I(CLICKWAVE)      \
            I(SWORDBUFF) I(ATTACK_WARN) I(STUN) I(THIEF_SHADOW) I(REDPORTAL) I(SHADOW_01) I(SHADOW_02)       \
                I(SLASH) I(SLASH01) I(STUNATTACK) I(SPINATTACKFX) I(ARROW) I(ARROWS_01) I(PROJECTILE)        \
                    I(PROJECTILE_02) I(PROJECTILE_03) I(PROJECTILE_04) I(PROJECTILE_05) I(PROJECTILE_06)     \
                        I(BEAM_01) I(BEAM_02) I(HOLYBOLT_01) I(MAGICBOLT_01) I(MAGICBOLT_02) I(MAGICBOLT_03) \
                            I(MAGICBOLT_04) I(MAGICBOLT_05) I(MAGICBOLT_06) I(MAGICBOLT_07) I(MAGICBOLT_08)  \
                                I(MAGICGEM) I(MAGICLIGHTNING) I(EFFECT_LIFESTEAL) I(EFFECT_HIT)              \
                                    I(EFFECT_AURA) I(EFFECT_DEVINESHIELD) I(EFFECT_DEFENCEICON)              \
                                        I(EFFECT_SELECTER) I(EFFECT_CROWN) I(EFFECT_BERSERK) I(EFFECT_FURRY) \
                                            I(EFFECT_PARRY) I(EFFECT_ARMOR) I(EFFECT_DODGE)                  \
                                                I(EFFECT_DODGE_01) I(EFFECT_REGEN) I(EFFECT_PHASE)           \
                                                    I(EFFECT_CRIT) I(EFFECT_CLEAVE) I(MAGICFX_01)            \
                                                        I(EXPLOSIONOFX) I(MAGICROOTFRONT)
// Sounds and music (52)
#define VH2_ASSETS_SOUNDS(I, S, F, X, J)                                                                     \
    S(ATTACKWARN)                                                                                            \
    S(SOUNDCHARGEUP) S(SOUNDHEAL) S(SOUNDLEVELCHANGE) S(SOUNDFALLDOWN) S(SOUNDJUMP) S(SOUNDSMASH)            \
        S(SOUNDTRIGGERS) S(SOUNDMOVEOBJECT) S(SOUNDTALK) S(SOUNDKEY) S(SOUNDPOTION) S(SOUNDDIE) S(ITEMDROP)  \
            S(ITEMBLOOP) S(SOUNLEVELCLEAR) S(SOUNDMAGICDIE) S(SOUNDMAGIC) S(SOUNDCRATE) S(SOUNDCHARGED)      \
                S(SOUNDBLACKCOIN) S(SOUNDCHARGE) S(SOUNDLEVEL) S(SOUNDCOIN) S(SOUNDDODGE) S(SOUNDCLICKHIT)   \
                    S(SOUNDARROW) S(SOUNDARROWDIE) S(SOUNDSLASH) S(SOUNDSLASH1) S(SOUNDSLASH2)               \
                        S(SOUNDSLASH3) S(SOUNDBLOCK) S(SOUNDCHARGEDSLASH) S(SOUNDCHARGEDHIT) S(SOUNDGIB)     \
                            S(SOUNDSHEATH) S(SOUNDUNSHEATH) S(SOUNDHIT) S(SOUNDPROC) S(SOUNDWALK)            \
                                S(SOUNDRUN) S(SOUNDEXPLODE) S(SOUNDGATECLOSE) S(SOUNDGATEOPEN) S(SONGINTRO)  \
                                    S(SONGBOSS) S(SONGOVERWORLD) S(SONGVICTORY) S(SONGSNOWWORLD)             \
                                        S(SONGDESERTWORLD) S(SONGFINALWORLD)
// Creature sheets (36)
#define VH2_ASSETS_CREATURES(I, S, F, X, J)                                                                  \
    I(KNIGHT_01)                                                                                             \
    I(BOSSKNIGHT) I(FIEND_01) I(FIEND_02) I(FIEND_03) I(DEMON_01) I(DEMON_02) I(DEMON_MYSTIC) I(FETUS)       \
        I(ZOMBIE_01) I(SKELKNIGHT) I(SKELKMINION) I(SKELKMINION_02) I(SKELARCHER) I(NECRO) I(LAVAWORM)       \
            I(LAVADINO) I(LAVAFAT) I(GHOSTBLOB_01) I(BLUEGHOST_01) I(LOSTSOUL) I(EYETOB) I(GHOST)            \
                I(GHOSTBABY) I(SANDGHOST) I(TICK) I(SNAKE) I(BEAST) I(SLAVE) I(SLIME) I(EVIL_SPIRIT_01)      \
                    I(ICE_KNIGHT) I(SPIRIT_01) I(BLACKGHOST_01) I(SHROOM_01) I(CORPSE)
// Character sheets (8)
#define VH2_ASSETS_CHARACTERS(I, S, F, X, J)                                                                 \
    I(DEER_01) I(BLACKSMITH) I(DEVIL) I(MERCHANT_01) I(BUDA_01) I(WIFE_01) I(WIFE_02) I(WIFE_GRAVE_01)
// Portraits (19)
#define VH2_ASSETS_PORTRAITS(I, S, F, X, J)                                                                  \
    I(MECHNOTORPORT)                                                                                         \
    I(BLOODMASKPORT) I(GOLLUM_PORT) I(WIZARD_PORT) I(DEER_01_PORT) I(BLACKSMITH_PORT) I(DEVIL_PORT)          \
        I(MERCHANT_01_PORT) I(BUDA_01_PORT) I(WIFE_01_PORT) I(WIFE_BOSS_01_PORT) I(WIFE_01_PORT_02)          \
            I(DEMIURGE_01_PORT) I(SOULCOLLECTOR_01_PORT) I(SKELETONKING_01_PORT) I(FIRENOBGLOB_01_PORT)      \
                I(LAVAHYDRA_01_PORT) I(LEON_01_PORT) I(YAB_01_PORT)
// Boss sheets (13)
#define VH2_ASSETS_BOSSES(I, S, F, X, J)                                                                     \
    I(DEMIURGE_HEAD)                                                                                         \
    I(DEMIURGE_BODY) I(DEMIURGE_NECK) I(LEONTOCEPHALINE) I(BOSSGAURD) I(SOULCOLLECTOR) I(GOLLUM) I(WIZARD)   \
        I(YALDABAOTH) I(SKELETONKING) I(FIRENOBGLOB) I(LAVAHYDRA) I(WIFEBOSS)
// Mini-boss sheets (19)
#define VH2_ASSETS_MINIBOSSES(I, S, F, X, J)                                                                 \
    I(BOSSSPIRIT)                                                                                            \
    I(BOSSROGUE) I(BOSSLAVAFAT) I(BOSSLAVAWORM) I(BOSSDEMONKNIGHT) I(BOSSSKELARCHER) I(BOSSGHOST)            \
        I(BOSSEYETOB) I(BOSSGHOSTBLOB) I(BOSSZOMBIE) I(BOSSNECRO) I(BOSSSKELKNIGHT) I(BOSSFIEND) I(BOSSTICK) \
            I(BOSSSLAVE) I(BOSSSBEAST) I(BOSSSNAKE) I(EVILSPIRITBOSS) I(BOSSBLUEGHOST)
// Screens and interface (47)
#define VH2_ASSETS_SCREENS(I, S, F, X, J)                                                                    \
    I(BLOODPUDDLE)                                                                                           \
    I(MapPNG) I(MapOutline) F(MoolEmbed) I(SMALLSTATS) I(MANABAR) I(HEALTHBAR) I(GLIF01) I(ICOKEY02)         \
        I(ICOKEY) I(ICONADDREMOVE) I(UPGRADEBG) I(CHARACTERSHEETSMALL) I(CHARACTERSHEET) I(ITEMLEVELICON)    \
            I(PAPERDOLL) I(MAGICMOVEICO) I(SPECIALMOVEICO) I(CHARGEICON) I(PAPERDOLLICO) I(LIFEBG)           \
                I(BGDIALOGUE) I(BGDIALOGUESMALL) I(BGINVENTORY) I(SELECTEDITEM) I(SELECTEDITEM1)             \
                    I(INFOICONBG) I(INFOICONTOPBG) I(ICOCHARACTER) I(ICOPVP) I(ICOPOTION) I(ICOSELLITEM)     \
                        I(ICOUPGRADEITEM) I(ICOINVENTORY) I(SERVERLIST) I(ICONADDITEM) I(MUTEICO)            \
                            I(BUTTON01) I(BUTTON02) I(MOUSE) I(ENDINGSCREEN) I(TITTLEBG) I(LIGHTNINGBG)      \
                                I(TITTLEBG_02) I(TITTLEBG_03) I(TITTLELOGO) I(TITTLELOGOCOLORS)
// World objects (60)
#define VH2_ASSETS_WORLD(I, S, F, X, J)                                                                      \
    I(desert_statue)                                                                                         \
    I(desert_statue_alt) I(forest_statue) I(forest_statue_alt1) I(forest_statue_alt2) I(ice_statue)          \
        I(CRATE_01) I(CRATE_02) I(CRATE_03) I(CRATE_04) I(CRATE_05) I(CRATE_06) I(CRATE_07) I(TREE_01)       \
            I(GHOSTEGG) I(DEBRIS_01) I(DUNGEONSPIRIT) I(DEMON01) I(LAVA01) I(SNOWCAVE) I(DUNGEONSNAKE)       \
                I(DUNGEONTHEIF) I(DUNGEONENTRANCE) I(DUNGEONENTRANCEDESTROYED) I(TRIGGERTILE)                \
                    I(MOVEABLEBLOCK_01) I(MOVEABLEBLOCK_02) I(BOSS_EYES) I(STARGATE) I(POTION_01)            \
                        I(PICKUPSTATS) I(METATRONS_CUBE) I(BLACKCOIN) I(KEY01) I(KEY02) I(CAMPFIRE_01)       \
                            I(CAMPFIRE_02) I(CAMPFIRE_03) I(CAMPFIRE_04) I(CAMPFIRE_05) I(CAMPFIRE_06)       \
                                I(CAMPFIRE_07) I(GATEKEY) I(GATE) I(GATE03) I(DOORLIGHT) I(BOSSGATE)         \
                                    I(SECRETGATE01) I(TREASUREBOX) I(ICONTREASURE) I(BLANKTREASURE)          \
                                        I(BLOCKING) I(ICONRUNE) I(ICONWEAPON) I(ICONAMULET) I(ICONRING)      \
                                            I(ICONBOOK) I(ICONARMOR) I(ICONSHIELD) I(ICONCAPE)
// Tile sets (15)
#define VH2_ASSETS_TILESETS(I, S, F, X, J)                                                                   \
    I(TILES_01)                                                                                              \
    I(TILES_02) I(TILES_03) I(TILES_04) I(TILES_05) I(TILES_06) I(TILES_07) I(TILES_04_A) I(TILES_OW)        \
        I(TILES_OW_SECRET) I(TILES_OW2) I(TILES_OW3) I(TILES_OW4) I(TILES_DW) I(TILES_HOUSE_01)
// Light and weather (11)
#define VH2_ASSETS_LIGHT(I, S, F, X, J)                                                                      \
    I(EFFECT_RING)                                                                                           \
    I(LIGHT_01) I(RAIN_01) I(RAIN_BIG) I(TORCH_01) I(TORCH_02) I(TORCH_03) I(TORCH_04) I(TORCH_05)           \
        I(TORCH_06) I(TORCH_07)
// Overworld grid (128)
#define VH2_ASSETS_LEVELS_OVERWORLD(I, S, F, X, J)                                                           \
    X(ow_a01)                                                                                                \
    X(ow_a02) X(ow_a03) X(ow_a04) X(ow_a05) X(ow_a06) X(ow_a07) X(ow_a08) X(ow_a09) X(ow_a10) X(ow_a11) X(   \
        ow_a12) X(ow_a13) X(ow_a14) X(ow_a15) X(ow_a16) X(ow_b01) X(ow_b02) X(ow_b03) X(ow_b04) X(ow_b05)    \
        X(ow_b06) X(ow_b07) X(ow_b08) X(ow_b09) X(ow_b10) X(ow_b11) X(ow_b12) X(ow_b13) X(ow_b14) X(ow_b15)  \
            X(ow_b16) X(ow_c01) X(ow_c02) X(ow_c03) X(ow_c04) X(ow_c05) X(ow_c06) X(ow_c07) X(ow_c08)        \
                X(ow_c09) X(ow_c10) X(ow_c11) X(ow_c12) X(ow_c13) X(ow_c14) X(ow_c15) X(ow_c16) X(ow_d01)    \
                    X(ow_d02) X(ow_d03) X(ow_d04) X(ow_d05) X(ow_d06) X(ow_d07) X(ow_d08) X(ow_d09)          \
                        X(ow_d10) X(ow_d11) X(ow_d12) X(ow_d13) X(ow_d14) X(ow_d15) X(ow_d16) X(ow_e01)      \
                            X(ow_e02) X(ow_e03) X(ow_e04) X(ow_e05) X(ow_e06) X(ow_e07) X(ow_e08) X(ow_e09)  \
                                X(ow_e10) X(ow_e11) X(ow_e12) X(ow_e13) X(ow_e14) X(ow_e15) X(ow_e16)        \
                                    X(ow_f01) X(ow_f02) X(ow_f03) X(ow_f04) X(ow_f05) X(ow_f06) X(ow_f07)    \
                                        X(ow_f08) X(ow_f09) X(ow_f10) X(ow_f11) X(ow_f12) X(ow_f13)          \
                                            X(ow_f14) X(ow_f15) X(ow_f16) X(ow_g01) X(ow_g02) X(ow_g03)      \
                                                X(ow_g04) X(ow_g05) X(ow_g06) X(ow_g07) X(ow_g08) X(ow_g09)  \
                                                    X(ow_g10) X(ow_g11) X(ow_g12) X(ow_g13) X(ow_g14)        \
                                                        X(ow_g15) X(ow_g16) X(ow_h01) X(ow_h02) X(ow_h03)    \
                                                            X(ow_h04) X(ow_h05) X(ow_h06) X(ow_h07)          \
                                                                X(ow_h08) X(ow_h09) X(ow_h10) X(ow_h11)      \
                                                                    X(ow_h12) X(ow_h13) X(ow_h14) X(ow_h15)  \
                                                                        X(ow_h16)
// Overworld extra and single areas (25)
#define VH2_ASSETS_LEVELS_OVERWORLD_EXTRA(I, S, F, X, J)                                                     \
    X(ow_a1)                                                                                                 \
    X(ow_c16b) X(ow_c16c) X(ow_c16d) X(ow_c16e) X(ow_c16f) X(ow_c16g) X(ow_c16h) X(ow_c16i) X(ow_d14b)       \
        X(ow_e14x) X(ow_e14y) X(ow_e14z) X(ow_f14b) X(ow_h05b) X(ow_h05c) X(ow_h05d) X(ow_h05e) X(ow_h06b)   \
            X(ow_h06c) X(ow_h06d) X(ow_wife_01) X(ow_demon_01) X(ow_demon_02) X(ow_demon_03)
// Dark world (67)
#define VH2_ASSETS_LEVELS_DARK_WORLD(I, S, F, X, J)                                                          \
    X(dw_a01)                                                                                                \
    X(dw_a02) X(dw_a03) X(dw_a04) X(dw_a05) X(dw_a06) X(dw_a07) X(dw_a08) X(dw_a09) X(dw_a10) X(dw_a11)      \
        X(dw_b01) X(dw_b02) X(dw_b03) X(dw_b04) X(dw_b05) X(dw_b06) X(dw_b07) X(dw_b08) X(dw_b09) X(dw_b10)  \
            X(dw_b11) X(dw_c01) X(dw_c02) X(dw_c03) X(dw_c04) X(dw_c05) X(dw_c06) X(dw_c07) X(dw_c08)        \
                X(dw_c09) X(dw_c10) X(dw_c11) X(dw_d01) X(dw_d02) X(dw_d03) X(dw_d04) X(dw_d05) X(dw_d06)    \
                    X(dw_d07) X(dw_d08) X(dw_d09) X(dw_d10) X(dw_d11) X(dw_e01) X(dw_e02) X(dw_e03)          \
                        X(dw_e04) X(dw_e05) X(dw_e06) X(dw_e07) X(dw_e08) X(dw_e09) X(dw_e10) X(dw_e11)      \
                            X(dw_f01) X(dw_f02) X(dw_f03) X(dw_f04) X(dw_f05) X(dw_f06) X(dw_f07) X(dw_f08)  \
                                X(dw_f09) X(dw_f10) X(dw_f11) X(dw_sr)
// Dungeon floors of the seven layouts (154)
#define VH2_ASSETS_LEVELS_DUNGEON(I, S, F, X, J)                                                             \
    X(l01_01)                                                                                                \
    X(l01_02) X(l01_03) X(l01_04) X(l01_05) X(l01_06) X(l01_07) X(l01_08) X(l01_09) X(l01_10) X(l01_11) X(   \
        l01_12) X(l01_13) X(l01_14) X(l01_15) X(l01_16) X(l01_17) X(l01_18) X(l01_19) X(l01_20) X(l01_boss)  \
        X(l02_01) X(l02_02) X(l02_03) X(l02_04) X(l02_05) X(l02_06) X(l02_07) X(l02_08) X(l02_09) X(l02_10)  \
            X(l02_11) X(l02_12) X(l02_13) X(l02_14) X(l02_15) X(l02_16) X(l02_17) X(l02_18) X(l02_19)        \
                X(l02_20) X(l03_01) X(l03_02) X(l03_03) X(l03_04) X(l03_05) X(l03_06) X(l03_07) X(l03_08)    \
                    X(l03_09) X(l03_10) X(l03_11) X(l03_12) X(l03_13) X(l03_14) X(l03_15) X(l03_16)          \
                        X(l03_17) X(l03_18) X(l03_19) X(l03_20) X(l04_01) X(l04_02) X(l04_03) X(l04_04)      \
                            X(l04_05) X(l04_06) X(l04_07) X(l04_08) X(l04_09) X(l04_10) X(l04_11) X(l04_12)  \
                                X(l04_13) X(l04_14) X(l04_15) X(l04_16) X(l04_17) X(l04_18) X(l04_19)        \
                                    X(l04_20) X(l04_21) X(l04_22) X(l05_01) X(l05_02) X(l05_03) X(l05_04)    \
                                        X(l05_05) X(l05_06) X(l05_07) X(l05_08) X(l05_09) X(l05_10)          \
                                            X(l05_11) X(l05_12) X(l05_13) X(l05_14) X(l05_15) X(l05_16)      \
                                                X(l05_17) X(l05_18) X(l05_19) X(l05_20) X(l05_21) X(l05_22)  \
                                                    X(l06_01) X(l06_02) X(l06_03) X(l06_04) X(l06_05)        \
                                                        X(l06_06) X(l06_07) X(l06_08) X(l06_09) X(l06_10)    \
                                                            X(l06_11) X(l06_12) X(l06_13) X(l06_14) X(       \
                                                                l06_15) X(l06_16) X(l06_17) X(l06_18)        \
                                                                X(l06_19) X(l06_20) X(l06_21) X(l06_22) X(   \
                                                                    l06_23) X(l06_02b) X(l06_02c)            \
                                                                    X(l06_02d) X(l07_01) X(l07_02) X(        \
                                                                        l07_03) X(l07_04) X(l07_05)          \
                                                                        X(l07_06) X(                         \
                                                                            l07_07) X(l07_08) X(l07_09)      \
                                                                            X(l07_10) X(                     \
                                                                                l07_11) X(l07_12) X(l07_13)  \
                                                                                X(l07_14) X(l07_15)          \
                                                                                    X(l07_16) X(l07_17) X(   \
                                                                                        l07_18) X(l07_19)    \
                                                                                        X(l07_20) X(l07_21)  \
                                                                                            X(l07_22)        \
                                                                                                X(l07_23)
// Houses, further levels and single levels (50)
#define VH2_ASSETS_LEVELS_OTHER(I, S, F, X, J)                                                               \
    X(house_01)                                                                                              \
    X(house_02) X(house_03) X(house_04) X(house_05) X(house_06) X(house_07) X(house_08) X(house_09)          \
        X(house_10) X(house_11) X(house_12) X(house_13) X(house_14) X(house_15) X(house_16) X(house_17)      \
            X(house_18) X(house_19) X(house_20) X(house_21) X(house_22) X(house_23) X(house_24) X(house_25)  \
                X(house_26) X(level_ep_f1_01) X(level_ep_f1_02) X(level_ep_f1_03) X(level_ep_f1_04)          \
                    X(level_ep_f1_05) X(level_ep_f1_06) X(level_ep_f1_07) X(level_ep_f1_08)                  \
                        X(level_ep_f1_09) X(level_ep_f1_10) X(level_ep_f1_11) X(level_ep_f1_12)              \
                            X(level_ep_f1_13) X(level_ep_f1_14) X(level_ep_f1_15) X(level_ep_f2_01)          \
                                X(level_ep_f2_02) X(level_ep_f2_03) X(level_ep_f2_04) X(level_ep_f2_05)      \
                                    X(level_ep_f2_06) X(secret_up) X(statue) X(item_test_level)
// Data files (2)
#define VH2_ASSETS_DATA(I, S, F, X, J) J(ItemListFile) J(ItemAffixFile)

// Every entry, in registry order.
#define VH2_ASSET_LIST(I, S, F, X, J)                                                                        \
    VH2_ASSETS_WEAPONS(I, S, F, X, J)                                                                        \
    VH2_ASSETS_OFFHAND(I, S, F, X, J)                                                                        \
    VH2_ASSETS_RIG(I, S, F, X, J)                                                                            \
    VH2_ASSETS_HELMS(I, S, F, X, J)                                                                          \
    VH2_ASSETS_CHESTS(I, S, F, X, J)                                                                         \
    VH2_ASSETS_BOOTS(I, S, F, X, J)                                                                          \
    VH2_ASSETS_CAPES(I, S, F, X, J)                                                                          \
    VH2_ASSETS_EFFECTS(I, S, F, X, J)                                                                        \
    VH2_ASSETS_SOUNDS(I, S, F, X, J)                                                                         \
    VH2_ASSETS_CREATURES(I, S, F, X, J)                                                                      \
    VH2_ASSETS_CHARACTERS(I, S, F, X, J)                                                                     \
    VH2_ASSETS_PORTRAITS(I, S, F, X, J)                                                                      \
    VH2_ASSETS_BOSSES(I, S, F, X, J)                                                                         \
    VH2_ASSETS_MINIBOSSES(I, S, F, X, J)                                                                     \
    VH2_ASSETS_SCREENS(I, S, F, X, J)                                                                        \
    VH2_ASSETS_WORLD(I, S, F, X, J)                                                                          \
    VH2_ASSETS_TILESETS(I, S, F, X, J)                                                                       \
    VH2_ASSETS_LIGHT(I, S, F, X, J)                                                                          \
    VH2_ASSETS_LEVELS_OVERWORLD(I, S, F, X, J)                                                               \
    VH2_ASSETS_LEVELS_OVERWORLD_EXTRA(I, S, F, X, J)                                                         \
    VH2_ASSETS_LEVELS_DARK_WORLD(I, S, F, X, J)                                                              \
    VH2_ASSETS_LEVELS_DUNGEON(I, S, F, X, J)                                                                 \
    VH2_ASSETS_LEVELS_OTHER(I, S, F, X, J)                                                                   \
    VH2_ASSETS_DATA(I, S, F, X, J)

class Assets {
  public:
// clang-format on
#define VH2_ASSET_I_(n) static constexpr assets::ImageRef n{#n};
#define VH2_ASSET_S_(n) static constexpr assets::SoundRef n{#n};
#define VH2_ASSET_F_(n) static constexpr assets::FontRef n{#n};
#define VH2_ASSET_X_(n) static constexpr assets::XmlRef n{#n};
#define VH2_ASSET_J_(n) static constexpr assets::JsonRef n{#n};
    VH2_ASSET_LIST(VH2_ASSET_I_, VH2_ASSET_S_, VH2_ASSET_F_, VH2_ASSET_X_, VH2_ASSET_J_)
#undef VH2_ASSET_I_
#undef VH2_ASSET_S_
#undef VH2_ASSET_F_
#undef VH2_ASSET_X_
#undef VH2_ASSET_J_

    // Builds the registry from the linked blob. Start-up calls it; any lookup before that does it first.
    static void init();
    static const assets::Registry& registry();
    // The world map as the mini-map reads it, the only way it is read: drawn at 1/16, it shows one texel
    // of each 16 x 16 block (Registry::sampled).
    static constexpr int mapSample = 16;
    static std::shared_ptr<const engine::Canvas> worldMap() {
        return registry().sampled(MapPNG.name, mapSample);
    }
    // Starts the loader, once: a thread of its own that reads the world map's sample, then decodes every
    // picture not yet asked for, in registry order (the world map is never decoded whole).
    // The game starts it after its first frame, so that the pictures stand ready before they are needed
    // without delaying the first one.
    static void decodeAhead();

    static const assets::Entry* find(std::string_view name) {
        return registry().find(name);
    }
    static std::shared_ptr<const engine::Canvas> image(std::string_view name) {
        return registry().image(name);
    }
    static std::shared_ptr<const engine::Canvas> image(assets::ImageRef ref) {
        return registry().image(ref.name);
    }
    static std::shared_ptr<const engine::Canvas> font(assets::FontRef ref = MoolEmbed) {
        return registry().image(ref.name);
    }
    static const assets::Clip* sound(std::string_view name) {
        return registry().sound(name);
    }
    static const assets::Clip* sound(assets::SoundRef ref) {
        return registry().sound(ref.name);
    }
    static std::optional<std::string_view> text(std::string_view name) {
        return registry().text(name);
    }
    static std::optional<std::string_view> text(assets::XmlRef ref) {
        return registry().text(ref.name);
    }
    static std::optional<std::string_view> text(assets::JsonRef ref) {
        return registry().text(ref.name);
    }
    static nlohmann::json json(assets::JsonRef ref) {
        return registry().json(ref.name);
    }

    // Every constant above with its kind, in registry order.
    struct Constant {
        std::string_view name;
        assets::Kind kind;
    };
    static std::span<const Constant> constants();
};

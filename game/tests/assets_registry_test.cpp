// The asset registry: lookup rules on a small fixture table, then the game's own table against the
// manifest the build made it from.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Assets.h"
#include "engine/Log.h"
#include "engine/Png.h"

using assets::Kind;

namespace {

// Encodes a picture of a single known colour, which the decoding test later reads back from a
// pixel. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<std::uint8_t> pngOf(int w, int h) {
    engine::Canvas c(w, h, 0xFF336699u);
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(engine::png::encode(c, bytes));
    return bytes;
}

// Gives a view and copies nothing, so the text has to outlive every use of the span.
std::span<const std::uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

bool logged(std::string_view text) {
    for (const auto& line : engine::log::recent())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Near namesakes side by side, as in the game's table.
class RegistryFixture : public ::testing::Test {
  protected:
    // Declared before the registry on purpose: members are initialised in the order of
    // declaration, and the registry's table is built from these bytes.
    std::vector<std::uint8_t> tiles = pngOf(16, 8), warn = pngOf(4, 24), font = pngOf(96, 48);
    const std::string wav = "RIFF....WAVEfmt ", broken = "not a picture";
    const std::string levelA1 = "<level name=\"ow_a1\"/>", levelA01 = "<level name=\"ow_a01\"/>";
    // The second text breaks off after the colon, which makes it malformed JSON.
    const std::string good = "{\"Items\": {}}", bad = "{\"Items\": ";
    assets::Registry registry{{
        {"TILES_04_A", Kind::Image, tiles, 16, 8, 0},
        {"ATTACK_WARN", Kind::Image, warn, 4, 24, 0},
        {"ATTACKWARN", Kind::Sound, bytesOf(wav), 0, 0, 0.25},
        {"MoolEmbed", Kind::Font, font, 96, 48, 0},
        {"ow_a1", Kind::Xml, bytesOf(levelA1), 0, 0, 0},
        {"ow_a01", Kind::Xml, bytesOf(levelA01), 0, 0, 0},
        {"ItemListFile", Kind::Json, bytesOf(good), 0, 0, 0},
        {"ItemAffixFile", Kind::Json, bytesOf(bad), 0, 0, 0},
        {"BROKEN", Kind::Image, bytesOf(broken), 1, 1, 0},
    }};
    // The log is shared by all tests in the process; clearing it keeps old lines from satisfying
    // logged().
    void SetUp() override { engine::log::clearRecent(); }
};

// The misses are close to real names: another case, a trailing space, a different separator or one
// more zero. "ow_a1" and "ow_a01" are both found, while "ow_a001" is not, so digits are compared
// as text and not as numbers.
TEST_F(RegistryFixture, LookupIsExactAndCaseSensitive) {
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"TILES_04_A", true}, {"TILES_04_a", false}, {"tiles_04_a", false}, {"TILES_04_A ", false},
        {"ow_a1", true},      {"ow_a01", true},      {"OW_A01", false},     {"ow_a001", false},
        {"", false},          {"campfire", false},   {"lhub", false},       {"l08_01", false},
        {"secret_01", false}, {"ATTACK_WARN", true}, {"ATTACKWARN", true},  {"ATTACK-WARN", false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the line left by one miss cannot count for the next.
        engine::log::clearRecent();
        const assets::Entry* e = registry.find(c.name);
        EXPECT_EQ(e != nullptr, c.found) << '"' << c.name << '"';
        if (e) {
            EXPECT_EQ(e->name, c.name);
        }
        // Every miss leaves a line on the console, naming what was asked for.
        EXPECT_EQ(logged(std::string("no entry named '") + c.name + "'"), !c.found) << '"' << c.name << '"';
    }
}

// The two names differ by one underscore and belong to different kinds. Asking for the wrong kind
// gives null and does not fall through to the neighbour.
TEST_F(RegistryFixture, NearNamesakesAreDistinctEntriesOfTheirOwnKinds) {
    ASSERT_NE(registry.image("ATTACK_WARN"), nullptr);
    EXPECT_EQ(registry.image("ATTACK_WARN")->width(), 4);
    EXPECT_EQ(registry.sound("ATTACK_WARN"), nullptr);
    ASSERT_NE(registry.sound("ATTACKWARN"), nullptr);
    EXPECT_DOUBLE_EQ(registry.sound("ATTACKWARN")->seconds, 0.25);
    // The sound comes back with the stored number of bytes, although this text is only the
    // beginning of a WAV header; the lookup does not check the contents.
    EXPECT_EQ(registry.sound("ATTACKWARN")->bytes.size(), wav.size());
    EXPECT_EQ(registry.image("ATTACKWARN"), nullptr);
    EXPECT_TRUE(logged("'ATTACKWARN' is sound, not a picture"));

    EXPECT_EQ(registry.text("ow_a1"), levelA1);
    EXPECT_EQ(registry.text("ow_a01"), levelA01);
}

// The accessors accept more than one kind where it makes sense: text() serves both XML and JSON
// entries, and image() serves both pictures and the font. Everything else gives null or nullopt.
TEST_F(RegistryFixture, KindsGateEveryAccessor) {
    EXPECT_EQ(registry.text("TILES_04_A"), std::nullopt);
    EXPECT_EQ(registry.sound("ow_a1"), nullptr);
    EXPECT_EQ(registry.image("ItemListFile"), nullptr);
    EXPECT_EQ(registry.text("ItemListFile"), good);
    ASSERT_NE(registry.image("MoolEmbed"), nullptr); // the font is a picture of glyph cells
    EXPECT_EQ(registry.image("MoolEmbed")->height(), 48);
}

TEST_F(RegistryFixture, PicturesAreDecodedOnceAndShared) {
    const auto a = registry.image("TILES_04_A");
    const auto b = registry.image("TILES_04_A");
    ASSERT_NE(a, nullptr);
    // The same address means that the second call returned the picture decoded by the first.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->width(), 16);
    EXPECT_EQ(a->pixel(3, 3), 0xFF336699u);
}

TEST_F(RegistryFixture, UndecodablePictureIsAnEntryThatDrawsNothing) {
    // The entry exists although its bytes cannot be decoded, so a null picture does not prove that
    // the name is missing.
    EXPECT_NE(registry.find("BROKEN"), nullptr);
    EXPECT_EQ(registry.image("BROKEN"), nullptr);
}

// A caller always gets an object and can look up keys without handling an error first. The
// malformed file also leaves a line in the log.
TEST_F(RegistryFixture, JsonReadsAsEmptyWhenMalformedOrMissing) {
    EXPECT_TRUE(registry.json("ItemListFile").contains("Items"));
    const auto bad = registry.json("ItemAffixFile");
    EXPECT_TRUE(bad.is_object() && bad.empty());
    EXPECT_TRUE(logged("'ItemAffixFile' is not valid JSON"));
    EXPECT_TRUE(registry.json("NoSuchFile").empty());
}

// --- The game's table -------------------------------------------------------------------------------

struct ManifestRow {
    std::string name, kind;
    // A frame size of 0 means that the picture is not cut along that axis. The defaults stand when
    // the manifest leaves a column empty.
    int frameW = 0, frameH = 0, minFrames = 1;
    // Further frame sizes, as width and height, that the same picture must also be able to serve.
    std::vector<std::pair<int, int>> alsoCut;
};

// Skips blank lines and those starting with "#", then drops the first line that remains, which is
// the column header. Each other line becomes a row, in file order, which the comparison with the
// constants relies on.
std::vector<ManifestRow> readManifest() {
    std::ifstream in(VH2_SOURCE_DIR "/assets/manifest.tsv");
    EXPECT_TRUE(in) << "cannot read assets/manifest.tsv";
    std::vector<ManifestRow> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> col;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, '\t');) col.push_back(c);
        // Splitting yields no field after a trailing tab, so a row with empty last columns comes
        // out short. Padding to seven makes the fixed indexes below valid.
        col.resize(7);
        ManifestRow r;
        r.name = col[0], r.kind = col[1];
        // An empty column is skipped because std::stoi throws on an empty text.
        if (!col[2].empty()) r.frameW = std::stoi(col[2]);
        if (!col[3].empty()) r.frameH = std::stoi(col[3]);
        if (!col[4].empty()) r.minFrames = std::stoi(col[4]);
        // The sizes are separated by commas, so "32x16,8x8" gives the pairs (32, 16) and (8, 8).
        std::stringstream cuts(col[5]);
        for (std::string c; std::getline(cuts, c, ',');) {
            const auto x = c.find('x');
            r.alsoCut.emplace_back(std::stoi(c.substr(0, x)), std::stoi(c.substr(x + 1)));
        }
        rows.push_back(r);
    }
    return rows;
}

// Several manifest kinds share one registry kind. A kind not listed here makes at() throw, so a
// new one has to be added to the map. XML is absent because the levels do not come from the
// manifest.
Kind registryKind(const std::string& manifestKind) {
    static const std::map<std::string, Kind> kinds = {{"image", Kind::Image}, {"tileset", Kind::Image},
                                                      {"sound", Kind::Sound}, {"music", Kind::Sound},
                                                      {"font", Kind::Font},   {"json", Kind::Json}};
    return kinds.at(manifestKind);
}

// The counts add up: 545 manifest rows and 424 levels make 969 constants.
TEST(GameAssets, ConstantsAreTheManifestWithTheLevelsBeforeTheDataFiles) {
    const auto manifest = readManifest();
    ASSERT_EQ(manifest.size(), 545u);
    const auto constants = Assets::constants();
    ASSERT_EQ(constants.size(), 969u);
    std::vector<Assets::Constant> others, levels;
    // Splits the levels from the rest and keeps the order within both lists, so the rest can be
    // compared with the manifest row by row.
    for (const auto& c : constants) (c.kind == Kind::Xml ? levels : others).push_back(c);
    ASSERT_EQ(others.size(), manifest.size());
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        EXPECT_EQ(others[i].name, manifest[i].name) << i;
        EXPECT_EQ(others[i].kind, registryKind(manifest[i].kind)) << manifest[i].name;
    }
    // The level family sits between the light sheets and the two data files.
    ASSERT_EQ(levels.size(), 424u);
    EXPECT_EQ(constants[542].name, "TORCH_07");
    EXPECT_EQ(constants[543].name, "ow_a01");
    // The levels fill the indexes 543 to 966, since 543 + 424 = 967, and the two data files take
    // 967 and 968.
    EXPECT_EQ(constants[967].name, "ItemListFile");
    std::set<std::string_view> names;
    for (const auto& c : constants) names.insert(c.name);
    // A set drops repeated names, so it only reaches the full count if each name is unique.
    EXPECT_EQ(names.size(), 969u) << "a name is listed twice";
    for (const char* n :
         {"ow_h16", "ow_a1", "ow_c16i", "ow_demon_03", "dw_f11", "dw_sr", "l01_boss", "l04_22", "l06_02d",
          "l07_23", "house_26", "level_ep_f1_15", "level_ep_f2_06", "secret_up", "statue", "item_test_level"})
        EXPECT_TRUE(names.count(n)) << n;
    for (const char* n : {"ow_a00", "ow_i01", "dw_g01", "l02_21", "l06_24", "house_27", "campfire", "lhub"})
        EXPECT_FALSE(names.count(n)) << n;
    // The typed constants name the same entries.
    EXPECT_EQ(Assets::ATTACK_WARN.name, "ATTACK_WARN");
    EXPECT_EQ(Assets::TILES_04_A.name, "TILES_04_A");
    EXPECT_EQ(Assets::ow_a1.name, "ow_a1");
}

// The table may leave out names, but those it has must follow the order of the constants, and
// those it lacks must be reported as missing.
TEST(GameAssets, TableFollowsRegistryOrderWithTheConstantsKinds) {
    const auto constants = Assets::constants();
    std::map<std::string_view, std::size_t> position;
    for (std::size_t i = 0; i < constants.size(); ++i) position[constants[i].name] = i;
    const auto& reg = Assets::registry();
    std::set<std::string_view> accounted;
    std::size_t last = 0;
    for (const auto& e : reg.entries()) {
        const auto it = position.find(e.name);
        ASSERT_NE(it, position.end()) << e.name << " is not a registry name";
        EXPECT_EQ(e.kind, constants[it->second].kind) << e.name;
        // Positions may jump ahead over missing names but must not go back.
        EXPECT_GE(it->second, last) << e.name << " is out of registry order";
        last = it->second;
        EXPECT_FALSE(e.bytes.empty()) << e.name;
        accounted.insert(e.name);
    }
    // insert reports false for a name that is already in the set, which here means one listed both
    // as an entry and as missing, or missing twice.
    for (auto m : reg.missing())
        EXPECT_TRUE(accounted.insert(m).second) << m << " is both present and missing";
    EXPECT_EQ(accounted.size(), constants.size()) << "every name is either an entry or reported missing";
}

TEST(GameAssets, NamesThatAreNoEntriesFindNothing) {
    for (const char* n : {"", "campfire", "lhub", "l08_01", "secret_01", "secret_02", "TILES_04_a", "ow_C09",
                          "OW_C09", "sword_01", "l01_21"})
        EXPECT_EQ(Assets::find(n), nullptr) << n;
}

// On by VH2_REQUIRE_ALL_ASSETS once every source exists.
TEST(GameAssetsComplete, EveryRegistryNameIsAnEntryOfItsKind) {
    // While the switch is off the test is skipped and prints how many names are still missing, so
    // an incomplete set of assets does not fail the run.
    if (!VH2_REQUIRE_ALL_ASSETS)
        GTEST_SKIP() << Assets::registry().missing().size() << " names still missing";
    EXPECT_TRUE(Assets::registry().missing().empty());
    for (const auto& c : Assets::constants()) {
        const assets::Entry* e = Assets::find(c.name);
        // Stops before the entry is dereferenced on the next line.
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->kind, c.kind) << c.name;
    }
    EXPECT_NE(Assets::image(Assets::TILES_04_A), nullptr);
    EXPECT_NE(Assets::image(Assets::ATTACK_WARN), nullptr);
    EXPECT_NE(Assets::sound(Assets::ATTACKWARN), nullptr);
    // Fails not only if the two levels were mixed up but also if both were absent, since two empty
    // optionals compare equal.
    EXPECT_NE(Assets::text(Assets::ow_a1), Assets::text(Assets::ow_a01));
    EXPECT_NE(Assets::font(), nullptr);
}

// An axis with frame size 0 counts as one frame, and a partial frame at the edge does not count. A
// 70 x 32 picture cut at 16 x 0 gives 70 / 16 = 4 columns times 1 row.
int framesOf(int w, int h, int fw, int fh) {
    return (fw ? w / fw : 1) * (fh ? h / fh : 1);
}

TEST(GameAssets, EveryPictureHoldsTheFramesOfEveryCut) {
    for (const auto& row : readManifest()) {
        // Tilesets count as images here and are checked too; the font and the sounds are not.
        if (registryKind(row.kind) != Kind::Image) continue;
        if (!Assets::find(row.name)) continue; // a missing name fails the completeness test instead
        const auto picture = Assets::image(row.name);
        ASSERT_NE(picture, nullptr) << row.name;
        EXPECT_FALSE(picture->empty()) << row.name;
        std::vector<std::pair<int, int>> cuts = row.alsoCut;
        // The main cut goes in front of the others if the row gives at least one of its sizes. A
        // row with no cuts at all is only checked for being a picture that is not empty.
        if (row.frameW || row.frameH) cuts.insert(cuts.begin(), {row.frameW, row.frameH});
        for (const auto& [fw, fh] : cuts) {
            if (fw == 0 && fh == 0) continue; // the whole picture
            EXPECT_GE(picture->width(), fw) << row.name;
            EXPECT_GE(picture->height(), fh) << row.name;
            // The minimum applies to each cut separately, not to all of them together.
            EXPECT_GE(framesOf(picture->width(), picture->height(), fw, fh), row.minFrames)
                << row.name << " cut " << fw << "x" << fh;
        }
        if (row.kind == "tileset") {
            // A remainder would leave part of a tile at the right or bottom edge, so both sides
            // must be whole multiples of 8.
            EXPECT_EQ(picture->width() % 8, 0) << row.name;
            EXPECT_EQ(picture->height() % 8, 0) << row.name;
        }
    }
}

} // namespace

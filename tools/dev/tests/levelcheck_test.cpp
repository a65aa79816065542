// The level check over fixture worlds: the clean world of levels/clean passes, and each case below
// edits it to show one class of fault and expects the check that owns it to report it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "Catalogue.h"
#include "Check.h"
#include "Links.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Checks that judge the whole set: a four-level world cannot satisfy them, so the clean world is
// held to every other check.
const std::set<std::string> kWholeSet = {"V01", "V13", "V18"};

// Reads every fixture document into a map from level name to text, the name being the file name
// without its extension. Each call reads the directory again, so a test may edit its copy freely
// without changing what the next case starts from.
Texts cleanWorld() {
    Texts out;
    for (const auto& f : std::filesystem::directory_iterator(VH2_LEVEL_FIXTURES "/clean")) {
        // Binary mode keeps the line ends as they are on disk. The grid edits count '\n'
        // characters, and one check reports CR, so a translated line end would change what is
        // tested.
        std::ifstream in(f.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out[f.path().stem().string()] = s.str();
    }
    return out;
}

// Parses the texts, builds a world from them and runs the checks over it. `only` names the checks
// to run; the fault cases leave it empty and rely on that running all of them. The level name also
// serves as the document's source name.
std::vector<levelcheck::Problem> check(const Texts& texts, const std::set<std::string>& only = {}) {
    std::vector<levelcheck::Document> docs;
    for (const auto& [name, text] : texts) docs.push_back(levelcheck::parseDocument(name, text, name));
    const levelcheck::World world(std::move(docs));
    return levelcheck::run(world, {only});
}

// Joins the problems one to a line, indented, for the message of a failed expectation.
std::string dump(const std::vector<levelcheck::Problem>& ps) {
    std::string out;
    for (const auto& p : ps) out += "  " + levelcheck::format(p) + "\n";
    return out;
}

// Edits of the clean world.
using Edit = std::function<void(Texts&)>;

// Returns an edit that swaps the first occurrence of `from` in one document. Nothing happens until
// the edit is applied, and the strings are captured by value so that it can outlive this call.
// Because only the first match changes, giving the same edit twice alters two equal places in
// turn, which the case of the key door before a dead end uses to close two identical grid rows.
Edit replace(std::string doc, std::string from, std::string to) {
    return [=](Texts& t) {
        // at() rather than [] makes a misspelt level name throw instead of quietly adding a new
        // document to the world.
        auto& text = t.at(doc);
        const auto at = text.find(from);
        // A fixture that no longer holds the text would leave the world unedited and the case
        // meaningless, so this is a fatal failure. It leaves only this lambda, though: whoever
        // applies the edit has to ask whether a fatal failure happened.
        ASSERT_NE(at, std::string::npos) << doc << " holds no " << from;
        text.replace(at, from.size(), to);
    };
}

// Puts the element directly after the container's opening tag, so it becomes the first child, and
// of two elements added to one container the later comes first. The tag must stand in the document
// without attributes, or the search finds nothing.
Edit add(std::string doc, std::string container, std::string element) {
    return replace(std::move(doc), "<" + container + ">", "<" + container + ">\n    " + element);
}

// Makes a second level of the same text, replacing any document already under that name. The copy
// keeps the source's exits and entrances, so a case that needs other links edits the copy
// afterwards.
Edit copy(std::string from, std::string to) {
    return [=](Texts& t) { t[to] = t.at(from); };
}

// Sets cell (cx, cy) of a bit-string grid.
Edit setCell(std::string doc, std::string grid, int cx, int cy, char v = '1') {
    // Overwrites one character in place, so rows keep their length and the grid its shape. The
    // cell must lie within the grid. `v` may be something other than a bit, as in the case that
    // writes a '2'.
    return [=](Texts& t) {
        auto& text = t.at(doc);
        // The search is for the exact opening tag, so the grid has to be in Bitstring mode and
        // carry no further attributes.
        const std::string open = "<" + grid + " exportMode=\"Bitstring\">";
        std::size_t at = text.find(open);
        ASSERT_NE(at, std::string::npos) << doc << " holds no " << grid;
        at += open.size();
        // Each round moves `at` to the start of the next row, the first row beginning right after
        // the tag. For cell (5, 5) five line ends are passed, and adding cx then lands on the
        // sixth character of the sixth row.
        for (int row = 0; row < cy; ++row) at = text.find('\n', at) + 1;
        text[at + std::size_t(cx)] = v;
    };
}

// One fault and the report it must cause. The edits are applied in order to a fresh clean world.
// `check`, `level` and `error` must equal those of the reported problem, while `says` need only be
// part of its message. `error` is true for an error and false for a warning.
struct Case {
    const char* what;
    std::vector<Edit> edits;
    const char* check;
    const char* level;
    const char* says;
    bool error = true;
};

// Sets the cells [cx0, cx1) x [cy0, cy1) of a grid.
Edit setCells(std::string doc, std::string grid, int cx0, int cx1, int cy0, int cy1) {
    // The upper bounds are exclusive: columns 24 to 28 and rows 7 to 10 set 4 x 3 = 12 cells. Each
    // cell is a separate setCell edit that finds the grid anew, and each is set to '1'.
    return [=](Texts& t) {
        for (int cy = cy0; cy < cy1; ++cy)
            for (int cx = cx0; cx < cx1; ++cx) setCell(doc, grid, cx, cy)(t);
    };
}

// A full row of wall for a level 256 px wide: 256 / 8 = 32 cells. Two of these joined by a line
// end match the first pair of solid rows in a grid.
const std::string kWall32(32, '1');
const std::string kOpenRow = "11" + std::string(28, '0') + "11";

// Builds the table of faults. The strings below are searched for in the fixture texts character by
// character, so a change to an element in levels/clean, even in its spacing or attribute order,
// has to be repeated here.
std::vector<Case> cases() {
    const std::string key = R"(<key x="200" y="64" droptype=""/>)";
    const std::string fire = R"(<campfire x="48" y="80" firetype="1"/>)";
    // Stops short of the end of the tag. A replacement therefore changes only the head of the
    // element and leaves what follows it, such as further attributes and the closing mark, in
    // place.
    const std::string merchant = R"(<merchant x="200" y="40" NPCType="Merchant")";
    const std::string shop =
        R"(<treasure x="160" y="40" level="3" store="store" itemID="sword_02" droptype=""/>)";
    // Removed from ow_h06c together with ledgeExit in the case of the dead end below the pit:
    // while either exit stayed, the level would still have a way out in its text.
    const std::string vaultExit =
        R"(<exit x="200" y="200" levelName="house_01" toEntrance="ow_d14b-house_01-1" stairs="stairs"/>)";
    const std::string ledgeExit =
        R"(<exit x="40" y="200" levelName="ow_h06d" toEntrance="ow_h06c-ow_h06d-1" stairs="stairs"/>)";
    // The same text as vaultExit, but it is removed from ow_h06d, where the case is about the
    // ground below the jumpdown band.
    const std::string ledgeLowerExit =
        R"(<exit x="200" y="200" levelName="house_01" toEntrance="ow_d14b-house_01-1" stairs="stairs"/>)";
    // The level named in a row is the one the problem is reported on, which need not be the one
    // edited. Renaming an entrance in house_01 is reported on ow_d04, whose exit leads to it, and
    // a wall put in ow_h06c is reported on ow_d14b, whose pit drops the hero there.
    return {
        // The document set and its form.
        {"a document that is no XML",
         {replace("house_01", "</level>", "")},
         "V01",
         "house_01",
         "does not parse"},
        {"a store word as a level name",
         {copy("ow_h06c", "campfire")},
         "V01",
         "campfire",
         "must not be a level"},
        {"a name in the wrong case", {copy("ow_h06c", "OW_H06C")}, "V01", "OW_H06C", "case-sensitive"},
        {"a root attribute missing",
         {replace("ow_h06c", R"( Darkness=".08")", "")},
         "V01",
         "ow_h06c",
         "root attributes missing: Darkness"},
        {"a bare root",
         {[](Texts& t) { t["ow_h06c"] = "<level/>"; }},
         "V01",
         "ow_h06c",
         "root attributes missing: width, height, TileSet, PitLevel, BridgeGrid, Darkness"},
        {"an empty document", {[](Texts& t) { t["ow_h06c"] = ""; }}, "V01", "ow_h06c", "does not parse"},
        {"a size no level has",
         {replace("ow_h06c", R"(width="256" height="256")", R"(width="1000000" height="1000000")")},
         "V02",
         "ow_h06c",
         "no level is larger than 4096 px"},
        {"a width off the 8-px grid",
         {replace("ow_h06c", R"(width="256")", R"(width="252")")},
         "V02",
         "ow_h06c",
         "multiples of 8"},
        {"a house on the overworld sheet",
         {replace("house_01", "TILES_HOUSE_01", "TILES_OW")},
         "V03",
         "house_01",
         "not \"TILES_HOUSE_01\""},
        {"a BridgeGrid that is no flag",
         {replace("ow_h06c", R"(BridgeGrid="False")", R"(BridgeGrid="false")")},
         "V04",
         "ow_h06c",
         "not \"True\" or \"False\""},
        {"a grid in another export mode",
         {replace("ow_h06c", R"(<grid exportMode="Bitstring">)", R"(<grid exportMode="Text">)")},
         "V05",
         "ow_h06c",
         "exportMode"},
        {"grid rows split by CR LF",
         {replace("ow_h06c", kWall32 + "\n" + kWall32, kWall32 + "\r\n" + kWall32)},
         "V05",
         "ow_h06c",
         "CR found"},
        {"a grid cell that is no bit",
         {setCell("ow_h06c", "pit", 5, 5, '2')},
         "V05",
         "ow_h06c",
         "a character other than 0 and 1"},
        {"a tile index beyond the sheet",
         {replace("ow_d04", "<background_tiles>0,", "<background_tiles>9999,")},
         "V06",
         "ow_d04",
         "is no cell of TILES_OW"},
        {"a bridge level without its layers",
         {replace("ow_h06c", R"(BridgeGrid="False")", R"(BridgeGrid="True")")},
         "V07",
         "ow_h06c",
         "these are missing: grid2"},
        {"an unknown element",
         {add("ow_h06c", "entities", R"(<dragon x="40" y="40"/>)")},
         "V08",
         "ow_h06c",
         "is no element of the entities container"},
        {"an element outside the level",
         {replace("ow_d14b", key, R"(<key x="300" y="64" droptype=""/>)")},
         "V08",
         "ow_d14b",
         "lies outside the level"},
        {"a door of no direction",
         {replace("ow_d14b", R"(type="down")", R"(type="sideways")")},
         "V09",
         "ow_d14b",
         "type \"sideways\" is not"},
        {"a key drop of no kind",
         {replace("ow_d14b", key, R"(<key x="200" y="64" droptype="later"/>)")},
         "V09",
         "ow_d14b",
         "droptype \"later\""},

        // Links.
        {"an exit to no level",
         {replace("ow_h06c", R"(levelName="house_01")", R"(levelName="house_99")")},
         "V10",
         "ow_h06c",
         "\"house_99\" is no level"},
        {"an exit to the test level",
         {replace("ow_h06c", R"(levelName="house_01")", R"(levelName="item_test_level")")},
         "V10",
         "ow_h06c",
         "no exit may lead to item_test_level"},
        {"an exit without toEntrance",
         {replace("ow_h06c", R"(toEntrance="ow_d14b-house_01-1")", "")},
         "V11",
         "ow_h06c",
         "empty toEntrance"},
        {"a link whose entrance is renamed",
         {replace("house_01", R"(fromExit="ow_d04-house_01-1")", R"(fromExit="ow_d04-house_01-2")")},
         "V11",
         "ow_d04",
         "has 0 entrances \"ow_d04-house_01-1\""},
        {"a link with two entrances",
         {add("house_01", "exits", R"(<entrance x="80" y="80" fromExit="ow_d04-house_01-1"/>)")},
         "V11",
         "ow_d04",
         "has 2 entrances"},
        {"a \"random\" exit off the dungeons",
         {replace("ow_h06c", R"(levelName="house_01")", R"(levelName="random")")},
         "V12",
         "ow_h06c",
         "belong on dungeon floors"},
        {"a way back from the secret room elsewhere",
         {replace("ow_h06c", R"(toEntrance="ow_d14b-house_01-1")", R"(toEntrance="secret_02")")},
         "V17",
         "ow_h06c",
         "only secret_up's stairs"},
        {"a way into dw_c09 without the gate",
         {replace("ow_h06c", R"(levelName="house_01")", R"(levelName="dw_c09")")},
         "V18",
         "ow_h06c",
         "only the star-gate level"},
        {"a grid edge link to a far area",
         {add("ow_d04", "exits", R"(<exit x="0" y="120" levelName="ow_a01" toEntrance="x" stairs=""/>)")},
         "V45",
         "ow_d04",
         "leads to ow_d03 on the map, not to ow_a01"},

        // Walking.
        {"an entrance in a wall",
         {replace("ow_d04", R"(<entrance x="120" y="40")", R"(<entrance x="120" y="0")")},
         "V19",
         "ow_d04",
         "not free floor"},
        {"an entrance on its own exit",
         {replace("house_01", R"(<entrance x="176" y="136")", R"(<entrance x="192" y="136")")},
         "V19",
         "house_01",
         "<exit x=200 y=136>"},
        {"a gap in the edge wall",
         {replace("ow_h06c", kWall32 + "\n" + kWall32,
                  "11111111111111000011111111111111\n"
                  "11111111111111000011111111111111")},
         "V20",
         "ow_h06c",
         "walk off the level"},
        {"a wall on the guard point",
         {setCell("ow_h06c", "grid", 16, 19)},
         "V21",
         "ow_h06c",
         "is not free floor"},
        {"a start area without its fire", {replace("ow_d04", fire, "")}, "V22", "ow_d04", "needs a campfire"},
        {"a character in the start area",
         {add("ow_d04", "entities", R"(<merchant x="128" y="150" NPCType="Merchant" NPCDialogue="Hello"/>)")},
         "V22",
         "ow_d04",
         "stands in the start area"},
        {"a crate across the way out of the start",
         {add("ow_d04", "entities", R"(<crate x="176" y="136" type="1"/>)")},
         "V22",
         "ow_d04",
         "stands in the clearing round the start point"},
        {"pits without a level below",
         {replace("ow_d14b", R"(PitLevel="ow_h06c")", R"(PitLevel="none")")},
         "V23",
         "ow_d14b",
         "no level a fall can lead to"},
        {"a landing in a wall", {setCell("ow_h06c", "grid", 10, 24)}, "V23", "ow_d14b", "ow_h06c"},
        {"a fall caught by an entrance",
         {add("ow_h06c", "exits", R"(<entrance x="120" y="40" fromExit="house_01-ow_d14b-1"/>)")},
         "V24",
         "ow_d14b",
         "lands at <entrance x=120 y=40>",
         false},
        {"a dead end below the band",
         {replace("ow_h06d", ledgeLowerExit, "")},
         "V25",
         "ow_h06d",
         "the ground below the jumpdown band"},
        {"a dead end below the pit",
         {replace("ow_h06c", vaultExit, ""), replace("ow_h06c", ledgeExit, "")},
         "V47",
         "ow_h06c",
         "no way leads back"},
        {"a level no exit leads to",
         {copy("house_01", "house_02")},
         "V47",
         "house_02",
         "cannot be reached from the start area ow_d04"},

        // Dungeon entries and ways out.
        {"a dungeon entry on the wrong level",
         {add(
             "ow_h06c", "exits",
             R"(<exit_random x="120" y="120" tileMap="TILES_01" toEntrance="dungeon_in" stairs="stairs"/>)")},
         "V13",
         "ow_h06c",
         "the TILES_01 entry belongs in ow_c07"},
        {"a first floor without its stairs back",
         {copy("ow_h06c", "l01_01")},
         "V14",
         "l01_01",
         "no \"random\" stairs exit back to the entry"},
        {"an entry level without the first floors' arrival",
         {copy("ow_h06c", "ow_c07"), copy("ow_h06c", "l01_01"),
          replace("l01_01", R"(levelName="house_01")", R"(levelName="random")")},
         "V15",
         "ow_c07",
         "0 entrances \"ow_d14b-house_01-1\" for the first floors"},
        {"a boss floor with no way out",
         {copy("ow_h06c", "l01_20")},
         "V16",
         "l01_20",
         "no \"random\" stairs exit out of the dungeon"},
        {"a secret exit taken by stairs",
         {replace("ow_h06c", R"(toEntrance="ow_d14b-house_01-1")", R"(toEntrance="secret_01")")},
         "V17",
         "ow_h06c",
         "must be an edge exit"},

        // Bands, bridges and gates.
        {"a wall under a jumpdown band",
         {setCell("ow_h06d", "grid", 10, 13)},
         "V25",
         "ow_h06d",
         "drop the hero onto no free floor"},
        {"the band as the only way off the upper ground",
         {replace("ow_h06d", R"(<exit x="16" y="40" levelName="ow_h06c")",
                  R"(<tree x="16" y="40" levelName="ow_h06c")")},
         "V25",
         "ow_h06d",
         "no way out but the band"},
        {"an arrival on a bridge cell",
         {setCell("ow_h06d", "grid5", 5, 5)},
         "V26",
         "ow_h06d",
         "entrance \"ow_h06c-ow_h06d-1\" lies on a solid2 or solid5 cell"},
        {"bridge cells in a level that builds none",
         {setCell("ow_h06c", "pit", 0, 0),
          replace("ow_h06c", "</level>", R"(<grid2 exportMode="Bitstring">1</grid2></level>)")},
         "V07",
         "ow_h06c",
         "never built: grid2",
         false},
        {"a gate the hero walks round",
         {add("ow_h06c", "doors", R"(<door x="112" y="120" type="down" openwith="noenemy"/>)"),
          add("ow_h06c", "entities", R"(<spirit x="128" y="64"/>)")},
         "V33",
         "ow_h06c",
         "does not close its passage"},
        {"a key door before a dead end",
         {replace("ow_d14b", "00000000110000000000000000000000", std::string(32, '0')),
          replace("ow_d14b", "00000000110000000000000000000000", std::string(32, '0'))},
         "V33",
         "ow_d14b",
         "nothing behind the key door leads out of the level"},
        {"a no-enemy gate with no enemy",
         {replace("ow_d14b", R"(openwith="key")", R"(openwith="noenemy")"), replace("ow_d14b", key, "")},
         "V32",
         "ow_d14b",
         "none are sure to be there",
         false},
        {"more plates than blocks",
         {add("ow_h06c", "entities", R"(<triggertile x="80" y="80"/>)")},
         "V31",
         "ow_h06c",
         "1 plain plates but only 0 blocks"},
        {"random slots on the overworld",
         {add("ow_h06c", "entities", R"(<knight x="128" y="120"/>)")},
         "V34",
         "ow_h06c",
         "random slots",
         false},
        {"a theme boss off the boss floors",
         {add("ow_h06c", "entities", R"(<soulcollector x="128" y="160"/>)")},
         "V36",
         "ow_h06c",
         "theme bosses belong on boss floors only"},
        {"the grave in a level a rest does not reset",
         {add("ow_h06c", "entities", R"(<wifegrave x="128" y="120"/>)")},
         "V40",
         "ow_h06c",
         "must be one a rest resets"},
        {"a theme-drawn tile beyond the common layout",
         {copy("ow_h06c", "l01_02"), replace("l01_02", "<background_tiles>0,", "<background_tiles>9999,")},
         "V49",
         "l01_02",
         "is not a cell of every theme sheet"},

        // Locks and objects.
        {"two keys in one level",
         {add("ow_d14b", "entities", R"(<bosskey x="160" y="64" droptype=""/>)")},
         "V27",
         "ow_d14b",
         "key"},
        {"a ghost egg hatching into the wall below it",
         {add("ow_d14b", "entities", R"(<ghostegg x="100" y="224"/>)")},
         "V35",
         "ow_d14b",
         "the egg and its hatching ground"},
        {"an exit in a wall",
         {add(
             "ow_d14b", "exits",
             R"(<exit x="0" y="200" levelName="house_01" toEntrance="ow_d14b-house_01-1" stairs="stairs"/>)")},
         "V20",
         "ow_d14b",
         "no arrival leads to this exit"},
        {"a chest walled in",
         {add("ow_d14b", "entities", R"(<treasure x="200" y="64" level="0" droptype=""/>)"),
          replace("ow_d14b", key, ""), setCells("ow_d14b", "grid", 24, 28, 7, 10)},
         "V50",
         "ow_d14b",
         "the hero can never touch its box"},
        {"stat shrines against the wall",
         {add("ow_d14b", "entities", R"(<stats x="24" y="40"/>)")},
         "V27",
         "ow_d14b",
         "the shrine row"},
        {"two chests sharing one flag",
         {add("ow_h06c", "entities", R"(<treasure x="40" y="40" level="0" droptype=""/>)"),
          add("ow_h06c", "entities", R"(<treasure x="80" y="40" level="0" droptype=""/>)")},
         "V28",
         "ow_h06c",
         "2 chests share one flag",
         false},
        {"a shop item the catalogue lacks",
         {replace("house_01", R"(itemID="sword_02")", R"(itemID="sword_99")")},
         "V29",
         "house_01",
         "\"sword_99\" is not in the catalogue"},
        {"a key door without a key",
         {replace("ow_d14b", key, "")},
         "V30",
         "ow_d14b",
         "1 key doors with 0 keys"},
        {"a key behind its own door",
         {replace("ow_d14b", key, R"(<key x="200" y="200" droptype=""/>)")},
         "V30",
         "ow_d14b",
         "1 key doors with 0 keys"},
        {"an enemy against a wall",
         {add("ow_h06c", "entities", R"(<spirit x="24" y="24"/>)")},
         "V35",
         "ow_h06c",
         "<spirit x=24 y=24>"},
        {"an enemy clear where it comes in but walled where it then stands",
         {add("ow_h06c", "entities", R"(<knight x="128" y="236"/>)")},
         "V51",
         "ow_h06c",
         "<knight x=128 y=236> (line"},
        {"a crate in a wall",
         {add("ow_h06c", "entities", R"(<crate x="8" y="100" type="1"/>)")},
         "V51",
         "ow_h06c",
         "<crate x=8 y=100> (line"},
        {"a Demiurge no arrival can walk up to",
         {add("ow_h06c", "entities", R"(<demiurge x="128" y="120"/>)"),
          setCells("ow_h06c", "grid", 6, 28, 16, 18)},
         "V52",
         "ow_h06c",
         "to its top or bottom edge, where a hero greets it"},
        {"the wizard placed anywhere",
         {add("ow_h06c", "entities", R"(<wizard x="128" y="128"/>)")},
         "V37",
         "ow_h06c",
         "wizard"},
        {"a fire whose ambusher stands in a wall",
         {replace("ow_d04", fire, R"(<campfire x="48" y="40" firetype="1"/>)")},
         "V38",
         "ow_d04",
         "ambush"},
        {"a guardian in a start area",
         {add("ow_d04", "entities", R"(<spirit x="200" y="200"/>)")},
         "V39",
         "ow_d04",
         "start area"},
        {"a character of a queried collision type",
         {replace("house_01", R"(NPCType="Merchant")", R"(NPCType="solid")")},
         "V41",
         "house_01",
         "NPCType \"solid\" is a collision type"},
        {"a merchant without a line",
         {replace("house_01", merchant, R"(<merchant x="200" y="40" NPCDialogue="")")},
         "V41",
         "house_01",
         "no NPCDialogue"},
        {"a line the box cannot break",
         {replace("house_01", "Welcome, traveller, to my camp.", "Welcome,traveller,tomycamp.")},
         "V41",
         "house_01",
         "characters 22 to 26",
         false},
        {"a house open to the population",
         {replace("house_01", merchant, "<tree"), replace("house_01", shop, "")},
         "V42",
         "house_01",
         "no refusal object"},
        {"the coin cube outside the secret room",
         {add("house_01", "entities", R"(<metatronscube x="80" y="80"/>)")},
         "V43",
         "house_01",
         "metatronscube",
         false},
        {"a grid area without a title",
         {replace("ow_d04", R"(<displayName x="0" y="0" name="Grief Forest"/>)", "")},
         "V44",
         "ow_d04",
         ""},
    };
}

// Guards the base that the fault cases build on: if the clean world broke a check by itself, a
// case could find its problem without its edit having caused it.
TEST(LevelCheck, CleanFixtureWorldPasses) {
    const auto problems = check(cleanWorld());
    std::vector<levelcheck::Problem> left;
    // Problems of the whole-set checks are set aside here, since a world this small cannot satisfy
    // them. All others count, warnings as well as errors.
    for (const auto& p : problems)
        if (!kWholeSet.count(p.check)) left.push_back(p);
    EXPECT_TRUE(left.empty()) << dump(left);
    // The set checks report only what a four-level world lacks.
    for (const auto& p : problems) {
        // V01 is excused above only for absent documents. Any other V01 message, such as one about
        // a missing root attribute, would be a real fault of the fixtures and fails here.
        if (p.check == "V01") {
            EXPECT_EQ(p.message, "the level document is missing") << levelcheck::format(p);
        }
    }
}

// Applies each case to its own clean world and looks for the expected problem among all that are
// reported. Further problems are allowed, because one edit can break several rules: a level copied
// under a new name, for example, brings its old links with it.
TEST(LevelCheck, EachFaultIsReportedByItsCheck) {
    for (const Case& c : cases()) {
        // Names the case in every failure below, which the shared source line could not tell
        // apart.
        SCOPED_TRACE(c.what);
        Texts texts = cleanWorld();
        // Order matters where one edit prepares the next: a level has to be copied before its copy
        // can be changed.
        for (const auto& e : c.edits) e(texts);
        // An assertion inside an edit leaves only that edit, so the failure is picked up here. It
        // ends the whole test, and the cases after this one are not run.
        if (testing::Test::HasFatalFailure()) return;
        // No filter is given, so the report also shows when a different check answers for the
        // fault than the one named in the case.
        const auto problems = check(texts);
        // One single problem has to match in check, level, severity and message. Two problems that
        // each match in part do not add up to a find.
        bool found = false;
        for (const auto& p : problems)
            found = found || (p.check == c.check && p.level == c.level && p.error == c.error &&
                              p.message.find(c.says) != std::string::npos);
        // Collects what a failure message should show. The verdict is already in `found`, so
        // trimming this list cannot change the result.
        std::vector<levelcheck::Problem> shown;
        for (const auto& p : problems)
            if (!kWholeSet.count(p.check) || p.check == c.check) shown.push_back(p);
        // A case of V01 keeps that check's problems, and with them one line for each level the
        // small world lacks. Those lines are dropped so that the interesting ones stay readable.
        if (std::string(c.check) == "V01")
            shown.erase(
                std::remove_if(shown.begin(), shown.end(),
                               [](const auto& p) { return p.message == "the level document is missing"; }),
                shown.end());
        EXPECT_TRUE(found) << (c.error ? "E " : "W ") << c.level << ": " << c.check << " ..." << c.says
                           << "... expected; reported:\n"
                           << dump(shown);
    }
}

// Covers the checks that need more than the level documents: the sizes of pictures and the crate
// positions of the last release. Both are supplied through an Environment, which the check()
// helper does not pass, so the world is put together by hand.
TEST(LevelCheck, TheRegistrysPicturesAndTheCrateSnapshotAreChecked) {
    Texts texts = cleanWorld();
    // The crate at (80, 80) is added first and ends up second, since each added element goes to
    // the head of its container. That gives the order 40,80 then 80,80, the reverse of the
    // snapshot below.
    add("ow_h06c", "entities", R"(<crate x="80" y="80" type="1"/>)")(texts);
    add("ow_h06c", "entities", R"(<crate x="40" y="80" type="1"/>)")(texts); // now first
    std::vector<levelcheck::Document> docs;
    for (const auto& [name, text] : texts) docs.push_back(levelcheck::parseDocument(name, text, name));
    levelcheck::Environment env;
    env.registry = true;
    // Half the expected width, 2048 instead of 4096, with the right height, so that the size check
    // has something to report.
    env.pictures["MapPNG"] = {2048, 2048};
    // With cells of 8 px the sheet is 8 x 8 = 64 cells, and the valid tile indices run from 0 to
    // 63.
    env.pictures["TILES_OW"] = {64, 64}; // 64 cells
    // A snapshot line is the level name, a tab, and the crates as x,y pairs parted by spaces, in
    // document order; the line starting with '#' is a comment. The order is part of what is
    // compared: both positions still exist in the level, yet crate 1 has moved from (80, 80) to
    // (40, 80).
    env.crates = levelcheck::parseCrates("# shipped\now_h06c\t80,80 40,80\n");
    // The snapshot is what `levels crates` writes.
    EXPECT_NE(levelcheck::writeCrates(levelcheck::World(std::vector<levelcheck::Document>(docs)))
                  .find("ow_h06c\t40,80 80,80\n"),
              std::string::npos);
    // The documents are given away only now. The snapshot comparison above worked on its own copy,
    // because it needed a world too.
    const levelcheck::World world(std::move(docs), std::move(env));
    // Only the three checks under test are run, so the other faults of this small world stay out
    // of the result.
    const auto problems = levelcheck::run(world, {{"V06", "V46", "V48"}});
    // True when at least one problem has the given check and level and holds `says` in its
    // message. Severity is not compared.
    auto reported = [&](const char* check, const char* level, const char* says) {
        return std::any_of(problems.begin(), problems.end(), [&](const levelcheck::Problem& p) {
            return p.check == check && p.level == level && p.message.find(says) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("V46", "world", "MapPNG is 2048x2048, not 4096x2048")) << dump(problems);
    EXPECT_TRUE(
        reported("V48", "ow_h06c", "crate 1 was at (80, 80) in the last release, now <crate x=40 y=80>"))
        << dump(problems);
    EXPECT_FALSE(reported("V06", "ow_d04", "")) << dump(problems); // index 0 is a cell of a 64-cell sheet
}

// The final area lies beyond dw_c09 and may lead back into it; a level reached some other way may not.
TEST(LevelCheck, OnlyLevelsBeyondTheGateLeadBackIntoDwC09) {
    // Builds the chain ow_h06d to dw_c09 to ow_wife_01 and back to dw_c09. The stargate element
    // makes ow_h06d the level that may lead into dw_c09, and ow_wife_01 is at first entered from
    // dw_c09 alone.
    Texts texts = cleanWorld();
    add("ow_h06d", "entities", R"(<stargate x="120" y="190"/>)")(texts);
    add("ow_h06d", "exits", R"(<exit x="120" y="200" levelName="dw_c09" toEntrance="x" stairs=""/>)")(texts);
    copy("ow_h06c", "dw_c09")(texts);
    // Turns the copy's link to house_01 into the way on to ow_wife_01.
    replace("dw_c09", R"(levelName="house_01")", R"(levelName="ow_wife_01")")(texts);
    // Copied from ow_h06c and not from dw_c09, whose link has just been changed: the next edit
    // needs a levelName="house_01" to replace.
    copy("ow_h06c", "ow_wife_01")(texts);
    replace("ow_wife_01", R"(levelName="house_01")", R"(levelName="dw_c09")")(texts);
    // Limited to V18, because the copied levels and the made-up toEntrance "x" break other rules
    // that are not the subject here.
    auto problems = check(texts, {"V18"});
    EXPECT_TRUE(problems.empty()) << dump(problems);

    // Opens a second way to ow_wife_01, from house_01, that does not pass the gate. The link back
    // into dw_c09, untouched since the first run, now becomes a fault.
    add("house_01", "exits",
        R"(<exit x="80" y="80" levelName="ow_wife_01" toEntrance="x" stairs="stairs"/>)")(texts);
    problems = check(texts, {"V18"});
    // Fatal, so that problems[0] is not read from an empty list.
    ASSERT_EQ(problems.size(), 1u) << dump(problems);
    // The problem belongs to the level that holds the link into dw_c09, not to house_01, where the
    // new exit was added.
    EXPECT_EQ(problems[0].level, "ow_wife_01");
}

// Pins the form of a problem line: severity letter, level, check, then the element with its
// position and its line in the document.
TEST(LevelCheck, ProblemLinesNameLevelCheckAndPlace) {
    Texts texts = cleanWorld();
    replace("ow_d04", R"(<entrance x="120" y="40")", R"(<entrance x="120" y="0")")(texts);
    const auto problems = check(texts, {"V19"});
    ASSERT_EQ(problems.size(), 1u) << dump(problems);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the line
    // starts with this text. It breaks off before the line number, which may then change with the
    // fixture.
    EXPECT_EQ(levelcheck::format(problems[0]).rfind("E ow_d04: V19 <entrance x=120 y=0> (line ", 0), 0u)
        << levelcheck::format(problems[0]);
}

// Fixes how odd attribute values are read: fractions are cut off, text that is no number becomes
// 0, and of several entrances with the same fromExit the last one counts.
TEST(LevelCheck, LoaderReadsNumbersAndLastEntranceAsTheGameDoes) {
    const auto d = levelcheck::parseDocument(
        "ow_h06c",
        R"(<level width="16.9" height="x"><exits><entrance x="12.7" y="-3.5" fromExit="a"/><entrance x="4" fromExit="a"/></exits></level>)",
        "test");
    EXPECT_EQ(d.width, 16);
    EXPECT_EQ(d.height, 0);
    // The height "x" was read as 0, and 16 by 0 is no size the checks could work with.
    EXPECT_FALSE(d.sizeUsable);
    ASSERT_EQ(d.elements.size(), 2u);
    EXPECT_EQ(d.elements[0].x, 12);
    // -3.5 is cut toward zero; rounding down would have given -4.
    EXPECT_EQ(d.elements[0].y, -3);
    EXPECT_EQ(d.elements[1].y, 0); // missing is 0
    // Compares addresses, not contents: the result has to be the second element held by the
    // document itself, so it stays good only as long as `d` does.
    EXPECT_EQ(levelcheck::matchingEntrance(d, "a"), &d.elements[1]);
}

// Holds the list of level names to its exact size, so adding or removing a level means changing
// the number here as well.
TEST(LevelCheck, LevelNamesAreTheShippedSet) {
    const auto& names = levelcheck::levelNames();
    EXPECT_EQ(names.size(), 424u);
    // A set drops duplicates, so the same size again shows that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 424u);
    // Each of these must fail both ways: it is not in the list, and it is also refused outright as
    // a name for a level document.
    for (const char* n : {"", "campfire", "lhub", "l08_01", "l01_21", "l08_40", "secret_01", "secret_02"}) {
        EXPECT_FALSE(levelcheck::isLevelName(n)) << n;
        EXPECT_TRUE(levelcheck::isForbiddenName(n)) << n;
    }
    // Names are matched as written: "ow_a1", without a padded number, is in the list, while the
    // upper-case "OW_A01" is not.
    EXPECT_TRUE(levelcheck::isLevelName("ow_a1"));
    EXPECT_FALSE(levelcheck::isLevelName("OW_A01"));
}

// Spot checks of the item catalogue and the character sheet by their known values; a change to
// either shows up here first.
TEST(LevelCheck, CatalogueAndCharacterSheetAreTheGamesOwn) {
    EXPECT_EQ(levelcheck::catalogueSize(), 195);
    EXPECT_EQ(levelcheck::itemCost("bow_02"), 250);
    // A cost of 0 is a proper answer and differs from the -1 that stands for an unknown item, so a
    // caller has to compare with -1 and not just test for zero.
    EXPECT_EQ(levelcheck::itemCost("sword_01_z"), 0);
    EXPECT_EQ(levelcheck::itemCost("sword_99"), -1);
    for (const char* f : {"TILES_01", "tileMap", "path", "randomDungeonName"})
        EXPECT_TRUE(levelcheck::isPlayerStatsField(f)) << f;
    // An item identifier is not a field of the character sheet, which shows that the lookup does
    // not simply accept everything.
    EXPECT_FALSE(levelcheck::isPlayerStatsField("sword_01"));
}

} // namespace

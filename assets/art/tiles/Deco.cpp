// Decoration pieces of the tile sets: small things lying on the ground, drawn as grids. Lower-case and
// upper-case letters that name the set's own ramps (ground a b c d g, accent A B C, face f F G, liquid
// q Q R) take that set's colours, so one grid serves every set; the rest are fixed palette colours.
#include <map>

#include "TileArt.h"

namespace tileart {

namespace {

// Builds the lookup from grid letter to colour for one style. Besides the letters named at the
// top, S, P, T and U also come from the style: the liquid glint and the path colours, so they
// change with the set too. Keys are case-sensitive, so b is the ground base while B is the accent
// base. Each key must stay unique: std::map would keep only one of two equal keys, with no compile
// error. The dot has no entry, so its meaning is left to art::fromGrid.
std::map<char, Color> palette(const Style& s) {
    return {
        {'a', s.ground.shadow},   {'b', s.ground.base},      {'c', s.ground.light},
        {'d', s.groundDark},      {'g', s.groundAccent},     {'A', s.accent.shadow},
        {'B', s.accent.base},     {'C', s.accent.light},     {'f', s.wallFace.shadow},
        {'F', s.wallFace.base},   {'G', s.wallFace.light},   {'q', s.liquidRamp.shadow},
        {'Q', s.liquidRamp.base}, {'R', s.liquidRamp.light}, {'S', s.liquidGlint},
        {'P', s.pathRamp.base},   {'T', s.pathTrim},         {'U', s.pathRamp.shadow},
        {'w', c::WHITE},          {'s', c::LIGHT_STEEL},     {'h', c::HEATHER},
        {'t', c::TOPAZ},          {'k', c::DIM_GRAY},        {'K', c::SMOKEY_ASH},
        {'x', c::BLACK},          {'o', art::OUTLINE},       {'r', c::MANDY},
        {'m', c::BROWN},          {'y', c::GOLDEN_FIZZ},     {'e', c::TAHITI_GOLD},
        {'p', c::PLUM},           {'u', c::CORNFLOWER},      {'v', c::CLAIRVOYANT},
        {'n', c::ROPE},           {'N', c::OILED_CEDAR},     {'j', c::TWINE},
        {'J', c::PANCHO},         {'z', c::STINGER},         {'l', c::DELL},
        {'L', c::CHRISTI},        {'M', c::ATLANTIS},        {'E', c::ELF_GREEN},
        {'i', c::RAIN_FOREST},    {'I', c::VERDIGRIS},       {'D', c::LOULOU},
        {'V', c::VIKING},         {'O', c::VENICE_BLUE},     {'Y', c::ROYAL_BLUE},
    };
}

// Joins the letter rows with the colours of s. The palette map is built anew on each call, so two
// calls with different styles share nothing and a changed style takes effect at the next draw. The
// rows are views of string literals, which live as long as the program, so no copy of the text is
// needed here.
Raster grid(const Style& s, std::initializer_list<std::string_view> rows) {
    return art::fromGrid(rows, palette(s));
}

} // namespace

// The grids read as pictures, one row a line.
// clang-format off
Raster drawDeco(Deco d, const Style& s, std::uint32_t seed) {
    (void)seed;
    // Each case returns its own picture, so none falls through into the next, and the result
    // depends on d and s alone. Without a default label, compilers that check enum switches can
    // warn when a new Deco has no case. Each grid is eight rows of eight letters; keep that size
    // when editing one.
    switch (d) {
    // Uses ground letters only, so the tuft is tinted by the set's floor: light c at the tips,
    // shadow a at the root.
    case Deco::Tuft:
        return grid(s, {"........",
                        "........",
                        "...c....",
                        ".c.c..c.",
                        "..cc.c..",
                        ".acbca..",
                        "..aaa...",
                        "........"});
    case Deco::TallGrass:
        return grid(s, {"........",
                        "..c...c.",
                        "..c.c.c.",
                        ".cb.cbc.",
                        ".cbcc.b.",
                        "..bab.a.",
                        "..aaaa..",
                        "........"});
    // Each blossom is a cross of petals round a y centre. Only the stems, drawn with a, follow the
    // set; the petals keep their colours everywhere. The front flower has its centre at column 4,
    // row 6, and the a below it stands where its lower petal would be.
    case Deco::Flowers:
        return grid(s, {"........",
                        "..r.....",
                        ".ryr..w.",
                        "..r..wyw",
                        "..a...w.",
                        ".a..r..a",
                        ".a.ryr.a",
                        "....a..."});
    // The third flower swaps the roles of the colours: its petals are y and its centre is e, while
    // the other two have y centres.
    case Deco::FlowersB:
        return grid(s, {"........",
                        ".....p..",
                        ".u..pyp.",
                        "uyu..p..",
                        ".u...a..",
                        ".a..y...",
                        ".a.yey..",
                        "....a..."});
    // Caps and stems are fixed colours; the a pixels under them tie the group to the set's ground.
    case Deco::Mushrooms:
        return grid(s, {"........",
                        "........",
                        "..rr....",
                        ".rJrm...",
                        ".mmmm.r.",
                        "..J..rJm",
                        "..J...J.",
                        ".aaa..a."});
    // Each head is a cross of g round a light c. The two upper heads, centred at columns 2 and 4
    // of row 3, share the g at column 3, so changing that pixel alters both.
    case Deco::Clover:
        return grid(s, {"........",
                        "........",
                        "..g.g...",
                        ".gcgcg..",
                        "..gag.g.",
                        "...a.gcg",
                        "......g.",
                        "........"});
    // The first reed starts in the top row, so unlike most of its neighbours this picture has no
    // empty margin above it.
    case Deco::Reeds:
        return grid(s, {"..n.....",
                        "..n..n..",
                        "..i..n.i",
                        ".i..ii.i",
                        ".i.i.i.i",
                        "..ii.ii.",
                        "..aaaa..",
                        "........"});
    // J, j and z are fixed, so the grass looks equally dry in every set; only the foot row takes
    // the ground's shadow.
    case Deco::DryGrass:
        return grid(s, {"........",
                        "....J...",
                        ".J..j..J",
                        "..j.j.j.",
                        "..jzjz..",
                        "...zz...",
                        "..aaa...",
                        "........"});
    // Only the a row at the foot comes from the style. The snow itself keeps w, s and h, whatever
    // the ground colour.
    case Deco::SnowTuft:
        return grid(s, {"........",
                        "........",
                        "...w....",
                        "..wsw.w.",
                        ".wsshws.",
                        ".shhhsh.",
                        "..aaaa..",
                        "........"});
    case Deco::IceShards:
        return grid(s, {"........",
                        "...w....",
                        "..ws..w.",
                        "..su.ws.",
                        ".wsu.su.",
                        ".suu.uY.",
                        "..aa.aa.",
                        "........"});
    // Drawn mainly in g, the ground accent, with c and a as single lighter and darker spots. A
    // style whose accent is close to its ground base will therefore show the moss only faintly.
    case Deco::Moss:
        return grid(s, {"........",
                        "..g.....",
                        ".ggg.g..",
                        "gcgggcg.",
                        ".gagggg.",
                        "..g.aga.",
                        "....g...",
                        "........"});
    case Deco::Sprout:
        return grid(s, {"........",
                        "........",
                        ".L...L..",
                        "LML.LML.",
                        ".Ll..l..",
                        "..l..l..",
                        "..a..a..",
                        "........"});
    // Each pebble goes from c at the upper left to a and d at the lower right. Keep that direction
    // when adding one, since Stone is lit the same way.
    case Deco::Pebbles:
        return grid(s, {"........",
                        "........",
                        ".cc.....",
                        ".cba..c.",
                        ".aad.cba",
                        "......aa",
                        "..cb....",
                        "..ad...."});
    // The d row below the stone is the set's darkest ground letter here and serves as its contact
    // shadow.
    case Deco::Stone:
        return grid(s, {"........",
                        "........",
                        "..ccc...",
                        ".ccbba..",
                        ".cbbbad.",
                        ".abaaad.",
                        "..dddd..",
                        "........"});
    // The chips use the wall face letters G, F and f, so they match the set's walls, while their d
    // shadow matches its floor.
    case Deco::Rubble:
        return grid(s, {"........",
                        ".GG.....",
                        ".GFf..G.",
                        ".ffd.GFf",
                        "..G..ffd",
                        ".GFf....",
                        ".ffdd.G.",
                        "......f."});
    // Made of d alone, so the crack's contrast comes entirely from how far groundDark lies from
    // the ground it is drawn on.
    case Deco::Crack:
        return grid(s, {"........",
                        ".d......",
                        "..d.....",
                        "..dd....",
                        "....d.d.",
                        "....dd..",
                        ".....d..",
                        "......d."});
    // Same colouring as Crack, with a single a pixel at column 4, row 5 to soften the bend.
    case Deco::CrackB:
        return grid(s, {"........",
                        "......d.",
                        ".....d..",
                        "..ddd...",
                        ".d..d...",
                        "....ad..",
                        ".....d..",
                        "........"});
    // Takes c and a from the ground ramp, not the liquid letters, so the ripples follow the floor
    // colour. The a strokes run to the left and right edges.
    case Deco::Ripple:
        return grid(s, {"........",
                        "........",
                        "...cc...",
                        ".cc..cc.",
                        "aa.....a",
                        "...cc...",
                        ".cc..cc.",
                        "aa....aa"});
    // Contains no style letters, so it comes out the same in every set. Its widest row fills all
    // eight columns.
    case Deco::SnowDrift:
        return grid(s, {"........",
                        "........",
                        "........",
                        "...ww...",
                        ".wwwsww.",
                        "wwsssshw",
                        ".hhhhhh.",
                        "........"});
    // The glow is fixed in y, e and m; the d pixels at the lower right of each ember are the set's
    // dark ground.
    case Deco::Ember:
        return grid(s, {"........",
                        "........",
                        "..y.....",
                        ".yem..y.",
                        ".mmd.emd",
                        "...y.dd.",
                        "..emd...",
                        "...d...."});
    // Uses just B and C, so a style's accent ramp decides the whole colour of the sign.
    case Deco::Rune:
        return grid(s, {"........",
                        "..CBC...",
                        ".B...B..",
                        ".C.C.C..",
                        ".B...B..",
                        "..BCB...",
                        "...B....",
                        "........"});
    // Accent ramp from C on the left through B to A on the right, which gives the crystals their
    // lit and shaded sides; d grounds them.
    case Deco::Shard:
        return grid(s, {"........",
                        "...C....",
                        "..CB....",
                        "..BA.C..",
                        ".CBA.BA.",
                        ".BAA.A..",
                        "..dd.d..",
                        "........"});
    // Sand keeps its fixed tones even on a floor of another colour, as no ground letter appears in
    // the grid.
    case Deco::Sand:
        return grid(s, {"........",
                        "........",
                        "........",
                        "...jj...",
                        "..jJJj..",
                        ".jjjjzz.",
                        "..zzzz..",
                        "........"});
    case Deco::Bones:
        return grid(s, {"........",
                        ".sh...hs",
                        "..ht.th.",
                        "...hth..",
                        "...hsh..",
                        "..sh.ts.",
                        ".sh...th",
                        "........"});
    // The eyes are fixed black x pixels at columns 2 and 4 of row 4. Only the d pair under the jaw
    // follows the set.
    case Deco::Skull:
        return grid(s, {"........",
                        "........",
                        "..ssss..",
                        ".sshhht.",
                        ".hxhxht.",
                        ".thhtht.",
                        "..thtt..",
                        "...dd..."});
    // The leaf at the lower right has its centre e in the last row, so its lower part would lie
    // outside the grid. It is cut off by the edge, not closed.
    case Deco::Leaves:
        return grid(s, {"........",
                        ".e......",
                        "eme..y..",
                        ".m..yey.",
                        "......e.",
                        "..z.....",
                        ".zjz..m.",
                        "..z..mem"});
    case Deco::Twigs:
        return grid(s, {"........",
                        "n.......",
                        ".n...n..",
                        "..nnn...",
                        "..N..n..",
                        ".....Nn.",
                        "......N.",
                        "........"});
    // D marks the darker middle and m the rim and drops. Both are fixed, so the stain does not
    // shift with the ground.
    case Deco::Blood:
        return grid(s, {"........",
                        "....m...",
                        "..m.....",
                        ".mmm.m..",
                        "mmDmm...",
                        ".mDDm.m.",
                        "..mm....",
                        "........"});
    case Deco::Ash:
        return grid(s, {"........",
                        "........",
                        "..kK.k..",
                        ".KkkKk..",
                        "kKxKkKk.",
                        ".kKKkk..",
                        "...k.K..",
                        "........"});
    // The flame starts in the top row, so there is no room to make it taller without moving the
    // candle down. Only the foot, drawn with a and d, depends on the style.
    case Deco::Candle:
        return grid(s, {"....y...",
                        "...yw...",
                        "....e...",
                        "...JJ...",
                        "...Jj...",
                        "...jj...",
                        "..jjjz..",
                        "..addd.."});
    case Deco::Straw:
        return grid(s, {"........",
                        ".y...j..",
                        "..j.j...",
                        "j..jz..y",
                        ".jz.j.j.",
                        "..z..zj.",
                        ".j..z...",
                        "........"});
    // The cover is accent A, B and C while the page rows w and s are fixed, so a set recolours the
    // binding but not the paper.
    case Deco::Book:
        return grid(s, {"........",
                        "........",
                        "..CBBBB.",
                        ".CBBBBBA",
                        ".wwwwwBA",
                        ".sssssA.",
                        ".ddddd..",
                        "........"});
    case Deco::Chain:
        return grid(s, {"........",
                        ".tk.....",
                        "k.t.....",
                        ".kt.tk..",
                        "...k..t.",
                        "....tk..",
                        "......tk",
                        ".....k.t"});
    // The threads spread from the upper left corner, so the picture fits a corner of that
    // orientation; this function does not turn or mirror it.
    case Deco::Web:
        return grid(s, {"s.s.s...",
                        ".sss....",
                        "ss.h.s..",
                        ".s..h...",
                        "s.h..s..",
                        "...s....",
                        "....h...",
                        "........"});
    // The cup is fixed grey, but the spill beside it is a cross of Q round an R at column 6, row
    // 5, so it has the colour of the set's liquid.
    case Deco::Cup:
        return grid(s, {"........",
                        "........",
                        "..ss....",
                        ".shts...",
                        ".stth.Q.",
                        "..hh.QRQ",
                        "......Q.",
                        "........"});
    }
    // Reached only when d matches no case, for example a number cast to Deco. It gives a raster of
    // the usual 8 by 8 size with nothing drawn into it, and keeps the function from ending without
    // a return value.
    return Raster(8, 8);
}

Raster drawLargeDeco(LargeDeco d, const Style& s) {
    // Works like the switch in drawDeco, but each grid is sixteen rows of sixteen letters, twice
    // as wide and twice as high.
    switch (d) {
    // The rim is dark d along the top and light c along the lower left, which makes the liquid
    // look sunk into the ground. Swapping the two would make it bulge. The single S, at column 9
    // of row 6, is the glint.
    case LargeDeco::Puddle:
        return grid(s, {"................",
                        "................",
                        ".....dddd.......",
                        "...ddqqqqddd....",
                        "..dqqQQQQqqqd...",
                        "..dqQRRQQQQqd...",
                        ".dqQQQQQQSQQqd..",
                        ".dqQQQQQQQQQqd..",
                        "..dqQQQQRRQqqd..",
                        "..dRQQQQQQQqd...",
                        "...cRRQQQqqd....",
                        "....cccRRdd.....",
                        ".......cc.......",
                        "................",
                        "................",
                        "................"});
    // Coloured by the path letters: T for the border and the diamond, U for the band, P for the
    // field. Changing a style's path colours therefore changes its rug too. The pattern mirrors
    // both ways inside a margin of one empty pixel.
    case LargeDeco::Rug:
        return grid(s, {"................",
                        ".dddddddddddddd.",
                        ".dTTTTTTTTTTTTd.",
                        ".dTUUUUUUUUUUTd.",
                        ".dTUPPPPPPPPUTd.",
                        ".dTUPPPTTPPPUTd.",
                        ".dTUPPTPPTPPUTd.",
                        ".dTUPTPPPPTPUTd.",
                        ".dTUPTPPPPTPUTd.",
                        ".dTUPPTPPTPPUTd.",
                        ".dTUPPPTTPPPUTd.",
                        ".dTUPPPPPPPPUTd.",
                        ".dTUUUUUUUUUUTd.",
                        ".dTTTTTTTTTTTTd.",
                        ".dddddddddddddd.",
                        "................"});
    // The bones are fixed w, s and h round a skull with x eyes; the scattered d pixels are the
    // set's ground shadow and the only part that changes.
    case LargeDeco::BonePile:
        return grid(s, {"................",
                        "................",
                        ".......ws.......",
                        "..ws....hs..sw..",
                        "...hs..wwww.h...",
                        "....shwssssh....",
                        "..sw.sxsxsh.ws..",
                        ".ws..hsshsh..hs.",
                        "..hs..hshh.sh...",
                        "...ssws.dd.wh...",
                        "..wh..hswwsh....",
                        ".ws....dhh.hws..",
                        "..d.ws.....ddh..",
                        "....hsw.........",
                        ".....dd.........",
                        "................"});
    // The burnt core is fixed K and x, while the fringe mixes ground letters a and d with gaps, so
    // the mark fades into whichever floor it lies on. The rows mirror about row 7: row 2 equals
    // row 12, row 3 equals row 11, and so on.
    case LargeDeco::Scorch:
        return grid(s, {"................",
                        "................",
                        "......d.d.......",
                        "....d.dadd.d....",
                        "...daddaddad....",
                        "..d.adKdKdda.d..",
                        "...ddKxKxKdad...",
                        "..dadxKxKxdda...",
                        "...ddKxKxKdad...",
                        "..d.adKdKdda.d..",
                        "...daddaddad....",
                        "....d.dadd.d....",
                        "......d.d.......",
                        "................",
                        "................",
                        "................"});
    // Repeats the cross-shaped blossoms of the small flower pieces. Blossoms touch the left and
    // right edges, while the first and last rows stay empty.
    case LargeDeco::FlowerBed:
        return grid(s, {"................",
                        "...r......w.....",
                        "..ryr....wyw..p.",
                        "...r..y...w..pyp",
                        "...a.yey..a...p.",
                        ".w..a.y..r....a.",
                        "wyw....a.ryr..a.",
                        ".w..p...a.r.....",
                        ".a.pyp....a..y..",
                        ".a..p..w....yey.",
                        "....a.wyw....y..",
                        "..r...aw..r..a..",
                        ".ryr...a.ryr.a..",
                        "..r.......r.....",
                        "..a.......a.....",
                        "................"});
    // Mirrored left to right and top to bottom, so a changed pixel has to be repeated in its
    // mirror places. The A at column 4, row 3, for instance, also stands at column 11 of that row
    // and at both columns in row 12. All colours come from the accent ramp.
    case LargeDeco::Emblem:
        return grid(s, {"................",
                        "................",
                        ".....AAAAAA.....",
                        "....A.CBBC.A....",
                        "...A.B....B.A...",
                        "..A.B..CC..B.A..",
                        "..AC..C..C..CA..",
                        "..AB.C.BB.C.BA..",
                        "..AB.C.BB.C.BA..",
                        "..AC..C..C..CA..",
                        "..A.B..CC..B.A..",
                        "...A.B....B.A...",
                        "....A.CBBC.A....",
                        ".....AAAAAA.....",
                        "................",
                        "................"});
    // No letter here belongs to the style, so the leaves look alike in every set. Some touch the
    // left and right edges.
    case LargeDeco::LeafLitter:
        return grid(s, {"................",
                        "..e.......m.....",
                        ".eme.....mem..y.",
                        "..m..z....m..yey",
                        "....zjz.......e.",
                        ".....z...e......",
                        ".y......eme..z..",
                        "yey......m..zjz.",
                        ".e...m.......z..",
                        "....mem..y......",
                        ".....m..yey...e.",
                        "..z......e...eme",
                        ".zjz...........m",
                        "..z.....e.......",
                        ".......eme......",
                        "................"});
    // As in Ripple, c and a come from the ground ramp, so this piece follows the floor colour and
    // not the liquid.
    case LargeDeco::Ripples:
        return grid(s, {"................",
                        "................",
                        "....ccc.........",
                        "..cc...cc.......",
                        ".a.......aa.....",
                        ".......ccc......",
                        ".....cc...cc....",
                        "....a.......aa..",
                        ".cc.............",
                        "...cc...ccc.....",
                        ".....aac...cc...",
                        "..........a..a..",
                        "........ccc.....",
                        "......cc...cc...",
                        ".....a.......a..",
                        "................"});
    // All four letters are fixed: h round the edge, s for the surface, w for streaks of light and
    // u for a few bluer spots. The ice therefore stays the same on any ground.
    case LargeDeco::IcePatch:
        return grid(s, {"................",
                        "................",
                        ".....hhhh.......",
                        "...hhsssshh.....",
                        "..hssswsssh.....",
                        "..hswwsssssh....",
                        ".hsswsssssuh....",
                        ".hsssssswsuh....",
                        "..hssssswssh....",
                        "..hsusssssh.....",
                        "...hhusssuh.....",
                        ".....hhhhh......",
                        "................",
                        "................",
                        "................",
                        "................"});
    }
    // The same fallback as in drawDeco, in the 16 by 16 size of the large pieces, so a caller gets
    // the expected dimensions even for a value without a case.
    return Raster(16, 16);
}
// clang-format on

} // namespace tileart

#!/usr/bin/env python3
"""Writes the clean fixture world of the level check's tests (clean/*.xml).

A start area with a village house, a cellar with a pit into a vault, and a ledge (a bridge level with a
jumpdown band): every class of place the checks walk (edge walls, house doors, stairs, a fall, a key door
with its key before it, a one-way band) and nothing the checks would report. The fault cases of levelcheck_test.cpp are small edits of these documents.
Run it again after changing it; the documents are committed."""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clean")


def walls(w, h, band=2, extra=()):
    """Rows of '0'/'1' cells: a wall `band` cells thick round the edge, plus extra (cx, cy) cells."""
    cols, rows = w // 8, h // 8
    g = [["1" if cx < band or cy < band or cx >= cols - band or cy >= rows - band else "0" for cx in range(cols)]
         for cy in range(rows)]
    for cx, cy in extra:
        g[cy][cx] = "1"
    return g


def bits(g):
    return "\n".join("".join(r) for r in g)


def empty(w, h):
    return [["0"] * (w // 8) for _ in range(h // 8)]


def tiles(w, h, v):
    return "\n".join(",".join([str(v)] * (w // 8)) for _ in range(h // 8))


def element(tag, x, y, **attrs):
    a = "".join(f' {k}="{v}"' for k, v in attrs.items())
    return f"    <{tag} x=\"{x}\" y=\"{y}\"{a}/>"


def document(w, h, sheet, grid, pit, entities=(), exits=(), doors=(), pit_level="none", bridge=None):
    """bridge: the grids of a bridge level by element name (grid2..grid5, under, jumpdown)."""
    out = [f'<?xml version="1.0" encoding="utf-8"?>',
           f'<level width="{w}" height="{h}" TileSet="{sheet}" PitLevel="{pit_level}" '
           f'BridgeGrid="{"True" if bridge else "False"}" Darkness=".08">',
           f'  <grid exportMode="Bitstring">{bits(grid)}</grid>',
           f'  <pit exportMode="Bitstring">{bits(pit)}</pit>']
    for name in ("grid2", "grid3", "grid4", "grid5", "under", "jumpdown") if bridge else ():
        out.append(f'  <{name} exportMode="Bitstring">{bits(bridge.get(name, empty(w, h)))}</{name}>')
    out += [f'  <background_tiles>{tiles(w, h, 0)}</background_tiles>',
            f'  <detail_tiles>{tiles(w, h, -1)}</detail_tiles>',
            *([f'  <high_tiles>{tiles(w, h, -1)}</high_tiles>'] if bridge else []),
            f'  <foreground_tiles>{tiles(w, h, -1)}</foreground_tiles>',
           "  <entities>", *entities, "  </entities>",
           "  <exits>", *exits, "  </exits>",
           "  <doors>", *doors, "  </doors>",
           "</level>", ""]
    return "\n".join(out)


def write(name, text):
    with open(os.path.join(HERE, name + ".xml"), "w", newline="\n") as f:
        f.write(text)


os.makedirs(HERE, exist_ok=True)
DIALOGUE = "Welcome, traveller, to my camp. Have a look at the wares I sell for coins."

# The start area: a house door in the top wall, a fire to its left, the start box in the middle.
write("ow_d04", document(
    256, 256, "TILES_OW", walls(256, 256), empty(256, 256),
    entities=[element("displayName", 0, 0, name="Grief Forest"),
              element("campfire", 48, 80, firetype="1"),
              element("tree", 200, 200)],
    exits=[element("exit_house", 120, 16, levelName="house_01", toEntrance="ow_d04-house_01-1", stairs=""),
           element("entrance", 120, 40, fromExit="house_01-ow_d04-1")]))

# The house: a merchant with one shop chest, the way out at the bottom, stairs down to the cellar.
house_pit = empty(256, 192)
write("house_01", document(
    256, 192, "TILES_HOUSE_01", walls(256, 192), house_pit,
    entities=[element("merchant", 200, 40, NPCType="Merchant", NPCDialogue=DIALOGUE),
              element("treasure", 160, 40, level="3", store="store", itemID="sword_02", droptype="")],
    exits=[element("exit_ow", 40, 160, levelName="ow_d04", toEntrance="house_01-ow_d04-1", stairs=""),
           element("entrance", 40, 136, fromExit="ow_d04-house_01-1"),
           element("exit", 200, 136, levelName="ow_d14b", toEntrance="house_01-ow_d14b-1", stairs="stairs"),
           element("entrance", 176, 136, fromExit="ow_d14b-house_01-1")]))

# The cellar: a key on the near side, a key door across the middle, a pit field behind it falling into
# the vault, stairs back up by the arrival.
cellar = walls(256, 256, extra=[(cx, 16) for cx in range(32) if not 14 <= cx < 18])
cellar_pit = empty(256, 256)
for cy in range(22, 24):
    for cx in range(8, 10):
        cellar_pit[cy][cx] = "1"
write("ow_d14b", document(
    256, 256, "TILES_OW", cellar, cellar_pit, pit_level="ow_h06c",
    entities=[element("key", 200, 64, droptype="")],
    exits=[element("entrance", 40, 40, fromExit="house_01-ow_d14b-1"),
           element("exit", 16, 40, levelName="house_01", toEntrance="ow_d14b-house_01-1", stairs="stairs")],
    doors=[element("door", 112, 120, type="down", openwith="key")]))

# The vault the pit falls into: open floor, stairs back to the house and stairs to the ledge.
write("ow_h06c", document(
    256, 256, "TILES_OW", walls(256, 256), empty(256, 256),
    exits=[element("exit", 200, 200, levelName="house_01", toEntrance="ow_d14b-house_01-1", stairs="stairs"),
           element("exit", 40, 200, levelName="ow_h06d", toEntrance="ow_h06c-ow_h06d-1", stairs="stairs"),
           element("entrance", 200, 40, fromExit="ow_h06d-ow_h06c-1")]))

# The ledge: a bridge level whose jumpdown band drops the hero from the upper ground (stairs back to the
# vault) to the lower (stairs to the house).
band = empty(256, 256)
for cx in range(3, 29):
    band[12][cx] = "1"
write("ow_h06d", document(
    256, 256, "TILES_OW", walls(256, 256, extra=[(2, 12), (29, 12)]), empty(256, 256),
    bridge={"jumpdown": band},
    exits=[element("entrance", 40, 40, fromExit="ow_h06c-ow_h06d-1"),
           element("exit", 16, 40, levelName="ow_h06c", toEntrance="ow_h06d-ow_h06c-1", stairs="stairs"),
           element("exit", 200, 200, levelName="house_01", toEntrance="ow_d14b-house_01-1", stairs="stairs")]))

#!/usr/bin/env python3
"""Writes the clean fixture world of the level check's tests (clean/*.xml).

A start area with a village house and a two-room cellar below a pit: every class of place the checks
walk (edge walls, an arrival by a house door, a fall, a key door with its key before it) and nothing
the checks would report. The fault cases of levelcheck_test.cpp are small edits of these documents.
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


def document(w, h, sheet, grid, pit, entities=(), exits=(), doors=(), pit_level="none"):
    out = [f'<?xml version="1.0" encoding="utf-8"?>',
           f'<level width="{w}" height="{h}" TileSet="{sheet}" PitLevel="{pit_level}" BridgeGrid="False" '
           f'Darkness=".08">',
           f'  <grid exportMode="Bitstring">{bits(grid)}</grid>',
           f'  <pit exportMode="Bitstring">{bits(pit)}</pit>',
           f'  <background_tiles>{tiles(w, h, 0)}</background_tiles>',
           f'  <detail_tiles>{tiles(w, h, -1)}</detail_tiles>',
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

# The vault the pit falls into: open floor and stairs back to the house.
write("ow_h06c", document(
    256, 256, "TILES_OW", walls(256, 256), empty(256, 256),
    exits=[element("exit", 200, 200, levelName="house_01", toEntrance="ow_d14b-house_01-1", stairs="stairs")]))

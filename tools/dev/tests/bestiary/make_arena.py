#!/usr/bin/env python3
"""Writes arena.xml: a walled 384 x 384 dungeon floor with nothing in it but a key in a corner (a level
with a key gets no random population), where the bestiary run places each kind of enemy by hand (vh2dev
run --enemy). Run it again after changing it; the document is committed."""
import os

W = H = 384
FLOOR = int(os.environ.get("FLOOR", "0"))


def rows(f):
    return "\n".join("".join(f(cx, cy) for cx in range(W // 8)) for cy in range(H // 8))


def tiles(v):
    return "\n".join(",".join([str(v)] * (W // 8)) for _ in range(H // 8))


def wall(cx, cy):
    return "1" if cx < 2 or cy < 2 or cx >= W // 8 - 2 or cy >= H // 8 - 2 else "0"


doc = "\n".join([
    '<?xml version="1.0" encoding="utf-8"?>',
    f'<level width="{W}" height="{H}" TileSet="TILES_01" PitLevel="none" BridgeGrid="False" Darkness="0">',
    f'  <grid exportMode="Bitstring">{rows(wall)}</grid>',
    f'  <pit exportMode="Bitstring">{rows(lambda cx, cy: "0")}</pit>',
    f'  <background_tiles>{tiles(FLOOR)}</background_tiles>',
    f'  <detail_tiles>{tiles(-1)}</detail_tiles>',
    f'  <foreground_tiles>{tiles(-1)}</foreground_tiles>',
    "  <entities>", '    <key x="24" y="24"/>', "  </entities>", "  <exits>", "  </exits>", "  <doors>", "  </doors>",
    "</level>", ""])
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "arena.xml"), "w") as f:
    f.write(doc)

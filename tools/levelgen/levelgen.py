#!/usr/bin/env python3
"""Writes the level "Game0" (Game0.json) and its plan (Game0.plan.json) into a scenes folder.

The level is described below as rooms, wall lines with openings, stairs, props and markers, all in
world metres (+X east, +Y up, +Z north). Every group object sits at the origin unrotated, so the
position of a piece is its world position. The build runs it (target hm_level) and writes both
files into the generated-assets folder, where the game finds scenes that assets/scenes/ lacks:

    python3 tools/levelgen/levelgen.py --out build/generated/scenes
"""
import argparse
import fnmatch
import json
import math
import sys
from pathlib import Path

import furnish

# Storey heights: floor tops. Slabs are 0.2 thick below the top.
BASEMENT, GROUND, FIRST, ATTIC = -3.0, 0.3, 3.5, 6.7
ATTIC_ROOF = ATTIC + 1.2  # the loft is crawl height: the player crouches up there
SLAB = 0.2
WALL = 0.2
DOOR_W, DOOR_H = 1.4, 2.4  # wide and tall enough for the enemies' agents

# ---------------------------------------------------------------------------------------------
# Nodes


def r(v):
    return [round(float(x), 4) for x in v]


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, **extra):
    n = {"name": name}
    if pos is not None:
        n["position"] = r(pos)
    if rot is not None:
        n["rotation"] = r(rot)
    if scale is not None:
        n["scale"] = r(scale)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    n.update(extra)
    return n


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


MATERIALS = {
    "concrete": ([0.55, 0.55, 0.53, 1], "concrete", [0.5, 0.5]),
    "tiles": ([0.62, 0.6, 0.56, 1], "tiles", [0.6, 0.6]),
    "planks": ([0.55, 0.43, 0.32, 1], "planks", [0.6, 0.6]),
    # The house's boards: worn paler than the fences, or a floor lit only by the moon shows black.
    "floorboards": ([0.85, 0.7, 0.55, 1], "planks", [0.6, 0.6]),
    "plaster": ([0.62, 0.6, 0.55, 1], "plaster", [0.4, 0.4]),
    "wallpaper": ([0.5, 0.45, 0.4, 1], "wallpaper", [0.5, 0.5]),
    "brick": ([0.6, 0.45, 0.4, 1], "brick", [0.5, 0.5]),
    "roof": ([0.35, 0.3, 0.3, 1], "roof", [0.5, 0.5]),
    "grass": ([0.45, 0.55, 0.4, 1], "grass", [0.3, 0.3]),
    # The grounds underfoot, pale enough for the moon to show them (dark grass reads as a black floor).
    "lawn": ([0.6, 0.68, 0.6, 1], "lawn", [0.3, 0.3]),
    "trodden": ([0.8, 0.76, 0.7, 1], "trodden", [0.4, 0.4]),
    "cavefloor": ([0.58, 0.55, 0.5, 1], "trodden", [0.4, 0.4]),
    # Old wood left out in the weather greys and shows under the moon.
    "weathered": ([0.8, 0.76, 0.7, 1], "planks", [0.6, 0.6]),
    "earth": ([0.5, 0.42, 0.34, 1], "earth", [0.4, 0.4]),
    "rock": ([0.42, 0.42, 0.44, 1], "concrete", [0.25, 0.25]),
    "wood": ([0.5, 0.36, 0.24, 1], "wood", [0.5, 0.5]),
    "metal": ([0.45, 0.47, 0.5, 1], "metal", [0.5, 0.5]),
    "rust": ([0.5, 0.35, 0.25, 1], "rust", [0.5, 0.5]),
    "bark": ([0.35, 0.28, 0.22, 1], "bark", [0.5, 0.5]),
    "cloth": ([0.45, 0.4, 0.38, 1], "cloth", [0.5, 0.5]),
}


def renderer(mat, **extra):
    color, texture, tiling = MATERIALS[mat]
    fields = {"mesh": "box", "color": color, "texture": texture, "tiling": tiling, "worldMapping": True}
    fields.update(extra)
    return comp("MeshRenderer", **fields)


def box(name, lo, hi, mat=None, solid=True, trigger=False, comps=None, children=None, **extra):
    """An axis-aligned box from corner `lo` to corner `hi`, drawn with `mat` (None: invisible)."""
    centre = [(a + b) / 2 for a, b in zip(lo, hi)]
    size = [abs(b - a) for a, b in zip(lo, hi)]
    cs = []
    if mat:
        cs.append(renderer(mat))
    if solid or trigger:
        cs.append(comp("BoxCollider", isTrigger=True) if trigger else comp("BoxCollider"))
    cs += comps or []
    return node(name, centre, None, size, cs, children, **extra)


def trigger_zone(name, lo, hi, comps):
    """A trigger volume the interaction ray passes through."""
    return box(name, lo, hi, None, solid=False, trigger=True, comps=comps, layer="Ignore Raycast")


def group(name, children, comps=None, **extra):
    return node(name, None, None, None, comps, children, **extra)


def nav_ignore():
    return comp("NavMeshModifier", ignoreFromBuild=True)


def nav_obstacle(lo, hi, floor):
    """Carves what a box from `lo` to `hi` blocks, from the floor under it to its top, out of the enemies'
    mesh while the object stands (in the object's own units: a box's scale is its size)."""
    centre_y, height = (lo[1] + hi[1]) / 2, hi[1] - lo[1]
    return comp("NavMeshObstacle", center=r((0, ((floor + hi[1]) / 2 - centre_y) / height, 0)),
                size=r((1, (hi[1] - floor) / height, 1)))


def blocker(name, lo, hi, mat, floor):
    """A lock or obstacle in the enemies' way until the player clears it."""
    return box(name, lo, hi, mat, comps=[nav_obstacle(lo, hi, floor)])


def nav_keep():
    # A door that never swings (the main gate, the garage's main door) stays in the enemies' mesh.
    return comp("NavMeshModifier", ignoreFromBuild=False)


# ---------------------------------------------------------------------------------------------
# Rectangles: floors with holes


def rect_minus(rect, holes):
    """Splits rect (x0, x1, z0, z1) minus the holes into a few rectangles."""
    x0, x1, z0, z1 = rect
    xs = sorted({x0, x1} | {h[i] for h in holes for i in (0, 1) if x0 < h[i] < x1})
    zs = sorted({z0, z1} | {h[i] for h in holes for i in (2, 3) if z0 < h[i] < z1})

    def covered(cx, cz):
        return any(h[0] <= cx <= h[1] and h[2] <= cz <= h[3] for h in holes)

    out = []
    for i in range(len(xs) - 1):
        run = None
        for j in range(len(zs) - 1):
            cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
            if covered(cx, cz):
                if run:
                    out.append(run)
                    run = None
            elif run:
                run = (run[0], run[1], run[2], zs[j + 1])
            else:
                run = (xs[i], xs[i + 1], zs[j], zs[j + 1])
        if run:
            out.append(run)
    # Merge columns with equal z spans side by side.
    merged = True
    while merged:
        merged = False
        for a in out:
            for b in out:
                if a is not b and a[1] == b[0] and a[2] == b[2] and a[3] == b[3]:
                    out.remove(a)
                    out.remove(b)
                    out.append((a[0], b[1], a[2], a[3]))
                    merged = True
                    break
            if merged:
                break
    return sorted(out)


def tiles(rect, most):
    """`rect` cut into pieces no longer than `most` along either side."""
    x0, x1, z0, z1 = rect
    nx, nz = max(1, math.ceil((x1 - x0) / most - 1e-9)), max(1, math.ceil((z1 - z0) / most - 1e-9))
    xs = [x0 + (x1 - x0) * i / nx for i in range(nx + 1)]
    zs = [z0 + (z1 - z0) * j / nz for j in range(nz + 1)]
    return [(xs[i], xs[i + 1], zs[j], zs[j + 1]) for i in range(nx) for j in range(nz)]


def floor_pieces(surface, rect, top, mat, holes=(), thickness=SLAB, most=None):
    """The floor over `rect` less its holes. Indoors the pieces are cut to at most `most` metres: the
    renderer gives each object only its few strongest lights, and a whole room's floor took the
    moonlight at its windows instead of the lamp over it."""
    pieces = rect_minus(rect, list(holes))
    if most:
        pieces = [t for p in pieces for t in tiles(p, most)]
    return [box(surface, (p[0], top - thickness, p[2]), (p[1], top, p[3]), mat) for p in pieces]


# ---------------------------------------------------------------------------------------------
# Walls with openings


def wall(name, axis, at, span, y0, y1, mat, openings=()):
    """A wall line along `axis` ("x": runs along x at z=at; "z": runs along z at x=at), from span[0]
    to span[1], between heights y0 and y1. Openings: (centre, width, bottom, top)."""
    pieces = []
    cuts = sorted(openings)
    cursor = span[0]
    h = WALL / 2

    def piece(a, b, lo, hi, label):
        if b - a < 1e-6 or hi - lo < 1e-6:
            return
        if axis == "x":
            pieces.append(box(label, (a, lo, at - h), (b, hi, at + h), mat))
        else:
            pieces.append(box(label, (at - h, lo, a), (at + h, hi, b), mat))

    for c, w, ob, ot in cuts:
        a, b = c - w / 2, c + w / 2
        piece(cursor, a, y0, y1, name)
        piece(a, b, y0, ob, name + "Sill")
        piece(a, b, ot, y1, name + "Lintel")
        cursor = b
    piece(cursor, span[1], y0, y1, name)
    return pieces


def door_cut(c, floor, w=DOOR_W, h=DOOR_H):
    return (c, w, floor, floor + h)


def window_cut(c, floor, w=1.2, sill=1.0, top=2.2):
    return (c, w, floor + sill, floor + top)


# ---------------------------------------------------------------------------------------------
# Stairs


def stair_prints(start, axis, sign, steps, tread, width):
    """Footprints of `steps` treads from `start` (x, z of the first step's outer edge) along `axis`
    in the direction `sign` (+1 or -1)."""
    out = []
    x, z = start
    for i in range(steps):
        a = i * tread * sign
        b = (i + 1) * tread * sign
        if axis == "z":
            lo = (x - width / 2, 0, z + min(a, b))
            hi = (x + width / 2, 0, z + max(a, b))
        else:
            lo = (x + min(a, b), 0, z - width / 2)
            hi = (x + max(a, b), 0, z + width / 2)
        out.append((lo, hi))
    return out


def step_boxes(label, footprints, tops, bottom, mat="floorboards"):
    return [
        box(label, (lo[0], bottom, lo[2]), (hi[0], top, hi[2]), mat) for (lo, hi), top in zip(footprints, tops)
    ]


def balustrade(footprints, tops, bottom, side):
    """A stepped side wall along the open side of a stair: without it the edge of every tread is a
    drop, and the walkable strip left on a narrow stair would be too thin to plan over."""
    out = []
    for (lo, hi), top in zip(footprints, tops):
        if side[0] == "x":
            out.append(box("Balustrade", (side[1], bottom, lo[2]), (side[2], top + 0.9, hi[2]), "wood"))
        else:
            out.append(box("Balustrade", (lo[0], bottom, side[1]), (hi[0], top + 0.9, side[2]), "wood"))
    return out


# ---------------------------------------------------------------------------------------------
# The house

HOUSE = (-10.0, 10.0, -7.0, 7.0)
MAIN_STAIR = dict(x=2.1, z0=-1.5, steps=16, rise=0.2, tread=0.3, width=1.6)  # hall -> first floor
MAIN_STAIR_HOLE = (1.2, 3.0, -1.5, 3.3)
CELLAR_STAIR = dict(x0=4.4, z=6.0, steps=15, rise=(GROUND - BASEMENT) / 15, tread=0.28, width=1.8)
CELLAR_STAIR_HOLE = (4.4, 8.6, 5.1, 6.9)
ATTIC_STAIR = dict(x=-2.1, z0=3.3, steps=16, rise=0.2, tread=0.3, width=1.6)  # climbs south
ATTIC_HOLE = (-3.0, -1.2, -1.5, 3.3)
CLOSET = (-3.0, -1.2, -1.8, 3.6)
ATTIC_GAPS = [(-6.2, -5.0), (-8.4, -7.2)]
WALKWAY_Z = (-2.7, -1.3)

ROOMS = {
    # name: (storey floor top, (x0, x1, z0, z1), floor material)
    "Hall": (GROUND, (-3, 3, -7, 7), "floorboards"),
    "LivingRoom": (GROUND, (-10, -3, -7, 1), "floorboards"),
    "Kitchen": (GROUND, (-7.5, -3, 1, 7), "tiles"),
    "Larder": (GROUND, (-10, -7.5, 1, 7), "tiles"),
    "Study": (GROUND, (3, 10, -7, 0), "floorboards"),
    "CellarStairs": (GROUND, (3, 10, 0, 7), "floorboards"),
    "Corridor": (FIRST, (-3, 3, -7, 7), "floorboards"),
    "Bedroom": (FIRST, (-10, -3, -7, 0), "floorboards"),
    "Bathroom": (FIRST, (-10, -3, 0, 7), "tiles"),
    "Nursery": (FIRST, (3, 10, -7, 0), "floorboards"),
    "Shrine": (FIRST, (3, 10, 0, 7), "floorboards"),
    "BasementLanding": (BASEMENT, (3, 10, 0, 7), "concrete"),
    "BoilerRoom": (BASEMENT, (3, 10, -7, 0), "concrete"),
    "FloodedCellar": (BASEMENT, (-3, 3, 0, 7), "concrete"),
    "BasementPassage": (BASEMENT, (-3, 3, -7, 0), "concrete"),
    "Storeroom": (BASEMENT, (-10, -3, -7, 7), "concrete"),
}
ROOM_HOLES = {
    "Corridor": [MAIN_STAIR_HOLE, CLOSET],
    "CellarStairs": [CELLAR_STAIR_HOLE],
}


INDOOR_PIECE = 2.5  # metres: the longest side of a piece of indoor floor
LAWN_PIECE = 8.0  # and of the grounds' lawn, so each lantern lights the ground round it


def room_floor(name):
    top, rect, mat = ROOMS[name]
    return floor_pieces("Concrete", rect, top, mat, ROOM_HOLES.get(name, ()), most=INDOOR_PIECE)


def ground_floor_walls():
    f, top = GROUND, FIRST - SLAB
    lo = GROUND - SLAB
    w = []
    w += wall("WallSouth", "x", -7, (-10.1, 10.1), lo, top, "brick",
              [door_cut(0, f), window_cut(-6.5, f), window_cut(6.5, f)])
    w += wall("WallNorth", "x", 7, (-10.1, 10.1), lo, top, "brick",
              [door_cut(0, f), window_cut(-5.2, f), window_cut(6.5, f)])
    w += wall("WallWest", "z", -10, (-7, 7), lo, top, "brick", [window_cut(-3, f)])
    w += wall("WallEast", "z", 10, (-7, 7), lo, top, "brick", [window_cut(-3.5, f)])
    w += wall("WallHallWest", "z", -3, (-7, 7), lo, top, "wallpaper", [door_cut(-3, f), door_cut(4, f)])
    w += wall("WallHallEast", "z", 3, (-7, 7), lo, top, "wallpaper", [door_cut(-4, f), door_cut(5, f)])
    w += wall("WallLivingKitchen", "x", 1, (-10, -3), lo, top, "wallpaper", [door_cut(-5.5, f)])
    w += wall("WallLarder", "z", -7.5, (1, 7), lo, top, "plaster", [door_cut(4, f)])
    w += wall("WallStudy", "x", 0, (3, 10), lo, top, "wallpaper")
    # Rails round the stairwells.
    # The cellar stairwell is walled in: its only way in is from the west end.
    w += wall("WallStairwell", "x", 5.0, (4.4, 8.7), lo, top, "plaster")
    w += wall("WallStairwellEnd", "z", 8.6, (5.0, 6.9), lo, top, "plaster")
    return w


def first_floor_walls():
    f, top = FIRST, ATTIC - SLAB
    lo = FIRST - SLAB
    w = []
    w += wall("WallSouth", "x", -7, (-10.1, 10.1), lo, top, "brick",
              [window_cut(-5.5, f), window_cut(0, f), window_cut(6.5, f)])
    w += wall("WallNorth", "x", 7, (-10.1, 10.1), lo, top, "brick",
              [window_cut(-6.5, f), window_cut(0, f), window_cut(6.5, f)])
    w += wall("WallWest", "z", -10, (-7, 7), lo, top, "brick", [window_cut(-2, f), window_cut(4, f)])
    w += wall("WallEast", "z", 10, (-7, 7), lo, top, "brick", [window_cut(-3.5, f), window_cut(3.5, f)])
    w += wall("WallCorridorWest", "z", -3, (-7, 7), lo, top, "wallpaper", [door_cut(-4.5, f), door_cut(5.2, f)])
    # The shrine's doorway is 2.2 high: its drop door slides up into the wall.
    w += wall("WallCorridorEast", "z", 3, (-7, 7), lo, top, "wallpaper",
              [door_cut(-4.5, f), door_cut(5, f, h=2.2)])
    w += wall("WallBedBath", "x", 0, (-10, -3), lo, top, "plaster")
    w += wall("WallNurseryShrine", "x", 0, (3, 10), lo, top, "plaster")
    # The secret room behind the bedroom vent and the duct that leads to it.
    w += wall("WallSecretEast", "z", -8, (-7, -4.4), lo, top, "plaster", [(-5.8, 1.2, f, f + 1.0)])
    w += wall("WallSecretNorth", "x", -4.4, (-10, -8), lo, top, "plaster")
    w.append(box("DuctSideSouth", (-8, f, -6.5), (-6.6, f + 1.1, -6.4), "metal"))
    w.append(box("DuctSideNorth", (-8, f, -5.2), (-6.6, f + 1.1, -5.1), "metal"))
    w.append(box("DuctTop", (-8, f + 1.0, -6.5), (-6.6, f + 1.1, -5.1), "metal"))
    # Attic stair closet.
    w += wall("WallCloset", "z", -1.2, (-1.8, 3.6), lo, top, "plaster")
    w += wall("WallClosetSouth", "x", -1.8, (-3, -1.2), lo, top, "plaster")
    w.append(box("RailStairwell", (1.15, f, -1.5), (1.25, f + 1.0, 3.3), "wood"))
    w.append(box("RailStairwellEnd", (1.2, f, -1.55), (3.0, f + 1.0, -1.45), "wood"))
    return w


def basement_walls():
    f, top = BASEMENT, GROUND - SLAB
    lo = BASEMENT - SLAB
    w = []
    w += wall("WallSouth", "x", -7, (-10.1, 10.1), lo, top, "concrete")
    w += wall("WallNorth", "x", 7, (-10.1, 10.1), lo, top, "concrete")
    w += wall("WallWest", "z", -10, (-7, 7), lo, top, "brick")
    w += wall("WallEast", "z", 10, (-7, 7), lo, top, "concrete")
    w += wall("WallCellar", "z", 3, (0, 7), lo, top, "concrete", [door_cut(3.5, f)])
    w += wall("WallBoilerPassage", "z", 3, (-7, 0), lo, top, "concrete", [door_cut(-3.5, f)])
    w += wall("WallLandingBoiler", "x", 0, (3, 10), lo, top, "concrete", [door_cut(6, f)])
    w += wall("WallCellarPassage", "x", 0, (-3, 3), lo, top, "concrete")
    # The storeroom's doorway is bricked up (see the obstacles).
    w += wall("WallStoreroom", "z", -3, (-7, 7), lo, top, "brick", [door_cut(-3.5, f)])
    return w


def attic_walls():
    f, top = ATTIC, ATTIC_ROOF
    w = []
    w += wall("WallSouth", "x", -7, (-10.1, 10.1), f, top, "planks")
    w += wall("WallNorth", "x", 7, (-10.1, 10.1), f, top, "planks")
    # The west gable opens on the old oak: a window with a knee-high sill.
    w += wall("WallWest", "z", -10, (-7, 7), f, top, "planks", [(-2.0, 1.2, f + 0.5, f + 1.15)])
    w += wall("WallEast", "z", 10, (-7, 7), f, top, "planks")
    w += wall("WalkwaySouth", "x", WALKWAY_Z[0], (-10, -4), f, top, "planks")
    w += wall("WalkwayNorth", "x", WALKWAY_Z[1], (-10, -4), f, top, "planks")
    w += wall("LoftWest", "z", -4, (-7, WALKWAY_Z[0]), f, top, "planks")
    w += wall("LoftWest", "z", -4, (WALKWAY_Z[1], 7), f, top, "planks")
    return w


def house():
    storeys = []
    gf = [group(n, room_floor(n)) for n in ("Hall", "LivingRoom", "Kitchen", "Larder", "Study", "CellarStairs")]
    s = MAIN_STAIR
    prints = stair_prints((s["x"], s["z0"]), "z", +1, s["steps"], s["tread"], s["width"])
    tops = [GROUND + s["rise"] * (i + 1) for i in range(s["steps"])]
    gf.append(group("MainStairs", step_boxes("Step", prints, tops, GROUND)
                    + balustrade(prints, tops, GROUND, ("x", 1.2, 1.3))))
    c = CELLAR_STAIR
    prints = stair_prints((c["x0"], c["z"]), "x", +1, c["steps"], c["tread"], c["width"])
    tops = [GROUND - c["rise"] * (i + 1) for i in range(c["steps"])]
    gf.append(group("CellarSteps", step_boxes("Step", prints, tops, BASEMENT)
                    + balustrade(prints, tops, BASEMENT, ("z", 5.0, 5.1))))
    gf.append(group("Walls", ground_floor_walls()))
    gf.append(box("PorchFront", (-2, 0, -9), (2, 0.15, -7.1), "concrete"))
    gf.append(box("PorchBack", (-2, 0, 7.1), (2, 0.15, 9), "concrete"))
    storeys.append(group("GroundFloor", gf))

    ff = [group(n, room_floor(n)) for n in ("Corridor", "Bedroom", "Bathroom", "Nursery", "Shrine")]
    ff.append(group("Walls", first_floor_walls()))
    storeys.append(group("FirstFloor", ff))

    bs = [group(n, room_floor(n)) for n in ("BasementLanding", "BoilerRoom", "FloodedCellar",
                                             "BasementPassage", "Storeroom")]
    bs.append(group("Walls", basement_walls()))
    bs.append(box("CellarShelf", (-2.4, BASEMENT, 6.3), (-0.6, -1.6, 6.9), "wood"))
    storeys.append(group("Basement", bs))

    # The loft and everything that leads up to it stay off the enemies' navigation mesh.
    a = ATTIC_STAIR
    prints = stair_prints((a["x"], a["z0"]), "z", -1, a["steps"], a["tread"], a["width"])
    attic = [box("Concrete", (CLOSET[0], FIRST - SLAB, CLOSET[2]), (CLOSET[1], FIRST, CLOSET[3]), "planks")]
    attic.append(group("AtticStairs", step_boxes("Step", prints, [FIRST + a["rise"] * (i + 1)
                                                                  for i in range(a["steps"])], FIRST)))
    loft_holes = [ATTIC_HOLE, (-10, -4, -7, WALKWAY_Z[0]), (-10, -4, WALKWAY_Z[1], 7)]
    loft_holes += [(g0, g1, WALKWAY_Z[0], WALKWAY_Z[1]) for g0, g1 in ATTIC_GAPS]
    attic.append(group("Loft", floor_pieces("Concrete", (-10, 10, -7, 7), ATTIC, "floorboards", loft_holes,
                                            most=INDOOR_PIECE)))
    # Ceilings of the first-floor rooms beside the walkway: nobody walks there.
    attic.append(box("CeilingSouth", (-10, ATTIC - SLAB, -7), (-4, ATTIC, WALKWAY_Z[0]), "plaster"))
    attic.append(box("CeilingNorth", (-10, ATTIC - SLAB, WALKWAY_Z[1]), (-4, ATTIC, 7), "plaster"))
    attic.append(group("Walls", attic_walls()))
    attic.append(box("Roof", (-10.4, ATTIC_ROOF, -7.4), (10.4, ATTIC_ROOF + 0.2, 7.4), "roof"))
    attic.append(node("RoofRidgeSouth", (0, ATTIC_ROOF + 1.0, -3.6), (-16, 0, 0), (21, 0.15, 7.8),
                      [renderer("roof")]))
    attic.append(node("RoofRidgeNorth", (0, ATTIC_ROOF + 1.0, 3.6), (16, 0, 0), (21, 0.15, 7.8),
                      [renderer("roof")]))
    storeys.append(group("Attic", attic, [nav_ignore()]))
    return group("House", storeys)


# ---------------------------------------------------------------------------------------------
# The grounds

GROUNDS = (-50.0, 50.0, -40.0, 40.0)
GARAGE = (14.0, 24.0, -6.0, 6.0)
GARAGE_FLOOR = 0.15
SHED = (-40.0, -34.0, -30.0, -25.0)
ENCLOSURE = (20.0, 26.0, -36.0, -30.0)
CLIFF = (-36.0, -4.0, 40.0, 49.0)
CRAG = (-32.0, -27.0, 44.0, 48.5)
CRAG_TOP = 3.0
LADDER = dict(x0=-22.5, z=46.0, steps=15, rise=0.2, tread=0.3, width=2.0, broken=(5, 6, 7))
CAVE_Z = (26.0, 28.0)


def fence(name, axis, at, span, openings=(), h=2.4):
    return wall(name, axis, at, span, 0, h, "weathered", openings)


def garage():
    x0, x1, z0, z1 = GARAGE
    f = GARAGE_FLOOR
    parts = [box("Concrete", (x0, 0, z0), (x1, f, z1), "concrete")]
    parts += wall("WallWest", "z", x0, (z0 - 0.1, z1 + 0.1), 0, 3.5, "brick", [door_cut(-4.6, f)])
    parts += wall("WallEast", "z", x1, (z0 - 0.1, z1 + 0.1), 0, 3.5, "brick", [window_cut(2, f)])
    parts += wall("WallSouth", "x", z0, (x0, x1), 0, 3.5, "brick", [(19.0, 5.0, f, f + 2.8)])
    parts += wall("WallNorth", "x", z1, (x0, x1), 0, 3.5, "brick")
    parts.append(box("Roof", (x0 - 0.3, 3.5, z0 - 0.3), (x1 + 0.3, 3.7, z1 + 0.3), "roof", comps=[nav_ignore()]))
    parts.append(box("Workbench", (14.8, f, -5.9), (16.8, f + 0.9, -5.3), "wood"))
    parts.append(box("Vice", (15.5, f + 0.9, -5.7), (15.8, f + 1.1, -5.45), "metal"))
    parts.append(node("ViceCraftPoint", pos=(16.3, f + 1.0, -5.6)))  # crafted devices appear here
    parts.append(box("ShelfBack", (20.5, f, 5.3), (23.8, f + 2.0, 5.9), "wood"))
    return group("Garage", parts)


def shed():
    x0, x1, z0, z1 = SHED
    parts = [box("Concrete", (x0, 0, z0), (x1, 0.1, z1), "floorboards")]
    parts += wall("WallWest", "z", x0, (z0, z1), 0, 2.8, "planks")
    parts += wall("WallEast", "z", x1, (z0, z1), 0, 2.8, "planks", [door_cut(-27.5, 0.1)])
    parts += wall("WallSouth", "x", z0, (x0, x1), 0, 2.8, "planks", [window_cut(-37, 0.1)])
    parts += wall("WallNorth", "x", z1, (x0, x1), 0, 2.8, "planks")
    parts.append(box("Roof", (x0 - 0.3, 2.8, z0 - 0.3), (x1 + 0.3, 3.0, z1 + 0.3), "roof", comps=[nav_ignore()]))
    return group("Shed", parts)


def enclosure():
    x0, x1, z0, z1 = ENCLOSURE
    parts = [box("Grass", (x0, 0, z0), (x1, 0.05, z1), "concrete")]
    for name, axis, at, span, cuts in (("MeshWest", "z", x0, (z0, z1), ()), ("MeshEast", "z", x1, (z0, z1), ()),
                                       ("MeshSouth", "x", z0, (x0, x1), ()),
                                       ("MeshNorth", "x", z1, (x0, x1), [door_cut(23.0, 0.05, h=2.2)])):
        parts += wall(name, axis, at, span, 0, 2.6, "metal", cuts)
    return group("TransformerYard", parts)


def cave():
    """A rocky knoll in the north-west corner; the tunnel runs west from its east face."""
    zs, zn = CAVE_Z
    hill = []
    hill.append(box("Rock", (-49.9, 0, 18), (-45, 5, 24), "rock"))
    hill.append(box("Rock", (-45, 0, 18), (-38, 5, zs), "rock"))
    hill.append(box("Rock", (-49.9, 0, 30), (-45, 5, 36), "rock"))
    hill.append(box("Rock", (-45, 0, zn), (-38, 5, 36), "rock"))
    hill.append(box("Rock", (-49.9, 0, 24), (-49, 5, 30), "rock"))
    hill.append(box("RockRoof", (-41, 2.6, zs), (-38, 5, zn), "rock"))      # the mouth
    hill.append(box("RockRoof", (-43.5, 1.25, zs), (-41, 5, zn), "rock"))  # the crawl
    hill.append(box("RockRoof", (-45, 2.6, zs), (-43.5, 5, zn), "rock"))   # the door
    hill.append(box("RockRoof", (-49, 3.0, 24), (-45, 5, 30), "rock"))     # the chamber
    hill.append(box("Concrete", (-45, 0, zs), (-38, 0.05, zn), "cavefloor"))
    hill.append(box("Concrete", (-49, 0, 24), (-45, 0.05, 30), "cavefloor"))
    return group("CaveHill", hill)


def cliff():
    x0, x1, z0, z1 = CLIFF
    parts = floor_pieces("Grass", (x0, x1, z0 + 0.1, z1), 0, "lawn", thickness=0.5, most=LAWN_PIECE)
    parts.append(box("Grass", (CRAG[0], 0, CRAG[2]), (CRAG[1], CRAG_TOP, CRAG[3]), "rock"))
    lad = LADDER
    prints = stair_prints((lad["x0"], lad["z"]), "x", -1, lad["steps"], lad["tread"], lad["width"])
    rungs = []
    for i, (lo, hi) in enumerate(prints):
        # Solid treads: a missing one leaves a step too high to climb, open to the sides.
        rung = box(f"Rung{i}", (lo[0], 0, lo[2]), (hi[0], lad["rise"] * (i + 1), hi[2]), "weathered")
        if i in lad["broken"]:
            rung["active"] = False
        rungs.append(rung)
    # Stringers keep the rungs up; the player walks the rungs.
    ladder_x = (lad["x0"] - lad["steps"] * lad["tread"], lad["x0"])
    rungs.append(node("Stringer", ((ladder_x[0] + ladder_x[1]) / 2, 1.5, lad["z"] - 0.65), (0, 0, -40),
                      (4.5, 0.12, 0.08), [renderer("weathered")]))
    rungs.append(node("Stringer", ((ladder_x[0] + ladder_x[1]) / 2, 1.5, lad["z"] + 0.65), (0, 0, -40),
                      (4.5, 0.12, 0.08), [renderer("weathered")]))
    rungs.append(box("Blocker", (ladder_x[0] + 0.3, CRAG_TOP - 1.0, lad["z"] - 0.6),
                     (ladder_x[0] + 0.45, CRAG_TOP + 1.6, lad["z"] + 0.6), "weathered"))
    parts.append(group("CragLadder", [box("LadderUse", (ladder_x[0], 0, lad["z"] - 0.6),
                                          (ladder_x[1], CRAG_TOP, lad["z"] + 0.6), None, solid=False,
                                          trigger=True)] + rungs))
    # Invisible rails at the cliff's edge and round the path.
    parts.append(box("EdgeBarrier", (x0, 0, z1 - 0.1), (x1, 1.4, z1), None))
    parts.append(box("EdgeBarrier", (x0, 0, z0), (x0 + 0.1, 1.4, z1), None))
    parts.append(box("EdgeBarrier", (x1 - 0.1, 0, z0), (x1, 1.4, z1), None))
    parts.append(box("CragRim", (CRAG[0], CRAG_TOP, CRAG[3] - 0.1), (CRAG[1], CRAG_TOP + 1.2, CRAG[3]), None))
    parts.append(node("CliffFace", ((x0 + x1) / 2, -15, z1 + 0.6), None, (x1 - x0 + 20, 30, 1.0),
                      [renderer("rock")]))
    parts.append(node("Valley", ((x0 + x1) / 2, -30, z1 + 60), None, (200, 0.5, 120), [renderer("grass")]))
    return group("Cliff", parts, [nav_ignore()])


def grounds():
    parts = []
    holes = [(HOUSE[0] - 0.1, HOUSE[1] + 0.1, HOUSE[2] - 0.1, HOUSE[3] + 0.1)]
    parts.append(group("Lawn", floor_pieces("Grass", GROUNDS, 0, "lawn", holes, thickness=0.5, most=LAWN_PIECE)))
    parts.append(box("Grass", (50.1, -0.5, -8), (60, 0, 8), "trodden"))  # the lane past the back gate
    parts.append(box("LaneBarrier", (50.1, 0, -8.1), (60, 1.4, -8), None))
    parts.append(box("LaneBarrier", (50.1, 0, 8), (60, 1.4, 8.1), None))
    parts.append(box("LaneBarrier", (59.9, 0, -8), (60, 1.4, 8), None))
    fences = []
    fences += fence("FenceSouth", "x", GROUNDS[2], (GROUNDS[0], GROUNDS[1]), [(0, 6.0, 0, 2.4)])
    fences += fence("FenceNorth", "x", GROUNDS[3], (GROUNDS[0], GROUNDS[1]), [(-20, 2.0, 0, 2.4)])
    fences += fence("FenceWest", "z", GROUNDS[0], (GROUNDS[2], GROUNDS[3]))
    fences += fence("FenceEast", "z", GROUNDS[1], (GROUNDS[2], GROUNDS[3]), [(0, 3.0, 0, 2.4)])
    fences.append(box("GatePostWest", (-3.4, 0, -40.3), (-3.0, 3.0, -39.7), "brick"))
    fences.append(box("GatePostEast", (3.0, 0, -40.3), (3.4, 3.0, -39.7), "brick"))
    parts.append(group("Fence", fences))
    parts += [garage(), shed(), enclosure(), cave()]
    # Paths are drawn only: the lawn under them is what is walked on.
    paths = [((-1.2, -39.5), (1.2, -9)), ((1.2, -12), (16, -10)), ((14.5, -10), (16.5, -6.2)),
             ((-1.2, 9), (1.2, 30)), ((-30, 26), (-1.2, 28)), ((1.2, -1), (49.5, 1))]
    parts.append(group("Paths", [node("Path", ((a[0] + b[0]) / 2, 0.01, (a[1] + b[1]) / 2), None,
                                      (b[0] - a[0], 0.02, b[1] - a[1]), [renderer("trodden")]) for a, b in paths]))
    props = []
    for i, (x, z) in enumerate([(-25, -15), (-30, 5), (30, 25), (40, -20), (-12, 32), (10, 33), (-44, -5),
                                (35, 8)]):
        props.append(box("Tree", (x - 0.35, 0, z - 0.35), (x + 0.35, 6, z + 0.35), "bark"))
        props.append(node("Crown", (x, 6.5, z), None, (3.5, 2.5, 3.5), [renderer("grass", color=[0.2, 0.25, 0.2, 1])]))
    props.append(box("HangingTree", (-16.4, 0, 25.6), (-15.6, 7, 26.4), "bark"))
    props.append(box("HangingBranch", (-16, 5.2, 25.8), (-12.5, 5.5, 26.2), "bark"))
    props.append(box("Well", (29, 0, 17), (31, 0.9, 19), "brick"))
    for i, (x, z) in enumerate([(32, 28), (34, 30), (36, 28), (38, 31), (33, 33), (37, 34)]):
        props.append(box("Headstone", (x - 0.4, 0, z - 0.1), (x + 0.4, 1.1, z + 0.1), "rock"))
    props.append(box("GraveyardRail", (30, 0, 25), (40, 0.5, 25.1), "metal"))
    props.append(box("Woodpile", (-9.6, 0, -12.5), (-6.5, 1.2, -11), "wood"))
    parts.append(group("Props", props))
    parts.append(cliff())
    return group("Grounds", parts)


# ---------------------------------------------------------------------------------------------
# Scripted places: doors, locks, obstacles, repairs, machines, escapes


def door_leaf(name, axis, at, c, floor, w=DOOR_W, h=DOOR_H, mat="wood", keep=False, **extra):
    """A closed door in an opening of a wall line (see `wall`). The object is the hinge, at the leaf's low
    end: it carries the leaf's collider and, around the leaf, the trigger volume the door answers; the
    leaf's look is its child "Panel". In the hinge's own axes the leaf runs along +X."""
    t = 0.08
    lw, lh = w - 0.1, h - 0.05
    if axis == "x":
        hinge, rot = (c - w / 2 + 0.05, floor, at), None
    else:
        hinge, rot = (at, floor, c - w / 2 + 0.05), (0, -90, 0)
    middle = r((lw / 2, lh / 2, 0))
    comps = [comp("BoxCollider", center=middle, size=r((lw, lh, 2 * t))),
             comp("BoxCollider", isTrigger=True, center=middle, size=r((lw, lh, 2 * t + 1.0))),
             nav_keep() if keep else nav_ignore()]
    panel = node("Panel", middle, None, (lw, lh, 2 * t), [renderer(mat)])
    return node(name, hinge, rot, None, comps, [panel], **extra)


def doors():
    g, f1, b = GROUND, FIRST, BASEMENT
    return group("Doors", [
        door_leaf("FrontDoor", "x", -7, 0, g),
        door_leaf("BackDoor", "x", 7, 0, g),
        door_leaf("LivingRoomDoor", "z", -3, -3, g),
        door_leaf("KitchenDoor", "z", -3, 4, g),
        door_leaf("StudyDoor", "z", 3, -4, g),
        door_leaf("CellarStairsDoor", "z", 3, 5, g),
        door_leaf("LarderDoor", "z", -7.5, 4, g),
        door_leaf("BedroomDoor", "z", -3, -4.5, f1),
        door_leaf("BathroomDoor", "z", -3, 5.2, f1),
        door_leaf("NurseryDoor", "z", 3, -4.5, f1),
        door_leaf("BoilerRoomDoor", "x", 0, 6, b, mat="metal"),
        door_leaf("GarageSideDoor", "z", GARAGE[0], -4.6, GARAGE_FLOOR),
        door_leaf("GarageMainDoor", "x", GARAGE[2], 19.0, GARAGE_FLOOR, w=5.0, h=2.8, mat="metal", keep=True),
        door_leaf("TransformerGate", "x", ENCLOSURE[3], 23.0, 0.05, h=2.2, mat="metal"),
        door_leaf("MainGate", "x", GROUNDS[2], 0, 0, w=6.0, mat="metal", keep=True),
        door_leaf("BackGate", "z", GROUNDS[1], 0, 0, w=3.0, mat="metal"),
        door_leaf("CaveDoor", "z", -44.8, 27.0, 0.05, w=2.0, h=2.5),
    ])


def locks():
    return group("Locks", [
        # The lock is the part in the way: a bar or chain across the door it guards.
        blocker("LarderLock", (-7.4, GROUND + 0.9, 3.4), (-7.25, GROUND + 1.3, 4.6), "rust", GROUND),
        blocker("GarageSideLock", (13.75, GARAGE_FLOOR + 0.9, -5.2), (13.85, GARAGE_FLOOR + 1.3, -4.0), "rust",
                GARAGE_FLOOR),
        blocker("TransformerPadlock", (22.4, 0.9, -29.8), (23.6, 1.3, -29.7), "rust", 0),
        blocker("BackGateChain", (49.7, 0.8, -1.4), (49.8, 1.4, 1.4), "metal", 0),
        blocker("CaveDoorLock", (-44.6, 0.05, 26.0), (-44.45, 2.6, 28.0), "rust", 0.05),
        box("Safe1", (9.3, GROUND + 0.05, -6.6), (9.9, GROUND + 1.0, -5.4), "metal"),
        box("Safe2", (-9.9, FIRST + 0.05, -6.6), (-9.3, FIRST + 1.0, -5.4), "metal"),
    ])


def obstacles():
    f1 = FIRST
    crates = [blocker("Crate", (14.15, GARAGE_FLOOR, -2.8), (15.65, GARAGE_FLOOR + 2.0, -2.0), "wood", GARAGE_FLOOR),
              blocker("Crate", (15.65, GARAGE_FLOOR, -2.8), (17.2, GARAGE_FLOOR + 2.0, -2.0), "wood", GARAGE_FLOOR)]
    boards = [box("FenceBoard", (-21.0, y, 39.9), (-19.0, y + 0.5, 40.1), "weathered") for y in (0.3, 1.0, 1.7)]
    boards.append(box("FenceBoardLow", (-21.0, 0, 39.9), (-19.0, 0.3, 40.1), "weathered"))
    hatch = [box("HatchCover", (ATTIC_HOLE[0], ATTIC - SLAB, -1.5), (ATTIC_HOLE[1], ATTIC, 0.5), "floorboards")]
    # Along the cover's open edge, within reach of a player standing on the stairs below.
    hatch += [box(f"Bolt{i}", (x - 0.05, ATTIC - SLAB - 0.06, z - 0.05), (x + 0.05, ATTIC - SLAB, z + 0.05), "metal")
              for i, (x, z) in enumerate(((-2.8, 0.3), (-1.4, 0.3), (-2.1, 0.1)))]
    return group("Obstacles", [
        group("GarageCrates", crates),
        group("FenceBoards", boards),
        blocker("BrickWall", (-3.1, BASEMENT, -4.2), (-2.9, BASEMENT + DOOR_H, -2.8), "brick", BASEMENT),
        blocker("CaveEarth", (-39.4, 0.05, CAVE_Z[0]), (-38.4, 2.6, CAVE_Z[1]), "earth", 0.05),
        blocker("BedroomVent", (-6.6, f1, -6.4), (-6.55, f1 + 1.0, -5.2), "metal", f1),
        group("AtticHatch", hatch),
        group("FloodWater", [
            node("Water", (0, -1.8, 3.5), None, (6, 0.04, 7), [comp("MeshRenderer", mesh="box",
                                                                      color=[0.08, 0.12, 0.14, 0.85],
                                                                      transparent=True, specular=0.9,
                                                                      shininess=80)]),
            blocker("Barrier", (2.3, BASEMENT, 2.7), (2.9, GROUND - SLAB, 4.3), None, BASEMENT),
        ], [nav_ignore()]),
        box("BoxSmall", (-8.5, GROUND, -6.6), (-8.0, GROUND + 0.4, -6.1), "wood"),
        box("BoxSmall", (21.5, GARAGE_FLOOR, 4.5), (22.0, GARAGE_FLOOR + 0.4, 5.0), "wood"),
    ])


def repairs():
    gaps = [box(f"AtticGap{i + 1}", (g0, ATTIC - 0.08, WALKWAY_Z[0]), (g1, ATTIC, WALKWAY_Z[1]), "planks", solid=False,
                trigger=True) for i, (g0, g1) in enumerate(ATTIC_GAPS)]
    return group("Repairs", gaps)


def machines():
    coils = [box(f"Coil{i}", (21.7 + 0.32 * i, 1.6, -34.9), (21.95 + 0.32 * i, 1.95, -34.6), "rust", solid=False)
             for i in range(8)]
    strips = [box(f"Strip{i}", (21.7 + 0.32 * i, 1.2, -34.62), (21.95 + 0.32 * i, 1.3, -34.58), None,
                  solid=False, comps=[comp("MeshRenderer", mesh="box", color=[0.2, 0.9, 0.4, 1],
                                           emission=[0.2, 0.9, 0.4], emissionStrength=2.0, unlit=True)])
              for i in range(8)]
    transformer = box("Transformator", (21.5, 0.05, -35.9), (24.5, 1.6, -34.6), "metal", children=None)
    generator = box("Generator", (7.4, BASEMENT, -6.5), (9.4, BASEMENT + 1.1, -5.3), "rust")
    return group("Machines", [
        group("Transformer", [transformer] + coils + strips),
        group("GeneratorSet", [generator, node("EngineSound", (8.4, BASEMENT + 0.6, -5.9), active=False,
                                               comps=[comp("Caption", _Row=172, _Range=20.0)])]),
        trigger_zone("WaterPodval", (3.1, BASEMENT, 2.6), (4.3, BASEMENT + 2.4, 4.4), []),
    ])


def escapes():
    return group("Escapes", [
        box("Car", (17.2, GARAGE_FLOOR, -5.6), (19.4, GARAGE_FLOOR + 1.5, 0.2), "metal",
            children=None),
        box("RopeAnchor", (-30.8, CRAG_TOP, 47.4), (-30.4, CRAG_TOP + 1.0, 47.8), "wood"),
        box("GateLever", (4.6, 0, -38.7), (5.0, 1.3, -38.3), "rust"),
        trigger_zone("BoltorezExit", (53, 0, -3), (56, 2.5, 3), []),
        trigger_zone("CaveExit", (-48.5, 0.05, 25), (-46.5, 2.5, 29), []),
        box("GunpowderBarrels", (-9.9, BASEMENT, 1.0), (-9.0, BASEMENT + 1.0, 3.0), "wood"),
        trigger_zone("TwoBoardsExit", (-9.9, ATTIC, WALKWAY_Z[0] + 0.1), (-9.3, ATTIC_ROOF, WALKWAY_Z[1] - 0.1), []),
        group("RopeTrap", [
            box("TrapHook", (-13.4, 0, 25.6), (-12.6, 5.2, 26.4), None, solid=True,
                comps=[comp("MeshRenderer", mesh="box", color=[0.45, 0.38, 0.3, 1], texture="cloth",
                            tiling=[0.5, 0.5], worldMapping=True)]),
            box("Jerrycan", (-13.2, 0, 26.5), (-12.9, 0.45, 26.8), "rust", solid=False, active=False),
            box("Meat", (-13.15, 3.0, 25.85), (-12.85, 3.4, 26.15), None, solid=False, active=False,
                comps=[comp("MeshRenderer", mesh="box", color=[0.55, 0.1, 0.1, 1])]),
            box("Pit", (-14.5, -0.02, 24.5), (-11.5, 0.005, 27.5), None, solid=False,
                comps=[comp("MeshRenderer", mesh="box", color=[0.1, 0.08, 0.07, 1])]),
        ]),
    ])


# ---------------------------------------------------------------------------------------------
# Items, markers, places of the later mechanisms

# Item kinds that the level set-up moves onto one of their markers; one of each stands in the level.
PLACED = ["SafeCode", "KeyYellow", "KeyBlue", "Shovel", "Rope", "HammerSmall", "Crowbar", "Axe", "Nagels",
          "mapOldKey", "Wrench", "Lighter", "SafeCode2"]

# Two to four candidate places per marker family, all reachable with only the unlocked doors opened,
# so no item can land behind the lock or obstacle it is needed for.
MARKERS = {
    "AxePointSpawn": [(-6, GROUND, -1.5), (-37, 0.1, -28), (8.5, 0, -12)],
    "CrowbarPointSpawn": [(8.8, BASEMENT, -2.5), (-36, 0.1, -26.2), (6, FIRST, -6.3)],
    "ElectrokatushkaPointSpawn": [(9.3, BASEMENT, -1.2), (35, 0, 22)],
    "ElectrokatushkaPointSpawn2": [(-5, FIRST, 6.3), (-25, 0, -30), (41, 0, -33)],
    "ElectrokatushkaPointSpawn3": [(-5.5, GROUND, 5.6), (-8, 0, 15), (40, 0, 10)],
    "HammerSmallPointSpawn": [(-9.2, GROUND, -0.5), (-38.5, 0.1, -29.2), (6.6, BASEMENT, -6.4)],
    "JerrycanPointSpawn": [(-35, 0.1, -29.2), (12, 0, -7.5), (-0.5, BASEMENT, -6.3)],
    "KeyBluePointSpawn": [(9.2, FIRST, -6.4), (-6.5, GROUND, 2.0), (28, 0, 17.5)],
    "KeyYellowPointSpawn": [(4, GROUND, -6.5), (-9, FIRST, 0.8), (-2.5, BASEMENT, -0.7)],
    "LighterPointSpawn": [(-4.5, GROUND, 1.7), (5, FIRST, -0.7), (-37.5, 0.1, -25.8)],
    "mapOldKeyPointSpawn": [(9.2, GROUND, -0.8), (-8.5, FIRST, 6.3), (2.4, GROUND, 6.3)],
    "MediKitPointSpawn": [(-9.3, FIRST, 2.5), (-6, FIRST, -6.3)],
    "MediKitPointSpawn2": [(4, BASEMENT, -6.4), (-2, FIRST, -6.4)],
    "MediKitPointSpawn3": [(-39, 0.1, -26), (-3.5, GROUND, 0.7)],
    "NagelsPointSpawn": [(-2, BASEMENT, -6.5), (-38.8, 0.1, -27.8), (7, GROUND, -6.5)],
    "RopePointSpawn": [(-35, 0.1, -25.6), (9.3, BASEMENT, -3.3), (-9.3, FIRST, -2.5)],
    "SafeCode2PointSpawn": [(9.3, FIRST, 6.4), (3.6, BASEMENT, 0.6), (-6.5, GROUND, -6.5)],
    "SafeCodePointSpawn": [(-9.2, FIRST, -0.8), (-4, GROUND, 5.8), (9.3, GROUND, 1.2)],
    "ShovelPointSpawn": [(-34.5, 0.1, -29.3), (12, 0, 5), (-7, 0, 35)],
    "WoodPointSpawn": [(-8, 0, -10.5), (-36.5, 0.1, -29.2)],
    "WoodPointSpawn2": [(2.5, BASEMENT, -5.5), (-3.6, FIRST, 6.4), (13, 0, -9)],
    "WrenchPointSpawn": [(15.6, 0, -7.2), (-38, 0.1, -25.6), (7.5, BASEMENT, -1)],
}

WAYPOINTS = [
    # ground floor
    (0, GROUND, -3), (-6.5, GROUND, -3), (-5, GROUND, 4), (6.5, GROUND, -3.5), (5.5, GROUND, 3),
    # first floor
    (0, FIRST, -5), (0, FIRST, 5.5), (-6.5, FIRST, -2.5), (-6.5, FIRST, 3.5), (6.5, FIRST, -3.5),
    (6.5, FIRST, 3.5),
    # basement
    (6.5, BASEMENT, 3), (6.5, BASEMENT, -3.5), (0, BASEMENT, -3.5),
    # grounds
    (0, 0, -20), (-20, 0, -20), (20, 0, -20), (35, 0, -32), (40, 0, 0), (30, 0, 12), (35, 0, 36),
    (0, 0, 20), (-20, 0, 18), (-35, 0, 27), (-36, 0.1, -27.5), (-40, 0, -10), (12, 0, -14), (-12, 0, 37),
]

INGREDIENT_SPOTS = [
    (-45, 0, -36), (-25, 0, -36), (0, 0, -32), (25, 0, -25), (45, 0, -36), (45, 0, -10), (46, 0, 15),
    (45, 0, 36), (25, 0, 36), (5, 0, 37), (-20, 0, 30), (-46, 0, 10), (-46, 0, -20), (-30, 0, -10),
    (-15, 0, 5), (15, 0, 15), (30, 0, 0), (-6, GROUND, -5.5), (-5, GROUND, 5.5), (6, FIRST, 4.6),
    (-6, FIRST, -5.5), (6, BASEMENT, 5), (0, BASEMENT, -5.5), (-38.5, 0.1, -28),
]

HIDDEN_SPOTS = [(-25, 0, 10), (30, 0, -12), (-5, 0, 30)]

SPAWN_PLAYER = (0, GROUND, -5.0)
SPAWN_CRONE = (-37, 0.1, -27.5)
SPAWN_ELDER = (0, BASEMENT, -2.0)


def marker(kind, p):
    return node(kind, p, comps=[comp(kind)])


def items():
    placed = []
    for name in PLACED:
        family = name + "PointSpawn"
        x, y, z = MARKERS[family][0]
        placed.append({"instance": "E/Objects/" + name, "name": name, "position": r((x, y + 0.04, z))})
    standing = [
        {"instance": "E/Objects/KeyCar", "name": "KeyCar", "position": r((9.6, GROUND + 0.5, -6.0))},
        {"instance": "E/Objects/Boltorez", "name": "Boltorez", "position": r((-1.5, -1.55, 6.6))},
        {"instance": "E/Objects/Meat", "name": "Meat", "position": r((-9.3, GROUND + 0.9, 5.5))},
        {"instance": "E/Objects/KeyWhite", "name": "KeyWhite", "position": r((-9.6, FIRST + 0.5, -6.0))},
        {"instance": "E/Objects/MedicBox", "name": "MedicBox", "position": r((-9.5, FIRST + 0.9, 6.5))},
        {"instance": "E/Objects/Energy", "name": "Energy", "position": r((-7.2, GROUND + 0.9, 6.6))},
        {"instance": "E/Objects/Energy", "name": "Energy", "position": r((22.0, GARAGE_FLOOR + 2.05, 5.6))},
        {"instance": "E/Objects/Energy", "name": "Energy", "position": r((8.0, ATTIC + 0.05, 5.0))},
        node("Backpack", (-5.0, GROUND + 0.25, -5.5), None, None, [
            comp("BoxCollider", size=[0.4, 0.5, 0.25]), comp("Backpack", Ico="Icons/Backpack")], [
            node("Bag", None, None, (0.38, 0.46, 0.22), [renderer("cloth", color=[0.3, 0.28, 0.18, 1],
                                                                  worldMapping=False, tiling=[1, 1])]),
            node("Flap", (0, 0.17, -0.12), None, (0.36, 0.14, 0.04), [renderer("cloth", color=[0.24, 0.22, 0.14, 1],
                                                                           worldMapping=False, tiling=[1, 1])]),
        ]),
    ]
    kitchen_bench = box("KitchenCounter", (-7.4, GROUND, 6.2), (-3.2, GROUND + 0.85, 6.9), "wood")
    larder_shelf = box("LarderShelf", (-9.9, GROUND, 5.0), (-8.8, GROUND + 0.85, 6.9), "wood")
    bath_cabinet = box("BathCabinet", (-9.9, FIRST, 6.2), (-9.1, FIRST + 0.85, 6.9), "plaster")
    # The buried find: revealed by the old map, it lies half a unit under its point until then.
    hidden = node("HiddenObject", (HIDDEN_SPOTS[0][0], HIDDEN_SPOTS[0][1] - 0.5, HIDDEN_SPOTS[0][2]), None, None,
                  None, [{"instance": "E/Objects/KeyOld", "name": "KeyOld", "position": [0, 0.05, 0]}])
    return group("Items", [group("Placed", placed), group("Standing", standing),
                           group("Furniture", [kitchen_bench, larder_shelf, bath_cabinet]), hidden])


def markers():
    fam = [group(k, [marker(k, p) for p in v]) for k, v in MARKERS.items()]
    fam.append(group("IngredientManagerSpawn", [marker("IngredientManagerSpawn", p) for p in INGREDIENT_SPOTS]))
    fam.append(group("HiddenObjectPointSpawn", [marker("HiddenObjectPointSpawn", p) for p in HIDDEN_SPOTS]))
    return group("Markers", [marker("SpawnPlayer", SPAWN_PLAYER), marker("SpawnCrone", SPAWN_CRONE),
                             marker("SpawnElder", SPAWN_ELDER), group("Items", fam),
                             group("Waypoints", [marker("PointBot", p) for p in WAYPOINTS])])


def wardrobe(name, x, z, floor, facing):
    """A wardrobe a player can hide in: body, door and the camera inside (off until used)."""
    ry = {"south": 0, "north": 180, "east": -90, "west": 90}[facing]
    body = node("Body", (0, 1.05, 0), None, (1.1, 2.1, 0.6), [renderer("wood", worldMapping=False, tiling=[1, 1]),
                                                              comp("BoxCollider")])
    door = node("Door", (0, 1.05, -0.31), None, (1.05, 2.0, 0.04), [renderer("wood", worldMapping=False,
                                                                                tiling=[1, 1])])
    camera = node("Camera", (0, 1.5, 0.1), (8, 180, 0), None, [comp("Camera", fieldOfView=70, nearClip=0.02, depth=10)],
                  active=False)
    return node(name, (x, floor, z), (0, ry, 0), None, None, [body, door, camera])


def places():
    f1 = FIRST
    hiding = group("Hiding", [
        wardrobe("WardrobeLiving", -9.3, -5.0, GROUND, "east"),
        wardrobe("WardrobeBedroom", -3.6, -1.2, f1, "west"),
        wardrobe("WardrobeNursery", 9.4, -1.2, f1, "east"),
        wardrobe("WardrobeShed", -39.5, -26.5, 0.1, "east"),
    ])
    # The collider that the interaction ray hits sits on the candle itself.
    candles = [node(f"Candle{i}", (x, f1 + 0.9, z), None, None,
                    [comp("BoxCollider", isTrigger=True, size=[0.24, 0.4, 0.24], center=[0, -0.05, 0])], [
        box("Stick", (-0.04, -0.25, -0.04), (0.04, 0.0, 0.04), None, solid=False,
            comps=[comp("MeshRenderer", mesh="box", color=[0.85, 0.82, 0.7, 1])]),
        # Shown while lit: the flame and the light it throws go out together.
        node("Flame", (0, 0.06, 0), None, None, None, [
            node("Fire", None, None, (0.04, 0.08, 0.04), [comp("MeshRenderer", mesh="sphere", color=[1, 0.7, 0.3, 1],
                                                               emission=[1, 0.6, 0.2], emissionStrength=3.0,
                                                               unlit=True)]),
            light("Glow", (0, 0.1, 0), "Point", (1, 0.6, 0.3), 0.8 * LAMP_SCALE, 4.0, flicker=0.3),
        ], active=False),
    ]) for i, (x, z) in enumerate([(6.5, 2.2), (8.5, 2.2), (6.5, 5.0), (8.5, 5.0)])]
    altar = box("Altar", (7.0, f1, 3.1), (8.0, f1 + 0.9, 4.1), "rock")
    stands = [box("CandleStand", (x - 0.15, f1, z - 0.15), (x + 0.15, f1 + 0.65, z + 0.15), "wood")
              for x, z in [(6.5, 2.2), (8.5, 2.2), (6.5, 5.0), (8.5, 5.0)]]
    # Raised: the drop door's closed place is 1.9 lower, filling the doorway.
    candle_door = box("CandleDoor", (2.88, f1 + 1.9, 4.3), (3.12, f1 + 1.9 + 2.2, 5.7), "wood", comps=[nav_ignore()])
    candle_room = group("CandleRoom", [trigger_zone("Candles", (3.2, f1, 4.3), (4.0, f1 + 2.2, 5.7), []),
                                       candle_door, altar] + stands + candles)
    lore = group("Lore", [
        box("LoreNoteStudy", (5.0, GROUND + 0.75, -6.6), (5.3, GROUND + 0.77, -6.4), "cloth", solid=True),
        box("StudyDesk", (4.3, GROUND, -6.9), (6.3, GROUND + 0.75, -6.0), "wood"),
        box("LoreNoteBedroom", (-4.2, f1 + 0.01, -6.5), (-3.9, f1 + 0.03, -6.3), "cloth"),
        box("LoreNoteStoreroom", (-6.0, BASEMENT + 0.01, 6.2), (-5.7, BASEMENT + 0.03, 6.4), "cloth"),
        box("LoreNoteAttic", (5.0, ATTIC + 0.01, -3.0), (5.3, ATTIC + 0.03, -2.8), "cloth"),
    ])
    eggs = group("EasterEggs", [
        box("ElderSledgehammer", (-8.0, BASEMENT, -6.2), (-7.2, BASEMENT + 0.15, -5.9), "metal"),
        box("CroneBat", (9.2, f1, 6.0), (9.3, f1 + 0.9, 6.1), "wood"),
    ])
    amb = group("Ambience", [
        trigger_zone("AmbienceHouseFront", (-0.7, GROUND, -6.8), (0.7, GROUND + 2.4, -5.8), []),
        trigger_zone("AmbienceHouseBack", (-0.7, GROUND, 5.8), (0.7, GROUND + 2.4, 6.8), []),
        trigger_zone("AmbienceYardFront", (-1.5, 0, -11), (1.5, 2.5, -9.5), []),
        trigger_zone("AmbienceYardBack", (-1.5, 0, 9.5), (1.5, 2.5, 11), []),
        trigger_zone("AmbienceBasement", (7.0, BASEMENT + 1.0, 5.5), (8.0, BASEMENT + 3.0, 6.9), []),
        trigger_zone("AmbienceCellarStairs", (4.0, GROUND, 4.4), (5.0, GROUND + 2.4, 5.5), []),
    ])
    scares = group("Scares", [
        trigger_zone("ScareCorridor", (-1.5, f1, -3), (1.5, f1 + 2.4, -2), []),
        trigger_zone("ScarePassage", (-1, BASEMENT, -4.5), (1, BASEMENT + 2.4, -2.5), []),
        trigger_zone("ScareCaveMouth", (-38, 0, 25), (-36, 2.5, 29), []),
        trigger_zone("ScareGraveyard", (31, 0, 26), (39, 2.5, 35), []),
    ])
    # Each crouch zone lies more than a capsule's width from its stand-up zone, so the player is never
    # in both at once (one would not fire on the way back).
    low = group("LowPassages", [
        # Bedroom duct: stand outside, crouch in the mouths (both ends).
        trigger_zone("DuctOutside", (-5.6, f1, -6.4), (-5.0, f1 + 2, -5.2), [comp("TriggerUp")]),
        trigger_zone("DuctMouth", (-7.0, f1, -6.4), (-6.3, f1 + 1.0, -5.2), [comp("TriggerDown")]),
        trigger_zone("DuctMouth", (-8.3, f1, -6.4), (-7.7, f1 + 1.0, -5.2), [comp("TriggerDown")]),
        trigger_zone("DuctOutside", (-9.9, f1, -6.4), (-9.3, f1 + 2, -5.2), [comp("TriggerUp")]),
        # Attic stair: crouch at the closet, stand again in the corridor.
        trigger_zone("AtticStairFoot", (-2.9, f1, 3.0), (-1.3, f1 + 2, 3.6), [comp("TriggerDown")]),
        trigger_zone("AtticStairOut", (-2.9, f1, 4.4), (-1.3, f1 + 2, 5.0), [comp("TriggerUp")]),
        # Cave crawl.
        trigger_zone("CaveOutside", (-40.0, 0.05, CAVE_Z[0]), (-39.5, 2.5, CAVE_Z[1]), [comp("TriggerUp")]),
        trigger_zone("CaveCrawl", (-41.6, 0.05, CAVE_Z[0]), (-40.8, 1.2, CAVE_Z[1]), [comp("TriggerDown")]),
        trigger_zone("CaveCrawl", (-43.9, 0.05, CAVE_Z[0]), (-43.1, 1.2, CAVE_Z[1]), [comp("TriggerDown")]),
        trigger_zone("CaveChamber", (-46.2, 0.05, 25), (-45.6, 2.5, 29), [comp("TriggerUp")]),
    ])
    return [hiding, candle_room, lore, eggs, amb, scares, low]


# ---------------------------------------------------------------------------------------------
# Light, fog, navigation, viewpoints


def light(name, pos, kind="Point", color=(1, 0.8, 0.6), intensity=1.0, rng=8.0, rot=None, spot=60, flicker=0.0):
    fields = {"type": kind, "color": list(color) + [1], "intensity": intensity, "range": rng}
    if kind == "Spot":
        fields["spotAngle"] = spot
    if flicker:
        fields["flicker"] = flicker
    return node(name, pos, rot, None, [comp("Light", **fields)])


# Lamp intensities are on the renderer's scale (a bare bulb lighting a room is about 4).
LAMP_SCALE = 3.5


def lamp(name, pos, color=(1, 0.78, 0.55), intensity=1.2, rng=8.0, flicker=0.05):
    bulb = node("Bulb", None, None, (0.15, 0.15, 0.15), [comp("MeshRenderer", mesh="sphere", color=list(color) + [1],
                                                                emission=list(color), emissionStrength=2.5,
                                                                unlit=True)])
    n = light(name, pos, "Point", color, intensity * LAMP_SCALE, rng, flicker=flicker)
    n["children"] = [bulb]
    return n


MOON = (0.5, 0.62, 1.0)
# The night's haze: what the far grounds fade into and the sky behind them, pale enough that the
# house, the trees and the fence stand dark against it.
NIGHT_SKY = [0.085, 0.1, 0.15, 1]


def lights():
    g, f1, b = GROUND, FIRST, BASEMENT
    out = [
        node("RenderSettings", None, None, None, [comp("RenderSettings", ambientColor=[0.16, 0.18, 0.27, 1],
                                                      fogMode="ExponentialSquared", fogColor=NIGHT_SKY,
                                                      fogDensity=0.025, exposure=1.6, saturation=0.8,
                                                      vignette=0.45, grain=0.05)]),
        light("Moon", (0, 30, 0), "Directional", MOON, 0.8, rot=(40, -30, 0)),
        lamp("HallLamp", (0, g + 2.6, -3.5)),
        lamp("KitchenLamp", (-5.2, g + 2.6, 4.0), intensity=0.9, flicker=0.25),
        lamp("LivingLamp", (-6.5, g + 1.4, -6.2), intensity=0.8, rng=6),
        lamp("StudyLamp", (5.3, g + 1.1, -6.4), color=(1, 0.85, 0.6), intensity=0.9, rng=6),
        lamp("CorridorLamp", (0, f1 + 2.6, 0), intensity=0.7, flicker=0.3),
        # The altar's own faint glow; the ritual candles bring the rest of the room's light.
        light("ShrineGlow", (7.5, f1 + 1.6, 3.6), "Point", (1, 0.5, 0.25), 0.5 * LAMP_SCALE, 7, flicker=0.35),
        lamp("AtticLantern", (2.0, ATTIC + 0.9, -2.0), color=(1, 0.75, 0.45), intensity=1.0, rng=7, flicker=0.2),
        lamp("CellarBulb", (6.5, b + 2.7, 3.5), color=(0.95, 0.9, 0.7), intensity=1.0, flicker=0.4),
        lamp("BoilerBulb", (6.0, b + 2.7, -3.5), color=(1, 0.7, 0.45), intensity=0.8),
        lamp("StoreroomCandle", (-8.5, b + 1.1, 2.0), color=(1, 0.55, 0.25), intensity=0.8, rng=6, flicker=0.4),
        lamp("GarageBulb", (19.0, 3.2, -3.5), color=(0.9, 0.95, 1.0), intensity=1.0, flicker=0.5),
        lamp("PorchLamp", (0, 2.7, -7.6), intensity=1.0, rng=10),
        lamp("GateLamp", (-3.2, 3.2, -39.6), color=(1, 0.75, 0.5), intensity=1.0, rng=12),
        lamp("TransformerLamp", (23.0, 2.9, -29.7), color=(0.7, 1.0, 0.8), intensity=0.8, rng=8, flicker=0.2),
        lamp("ShedLamp", (-34.2, 2.3, -27.5), color=(1, 0.7, 0.4), intensity=0.9, rng=8, flicker=0.2),
        lamp("TrapLantern", (-12.6, 2.4, 25.0), color=(1, 0.6, 0.3), intensity=0.9, rng=9, flicker=0.3),
        lamp("CaveTorch", (-46.5, 2.0, 26.2), color=(1, 0.55, 0.25), intensity=1.0, rng=7, flicker=0.45),
        lamp("LaneLamp", (55, 3.0, -4), color=(0.9, 0.85, 0.7), intensity=1.0, rng=10),
    ]
    # Moonlight falls in through the windows: cold spots aimed into the rooms. Each stands just inside
    # its window: the renderer has no shadows, and a spot outside lit the house's face round it.
    for name, pos, rot in [("MoonLiving", (-6.5, g + 2.8, -6.8), (35, 0, 0)),
                           ("MoonStudy", (6.5, g + 2.8, -6.8), (35, 0, 0)),
                           ("MoonKitchen", (-5.2, g + 2.8, 6.8), (35, 180, 0)),
                           ("MoonBedroom", (-9.8, f1 + 2.8, -2.0), (35, 90, 0)),
                           ("MoonNursery", (9.8, f1 + 2.8, -3.5), (35, -90, 0)),
                           ("MoonCorridor", (0, f1 + 2.8, 6.8), (35, 180, 0))]:
        out.append(light(name, pos, "Spot", MOON, 8.0, 9, rot=rot, spot=55))
    return group("Lighting", out)


def navigation():
    # Enemies: a little slimmer and shorter than the doorways, too tall for the crawl spaces. The
    # climb is over twice a stair's rise: the bake drops a cell whose neighbours differ by more
    # than the climb, and a tread is less than two cells deep.
    return node("Navigation", comps=[comp("NavMeshSurface", agentRadius=0.35, agentHeight=1.8, agentClimb=0.6,
                                          agentSlope=45.0, cellSize=0.2, cellHeight=0.1)])


def view(name, pos, rot):
    return node(name, pos, rot, None, [comp("Camera", fieldOfView=65, farClip=150, depth=50,
                                            backgroundColor=NIGHT_SKY)], active=False)


def views():
    # Fixed viewpoints for screenshots (--set camera=<name>).
    return group("Views", [
        view("ViewHall", (0.6, GROUND + 1.65, -6.3), (8, 0, 0)),
        view("ViewBasement", (9.2, BASEMENT + 1.7, 1.0), (10, -70, 0)),
        view("ViewGarage", (14.8, GARAGE_FLOOR + 1.7, -5.4), (12, 48, 0)),
        view("ViewGrounds", (8, 2.2, -30), (6, -10, 0)),
        view("ViewTransformer", (23.0, 1.8, -31.2), (14, 180, 0)),
        view("ViewCrates", (15.0, GARAGE_FLOOR + 1.7, -5.3), (22, 12, 0)),
        view("ViewCellar", (3.9, BASEMENT + 2.2, 3.5), (34, -90, 0)),
        view("ViewCandleRoom", (9.7, FIRST + 2.2, 1.3), (18, -58, 0)),
    ])


def bootstrap():
    return node("Bootstrap", comps=[comp("LoadGame"), comp("LoadGameCronePrime")])


def scene():
    roots = [bootstrap(), lights(), navigation(), house(), grounds(), doors(), locks(), obstacles(), repairs(),
             machines(), escapes(), items(), markers()] + places() + [views()]
    furnish.dress(roots)
    wire(roots)
    return {"objects": roots}


def scene_paths(nodes, prefix=""):
    """Every node of the tree with its scene path ("Doors/CellarDoor/Leaf")."""
    for n in nodes:
        path = prefix + n["name"]
        yield path, n
        yield from scene_paths(n.get("children", []), path + "/")


def path_matches(path, pattern):
    """Segment by segment, so "Doors/*" names the doors and not the parts inside them."""
    parts, want = path.split("/"), pattern.split("/")
    return len(parts) == len(want) and all(fnmatch.fnmatchcase(a, b) for a, b in zip(parts, want))


def wire(roots):
    """Attaches the WIRING behaviours whose classes the game has, to every object a pattern names."""
    everything = list(scene_paths(roots))
    for pattern, cls, fields in WIRING:
        if cls not in BUILT_CLASSES:
            continue
        matches = [n for path, n in everything if path_matches(path, pattern)]
        if not matches:
            sys.exit(f"levelgen: the wiring pattern {pattern} ({cls}) names no object")
        for n in matches:
            n.setdefault("components", []).append(comp(cls, **fields))


# ---------------------------------------------------------------------------------------------
# The plan the reachability test and the map read

# What a test walker must open or clear before it can reach each escape place, as uses of the named
# object with an item in hand ("" for an empty hand; "backpack" lists what must be stored) or as
# walking into a trigger ("enter"); a group names every usable object under it. The remaining links of
# each chain (items to carry) are in docs/level.md.
def use(path, item="", backpack=()):
    return {"path": path, "action": "use", "item": item, "backpack": list(backpack)}


def enter(path):
    return {"path": path, "action": "enter"}


ROUTES = [
    ("Car", "Escapes/Car", (16.6, GARAGE_FLOOR, -1.2),
     [use("Locks/GarageSideLock", "KeyYellow"), use("Doors/GarageSideDoor"), use("Obstacles/GarageCrates", "Axe")]),
    ("Rope", "Escapes/RopeAnchor", (-29.8, CRAG_TOP, 46.6),
     [use("Obstacles/FenceBoards", "Axe"),
      use("Grounds/Cliff/CragLadder/LadderUse", "HammerSmall", ["Nagels", "Wood"])]),
    ("GateLever", "Escapes/GateLever", (4.8, 0, -37.6), []),
    ("BoltCutters", "Escapes/BoltorezExit", (54.5, 0, 0), [use("Locks/BackGateChain", "Boltorez"), use("Doors/BackGate")]),
    ("Caves", "Escapes/CaveExit", (-47.5, 0.05, 27),
     [use("Obstacles/CaveEarth", "Shovel"), use("Locks/CaveDoorLock", "KeyOld"), use("Doors/CaveDoor")]),
    ("Gunpowder", "Escapes/GunpowderBarrels", (-8.4, BASEMENT, 2.0), [use("Obstacles/BrickWall", "HammerSmall")]),
    ("TwoBoards", "Escapes/TwoBoardsExit", (-9.0, ATTIC, -2.0),
     [use("Obstacles/AtticHatch", "Wrench"), use("Repairs/AtticGap1", "Wood"), use("Repairs/AtticGap2", "Wood")]),
    ("RopeTrap", "Escapes/RopeTrap", (-13.0, 0, 24.6), []),
]
# Places of the chains that are not escapes but must be reachable once their way is open, and what is
# used there once reached.
STATIONS = [
    ("Safe1", (9.0, GROUND, -6.0), [], [use("Locks/Safe1", "SafeCode")]),
    ("Transformer", (23.0, 0.05, -33.8), [use("Locks/TransformerPadlock", "KeyBlue"), use("Doors/TransformerGate")],
     [use("Machines/Transformer/Transformator", "Electrokatushka")] * 3),
    ("Generator", (8.4, BASEMENT, -4.7), [], [use("Machines/GeneratorSet/Generator", "Jerrycan")]),
    ("Boltorez", (-1.5, BASEMENT, 5.5), [enter("Machines/WaterPodval")], []),
    ("Meat", (-8.6, GROUND, 4.5), [use("Locks/LarderLock", "KeyWhite"), use("Doors/LarderDoor")], []),
    ("Safe2", (-9.0, FIRST, -6.0), [use("Obstacles/BedroomVent", "Crowbar")], [use("Locks/Safe2", "SafeCode2")]),
]
ORDINARY_DOORS = ["Doors/FrontDoor", "Doors/BackDoor", "Doors/LivingRoomDoor", "Doors/KitchenDoor",
                  "Doors/StudyDoor", "Doors/CellarStairsDoor", "Doors/BedroomDoor", "Doors/BathroomDoor",
                  "Doors/NurseryDoor", "Doors/BoilerRoomDoor"]
# Where the enemies must never stand.
FORBIDDEN = [("AtticHatch", (-2.25, ATTIC, -1.65)), ("AtticStairs", (-2.2, FIRST + 1.6, 1.0)),
             ("AtticLoft", (4.0, ATTIC, 0.0)), ("AtticWalkway", (-6.8, ATTIC, -2.0)),
             ("CliffPath", (-20.0, 0, 44.0)), ("CragTop", (-29.5, CRAG_TOP, 46.0)),
             ("CliffLadder", (-24.5, 0, 46.0))]


# The doors that swing, with the lock that keeps each shut ("" for none). The main gate opens only by
# its lever and the garage's main door stays shut: neither swings, or they would bypass their routes.
SWINGING_DOORS = [(name.split("/")[1], "") for name in ORDINARY_DOORS] + [
    ("LarderDoor", "Locks/LarderLock"), ("GarageSideDoor", "Locks/GarageSideLock"),
    ("TransformerGate", "Locks/TransformerPadlock"), ("BackGate", "Locks/BackGateChain"),
    ("CaveDoor", "Locks/CaveDoorLock")]
# Opening angles, degrees about the hinge (+ swings the leaf's far end towards -Z for doors in an east-west
# wall, towards +X for doors in a north-south wall); chosen so no open leaf closes off a room.
DOOR_SWING = {"CellarStairsDoor": -100, "StudyDoor": -100}

# The behaviour classes the game has: only these are attached from WIRING, so the level never names a
# class the game lacks. Add a class here when its code lands, with its WIRING fields made real.
BUILT_CLASSES = {
    "ADSRavenfold",
    "AmbienceSound",
    "Bolt",
    "Bolts",
    "Box",
    "BoxSmallClose",
    "Briks",
    "Candles",
    "CronePrimeCandle",
    "Door",
    "EarthDestruction",
    "EasterEgg",
    "EscapeBoltorez4",
    "EscapeCar1",
    "EscapeCave5",
    "EscapePorox6",
    "EscapeRope2",
    "EscapeVorotaRichag3",
    "Generator",
    "HiddenObject",
    "ladderLong",
    "LockChain",
    "LockDoor",
    "LockSafe",
    "LoreNote",
    "RopeTrapEscape",
    "ShkaffHide",
    "Transformator",
    "TriggerSoundFear",
    "TriggerWin7",
    "Vent",
    "Vice",
    "WaterPodval",
    "WoodClose",
    "WoodRepear",
}

# Behaviours of the level's mechanisms, attached to every object a pattern names (with these fields)
# once their classes are in BUILT_CLASSES; until then the objects stand as geometry with colliders.
# Object references are written {"ref": "scene/path"}.
WIRING = [
    ("Bootstrap", "ADSRavenfold", {}),
    ("Grounds/Garage/Vice", "Vice", {"_PositionCraft": {"ref": "Grounds/Garage/ViceCraftPoint"}}),
    ("Locks/LarderLock", "LockDoor", {"_keys": ["KeyWhite"]}),
    ("Locks/GarageSideLock", "LockDoor", {"_keys": ["KeyYellow"]}),
    ("Locks/TransformerPadlock", "LockDoor", {"_keys": ["KeyBlue"]}),
    ("Locks/CaveDoorLock", "LockDoor", {"_keys": ["KeyOld"]}),
    ("Locks/BackGateChain", "LockChain", {"_keys": ["Boltorez"]}),
    ("Locks/Safe1", "LockSafe", {"_keys": ["SafeCode"]}),
    ("Locks/Safe2", "LockSafe", {"_keys": ["SafeCode2"]}),
    *[(f"Doors/{name}", "Door", dict({"Angle": DOOR_SWING.get(name, 100), "_CloseBotDoor": True},
                                     **({"_Lock": {"ref": lock}} if lock else {})))
      for name, lock in SWINGING_DOORS],
    ("Obstacles/GarageCrates/Crate", "Box", {"_CallEnemy": True}),
    ("Obstacles/FenceBoards/FenceBoard*", "WoodClose", {}),
    ("Obstacles/BrickWall", "Briks", {"_CallEnemy": True}),
    ("Obstacles/CaveEarth", "EarthDestruction", {}),
    ("Obstacles/BedroomVent", "Vent", {"_BoxCollider": {"ref": "Obstacles/BedroomVent"}}),
    ("Obstacles/AtticHatch", "Bolts", {"_Bolts": [{"ref": f"Obstacles/AtticHatch/Bolt{i}"} for i in range(3)],
                                       "_Krishka": {"ref": "Obstacles/AtticHatch/HatchCover"}, "_PowerOpen": 200}),
    ("Obstacles/AtticHatch/Bolt*", "Bolt", {}),
    ("Obstacles/BoxSmall", "BoxSmallClose", {}),
    ("Repairs/AtticGap*", "WoodRepear", {"_RepearMaterial": {"texture": "rust", "color": [0.32, 0.24, 0.18, 1]}}),
    ("Grounds/Cliff/CragLadder/LadderUse", "ladderLong",
     {"_Brokens": [{"ref": f"Grounds/Cliff/CragLadder/Rung{i}"} for i in LADDER["broken"]],
      "_BoxCollider": {"ref": "Grounds/Cliff/CragLadder/LadderUse"},
      "_BoxHidden": {"ref": "Grounds/Cliff/CragLadder/Blocker"}}),
    ("Machines/Transformer/Transformator", "Transformator",
     {"_ColDestroyed": 3, "_Electrokatushki": [{"ref": f"Machines/Transformer/Coil{i}"} for i in range(8)],
      "_Poloski": [{"ref": f"Machines/Transformer/Strip{i}"} for i in range(8)]}),
    ("Machines/GeneratorSet/Generator", "Generator", {"_Sound": {"ref": "Machines/GeneratorSet/EngineSound"}}),
    ("Machines/WaterPodval", "WaterPodval", {"_Generator": {"ref": "Machines/GeneratorSet/Generator"},
                                             "_Water": {"ref": "Obstacles/FloodWater"}}),
    ("Escapes/Car", "EscapeCar1", {"_DestroyObjects": [{"ref": "Escapes/Car"}]}),
    ("Escapes/RopeAnchor", "EscapeRope2", {"_RepearMaterial": [0.75, 0.45, 0.15, 1]}),
    ("Escapes/GateLever", "EscapeVorotaRichag3", {"_Transformator": {"ref": "Machines/Transformer/Transformator"},
                                                  "_DestroyObjects": [{"ref": "Doors/MainGate"}]}),
    ("Escapes/BoltorezExit", "EscapeBoltorez4", {"_DestroyObjects": [{"ref": "Doors/BackGate"}]}),
    ("Escapes/CaveExit", "EscapeCave5", {}),
    ("Escapes/GunpowderBarrels", "EscapePorox6", {"_DestroyObjects": [{"ref": "Escapes/GunpowderBarrels"}]}),
    ("Escapes/TwoBoardsExit", "TriggerWin7", {}),
    ("Escapes/RopeTrap/TrapHook", "RopeTrapEscape",
     {"Jerrycan": {"ref": "Escapes/RopeTrap/Jerrycan"}, "Meat": {"ref": "Escapes/RopeTrap/Meat"},
      "_RepearMaterial": [0.3, 0.26, 0.22, 1]}),
    *[(f"Hiding/{w}/Body", "ShkaffHide",
       {"_Camera": {"ref": f"Hiding/{w}/Camera"}, "_DoorRotate": {"ref": f"Hiding/{w}/Door"}})
      for w in ("WardrobeLiving", "WardrobeBedroom", "WardrobeNursery", "WardrobeShed")],
    ("CandleRoom/Candles", "Candles", {"_Door": {"ref": "CandleRoom/CandleDoor"},
                                       "cronePrimeCandles": [{"ref": f"CandleRoom/Candle{i}"} for i in range(4)]}),
    *[(f"CandleRoom/Candle{i}", "CronePrimeCandle", {"_Flame": {"ref": f"CandleRoom/Candle{i}/Flame"},
                                                     "candles": {"ref": "CandleRoom/Candles"}, "_timer": 1.0})
      for i in range(4)],
    ("Items/HiddenObject", "HiddenObject", {}),
    ("Lore/LoreNoteStudy", "LoreNote", {"IdTranslate": 10}),
    ("Lore/LoreNoteBedroom", "LoreNote", {"IdTranslate": 11}),
    ("Lore/LoreNoteStoreroom", "LoreNote", {"IdTranslate": 13}),
    ("Lore/LoreNoteAttic", "LoreNote", {"IdTranslate": 15}),
    ("EasterEggs/ElderSledgehammer", "EasterEgg", {"AchievementID": 3}),
    ("EasterEggs/CroneBat", "EasterEgg", {"AchievementID": 4}),
    # The player wakes indoors: the house's drone is what plays from the start.
    ("Ambience/AmbienceHouseFront", "AmbienceSound", {"_path": "E/Sounds/Ambience/HouseDrone", "_MaxVolume": 0.5,
                                                      "_StartSound": True}),
    ("Ambience/AmbienceHouseBack", "AmbienceSound", {"_path": "E/Sounds/Ambience/HouseDrone", "_MaxVolume": 0.5}),
    ("Ambience/AmbienceYard*", "AmbienceSound", {"_path": "E/Sounds/Ambience/NightWind", "_MaxVolume": 0.4}),
    ("Ambience/AmbienceBasement", "AmbienceSound", {"_path": "", "_MaxVolume": 0}),
    ("Ambience/AmbienceCellarStairs", "AmbienceSound", {"_path": "E/Sounds/Ambience/HouseDrone",
                                                        "_MaxVolume": 0.5}),
    ("Scares/ScareCorridor", "TriggerSoundFear", {"path": "E/Sounds/Scare/Sting0"}),
    ("Scares/ScarePassage", "TriggerSoundFear", {"path": "E/Sounds/Scare/Sting1"}),
    ("Scares/ScareCaveMouth", "TriggerSoundFear", {"path": "E/Sounds/Scare/Sting2"}),
    ("Scares/ScareGraveyard", "TriggerSoundFear", {"path": "E/Sounds/Scare/Sting0"}),
]


def plan():
    return {
        "scene": "Game0",
        "routes": [{"name": n, "escape": e, "place": r(p), "clear": c} for n, e, p, c in ROUTES],
        "stations": [{"name": n, "place": r(p), "clear": c, "use": u} for n, p, c, u in STATIONS],
        "ordinaryDoors": ORDINARY_DOORS,
        "forbidden": [{"name": n, "place": r(p)} for n, p in FORBIDDEN],
        "wiring": [{"path": p, "class": c, "fields": f} for p, c, f in WIRING],
    }


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Writes Game0.json and Game0.plan.json.")
    parser.add_argument("--out", required=True, type=Path, help="the scenes folder to write into")
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)
    for name, text in (("Game0.json", dump(scene())), ("Game0.plan.json", dump(plan()))):
        # Written beside and renamed, so a build interrupted mid-write never leaves half a level.
        tmp = out / (name + ".tmp")
        tmp.write_text(text, encoding="utf-8")
        tmp.replace(out / name)
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Dresses the level: furniture, clutter, lamp fittings and the viewpoints that show them.

Called once by levelgen.py on the finished object list (`dress(roots)`). Props are templates under
assets/resources/E/Props/ placed by instance; their colliders are read back from those files so that
every placement can be checked against the places the game needs free (markers, waypoints, stations,
escapes, door swings). A placement that crowds one of them stops the build with its name.
"""
import json
import math
import sys
from pathlib import Path

import clutter
import hardware
import levelgen as lg
import machines
import night

PROPS_DIR = Path(__file__).resolve().parents[2] / "assets" / "resources" / "E" / "Props"
CLEARANCE = 0.5  # metres of floor kept free round every place the game needs


# ---------------------------------------------------------------------------------------------
# Viewpoints for the screenshots of the dressed rooms


def extra_views():
    g, f1 = lg.GROUND, lg.FIRST
    return [
        lg.view("ViewLiving", (-3.6, g + 1.65, -0.4), (10, -135, 0)),
        lg.view("ViewKitchen", (-7.1, g + 1.7, 1.5), (16, 45, 0)),
        lg.view("ViewBedroom", (-3.6, f1 + 1.65, -6.5), (12, -35, 0)),
        lg.view("ViewStudy", (3.7, g + 1.7, -1.0), (14, 140, 0)),
        lg.view("ViewGraveyard", (34.0, 1.7, 21.0), (6, -5, 0)),
        lg.view("ViewNursery", (9.3, f1 + 1.65, -6.5), (14, -38, 0)),
        lg.view("ViewBathroom", (-3.6, f1 + 1.65, 0.6), (14, -50, 0)),
        lg.view("ViewCorridor", (0.6, f1 + 1.65, -6.4), (8, 0, 0)),
        lg.view("ViewLoft", (7.5, lg.ATTIC + 0.8, 4.5), (8, -120, 0)),
        lg.view("ViewShed", (-35.2, 1.7, -27.0), (16, -112, 0)),
        lg.view("ViewGate", (2.5, 1.7, -32.0), (4, 190, 0)),
        lg.view("ViewCaveMouth", (-31.0, 1.7, 27.2), (4, -90, 0)),
        lg.view("ViewCliffPath", (-15.5, 1.7, 43.0), (8, -76, 0)),
        lg.view("ViewGarageCar", (23.2, lg.GARAGE_FLOOR + 1.8, -3.0), (14, -95, 0)),
        lg.view("ViewBoilerRoom", (3.7, lg.BASEMENT + 1.8, -6.5), (14, 42, 0)),
    ]


# Lamps the bare level lacked: the graveyard read as a black field from the house.
# The bedroom was the darkest room of the house; the shed, the loft's far end, the cliff path and the
# cave mouth could not be read.
def extra_lamps():
    return [lg.lamp("GraveyardLantern", (30.55, 2.2, 25.0), color=(1, 0.7, 0.4), intensity=0.8, rng=9, flicker=0.3),
            lg.lamp("BedroomLamp", (-6.5, lg.FIRST + 2.6, -3.6), intensity=1.0, rng=7, flicker=0.15),
            lg.lamp("CliffLantern", (-18.0, 1.9, 41.6), color=(1, 0.7, 0.4), intensity=1.0, rng=11, flicker=0.25),
            lg.lamp("ShedBulb", (-37.0, 2.5, -27.5), color=(1, 0.75, 0.5), intensity=0.8, rng=6, flicker=0.35),
            lg.lamp("LoftLantern", (9.35, lg.ATTIC + 0.72, 1.5), color=(1, 0.7, 0.4), intensity=0.8, rng=6,
                    flicker=0.3),
            lg.lamp("CaveMouthLantern", (-37.7, 2.1, 25.6), color=(1, 0.6, 0.3), intensity=0.8, rng=7, flicker=0.4)]


def find(roots, name):
    return next(n for n in roots if n["name"] == name)


# ---------------------------------------------------------------------------------------------
# Templates and their footprints


def load_footprint(name):
    """The template's root box collider as (size, centre), or None for a prop nobody bumps into."""
    data = json.loads((PROPS_DIR / (name + ".json")).read_text(encoding="utf-8"))
    for c in data.get("components", []):
        if c["type"] == "BoxCollider":
            return c["fields"]["size"], c["fields"].get("center", [0, 0, 0])
    return None


def floor_rect(footprint, pos, ry):
    """The floor rectangle (x0, x1, z0, z1) a prop covers when turned by a multiple of 90 degrees."""
    (sx, _, sz), (cx, _, cz) = footprint
    turn = round(ry / 90) % 4
    if turn % 2:
        sx, sz = sz, sx
    cx, cz = [(cx, cz), (cz, -cx), (-cx, -cz), (-cz, cx)][turn]
    x, z = pos[0] + cx, pos[2] + cz
    return (x - sx / 2, x + sx / 2, z - sz / 2, z + sz / 2)


def rect_gap(a, b):
    """Distance on the floor between two rectangles (0 when they touch or overlap)."""
    dx = max(a[0] - b[1], b[0] - a[1], 0.0)
    dz = max(a[2] - b[3], b[2] - a[3], 0.0)
    return math.hypot(dx, dz)


class Placer:
    """Places prop instances and refuses any solid one that crowds a place the game needs."""

    def __init__(self, keep_free):
        self.keep_free = keep_free  # (label, floor height, floor rectangle)
        self.footprints = {}
        self.faults = []

    def footprint(self, name):
        if name not in self.footprints:
            self.footprints[name] = load_footprint(name)
        return self.footprints[name]

    def __call__(self, name, pos, ry=0, scale=None, label=None):
        fp = self.footprint(name)
        if fp is not None:
            rect = floor_rect(fp, pos, ry)
            for what, y, free in self.keep_free:
                if abs(y - pos[1]) < 1.5 and rect_gap(rect, free) < CLEARANCE:
                    self.faults.append(f"{label or name} at {lg.r(pos)} stands within {CLEARANCE} m of {what}")
        n = {"instance": "E/Props/" + name, "name": label or name, "position": lg.r(pos)}
        if ry:
            n["rotation"] = [0, ry, 0]
        if scale:
            n["scale"] = lg.r(scale)
        return n


def point_rect(p):
    return (p[0], p[0], p[2], p[2])


def door_swings(roots):
    """The floor each door leaf may sweep through: from its hinge along the doorway, as deep as the
    leaf on either side of its wall (the leaf's object stands at its hinge, its box holds the leaf)."""
    out = []
    for door in find(roots, "Doors")["children"]:
        x, y, z = door["position"]
        box = leaf_box(door)
        if box is None:
            continue
        sx, sy, sz = box["size"]
        w = max(sx, sz)
        floor = y + box.get("center", [0, sy / 2, 0])[1] - sy / 2
        # Doors in walls along z are turned a quarter: their leaf runs along +Z.
        rect = (x - w, x + w, z, z + w) if door.get("rotation") else (x, x + w, z - w, z + w)
        out.append(("the swing of " + door["name"], floor, rect))
    return out


def keep_free(roots):
    places = [(k, p) for k, ps in lg.MARKERS.items() for p in ps]
    places += [("IngredientManagerSpawn", p) for p in lg.INGREDIENT_SPOTS]
    places += [("HiddenObjectPointSpawn", p) for p in lg.HIDDEN_SPOTS]
    places += [("PointBot", p) for p in lg.WAYPOINTS]
    places += [("SpawnPlayer", lg.SPAWN_PLAYER), ("SpawnCrone", lg.SPAWN_CRONE), ("SpawnElder", lg.SPAWN_ELDER)]
    places += [(name, p) for name, _, p, _ in lg.ROUTES]
    places += [(station[0], station[1]) for station in lg.STATIONS]
    return [(name, p[1], point_rect(p)) for name, p in places] + door_swings(roots)


# ---------------------------------------------------------------------------------------------
# Openings: frames round the doorways and windows the walls leave


def walk(nodes, prefix=""):
    for n in nodes:
        yield prefix + n["name"], n
        yield from walk(n.get("children", []), prefix + n["name"] + "/")


def window_frames(roots):
    """A frame, bars and a pane in every window: a wall's sill piece that stands above its floor."""
    out = []
    for path, n in walk([find(roots, "House"), find(roots, "Grounds")]):
        if not n["name"].endswith("Sill") or "scale" not in n:
            continue
        (x, y, z), (sx, sy, sz) = n["position"], n["scale"]
        if sy < 0.6 or abs(max(sx, sz) - 1.2) > 1e-3:
            continue  # a doorway's threshold, or the loft's low gable opening
        ry = 0 if sx > sz else 90
        out.append({"instance": "E/Props/WindowFrame", "name": "WindowFrame", "position": lg.r((x, y + sy / 2, z)),
                    "rotation": [0, ry, 0]})
    return out


def leaf_box(door):
    """The solid box of a door leaf, in its hinge's axes (the leaf runs along +X from the hinge)."""
    return next((c["fields"] for c in door.get("components", []) if c["type"] == "BoxCollider"
                 and not c.get("fields", {}).get("isTrigger")), None)


def door_frames(roots, place):
    """Frames round the doorways of the house's ordinary doors (the leaves themselves are left alone)."""
    out = []
    for door in find(roots, "Doors")["children"]:
        box = leaf_box(door)
        if box is None:
            continue
        lw, lh, _ = box["size"]
        if abs(lw - (lg.DOOR_W - 0.1)) > 1e-3 or abs(lh - (lg.DOOR_H - 0.05)) > 1e-3:
            continue
        (x, floor, z), along_z = door["position"], bool(door.get("rotation"))
        # The doorway's middle lies half a leaf (and the hinge's gap) from the hinge along the wall.
        half = lg.DOOR_W / 2 - 0.05
        middle = (x, floor, z + half) if along_z else (x + half, floor, z)
        out.append(place("DoorFrame", middle, 90 if along_z else 0))
    return out


# ---------------------------------------------------------------------------------------------
# Lamps: each light gets the fitting it hangs in or stands on


CEILING_LAMPS = {"HallLamp", "BedroomLamp", "ShedBulb", "KitchenLamp", "CorridorLamp", "CellarBulb", "BoilerBulb",
                 "GarageBulb"}
# Wall lanterns, turned so their bracket reaches the wall.
WALL_LANTERNS = {"PorchLamp": 180, "ShedLamp": -90, "TransformerLamp": 0, "GateLamp": 0,
                 "GraveyardLantern": 90,  # on the trunk of the graveyard tree
                 "CaveMouthLantern": 90,  # on a pit prop of the cave's mouth
                 "LoftLantern": -90,  # standing on the loft's trunk, its bracket to the wall
                 **night.WALL_LANTERNS}
# Lanterns on a post down to the ground.
POST_LANTERNS = {"LaneLamp", "CaveTorch", "AtticLantern", "CliffLantern"} | night.POST_LANTERNS


# Lamps whose light moves to stand in its fitting, away from a place the game needs. A function, not
# a table: levelgen may still be half-imported when this module loads (the bench's house copies).
def moved_lights():
    return {"LivingLamp": (-3.6, lg.GROUND + 1.45, -6.6), "StudyLamp": (6.1, lg.GROUND + 1.14, -6.6),
            "CaveTorch": (-46.5, 2.0, 29.3)}


def floor_under(name):
    """The floor a post lantern's post stands on."""
    return {"AtticLantern": lg.ATTIC, "CaveTorch": 0.05}.get(name, 0.0)


def lamp_fittings(roots, place):
    out = []
    moved = moved_lights()
    for lamp in find(roots, "Lighting")["children"]:
        name = lamp["name"]
        if name in moved:
            lamp["position"] = lg.r(moved[name])
        if "position" not in lamp:
            continue  # the render settings
        x, y, z = lamp["position"]
        if name in CEILING_LAMPS:
            out.append(place("CeilingLamp", (x, y, z), label=name + "Fitting"))
        elif name == "LivingLamp":
            out.append(place("FloorLamp", (x, lg.GROUND, z), label=name + "Fitting"))
        elif name == "StudyLamp":
            out.append(place("DeskLamp", (x, lg.GROUND + 0.75, z), label=name + "Fitting"))
        elif name in WALL_LANTERNS:
            out.append(place("Lantern", (x, y, z), WALL_LANTERNS[name], label=name + "Fitting"))
        elif name in POST_LANTERNS:
            floor = floor_under(name)
            out.append(place("Lantern", (x, y, z), label=name + "Fitting"))
            out.append(place("LampPost", (x, floor, z), scale=(1, y - 0.2 - floor, 1), label=name + "Post"))
        else:
            continue
        # A bulb in a fitting is bulb-sized; the bare egg only stood in for the whole lamp.
        for child in lamp.get("children", []):
            if child["name"] == "Bulb":
                child["scale"] = [0.08, 0.1, 0.08]
    return out


# ---------------------------------------------------------------------------------------------
# The rooms: what stands where, so each reads as what it is


def rooms(place):
    g, f1, b = lg.GROUND, lg.FIRST, lg.BASEMENT
    return {
        "Hall": [
            place("Rug", (0, g, -2.5), 90),
            place("PictureFrame", (-2.9, g + 1.6, -5.5), 90),
        ],
        "LivingRoom": [
            place("Sofa", (-9.45, g, -2.8), 90),
            place("Table", (-6.2, g, -4.3)),
            place("Chair", (-7.2, g, -4.3), 90),
            place("Chair", (-5.2, g, -4.3), -90),
            place("Rug", (-6.2, g, -4.3)),
            place("Bookcase", (-4.5, g, -6.7)),
            place("PictureFrame", (-8.2, g + 1.6, -6.9)),
        ],
        "Kitchen": [
            place("KitchenRange", (-3.45, g, 2.2), -90),
            place("Dishes", (-5.0, g + 0.85, 6.55)),
        ],
        "Study": [
            place("Bookcase", (9.72, g, -1.8), -90),
            place("Bookcase", (5.2, g, -0.28), 180),
            place("Rug", (6.5, g, -3.5)),
        ],
        "CellarStairs": [
            place("Barrel", (9.55, g, 3.2)),
            place("Crate", (9.5, g, 4.2)),
        ],
        "Bedroom": [
            place("Bed", (-5.6, f1, -0.85), 90),
            place("Rug", (-5.6, f1, -2.6)),
            place("PictureFrame", (-5.6, f1 + 1.6, -0.1), 180),
        ],
        "Bathroom": [
            place("Bathtub", (-9.5, f1, 4.1)),
            place("Sink", (-7.0, f1, 6.6), 180),
        ],
        "Nursery": [
            place("Bed", (7.0, f1, -0.8), 90),
            place("Chair", (4.2, f1, -6.3)),
            place("Rug", (6.5, f1, -3.5)),
            place("PictureFrame", (9.9, f1 + 1.6, -5.0), -90),
        ],
        "Corridor": [
            place("PictureFrame", (-2.9, f1 + 1.6, 1.0), 90),
        ],
        "BoilerRoom": [
            place("Barrel", (5.0, b, -6.5)),
        ],
        "BasementLanding": [
            place("Crate", (9.4, b, 1.0)),
            place("Crate", (9.4, b, 1.75), 90),
            place("Crate", (9.45, b + 0.68, 1.05), 90),
        ],
        "Storeroom": [
            place("Barrel", (-9.5, b, 4.0)),
            place("Barrel", (-9.5, b, -0.2)),
            place("Crate", (-4.0, b, 6.4)),
        ],
        "Garage": [
            place("Barrel", (23.4, lg.GARAGE_FLOOR, -5.4)),
            place("Barrel", (22.7, lg.GARAGE_FLOOR, -5.5)),
            place("Crate", (23.3, lg.GARAGE_FLOOR, 3.5)),
        ],
        "Graveyard": [
            place("GraveCross", (31.0, 0, 30.5)),
            place("GraveCross", (35.5, 0, 31.5)),
            place("Gravestone", (39.0, 0, 27.0)),
            place("GraveCross", (31.5, 0, 33.8)),
            place("Gravestone", (39.0, 0, 34.2)),
        ],
    }


def dress(roots):
    find(roots, "Views").setdefault("children", []).extend(extra_views())
    find(roots, "Lighting")["children"].extend(extra_lamps() + night.lanterns())
    place = Placer(keep_free(roots))
    furnished = [lg.group(name, props) for name, props in rooms(place).items()]
    furnished += [lg.group(name, props) for name, props in clutter.rooms(place).items()]
    furnished += [lg.group(name, props) for name, props in clutter.grounds(place).items()]
    furnished.append(lg.group("Cobwebs", clutter.cobwebs()))
    furnished.append(lg.group("Curtains", clutter.curtains(roots, walk, find)))
    windows = window_frames(roots)
    furnished.append(lg.group("Windows", windows))
    furnished.append(lg.group("LitWindows", night.lit_windows(roots, windows)))
    furnished.append(lg.group("Ways", night.ways()))
    furnished.append(lg.group("DoorFrames", door_frames(roots, place)))
    furnished.append(lg.group("LampFittings", lamp_fittings(roots, place)))
    hardware.dress(roots, find)
    furnished += machines.dress(roots)
    if place.faults:
        sys.exit("furnish: " + "\n  ".join(place.faults))
    roots.append(lg.group("Furnishing", furnished))

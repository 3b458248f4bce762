#!/usr/bin/python3
"""Draws a top-down map of a level from its scene file and plan: the grounds with the ground floor,
and the house's four storeys as insets, with doors, locks, obstacles, markers and escape routes.

    tools/levelmap/levelmap.py                      # Game0 -> docs/level-map.jpg
    tools/levelmap/levelmap.py SCENE.json PLAN.json OUT.png
"""
import json
import math
import sys
from pathlib import Path

from raster import Canvas

ROOT = Path(__file__).resolve().parents[2]

# Storeys by floor height: name, floor top, the band of heights whose walls show on that storey.
STOREYS = [("BASEMENT", -3.0), ("GROUND FLOOR", 0.3), ("FIRST FLOOR", 3.5), ("ATTIC", 6.7)]

INK = {
    "background": (16, 18, 22), "grass": (34, 58, 36), "floor": (92, 84, 70), "floor_other": (70, 66, 58),
    "wall": (196, 196, 190), "door": (150, 100, 50), "locked": (255, 150, 40), "lock": (255, 60, 50),
    "obstacle": (230, 70, 220), "repair": (120, 220, 255), "escape": (255, 230, 60), "item": (90, 230, 230),
    "ingredient": (235, 235, 235), "waypoint": (80, 120, 255), "hidden": (190, 120, 255),
    "player": (80, 255, 80), "enemy": (255, 70, 70), "text": (230, 230, 230), "dim": (140, 140, 140),
    "nav": (70, 70, 70), "machine": (120, 255, 160), "hide": (160, 130, 90), "zone": (100, 100, 160),
}

ITEM_MARKER = "PointSpawn"


def walk(node, parent_pos=(0.0, 0.0, 0.0), parent_yaw=0.0, path=""):
    """Yields (path, node, world position, world yaw) for every node of the scene tree."""
    local = node.get("position", [0, 0, 0])
    c, s = math.cos(math.radians(parent_yaw)), math.sin(math.radians(parent_yaw))
    # Left-handed yaw about +Y: local +Z turns towards +X.
    world = (parent_pos[0] + c * local[0] + s * local[2], parent_pos[1] + local[1],
             parent_pos[2] - s * local[0] + c * local[2])
    yaw = parent_yaw + node.get("rotation", [0, 0, 0])[1]
    here = f"{path}/{node['name']}" if path else node["name"]
    yield here, node, world, yaw
    if node.get("active", True):
        for child in node.get("children", []):
            yield from walk(child, world, yaw, here)


def types(node):
    return [c["type"] for c in node.get("components", [])]


def solid_box(node):
    comps = node.get("components", [])
    collider = next((c for c in comps if c["type"] == "BoxCollider"), None)
    return collider is not None and not collider.get("fields", {}).get("isTrigger", False)


def extent(node, world, yaw):
    """Top-down footprint (x0, x1, z0, z1) and height range of a scaled unit box."""
    sx, sy, sz = node.get("scale", [1, 1, 1])
    if abs(math.sin(math.radians(yaw))) > 0.7:
        sx, sz = sz, sx
    return (world[0] - sx / 2, world[0] + sx / 2, world[2] - sz / 2, world[2] + sz / 2), (
        world[1] - sy / 2, world[1] + sy / 2)


class View:
    """Maps world x, z to pixels of one panel (north up)."""

    def __init__(self, canvas, ox, oy, x0, x1, z0, z1, scale):
        self.c, self.ox, self.oy, self.x0, self.z1, self.s = canvas, ox, oy, x0, z1, scale
        self.w, self.h = (x1 - x0) * scale, (z1 - z0) * scale

    def p(self, x, z):
        return self.ox + (x - self.x0) * self.s, self.oy + (self.z1 - z) * self.s

    def box(self, fp, colour, alpha=1.0):
        (a, b), (c, d) = self.p(fp[0], fp[3]), self.p(fp[1], fp[2])
        self.c.rect(max(a, self.ox), max(b, self.oy), min(c, self.ox + self.w - 1), min(d, self.oy + self.h - 1),
                    colour, alpha)

    def outline(self, fp, colour):
        (a, b), (c, d) = self.p(fp[0], fp[3]), self.p(fp[1], fp[2])
        self.c.frame(a, b, c, d, colour)

    def inside(self, x, z):
        px, pz = self.p(x, z)
        return self.ox <= px < self.ox + self.w and self.oy <= pz < self.oy + self.h


def classify(path, node):
    name = node["name"]
    top = path.split("/")[0]
    if name in ("Concrete", "Grass"):
        return "grass" if name == "Grass" and "Lawn" in path or name == "Grass" and "Lane" in path else "floor"
    if top == "Doors":
        keep = any(c["type"] == "NavMeshModifier" and not c.get("fields", {}).get("ignoreFromBuild", True)
                   for c in node.get("components", []))
        return "locked" if keep else "door"
    if top == "Locks":
        return "lock"
    if top == "Obstacles":
        return "obstacle"
    if top == "Repairs" or "CragLadder" in path:
        return "repair"
    if top == "Escapes":
        return "escape"
    if top == "Machines":
        return "machine"
    if top == "Hiding":
        return "hide"
    if name.endswith("Sill") or name.endswith("Lintel"):
        return None
    return "wall"


def draw_panel(view, scene, band, outdoor):
    lo, hi = band
    pieces = []
    for path, node, world, yaw in scene:
        if "scale" not in node or not solid_box(node) and path.split("/")[0] not in ("Repairs", "Escapes"):
            continue
        kind = classify(path, node)
        if not kind:
            continue
        fp, (y0, y1) = extent(node, world, yaw)
        if kind in ("floor", "grass"):
            if not (lo - 0.6 <= y1 <= hi):
                continue
        elif not (y0 < lo + 1.2 and y1 > lo + 0.4):
            continue
        if not outdoor and not (-10.5 <= fp[0] and fp[1] <= 10.5 and -7.5 <= fp[2] and fp[3] <= 7.5):
            continue
        pieces.append((kind, fp))
    order = ["grass", "floor", "wall", "hide", "machine", "door", "locked", "repair", "obstacle", "lock", "escape"]
    for kind in order:
        for k, fp in pieces:
            if k == kind:
                view.box(fp, INK[kind], 0.55 if kind == "repair" else 1.0)


def draw_markers(view, scene, band):
    lo, hi = band
    for path, node, world, yaw in scene:
        ts = types(node)
        if not ts or not (lo - 0.3 <= world[1] <= hi) or not view.inside(world[0], world[2]):
            continue
        x, z = view.p(world[0], world[2])
        t = ts[0]
        r = max(2, view.s * 0.18)
        if t == "SpawnPlayer":
            view.c.disc(x, z, r * 2.2, INK["player"])
        elif t in ("SpawnCrone", "SpawnElder"):
            view.c.disc(x, z, r * 2.2, INK["enemy"])
        elif t == "PointBot":
            view.c.frame(x - r, z - r, x + r, z + r, INK["waypoint"])
        elif t == "IngredientManagerSpawn":
            view.c.disc(x, z, r * 0.8, INK["ingredient"])
        elif t == "HiddenObjectPointSpawn":
            view.c.disc(x, z, r * 1.3, INK["hidden"])
        elif t.endswith(ITEM_MARKER) or t.endswith(ITEM_MARKER + "2") or t.endswith(ITEM_MARKER + "3"):
            view.c.disc(x, z, r, INK["item"])


def draw_routes(view, plan, band):
    lo, hi = band
    for number, route in enumerate(plan["routes"], 1):
        x, y, z = route["place"]
        if not (lo - 0.3 <= y <= hi) or not view.inside(x, z):
            continue
        px, pz = view.p(x, z)
        view.c.disc(px, pz, 7, INK["escape"])
        view.c.text(px - 2, pz - 3, str(number), (0, 0, 0))
    for station in plan["stations"]:
        x, y, z = station["place"]
        if lo - 0.3 <= y <= hi and view.inside(x, z):
            px, pz = view.p(x, z)
            view.c.frame(px - 5, pz - 5, px + 5, pz + 5, INK["escape"])


def legend(canvas, x, y, plan):
    rows = [("player", "PLAYER START"), ("enemy", "ENEMY STARTS"), ("waypoint", "PATROL WAYPOINT"),
            ("item", "ITEM MARKER"), ("ingredient", "INGREDIENT MARKER"), ("hidden", "HIDDEN OBJECT POINT"),
            ("door", "DOOR"), ("locked", "LOCKED OR FIXED DOOR"), ("lock", "LOCK / SAFE"),
            ("obstacle", "OBSTACLE TO BREAK"), ("repair", "GAP / LADDER TO MEND"), ("machine", "MACHINE"),
            ("hide", "WARDROBE"), ("escape", "ESCAPE (NUMBER) / STATION (SQUARE)")]
    canvas.text(x, y, "LEGEND", INK["text"], 2)
    y += 22
    for kind, label in rows:
        canvas.rect(x, y, x + 10, y + 8, INK[kind])
        canvas.text(x + 16, y + 1, label, INK["text"])
        y += 14
    y += 10
    canvas.text(x, y, "ESCAPES", INK["text"], 2)
    y += 22
    for number, route in enumerate(plan["routes"], 1):
        canvas.text(x, y, f"{number} {route['name']}", INK["escape"])
        y += 11
        for step in route["clear"]:
            canvas.text(x + 12, y, step["path"].split("/")[-1] + (" (MEND)" if "repair" in step["action"] else ""),
                        INK["dim"])
            y += 10
        y += 3
    return y


def main():
    args = sys.argv[1:]
    scene_file = Path(args[0]) if args else ROOT / "build" / "generated" / "scenes" / "Game0.json"
    plan_file = Path(args[1]) if len(args) > 1 else scene_file.with_suffix(".plan.json")
    out_file = Path(args[2]) if len(args) > 2 else ROOT / "docs" / "level-map.jpg"
    data = json.loads(scene_file.read_text(encoding="utf-8"))
    plan = json.loads(plan_file.read_text(encoding="utf-8"))
    scene = [entry for root in data["objects"] for entry in walk(root)]

    main_scale, inset_scale = 8, 13
    grounds = (-52, 62, -42, 51)
    main_w, main_h = (grounds[1] - grounds[0]) * main_scale, (grounds[3] - grounds[2]) * main_scale
    house = (-11, 11, -8, 8)
    inset_w, inset_h = (house[1] - house[0]) * inset_scale, (house[3] - house[2]) * inset_scale
    width = max(main_w + 330, 4 * inset_w + 50)
    height = 30 + main_h + 40 + inset_h + 20
    canvas = Canvas(width, height, INK["background"])
    canvas.text(10, 8, f"{plan['scene']} - TOP-DOWN MAP (NORTH UP, 1 SQUARE = 10 M)", INK["text"], 2)

    view = View(canvas, 10, 30, *grounds, main_scale)
    for gx in range(grounds[0], grounds[1] + 1, 10):
        canvas.line(view.p(gx, grounds[2])[0], 30, view.p(gx, grounds[2])[0], 30 + main_h - 1, (26, 30, 34))
    for gz in range(grounds[2] + 2, grounds[3] + 1, 10):
        canvas.line(10, view.p(0, gz)[1], 10 + main_w - 1, view.p(0, gz)[1], (26, 30, 34))
    draw_panel(view, scene, (-0.6, 3.0), True)
    draw_markers(view, scene, (-0.6, 3.2))
    draw_routes(view, plan, (-0.6, 3.2))
    legend(canvas, main_w + 30, 34, plan)

    top = 30 + main_h + 30
    for i, (name, floor) in enumerate(STOREYS):
        ox = 10 + i * (inset_w + 12)
        canvas.text(ox, top - 14, name, INK["text"])
        inset = View(canvas, ox, top, *house, inset_scale)
        canvas.rect(ox, top, ox + inset_w - 1, top + inset_h - 1, (22, 24, 28))
        band = (floor - 0.05, floor + 2.9 if name != "ATTIC" else floor + 1.2)
        draw_panel(inset, scene, band, False)
        draw_markers(inset, scene, (floor - 0.3, floor + 2.0))
        draw_routes(inset, plan, (floor - 0.3, floor + 1.0))
    canvas.save_png(out_file)
    print(f"levelmap: wrote {out_file}")


if __name__ == "__main__":
    main()

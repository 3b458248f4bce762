"""Door and lock hardware: handles on every leaf, panels on the house's doors, keyholes where a lock
keeps a door, bars for the gates, and locks that look like the padlocks, hasps and chains they are.

A leaf's hardware is a child of the leaf's hinge object, so it swings with the leaf. A lock's look is
a child of the lock object, which the game removes when the lock is opened: the padlock and chain
go with it.
"""
import math

import levelgen as lg
from clutter import instance
from inside import inside_box, part_box

IRON = {"color": [0.08, 0.07, 0.07, 1], "specular": 0.4, "shininess": 30}
HOUSE_DOOR_PAINT = {"texture": "oldpaint", "color": [0.5, 0.42, 0.34, 1]}
GATE_BARS = {"texture": "gatebars", "color": [0.9, 0.9, 0.9, 1], "tiling": [1, 1], "transparent": True}
# Ten links to the metre, on a strip one texture high.
CHAIN = {"texture": "chain", "color": [0.9, 0.9, 0.9, 1], "tiling": [10, 10], "worldMapping": True,
         "transparent": True, "specular": 0.4}

# Doors whose lock is a key lock in the door: the rest are kept by bars and chains outside.
KEYHOLE_DOORS = {"LarderDoor", "GarageSideDoor", "CaveDoor", "BoilerRoomDoor", "FrontDoor", "BackDoor"}
IRON_GATES = {"MainGate", "BackGate"}


def leaf_size(door):
    box = next(c["fields"] for c in door["components"] if c["type"] == "BoxCollider"
               and not c.get("fields", {}).get("isTrigger"))
    return box["size"][0], box["size"][1]


def panel(door):
    return next(c for c in door.get("children", []) if c["name"] == "Panel")


def is_house_door(lw, lh):
    return abs(lw - (lg.DOOR_W - 0.1)) < 1e-3 and abs(lh - (lg.DOOR_H - 0.05)) < 1e-3


def dress_leaf(door):
    """Adds the leaf's own hardware, in the hinge's axes (the leaf runs along +X from the hinge)."""
    name = door["name"]
    lw, lh = leaf_size(door)
    kids = door.setdefault("children", [])
    renderer = next(c for c in panel(door)["components"] if c["type"] == "MeshRenderer")["fields"]
    if name in IRON_GATES:
        # The leaf stays solid; it is drawn as bars the night beyond shows through.
        renderer.update(GATE_BARS)
        kids.append(instance("DoorHandle", (lw - 0.15, 1.1, 0), label="Handle"))
        return
    if is_house_door(lw, lh) and renderer.get("texture") == "wood":
        renderer.update(HOUSE_DOOR_PAINT)
        kids.append(instance("DoorPanels", (0, 0, 0), label="Panels"))
    # A door as wide as the garage's lifts by a grip at the middle of its foot.
    handle_at = (lw / 2, 0.45, 0) if lw > 3.5 else (lw - 0.12, 1.0, 0)
    kids.append(instance("DoorHandle", handle_at, label="Handle"))
    if name in KEYHOLE_DOORS:
        kids.append(instance("DoorKeyhole", (handle_at[0], handle_at[1] - 0.14, 0), label="Keyhole"))


# ---------------------------------------------------------------------------------------------
# The locks' looks, in world metres; each lock object is a box whose scale is its size.


def hasp(lo, hi, along_z, facing):
    """An iron bar across a doorway in staples, with a padlock on its middle staple."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    y = (y0 + y1) / 2
    parts = []
    if along_z:
        x = (x0 + x1) / 2
        parts.append(part_box("Bar", (x - 0.015, y - 0.035, z0), (x + 0.015, y + 0.035, z1), IRON))
        for z in (z0 + 0.06, (z0 + z1) / 2, z1 - 0.06):
            parts.append(part_box("Staple", (x - 0.04, y - 0.05, z - 0.03), (x + 0.04, y + 0.05, z + 0.03), IRON))
        lock = ((x + facing * 0.06, y - 0.09, (z0 + z1) / 2), 90 * facing)
    else:
        z = (z0 + z1) / 2
        parts.append(part_box("Bar", (x0, y - 0.035, z - 0.015), (x1, y + 0.035, z + 0.015), IRON))
        for x in (x0 + 0.06, (x0 + x1) / 2, x1 - 0.06):
            parts.append(part_box("Staple", (x - 0.03, y - 0.05, z - 0.04), (x + 0.03, y + 0.05, z + 0.04), IRON))
        lock = (((x0 + x1) / 2, y - 0.09, z + facing * 0.06), 0 if facing > 0 else 180)
    return parts, [("Padlock", "Padlock", lock[0], lock[1])]


def chain_across(lo, hi, along_z, facing, rows):
    """Chain across a gate at the given heights, held by a padlock where the runs meet."""
    (x0, _, z0), (x1, _, z1) = lo, hi
    parts = []
    for y in rows:
        # The strip's foot on a whole tenth of a metre, so its links fall whole on the texture.
        foot = math.floor(y * 10) / 10
        if along_z:
            x = (x0 + x1) / 2
            parts.append(part_box("Chain", (x - 0.01, foot, z0), (x + 0.01, foot + 0.1, z1), CHAIN))
        else:
            z = (z0 + z1) / 2
            parts.append(part_box("Chain", (x0, foot, z - 0.01), (x1, foot + 0.1, z + 0.01), CHAIN))
    mid_y = sum(rows) / len(rows) - 0.08
    if along_z:
        lock = (((x0 + x1) / 2 + facing * 0.04, mid_y, (z0 + z1) / 2), 90 * facing)
    else:
        lock = (((x0 + x1) / 2, mid_y, (z0 + z1) / 2 + facing * 0.04), 0 if facing > 0 else 180)
    return parts, [("Padlock", "Padlock", lock[0], lock[1])]


def cave_lock(lo, hi):
    """Two iron straps across the cave's door and the old box lock the old key fits."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    x = (x0 + x1) / 2
    parts = [part_box("Strap", (x - 0.02, y, z0), (x + 0.02, y + 0.08, z1), IRON) for y in (0.7, 1.9)]
    return parts, [("LockBox", "Lock", (x + 0.04, 1.2, (z0 + z1) / 2 + 0.3), 90)]


def lock_looks():
    """The look of each lock: (world parts, templates as (name, label, world position, turn))."""
    return {
        "LarderLock": lambda lo, hi: hasp(lo, hi, True, +1),
        "GarageSideLock": lambda lo, hi: hasp(lo, hi, True, -1),
        "TransformerPadlock": lambda lo, hi: chain_across(lo, hi, False, +1, [lo[1] + 0.1, hi[1] - 0.1]),
        "BackGateChain": lambda lo, hi: chain_across(lo, hi, True, -1, [lo[1] + 0.15, hi[1] - 0.15]),
        "CaveDoorLock": cave_lock,
    }


def dress_lock(lock, look):
    (cx, cy, cz), (sx, sy, sz) = lock["position"], lock["scale"]
    lo, hi = (cx - sx / 2, cy - sy / 2, cz - sz / 2), (cx + sx / 2, cy + sy / 2, cz + sz / 2)
    parts, templates = look(lo, hi)
    lock["components"] = [c for c in lock["components"] if c["type"] != "MeshRenderer"]
    kids = lock.setdefault("children", [])
    kids += [inside_box(lock, p) for p in parts]
    kids += [inside_box(lock, instance(t, pos, ry, label=label)) for t, label, pos, ry in templates]


def dress_safe(safe, facing_ry):
    """The dial, handle and hinges on the face of a safe the player opens."""
    (cx, cy, cz), (sx, sy, sz) = safe["position"], safe["scale"]
    front = {0: (cx, cz + sz / 2), 180: (cx, cz - sz / 2), 90: (cx + sx / 2, cz), -90: (cx - sx / 2, cz)}[facing_ry]
    safe.setdefault("children", []).append(
        inside_box(safe, instance("SafeFront", (front[0], cy - sy / 2, front[1]), facing_ry, label="Front")))


def dress(roots, find):
    for door in find(roots, "Doors")["children"]:
        dress_leaf(door)
    locks = {n["name"]: n for n in find(roots, "Locks")["children"]}
    for name, look in lock_looks().items():
        dress_lock(locks[name], look)
    dress_safe(locks["Safe1"], -90)
    dress_safe(locks["Safe2"], 90)

"""The grounds at night: the trodden ways to the escapes the first paths did not reach, lanterns that
leave pools of light along them, and the house's lit rooms glowing in their windows.

Called by furnish.dress on the finished object list, after the lamps have their fittings placed by
name (the lanterns here are listed in furnish's lantern tables).
"""
import levelgen as lg

# Trodden ways, drawn only (the lawn under them is what is walked on), as (x0, z0), (x1, z1).
WAYS = [
    ((1.2, 21.0), (29.5, 23.0)),    # from the back path east to the graveyard
    ((27.5, 23.0), (29.5, 29.5)),   # and along its open west side
    ((-20.9, 28.0), (-19.1, 39.9)),  # from the cave path north to the broken fence and the cliff
]


def ways():
    return [lg.node("Path", ((a[0] + b[0]) / 2, 0.01, (a[1] + b[1]) / 2), None, (b[0] - a[0], 0.02, b[1] - a[1]),
                    [lg.renderer("trodden")]) for a, b in WAYS]


# Pools of light along the ways: no stretch of a way to an escape runs far from a lamp.
def lanterns():
    return [lg.lamp("GatePathLantern", (1.9, 2.2, -24.0), color=(1, 0.72, 0.45), intensity=0.8, rng=9,
                    flicker=0.15),
            lg.lamp("CrossingLantern", (1.9, 2.2, 24.5), color=(1, 0.72, 0.45), intensity=0.8, rng=9, flicker=0.2),
            lg.lamp("GraveyardPathLantern", (15.5, 2.2, 24.0), color=(1, 0.7, 0.42), intensity=0.8, rng=9,
                    flicker=0.25),
            lg.lamp("BackGateLamp", (49.6, 2.3, 2.3), color=(1, 0.75, 0.5), intensity=0.8, rng=9, flicker=0.1)]


POST_LANTERNS = {"GatePathLantern", "CrossingLantern", "GraveyardPathLantern"}
WALL_LANTERNS = {"BackGateLamp": -90}


# ---------------------------------------------------------------------------------------------
# Lit windows: a room with a lamp shows it to the grounds as a warm pane


def storey_of(y):
    """The floor top a window's frame (at its sill) stands on."""
    return max((s for s in (lg.GROUND, lg.FIRST) if s <= y), default=None)


def room_at(x, z, storey):
    for name, (top, (x0, x1, z0, z1), _) in lg.ROOMS.items():
        if top == storey and x0 < x < x1 and z0 < z < z1:
            return name, (x0, x1, z0, z1)
    return None, None


def room_lamps(roots, rect, storey):
    """The lamps lighting a room (the moonlight at its windows is not a lamp)."""
    x0, x1, z0, z1 = rect
    out = []
    for light in next(n for n in roots if n["name"] == "Lighting")["children"]:
        fields = next((c["fields"] for c in light.get("components", []) if c["type"] == "Light"), None)
        if not fields or fields["type"] != "Point" or "position" not in light:
            continue
        x, y, z = light["position"]
        if x0 < x < x1 and z0 < z < z1 and storey < y < storey + 3.0:
            out.append(fields)
    return out


def glow(window, lamps):
    """The lamplight in a window's glass, seen only from outside: a quad facing out, just inside the
    pane, unlit (it costs no light), in the colour of the room's lamps and as strong as they are
    together."""
    x, y, z = window["position"]
    along_x = window["rotation"][1] == 0
    # Which way is out: away from the house's middle.
    out_sign = (1 if z > 0 else -1) if along_x else (1 if x > 0 else -1)
    inset = 0.05 * out_sign
    pos = (x, y + 0.6, z - inset) if along_x else (x - inset, y + 0.6, z)
    # The quad faces -Z unturned (it is culled from behind); turn it to face out.
    ry = (0 if out_sign < 0 else 180) if along_x else (90 if out_sign < 0 else -90)
    power = min(1.0, sum(f["intensity"] for f in lamps) / (1.2 * lg.LAMP_SCALE))
    r, g, b, _ = [sum(f["color"][i] for f in lamps) / len(lamps) for i in range(4)]
    # Kept below white, or the picture's curve washes the warmth out of it.
    colour = [round(c * k * (0.8 + 0.2 * power), 3) for c, k in ((r, 0.62), (g, 0.5), (b, 0.35))] + [1]
    return lg.node("LitPane", pos, (0, ry, 0), (1.2, 1.2, 1),
                   [lg.comp("MeshRenderer", mesh="quad", color=colour, unlit=True)])


def lit_windows(roots, windows):
    out = []
    for window in windows:
        x, y, z = window["position"]
        storey = storey_of(y)
        if storey is None or abs(x) > 10.01 or abs(z) > 7.01:
            continue  # the garage's and the shed's windows: their bulbs are seen through the glass
        nudge = (0, 0.3 if z < 0 else -0.3) if window["rotation"][1] == 0 else (0.3 if x < 0 else -0.3, 0)
        _, rect = room_at(x + nudge[0], z + nudge[1], storey)
        lamps = room_lamps(roots, rect, storey) if rect else []
        if lamps:
            out.append(glow(window, lamps))
    return out

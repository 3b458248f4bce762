"""The second pass of dressing: what the rooms still lacked to read as what they are (the kitchen's
table, the shed's bench, the boiler, the loft's sheeted furniture, the shrine's altar), cobwebs in the
corners, curtains at the house's windows, posts along the fences, and the grounds' landmarks (the
hanging tree, the cliff path, the gate, the cave mouth).

Every solid prop goes through the same `place` as the first pass, so it keeps clear of the places
the game needs.
"""
import math

import levelgen as lg

STONE = {"color": [0.5, 0.5, 0.48, 1], "texture": "stone", "tiling": [1, 1]}
BARK = {"color": [0.35, 0.28, 0.22, 1], "texture": "bark", "tiling": [1, 1]}
# Pale threads that catch what little light there is.
WEB = {"color": [0.85, 0.85, 0.82, 0.9], "texture": "cobweb", "transparent": True, "specular": 0.0,
       "emission": [0.5, 0.5, 0.48], "emissionStrength": 0.12}
WEB_REACH = 0.7  # metres between the web's ends on its two walls


def instance(name, pos, ry=0, label=None):
    """A prop with nothing to keep clear of (no collider, or standing where nobody walks)."""
    n = {"instance": "E/Props/" + name, "name": label or name, "position": lg.r(pos)}
    if ry:
        n["rotation"] = [0, ry, 0]
    return n


def rooms(place):
    g, f1, b, a = lg.GROUND, lg.FIRST, lg.BASEMENT, lg.ATTIC
    gf = lg.GARAGE_FLOOR
    return {
        "Kitchen": [
            place("KitchenTable", (-6.85, g, 5.75)),
            instance("Bottles", (-3.9, g + 0.85, 6.55)),
        ],
        "Larder": [
            place("Shelves", (-9.72, g, 2.0), 90),
        ],
        "Hall": [
            place("SideTable", (-2.72, g, 0.8), 90),
        ],
        "Corridor": [
            place("SideTable", (2.72, f1, -6.2), -90),
            instance("Rug", (0, f1, -4.2), 90, label="Runner"),
            instance("PictureFrame", (2.9, f1 + 1.7, -2.0), -90),
        ],
        "Nursery": [
            place("Trunk", (8.0, f1, -6.55)),
            instance("Toys", (5.6, f1, -2.6), 30),
        ],
        "Shrine": [
            instance("AltarDressing", (7.5, f1, 3.6), -90),
            instance("PictureFrame", (9.9, f1 + 1.7, 3.6), -90),
            instance("PictureFrame", (5.0, f1 + 1.7, 6.9), 180),
        ],
        "Loft": [
            place("DustSheet", (8.8, a, -5.8)),
            place("DustSheet", (5.5, a, 6.2), 180),
            place("Trunk", (9.3, a, 1.5), -90),
            place("CardboardBox", (0.5, a, 6.3)),
            place("CardboardBox", (1.2, a, 6.35), 90),
            instance("CardboardBox", (0.8, a + 0.47, 6.3), label="BoxOnTop"),
            place("CardboardBox", (-3.3, a, -6.4)),
        ],
        "BoilerRoom": [
            place("Boiler", (3.8, b, -1.0), 90),
        ],
        "Storeroom": [
            place("Shelves", (-8.0, b, 6.72), 180),
        ],
        "Garage": [
            place("Tyres", (23.4, gf, -1.0)),
            instance("Cans", (15.05, gf + 0.9, -5.7)),
            instance("Bottles", (21.0, gf + 2.0, 5.6)),
        ],
        "Shed": [
            place("Workbench", (-39.62, 0.1, -29.2), 90),
        ],
    }


def grounds(place):
    return {
        "HangingTree": [instance("HangingTreeLimbs", (-16.0, 0, 26.0))],
        "CliffPath": cliff_path(place),
        "Gate": gate_caps(),
        "CaveMouth": [
            instance("TimberFrame", (-37.9, 0, 27.0)),
            place("Boulder", (-36.6, 0, 23.6), 30),
            place("Boulder", (-36.9, 0, 30.6), -60),
        ],
        "FencePosts": fence_posts(),
    }


def cliff_path(place):
    out = [place("WarningSign", (-18.2, 0, 41.0), 180)]
    # Rope along the edge, broken where the crag stands.
    out += [instance("RopePost", (x, 0, 48.6)) for x in range(-35, -5, 3) if not -34 <= x <= -26]
    out += [place("Boulder", (-12.0, 0, 46.5), 75), place("Boulder", (-6.5, 0, 42.5), 10)]
    # The trodden way from the broken fence to the ladder, for the moon to show.
    for (x0, z0), (x1, z1) in (((-20.9, 40.1), (-19.1, 45.0)), ((-22.6, 45.0), (-19.1, 47.0))):
        out.append(lg.node("Path", ((x0 + x1) / 2, 0.01, (z0 + z1) / 2), None, (x1 - x0, 0.02, z1 - z0),
                           [lg.renderer("trodden")]))
    return out


def gate_caps():
    out = []
    for x in (-3.2, 3.2):
        out.append(lg.box("Cap", (x - 0.26, 3.0, -40.26), (x + 0.26, 3.12, -39.74), None, solid=False,
                          comps=[lg.comp("MeshRenderer", mesh="box", **STONE)]))
        out.append(lg.node("Ball", (x, 3.3, -40.0), None, (0.3, 0.3, 0.3),
                           [lg.comp("MeshRenderer", mesh="sphere", **STONE)]))
    return out


def fence_posts():
    """Posts every ten metres along the inside of the grounds' fence, none in its openings."""
    x0, x1, z0, z1 = lg.GROUNDS
    inset = 0.18
    spots = []
    for x in range(int(x0) + 10, int(x1), 10):
        if abs(x) > 3.5:
            spots.append((x, z0 + inset))
        if abs(x + 20) > 1.5:
            spots.append((x, z1 - inset))
    for z in range(int(z0) + 10, int(z1), 10):
        spots.append((x0 + inset, z))
        if abs(z) > 2:
            spots.append((x1 - inset, z))
    return [lg.node("FencePost", (x, 1.3, z), None, (0.16, 2.6, 0.16), [lg.comp("MeshRenderer", mesh="box", **BARK)])
            for x, z in spots]


# ---------------------------------------------------------------------------------------------
# Cobwebs and curtains

# Corners a web hangs in: (x, ceiling, z) of the corner and which way the room lies from it.
def web_corners():
    g, f1, b, a = lg.GROUND, lg.FIRST, lg.BASEMENT, lg.ATTIC
    gc, fc, bc = lg.FIRST - lg.SLAB, lg.ATTIC - lg.SLAB, lg.GROUND - lg.SLAB
    return [
        ((-9.89, gc, -6.89), (1, 1)), ((-7.39, gc, 6.89), (1, -1)), ((9.89, gc, -6.89), (-1, 1)),
        ((-9.89, gc, 6.89), (1, -1)), ((-2.89, gc, 6.89), (1, -1)),
        ((-9.89, fc, -6.89), (1, 1)), ((9.89, fc, -0.11), (-1, -1)), ((-9.89, fc, 6.89), (1, -1)),
        ((9.89, fc, 6.89), (-1, -1)), ((3.11, fc, 0.11), (1, 1)), ((2.89, fc, 6.89), (-1, -1)),
        ((9.89, bc, -6.89), (-1, 1)), ((-9.89, bc, 6.89), (1, -1)), ((-9.89, bc, -6.89), (1, 1)),
        ((9.89, bc, 6.89), (-1, -1)), ((2.89, bc, -6.89), (-1, 1)),
        ((9.89, lg.ATTIC_ROOF, -6.89), (-1, 1)), ((9.89, lg.ATTIC_ROOF, 6.89), (-1, -1)),
        ((-3.89, lg.ATTIC_ROOF, 6.89), (1, -1)),
        ((-39.89, 2.8, -25.11), (1, -1)), ((-34.11, 2.8, -29.89), (-1, 1)),
        ((23.89, 3.5, 5.89), (-1, -1)), ((14.11, 3.5, 5.89), (1, -1)),
        ((-38.1, 2.6, 26.05), (-1, 1)),
    ]


def cobwebs():
    """A web strung across each corner under the ceiling, facing into the room: the walls and the
    ceiling hide what lies beyond them, the part hanging between the two walls shows."""
    out = []
    for (x, y, z), (dx, dz) in web_corners():
        # Out from the corner along its diagonal, so the web meets both walls WEB_REACH apart.
        out_x, out_z = dx * WEB_REACH / 2, dz * WEB_REACH / 2
        yaw = round(math.degrees(math.atan2(dx, dz)))
        # A quad shows one face: a mirrored twin shows the other, the threads in the same place.
        out += [lg.node("Cobweb", (x + out_x, y - 0.01, z + out_z), (0, yaw, 0),
                        (mirror * 2 * WEB_REACH, 2 * WEB_REACH, 1), [lg.comp("MeshRenderer", mesh="quad", **WEB)])
                for mirror in (1, -1)]
    return out


def curtains(roots, walk, find):
    """Curtains on a rail inside each of the house's windows."""
    out = []
    for path, n in walk([find(roots, "House")]):
        if not n["name"].endswith("Sill") or "scale" not in n:
            continue
        (x, y, z), (sx, sy, sz) = n["position"], n["scale"]
        if sy < 0.6 or abs(max(sx, sz) - 1.2) > 1e-3:
            continue
        top = y + sy / 2 + 1.3
        if sx > sz:  # a wall along x: the room lies towards the house's middle
            inward = -1 if z > 0 else 1
            out.append(instance("Curtains", (x, top, z + inward * 0.14), 0 if inward > 0 else 180))
        else:
            inward = -1 if x > 0 else 1
            out.append(instance("Curtains", (x + inward * 0.14, top, z), 90 if inward > 0 else -90))
    return out

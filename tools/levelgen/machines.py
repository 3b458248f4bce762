"""The car, the generator and the transformer as machines with parts.

Each machine's object keeps the behaviour, colliders and place the game and its stations rely on; its
plain box look gives way to a template of parts hung under it (undoing the object's stretch). The
car's single box collider becomes a body and a cabin, so the player bumps into what is drawn.
"""
import math

import levelgen as lg
from inside import inside_box

IRON = {"color": [0.08, 0.07, 0.07, 1], "specular": 0.4, "shininess": 30}
CABLE = {"color": [0.04, 0.04, 0.04, 1], "specular": 0.2}
SIGN = {"color": [0.8, 0.75, 0.6, 1], "texture": "danger", "tiling": [1, 1]}
YARD_MESH = {"texture": "chainlink", "color": [0.6, 0.62, 0.64, 1], "tiling": [4, 4], "worldMapping": True,
             "transparent": True}
POLES = [(23.0, -37.4), (37.5, -38.6)]  # the line comes along the south fence to the yard


def find_path(roots, path):
    nodes, node = roots, None
    for name in path.split("/"):
        node = next(n for n in nodes if n["name"] == name)
        nodes = node.get("children", [])
    return node


def drop_look(node):
    node["components"] = [c for c in node["components"] if c["type"] != "MeshRenderer"]


def hang_template(node, template, ry=0):
    """The template under `node`, its origin at the middle of the node's foot."""
    (x, y, z), (_, sy, _) = node["position"], node["scale"]
    child = {"instance": "E/Props/" + template, "name": template, "position": [x, y - sy / 2, z]}
    if ry:
        child["rotation"] = [0, ry, 0]
    node.setdefault("children", []).append(inside_box(node, child))


def local_box(node, lo, hi):
    """A box collider covering world `lo`..`hi`, in the units of `node` (scaled to its size)."""
    (px, py, pz), size = node["position"], node["scale"]
    centre = [((a + b) / 2 - p) / s for a, b, p, s in zip(lo, hi, (px, py, pz), size)]
    extent = [(b - a) / s for a, b, s in zip(lo, hi, size)]
    return lg.comp("BoxCollider", center=lg.r(centre), size=lg.r(extent))


def dress_car(car):
    (x, y, z), (sx, sy, sz) = car["position"], car["scale"]
    floor = y - sy / 2
    drop_look(car)
    car["components"] = [c for c in car["components"] if c["type"] != "BoxCollider"]
    car["components"] += [
        local_box(car, (x - sx / 2, floor, z - sz / 2), (x + sx / 2, floor + 0.95, z + sz / 2)),
        local_box(car, (x - 0.95, floor + 0.95, z - 0.95), (x + 0.95, floor + 1.46, z + 1.7)),
    ]
    hang_template(car, "Car")


def sloped(name, a, b, thickness, fields):
    """A straight run (a cable) from world point `a` to `b` in a vertical plane along z."""
    (ax, ay, az), (bx, by, bz) = a, b
    dy, dz = by - ay, bz - az
    # The run lies along the box's own z: tilted about x until that points from a to b.
    tilt = math.degrees(math.atan2(-dy, dz))
    return {"name": name, "position": lg.r(((ax + bx) / 2, (ay + by) / 2, (az + bz) / 2)),
            "rotation": lg.r((tilt, 0, 0)), "scale": lg.r((thickness, thickness, math.hypot(dy, dz))),
            "components": [lg.comp("MeshRenderer", mesh="box", **fields)]}


def level_run(name, a, b, thickness, fields):
    """A straight run between two points at the same height along x."""
    (ax, ay, az), (bx, _, bz) = a, b
    return {"name": name, "position": lg.r(((ax + bx) / 2, ay, (az + bz) / 2)),
            "rotation": lg.r((0, -math.degrees(math.atan2(bz - az, bx - ax)), 0)),
            "scale": lg.r((math.hypot(bx - ax, bz - az), thickness, thickness)),
            "components": [lg.comp("MeshRenderer", mesh="box", **fields)]}


def power_line(transformer):
    """Poles along the south fence and the cables from the near pole's arm to the bushings."""
    (x, y, z), (_, sy, _) = transformer["position"], transformer["scale"]
    top = y - sy / 2 + 2.17
    parts = [{"instance": "E/Props/PowerPole", "name": "PowerPole", "position": [px, 0, pz]} for px, pz in POLES]
    (nx, nz), (fx, fz) = POLES
    for dx in (-0.8, 0.0, 0.8):
        parts.append(sloped("Cable", (x + dx, top, z - 0.3), (nx + dx, 6.95, nz), 0.025, CABLE))
        parts.append(level_run("Cable", (nx + dx, 6.95, nz), (fx + dx, 6.95, fz), 0.025, CABLE))
    return parts


def yard_fence(roots):
    """The yard's sheets become a chain-link mesh on posts, with a warning sign on the gate."""
    yard = find_path(roots, "Grounds/TransformerYard")
    x0, x1, z0, z1 = lg.ENCLOSURE
    for n in yard["children"]:
        if n["name"].startswith("Mesh"):
            # A see-through sheet down the middle of each wall piece, one facing each way (only the
            # one facing the camera is drawn): a blended box is drawn over twice for every pixel.
            drop_look(n)
            turn = 90 if n["scale"][2] > n["scale"][0] else 0
            n.setdefault("children", []).extend(
                {"name": "ChainLink", "rotation": [0, turn + side, 0],
                 "components": [lg.comp("MeshRenderer", mesh="quad", **YARD_MESH)]} for side in (0, 180))
    posts = []
    for i in range(4):
        t = i / 3
        for px, pz in ((x0 + t * (x1 - x0), z0), (x0 + t * (x1 - x0), z1), (x0, z0 + t * (z1 - z0)),
                       (x1, z0 + t * (z1 - z0))):
            posts.append(lg.box("Post", (px - 0.05, 0, pz - 0.05), (px + 0.05, 2.7, pz + 0.05), None, solid=False,
                                comps=[lg.comp("MeshRenderer", mesh="box", **IRON)]))
    gate_z = z1 + 0.12
    posts.append(lg.box("Sign", (22.7, 1.5, gate_z - 0.01), (23.3, 2.0, gate_z + 0.01), None, solid=False,
                        comps=[lg.comp("MeshRenderer", mesh="box", **SIGN)]))
    return posts


def dress(roots):
    dress_car(find_path(roots, "Escapes/Car"))
    generator = find_path(roots, "Machines/GeneratorSet/Generator")
    drop_look(generator)
    hang_template(generator, "DieselGenerator")
    transformer = find_path(roots, "Machines/Transformer/Transformator")
    drop_look(transformer)
    hang_template(transformer, "TransformerTank")
    return [lg.group("PowerLine", power_line(transformer)), lg.group("YardFence", yard_fence(roots))]

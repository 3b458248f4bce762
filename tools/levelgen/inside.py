"""Parts written in world metres, hung under an object whose scale is its size.

Many of the level's objects are boxes whose scale is their size (a lock, a machine, the car): their
children live in those stretched units. These helpers turn a part placed in the world into the
child that shows the same thing, so dressing can be written where it stands.
"""
import levelgen as lg


def part_box(name, lo, hi, fields, mesh="box", rot=None):
    """A drawn box (or other mesh) from world corner `lo` to `hi`."""
    centre = [(a + b) / 2 for a, b in zip(lo, hi)]
    size = [abs(b - a) for a, b in zip(lo, hi)]
    comp = {"type": "MeshRenderer", "fields": dict({"mesh": mesh}, **fields)}
    n = {"name": name, "position": lg.r(centre), "scale": lg.r(size), "components": [comp]}
    if rot:
        n["rotation"] = lg.r(rot)
    return n


def quarter(angle):
    return round(angle / 90) % 2 == 1


def local_scale(world_scale, rot, parent_scale):
    """The child's scale that shows `world_scale` once turned by `rot` under a parent stretched by
    `parent_scale`: a quarter turn swaps which of the parent's axes each of its own lies along."""
    (wx, wy, wz), (sx, sy, sz) = world_scale, parent_scale
    if quarter(rot[1]):
        return wx / sz, wy / sy, wz / sx
    if quarter(rot[2]):
        return wx / sy, wy / sx, wz / sz
    if quarter(rot[0]):
        return wx / sx, wy / sz, wz / sy
    return wx / sx, wy / sy, wz / sz


def inside_box(parent, node):
    """`node`, placed in the world, as a child of `parent` (unturned, scaled to its size). The node
    may be turned by multiples of 90 degrees about one axis, so that it keeps its own shape."""
    rot = node.get("rotation", [0, 0, 0])
    if sum(1 for a in rot if abs(a) > 1e-6) > 1 or any(abs(a / 90 - round(a / 90)) > 1e-6 for a in rot):
        raise ValueError(f"{node['name']}: under a stretched parent only quarter turns about one axis keep the shape")
    (px, py, pz), size = parent["position"], parent["scale"]
    x, y, z = node["position"]
    local = dict(node)
    local["position"] = lg.r(((x - px) / size[0], (y - py) / size[1], (z - pz) / size[2]))
    local["scale"] = lg.r(local_scale(node.get("scale", [1, 1, 1]), rot, size))
    return local

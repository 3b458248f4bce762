#!/usr/bin/env python3
"""Writes the enemies' templates: the two figures (built of primitives) with their agents and
controllers, their ragdolls (limbs on joints), the navigation proxy, the guide, and the four kill
cutscenes with their camera paths. Run it after changing a figure; its output is committed data:

    python3 tools/enemygen/enemygen.py --assets assets
"""
import argparse
import json
import math
import sys
from pathlib import Path


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, **extra):
    n = {"name": name}
    if pos is not None:
        n["position"] = list(pos)
    if rot is not None:
        n["rotation"] = list(rot)
    if scale is not None:
        n["scale"] = list(scale)
    n.update(extra)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


# The built-in capsule and cylinder stand 2 m tall at scale 1 (1 m across); sizes given here are
# the sizes wanted.
TALL_MESHES = {"capsule", "cylinder"}


def mesh(kind, color, pos, scale, rot=None, **more):
    if kind in TALL_MESHES:
        scale = (scale[0], scale[1] / 2, scale[2])
    return node("Mesh", pos, rot, scale, [comp("MeshRenderer", mesh=kind, color=color, **more)])


# Each figure as measurements: heights in metres from the feet, colours as they look (RGBA). The
# skeleton numbers (hip to shoulder) also size the ragdoll and the body's collider; the rest is dress.
FIGURES = {
    "Crone": {
        "hip": 0.72, "leg": 0.72, "legWidth": 0.13, "hunch": 34, "torso": (0.40, 0.50, 0.26), "neck": 0.27,
        "head": 0.25, "arm": 0.62, "reach": 0.78, "shoulder": 0.24, "headForward": 0.07, "headDroop": 0.6,
        "skin": [0.52, 0.54, 0.47, 1], "cloth": [0.14, 0.11, 0.12, 1], "shawl": [0.33, 0.25, 0.29, 1],
        "hair": [0.76, 0.76, 0.72, 1], "apron": [0.50, 0.47, 0.40, 1], "feet": [0.07, 0.06, 0.06, 1],
        "eyes": [1.0, 0.86, 0.42], "dress": "crone", "step": "E/Sounds/Steps/Crone/step",
    },
    "Elder": {
        "hip": 1.02, "leg": 1.02, "legWidth": 0.15, "hunch": 16, "torso": (0.46, 0.68, 0.27), "neck": 0.4,
        "head": 0.27, "arm": 0.86, "reach": 1.08, "shoulder": 0.3, "headForward": 0.06, "headDroop": 0.35,
        "skin": [0.50, 0.52, 0.46, 1], "cloth": [0.17, 0.16, 0.14, 1], "shawl": [0.11, 0.11, 0.10, 1],
        "hair": [0.66, 0.66, 0.63, 1], "shirt": [0.44, 0.42, 0.36, 1], "feet": [0.32, 0.31, 0.28, 1],
        "eyes": [1.0, 0.55, 0.38], "dress": "elder", "step": "E/Sounds/Steps/Elder/step",
    },
}

SOCKET = [0.05, 0.04, 0.04, 1]
STAIN = [0.24, 0.08, 0.06, 1]


def cloth(kind, color, pos, scale, rot=None):
    """A piece of clothing: the cloth texture at a scale that shows its weave at arm's length."""
    return mesh(kind, color, pos, scale, rot, texture="cloth", tiling=[2, 2], specular=0.05)


def face(f):
    """Sunken sockets with the eyes glowing deep in them, a nose and a mouth that hangs open."""
    h = f["head"]
    parts = []
    for side, x in (("L", -0.045), ("R", 0.045)):
        parts.append(mesh("sphere", SOCKET, (x, h * 0.59, h * 0.41), (0.075, 0.055, 0.045)))
        parts.append(node("EyeGlow" + side, (x, h * 0.58, h * 0.45), None, (0.045, 0.032, 0.03),
                          [comp("MeshRenderer", mesh="sphere", color=[1, 1, 1, 1], emission=f["eyes"],
                                emissionStrength=4.0)]))
    if f["dress"] == "crone":
        # A long hooked nose and a thin slit of a mouth.
        parts.append(mesh("capsule", f["skin"], (0, h * 0.46, h * 0.45), (0.035, 0.1, 0.04), (-35, 0, 0)))
        parts.append(mesh("box", SOCKET, (0, h * 0.3, h * 0.38), (0.07, 0.015, 0.02)))
    else:
        # The jaw hangs: a dark open mouth in a long face, ears standing off a bald skull.
        parts.append(mesh("box", f["skin"], (0, h * 0.47, h * 0.43), (0.03, 0.07, 0.04)))
        parts.append(mesh("sphere", SOCKET, (0, h * 0.26, h * 0.36), (0.07, 0.08, 0.03)))
        parts.append(mesh("sphere", f["skin"], (0, h * 0.14, h * 0.2), (h * 0.5, h * 0.3, h * 0.5)))
        for x in (-1, 1):
            parts.append(mesh("sphere", f["skin"], (x * h * 0.41, h * 0.55, 0), (0.03, 0.08, 0.055)))
    return parts


def hair(f):
    h = f["head"]
    if f["dress"] == "crone":
        # Long grey strands hang from a thin cap down to the shoulders, round the back and sides.
        strands = [node("Hair", (0, h * 0.75, -0.03), None, (h * 0.86, h * 0.6, h * 0.86),
                        [comp("MeshRenderer", mesh="sphere", color=f["hair"])])]
        for i, (angle, length) in enumerate(((-110, 0.34), (-80, 0.27), (-150, 0.38), (180, 0.4), (150, 0.36),
                                             (115, 0.3), (85, 0.25), (-165, 0.33), (165, 0.37))):
            a = math.radians(angle)
            x, z = 0.105 * math.sin(a), 0.11 * math.cos(a)
            strands.append(mesh("capsule", f["hair"], (x, h * 0.62 - length / 2, z), (0.026, length, 0.02),
                                (4 * (i % 3 - 1), 0, 6 * (1 if x < 0 else -1))))
        return strands
    # A bald crown with a ragged fringe round the back.
    return [node("Hair", (0, h * 0.5, -0.06), None, (h * 0.84, h * 0.32, h * 0.6),
                 [comp("MeshRenderer", mesh="sphere", color=f["hair"])])]


def head(f, with_eye):
    h = f["head"]
    parts = [mesh("sphere", f["skin"], (0, h * 0.55, 0.02), (h * 0.8, h, h * 0.85), specular=0.04)] + hair(f) + face(f)
    if with_eye:
        parts.append(node("Eye", (0, h * 0.58, h * 0.45)))
    return parts


def hand(f):
    """A bony hand with long fingers, hanging open."""
    w, arm = f["legWidth"] * 0.8, f["reach"]
    fingers = [mesh("capsule", f["skin"], (x, -arm * 0.13, 0.005), (0.02, arm * 0.2, 0.02), (-12, 0, z))
               for x, z in ((-0.027, 6), (-0.009, 2), (0.009, -2), (0.027, -6))]
    return node("Hand", (0, -arm * 0.72, 0.02), None, None, None,
                [mesh("capsule", f["skin"], (0, 0, 0), (w * 0.75, arm * 0.14, w * 0.45), specular=0.04)] + fingers)


def limbs(f):
    """Arms: children of the body, hanging from the shoulders down past the knees (longer than the
    ragdoll's, whose limbs keep the sizes of their colliders)."""
    w, t = f["legWidth"] * 0.7, f["torso"]
    sleeve = f["shawl"]
    # They hang a little forward of straight down, as if reaching.
    return [node(name, (x, t[1] * 0.86, 0), (-f["hunch"] - 9, 0, 0), None, None, [
        cloth("capsule", sleeve, (0, -f["reach"] * 0.3, 0), (w * 1.15, f["reach"] * 0.62, w * 1.15)),
        hand(f),
    ]) for name, x in (("ArmL", -f["shoulder"]), ("ArmR", f["shoulder"]))]


def hem(radius_x, radius_z, y, color, lengths):
    """A torn hem: strips of cloth of uneven length hanging round the bottom edge of a skirt."""
    strips = []
    for i, length in enumerate(lengths):
        a = 2 * math.pi * (i + 0.3 * (i % 2)) / len(lengths)
        strips.append(cloth("box", color, (radius_x * math.sin(a), y - length / 2, radius_z * math.cos(a)),
                            (0.09, length, 0.02), (5 * (i % 3 - 1), math.degrees(a), 0)))
    return strips


def trunk(color, t):
    """A square waist that meets the skirt or the coat, under round sloping shoulders."""
    return [cloth("box", color, (0, -t[1] * 0.2, 0), (t[0] * 0.92, t[1] * 0.6, t[2])),
            cloth("capsule", color, (0, t[1] * 0.12, 0), (t[0], t[1] * 0.7, t[2]))]


def crone_clothes(f):
    """A bodice under a shawl with a point down the back over the hump, a bell skirt with a torn hem,
    and a stained apron."""
    t = f["torso"]
    torso = [
        *trunk(f["cloth"], t),
        mesh("sphere", f["shawl"], (0, t[1] * 0.22, -t[2] * 0.3), (t[0] * 0.85, t[1] * 0.55, t[2] * 0.95)),
        cloth("sphere", f["shawl"], (0, t[1] * 0.3, -0.01), (t[0] + 0.16, t[1] * 0.5, t[2] + 0.16)),
        cloth("box", f["shawl"], (0, t[1] * 0.02, -(t[2] / 2 + 0.05)), (0.3, 0.3, 0.02), (0, 0, 45)),
        cloth("box", f["shawl"], (-0.09, 0.0, t[2] / 2 + 0.045), (0.07, t[1] * 0.55, 0.02), (0, 0, 8)),
        cloth("box", f["shawl"], (0.09, -0.02, t[2] / 2 + 0.045), (0.07, t[1] * 0.6, 0.02), (0, 0, -6)),
    ]
    skirt = [
        cloth("cylinder", f["cloth"], (0, -0.14, 0), (0.44, 0.32, 0.36)),
        cloth("cylinder", f["cloth"], (0, -0.43, 0), (0.54, 0.3, 0.48)),
        cloth("cylinder", f["apron"], (0, -0.01, 0), (0.46, 0.05, 0.38)),
        cloth("box", f["apron"], (0, -0.27, 0.25), (0.3, 0.46, 0.015), (-3, 0, 0)),
        mesh("box", STAIN, (0.05, -0.33, 0.26), (0.12, 0.1, 0.01), (0, 0, 20)),
    ] + hem(0.25, 0.22, -0.57, f["cloth"], (0.09, 0.05, 0.11, 0.07, 0.1, 0.04, 0.08, 0.11, 0.06, 0.09, 0.05, 0.1))
    # The skirt hangs straight down from the hips however far the body is bent.
    return torso, node("Skirt", (0, -0.02, 0), (-f["hunch"], 0, 0), None, None, skirt)


def elder_clothes(f):
    """A long black coat over a dirty shirt, its tails flaring to a torn hem below the knees."""
    t = f["torso"]
    torso = [
        *trunk(f["shawl"], t),
        cloth("box", f["shirt"], (0, t[1] * 0.2, t[2] / 2 + 0.004), (0.13, t[1] * 0.55, 0.01)),
        mesh("sphere", f["shawl"], (0, t[1] * 0.3, -t[2] * 0.35), (t[0] * 0.7, t[1] * 0.4, t[2] * 0.6)),
    ]
    tails = [
        cloth("cylinder", f["shawl"], (0, -0.16, 0), (0.46, 0.34, 0.34)),
        cloth("cylinder", f["shawl"], (0, -0.45, 0), (0.54, 0.3, 0.5)),
    ] + hem(0.25, 0.23, -0.59, f["shawl"], (0.1, 0.16, 0.07, 0.13, 0.18, 0.06, 0.12, 0.15, 0.08, 0.14))
    return torso, node("CoatTails", (0, -0.02, 0), (-f["hunch"], 0, 0), None, None, tails)


def leg(f, name, x):
    """A leg from the hip down, with the foot the footsteps sound from."""
    shoe = mesh("box", f["feet"], (0, 0, 0.05), (f["legWidth"] * 1.05, 0.07, f["legWidth"] * 2.0))
    return node(name, (x, f["hip"], 0), None, None, None, [
        cloth("capsule", f["cloth"], (0, -f["leg"] / 2, 0), (f["legWidth"], f["leg"], f["legWidth"])),
        node("Foot", (0, -f["leg"] + 0.035, 0), None, None, None, [shoe]),
    ])


def figure(f, with_eye=True):
    """The bones the walk and idle clips move: LegL, LegR, Body (with Head, ArmL, ArmR)."""
    t = f["torso"]
    torso, skirt = crone_clothes(f) if f["dress"] == "crone" else elder_clothes(f)
    body_parts = [
        # The torso leans from the hips: the hunch of the old woman, the stoop of the old man; the
        # head juts forward of the shoulders and hangs a little.
        node("Torso", (0, t[1] / 2, 0), None, None, None, torso),
        node("Head", (0, t[1] - 0.01, 0.03 + f["headForward"]), (-f["hunch"] * f["headDroop"], 0, 0), None, None,
             head(f, with_eye)),
    ] + limbs(f) + [skirt]
    body = node("Body", (0, f["hip"], 0), (f["hunch"], 0, 0), None, None, body_parts)
    return [leg(f, "LegL", -0.1), leg(f, "LegR", 0.1), body]


def enemy(name, cls):
    f = FIGURES[name]
    height = f["hip"] + f["torso"][1] + f["head"]
    # The solid body leans with the figure so the eye stays inside it: the sight ray never starts
    # outside its own body and hits it.
    lean = 0.22 if f["hunch"] > 20 else 0.0
    body = node("Body", (0, 0, 0), None, None, [
        comp("CapsuleCollider", radius=0.34, height=height, center=[0, height / 2, lean]),
        # A wider trigger round the body: doors and the other enemy notice it.
        comp("CapsuleCollider", isTrigger=True, radius=0.55, height=height, center=[0, height / 2, lean]),
        comp("BotControllerBody", _botController={"ref": ""}),
    ], tag="Enemy", layer="Enemy")
    root = node(f"BotEnemyZombie{name}", comps=[
        # The two never steer round each other: meeting head-on in a doorway, avoiding agents stand
        # each waiting for the other to give way, for good.
        comp("NavMeshAgent", speed=2.7, acceleration=10, angularSpeed=240, stoppingDistance=0.3, radius=0.35,
             height=height, obstacleAvoidanceType=0),
        comp("Animator", controller="Enemy/Zombie" + name),
        comp(cls, animator={"ref": ""}, _eye={"ref": "Figure/Body/Head/Eye"}),
        # The walk clip calls it as each foot comes down.
        comp("BotFootsteps", _Sound=f["step"], _FootL={"ref": "Figure/LegL/Foot"}, _FootR={"ref": "Figure/LegR/Foot"}),
    ], children=[node("Figure", comps=None, children=figure(f)), body], tag="Enemy", layer="Enemy")
    return root


# The clips move the figure's bones by offsets from its pose; the body is named by path, since the
# enemy's collider object is called "Body" too.
BODY = "Figure/Body"


def keyed(target, prop, keys):
    """A looping track; keys as (time, value) in seconds, smooth so each key is a turning point."""
    return {"target": target, "property": prop, "interpolation": "smooth", "relative": True,
            "keys": [[round(t, 4), [round(v, 4) for v in value]] for t, value in keys]}


def strides(period, count, keys, extra=()):
    """Keys of one stride (times as fractions of the stride) repeated `count` times, with `extra`
    (time, value) keys laid over them; the result is sorted and ends where it began."""
    out = [(period * (k + u), v) for k in range(count) for u, v in keys if u < 1.0]
    out += list(extra)
    out.sort(key=lambda kv: kv[0])
    return out + [(period * count, keys[0][1])]


def crone_walk():
    """A limp on the right leg: a long stride on the good left leg, a short stiff drag of the right
    with the toes turned out, the body dropping and lurching onto the bad side at each of its steps;
    every other stride the head jerks round."""
    p, n = 0.66, 2
    right_step = 0.56
    tracks = [
        keyed("LegL", "rotation", strides(p, n, [(0, [-22, 0, 0]), (right_step, [20, 0, 0])])),
        keyed("LegR", "rotation", strides(p, n, [(0, [12, 8, 0]), (0.3, [5, 8, 0]), (right_step, [-9, 8, 0])])),
        keyed(BODY, "position", strides(p, n, [(0, [0, -0.015, 0]), (0.28, [0, 0.02, 0]),
                                               (right_step, [0, -0.05, 0]), (0.78, [0, -0.01, 0])])),
        keyed(BODY, "rotation", strides(p, n, [(0, [2, -4, 2]), (0.28, [0, 0, 3]), (right_step, [6, 5, -7]),
                                               (0.78, [3, 2, -3])])),
        keyed("Head", "rotation", strides(p, n, [(0, [4, 0, 0]), (0.3, [0, 0, 0]), (right_step, [8, 0, -4])],
                                          [(p * 0.7, [6, 0, -4]), (p * 0.73, [2, 16, 7]), (p * 0.88, [4, 7, 2])])),
        keyed("ArmL", "rotation", strides(p, n, [(0, [10, 0, -3]), (right_step, [-14, 0, -3])])),
        keyed("ArmR", "rotation", strides(p, n, [(0.1, [-4, 0, 5]), (0.66, [8, 0, 2])])),
    ]
    return walk_clip(p, n, tracks, [0, right_step])


def elder_walk():
    """A heavy shuffle: short low steps, the whole weight thrown from one side to the other, the head
    hanging and lagging behind the sway; once in two strides it snaps sideways."""
    p, n = 0.84, 2
    tracks = [
        keyed("LegL", "rotation", strides(p, n, [(0, [-17, 0, 0]), (0.5, [15, 0, 0])])),
        keyed("LegR", "rotation", strides(p, n, [(0, [15, 0, 0]), (0.5, [-17, 0, 0])])),
        keyed(BODY, "position", strides(p, n, [(0, [0, -0.03, 0]), (0.25, [0, 0.005, 0]), (0.5, [0, -0.03, 0]),
                                               (0.75, [0, 0.005, 0])])),
        keyed(BODY, "rotation", strides(p, n, [(0, [4, -3, 3]), (0.25, [1, 0, 5]), (0.5, [4, 3, -3]),
                                               (0.75, [1, 0, -5])])),
        keyed("Head", "rotation", strides(p, n, [(0, [6, 0, -3]), (0.25, [3, 0, -5]), (0.5, [6, 0, 3]),
                                                 (0.75, [3, 0, 5])],
                                          [(p * 1.38, [3, 0, 5]), (p * 1.41, [-6, -10, 14]), (p * 1.6, [2, -4, 8])])),
        keyed("ArmL", "rotation", strides(p, n, [(0, [3, 0, 0]), (0.5, [-11, 0, 0])])),
        keyed("ArmR", "rotation", strides(p, n, [(0.05, [-10, 0, 0]), (0.55, [4, 0, 0])])),
    ]
    return walk_clip(p, n, tracks, [0, 0.5])


def walk_clip(period, count, tracks, foot_times):
    """Each foot as it comes down calls the enemy's footsteps with its side (0 left, 1 right)."""
    events = [{"time": round(period * (k + u), 4), "target": "", "operation": "_Step", "argument": foot}
              for k in range(count) for foot, u in enumerate(foot_times)]
    return {"length": period * count, "loop": True, "tracks": tracks, "events": events}


def crone_idle():
    """Stands breathing, swaying on the bad leg and looking slowly round, until the head jerks aside
    and hangs there a moment; the right hand twitches."""
    p = 4.0
    return {"length": p, "loop": True, "tracks": [
        keyed(BODY, "rotation", [(0, [0, 0, -2.5]), (p * 0.5, [1.5, 0, 2.5]), (p, [0, 0, -2.5])]),
        keyed(BODY, "scale", [(0, [1, 1, 1]), (p * 0.25, [1, 1.02, 1]), (p * 0.5, [1, 1, 1]), (p * 0.75, [1, 1.02, 1]),
                              (p, [1, 1, 1])]),
        keyed("Head", "rotation", [(0, [0, -12, 0]), (p * 0.6, [0, 10, 0]), (p * 0.62, [4, 16, 18]),
                                   (p * 0.8, [3, 12, 14]), (p, [0, -12, 0])]),
        keyed("ArmL", "rotation", [(0, [0, 0, -3]), (p * 0.5, [0, 0, 3]), (p, [0, 0, -3])]),
        keyed("ArmR", "rotation", [(0, [0, 0, 3]), (p * 0.3, [0, 0, 2]), (p * 0.32, [-10, 0, 6]), (p * 0.45, [0, 0, 2]),
                                   (p, [0, 0, 3])]),
    ]}


def elder_idle():
    """Heavy breaths that rock the stooped body, the head lolling from one shoulder towards the other
    and snapping back; the long arms swing a little with the rocking."""
    p = 4.6
    return {"length": p, "loop": True, "tracks": [
        keyed(BODY, "rotation", [(0, [-1.5, 0, 0]), (p * 0.5, [2.5, 0, 1.5]), (p, [-1.5, 0, 0])]),
        keyed(BODY, "scale", [(0, [1, 1, 1]), (p * 0.3, [1.02, 1.025, 1.02]), (p * 0.55, [1, 1, 1]),
                              (p * 0.8, [1.02, 1.025, 1.02]), (p, [1, 1, 1])]),
        keyed("Head", "rotation", [(0, [4, 0, -6]), (p * 0.45, [6, 4, 10]), (p * 0.47, [-2, -15, 2]),
                                   (p * 0.7, [2, -8, -2]), (p, [4, 0, -6])]),
        keyed("ArmL", "rotation", [(0, [3, 0, -2]), (p * 0.5, [-3, 0, -1]), (p, [3, 0, -2])]),
        keyed("ArmR", "rotation", [(0, [-3, 0, 1]), (p * 0.5, [3, 0, 2]), (p, [-3, 0, 1])]),
    ]}


def controller(name):
    walk, idle = (crone_walk(), crone_idle()) if name == "Crone" else (elder_walk(), elder_idle())
    return {
        "parameters": {"idle": True, "walk": False},
        "defaultState": "idle",
        "states": [{"name": "idle", "clip": idle}, {"name": "walk", "clip": walk}],
        "transitions": [
            {"from": "any", "to": "walk", "when": {"walk": True}, "fade": 0.25},
            {"from": "any", "to": "idle", "when": {"idle": True, "walk": False}, "fade": 0.3},
        ],
    }


def ragdoll(name):
    """Pelvis (the root body) with torso, head, arms and legs on cone-twist joints; knees and elbows fold."""
    f = FIGURES[name]
    t = f["torso"]
    w = f["legWidth"]
    def part(pname, pos, size, color, shape="capsule", mass=6.0, joints=(), children=()):
        collider = (comp("BoxCollider", size=list(size)) if shape == "box" else
                    comp("CapsuleCollider", radius=max(size[0], size[2]) / 2, height=size[1]))
        # The "Ragdoll" layer: the player walks through the limbs instead of stumbling on them.
        return node(pname, pos, None, None,
                    [comp("Rigidbody", mass=mass, angularDrag=0.4, drag=0.05), collider] + list(joints),
                    [mesh(shape, color, (0, 0, 0), size)] + list(children), layer="Ragdoll")

    def cone(parent, anchor, axis, s1=40, s2=40, tw=15):
        return comp("ConeTwistJoint", connectedBody={"ref": parent}, anchor=anchor, axis=axis, swingSpan1=s1,
                    swingSpan2=s2, twistSpan=tw)

    def hinge(parent, anchor, low=0, high=120):
        return comp("HingeJoint", connectedBody={"ref": parent}, anchor=anchor, axis=[1, 0, 0], lowerLimit=low,
                    upperLimit=high)

    hip = f["hip"]
    thigh, shin = f["leg"] * 0.5, f["leg"] * 0.5
    upper, fore = f["arm"] * 0.5, f["arm"] * 0.5
    sh_y = hip + t[1] * 0.9
    parts = [
        part("Torso", (0, hip + t[1] * 0.55, 0), (t[0], t[1] * 0.8, t[2]), f["shawl"], "box", 14,
             [cone("", [0, -t[1] * 0.4, 0], [0, 1, 0], 25, 25, 10)]),
        part("Head", (0, hip + t[1] + f["head"] * 0.55, 0.02), (f["head"] * 0.8, f["head"], f["head"] * 0.85),
             f["skin"], "box", 4, [cone("Torso", [0, -f["head"] * 0.5, 0], [0, 1, 0], 35, 35, 30)],
             [node("Hair", (0, f["head"] * 0.2, -0.03), None, (f["head"] * 0.86, f["head"] * 0.6, f["head"] * 0.86),
                   [comp("MeshRenderer", mesh="sphere", color=f["hair"])])]),
    ]
    for side, x in (("L", -1), ("R", 1)):
        parts += [
            part(f"UpperArm{side}", (x * f["shoulder"], sh_y - upper / 2, 0), (w * 0.8, upper, w * 0.8), f["shawl"],
                 mass=2, joints=[cone("Torso", [0, upper / 2, 0], [0, -1, 0], 70, 70, 20)]),
            part(f"ForeArm{side}", (x * f["shoulder"], sh_y - upper - fore / 2, 0), (w * 0.75, fore, w * 0.75),
                 f["skin"], mass=1.5, joints=[hinge(f"UpperArm{side}", [0, fore / 2, 0], -130, 0)]),
            part(f"Thigh{side}", (x * 0.1, hip - thigh / 2, 0), (w, thigh, w), f["cloth"], mass=7,
                 joints=[cone("", [0, thigh / 2, 0], [0, -1, 0], 50, 30, 15)]),
            part(f"Shin{side}", (x * 0.1, hip - thigh - shin / 2, 0), (w * 0.9, shin, w * 0.9), f["cloth"], mass=4,
                 joints=[hinge(f"Thigh{side}", [0, shin / 2, 0], 0, 130)]),
        ]
    pelvis = node(f"BotEnemyZombie{name}RagDoll", None, None, None, [
        comp("Rigidbody", mass=10, angularDrag=0.4, drag=0.05),
        comp("BoxCollider", size=[t[0], 0.22, t[2]], center=[0, hip, 0]),
        comp("BotEnemyRagDoll", _Body={"ref": ""}, _TimeWait=60),
        # Heard more than seen: a body falling somewhere near.
        comp("Caption", _Row=171, _OutOfSightOnly=True),
    ], [mesh("box", f["cloth"], (0, hip, 0), (t[0], 0.22, t[2])), ragdoll_skirt(f)] + parts, layer="Ragdoll")
    return pelvis


def ragdoll_skirt(f):
    """The skirt or the coat's tails, fallen with the pelvis."""
    color = f["cloth"] if f["dress"] == "crone" else f["shawl"]
    return cloth("cylinder", color, (0, f["hip"] - 0.22, 0), (0.5, 0.44, 0.42))


def helper():
    return node("BotHelper", comps=[
        comp("NavMeshAgent", speed=3.3, acceleration=10, angularSpeed=240, radius=0.35, height=1.7,
             obstacleAvoidanceType=0),
        comp("BotHelper"),
    ])


def guide():
    return node("BotSearchObject", comps=[comp("BotSearchObject", movementSpeed=5, maxDistanceFromPlayer=3)],
                children=[node("Glow", (0, 0.9, 0), None, (0.18, 0.18, 0.18),
                               [comp("MeshRenderer", mesh="sphere", color=[0.6, 0.9, 1, 1], emission=[0.4, 0.8, 1],
                                     emissionStrength=2.5, unlit=True)]),
                          node("Light", (0, 0.9, 0), None, None,
                               [comp("Light", type="Point", color=[0.55, 0.8, 1, 1], intensity=1.2, range=4)])])


# The kill cutscenes: the enemy's figure lunges at a camera standing where the player stood; in the
# second of each the camera is knocked over 2.4 s in. (length, blood start, end, count)
KILLS = {
    "CroneZombieKill0": ("Crone", 5.2, (1.2, 4.8, 5), None),
    "CroneZombieKill1": ("Crone", 5.0, (1.0, 4.6, 4), "CroneZombieKill1Camera"),
    "ElderZombieKill0": ("Elder", 5.2, (1.4, 4.9, 5), None),
    "ElderZombieKill1": ("Elder", 8.0, (1.8, 7.4, 7), "ElderZombieKill1Camera"),
}


def kill_cutscene(name):
    who, length, (start, end, count), knock = KILLS[name]
    f = FIGURES[who]
    eye_y = f["hip"] + f["torso"][1] + f["head"] * 0.5
    cam_comps = [comp("Camera", fieldOfView=58, nearClip=0.03, farClip=60, depth=20,
                      backgroundColor=[0.01, 0.01, 0.015, 1], cullingMask="Everything"),
                 comp("AudioListener")]
    if knock:
        cam_comps.append(comp(knock))
    return node(name, comps=[comp("Animator", clip="Kills/" + name),
                             comp("KillsAddBlood", _startTime=start, _endTime=end, _Count=count)], children=[
        # The enemy stands at the root facing +Z; the camera is the player, two and a half metres ahead.
        node("Killer", (0, 0, 0), None, None, [comp("Animator", controller="Enemy/Zombie" + who)],
             figure(f, with_eye=False)),
        node("Camera", (0, 1.45, 2.6), (0, 180, 0), None, cam_comps),
        node("Focus", (0, eye_y, 0)),
        node("Lamp", (0.6, 2.2, 1.6), None, None, [comp("Light", type="Point", color=[1, 0.72, 0.5, 1],
                                                        intensity=1.6, range=6, flicker=0.15, flickerSpeed=9)]),
    ])


def kill_clip(name):
    who, length, _, knock = KILLS[name]
    lunge = 1.0 if who == "Crone" else 1.1
    tracks = [
        {"target": "Killer", "property": "position", "interpolation": "smooth",
         "keys": [[0, [0, 0, 0]], [0.9, [0, 0, 0.2]], [1.4, [0, 0, lunge]], [length, [0, 0, lunge]]]},
        {"target": "Killer/Body", "property": "rotation", "interpolation": "smooth", "relative": True,
         "keys": [[0, [0, 0, 0]], [1.2, [-12, 0, 0]], [1.6, [22, 0, 0]], [2.4, [10, 0, 0]], [length, [14, 0, 0]]]},
        {"target": "Killer/Body/ArmL", "property": "rotation", "interpolation": "smooth", "relative": True,
         "keys": [[0, [0, 0, 0]], [1.3, [-95, 0, 0]], [2.0, [-70, 0, 0]], [length, [-80, 0, 0]]]},
        {"target": "Killer/Body/ArmR", "property": "rotation", "interpolation": "smooth", "relative": True,
         "keys": [[0, [0, 0, 0]], [1.3, [-95, 0, 0]], [2.0, [-70, 0, 0]], [length, [-80, 0, 0]]]},
    ]
    if not knock:
        tracks.append({"target": "Camera", "property": "position", "interpolation": "smooth",
                       "keys": [[0, [0, 1.45, 2.6]], [1.5, [0.05, 1.35, 2.5]], [2.6, [0.1, 0.9, 2.7]],
                                [length, [0.15, 0.35, 2.9]]]})
        tracks.append({"target": "Camera", "property": "lookAt", "object": "Focus"})
    # With a knock the camera has no track: a clip holding its last pose would pin it against its body.
    return {"length": length, "loop": False, "tracks": tracks, "events": []}


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=Path)
    root = parser.parse_args().assets
    files = {
        "resources/_CronePrime/BotEnemyZombieCrone.json": enemy("Crone", "CroneZombie"),
        "resources/_CronePrime/BotEnemyZombieElder.json": enemy("Elder", "ElderZombie"),
        "resources/_CronePrime/BotEnemyZombieCroneRagDoll.json": ragdoll("Crone"),
        "resources/_CronePrime/BotEnemyZombieElderRagDoll.json": ragdoll("Elder"),
        "resources/E/Bot/BotHelper.json": helper(),
        "resources/E/Bot/BotSearchObject.json": guide(),
    }
    for who in FIGURES:
        files[f"animation/Enemy/Zombie{who}.json"] = controller(who)
    for name in KILLS:
        files[f"resources/_CronePrime/Kills/{name}.json"] = kill_cutscene(name)
        files[f"animation/Kills/{name}.json"] = kill_clip(name)
    for rel, data in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(dump(data), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())

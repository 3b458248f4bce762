#!/usr/bin/env python3
"""Writes the enemies' templates: the two figures (built of primitives) with their agents and
controllers, their ragdolls (limbs on joints), the navigation proxy, the guide, and the four kill
cutscenes with their camera paths. Run it after changing a figure; its output is committed data:

    python3 tools/enemygen/enemygen.py --assets assets
"""
import argparse
import json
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


def mesh(kind, color, pos, scale, rot=None, **more):
    return node("Mesh", pos, rot, scale, [comp("MeshRenderer", mesh=kind, color=color, **more)])


# Each figure as measurements: heights in metres from the feet, colours linear RGBA.
FIGURES = {
    "Crone": {
        "hip": 0.72, "leg": 0.72, "legWidth": 0.13, "hunch": 34, "torso": (0.40, 0.50, 0.26), "neck": 0.27,
        "head": 0.25, "arm": 0.62, "shoulder": 0.24, "skin": [0.55, 0.56, 0.47, 1], "cloth": [0.16, 0.12, 0.13, 1],
        "shawl": [0.28, 0.22, 0.26, 1], "hair": [0.72, 0.72, 0.70, 1], "skirt": True, "eyes": [0.85, 0.75, 0.25],
    },
    "Elder": {
        "hip": 1.02, "leg": 1.02, "legWidth": 0.15, "hunch": 8, "torso": (0.46, 0.68, 0.27), "neck": 0.4,
        "head": 0.27, "arm": 0.86, "shoulder": 0.3, "skin": [0.50, 0.52, 0.46, 1], "cloth": [0.20, 0.19, 0.16, 1],
        "shawl": [0.12, 0.12, 0.11, 1], "hair": [0.55, 0.55, 0.53, 1], "skirt": False, "eyes": [0.8, 0.3, 0.2],
    },
}


def head(f, with_eye):
    h = f["head"]
    parts = [
        mesh("sphere", f["skin"], (0, h * 0.55, 0.02), (h * 0.8, h, h * 0.85)),
        node("Hair", (0, h * 0.75, -0.03), None, (h * 0.86, h * 0.6, h * 0.86),
             [comp("MeshRenderer", mesh="sphere", color=f["hair"])]),
    ]
    for side, x in (("EyeGlowL", -0.045), ("EyeGlowR", 0.045)):
        parts.append(node(side, (x, h * 0.58, h * 0.4), None, (0.05, 0.035, 0.03),
                          [comp("MeshRenderer", mesh="sphere", color=[1, 1, 1, 1], emission=f["eyes"],
                                emissionStrength=3.0)]))
    if with_eye:
        parts.append(node("Eye", (0, h * 0.58, h * 0.45)))
    return parts


def limbs(f):
    """Arms: children of the body, hanging from the shoulders."""
    w, t = f["legWidth"] * 0.8, f["torso"]
    out = []
    for name, x in (("ArmL", -f["shoulder"]), ("ArmR", f["shoulder"])):
        out.append(node(name, (x, t[1] * 0.42, 0), (-f["hunch"] * 0.6, 0, 0), None, None, [
            mesh("capsule", f["shawl"], (0, -f["arm"] * 0.25, 0), (w, f["arm"] * 0.5, w)),
            node("Hand", (0, -f["arm"] * 0.78, 0.02), None, (w * 0.9, f["arm"] * 0.3, w * 0.9),
                 [comp("MeshRenderer", mesh="capsule", color=f["skin"])]),
        ]))
    return out


def figure(f, with_eye=True):
    """The bones the walk and idle clips move: LegL, LegR, Body (with Head, ArmL, ArmR)."""
    t = f["torso"]
    legs = [node(n, (x, f["hip"], 0), None, None, None,
                 [mesh("capsule", f["cloth"], (0, -f["leg"] / 2, 0), (f["legWidth"], f["leg"], f["legWidth"]))])
            for n, x in (("LegL", -0.1), ("LegR", 0.1))]
    body_parts = [
        # The torso leans from the hips: the hunch of the old woman, the stoop of the old man.
        node("Torso", (0, t[1] / 2, 0), None, None, None, [mesh("box", f["shawl"], (0, 0, 0), t)]),
        node("Head", (0, t[1] + 0.02, 0.03), (-f["hunch"] * 0.7, 0, 0), None, None, head(f, with_eye)),
    ] + limbs(f)
    if f["skirt"]:
        body_parts.append(node("Skirt", (0, -0.28, 0), (f["hunch"] * -1, 0, 0), (0.46, 0.6, 0.36),
                               [comp("MeshRenderer", mesh="cylinder", color=f["cloth"])]))
    body = node("Body", (0, f["hip"], 0), (f["hunch"], 0, 0), None, None, body_parts)
    return legs + [body]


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
    ], children=[node("Figure", comps=None, children=figure(f)), body], tag="Enemy", layer="Enemy")
    return root


def controller(name):
    slow = name == "Crone"
    return {
        "parameters": {"idle": True, "walk": False},
        "defaultState": "idle",
        "states": [
            {"name": "idle", "procedural": {"kind": "idle", "period": 3.6 if slow else 4.2, "bodySway": 3,
                                            "headTurn": 10, "armSwing": 4}},
            {"name": "walk", "procedural": {"kind": "walk", "period": 1.1 if slow else 1.25,
                                            "legSwing": 22 if slow else 28, "armSwing": 10 if slow else 16,
                                            "bodyBob": 0.03, "headNod": 6}},
        ],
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
    ], [mesh("box", f["cloth"], (0, hip, 0), (t[0], 0.22, t[2]))] + parts, layer="Ragdoll")
    return pelvis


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

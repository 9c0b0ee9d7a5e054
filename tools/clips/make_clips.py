#!/usr/bin/env python3
"""Writes the humanoid animation clips of field players and goalkeepers as text clip files.

Re-run from the repository root after changing a pose:  python3 tools/clips/make_clips.py
It rewrites assets/Animations/<clip>.clip for every clip below (standard library only).

Poses are Euler degrees per bone, local to the parent, on the rig of
engine/animation/HumanoidRig.h: y up, x right, z forward. A positive angle about x pitches a
bone's +z down, so it swings a hanging leg or arm backward and leans the spine forward; about z
it turns +x toward +y, so it swings a hanging arm toward +x (the right). Left is -x.
The root bone may also carry an offset from its rest position.

Kick, tackle and landing events are not written here: the game adds them to the clips at start-up.
The clip lengths leave room for them (pass, tackle 0.5 s; shoot 0.4 s; shoot2 1.3 s; dives 0.6 s).
"""

import math
import os
import sys

ROOT = "Bip001"
SPINE, CHEST, NECK, HEAD = "Bip001 Spine", "Bip001 Spine1", "Bip001 Neck", "Bip001 Head"
L_ARM, L_FOREARM, L_HAND = "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand"
R_ARM, R_FOREARM, R_HAND = "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand"
L_THIGH, L_CALF, L_FOOT = "Bip001 L Thigh", "Bip001 L Calf", "Bip001 L Foot"
R_THIGH, R_CALF, R_FOOT = "Bip001 R Thigh", "Bip001 R Calf", "Bip001 R Foot"
ROOT_REST = (0.0, 0.95, 0.0)
OFFSET = "offset"  # key of a pose that holds the root's offset from its rest position

MIRRORED = {}
for left, right in ((L_ARM, R_ARM), (L_FOREARM, R_FOREARM), (L_HAND, R_HAND),
                    (L_THIGH, R_THIGH), (L_CALF, R_CALF), (L_FOOT, R_FOOT)):
    MIRRORED[left], MIRRORED[right] = right, left


def pose(base=None, **bones):
    """A pose: base (if any) with bones replaced. Keyword names are the short names below."""
    result = dict(base or {})
    for short, value in bones.items():
        result[SHORT[short]] = value
    return result


SHORT = {
    "root": ROOT, "spine": SPINE, "chest": CHEST, "neck": NECK, "head": HEAD,
    "larm": L_ARM, "lfore": L_FOREARM, "lhand": L_HAND,
    "rarm": R_ARM, "rfore": R_FOREARM, "rhand": R_HAND,
    "lthigh": L_THIGH, "lcalf": L_CALF, "lfoot": L_FOOT,
    "rthigh": R_THIGH, "rcalf": R_CALF, "rfoot": R_FOOT,
    "offset": OFFSET,
}


def mirror(p):
    """The same pose with left and right swapped (a dive to the other side)."""
    result = {}
    for bone, (x, y, z) in p.items():
        if bone == OFFSET:
            result[OFFSET] = (-x, y, z)
        else:
            result[MIRRORED.get(bone, bone)] = (x, -y, -z)
    return result


# ---- Standing poses

STAND = pose(larm=(0, 0, -8), rarm=(0, 0, 8), lfore=(-10, 0, 0), rfore=(-10, 0, 0))
READY = pose(STAND, offset=(0, -0.03, 0), lthigh=(-10, 0, 0), rthigh=(-10, 0, 0),
             lcalf=(18, 0, 0), rcalf=(18, 0, 0), lfoot=(-8, 0, 0), rfoot=(-8, 0, 0), spine=(6, 0, 0))
GUARD = pose(offset=(0, -0.12, 0), spine=(25, 0, 0), head=(-20, 0, 0),
             lthigh=(-35, 0, -4), rthigh=(-35, 0, 4), lcalf=(55, 0, 0), rcalf=(55, 0, 0),
             lfoot=(-20, 0, 0), rfoot=(-20, 0, 0),
             larm=(-35, 0, -35), rarm=(-35, 0, 35), lfore=(-45, 0, 0), rfore=(-45, 0, 0))
BALL_AT_CHEST = pose(STAND, larm=(-50, 0, 10), rarm=(-50, 0, -10), lfore=(-95, 0, 0), rfore=(-95, 0, 0),
                     spine=(5, 0, 0))


def cycle(length, fn, keys=8):
    """A looping clip's keys: fn(phase) sampled over one turn; the last key repeats the first."""
    return [(length * i / keys, fn(2 * math.pi * i / keys)) for i in range(keys + 1)]


def stride(amp, arm_amp, knee, elbow, lean, bob, twist=6, back=0.0):
    """A walking or running gait: legs and arms swing opposite, knees fold on the way back."""
    def at(phase):
        s = math.sin(phase)
        fold_l = max(0.0, -math.sin(phase + 0.5))
        fold_r = max(0.0, math.sin(phase + 0.5))
        return pose(
            offset=(0, bob * math.cos(2 * phase) - bob, 0),
            root=(0, twist * s, 0),
            spine=(lean, 0, 0), chest=(0, -1.5 * twist * s, 0), head=(-lean * 0.6, 0, 0),
            lthigh=(back - amp * s, 0, -3), rthigh=(back + amp * s, 0, 3),
            lcalf=(knee[0] + knee[1] * fold_l, 0, 0), rcalf=(knee[0] + knee[1] * fold_r, 0, 0),
            lfoot=(-10 * fold_l, 0, 0), rfoot=(-10 * fold_r, 0, 0),
            larm=(arm_amp * s, 0, -10), rarm=(-arm_amp * s, 0, 10),
            lfore=(elbow, 0, 0), rfore=(elbow, 0, 0))
    return at


def breathing(base, chest_amp=2.0, arm_amp=1.5, bob=0.0):
    def at(phase):
        s = math.sin(phase)
        p = dict(base)
        x, y, z = p.get(CHEST, (0, 0, 0))
        p[CHEST] = (x + chest_amp * s, y, z)
        for arm, side in ((L_ARM, -1), (R_ARM, 1)):
            ax, ay, az = p.get(arm, (0, 0, 0))
            p[arm] = (ax, ay, az + side * arm_amp * s)
        ox, oy, oz = p.get(OFFSET, (0, 0, 0))
        p[OFFSET] = (ox, oy + bob * s, oz)
        return p
    return at


def jumping(phase):
    """Celebration: hops with both arms thrown up."""
    up = max(0.0, math.sin(phase))
    down = min(0.0, math.sin(phase))
    wave = 10 * math.sin(2 * phase)
    return pose(offset=(0, 0.25 * up + 0.08 * down, 0), spine=(-5, 0, 0), head=(-15, 0, 0),
                larm=(-10, 0, -160 + wave), rarm=(-10, 0, 160 - wave), lfore=(-20, 0, 0), rfore=(-20, 0, 0),
                lthigh=(-30 * up - 20 * -down, 0, -4), rthigh=(-30 * up - 20 * -down, 0, 4),
                lcalf=(50 * up + 35 * -down, 0, 0), rcalf=(50 * up + 35 * -down, 0, 0),
                lfoot=(-15 * -down, 0, 0), rfoot=(-15 * -down, 0, 0))


def alert(phase):
    """Defensive crouch, shuffling from side to side."""
    s = math.sin(phase)
    return pose(offset=(0.05 * s, -0.1, 0), root=(0, 0, 3 * s), spine=(20, 0, 0), head=(-15, 0, 0),
                lthigh=(-30, 0, -8), rthigh=(-30, 0, 8), lcalf=(45, 0, 0), rcalf=(45, 0, 0),
                lfoot=(-15, 0, 0), rfoot=(-15, 0, 0),
                larm=(-20, 0, -25), rarm=(-20, 0, 25), lfore=(-40, 0, 0), rfore=(-40, 0, 0))


def guard(phase):
    s = math.sin(phase)
    return pose(GUARD, offset=(0.03 * s, -0.12 + 0.02 * math.sin(2 * phase), 0))


TIRED = pose(offset=(0, -0.06, 0), spine=(35, 0, 0), chest=(15, 0, 0), head=(-30, 0, 0),
             lthigh=(-18, 0, -4), rthigh=(-18, 0, 4), lcalf=(25, 0, 0), rcalf=(25, 0, 0),
             lfoot=(-8, 0, 0), rfoot=(-8, 0, 0),
             larm=(-55, 0, -6), rarm=(-55, 0, 6), lfore=(-10, 0, 0), rfore=(-10, 0, 0))
SAD = pose(STAND, spine=(12, 0, 0), chest=(8, 0, 0), neck=(15, 0, 0), head=(35, 0, 0),
           larm=(-5, 0, -4), rarm=(-5, 0, 4))


# ---- Kicks and the tackle (the right foot kicks)

def kick(wind_up, contact, follow, spread):
    return [
        pose(READY),
        pose(READY, offset=(0, -0.04, 0), spine=(-4, 0, 0), chest=(0, -spread / 2, 0),
             rthigh=(wind_up, 0, 4), rcalf=(wind_up * 1.8, 0, 0), rfoot=(10, 0, 0),
             lthigh=(-8, 0, -4), lcalf=(20, 0, 0),
             larm=(-25, 0, -spread), rarm=(20, 0, spread * 0.7)),
        pose(READY, spine=(-contact / 8, 0, 0), chest=(0, spread / 3, 0),
             rthigh=(-contact, 0, 4), rcalf=(5, 0, 0), rfoot=(-10, 25, 0),
             lthigh=(-10, 0, -4), lcalf=(22, 0, 0),
             larm=(-15, 0, -spread - 10), rarm=(10, 0, spread)),
        pose(READY, offset=(0, 0.02 + follow / 4000, 0), spine=(-follow / 8, 0, 0), chest=(0, spread / 2, 0),
             rthigh=(-follow, 0, 4), rcalf=(12, 0, 0),
             lthigh=(-5, 0, -4), lcalf=(15, 0, 0),
             larm=(-10, 0, -spread), rarm=(0, 0, spread * 0.8)),
    ]


PASS = kick(wind_up=30, contact=55, follow=45, spread=35)
SHOT = kick(wind_up=55, contact=80, follow=100, spread=50)
SHOT_HIGH = kick(wind_up=65, contact=85, follow=110, spread=55)
STEP_LEFT = pose(READY, lthigh=(-30, 0, -3), lcalf=(15, 0, 0), rthigh=(25, 0, 3), rcalf=(45, 0, 0),
                 larm=(20, 0, -10), rarm=(-25, 0, 10), spine=(10, 0, 0))
STEP_RIGHT = mirror(STEP_LEFT)
RECOVER = pose(READY, rthigh=(-20, 0, 4), rcalf=(30, 0, 0))

SLIDE = pose(offset=(0, -0.5, 0.1), root=(-50, 0, 0), spine=(28, 0, 0), chest=(8, 0, 0), head=(12, 0, 0),
             rthigh=(-42, 0, 4), rcalf=(0, 0, 0), rfoot=(-20, 0, 0),
             lthigh=(-35, 0, -25), lcalf=(115, 0, 0), lfoot=(-20, 0, 0),
             larm=(40, 0, -50), lfore=(-10, 0, 0), rarm=(-60, 0, 70), rfore=(-30, 0, 0))
DROP = pose(offset=(0, -0.3, 0.05), root=(-25, 0, 0), spine=(20, 0, 0),
            rthigh=(-40, 0, 4), rcalf=(20, 0, 0), lthigh=(-10, 0, -6), lcalf=(70, 0, 0),
            larm=(20, 0, -40), rarm=(-40, 0, 55), rfore=(-30, 0, 0))
RISE = pose(offset=(0, -0.25, 0), root=(-10, 0, 0), spine=(25, 0, 0),
            rthigh=(-50, 0, 4), rcalf=(70, 0, 0), lthigh=(-40, 0, -4), lcalf=(80, 0, 0),
            larm=(-20, 0, -30), rarm=(-20, 0, 30))

# ---- Starts and turns

RUN_PUSH = stride(40, 45, (20, 60), -80, 12, 0.04)(math.pi / 2)
BURST = pose(offset=(0, -0.06, 0), root=(10, 0, 0), spine=(18, 0, 0), head=(-18, 0, 0),
             rthigh=(-45, 0, 3), rcalf=(50, 0, 0), lthigh=(25, 0, -3), lcalf=(30, 0, 0), lfoot=(-15, 0, 0),
             larm=(-40, 0, -10), rarm=(35, 0, 10), lfore=(-80, 0, 0), rfore=(-80, 0, 0))
TOUCH = pose(READY, root=(6, 0, 0), spine=(12, 0, 0), rthigh=(-28, 0, 3), rcalf=(18, 0, 0), rfoot=(-5, 20, 0),
             lcalf=(25, 0, 0), larm=(0, 0, -20), rarm=(0, 0, 18))
PLANT = pose(offset=(0, -0.08, 0), root=(0, 0, 15), spine=(12, 0, 0), chest=(0, 25, 0), head=(0, 15, 0),
             lthigh=(-35, 0, -12), lcalf=(30, 0, 0), rthigh=(20, 0, 10), rcalf=(60, 0, 0),
             larm=(-20, 0, -45), rarm=(20, 0, 35), lfore=(-50, 0, 0), rfore=(-50, 0, 0))
PUSH_OFF = pose(offset=(0, -0.04, 0), root=(5, 0, 8), spine=(14, 0, 0), chest=(0, 10, 0),
                rthigh=(-35, 0, 4), rcalf=(35, 0, 0), lthigh=(20, 0, -4), lcalf=(45, 0, 0),
                larm=(30, 0, -15), rarm=(-35, 0, 15), lfore=(-70, 0, 0), rfore=(-70, 0, 0))

# ---- Goalkeeper catches, throw and dives

REACH = pose(GUARD, offset=(0, -0.05, 0), spine=(10, 0, 0), head=(-10, 0, 0),
             larm=(-85, 0, 8), rarm=(-85, 0, -8), lfore=(-20, 0, 0), rfore=(-20, 0, 0))
CLUTCH = pose(BALL_AT_CHEST, spine=(15, 0, 0), offset=(0, -0.04, 0), lthigh=(-15, 0, 0), rthigh=(-15, 0, 0),
              lcalf=(25, 0, 0), rcalf=(25, 0, 0), lfoot=(-10, 0, 0), rfoot=(-10, 0, 0))
CROUCH = pose(GUARD, offset=(0, -0.2, 0), lthigh=(-55, 0, -4), rthigh=(-55, 0, 4), lcalf=(80, 0, 0),
              rcalf=(80, 0, 0), lfoot=(-25, 0, 0), rfoot=(-25, 0, 0), larm=(-90, 0, -20), rarm=(-90, 0, 20))
LEAP_UP = pose(offset=(0, 0.25, 0), spine=(-5, 0, 0), head=(-25, 0, 0),
               larm=(-170, 0, 8), rarm=(-170, 0, -8), lfore=(-10, 0, 0), rfore=(-10, 0, 0),
               lthigh=(-5, 0, -3), rthigh=(-5, 0, 3), lcalf=(10, 0, 0), rcalf=(10, 0, 0), lfoot=(20, 0, 0), rfoot=(20, 0, 0))
HIGH_GRAB = pose(LEAP_UP, offset=(0, -0.05, 0), larm=(-150, 0, 10), rarm=(-150, 0, -10),
                 lfore=(-40, 0, 0), rfore=(-40, 0, 0), lthigh=(-15, 0, -3), rthigh=(-15, 0, 3),
                 lcalf=(30, 0, 0), rcalf=(30, 0, 0), lfoot=(-10, 0, 0), rfoot=(-10, 0, 0))
SCOOP = pose(offset=(0, -0.45, 0), spine=(40, 0, 0), head=(-25, 0, 0),
             lthigh=(-90, 0, -10), rthigh=(-90, 0, 10), lcalf=(110, 0, 0), rcalf=(110, 0, 0),
             lfoot=(-20, 0, 0), rfoot=(-20, 0, 0),
             larm=(-45, 0, 10), rarm=(-45, 0, -10), lfore=(-30, 0, 0), rfore=(-30, 0, 0))
GATHER = pose(SCOOP, larm=(-60, 0, 12), rarm=(-60, 0, -12), lfore=(-85, 0, 0), rfore=(-85, 0, 0), spine=(35, 0, 0))
HALF_UP = pose(GATHER, offset=(0, -0.22, 0), spine=(25, 0, 0), lthigh=(-50, 0, -6), rthigh=(-50, 0, 6),
               lcalf=(70, 0, 0), rcalf=(70, 0, 0), lfoot=(-20, 0, 0), rfoot=(-20, 0, 0))
ARM_UP = pose(BALL_AT_CHEST, rarm=(-160, 0, -5), rfore=(-20, 0, 0), larm=(-70, 0, 5), lfore=(-30, 0, 0),
              spine=(-5, 0, 0))
WIND_BACK = pose(ARM_UP, rarm=(-200, 0, -10), rfore=(-50, 0, 0), spine=(-15, 0, 0), chest=(0, -20, 0),
                 larm=(-90, 0, 5), lthigh=(-20, 0, -3), lcalf=(15, 0, 0), rcalf=(20, 0, 0))
RELEASE = pose(STAND, rarm=(-110, 0, -5), rfore=(-10, 0, 0), larm=(-40, 0, -10), lfore=(-20, 0, 0),
               spine=(20, 0, 0), chest=(0, 15, 0), lthigh=(-25, 0, -3), lcalf=(20, 0, 0), rthigh=(10, 0, 3))
THROWN = pose(STAND, rarm=(-40, 0, 5), rfore=(-15, 0, 0), spine=(10, 0, 0), lthigh=(-10, 0, -3))


def dive(low):
    """Dive to the keeper's left (-x): the body turns onto its side, arms stretched over the head."""
    arms = (-150, 0, 0) if low else (-175, 0, 0)
    legs = dict(lthigh=(-10, 0, -4), rthigh=(-10, 0, 8), lcalf=(15, 0, 0), rcalf=(20, 0, 0))
    head = (0, 0, -10)
    if low:
        keys = [((0, -0.2, 0), 15, (-60, 0, -20)), ((-0.5, -0.45, 0), 70, arms),
                ((-0.75, -0.6, 0), 85, arms), ((-0.85, -0.7, 0), 90, (-160, 0, 0))]
    else:
        keys = [((0, -0.1, 0), 10, (-120, 0, -15)), ((-0.35, 0.25, 0), 60, arms),
                ((-0.6, 0.1, 0), 80, arms), ((-0.8, -0.6, 0), 88, (-170, 0, 0))]
    poses = [pose(GUARD)]
    for offset, tilt, arm in keys:
        lx, ly, lz = arm
        poses.append(pose(offset=offset, root=(0, 0, tilt), head=head, spine=(5, 0, 0),
                          larm=(lx, ly, lz - 8), rarm=(lx, ly, -lz + 8), lfore=(-5, 0, 0), rfore=(-5, 0, 0),
                          **legs))
    return list(zip((0.0, 0.12, 0.3, 0.45, 0.6), poses))


def once(*times_and_poses):
    return list(times_and_poses)


CLIPS = {
    # Field players (and the keeper's walk, run and rest)
    "rest": (2.0, "Loop", cycle(2.0, breathing(STAND))),
    "tired": (1.6, "Loop", cycle(1.6, breathing(TIRED, chest_amp=4, arm_amp=0, bob=0.015))),
    "walk": (1.0, "Loop", cycle(1.0, stride(22, 15, (5, 25), -15, 3, 0.015))),
    "running": (0.6, "Loop", cycle(0.6, stride(40, 45, (20, 60), -80, 12, 0.04))),
    "runtired": (0.8, "Loop", cycle(0.8, stride(30, 20, (15, 55), -50, 22, 0.03, twist=4))),
    "retroceder_bucle": (0.7, "Loop", cycle(0.7, stride(22, 12, (25, 35), -30, -4, 0.02, twist=3, back=8))),
    "alert": (1.0, "Loop", cycle(1.0, alert)),
    "win": (0.8, "Loop", cycle(0.8, jumping)),
    "lose": (2.0, "Loop", cycle(2.0, breathing(SAD, chest_amp=1.5, arm_amp=0.5))),
    "pass": (0.8, "Once", once((0, PASS[0]), (0.25, PASS[1]), (0.5, PASS[2]), (0.65, PASS[3]), (0.8, RECOVER))),
    "shoot": (0.8, "Once", once((0, SHOT[0]), (0.22, SHOT[1]), (0.4, SHOT[2]), (0.55, SHOT[3]), (0.8, RECOVER))),
    "shoot2": (1.5, "Once", once((0, READY), (0.35, STEP_LEFT), (0.7, STEP_RIGHT), (1.0, SHOT_HIGH[1]),
                                 (1.3, SHOT_HIGH[2]), (1.42, SHOT_HIGH[3]), (1.5, RECOVER))),
    "tackle": (1.2, "Once", once((0, READY), (0.2, DROP), (0.35, SLIDE), (0.8, SLIDE), (1.2, RISE))),
    "start-run": (0.5, "Once", once((0, READY), (0.2, BURST), (0.5, RUN_PUSH))),
    "arranque_balon": (0.5, "Once", once((0, READY), (0.2, TOUCH), (0.35, BURST), (0.5, RUN_PUSH))),
    "change-direction": (0.6, "Once", once((0, RUN_PUSH), (0.25, PLANT), (0.45, PUSH_OFF), (0.6, RUN_PUSH))),
    # Goalkeepers
    "gk_guard_rest": (1.2, "Loop", cycle(1.2, guard)),
    "gk_save": (0.8, "Once", once((0, GUARD), (0.25, REACH), (0.5, CLUTCH), (0.8, CLUTCH))),
    "gk_save_up": (0.8, "Once", once((0, GUARD), (0.2, CROUCH), (0.4, LEAP_UP), (0.6, HIGH_GRAB), (0.8, CLUTCH))),
    "gk_save_down": (0.8, "Once", once((0, GUARD), (0.3, SCOOP), (0.6, GATHER), (0.8, GATHER))),
    "gk_raise_ball": (0.8, "Once", once((0, GATHER), (0.4, HALF_UP), (0.8, BALL_AT_CHEST))),
    # The keeper lets go at 0.65 of the clip (0.78 s): by then the arm has come over and the hand
    # is in front of the body, or the ball would leave from behind the keeper and roll into its goal.
    "gk_throw_up": (1.2, "Once", once((0, BALL_AT_CHEST), (0.25, ARM_UP), (0.45, WIND_BACK), (0.7, RELEASE),
                                      (1.2, THROWN))),
    "gk_clear_left_up": (0.6, "Once", dive(low=False)),
    "gk_clear_left_down": (0.6, "Once", dive(low=True)),
    "gk_clear_right_up": (0.6, "Once", [(t, mirror(p)) for t, p in dive(low=False)]),
    "gk_clear_right_down": (0.6, "Once", [(t, mirror(p)) for t, p in dive(low=True)]),
}

BONE_ORDER = [ROOT, SPINE, CHEST, NECK, HEAD, L_ARM, L_FOREARM, L_HAND, R_ARM, R_FOREARM, R_HAND,
              L_THIGH, L_CALF, L_FOOT, R_THIGH, R_CALF, R_FOOT]


def number(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def clip_text(name, length, wrap, keys):
    used = {bone for _, p in keys for bone in p}
    lines = [f"# Written by tools/clips/make_clips.py; edit the generator, not this file.",
             f"clip {name} {number(length)} {wrap}"]
    for bone in BONE_ORDER:
        moves_root = bone == ROOT and OFFSET in used
        if bone not in used and not moves_root:
            continue
        lines.append(f"bone {bone}")
        if bone in used:
            for t, p in keys:
                x, y, z = p.get(bone, (0, 0, 0))
                lines.append(f"rot {number(t)} {number(x)} {number(y)} {number(z)}")
        if moves_root:
            for t, p in keys:
                dx, dy, dz = p.get(OFFSET, (0, 0, 0))
                rx, ry, rz = ROOT_REST
                lines.append(f"pos {number(t)} {number(rx + dx)} {number(ry + dy)} {number(rz + dz)}")
    return "\n".join(lines) + "\n"


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(repo, "assets", "Animations")
    os.makedirs(out_dir, exist_ok=True)
    for name, (length, wrap, keys) in sorted(CLIPS.items()):
        if keys[-1][0] > length + 1e-9:
            sys.exit(f"clip {name}: a key lies past its length")
        with open(os.path.join(out_dir, name + ".clip"), "w", encoding="ascii", newline="\n") as f:
            f.write(clip_text(name, length, wrap, keys))
        print(f"{name:22} {length:4.2f} s  {wrap}")


if __name__ == "__main__":
    main()

"""Three bodies on the figure rig: people, winged beasts and wisps. Each can `pose(yaw, action, phase)` as a Puppet."""

import functools
import math
from dataclasses import dataclass

from forge import nodes
from forge.draw import (CREAM, GOLD, INK, LEATHER, ORANGE, PINK, RED, SKIN, WHITE, YELLOW, box, clipped, dark, disc, flat, glow,
                        light, moved, sparkle, star, stroke)
from forge.nodes import ATTACK, CHEER, STAND, WALK
from forge.rig import YAWS, Puppet, shape, shifted, stick
from Scene._gear import Use, Weapon

FRAMES = {STAND: 4, WALK: 6, ATTACK: 6, CHEER: 4}
DELAYS = {STAND: 220, WALK: 90, ATTACK: 85, CHEER: 140}
FLYING_DELAYS = {**DELAYS, STAND: 140}
FLYING_HEIGHT = 30
SIDES = (-1, 1)

# For each frame of an attack: the weapon hand's (forward, up), the weapon's pitch and the body's lean.
BLOWS = {
    Use.SWING: ((2, 36, -15, -0.04), (-5, 44, -60, -0.14), (8, 44, 25, 0.06), (17, 28, 100, 0.24), (14, 22, 120, 0.18), (8, 25, 55, 0.05)),
    Use.DRAW: ((14, 30, 10, 0), (18, 33, 0, -0.04), (19, 34, -4, -0.1), (20, 34, 4, 0.08), (17, 32, 10, 0.04), (12, 28, 15, 0)),
    Use.CAST: ((6, 30, 0, -0.03), (3, 38, -15, -0.1), (6, 41, 0, -0.06), (16, 33, 45, 0.18), (15, 31, 40, 0.12), (9, 26, 15, 0.03)),
    Use.FIRE: ((10, 27, 75, 0), (12, 29, 85, 0.04), (13, 29, 88, 0.06), (6, 32, 62, -0.18), (7, 30, 68, -0.1), (9, 27, 70, -0.03)),
}
RELEASE_FRAME = 3
CARRIED_PITCH = {Use.SWING: 28, Use.DRAW: 12, Use.CAST: 6, Use.FIRE: 55}


def wave(phase):
    return round(math.sin(math.tau * phase), 2)


def on_head(yaw, longitude, radius=14):
    """The x of a feature so many degrees round from the nose, or None when it is on the far side."""
    angle = math.radians(longitude - yaw * 0.72)
    return round(radius * math.sin(angle), 1) if yaw < 90 and math.cos(angle) > 0.2 else None


def eye(x, y, iris, smiling):
    if smiling:
        return stroke(f"M{x - 2.2} {y + 1}q2.2 -3.6 4.4 0", INK, 1.4)
    return flat(disc(x, y, 2.2, 3), INK) + flat(disc(x, y + 1, 1.4, 1.5), iris) + flat(disc(x - 0.7, y - 1.2, 0.9), WHITE)


@functools.cache
def _wing(colour, feathered):
    """Spread to the right from (0, 0), 46 long."""
    if feathered:
        coverts = shape("M0 3Q2 -20 20 -23L34 -24Q32 -15 24 -15Q22 -7 15 -8Q12 0 6 -1Z", light(colour), 1)
        return shape("M0 4Q2 -20 20 -23L46 -27Q46 -18 38 -15Q42 -7 31 -5Q32 3 22 2Q20 10 12 6Q6 11 0 4Z", colour, 2,
                     stroke("M38 -15L24 -17M31 -5L20 -12M22 2L14 -8M12 6L8 -3", dark(colour, 0.4), 1)) + coverts
    return (shape("M0 3L16 -24Q36 -29 46 -13Q36 -14 35 -1Q25 -6 20 6Q11 0 0 3Z", colour, 2, stroke("M35 -1L16 -24L20 6", dark(colour, 0.4), 1.2))
            + stick("M0 2L16 -24Q36 -29 46 -13", dark(colour, 0.35), 2))


def wings(puppet, root, span, colour, beat, feathered):
    """Flat drawings that narrow as they turn away, but never so far that they vanish."""
    for side in SIDES:
        spread = 0.9 * side * puppet.cosine + 0.55 * puppet.sine
        spread = math.copysign(min(1, max(0.65, abs(spread))), spread)
        transform = f"scale({spread * span / 46:.2f} {span / 46:.2f}) rotate({-2 - 26 * beat:.0f})"
        at = shifted(root, 0, 5 * side)
        puppet.put(at, f'<g transform="{transform}">{_wing(colour, feathered)}</g>', span * 0.66,
                   nearer=4 * side * puppet.sine - 3 * puppet.cosine, middle=(0.55 * spread * span, -0.38 * span))


@dataclass(frozen=True)
class Person:
    tunic: str
    weapon: Weapon = None
    hair: str = "#7A4A28"
    skin: str = SKIN
    iris: str = "#6B4A2E"
    headgear: object = None
    hood: str = None
    mask: str = None
    beard: str = None
    locks: str = None  # "long", "tail" or "braids"
    stern: bool = False
    glowing_eyes: str = None
    trim: str = GOLD
    sleeves: str = None
    legs: str = "#5B4636"
    robe: bool = False
    pauldrons: str = None
    cape: str = None
    shield: str = None
    second_weapon: Weapon = None
    pack: str = None  # markup carried on the back
    wings: str = None
    flies: bool = False
    aura: str = None
    bulk: float = 1
    scale: float = 1.15

    HEAD = (0, 0, 48)

    @property
    def muzzle(self):
        return 24, 0, 36 + FLYING_HEIGHT * self.flies

    @property
    def portrait_view(self):
        """The place that a portrait centres on, and how much it shows around it."""
        return shifted(self.HEAD, up=1), 27

    def pose(self, yaw, action, phase):
        puppet, swing = Puppet(yaw, self.scale), wave(phase)
        stride = swing if action == WALK and not self.flies else 0
        use = self.weapon.use if self.weapon else Use.SWING
        frame = round(phase * FRAMES[ATTACK]) if action == ATTACK else None
        forward, up, pitch, lean = 6 + 5 * stride, 23, CARRIED_PITCH[use] + 8 * stride, 0.08 * (action == WALK)
        if action == ATTACK:
            forward, up, pitch, lean = BLOWS[use][frame]
        elif action == CHEER:
            forward, up, pitch = 3, 46 + 3 * swing, 10 * swing
        if self.aura:
            puppet.put((0, 0, 34 + FLYING_HEIGHT * self.flies), glow(0, 0, 40, self.aura, 0.5), 40, nearer=-99)
        puppet.lift = FLYING_HEIGHT + 2 * swing if self.flies else 9 * math.sin(math.pi * phase) if action == CHEER else 0
        self._legs(puppet, stride, math.cos(math.tau * phase) * (action == WALK))
        puppet.lift += {STAND: 0.8 * swing, WALK: 2 * abs(stride)}.get(action, 0)
        puppet.lean = lean
        self._torso(puppet, swing, action == WALK)
        reach = 13 * self.bulk + 4 * (action == CHEER)
        side = -1 if yaw < 90 else 1  # the weapon changes hands rather than hide behind the body
        aiming = action == ATTACK and use in (Use.DRAW, Use.FIRE)
        if use is Use.DRAW and not aiming:
            forward, reach = forward + 5, reach + 3
        self._weapon_arm(puppet, side, (forward, side * reach * (0.7 if aiming else 1), up), pitch, frame)
        other = (3, -side * reach, up) if action == CHEER else (5 - 5 * stride, -side * reach, 22)
        if action == ATTACK and use is Use.DRAW:
            other = ((10, 4, -2, 2, 4, 5)[frame], -3 * side, 33)
        self._other_arm(puppet, -side, other)
        puppet.put(self.HEAD, self._head(yaw, action), 28 if self.headgear else 21, nearer=4.5, middle=(0, -9 if self.headgear else 0))
        self._locks(puppet, swing)
        return puppet

    def _legs(self, puppet, stride, rise):
        for side in SIDES:
            foot = (8 * stride * side, 5 * side * self.bulk, 3 + max(0, 4 * rise * side))
            puppet.limb([(0, foot[1], 17), foot], 6 * self.bulk, self.legs, nearer=-12)
            puppet.limb([foot, shifted(foot, 3)], 6.5 * self.bulk, dark(self.legs, 0.25), nearer=-11)

    def _torso(self, puppet, swing, walking):
        top, hem = 8.5 * self.bulk, (13 if self.robe else 10.5) * self.bulk
        bottom = 20 if self.robe else 10
        outline = f"M{-top:g} -11Q0 -16 {top:g} -11Q{hem:g} -2 {hem:g} {bottom}Q0 {bottom + 6} {-hem:g} {bottom}Q{-hem:g} -2 {-top:g} -11Z"
        detail = stroke(f"M-24 {bottom - 2}Q0 {bottom + 7} 24 {bottom - 2}", self.trim, 2.6) + stroke("M-24 0Q0 8 24 0", dark(LEATHER), 3.6)
        front = on_head(puppet.yaw, 0, 9 * self.bulk)
        if front is not None:
            detail += stroke(f"M{front} -12V2", self.trim, 2) + flat(box(front - 2.5, 1.4, 5, 5, 1), GOLD)
        puppet.put((0, 0, 25), shape(outline, self.tunic, 2.5, detail), max(hem, bottom + 4))
        back = -8 * self.bulk
        if self.cape:
            flare = back - (12 if walking else 6) - 1.5 * swing
            puppet.sheet([(back + 3, 0, 38), (back + 3, -top, 36), (back + 2, -hem - 4, 9), (flare - 4, -7, 7 + swing), (flare - 4, 7, 7 - swing),
                          (back + 2, hem + 4, 9), (back + 3, top, 36)], self.cape, nearer=-6 if puppet.yaw < 90 else 0, ribs=(3, 4))
        if self.pack:
            puppet.put((back - 4, 0, 29), self.pack, 20)
        if self.wings:
            wings(puppet, (back, 0, 31), 38, self.wings, swing if self.flies else 0.4 + 0.2 * swing, feathered=True)

    def _arm(self, puppet, side, hand):
        shoulder = (0, 9.5 * side * self.bulk, 33)
        puppet.limb([shoulder, hand], 5.4 * self.bulk, self.sleeves or self.tunic)
        if self.pauldrons:
            puppet.put(shifted(shoulder, 0, side, 1), moved(shape("M-6 3C-7 -8 7 -8 6 3Q0 6 -6 3Z", self.pauldrons, 1.5), scale=self.bulk),
                       7 * self.bulk, nearer=max(0, puppet.see(hand)[2] - puppet.see(shoulder)[2]) / 2 + 1)
        puppet.ball(hand, 3.6 * self.bulk ** (1 if self.weapon else 2), self.skin, nearer=3.2)

    def _weapon_arm(self, puppet, side, hand, pitch, frame):
        self._arm(puppet, side, hand)
        if not self.weapon:
            return
        use = self.weapon.use
        puppet.held(hand, pitch, self.weapon.markup, self.weapon.extent, nearer=3, outward=side * (0.3 if frame is None else 0.1))
        if use is Use.DRAW and frame is not None and frame < RELEASE_FRAME:
            puppet.limb([shifted(hand, -10 - 4 * frame), shifted(hand, 12 - 4 * frame)], 1.2, CREAM, nearer=8)
        elif frame == RELEASE_FRAME and use is Use.SWING:
            arc = [shifted(hand, radius * math.sin(angle), 0, radius * math.cos(angle))
                   for radius, angle in ((32, 0.2), (35, 0.7), (35, 1.2), (33, 1.6), (24, 1.5), (29, 1.0), (31, 0.6))]
            puppet.trail(arc)
        elif frame == RELEASE_FRAME and use is not Use.DRAW:
            angle, length = math.radians(pitch), self.weapon.extent[1] * 0.85
            puppet.put(shifted(hand, length * math.sin(angle), 0, length * math.cos(angle)), glow(0, 0, 14, YELLOW) + sparkle(0, 0, 13), 14, nearer=5)

    def _other_arm(self, puppet, side, hand):
        self._arm(puppet, side, hand)
        if self.second_weapon:
            puppet.held(hand, 50, self.second_weapon.markup, self.second_weapon.extent, nearer=3, outward=0.4 * side)
        if self.shield:
            width = 0.9 if puppet.yaw < 90 else 0.7
            puppet.put(shifted(hand, 3, side, 1), f'<g transform="scale({width} 1)">{self.shield}</g>', 18, nearer=4)

    def _locks(self, puppet, swing):
        if self.locks == "long":
            puppet.put((-5, 0, 40), shape("M-14 -10Q-20 8 -13 15Q-8 12 -5 16Q0 12 5 16Q8 12 13 15Q20 8 14 -10Z", self.hair), 18,
                       nearer=-3 if puppet.yaw < 90 else 3)
        elif self.locks == "tail":
            puppet.spike((-16, 4, 52), (-22 - 2 * swing, 12, 28), 6, self.hair)
        elif self.locks == "braids":
            for side in SIDES:
                for step in range(3):
                    puppet.ball((1 + step, (14 + step) * side, 42 - 5.5 * step), 4 - 0.4 * step, self.hair, nearer=5 - step)

    @functools.cache
    def _head(self, yaw, action):
        cover = self.hood or self.hair
        behind, worn = self.headgear(yaw) if self.headgear else ("", "")
        peak = round(12 * math.sin(math.radians(yaw)), 1)
        skull = f"M-16 2Q-17 -13 {peak} -21Q17 -12 16 2A16 14 0 0 1 -16 2Z" if self.hood else disc(0, -1, 15, 14.5)
        markup = behind + shape(skull, cover, 2.5)
        if yaw < 90:
            markup += self._face(yaw, action)
        return markup + worn

    def _face(self, yaw, action):
        x = on_head(yaw, 0, 5)
        half = round(13 + x * 0.55, 1)
        outline = disc(x, 2.5, half, 11.5)
        features = ""
        for side in SIDES:
            at = on_head(yaw, 25 * side, 12.5)
            if at is None:
                continue
            if self.glowing_eyes:
                features += glow(at, 2, 6, self.glowing_eyes) + flat(disc(at, 2, 2.4, 2), light(self.glowing_eyes))
            else:
                features += eye(at, 2.5, self.iris, action == CHEER) + flat(disc(at + side * 2.5, 7.4, 2.4, 1.4), PINK, 0.5)
            if self.stern or action == ATTACK:
                features += stroke(f"M{at - side * 2.6} -0.6l{side * 5.2} -2", dark(self.beard or self.hair, 0.45), 1.6)
        nose = on_head(yaw, 0, 11)
        features += (flat(f"M{nose - 2.6} 8h5.2a2.6 3.2 0 0 1 -5.2 0Z", "#8C2F2A") if action in (ATTACK, CHEER)
                     else stroke(f"M{nose - 2} 8.8q2 {0.3 if self.stern else 1.8} 4 0", dark(self.skin, 0.6), 1.1))
        if self.mask:
            features += shape(box(-20, 6, 40, 12), self.mask, 1)
        fringe = shape(f"M-20 -14H20V2Q{x + 9} -1 {x + 5} -6Q{x + 1} -2 {x - 3} -3L{x - 3} -6Q{x - 8} -1 -20 1Z", self.hair, 0)
        markup = flat(outline, self.skin) + clipped(outline, flat(disc(x + 2, 5, 18, 16) + disc(x - 2, 1, 13, 11.5), dark(self.skin, 0.12))
                                                    + features + fringe)
        markup += stroke(outline if self.hood else f"M{x - half} 2.5a{half} 11.5 0 0 0 {2 * half} 0", dark(self.skin, 0.7), 1.3)
        if self.beard:
            markup += (shape(f"M{x - half} 5Q{nose} 11 {x + half} 5Q{x + half} 18 {nose} 23Q{x - half} 18 {x - half} 5Z", self.beard)
                       + stroke(f"M{nose - 2.5} 12h5", INK, 1.3) + flat(disc(nose, 6.8, 2.5, 2), dark(self.skin, 0.14)))
        return markup


@dataclass(frozen=True)
class Beast:
    """A dragon, or with `feathers` a griffin."""

    hide: str
    belly: str
    wing: str
    horn: str = CREAM
    feathers: str = None
    breath: str = ORANGE
    flies: bool = True
    aura: str = None
    scale: float = 1.3

    HEAD = (24, 0, 42)

    @property
    def muzzle(self):
        return 44, 0, 36 + FLYING_HEIGHT * self.flies

    @property
    def portrait_view(self):
        return shifted(self.HEAD, 2, 0, -1), 27

    def pose(self, yaw, action, phase):
        puppet, swing = Puppet(yaw, self.scale), wave(phase)
        frame = round(phase * FRAMES[ATTACK]) if action == ATTACK else 0
        lunge = (0, -5, -7, 9, 7, 2)[frame]
        puppet.lift = FLYING_HEIGHT - 3 * swing if self.flies else abs(swing)
        if self.aura:
            puppet.put((0, 0, 26), glow(0, 0, 48, self.aura, 0.5), 48, nearer=-99)
        for side in SIDES:
            for forward, way in ((9, 1), (-10, -1)):
                step = -4 if self.flies else 6 * swing * side * way * (action == WALK)
                paw = (forward + step + max(0, lunge) * (way > 0), 9 * side, 3)
                puppet.limb([(forward, 8 * side, 16), paw], 7, dark(self.hide, 0.1), nearer=-8)
                puppet.ball(shifted(paw, 2), 4.2, GOLD if self.feathers else self.belly, nearer=-7)
        self._tail(puppet, swing)
        puppet.limb([(-11, 0, 19), (6, 0, 21)], 22, self.hide)
        puppet.ball((12, 0, 23), 10.5, self.feathers or self.belly, nearer=-1)
        head = shifted(self.HEAD, lunge, 0, 7 * (action == CHEER) - max(0, lunge) / 2)
        puppet.limb([(13, 0, 29), shifted(head, -3, 0, -3)], 12, self.feathers or self.hide, nearer=-1)
        if not self.feathers:
            for forward in (2, -6, -14):
                puppet.spike((forward, 0, 30), (forward - 4, 0, 39), 3, self.horn, nearer=6)
        wings(puppet, (0, 0, 29), 46 if self.flies else 32, self.wing, swing if self.flies else 0.5 + 0.2 * swing, bool(self.feathers))
        self._head(puppet, head, open_jaw=frame >= RELEASE_FRAME or action == CHEER)
        if self.breath and frame in (RELEASE_FRAME, RELEASE_FRAME + 1):
            for step, colour in enumerate((YELLOW, self.breath, self.breath)):
                puppet.put(shifted(head, 22 + 7 * step, 0, -6 - 3 * step), flat(star(0, 0, 6 + 2.5 * step, 0.7, 7), colour), 12)
        return puppet

    def _tail(self, puppet, swing):
        bend, tip = (-28, 3 * swing, 15), (-40, 7 * swing, 23)
        puppet.limb([(-16, 0, 18), bend, tip], 3.5 if self.feathers else 7, self.hide)
        puppet.spike(tip, shifted(tip, -11, 2 * swing, 7), 5, dark(self.hide) if self.feathers else self.wing)

    def _head(self, puppet, head, open_jaw):
        colour, gape = self.feathers or self.hide, 5 * open_jaw
        puppet.ball(head, 12, colour)
        for side in SIDES:
            puppet.spike(shifted(head, -4, 7 * side, 7), shifted(head, -14, 11 * side, 19 if self.feathers else 23), 3.4, self.feathers or self.horn, nearer=2)
            if 8 * puppet.cosine + 6.5 * side * puppet.sine > -1:
                pupil = shape(disc(0, 0, 3.3, 3.6), YELLOW if self.feathers else CREAM, 0) + flat(disc(-puppet.sine, 0.3, 1.6, 2.5), INK)
                brow = stroke(f"M-3.6 {-3.4 + side * 1.2}L3.6 {-3.4 - side * 1.2}", dark(colour, 0.6), 1.7)
                puppet.put(shifted(head, 7, 6.5 * side, 4.5), pupil + brow, 4, nearer=9)
        if self.feathers:
            puppet.spike(shifted(head, 9, 0, -4), shifted(head, 16, 0, -7 - gape), 3.4, dark(GOLD))
            puppet.spike(shifted(head, 10, 0, -1), shifted(head, 23, 0, -6), 5, GOLD)
            return
        puppet.limb([shifted(head, 6, 0, -6), shifted(head, 15, 0, -6 - gape)], 8, RED if open_jaw else self.belly)
        puppet.limb([shifted(head, 9, 0, -1), shifted(head, 17, 0, -1)], 10.5, colour)
        if puppet.yaw < 90:
            for side in SIDES:
                puppet.put(shifted(head, 19, 2.6 * side, 1.5), flat(disc(0, 0, 1), INK), 1, nearer=6)


@dataclass(frozen=True)
class Wisp:
    colour: str
    scale: float = 1.3
    rays: bool = False

    flies = False
    muzzle = (10, 0, 24)
    portrait_view = ((0, 0, 28), 28)

    def pose(self, yaw, action, phase):
        puppet, swing = Puppet(yaw, self.scale), wave(phase)
        puppet.lift, tip = 2.5 * swing, 5 * swing
        body = f"M0 15C-22 15 -19 -8 -11 -17L-7 -10Q-6 -22 {tip} -30Q4 -18 9 -12L13 -18C20 -6 22 15 0 15Z"
        markup = glow(0, -2, 31, self.colour, 0.7) + (shape(star(0, -1, 27, 0.7, 12), YELLOW) if self.rays else "")
        markup += shape(body, self.colour, 3, flat(disc(0, 5, 12, 10), light(self.colour, 0.65)))
        if yaw < 90:
            eyes = (on_head(yaw, 25 * side, 11) for side in SIDES)
            markup += "".join(eye(x, 2, self.colour, action == CHEER) for x in eyes if x is not None)
            markup += stroke(f"M{on_head(yaw, 0, 10) - 2.5} 8q2.5 2.6 5 0", INK, 1.2)
        puppet.put((0, 0, 24), markup, 32)
        return puppet


GRAVE = 230  # the node that a fallen figure leaves


def declare(node_id, body, speed, level=1):
    def muzzle(direction):
        x, y, _ = Puppet(YAWS[direction]).see(body.muzzle)
        return x * body.scale, y * body.scale

    return nodes.figure(node_id, lambda action, direction, phase: body.pose(YAWS[direction], action, phase).frame(), FRAMES,
                        FLYING_DELAYS if body.flies else DELAYS, speed, round(40 * body.scale), muzzle, level=level,
                        ruins=GRAVE)

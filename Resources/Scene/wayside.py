"""Small things by the road: a guard post, a toadstool that walks, a beetle and a brazier. Node ids 25100 to 25199."""

import math

from forge import nodes
from forge.draw import (CREAM, GEM, INK, IRON, ROOF_RED, STONE, TIMBER, box, dark, disc, flat, ground_shadow, light, moved,
                        polygon, rod, solid, stroke, turned)
from forge.nodes import ATTACK, CHEER, STAND, WALK, Clip, canvas
from Scene.effects import SMOKE, flame, frames


def heading(turn):
    """The ground direction `turn` of the way from facing down, over left, to facing up; y down."""
    return -math.sin(math.pi * turn), math.cos(math.pi * turn) / 2


def guard_post():
    faces = ((polygon(-56, 32, 0, 60, 0, 10, -56, -18), STONE), (polygon(0, 60, 56, 32, 56, -18, 0, 10), dark(STONE)),
             (polygon(0, -46, 56, -18, 0, 10, -56, -18), light(STONE)), (polygon(-38, 41, -20, 50, -20, 22, -38, 13), TIMBER),
             (box(30, -46, 12, 28, 2), ROOF_RED))
    return canvas(ground_shadow(6, 36, 70) + "".join(solid(*face, 2, 2.5) for face in faces), -66, -50, 78, 72)


def muzzle_at(turn):
    x, y = heading(turn)
    return 30 * x, 30 * y - 8


def cannon(turn):
    barrel, mount = rod("M0 -8L%.1f %.1f" % muzzle_at(turn), IRON, 12, 2), solid(disc(0, -4, 16, 13), TIMBER, 3, 2)
    return canvas(mount + barrel if turn <= 0.5 else barrel + mount, -42, -36, 42, 20)


def toadstool(action, direction, phase):
    x, y = heading(direction / 4)
    swing = math.sin(math.tau * phase)
    stride = 7 * swing if action == WALK else 0
    lunge = 12 * math.sin(math.pi * phase) if action == ATTACK else 0
    lift = {STAND: swing, WALK: 3 * abs(swing), ATTACK: 0, CHEER: 14 * math.sin(math.pi * phase)}[action]
    feet = "".join(solid(disc(side * (x * stride + 12 * y), side * (y * stride - 3 * x) - 3, 5, 4), TIMBER, 1, 2)
                   for side in (-1, 1))
    eyes = "".join(flat(disc(7 * x + side * 8 * y, -15, 1.6, 2.6), INK) for side in (-1, 1)) if direction <= 2 else ""
    spots = flat(disc(-9 + 4 * x, -35, 4) + disc(8 + 4 * x, -31, 3), CREAM)
    body = (solid(box(-11, -28, 22, 24, 9), CREAM, 2, 2) + eyes
            + solid("M-22 -24C-22 -52 22 -52 22 -24Q0 -19 -22 -24Z", ROOF_RED, 3, 2, spots))
    return canvas(feet + moved(turned(body, 2 * x * lunge, 0, -6), x * lunge, y * lunge - lift), -50, -64, 28, 10)


def beetle(phase):
    swing = 3 * math.sin(math.tau * phase)
    legs = "".join(stroke(f"M-12 {y + swing * way:.1f}L12 {y - swing * way:.1f}", INK, 2)
                   for y, way in ((-4, 1), (2, -1), (8, 1)))
    return canvas(legs + solid(disc(0, -9, 4), IRON, 1, 2) + solid(disc(0, 2, 8, 10), GEM, 2, 2), -16, -16, 16, 16)


_TURNS = [step / 8 for step in range(9)]
_BOWL = canvas(rod("M-9 20L0 4L9 20", IRON, 3, 1.5) + solid("M-16 -2H16Q14 11 0 11Q-14 11 -16 -2Z", IRON, 2, 2), -20, -6, 20, 24)

CANNON = nodes.turret(25100, [cannon(turn) for turn in _TURNS])
GUARD_POST = nodes.building(25101, guard_post(), cells=2, road=1, parts=[(SMOKE, 36, -50), (CANNON, -4, -16)],
                            muzzle=[(x - 4, y - 16) for x, y in map(muzzle_at, _TURNS)])
TOADSTOOL = nodes.figure(25102, toadstool, {STAND: 2, WALK: 4, ATTACK: 4, CHEER: 3},
                         delay={STAND: 400, WALK: 110, ATTACK: 90, CHEER: 140}, speed=70, shadow=44,
                         muzzle=lambda direction: (20 * heading(direction / 4)[0], -24))
BEETLE = nodes.mover(25103, frames(beetle, 4), speed=40)
BRAZIER = nodes.switching(25104, {0: Clip([], backdrop=_BOWL), 1: Clip(frames(flame, 6), delay=80, backdrop=_BOWL)})

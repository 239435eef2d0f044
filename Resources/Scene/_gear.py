"""What figures wear and carry. Heads are drawn around (0, 0) with a radius of 14, and weapons upwards from the grip."""

import math
from dataclasses import dataclass
from enum import Enum

from forge.draw import (CREAM, GOLD, INK, IRON, LEATHER, ORANGE, RED, STEEL, TIMBER, WHITE, WOOD, YELLOW, box, dark, disc, flat,
                        glow, light, moved, polygon, star, stroke)
from forge.rig import shape, stick


class Use(Enum):
    SWING, DRAW, CAST, FIRE = range(4)


@dataclass(frozen=True)
class Weapon:
    markup: str
    extent: tuple  # half its width, its length above the grip, its length below
    use: Use = Use.SWING


def sword(length=30, blade=STEEL, hilt=GOLD):
    edge = shape(polygon(-3.4, -5, -3.8, 5 - length, 0, -length - 2, 3.8, 5 - length, 3.4, -5), blade, 1.5)
    return Weapon(stick("M0 5V-4", LEATHER, 2.5) + edge + stick("M-6 -5H6", hilt, 2.6), (8, length + 2, 7))


def axe(blade=STEEL, burning=False):
    bits = "".join(shape(f"M0 -31Q{way * 8} -31 {way * 12} -39Q{way * 21} -26 {way * 12} -14Q{way * 8} -22 0 -22Z", blade) for way in (-1, 1))
    return Weapon((glow(0, -26, 22, ORANGE, 0.8) if burning else "") + bits + stick("M0 9V-35", TIMBER, 3), (19, 40, 10))


def maul(head=IRON):
    return Weapon(stick("M0 9V-26", WOOD, 3.2) + shape(box(-13, -38, 26, 16, 3), head, 2.5, stroke("M-7 -38v16M7 -38v16", GOLD, 2)), (15, 39, 10))


def pick(head=STEEL):
    return Weapon(stick("M0 7V-29", WOOD, 3) + shape("M-17 -20Q-2 -42 15 -23Q0 -29 -17 -20Z", head, 1), (17, 34, 8))


def club(colour=TIMBER):
    return Weapon(shape("M-2.5 6L-7 -26Q0 -38 7 -26L2.5 6Z", colour, 2, flat(disc(-2, -24, 1.6) + disc(3, -17, 1.6), STEEL)), (9, 34, 7))


def bow(colour=WOOD):
    return Weapon(stroke("M7 -21V21", CREAM, 1) + stick("M8 -22Q-10 -12 -1 0Q-10 12 8 22", colour, 2.8), (10, 24, 24), Use.DRAW)


def staff(gem, shaft=WOOD, tip=disc(0, -40, 5.5)):
    return Weapon(glow(0, -40, 14, gem, 0.8) + stick("M0 18V-32M-6 -38Q0 -27 6 -38", shaft, 2.5) + shape(tip, gem, 1.5)
                  + flat(disc(-1.5, -42, 1.6), WHITE), (14, 52, 20), Use.CAST)


def lantern():
    lamp = glow(-10, -26, 13, YELLOW, 0.9) + shape(box(-14.5, -32, 9, 11, 2), YELLOW, 1) + shape(polygon(-16, -32, -10, -37, -4, -32), IRON, 1)
    return Weapon(stick("M0 18V-38Q-4 -47 -10 -38", WOOD, 2.5) + lamp, (22, 46, 20), Use.CAST)


def hand_cannon(colour):
    return Weapon(stick("M0 8V-4", WOOD, 5) + shape("M-5 0L-5 -18L-9 -28H9L5 -18L5 0Z", colour, 2, stroke("M-6 -8H6M-6 -17H6", IRON, 2))
                  + shape(disc(0, -28, 9, 3), INK, 0), (10, 31, 11), Use.FIRE)


def buckler(colour, rim=STEEL):
    return shape(disc(0, 0, 11), rim) + shape(disc(0, 0, 8.2), colour, 1.5) + shape(disc(0, 0, 2.8), rim, 1)


def kite(colour, rim=GOLD):
    outline = "M-11 -13Q0 -17 11 -13V1Q10 11 0 17Q-10 11 -11 1Z"
    return shape(outline, rim) + moved(shape(outline, colour), scale=0.76) + flat(star(0, -1, 6.5, 0.5, 8), rim)


CELLAR_DOOR = (shape("M-11 16V-9Q0 -22 11 -9V16Z", WOOD, 2, stroke("M-4 -18V16M4 -18V16", TIMBER, 1) + stroke("M-11 -6H11M-11 10H11", IRON, 3))
               + stroke(disc(4, 2, 2.6), GOLD, 1.4))


def quiver():
    return "".join(stick(f"M{x} -8l3 -9", CREAM, 1.8) for x in (1, 5)) + shape(polygon(-6, 9, 0, -10, 8, -8, 2, 11), LEATHER, 1.5)


def sack():
    return shape("M-3 -10L-6 -16H6L3 -10C19 -2 14 11 0 11C-14 11 -19 -2 -3 -10Z", "#D9BE8A") + shape(disc(0, 2, 4), GOLD, 1)


def keg():
    return stick("M0 -11q0 -7 6 -7", CREAM, 1) + shape(box(-10, -12, 20, 23, 6), WOOD, 2, stroke("M-10 -6H10M-10 5H10", INK, 2))


# Headgear: functions of the yaw that give (markup behind the head, markup on it)


def _ahead(yaw, distance):
    return round(-math.sin(math.radians(yaw)) * distance, 1)


def helm(colour=STEEL, plume=None, horns=None):
    def draw(yaw):
        spread = 0.55 + 0.45 * abs(math.cos(math.radians(yaw)))
        behind = "".join(shape(f"M{way * 8 * spread:g} -3Q{way * 27 * spread:g} -4 {way * 22 * spread:g} -26Q{way * 17 * spread:g} -13 {way * 7 * spread:g} -12Z",
                               horns, 1.5) for way in (-1, 1)) if horns else ""
        tail = _ahead(yaw, -1)
        crest = shape(f"M{-4 - 3 * tail:g} -15Q{-8 + 2 * tail:g} -32 {10 * tail:g} -29Q{8 + 16 * tail:g} -27 {4 + 16 * tail:g} -10Z", plume) if plume else ""
        dome = shape("M-15.5 -3C-16 -24 16 -24 15.5 -3Q0 -6 -15.5 -3Z", colour, 2.5) + stick("M-15 -3Q0 -6 15 -3", dark(colour, 0.1), 2.4)
        return behind + crest, dome + (stick(f"M{_ahead(yaw, 12)} -5v6", colour, 1.8) if yaw < 90 else "")
    return draw


def great_helm(colour=STEEL, eyes=YELLOW, **crest):
    def draw(yaw):
        x = _ahead(yaw, 9)
        visor = (stroke(f"M{x - 9} 0H{x + 9}M{x} 0V10", INK, 4.2) + flat(disc(x - 5, 0, 1.9, 1.3) + disc(x + 5, 0, 1.9, 1.3), eyes)) if yaw < 90 else ""
        pot = shape("M-15.5 11V-4C-16 -23 16 -23 15.5 -4V11Q0 19 -15.5 11Z", colour, 3, stroke("M-16 -7Q0 -3 16 -7", GOLD, 2.2) + visor)
        return helm(colour, **crest)(yaw)[0], pot
    return draw


def pointed_hat(colour, band=GOLD):
    cone = shape("M-12 -9Q-7 -26 1 -34Q10 -38 17 -29Q9 -30 8 -25L12 -9Q0 -4 -12 -9Z", colour, 2, stroke("M-13 -11Q0 -6 13 -11", band, 4))
    return lambda yaw: ("", shape(disc(0, -9, 22, 6), colour) + cone)


def straw_hat(colour):
    return lambda yaw: ("", shape(disc(0, -9, 21, 6), colour) + shape("M-11 -10C-11 -24 11 -24 11 -10Q0 -6 -11 -10Z", colour, 2,
                                                                      stroke("M-12 -11Q0 -7 12 -11", RED, 3)))


def kettle_hat(colour):
    return lambda yaw: ("", shape("M-21 -3L-13 -10C-12 -24 12 -24 13 -10L21 -3Q0 -7 -21 -3Z", colour, 2, stroke("M-13 -10Q0 -12 13 -10", IRON, 2)))


def feathered_cap(colour, feather=RED):
    def draw(yaw):
        return "", (shape("M6 -13Q10 -30 22 -30Q20 -15 6 -13Z", feather, 1)
                    + shape(f"M{-16 + _ahead(yaw, 5)} -5Q-8 -21 3 -22Q13 -16 16 -4Q0 -9 {-16 + _ahead(yaw, 5)} -5Z", colour))
    return draw


def bandana(colour):
    def draw(yaw):
        x = _ahead(yaw, -13)
        knot = shape(polygon(x, -6, x + 11, -9, x + 7, -3, x + 10, 4), colour, 1)
        cloth = shape("M-15.5 -3C-15 -22 15 -22 15.5 -3Q0 -8 -15.5 -3Z", colour, 2, flat(disc(-6, -11, 1.3) + disc(2, -13, 1.3) + disc(7, -9, 1.3), CREAM))
        return (knot, cloth) if yaw < 90 else ("", cloth + knot)
    return draw


def crown(colour=GOLD, gem=RED, height=11):
    def draw(yaw):
        top = -11 - height
        band = shape(f"M-11 -9L-13 {top + 2}L-6 -15L0 {top - 2}L6 -15L13 {top + 2}L11 -9Q0 -6 -11 -9Z", colour, 1.2)
        return "", band + (shape(disc(_ahead(yaw, 7), -11.5, 2.3), gem, 0.5) if yaw < 90 else "")
    return draw


def goggles(yaw):
    lenses = "".join(shape(disc(_ahead(yaw, 8) + x, -10, 5), GOLD, 1) + flat(disc(_ahead(yaw, 8) + x, -10, 3), "#9FE3F5") for x in (-5, 5))
    return "", stick("M-14 -7Q0 -12 14 -7", LEATHER, 3) + (lenses if yaw < 90 else "")


def miners_cap(colour):
    def draw(yaw):
        lamp = shape(disc(_ahead(yaw, 11), -11, 4), CREAM, 1) if yaw < 90 else ""
        return "", shape(disc(_ahead(yaw, 2), -5, 18, 3.5), colour, 1) + shape("M-14 -6C-14 -24 14 -24 14 -6Q0 -4 -14 -6Z", colour) + lamp
    return draw


def halo(yaw):
    return "", stick(disc(0, -22, 10, 3), YELLOW, 2)


def leaves(colour):
    tufts = ((-14, -11, 9), (14, -11, 9), (-7, -21, 10), (8, -22, 10), (0, -13, 8))
    return lambda yaw: ("", "".join(shape(disc(*tuft), light(colour, 0.05 * index)) for index, tuft in enumerate(tufts)))


def crags(colour):
    return lambda yaw: ("", shape(polygon(-16, -2, -17, -14, -9, -12, -5, -22, 2, -14, 10, -21, 11, -11, 17, -12, 16, -2, 0, -5), colour))

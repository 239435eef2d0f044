"""How each kind of building looks. A design takes an empty Model and the Style of a level, and is named by its roster key."""

import math
from dataclasses import dataclass

from forge.draw import (BLUE, CREAM, CRYSTAL, EARTH, GEM, GOLD, GREEN, INK, IRON, ORANGE, PARCHMENT, PINK, PURPLE, RED,
                        ROOF_BLUE, ROOF_RED, SKY, SLATE, STEEL, STONE, TIMBER, WHITE, WOOD, YELLOW, box, dark, disc, flat, glow,
                        light, moved, polygon, rod, solid, sparkle, star, stroke)
from forge.iso import LEFT, RIGHT, Material, arch, bricks, door, half_timber, hanging, outlined, planks, project, window
from Scene._engines import BALLISTA, BOMBARD, CROSSBOW
from Scene.effects import FLAME, SMOKE, SPARKLE, flame

PLANKS, PLASTER = Material("#BE8548", planks), Material(PARCHMENT, half_timber)
MASONRY, ASHLAR, MARBLE = Material("#B9B2A4", bricks), Material("#A3AEBD", bricks), Material("#F0E8D6", bricks)
SANDSTONE, BASALT = Material("#E2C08A", bricks), Material("#6C6F80", bricks)
THATCH, TEAL, SAND, CAVE = "#DDB254", "#2F9C95", "#EBD49A", "#231A1C"
GROUND = (0, 0, 0)


@dataclass(frozen=True)
class Style:
    """What a level is built of. `tier` runs from 0 to 3, and `status` is how full a store is or how a wall joins."""

    level: int
    tier: int
    status: int = 0

    @property
    def house(self):
        return (PLANKS, PLASTER, ASHLAR, MARBLE)[self.tier]

    @property
    def fort(self):
        return (PLANKS, MASONRY, ASHLAR, MARBLE)[self.tier]

    @property
    def stone(self):
        return (MASONRY, MASONRY, ASHLAR, MARBLE)[self.tier]

    @property
    def trim(self):
        return (TIMBER, TIMBER, STEEL, GOLD)[self.tier]


# Shared parts


def plinth(m, width, height=7, colour=STONE):
    m.shadow(width * 1.08)
    m.block(GROUND, (width, width, height), Material(colour, bricks))
    return height


def fire(m, at):
    art = flame(0.1)
    m.part(at, FLAME, art.drawing.at(-art.x, -art.y), 40)


def fire_bowl(m, at, radius=14, colour=IRON):
    x, y, z = at
    m.drum(at, radius * 0.45, 10, colour)
    m.drum((x, y, z + 10), radius * 0.55, 10, colour, ORANGE, radius)
    fire(m, (x, y, z + 18))


def turret_tower(m, at, radius, height, material, roof):
    x, y, z = at
    m.drum(at, radius, height, material)
    m.put((x, y, z + height * 0.5), moved(window(8, 14), -radius * 0.2, radius / 2))
    m.cone((x, y, z + height), radius + 7, radius * 2.1, roof)


def badge(markup, colour, radius=13):
    return solid(disc(0, 0, radius), colour, 2, 2) + markup


def fence(m, start, end, posts):
    for height in (8, 18):
        m.beam((*start, height), (*end, height), WOOD, 3)
    for index in range(posts):
        x, y = (a + (b - a) * index / (posts - 1) for a, b in zip(start, end))
        m.beam((x, y, 0), (x, y, 24), TIMBER, 5)


def mount(m, at, engine, style):
    look = engine[style.tier // 2]
    m.part(at, look.node, look.stand_in, 46)
    x, y = project(*at)
    m.muzzle = [(x + dx, y + dy) for dx, dy in look.muzzles]


CROSSED_SWORDS = "".join(rod(f"M{-way * 11} 11L{way * 12} -12", STEEL, 3.5, 1.3) + rod(f"M{-way * 11} 3L{-way * 3} 11", GOLD, 2.5, 1.2)
                         for way in (-1, 1))
COIN = badge(stroke(disc(0, 0, 8.5), dark(GOLD), 1.5) + flat(star(0, 0, 6), dark(GOLD)), GOLD)


# The city


def centre(m, s):
    z, roof = plinth(m, 172, 8), ROOF_RED if s.tier < 2 else ROOF_BLUE
    width, height, corner = 104 + 3 * s.level, 56 + 4 * s.level, 62
    walls, deck = s.stone, z + height

    def corner_tower(x, y, from_level):
        if s.level >= from_level:
            turret_tower(m, (x, y, z), 25 + s.tier, height + 20, walls, roof)

    def upper_keep():
        floor, rise = deck + 9, 34 + 4 * s.level
        m.block((-4, -4, floor), (66, 66, rise), PLASTER if s.tier < 2 else walls)
        for offset in (-19, 11):
            m.on_face(LEFT, (offset, 29, floor + rise * 0.32), window())
            m.on_face(RIGHT, (29, offset, floor + rise * 0.32), window())
        m.pyramid((-4, -4, floor + rise - 2), (84, 84, 40), roof, 0.3)
        fire_bowl(m, (-4, -4, floor + rise + 37), 20, GOLD)

    corner_tower(-corner, -corner, 4)
    m.block((0, 0, z), (width, width, height), walls)
    m.battlements((0, 0, deck), width + 8, width + 8, walls, upper_keep)
    for offset in (-16, 26):
        m.on_face(LEFT, (offset, width / 2, deck - 8), hanging(RED, 18, 38))
    m.on_face(RIGHT, (width / 2, 0, z), door(36, 46, frame=GOLD if s.tier == 3 else "#CFC6B4"))
    for step in range(2):
        m.block((width / 2 + 8 + 9 * step, 0, z), (10, 48, 7 - 4 * step), STONE)
    corner_tower(corner, -corner, 2)
    corner_tower(-corner, corner, 1)
    if s.level >= 6:
        m.drum((corner + 2, corner + 2, z), 21, 44, walls)
        m.crown((corner + 2, corner + 2, z + 42), 26, walls, lambda: m.flag((corner + 2, corner + 2, z + 54), GOLD))
    else:
        m.barrel((44, 74, z))
        m.crate((72, 70, z))


def altar(m, s):
    z, height = plinth(m, 118, 7, "#CFC8B8"), 52 + 5 * s.tier
    m.block((0, 0, z), (102, 102, 7), "#E5DECC")
    z += 7
    m.drum((0, 0, z), 38, height, Material("#C9BFA9", bricks))
    m.put((0, 0, z), moved(outlined(arch(26, 40), YELLOW) + flat(arch(14, 30), CREAM), 0, 19))

    def column(place):
        m.drum(place, 9, 5, CREAM)
        m.drum((*place[:2], z + 5), 6.5, height - 5, "#F4EEDD")

    m.ring((0, 0, z), 55, 8, column, "near")
    m.drum((0, 0, z + height), 64, 11, GOLD if s.tier >= 2 else "#F4EEDD")
    m.dome((0, 0, z + height + 11), 54, 50, (TEAL, TEAL, ROOF_BLUE, PURPLE)[s.tier], GOLD if s.tier else light(TEAL))
    wings = "".join(solid(f"M0 -8Q{way * 16} -34 {way * 36} -34Q{way * 32} -8 0 0Z", CREAM, 2, 2) for way in (-1, 1)) if s.tier else ""
    m.put((0, 0, z + height + 60), wings + solid(star(0, -16, 17), GOLD, 2.5, 2), 36, 36)
    if s.tier >= 2:
        for x, y in ((-48, 52), (52, -48)):
            fire_bowl(m, (x, y, 7), 11, GOLD)


def barracks(m, s):
    m.shadow(128)
    height = 40 + 4 * s.tier
    if s.tier >= 1:
        m.block((-38, -42, 0), (40, 40, height + 52), s.fort)
        m.battlements((-38, -42, height + 52), 48, 48, s.fort, lambda: m.flag((-38, -42, height + 60), RED))
    else:
        m.flag((-30, 0, 70), RED, 56)
    m.block((0, 4, 0), (112, 76, height), s.house)
    m.gable((0, 4, height), (112, 76, 42), ROOF_RED, s.house, trim=s.trim)
    m.on_face(RIGHT, (56, 4, 0), door(28, 34))
    m.on_face(RIGHT, (57, 4, height + 12), CROSSED_SWORDS)
    for index in range(3):
        m.on_face(LEFT, (-34 + 34 * index, 42, 18), badge(flat(disc(0, 0, 3), STEEL), (BLUE, GOLD, RED)[index], 10))
    for x in range(-14, 30, 11):
        m.beam((x, 60, 0), (x, 56, 40), WOOD, 2)
        m.put((x, 56, 40), solid(polygon(0, -12, 4, 0, 0, 3, -4, 0), STEEL, 1, 1.4))
    m.beam((-22, 60, 16), (28, 60, 16), TIMBER, 4)
    if s.tier >= 2:
        m.flag((62, -44, 0), RED, 84)
    m.barrel((46, 56, 0), 10)


def gold_mine(m, s):
    m.shadow(126)
    cliff = "#A58F78"
    m.rock((-28, -28, 0), 70, 80 + 9 * s.tier, cliff)
    if s.tier >= 1:
        top = 112 + 10 * s.tier
        for x, y in ((18, -56), (52, -52), (34, -26)):
            m.beam((x, y, 0), (32, -46, top), TIMBER if s.tier < 3 else IRON)
        spokes = stroke("M-20 0H20M0 -20V20M-14 -14L14 14M14 -14L-14 14", INK, 2.5)
        m.put((32, -46, top), spokes + rod(disc(0, 0, 20), (WOOD, WOOD, STEEL, GOLD)[s.tier], 4, 1.6), 26, 26)
    m.rock((-30, 26, 0), 50, 58, dark(cliff, 0.06))
    m.rock((4, -6, 0), 58, 72, cliff)
    for place in ((-34, 30, 26), (-30, -20, 70), (-8, 20, 44), (-44, 38, 8), (-40, 0, 58))[:3 + s.tier]:
        m.rock(place, 8, 9, YELLOW)
    m.block((24, 4, 0), (36, 50, 46), s.fort)
    m.on_face(RIGHT, (42, 4, 0), outlined(arch(34, 40), CAVE) + glow(0, -12, 14, YELLOW, 0.7))
    m.gable((24, 4, 46), (36, 50, 20), THATCH if s.tier < 2 else ORANGE, s.fort, trim=s.trim)
    for x in (46, 55, 64):
        m.beam((x, -9, 0), (x, 17, 0), TIMBER, 3)
    for y in (-4, 12):
        m.beam((42, y, 1), (68, y, 1), STEEL, 2)
    m.block((44, 44, 6), (32, 22, 16), Material(IRON, planks))
    m.heap((44, 44, 22), 21, 16)
    for x in (35, 53):
        m.on_face(LEFT, (x, 56, 5), badge(flat(disc(0, 0, 2), INK), TIMBER, 6))
    m.heap((0, 52, 0), 16 + 2 * s.tier, 14 + 2 * s.tier)


def crystal_mine(m, s):
    m.shadow(118)
    m.rock((-36, -36, 0), 46, 56, "#8C87A0")
    m.crystals((-34, -34, 40), 54 + 10 * s.tier, CRYSTAL)
    m.rock((-50, 0, 0), 24, 28, "#8C87A0")
    m.rock((0, -50, 0), 26, 32, "#8C87A0")
    m.drum((8, 8, 0), 68, 20, s.stone, s.trim if s.tier >= 2 else None)
    pool = (30, 42, 50, 57)[s.status]
    m.put((8, 8, 20), outlined(disc(0, 0, 57, 28), "#544A70") + flat(disc(0, (57 - pool) / 3, pool, pool / 2 - 0.5), "#C08CFA")
          + stroke(disc(0, 4, pool * 0.6, pool * 0.27), WHITE, 1.6, 0.6) + rod("M0 -58Q3 -30 0 2", "#D9B8FF", 9, 1.2)
          + flat(disc(-6, 3, 6, 4) + disc(7, 4, 6, 4), WHITE, 0.85))
    for place in ((-12, 36, 17), (38, -6, 17), (30, 30, 17))[:s.status]:
        m.shard(place, 24, CRYSTAL, place[0] // 3)
    for x, y in ((-40, 50), (52, -38))[:s.tier]:
        m.drum((x, y, 0), 11, 34, s.stone)
        m.shard((x, y, 36), 26, PINK if s.tier == 3 else CRYSTAL)


def gold_store(m, s):
    z, height = plinth(m, 118), 24 + 3 * s.tier
    m.block((-34, 0, z), (40, 104, height + 36), s.fort)
    m.gable((-34, 0, z + height + 36), (40, 104, 24), THATCH if s.tier == 0 else GREEN, s.fort, LEFT, s.trim)
    m.on_face(LEFT, (-34, 52, z + height + 10), COIN)
    m.block((20, 0, z), (68, 104, height), s.fort)
    rim = z + height
    m.face([(-10, -45, rim), (47, -45, rim), (47, 45, rim), (-10, 45, rim)], "#4A3830")

    def post(x, y):
        m.block((x, y, z), (13, 13, height + 7), IRON if s.tier < 3 else GOLD)

    post(50, -48)
    for place, radius, rise in (((((18, 0), 15, 8),), (((18, -20), 27, 20), ((18, 20), 22, 14)),
                                 (((18, -18), 36, 38), ((18, 20), 34, 28)),
                                 (((18, -20), 39, 50), ((16, 0), 42, 68), ((19, 22), 37, 42)))[s.status]):
        m.heap((*place, rim), radius, rise)
    post(-10, 49)
    post(50, 48)
    m.on_face(RIGHT, (54, 0, z + 4), solid(box(-10, -17, 20, 17, 3), GOLD, 2, 1.8) + flat(disc(0, -10, 2.6) + box(-1, -8, 2, 5), INK))
    if s.status == 3:
        m.heap((24, 60, 0), 15, 12)


def crystal_store(m, s):
    m.shadow(112)
    m.drum(GROUND, 80, 10, MASONRY)
    m.drum((0, 0, 10), 68, 24, s.fort, s.trim if s.tier >= 2 else None)
    m.put((0, 0, 34), outlined(disc(0, 0, 58, 29), "#4A3C6E"))
    m.crystals((0, 0, 32), (22, 42, 60, 80)[s.status], CRYSTAL)
    for place in ((-20, 20, 32), (22, -18, 32))[:max(0, s.status - 1)]:
        m.crystals(place, 12 * s.status, light(CRYSTAL, 0.2))
    glass = "M-60 0a60 30 0 0 0 120 0C66 -122 -66 -122 -60 0Z"
    ribs = "M0 -91Q-56 -76 -42 21M0 -91Q56 -76 42 21"
    m.put((0, 0, 34), flat(glass, "#E3D2FF", 0.3) + stroke(glass, "#463366", 2.4) + stroke("M-48 -24Q-44 -58 -22 -74", WHITE, 5, 0.7)
          + (rod(ribs, s.trim, 3, 1.3) if s.tier else ""), 64, 94)
    m.drum((0, 0, 122), 15, 7, s.trim)
    m.cone((0, 0, 129), 19, 16 + 6 * s.tier, PURPLE)
    m.ring((0, 0, 10), 70, 4, lambda place: m.block(place, (13, 13, 28 + 3 * s.tier), s.stone), "near")


def watchtower(m, s):
    z, deck = plinth(m, 92), 84 + 10 * s.tier
    if s.tier == 0:
        for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            m.beam((34 * x, 34 * y, z), (25 * x, 25 * y, deck), TIMBER, 9)
        for x, y in ((-1, 1), (1, -1)):
            m.beam((32 * x, 32 * y, z + 12), (26, 26, deck - 12), WOOD, 4)
            m.beam((32, 32, z + 12), (26 * x, 26 * y, deck - 12), WOOD, 4)
        m.block((0, 0, deck - 6), (70, 70, 18), PLANKS)
    else:
        m.block((0, 0, z), (62, 62, deck - z), s.fort)
        m.on_face(RIGHT, (31, 0, z), door(20, 30))
        m.on_face(RIGHT, (31, 0, deck - 32), window(8, 16))
        m.on_face(LEFT, (0, 31, deck - 12), hanging(BLUE, 22, 46))
        m.battlements((0, 0, deck), 74, 74, s.fort)
    m.flag((-31, -31, deck + 12), BLUE, 40)
    mount(m, (0, 0, deck + 14), CROSSBOW, s)


def arrow_tower(m, s):
    z, deck = plinth(m, 96), 96 + 9 * s.tier
    m.drum((0, 0, z), 50, deck - z, s.stone, top_radius=38)
    m.put((0, 0, deck - 16), moved(hanging(GREEN, 24, 44), -8, 20))
    m.put((0, 0, z), moved(door(18, 26), 16, 23))
    m.drum((0, 0, deck - 6), 44, 20, PLANKS, top_radius=58)
    m.put((0, 0, deck + 14), rod(disc(0, 0, 56, 28), GREEN if s.tier < 2 else s.trim, 4, 1.5))
    mount(m, (0, 0, deck + 16), BALLISTA, s)


def cannon_tower(m, s):
    z, deck = plinth(m, 112), 46 + 7 * s.tier
    walls = (MASONRY, SANDSTONE, BASALT, MARBLE)[s.tier]
    m.drum((0, 0, z), 72, deck - z, walls, top_radius=60)
    for x in (-34, 6):
        m.put((0, 0, deck - 4), moved(hanging(RED, 16, 28), x, 28))
    m.crown((0, 0, deck), 68, walls)
    for place in ((52, 40, 14), (42, 52, 14), (53, 53, 13), (48, 48, 25)):
        m.put(place, solid(disc(0, 0, 8), dark(IRON), 2, 2))
    mount(m, (0, 0, deck + 14), BOMBARD, s)


def magic_tower(m, s):
    z, top = plinth(m, 92), 100 + 10 * s.tier
    walls = (MASONRY, ASHLAR, Material("#7F7CB0", bricks), MARBLE)[s.tier]
    m.drum((0, 0, z), 50, 20, walls, top_radius=44)
    m.drum((0, 0, z + 20), 36, top - z - 20, walls, top_radius=21)
    for height, radius in ((52, 33), (top - 18, 25)):
        m.put((0, 0, height), rod(f"M{-radius} 0a{radius} {radius / 2} 0 0 0 {2 * radius} 0", GOLD if s.tier else IRON, 4, 1.5))
    m.put((0, 0, 46), window(11, 20, SKY))
    m.drum((0, 0, top), 21, 12, ROOF_BLUE, top_radius=34)
    prongs = "".join(solid(f"M{way * 24} 4Q{way * 56} -26 {way * 24} -62Q{way * 38} -28 {way * 14} -2Z", GOLD if s.tier else STEEL, 2, 2)
                     for way in (-1, 1))
    orb = solid(disc(0, -34, 17 + s.tier), SKY, 4, 2) + flat(polygon(3, -48, -8, -32, -1, -32, -3, -20, 8, -37, 1, -37), WHITE)
    m.put((0, 0, top + 12), glow(0, -34, 46, SKY, 0.9) + prongs + orb, 48, 80)
    m.ring((0, 0, z), 58, 4, lambda place: m.shard(place, 18 + 7 * s.tier, SKY), "near")
    m.muzzle = project(0, 0, top + 46)


WALL_STONES = ((PLANKS, WOOD), (Material("#9C6A3C", planks), IRON), (MASONRY, STONE), (SANDSTONE, ROOF_RED), (ASHLAR, ROOF_BLUE),
               (BASALT, CRYSTAL), (MARBLE, TEAL), (MARBLE, GOLD))
_JOINS = ((), ((0, -1), (-1, 0)), ((0, -1),), ((-1, 0),))  # by status: the neighbours that a piece reaches back to


def wall(m, s):
    (material, cap), is_post = WALL_STONES[s.level - 1], s.status >= len(_JOINS)
    height, pier, pitch = 30 + 1.5 * s.level, 34, 64
    m.shadow(52)
    for dx, dy in _JOINS[s.status % len(_JOINS)]:
        x, y = dx * pitch / 2, dy * pitch / 2
        m.block((x, y, 0), (pitch - pier if dx else 22, pitch - pier if dy else 22, height), material)
        if s.level > 2:
            m.block((x, y, height), (12 if dx else 22, 12 if dy else 22, 7), material.colour)
    height += 18 if is_post else 7
    m.block(GROUND, (pier, pier, height), material)
    if s.level <= 2:
        for side, at in ((LEFT, (0, pier / 2, height * 0.6)), (RIGHT, (pier / 2, 0, height * 0.6))):
            m.on_face(side, at, outlined(box(-pier / 2, -3, pier, 6), THATCH if s.level == 1 else cap, 1.4))
        m.pyramid((0, 0, height), (pier, pier, 26 if is_post else 18), light(material.colour, 0.25), tiled=False)
    elif is_post:
        m.block((0, 0, height), (pier + 6, pier + 6, 6), material.colour)
        m.pyramid((0, 0, height + 6), (pier, pier, 28), cap, tiled=False)
    else:
        m.pyramid((0, 0, height), (pier, pier, 7), cap, 0.55, tiled=False)


def arena(m, s):
    m.shadow(168)
    m.drum(GROUND, 134, 8, MASONRY)
    m.drum((0, 0, 8), 124, 62, SANDSTONE)
    for index in range(7):
        angle = math.pi * (index + 0.9) / 7.8
        x, y, squeeze = 124 * math.cos(angle), 62 * math.sin(angle), math.sin(angle)
        opening = outlined(arch(30, 46) if index == 3 else arch(22, 32), CAVE) + (stroke("M-8 0V-42M0 0V-45M8 0V-42M-15 -14H15M-15 -28H15", IRON, 2)
                                                                                  if index == 3 else "")
        m.put((0, 0, 8), f'<g transform="matrix({squeeze:.2f} {-math.cos(angle) / 2:.2f} 0 1 {x:.1f} {y - (0 if index == 3 else 12):.1f})">{opening}</g>')
    tiers = "".join(outlined(disc(0, drop, radius, radius / 2 - drop / 4), colour, 1.6)
                    for radius, drop, colour in ((110, 0, "#B08A5A"), (100, 6, ROOF_RED), (90, 11, "#C9A36C"), (78, 19, SAND)))
    m.put((0, 0, 70), tiers + moved(CROSSED_SWORDS, 0, 16, 1.6))
    colours = iter((RED, BLUE, GOLD, GREEN, BLUE, RED))
    m.ring((0, 0, 70), 117, 18, lambda place: m.drum(place, 8, 9, SANDSTONE.colour))
    m.ring((0, 0, 78), 117, 6, lambda place: m.flag(place, next(colours), 46), "far")


def spell_room(m, s):
    m.shadow(118)
    height = 56 + 9 * s.tier
    m.drum((-14, -14, 0), 56, height, s.stone, top_radius=50)
    m.put((-14, -14, 0), moved(door(22, 34, dark(PURPLE)), 14, 27) + moved(window(12, 18, GEM), -28, -2))
    m.cone((-14, -14, height), 70, 92, PURPLE, None)
    moon = solid("M4 -12A12 12 0 1 0 12 5A10 10 0 0 1 4 -12Z", GOLD, 1.5, 1.8)
    m.put((-14, -14, height), moved(moon, 0, -100) + "".join(flat(star(x, y, 6), YELLOW) for x, y in ((-26, 4), (8, -30), (24, 10), (-8, -12))), 14, 116)
    for (x, y), colour in zip(((50, -34), (56, -12), (40, -52)), (RED, SKY, YELLOW)[:1 + s.tier]):
        m.put((x, y, 0), solid("M-4 -28H4V-19A11 11 0 1 1 -4 -19Z", colour, 2.5, 2) + solid(box(-5, -33, 10, 6, 2), WOOD, 1, 1.5), 14, 34, 4)
    pot = solid("M-24 -28C-40 10 40 10 24 -28Z", SLATE, 4, 2.2) + solid(disc(0, -28, 26, 11), IRON, 1, 2) + flat(disc(0, -28, 20, 7.5), GEM)
    bubbles = "".join(solid(disc(x, y, r), light(GEM), 1, 1.3) for x, y, r in ((-7, -31, 4), (7, -40, 5), (-3, -52, 3)))
    m.put((14, 50, 0), glow(0, 0, 30, ORANGE, 0.9, 14) + pot + bubbles, 32, 56, 14)


def _post(m, s, colour):
    m.shadow(72)
    m.drum(GROUND, 52, 8, s.stone)
    m.drum((0, 0, 8), 42, 7, s.trim if s.tier >= 2 else s.stone.colour)
    emblem = f'<g transform="scale(1 0.5)">{solid(disc(0, 0, 33), colour, 2, 2.5)}{solid(star(0, 0, 25), GOLD, 2, 2)}</g>'
    m.put((0, 0, 15), emblem)
    for x, y in ((-32, 2), (2, -32))[:1 + (s.tier > 0)]:
        height = 70 + 6 * s.tier
        m.beam((x, y, 8), (x, y, height), s.trim, 3.5)
        m.put((x, y, height - 6), hanging(colour, 20, 36) + solid(polygon(0, -20, 5, -6, -5, -6), GOLD, 1, 1.5), 14, 22)


def hero_site(m, s):
    _post(m, s, ROOF_BLUE)


def team_hero_site(m, s):
    _post(m, s, ROOF_RED)


def training(m, s):
    m.shadow(122)
    m.block(GROUND, (118, 118, 4), EARTH, top=SAND)
    fence(m, (-56, -56), (56, -56), 5)
    fence(m, (-56, -56), (-56, 56), 5)
    m.block((-26, -26, 4), (52, 52, 34), Material(CREAM, planks))
    m.on_face(RIGHT, (0, -26, 4), outlined(polygon(-14, 0, 0, -30, 14, 0), CAVE))
    m.pyramid((-26, -26, 36), (64, 64, 50), BLUE)
    m.flag((-26, -26, 84), GOLD, 28)
    rings = "".join(outlined(disc(0, -34, radius), colour, 1.5) for radius, colour in ((22, THATCH), (17, WHITE), (11, RED), (5, YELLOW)))
    m.put((36, -26, 4), rod("M-14 2L0 -40L14 2", TIMBER, 4, 1.5) + rings + rod("M1 -34L-18 -26", WOOD, 2, 1), 26, 60)
    for x, y in ((-22, 36), (30, 32)):
        m.put((x, y, 4), rod("M0 0V-40M-20 -35H20", WOOD, 4, 1.5) + solid(box(-11, -42, 22, 28, 8), THATCH, 3, 2, stroke("M-11 -24H11", RED, 4))
              + solid(disc(0, -50, 9), PARCHMENT, 2, 2) + solid("M-11 -52A11 11 0 0 1 11 -52Z", STEEL, 1.5, 2), 24, 66)


def guild_house(m, s):
    z = plinth(m, 118)
    turret_tower(m, (36, -40, z), 24, 100, MASONRY, ROOF_BLUE)
    m.block((-6, 4, z), (80, 92, 36), MASONRY)
    m.block((-6, 4, z + 36), (88, 100, 34), PLASTER)
    m.gable((-6, 4, z + 70), (88, 100, 50), ROOF_BLUE, PLASTER, LEFT, GOLD)
    m.on_face(LEFT, (-6, 50, z), door(26, 30))
    m.on_face(LEFT, (-6, 55, z + 84), solid("M-14 -15H14V2Q14 14 0 20Q-14 14 -14 2Z", RED, 2, 2) + flat(star(0, 0, 9), GOLD))
    for x in (-34, 22):
        m.on_face(LEFT, (x, 55, z + 62), hanging(GOLD if x > 0 else RED, 17, 42))
    for y in (-26, 4, 34):
        m.on_face(RIGHT, (38, y, z + 40), window(11, 16))
    m.flag((-6, 50, z + 120), RED, 32)


def item_house(m, s):
    m.shadow(124)
    m.block((0, -20, 0), (100, 64, 62), PLASTER)
    m.gable((0, -20, 62), (100, 64, 38), TEAL, PLASTER)
    m.on_face(RIGHT, (50, -20, 0), door())
    m.on_face(RIGHT, (51, -20, 68), COIN)
    m.block((0, 36, 0), (84, 22, 18), PLANKS)
    for x, colour in zip((-28, -9, 10, 29), (RED, GEM, ORANGE, CRYSTAL)):
        m.heap((x, 38, 18), 11, 10, colour)
    for x in (-46, 46):
        m.beam((x, 48, 0), (x, 48, 48), TIMBER, 4)
    for index in range(7):
        x, colour = -49 + 14 * index, CREAM if index % 2 else RED
        m.face([(x, 14, 62), (x + 14, 14, 62), (x + 14, 48, 50), (x, 48, 50)], colour, 1.5)
        m.on_face(LEFT, (x, 48, 50), outlined("M0 0H14V3A7 7 0 0 1 0 3Z", dark(colour, 0.12), 1.5))
    m.crate((58, 22, 0), 17)
    m.barrel((58, 48, 0), 10)


def jewel_house(m, s):
    z = plinth(m, 116, 5)
    m.block((-10, -14, z), (84, 74, 50), BASALT)
    m.gable((-10, -14, z + 50), (84, 74, 34), "#4C5870", BASALT)
    m.on_face(RIGHT, (32, -14, z), door(22, 34))
    m.on_face(RIGHT, (32, -14, z + 56), window(10, 14, ORANGE))
    brick = Material("#B9684A", bricks)
    m.block((-16, 34, z), (48, 34, 46), brick)
    m.pyramid((-16, 34, z + 46), (48, 34, 16), brick.colour, 0.6, tiled=False)
    m.block((-16, 34, z + 60), (26, 22, 58), brick)
    m.block((-16, 34, z + 118), (32, 28, 7), STONE, top=CAVE)
    m.on_face(LEFT, (-16, 51, z + 5), outlined(arch(30, 32), RED) + flat(arch(22, 24), ORANGE) + flat(arch(12, 14), YELLOW) + glow(0, -12, 30, ORANGE, 0.5))
    m.drum((40, 42, z), 14, 12, PLANKS)
    m.put((40, 42, z + 12), solid("M-26 -22H20V-14Q6 -12 8 -5L14 1H-12L-6 -5Q-4 -13 -26 -22Z", STEEL, 2, 2) + rod("M-4 -25H12", ORANGE, 3, 1))
    m.part((-16, 34, z + 128), SMOKE)


def bomb(m, s):
    m.shadow(44)
    m.barrel(GROUND, 21, "#B5533A")
    skull = flat(disc(0, -13, 7) + box(-4, -7, 8, 4), CREAM) + flat(disc(-3, -13, 1.9) + disc(3, -13, 1.9), INK)
    m.put(GROUND, skull + rod("M0 -38Q0 -56 14 -54", PARCHMENT, 2, 1.2) + glow(15, -54, 11, ORANGE, 1) + sparkle(15, -54, 8, YELLOW), 26, 66)


def snare(m, s):
    m.shadow(48)
    m.drum(GROUND, 36, 5, IRON, "#BFEAF8")
    m.put((0, 0, 5), f'<g transform="scale(1 0.5)">{outlined(star(0, 0, 24, 0.35, 6), WHITE, 1.5)}</g>')
    m.ring((0, 0, 5), 31, 10, lambda place: m.shard(place, 16, SKY, (place[1] - place[0]) // 2))


def _sign(m, width, height, posts):
    m.shadow(width * 0.7)
    for y in posts:
        m.beam((0, y, 0), (0, y, 30 + height), TIMBER, 7)
    m.block((4, 0, 24), (5, width, height), Material("#B07A44", planks))
    m.foliage((10, posts[-1] + 4, 6), 10, GREEN, YELLOW)


def small_sign(m, s):
    # Two pointed boards on one post, like the signposts by the roads around the city.
    m.shadow(44)
    m.beam((0, 0, 0), (0, 0, 84), TIMBER, 7)
    boards = (outlined(polygon(0, -76, 50, -76, 64, -68, 50, -60, 0, -60), "#B07A44")
              + outlined(polygon(14, -54, 64, -54, 64, -38, 14, -38, 0, -46), dark("#B07A44", 0.12))
              + stroke("M8 -68H46M22 -46H56", dark(WOOD, 0.3), 2))
    m.on_face(RIGHT, (4, 32, 0), boards)
    m.add("", [project(4, 32, 76), project(4, -32, 76), project(4, 32, 38), project(4, -32, 38)])
    m.foliage((10, 4, 6), 10, GREEN, YELLOW)


def large_sign(m, s):
    _sign(m, 92, 60, (-36, 36))
    # Notices pinned to the board, like the bulletin board beside the caravan.
    papers = "".join(outlined(box(10 + 28 * note, -52 + 6 * (note % 2), 20, 28, 2), PARCHMENT, 1.6)
                     + stroke(f"M{14 + 28 * note} {-44 + 6 * (note % 2)}h12m-12 7h12m-12 7h8", TIMBER, 1.6)
                     + flat(disc(20 + 28 * note, -48 + 6 * (note % 2), 2.4), RED) for note in range(3))
    m.on_face(RIGHT, (6.5, 46, 24), papers)
    m.gable((4, 0, 88), (8, 88, 5), ROOF_RED, PLANKS, LEFT)


def flower_bed(m, s):
    m.shadow(58)
    m.block(GROUND, (52, 52, 10), MASONRY, top="#6B4A30")
    for index, (x, y) in enumerate(sorted(((x, y) for x in (-15, 0, 15) for y in (-15, 0, 15)), key=sum)):
        m.foliage((x, y, 15), 9, GREEN)
        petals = "".join(flat(disc(round(5 * math.sin(k * math.tau / 5), 1), round(-4 * math.cos(k * math.tau / 5), 1), 3.6),
                              (PINK, WHITE, RED, SKY)[index % 4]) for k in range(5))
        m.put((x, y, 23), petals + flat(disc(0, 0, 2.8), YELLOW), 9, 9)


def brazier(m, s):
    z = plinth(m, 40)
    m.drum((0, 0, z), 15, 22, MASONRY, top_radius=12)
    fire_bowl(m, (0, 0, z + 22), 22, GOLD)


def statue(m, s):
    z, bronze = plinth(m, 58), "#C9935A"
    m.block((0, 0, z), (38, 38, 26), MARBLE)
    m.on_face(LEFT, (0, 19, z + 8), outlined(box(-11, -11, 22, 11, 2), GOLD, 1.4))
    folds = stroke("M-8 4L-4 -36M6 5L4 -34", dark(bronze), 1.6)
    m.put((0, 0, z + 26), solid("M-8 -58Q-34 -30 -28 -2L0 -8Z", dark(bronze, 0.15), 2, 2) + rod("M8 -54L22 -66L24 -84", bronze, 7, 1.8)
          + solid("M-18 2Q0 11 18 2L9 -38L12 -58H-12L-9 -38Z", bronze, 3, 2, folds) + rod("M-11 -54L-18 -42L-8 -36", bronze, 6, 1.8)
          + solid(disc(0, -69, 12), bronze, 3, 2) + solid("M-13 -62Q-18 -86 2 -83Q13 -81 12 -71Q0 -78 -5 -70Z", dark(bronze, 0.15), 1.5, 2)
          + solid("M13 -92H35Q32 -82 24 -82Q16 -82 13 -92Z", GOLD, 1.5, 1.8), 38, 94)
    fire(m, (12, -12, z + 116))


def oak(m, s):
    m.shadow(76)
    m.put(GROUND, solid("M-24 6Q-8 -6 -11 -40L-26 -66L-14 -68L0 -50L14 -70L25 -64L11 -38Q9 -6 24 6Q8 4 0 11Q-8 4 -24 6Z", TIMBER, 4, 2.2), 26, 70, 12)
    for x, z, radius, colour in ((-18, 84, 32, "#3F8A3C"), (19, 86, 32, "#3F8A3C"), (0, 118, 38, "#62B048"), (-10, 86, 28, "#58A644"), (12, 82, 24, "#4E9C40")):
        m.foliage((x, -x, z), radius, colour)


def pine(m, s):
    m.shadow(60)
    m.drum(GROUND, 10, 28, TIMBER, top_radius=8)
    for index, radius in enumerate((48, 39, 29, 19)):
        hem = "".join(f"Q{radius * (u - 0.2):g} {radius * (0.3 - 0.3 * u * u):g} {radius * u:g} {radius * 0.42 * (1 - u * u):g}" for u in (-0.55, 0, 0.55, 1))
        m.put((0, 0, 30 + 27 * index), solid(f"M0 -48Q{-radius * 0.4:g} -16 {-radius} 0{hem}Q{radius * 0.4:g} -16 0 -48Z",
                                             light("#2C7A52", 0.06 * index), 5, 2.2), radius, 48, radius / 2)


def boulder(m, s):
    m.shadow(66)
    m.rock((-4, -6, 0), 44, 56, STONE)
    m.rock((26, -4, 0), 18, 18, dark(STONE, 0.08))
    m.rock((4, 26, 0), 14, 13, STONE)
    m.foliage((-14, 24, 6), 10, GREEN)


def bush(m, s):
    m.shadow(54)
    for x, y, z, radius in ((-6, -6, 24, 23), (-8, 14, 14, 17), (15, -5, 13, 18)):
        m.foliage((x, y, z), radius, "#47873F", "#C2407A")


def totem(m, s):
    m.shadow(62)
    m.drum(GROUND, 38, 8, MASONRY)
    count = 2 + (s.tier + 1) // 2
    top = 8 + 32 * count
    feathers = "".join(solid(f"M0 0L{way * 54} -16Q{way * 54} 0 {way * 42} 2Q{way * 42} 13 {way * 30} 13Q{way * 26} 22 0 22Z",
                             GOLD if s.tier >= 2 else CREAM, 2, 2) for way in (-1, 1))
    m.put((0, 0, top - 6), feathers, 56, 18)
    for index in range(count):
        m.drum((0, 0, 8 + 32 * index), 22, 32, (WOOD, TEAL, ROOF_RED, ROOF_BLUE)[index])
        eyes = "".join(outlined(disc(x, -11, 5.5), CREAM, 1.5) + flat(disc(x, -11, 2.4), INK) for x in (-9, 9))
        mouth = outlined(polygon(-6, -6, 6, -6, 0, 8), GOLD, 1.5) if index == count - 1 else outlined(box(-9, -1, 18, 6, 2), CREAM, 1.5)
        m.put((0, 0, 8 + 32 * index), eyes + mouth)
    m.put((0, 0, top + 14), glow(0, 0, 24, GEM, 0.9) + solid(disc(0, 0, 9), GEM, 2, 1.8), 24, 24)
    m.muzzle = project(0, 0, top + 14)


def territory(m, s):
    z = plinth(m, 108, 9)
    m.block((0, 0, z), (74, 74, 12), BASALT)
    m.block((0, 0, z + 12), (52, 52, 22), MARBLE)
    m.pyramid((0, 0, z + 34), (40, 40, 124), "#5A5F7A", 0.6, tiled=False)
    m.pyramid((0, 0, z + 158), (26, 26, 30), GOLD, tiled=False)
    for step in range(4):
        m.on_face(LEFT, (0, 19 - 1.7 * step, z + 54 + 26 * step), flat(star(0, 0, 8, 0.45, 4 + step % 2), GOLD))
    for x, y in ((44, -44), (-44, 44)):
        m.flag((x, y, z), RED, 76)
    m.part((0, 0, z + 160), SPARKLE)


# What is left of a building, and what stands around one that is being built


def ruin(m, cells):
    reach = cells * 16
    m.put(GROUND, glow(0, 0, reach * 1.7, INK, 0.75, reach * 0.85), reach * 1.7, reach * 0.85, reach * 0.85)
    if cells > 2:
        for x, y, size in ((-0.5, -0.6, (reach * 0.6, 12, 30)), (0, -0.6, (reach * 0.4, 12, 14)), (-0.7, -0.1, (12, reach * 0.7, 18))):
            m.block((x * reach, y * reach, 0), size, Material("#8F897F", bricks))
    pieces = [(reach * 0.7 * math.sqrt((index + 0.5) / (3 * cells)), index * 2.4) for index in range(3 * cells)]
    for index, (x, y) in enumerate(sorted(((r * math.cos(a), r * math.sin(a)) for r, a in pieces), key=sum)):
        if index % 4 == 2:
            m.beam((x - 12, y + 4, 0), (x + 12, y - 6, 12), "#54382A", 6)
        else:
            m.rock((x, y, 0), 9 + index * 5 % 9, 8 + index * 7 % 9, ("#8F897F", STONE, "#9A6A55")[index % 3])


def scaffold(m, cells):
    """Only the two near sides, as it is drawn over the building."""
    reach, height = cells * 16 - 2, 30 + cells * 9
    corners = (-reach, reach), (reach, -reach)
    for x, y in corners:
        m.beam((x, y, 6), (reach, reach, height - 12), "#D9A960", 3)
        for z in (height / 2, height - 8):
            m.beam((x, y, z), (reach, reach, z), "#D9A960", 5)
    for x, y in (*corners, (0, reach), (reach, 0), (reach, reach)):
        m.beam((x, y, 0), (x, y, height), WOOD, 5)
    m.flag((reach, -reach, height), YELLOW, 22, 0.7)

"""What stands around the city, and the marks that the city's scene plays over buildings."""

import math

from forge import E, file, nodes, script
from forge.draw import *
from forge.icons import art
from forge.nodes import Emitter, canvas
from Scene.effects import BONFIRE


def shade(radius):
    return flat(disc(14, 8, radius, radius * 0.34), "#16240F", 0.3)


def tent(colour):
    return (shade(120) + solid(polygon(-108, 4, 0, -170, 108, 4, 0, 34), colour, 12, 5) + flat(polygon(0, -166, 104, 2, 0, 30), INK, 0.16)
            + solid(polygon(-62, 16, -32, -70, -12, 30), dark(TIMBER, 0.5), 2, 3) + rod("M0 -168V-200", WOOD, 7))


def pennant(colour):
    return rod("M0 0V-250", WOOD, 9) + solid("M4 -246Q50 -262 96 -228Q50 -214 4 -192Z", colour, 5, 4)


def palisade(count):
    return "".join(moved(solid(polygon(-15, 0, -15, -96, 0, -126, 15, -96, 15, 0), TIMBER, 5, 4), 30 * stake, -15 * stake + stake % 2 * 9) for stake in reversed(range(count)))


def camp(colours, fence):
    back = moved(palisade(9), -300, -20) + mirrored(moved(palisade(9), -300, -20), 0) if fence else moved(pennant(GOLD), 250, 20) + moved(pennant(BLUE), -270, 20)
    return canvas(back + "".join(moved(tent(colour), x, y, size) for colour, (x, y, size) in zip(colours, ((0, -60, 1.2), (-160, 50, 0.9), (170, 56, 0.85)))), -330, -310, 360, 100)


def gate():
    arch = "M-170 10V-170Q-170 -330 0 -330Q170 -330 170 -170V10H104V-166Q104 -262 0 -262Q-104 -262 -104 -166V10Z"
    joints = stroke("M-170 -60H-104M-170 -150H-104M170 -60H104M170 -150H104M-138 -272L-82 -230M138 -272L82 -230", dark(STONE, 0.4), 4)
    return canvas(shade(230) + graded(box(-110, -270, 220, 276), PURPLE, ORANGE, YELLOW) + flat("M-110 6V-50Q-50 -96 10 -52T110 -70V6Z", light(EARTH)) + glow(0, -140, 90)
                  + solid(arch, STONE, 12, 5, joints) + solid(polygon(-26, -344, 26, -344, 18, -254, -18, -254), GOLD, 6, 4) + solid(box(-200, 0, 400, 34, 10), STONE, 8, 5), -230, -360, 260, 96)


def board(notes):
    papers = "".join(moved(solid(box(0, 0, 56, 72, 4), PARCHMENT, 3, 3, stroke("M12 24h32M12 40h32M12 56h20", TIMBER, 4)) + flat(disc(28, 7, 6), RED), -100 + 72 * note, -186 + note % 2 * 14) for note in range(notes))
    return canvas(shade(150) + rod("M-110 6V-200M110 6V-200", TIMBER, 20) + solid(box(-128, -204, 256, 128, 8), WOOD, 8, 5) + papers
                  + solid(polygon(-160, -196, -120, -256, 120, -256, 160, -196), ROOF_RED, 8, 5), -175, -270, 180, 66)


def wagon():
    def wheel(x):
        return solid(disc(x, -30, 48), TIMBER, 5, 5) + stroke("".join("M{} -30L{:.0f} {:.0f}".format(x, *around(x, -30, 40, turn)) for turn in range(0, 360, 45)), light(WOOD), 6) + solid(disc(x, -30, 10), IRON, 2, 3)

    stripes = "".join(flat(box(x, -270, 40, 170), RED) for x in range(-120, 150, 80))
    return canvas(shade(220) + rod("M150 -60L270 -20", WOOD, 12) + solid("M-160 -110Q-190 -250 -110 -256H110Q190 -250 160 -110Z", CREAM, 12, 5, stripes) + solid(box(-170, -120, 340, 70, 8), WOOD, 8, 5)
                  + wheel(-96) + wheel(96) + solid(box(-270, -40, 76, 70, 6), LEATHER, 6, 4) + solid(disc(-232, -62, 30, 26), GOLD, 6, 4), -285, -270, 290, 92)


def bird(lift):
    wing = solid(f"M-6 0Q-40 {-22 - lift} -92 {-lift}Q-50 {4 - lift / 3:.0f} -6 16Z", LEATHER, 4, 3)
    return canvas(wing + mirrored(wing, 0) + solid(polygon(0, 14, 13, 42, -13, 42), CREAM, 2, 3) + solid(disc(0, 6, 11, 21), LEATHER, 4, 3) + solid(disc(0, -15, 9), CREAM, 2, 3), -98, -62, 98, 50)


MONSTER_CAMP = nodes.assembly(25300, [(nodes.still(25310, camp(["#7B4A3C", "#5E5A48", "#8A3A34"], fence=True)), 0, 0), (BONFIRE, 0, 70)])
TEAM_CAMP = nodes.assembly(25301, [(nodes.still(25311, camp([CREAM, ROOF_BLUE, GREEN], fence=False)), 0, 0), (BONFIRE, 0, 70)])
SAND_TABLE_GATE = nodes.still(25302, gate())
BULLETIN_BOARD = nodes.still(25303, {status: board(notes) for status, notes in enumerate((3, 2, 1, 3, 0))})
CARAVAN = nodes.still(25304, wagon())
BIRD = nodes.mover(25305, [bird(round(34 * math.cos(step * math.pi / 3))) for step in range(6)], speed=260, delay=110)

# The buttons that a tap on a camp offers. The scene sizes their captions for nodes of this scale.
for node_id, colour, emblem in ((30131, RED, "shield"), (30132, ORANGE, "attack"), (1641, BLUE, "shield"), (1642, GREEN, "attack")):
    nodes.still(node_id, canvas(solid(disc(0, 110, 380), GOLD, 24, 14) + solid(disc(0, 110, 316), colour, 24, 10) + moved(art(emblem), -240, -130, 4.8), -400, -290, 400, 510), scale=0.32)


def glint(colour, radius=22):
    return canvas(sparkle(0, 0, radius, colour), -radius - 2, -radius - 2, radius + 2, radius + 2)


UPGRADED = nodes.particles(20157, {size: Emitter(glint(YELLOW), life=(0.6, 1), speed_y=(160, 380), spread=(60 + 50 * size, 30 + 25 * size)) for size in range(3)}, count=26)
SELECTED = nodes.particles(20158, Emitter(glint(CREAM, 14), life=(0.25, 0.45), radial=(140, 260)), count=9)
TARGETED = nodes.scripted(20160, canvas(stroke(disc(0, 0, 44, 22) + "M-62 0H-28M28 0H62M0 -32V-13M0 13V32", RED, 6), -68, -38, 68, 38), [script.pop(0.25, 0.2), script.fade_out(0.3, wait=0.4)])

# The best walls gleam, and a tower shows a spark for each kind of hero bound to it.
WALL, BEST_WALL, TOWERS = 9, 8, (17, 18, 19)
_GLEAM = nodes.scripted(25306, canvas(sparkle(0, -24, 20), -22, -46, 22, 0), [script.pop(0.2, 0.2), script.fade_out(0.3, wait=0.2)])
file("xml/act/WallAction.xml", E("Walls", *(E("Wall", NodeId=WALL, lv=BEST_WALL, status=status, act=_GLEAM) for status in range(8)), Interval=0.12))
_SPARKS = [nodes.still(25307 + index, {level: glint(colour, 12 + level) for level in range(21)}) for index, colour in enumerate((GREEN, BLUE, PURPLE))]
file("xml/act/AdvancedBuilding.xml", E("Buildings", *(
    E("Building", *(E("Ornament", NodeId=spark, posX=70 * (index - 1), posY=-70 - 30 * (index % 2)) for index, spark in enumerate(_SPARKS)), Id=tower) for tower in TOWERS)))

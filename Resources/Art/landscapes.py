"""Little scenes for the dungeon chapters and the team stages, put together from the city's own buildings and figures."""

from dataclasses import dataclass

from forge import Svg, picture
from forge.draw import CREAM, GRASS, INK, ORANGE, WHITE, box, clipped, dark, disc, flat, glow, graded, light, moved, polygon, stroke
from forge.iso import Model
from forge.nodes import STAND
from Scene import _architecture as designs
from Scene._cast import HERO_LOOKS

WIDTH, HEIGHT = 400, 280


@dataclass(frozen=True)
class Land:
    sky: tuple
    mountains: str
    peaks: str
    ground: str
    plant: object


MEADOW = Land(("#6DBDEB", "#DDF3F2"), "#6F9FA8", "#A9CDB8", GRASS, designs.oak)
SNOW = Land(("#5C7FC0", "#D5E6F7"), "#7F94BD", WHITE, "#E3EEF8", designs.pine)
ASH = Land(("#3B2338", "#E8793A"), "#4A3642", ORANGE, "#6B5555", designs.boulder)


def built(design, x, y, scale, level=3):
    design(model := Model(), designs.Style(level, (level - 1) // 2))
    return moved(model.still(), x, y, scale)


def foe(key, x, y, scale):
    return glow(x, y, 60, INK, 0.5, 20) + moved(HERO_LOOKS[key].pose(30, STAND, 0).markup(), x, y, scale)


def mountain(land, x, height):
    top, foot = 180 - height, height * 1.1
    cap = polygon(x, top, x + 30, top + 28, x + 12, top + 24, x + 2, top + 38, x - 11, top + 24, x - 30, top + 28)
    return (flat(polygon(x - foot, 180, x, top, x + foot, 180), land.mountains)
            + flat(polygon(x, top, x + foot, 180, x + 20, 180), dark(land.mountains, 0.14)) + flat(cap, land.peaks))


def scene(path, land, subject):
    frame = box(2, 2, WIDTH - 4, HEIGHT - 4, 16)
    backdrop = (graded(box(0, 0, WIDTH, 180), *land.sky) + glow(320, 50, 70, CREAM, 0.8)
                + "".join(mountain(land, *peak) for peak in ((190, 120), (60, 140), (345, 105)))
                + flat(disc(70, 220, 220, 72), dark(land.ground, 0.12))
                + graded(disc(260, 270, 330, 116), light(land.ground, 0.15), dark(land.ground, 0.15)))
    plants = "".join(built(land.plant, *place) for place in ((62, 190, 0.45), (345, 195, 0.5), (30, 250, 0.7), (378, 262, 0.65)))
    picture(path, Svg(WIDTH, HEIGHT, clipped(frame, backdrop + plants + subject) + stroke(frame, INK, 4)))


scene("icon/dunge/1.png", MEADOW, built(designs.watchtower, 140, 205, 0.7, 1) + built(designs.barracks, 240, 228, 0.75, 1))
scene("icon/dunge/2.png", SNOW, built(designs.centre, 200, 218, 0.68, 5))
scene("icon/dunge/3.png", ASH, built(designs.magic_tower, 130, 200, 0.7, 5) + built(designs.cannon_tower, 280, 205, 0.65, 5)
      + foe("tyrant", 205, 258, 0.7))
scene("icon/team/dungeon_1.png", SNOW, foe("golem", 200, 245, 0.95))
scene("icon/team/dungeon_2.png", ASH, foe("wyrm", 210, 240, 0.95))
scene("icon/team/defence_1.png", MEADOW, built(designs.arrow_tower, 130, 215, 0.75) + built(designs.cannon_tower, 270, 220, 0.7)
      + foe("aldric", 200, 260, 1))

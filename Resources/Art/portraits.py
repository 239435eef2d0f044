"""The portraits and full-length pictures of the soldiers and heroes, posed on the rig of their figures."""

from dataclasses import replace

from forge import Svg, picture
from forge.draw import BLUE, CREAM, GREEN, INK, PURPLE, box, clipped, dark, flat, glow, graded, light, moved, star, stroke
from forge.nodes import STAND
from Scene._cast import AWAKENED_LOOKS, HERO_LOOKS, SOLDIER_LOOKS
from Tables._roster import BOSSES, FODDER, HEROES, SOLDIERS

YAW = 24
PORTRAIT, FULL_LENGTH = 160, 384
QUALITY_GROUNDS = (GREEN, BLUE, PURPLE)
SOLDIER_GROUND, AWAKENED_GROUND, BOSS_GROUND = "#6F9CB8", "#E8962C", "#B5402F"


def portrait(puppet, body, ground):
    place, reach = body.portrait_view
    x, y, _ = puppet.see(place)
    zoom, tile = 50 / reach, box(1.5, 1.5, 97, 97, 10)
    backdrop = graded(tile, light(ground, 0.2), dark(ground, 0.45)) + flat(star(50, 46, 90, 0.35, 12), CREAM, 0.14) + glow(50, 46, 48, CREAM, 0.5)
    figure = moved(puppet.markup(), 50 - x * zoom, 50 - y * zoom, zoom)
    return Svg(100, 100, clipped(tile, backdrop + figure) + stroke(tile, INK, 2.5)).sized(PORTRAIT)


def draw(small, large, body, ground):
    puppet = replace(body, scale=1).pose(YAW, STAND, 0)
    picture(small, portrait(puppet, body, ground))
    picture(large, puppet.picture(FULL_LENGTH))


for key, soldier in SOLDIERS.items():
    draw(soldier.portrait, soldier.picture, SOLDIER_LOOKS[key], SOLDIER_GROUND)

for key, line in {**HEROES, **FODDER, **BOSSES}.items():
    draw(line.portrait(), line.picture(), HERO_LOOKS[key], BOSS_GROUND if key in BOSSES else QUALITY_GROUNDS[line.quality])
    if line.awakened:
        draw(line.portrait(True), line.picture(True), AWAKENED_LOOKS[key], AWAKENED_GROUND)

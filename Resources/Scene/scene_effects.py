"""The effects that take the whole screen: xml/act/effect.xml, and node ids 27130 to 27139."""

from forge import E, Svg, nodes, picture, rows, script
from forge.draw import CREAM, GOLD, glow
from forge.registry import provide
from Scene import _battle_looks as looks
from Scene.effects import puff

SHAKE, THROW, SCREEN_FRAME, FULL_SCREEN = range(4)


def effect(effect_id, kind, *parameters):
    rows("xml/act/effect.xml", E("Effect", dict(Id=effect_id, Type=kind) | {f"p{n}": value for n, value in enumerate(parameters, 1)}),
         unique="Id")
    return provide(effect_id, "scene effect")


def screen_frame(effect_id, folder, drawing, spacing, scale, opacity):
    picture(f"animation/{folder}/1.png.pvr.ccz", drawing)
    return effect(effect_id, SCREEN_FRAME, 1, spacing, 18, scale, scale / 3, opacity, 40, folder, -1, -1, 0, 0.6)


for pixels in (4, 8, 12):
    effect(10000 + pixels, SHAKE, pixels, 0.5)

FROST_FRAME = screen_frame(10101, 27130, looks.snowflake(), spacing=44, scale=0.9, opacity=130)
SMOKE_FRAME = screen_frame(10102, 27131, puff("#5A3A32"), spacing=50, scale=2, opacity=90)
_FLASH = nodes.scripted(27132, Svg(128, 96, glow(64, 48, 90, GOLD, 0.5) + glow(64, 48, 50, CREAM, 0.5)), [script.fade_out(0.6)])
GOLDEN_FLASH = effect(10201, FULL_SCREEN, _FLASH, 128, 96)

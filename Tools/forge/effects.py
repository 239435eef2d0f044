"""Effect files: timed steps that the world effect player runs on any node. Each step begins `at` seconds. y is up."""

from dataclasses import dataclass

from .markup import E, flatten
from .nodes import by_status, xml_node
from .pictures import picture
from .registry import file, provide, require, rows

(QUART_OUT, QUART_IN, BACK_OUT, BACK_IN, BOUNCE_OUT, BOUNCE_IN, CIRC_OUT, CIRC_IN, CUBIC_OUT, CUBIC_IN) = range(10)
ALTERNATING, SIDEWAYS, UP_AND_DOWN, BOTH = range(4)


def set_position(at, x, y, relative=False): return at, 3, x, y, relative
def set_anchor(at, x, y): return at, 4, x, y
def set_visible(at, visible): return at, 7, visible
def set_blend(at, blend): return (at, 9, *blend)
def set_scale(at, x, y): return at, 10, x, y
def set_rotation(at, x, y): return at, 12, x, y
def set_size(at, width, height): return at, 19, width, height


# Scales, sizes and angles below are changes, not targets.
def move(at, seconds, x, y, relative=True): return at, 1, seconds, x, y, relative
def grow(at, seconds, width, height): return at, 2, seconds, width, height
def rotate(at, seconds, degrees): return at, 5, seconds, 2, degrees
def ease_move(at, seconds, x, y, curve=QUART_OUT): return at, 6, seconds, x, y, curve
def fade(at, seconds, start, end): return at, 8, seconds, start, end
def scale(at, seconds, x, y): return at, 11, seconds, x, y
def ease_scale(at, seconds, x, y, curve=BACK_OUT): return at, 21, seconds, x, y, curve
def shake(at, seconds, x, y, damping=0.5, mode=BOTH): return at, 18, seconds, x, y, damping, mode


# These run until the effect is stopped; only `pulse_scale` can be relied on to end by a count.
def repeat_scale(at, seconds, x, y, pause=0): return at, 13, seconds, x, y, pause, 0
def repeat_fade(at, seconds, start, end, pause=0): return at, 14, seconds, start, end, pause, 0
def pulse_fade(at, seconds, start, peak, pause=0): return at, 15, seconds, start, peak, pause, 0
def pulse_scale(at, seconds, x, y, pause=0, count=0): return at, 16, seconds, x, y, pause, count
def repeat_rotate(at, seconds, degrees, pause=0, start=0): return at, 17, seconds, 2, degrees, pause, 0, start
def repeat_move(at, seconds, x, y, pause=0): return at, 20, seconds, x, y, 1, pause, 0


@dataclass(frozen=True)
class Effect:
    """Steps, with the drawing or drawings that the effect shows when it is not played on a given node."""

    steps: list
    pictures: object = ()

    def element(self, group, effect_id):
        names = [picture(f"animation/effect/{group}/{effect_id}_{index}.png", drawing)
                 for index, drawing in enumerate(flatten([self.pictures]))]
        steps = (E("step", {"start": at, "type": kind}, {f"p{index}": value for index, value in enumerate(values)})
                 for at, kind, *values in sorted(self.steps, key=lambda step: step[0]))
        return E("effect", E("Textures", (E("texture", fn=name) for name in names)), E("effects", steps), Id=effect_id)


def effect_group(group, effects):
    """A group from effect id -> Effect; one Effect alone is effect 0."""
    elements = (effect.element(group, effect_id) for effect_id, effect in by_status(effects).items())
    file(f"xml/effect/{group}.xml", E("Group", E("list", elements)))
    rows("xml/effect/EffectList.xml", E("Group", Id=group, fn=f"{group}.xml"), root=E("Effects", NodeScaleBase=1),
         unique="Id")
    return provide(group, "effect group")


def effect_node(node_id, effects, on_group=None, on_node=None, self_clocked=False, **listing):
    """A scene node that plays an Effect by status: on the Effect's own pictures, around the effect of the same status
    in the group `on_group`, or around the node `on_node`, which with `self_clocked` runs the frames of its status 0."""
    effect_group(node_id, effects)
    if on_group is not None:
        node_type, inner = 26, {"EffectId": require(on_group, "effect group")}
    elif on_node is None:
        node_type, inner = 24, {}
    elif self_clocked:
        node_type, inner = 27, {"ActionId": require(on_node, "node")}
    else:
        node_type, inner = 30, {"EffectId": require(on_node, "node")}
    return xml_node(node_id, node_type, [E("status", inner, Id=status) for status in by_status(effects)], **listing)

"""Scene nodes: each function writes a node's file, its pictures and its entry in the registry, and returns its id.

Where an argument is "by status" it is a dict from status id to value, or one value that stands for status 0.
Every function also takes `level` (default 1), `scale` and `ruins` (the node left behind when this one is destroyed).
"""

import math
import struct
from dataclasses import dataclass

from .markup import E, flatten
from .pictures import Svg, picture
from .registry import SourceError, file, provide, require, rows

ADDITIVE = (1, 1)
STAND, WALK, ATTACK, CHEER = 10, 20, 30, 50
DOWN, DOWN_LEFT, LEFT, UP_LEFT, UP = DIRECTIONS = range(5)
TRAVELS, ATTACHED = 1, 3  # move types: how the battle brings a node to its target

_SUFFIX = ".pvr.ccz"  # the game adds it to the picture names of node files
_NO_BLEND = (-1, -1)
FIRST_BODY_ID = 1_000_000  # the bodies of buildings with parts: this + 100 x id + level
_STILL_FRAME = 999


# Pictures


@dataclass(frozen=True)
class Pinned:
    """A drawing with the pixel, counted from its upper left corner, that stands on the node."""

    drawing: Svg
    x: float
    y: float

    @property
    def offset(self):
        """From the pin to the drawing's centre, y up."""
        return round(self.drawing.width / 2 - self.x), round(self.y - self.drawing.height / 2)


def canvas(body, left, top, right, bottom):
    """Markup drawn around its pin at (0, 0), cut to a box. A plain Svg counts as pinned at its centre."""
    width, height = right - left, bottom - top
    return Pinned(Svg(width, height, body, (left, top, width, height)), -left, -top)


def _pinned(art):
    return art if isinstance(art, Pinned) else Pinned(art, art.width / 2, art.height / 2)


def _framed(art, left, top, right, bottom):
    return canvas(art.drawing.at(-art.x, -art.y), left, top, right, bottom)


def _centred(art):
    """The drawing, with the margin that puts its pin in the middle."""
    art = _pinned(art)
    if art.offset == (0, 0):
        return art.drawing
    across = math.ceil(max(art.x, art.drawing.width - art.x))
    down = math.ceil(max(art.y, art.drawing.height - art.y))
    return _framed(art, -across, -down, across, down).drawing


def _in_one_box(arts):
    arts = {status: _pinned(art) for status, art in arts.items()}
    boxes = {(-art.x, -art.y, art.drawing.width - art.x, art.drawing.height - art.y) for art in arts.values()}
    if len(boxes) == 1:
        return arts
    lefts, tops, rights, bottoms = zip(*boxes)
    box = math.floor(min(lefts)), math.floor(min(tops)), math.ceil(max(rights)), math.ceil(max(bottoms))
    return {status: _framed(art, *box) for status, art in arts.items()}


def _store(name, drawing):
    picture(name + _SUFFIX, drawing)
    return name


def _store_frames(pattern, frames):
    """Stores the frames under a pattern with one "%d", and returns their offsets as binary files hold them."""
    frames = [_pinned(frame) for frame in frames]
    for index, frame in enumerate(frames):
        _store(pattern % index, frame.drawing)
    return b"".join(struct.pack("<hh", *frame.offset) for frame in frames)


def _folder(node_id, level=1, **_):
    return f"animation/{node_id}" + (f"/{level}" if level > 1 else "")


# Files and the registry


def by_status(value):
    return value if isinstance(value, dict) else {0: value}


def entry(node_id, node_type, file_name, level=1, scale=None, ruins=None):
    """Lists a node in the registry. A level without an entry uses the next lower one."""
    described = E("Level", Id=level, Type=node_type, FileName=file_name, Ruins=ruins, scale=scale)
    rows("xml/node/NodeList.xml", E("Node", described, Id=node_id, Key=f"{node_id}/{level}"),
         root=E("Nodes", NodeScaleBase=1), unique="Key")
    return provide(node_id, "node")


def _file_name(node_id, extension, level=1, **_):
    return f"{node_id}.{extension}" if level == 1 else f"{node_id}_{level}.{extension}"


def _node(node_id, node_type, extension, content, listing):
    name = _file_name(node_id, extension, **listing)
    file(f"xml/node/{name}", content)
    return entry(node_id, node_type, name, **listing)


def xml_node(node_id, node_type, entries, *others, blend=None, **listing):
    """A node of any XML type, from the elements of its status list and the root's other children."""
    blending = blend and E("blend", src=blend[0], dest=blend[1])
    return _node(node_id, node_type, "xml", E("Node", E("statuses", entries), others, blending), listing)


def _other(node_id):
    return require(node_id, "node")


# Still pictures and buildings


def _still_statuses(node_id, drawings, listing):
    return [E("status", Id=status, FileName=_store(f"{_folder(node_id, **listing)}/{status}.png", drawing))
            for status, drawing in drawings.items()]


def still(node_id, pictures, blend=None, **listing):
    """One picture by status."""
    drawings = {status: _centred(art) for status, art in by_status(pictures).items()}
    return xml_node(node_id, 1, _still_statuses(node_id, drawings, listing), blend=blend, **listing)


def _parts(parts, origin=(0, 0)):
    return [E("part", Id=_other(part), x=round(x - origin[0]), y=round(-y - origin[1])) for part, x, y in parts]


def assembly(node_id, parts, attached=False, **listing):
    """Other nodes played together: `parts` are (node id, x, y) from back to front, y down as in a drawing."""
    return xml_node(node_id, 18 if attached else 2, _parts(parts), **listing)


def building(node_id, pictures, cells, road=0, parts=(), muzzle=None, **listing):
    """Stands on `cells` x `cells` inside a ring of `road` cells, pinned at the top corner of those inner cells.

    `pictures` are by status. `parts` are (node id, x, y) drawn on top, such as smoke or a turret. `muzzle` is where
    shots leave: (x, y), or a list of them for the frames of a turret. Places are the drawing's: from the pin, y down.
    """
    arts = _in_one_box(by_status(pictures))
    centre = next(iter(arts.values())).offset
    drawings = {status: art.drawing for status, art in arts.items()}
    muzzles = dict(enumerate(muzzle)) if isinstance(muzzle, list) else dict.fromkeys((-1, 0) if muzzle else (), muzzle)
    others = (E("base", width=cells, height=cells, offsetX=centre[0], offsetY=centre[1], Road=road),
              E("attack", (E("point", Id=key, x=round(x - centre[0]), y=round(-y - centre[1]))
                           for key, (x, y) in muzzles.items())))
    if not parts:
        return xml_node(node_id, 1, _still_statuses(node_id, drawings, listing), others, **listing)
    body = still(FIRST_BODY_ID + 100 * node_id + listing.get("level", 1), drawings)
    return xml_node(node_id, 2, [_parts([(body, 0, 0)]), _parts(parts, centre)], others, **listing)


# Frame animations, in binary files


@dataclass(frozen=True)
class Clip:
    """One status of a ".data" file: frames `delay` milliseconds apart, on top of a `backdrop` if there is one."""

    frames: list
    delay: int = 100
    speed: int = 0
    backdrop: object = None
    kind: int = None  # the inner node: 3 walks, 4 flies, 11 stretches; by default what frames and backdrop call for
    angle: int = 0
    arc: int = 0

    def record(self, status):
        usual = 0 if self.backdrop is None else 2 if self.frames else 1
        return struct.pack("<6hBx", status, self.delay, self.speed, self.angle, self.arc, len(self.frames),
                           usual if self.kind is None else self.kind)

    def store(self, pattern):
        offsets = _store_frames(pattern, self.frames)
        if self.backdrop is None:
            return offsets
        _store(pattern % _STILL_FRAME, _centred(self.backdrop))
        return offsets + (struct.pack("<hh", 0, 0) if self.frames else b"")


def _data_file(node_id, node_type, clips, cells=0, road=0, blend=None, holds=None, rock=0, vanish=False):
    holds = list(flatten((holds or {}).items()))
    return b"".join([
        struct.pack("<BxBxhBxh", cells, cells, node_type, road, len(clips)),
        *(clip.record(status) for status, clip in clips.items()),
        *(clip.store(f"animation/{node_id}/{status}_%d.png") for status, clip in clips.items()),
        struct.pack(f"<iib{len(holds)}hhB", *(blend or _NO_BLEND), len(holds), *holds, rock, vanish)])


def _clips(frames, delay, speed=0):
    return {status: run if isinstance(run, Clip) else Clip(list(run), delay, speed)
            for status, run in by_status(frames).items()}


def _data_node(node_id, node_type, clips, *, level=1, scale=None, ruins=None, **look):
    if level != 1:
        raise SourceError("the pictures of a frame animation are named by its id alone, so it has one level")
    return _node(node_id, 5, "data", _data_file(node_id, node_type, clips, **look), dict(scale=scale, ruins=ruins))


def animation(node_id, frames, delay=100, attached=False, **look):
    """Lists of frames (or Clips) by status. `look`, here and in the next five: `blend`; `holds`, frame -> extra
    milliseconds; `rock`, a pause in milliseconds that makes the frames run back and forth; `vanish` at the end of a
    single play; `cells` and `road`, a footprint."""
    return _data_node(node_id, 20 if attached else 0, _clips(frames, delay), **look)


def strike(node_id, frames, delay=60, **look):
    """Drawn pointing up; played once, turned towards its target."""
    return _data_node(node_id, 13, _clips(frames, delay), **look)


def turret(node_id, frames, delay=50, **look):
    """5, 9 or 17 frames that turn from facing down over left to up; the other half is mirrored."""
    return _data_node(node_id, 16, _clips(frames, delay), **look)


def tether(node_id, frames, speed, delay=60, **look):
    """Drawn upwards from its pin; stretches to its target at `speed` units a second."""
    return _data_node(node_id, 11, _clips(frames, delay, speed), **look)


def mover(node_id, frames, speed, delay=100, **look):
    """Seen from above and drawn pointing up; the map moves it like a figure."""
    return _data_node(node_id, 21, _clips(frames, delay, speed), **look)


def switching(node_id, clips, **look):
    """Clips of different kinds by status, such as a still picture that comes to life."""
    return _data_node(node_id, -1, clips, **look)


def figure(node_id, draw, frames, delay=100, speed=100, shadow=60, muzzle=None, **listing):
    """`draw(action, direction, phase)` gives a picture pinned between the feet; `phase` runs from 0 to below 1.

    `frames` maps each action (STAND, WALK...) to its number of frames, and `delay` may do likewise. `shadow` is the
    width of the shadow. `muzzle(direction)` is where shots leave, in the drawing's coordinates.
    """
    folder = _folder(node_id, **listing).removeprefix("animation/")
    content = bytes([len(folder)]) + folder.encode() + struct.pack("<hB", shadow, len(frames))
    for action, count in frames.items():
        content += bytes([action])
        for direction in DIRECTIONS:
            status = action + direction
            content += struct.pack("<4h", status, delay[action] if isinstance(delay, dict) else delay, speed, count)
            content += _store_frames(f"animation/{folder}/{status}%d.png",
                                     (draw(action, direction, frame / count) for frame in range(count)))
    content += struct.pack("<ii", *_NO_BLEND)
    for x, y in map(muzzle, DIRECTIONS) if muzzle else ():
        content += struct.pack("<hh", round(-x), round(-y))
    return _node(node_id, 3, "role", content, listing)


def same_figure(node_id, other, other_level=1, **listing):
    """Another id or level for a figure's pictures, usually at another `scale`."""
    return entry(node_id, 3, _file_name(_other(other), "role", other_level), **listing)


# Projectiles


def projectile(node_id, frames, speed, arc=0, tilt=40, spin=False, delay=60, blend=None, **listing):
    """`frames`: a picture or a list of them, drawn pointing up; or the id of a node whose pictures it borrows.

    With an `arc` height it leaves tilted by `tilt` degrees above level and lands tilted as much below it.
    """
    if isinstance(frames, int):
        count, pattern = -_other(frames), ""
    else:
        frames, pattern = list(flatten([frames])), f"{_folder(node_id, **listing)}/0_%d.png"
        _store_frames(pattern, map(_centred, frames))
        count = len(frames)
    status = E("status", Id=0, FrameCount=count, Delay=delay, Speed=speed, StartAngle=90 - tilt,
               DeltaAngle=-1 if spin else max(2 * tilt, 1), JumpHeight=arc, FileName=pattern)
    return xml_node(node_id, 4, status, blend=blend, **listing)


def beam(node_id, segment, length, seconds, **listing):
    """A row of the node `segment`, which is drawn `length` units upwards from its pin."""
    return xml_node(node_id, 10, E("line", Id=0, ActionId=_other(segment), Interval=length, Duration=seconds), **listing)


def comet(node_id, head, trail, count=2, lasting=False, **listing):
    """The projectile `head` with bursts of `count` particles of the Emitter `trail`; `lasting` until it arrives."""
    return _comet(node_id, 29 if lasting else 12, head, trail, count, listing)


def orbit(node_id, head, trail, count=1, **listing):
    """A comet that a screen effect sends around a control; `head` is any node."""
    return _comet(node_id, 23, head, trail, count, listing)


def _comet(node_id, node_type, head, trail, count, listing):
    record = E("comet", trail.element(f"{_folder(node_id, **listing)}/trail.png"), Id=0, FlyNodeId=_other(head),
               FragNum=count)
    return xml_node(node_id, node_type, record, **listing)


# Particles


def _range(name, value):
    low, high = value if isinstance(value, tuple) else (value, value)
    return {name: low, name + "Var": high - low}


@dataclass(frozen=True)
class Emitter:
    """How particles look and move. From `life` to `spin`, a pair is a range to draw from. y is up."""

    pictures: object  # one, or a list: each particle shows one of them, or all in turn with `frame_time`
    life: object = 0.6
    speed_x: object = 0
    speed_y: object = 0
    gravity: object = 0
    radial: object = None  # a speed in any direction, in place of the three above; the particle brakes
    size: object = 1
    growth: object = 0  # of the size, per second
    spin: object = 0  # degrees per second
    spread: tuple = (0, 0)  # half the width and height of the area where particles start
    alpha: tuple = (255, 0)  # a start above 255 stays opaque for longer
    pulses: int = 0
    colour: str = None  # "#RRGGBB" or "random"
    blend: tuple = None
    gathers: bool = False  # flies to the middle
    brakes: bool = False
    points_ahead: bool = False
    bounce: tuple = None  # after its life: (seconds, height, reach)
    frame_time: float = 0  # -1 spreads the pictures over the life
    at_once: int = 99  # particles an emission
    interval: float = 0  # seconds between emissions
    loop: bool = False
    position: tuple = (0, 0)

    def element(self, picture_name):
        drawings = [_centred(art) for art in flatten([self.pictures])]
        pitch = max(drawing.width for drawing in drawings) + 2
        strip = Svg(pitch * len(drawings), max(drawing.height for drawing in drawings),
                    "".join(drawing.at(index * pitch, 0) for index, drawing in enumerate(drawings)))
        frames = (E("frame", x=index * pitch, y=0, w=drawing.width, h=drawing.height)
                  for index, drawing in enumerate(drawings))
        return E("particles", self._motion(), self._look(), frames, FileName=_store(picture_name, strip),
                 OneTimeNodeNum=self.at_once, IntervalTime=self.interval, Loop=self.loop)

    def _motion(self):
        radial = self.radial is not None
        seconds, height, reach = self.bounce or (0, 0, 0)
        return {"ParticalType": 3 if radial else 1 if self.gathers else 2 if self.brakes else 4,
                "Random_r": self.spread[0], "Random_r_Y": self.spread[1],
                "PosX": self.position[0], "PosY": self.position[1], **_range("Life", self.life),
                **_range("XSpeed", self.radial if radial else self.speed_x),
                **_range("YSpeed", (0, math.tau) if radial else self.speed_y),
                **_range("Gravity", self.gravity), **_range("RotationSpeed", self.spin), "HasDir": self.points_ahead,
                "HideTime": seconds, "BounceHeight": height, "BounceX": reach, "BounceD": 0.5,
                "BounceDuration": seconds * 0.7}

    def _look(self):
        source, destination = self.blend or (None, None)
        return {**_range("Scale", self.size), **_range("ScaleSpeed", self.growth),
                "StartAlpha": self.alpha[0], "EndAlpha": self.alpha[1], "FadeNum": self.pulses,
                "FrameInterval": self.frame_time, "BlendSrc": source, "BlendDest": destination,
                "AutoColor": self.colour == "random",
                "CustomColor": int(self.colour[1:], 16) if self.colour not in (None, "random") else None}


def particles(node_id, emitters, count, every=0, line=None, delay=0, full_screen=False, move_type=None, **listing):
    """`count` particles of an Emitter by status: once, or `every` so many seconds. With `line`, (dx, dy, distance),
    the repeats walk along that line and then end."""
    along = line and {"NodeType": 1, "dx": line[0], "dy": line[1], "Dis": line[2]}
    records = [E("emitter", along, emitter.element(f"{_folder(node_id, **listing)}/{status}.png"), Id=status,
                 Interval=every, FragNum=count, DelayTime=delay, FullScene=full_screen, MoveType=move_type)
               for status, emitter in by_status(emitters).items()]
    return xml_node(node_id, 22, records, **listing)


def explosion(node_id, count, first, second=None, move_type=None, **listing):
    """`count` particles from each of one or two Emitters."""
    emitters = [emitter.element(f"{_folder(node_id, **listing)}/{index}.png")
                for index, emitter in enumerate((first, second)) if emitter]
    return xml_node(node_id, 8, E("burst", emitters, Id=0, FragCount=count, MoveType=move_type), **listing)


def fountain(node_id, emitter, least, most, **listing):
    """A burst of as many particles as the number it is played with."""
    particles_ = emitter.element(f"{_folder(node_id, **listing)}/0.png")
    return xml_node(node_id, 9, E("fountain", particles_, Id=0, MinValue=least, MaxValue=most), **listing)


def smoke(node_id, puff, rise, seconds=2, every=0.4, drift=(0, 20), size=(0.4, 1.2), alpha=200, statuses=(0,), **listing):
    """Endless puffs that rise `rise` units in `seconds`, in each of `statuses`."""
    name = _store(f"{_folder(node_id, **listing)}/0.png", _centred(puff))
    records = [E("smoke", Id=status, SmokeNum=1, Randomdx=3, WhiteSmokeMoveLen=rise, WhiteSmokeDuration=seconds,
                 BeginAlpha=alpha, EndAlpha=0, BeginScale=size[0], EndScale=size[1], LeftX=drift[0], RightX=drift[1],
                 SmokeFileName=name, PopInterval=every) for status in statuses]
    return xml_node(node_id, 7, records, **listing)


def particle_system(node_id, drawing, move_type=None, **settings):
    """One of the engine's particle systems, shown at twice its size. Engine/ParticleSystem.h lists the settings."""
    picture(f"animation/particle/{node_id}.png", drawing)
    file(f"animation/particle/{node_id}.xml", E("Particles", texture=f"{node_id}.png", **settings))
    if move_type is None:
        return entry(node_id, 15, f"{node_id}.xml")
    return _node(node_id, 17, "xml", E("Node", E("settings", BlendEnable=1, MoveType=move_type)), {})


# Scripts and combinations


def _script(steps):
    return [E("step", {"kind": kind}, {f"p{index}": value for index, value in enumerate(values)})
            for kind, *values in steps]


def scripted(node_id, pictures, steps, delay=100, move_type=None, blend=None, **listing):
    """A picture driven by a list of `forge.script` steps; both are by status, and one picture may serve all.

    In place of the pictures, one list of frames `delay` milliseconds apart loops in every status.
    """
    scripts = by_status(steps)
    moving = move_type and E("MoveType", Id=move_type)
    if isinstance(pictures, list):
        file(f"xml/node/{node_id}.data", _data_file(node_id, -1, _clips(pictures, delay), blend=blend))
        statuses = [E("status", _script(script), Id=status, NodeFile=f"{node_id}.data")
                    for status, script in scripts.items()]
        return xml_node(node_id, 19, statuses, moving, **listing)
    drawings = {status: _centred(pictures[status] if isinstance(pictures, dict) else pictures) for status in scripts}
    statuses = _still_statuses(node_id, drawings, listing)
    return xml_node(node_id, 14, [status.add(_script(script)) for status, script in zip(statuses, scripts.values())],
                    moving, blend=blend, **listing)


def shower(node_id, copy, count, spread, seconds, **listing):
    """`count` copies of a node that ends, within `spread` (half width, half height), over `seconds`."""
    record = E("shower", Id=0, NodeId=_other(copy), NodeNum=count, w=spread[0], h=spread[1], Interval=seconds / 2,
               IntervalVar=seconds / 2)
    return xml_node(node_id, 28, record, **listing)


def masked(node_id, child, stencil, inverted=False, **listing):
    """The node `child`, seen only inside the shape of the node `stencil`, or only outside it."""
    record = E("mask", Id=0, StencilNodeId=_other(stencil), ChildNodeId=_other(child), Inverted=inverted, ContentSize=0)
    return xml_node(node_id, 25, record, **listing)

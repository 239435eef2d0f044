"""The language that screens are written in: `from forge.ui import *`. Resources/README.md is its guide."""

from . import icons, skin
from .boxes import Box, Control, Line, Setting, Stack, elements
from .draw import rgb
from .markup import E, flatten
from .pictures import picture
from .registry import SourceError, file, require

DESIGN_SIZE = (1024, 768)
_STRETCHED_SIZE = (1365, 900)  # as wide as a 16:9 window gets, and taller than any
LEFT_TO_RIGHT_FOLDER, RIGHT_TO_LEFT_FOLDER = "ui/ltr/", "ui/rtl/"
START, CENTRE, END = 0, 1, 2  # of a line of text; also top, middle and bottom

# style -> (font size, colour on parchment, colour on a dark ground, outlined on a dark ground)
TEXT_STYLES = {
    "banner": (44, "#8A3220", "#FFD84F", True),
    "title": (30, "#5A3418", "#FFF6DE", True),
    "heading": (25, "#8A3220", "#FFD873", True),
    "body": (21, "#46301E", "#FFF6DE", False),
    "small": (17, "#705638", "#D5DCE6", False),
    "good": (21, "#2B7420", "#9BE875", False),
    "bad": (21, "#B62C1F", "#FF8A78", False),
    "caption": (23, None, "#FFFFFF", True),
    "number": (20, None, "#FFFFFF", True),
    "tiny": (15, None, "#FFFFFF", True),
}
_LINE_HEIGHT = 1.35
# A title's line shrinks to its box's height as well as its width, so that it keeps inside the ribbon or frame it
# heads: a script with tall strokes, such as Arabic, would otherwise reach over the edge.
_TITLE_STYLES = ("banner", "title")
_TEXT_OUTLINE = "#2B1D16"
_BUTTON_SIZE = (180, 62)
_WINDOW_PAD, _WINDOW_HEAD = 32, 56
# From the top of a design-size layout, where the HUDs' crystal gauge lies (Layouts/_hud.py). A form's top edge would cut
# it in two, leaving a sliver above the form, so a form moves to the nearer end of the band, room allowing.
HUD_GAUGE_BAND = (62, 112)
_FORM_MARGIN = 8
# The feet of the gauges' figures, money and crystal, from the top of a design-size layout, and the span of their
# labels in from either side edge. A form leaves each figure whole or hides it whole: neither its frame nor the close
# button that hangs over its corner stands over part of one, as a stroke hidden there, such as the tail of a comma,
# makes "1,272" read as "1.272".
HUD_FIGURE_FEET = (60, 110)
HUD_FIGURE_SPAN = (66, 226)
_CLOSE_OVERHANG = 14  # how far a form's close button hangs out over its corner, up and out


# Groups: they arrange controls without becoming one


def row(*children, **place):
    return Line(True, *children, **place)


def column(*children, **place):
    return Line(False, *children, **place)


def stack(*children, **place):
    return Stack(*children, **place)


def space(length=None, grow=1):
    """A gap in a row or column; without a length it takes what is left."""
    return Box(size=length, grow=grow)


def grid(columns, *children, gap=10, **place):
    cells = list(flatten(children))
    cells += [Stack(w=cells[0].w, h=cells[0].h)] * (-len(cells) % columns)
    return column((row(cells[at:at + columns], gap=gap) for at in range(0, len(cells), columns)), gap=gap, **place)


# Pictures


def _value(path):
    return f"{{1,{path}}}"


def art(name):
    """The path of a picture: either a path already, or the name of an icon in the library."""
    if "." in name:
        return require(name)
    return picture(f"ui/icon/{name}.png", icons.icon(name))


def _sized(draw, rect, *variant):
    """The path of a piece of skin, drawn for exactly this rectangle."""
    width, height = round(rect.w), round(rect.h)
    name = "_".join(map(str, (draw.__name__, *variant, f"{width}x{height}"))).replace("#", "")
    return picture(f"ui/skin/{name}.png", draw(width, height, *variant))


def _surface(name):
    if name in skin.SURFACES:
        return _value(picture(f"ui/skin/{name}.png", skin.SURFACES[name][0]))
    return name and _value(require(name))


# The icons that point along the reading direction, which a right-to-left layout mirrors with its places.
DIRECTIONAL_ICONS = frozenset({"back", "next", "previous", "following", "first", "last"})


def image(name=None, source=None, stretch=False, touch=False, flips=None, cover=False, **place):
    """A picture or icon, fitted unless `stretch`, or filling its place keeping its shape when it should `cover` it. One
    that `flips` is mirrored in a right-to-left language, as every arrow of DIRECTIONAL_ICONS is unless told not to."""
    if flips is None:
        flips = isinstance(source, str) and source in DIRECTIONAL_ICONS

    def look(rect, setting):
        return {"SizeMode": 3 if cover else stretch, "Image": source and _value(art(source)), "Touch": touch or None,
                "FlipX": "true" if flips and setting.right_to_left else None}

    return Control("Image", name, look=look, **place)


def icon(name=None, source=None, size=40, **options):
    return image(name, source, size=size, **options)


def skinned(name, draw, *variant, path=None, **place):
    """An image drawn at its own size by a function such as `skin.button`; under `path` when code names it."""
    def look(rect, _):
        drawn = picture(path, draw(round(rect.w), round(rect.h), *variant)) if path else _sized(draw, rect, *variant)
        return {"Image": _value(drawn)}

    return Control("Image", name, look=look, **place)


def rule(**place):
    return skinned(None, skin.rule, **{"h": 8, **place})


def shade(name="ShadeBg", **options):
    """Dims the whole window behind a pop-up, and takes its taps."""
    return image(name, "ui/res/shade.png", stretch=True,
                 **{"size": (2400, 1600), "floating": True, "Touch": 2, "Zoom": 0, **options})


# Containers


def canvas(name, *children, surface=None, touch=False, **place):
    """A container, and a step in its children's paths. `surface` is a name in `skin.SURFACES`, or a path."""
    def look(rect, setting):
        return {"Background": _surface(surface), "Touch": touch or None, "Zoom": 0}

    place.setdefault("on_dark", skin.SURFACES[surface][1] if surface in skin.SURFACES else None)
    return Control(place.pop("tag", "Canvas"), name, *children, look=look, **place)


def panel(name, *children, surface="panel", pad=12, **place):
    return canvas(name, *children, surface=surface, pad=pad, **place)


def inset(name, *children, **place):
    return panel(name, *children, **{"surface": "inset", **place})


def slate(name, *children, **place):
    return panel(name, *children, **{"surface": "slate", **place})


def backed(surface, *children, pad=12, ground_name=None, **place):
    """A surface behind some controls that, unlike `panel`, adds no step to their paths. A screen that hides the
    controls hides the surface by `ground_name`."""
    ground = canvas(ground_name, surface=surface, floating=True)
    group = stack(ground, children, pad=pad, **place)
    _set_ground(group, ground.on_dark)
    return group


def _set_ground(group, on_dark):
    for child in getattr(group, "children", ()):
        if isinstance(child, Control) and child.on_dark is None:
            child.on_dark = on_dark
        _set_ground(child, on_dark)


def listbox(name, *templates, horizontal=False, arrows=True, **place):
    """A list; a row whose screen steps it with buttons of its own beside it takes `arrows=False`, and shows none of
    the arrows that a row filled past its width shows at its edges."""
    return Control("ListBox", name, *templates, ScrollViewDir=not horizontal, MoreArrows=None if arrows else 0, **place)


def template(name, *children, **place):
    """An item of a list: give it `h`, or `w` in a horizontal list. Its name may be empty."""
    return canvas(name, *children, tag="Template", **place)


def custom(name, layout_file, **place):
    """A copy of a layout written with `cell`."""
    require(LEFT_TO_RIGHT_FOLDER + layout_file)
    return Control("Custom", name, File=layout_file, **place)


# Text


def _text(tag, name, style, align, valign, multiline, colour, font_size, text, sample, place, surface=None, keeps_type=False):
    size, on_light, on_dark, is_outlined = TEXT_STYLES[style]
    size = font_size or size
    if not multiline and not {"top", "bottom"} <= place.keys():
        place.setdefault("h", round(size * _LINE_HEIGHT))

    def look(rect, setting):
        is_light = setting.on_dark or not on_light
        outline = {"EnableBorder": "true", "BorderColor": rgb(_TEXT_OUTLINE), "BorderWidth": 1.5 if size > 17 else 1}
        return {"Background": _surface(surface), "Text": text or sample, "IsEditorText": "true" if sample else None, "FSize": size,
                "Color": rgb(colour or (on_dark if is_light else on_light)), "Multline": multiline or None,
                "FitHeight": 1 if style in _TITLE_STYLES and not multiline else None, "KeepsType": 1 if keeps_type else None,
                "TextAlignment": END - align if setting.right_to_left else align, "VTextAlignment": valign,
                **(outline if is_light and is_outlined else {})}

    return Control(tag, name, look=look, **place)


def label(name, style="body", align=CENTRE, colour=None, font_size=None, text=None, sample=None, keeps_type=False, **place):
    """One line, shrunk to fit. `text` is shown as it is; `sample` appears only in previews. With `keeps_type`, as for a
    time that counts down, the line keeps its type and widens past its box away from the side it is aligned to."""
    return _text("Label", name, style, align, CENTRE, False, colour, font_size, text, sample, place, keeps_type=keeps_type)


def paragraph(name, style="body", align=START, valign=START, colour=None, font_size=None, sample=None, tag="Label",
              surface=None, keeps_type=False, **place):
    """Wrapped text. `tag` may also be "RichLabel" or "D_ScrollLabel"; `surface` lies behind the text, as a canvas's.
    With `keeps_type` the words keep their type and run on past the box away from the side they are aligned to."""
    if surface in skin.SURFACES:
        place.setdefault("on_dark", skin.SURFACES[surface][1])
    return _text(tag, name, style, align, valign, True, colour, font_size, None, sample, place, surface, keeps_type)


def editbox(name, password=False, **place):
    def look(rect, setting):
        return {"Background": _surface("field"), "Padding": "{10,6}", "FSize": TEXT_STYLES["body"][0],
                "Color": rgb(TEXT_STYLES["body"][1]), "Password": password or None, "Touch": 1}

    return Control("EditBox", name, look=look, **{"h": 48, **place})


# Things to tap


def _tappable(name, children, size, place):
    defaults = {} if "size" in place else {"w": size[0], "h": size[1]}
    return canvas(name, children, touch=True, on_dark=True, **{**defaults, **place})


def button(name, colour="green", *children, caption="Label", ground="ImgBkg", sample=None, **place):
    """A canvas with the image `ground` and the label `caption` (None for no label). `w=None` fills the width."""
    words = caption and label(caption, "caption", sample=sample, left=10, right=10, top=2, bottom=9)
    return _tappable(name, [skinned(ground, skin.button, colour), words, children], _BUTTON_SIZE, {"Zoom": 1, **place})


def price(amount="NumLabel", currency="ProduceImage", source="gold", **place):
    """A currency icon and an amount, side by side."""
    side = place.setdefault("h", 32)
    return row(icon(currency, source, side), label(amount, "number", START, sample="1,250", h=side), gap=4, **place)


def held_count(count_style="body"):
    """The words "Held:", the count and the stack's limit that an item window shows under the item's name: from the
    name's own edge, as the words that follow it, never centred under it."""
    return row(label("ShowNumLabel", "body", START, sample="Held:", w=90),
               label("haveNum", count_style, START, sample="12", w=60),
               label("MaxNum", "body", START, sample="(max 999)", w=110), gap=4, h=32, left=0)


def price_tag(name, amount="NumLabel", currency="ProduceImage", source="gold", **place):
    """A price on a dark tag of its own."""
    return canvas(name, price(amount, currency, source, left=4, right=8), surface="glass", **{"h": 36, **place})


def price_button(name, colour="green", *children, amount="NumLabel", currency="ProduceImage", source="gold",
                 caption=None, sample=None, cost_w=None, **place):
    """A button that shows a price, under a caption when one is named; the price takes `cost_w` of its width."""
    words = caption and label(caption, "number", sample=sample, h=24)
    # The price lies on a dark tag, as it does on the shop's cards: a figure the player is short of is red, and red on
    # the button's own colour could hardly be read.
    cost = backed("glass", price(amount, currency, source, left=2, right=6, h=30),
                  w=cost_w or min(124, (place.get("w") or _BUTTON_SIZE[0]) - 12), h=30, pad=0)
    face = column(words, cost, gap=0, left=8, right=8, top=2, bottom=9)
    return button(name, colour, face, children, caption=None, **{"h": 76 if caption else 62, **place})


def icon_button(name, source, *children, colour="slate", caption=None, picture_name="Img", ground="ImgBkg", sample=None,
                **place):
    """A square button with an icon, and a caption along its foot when one is named."""
    face = image(picture_name, source, left=8, right=8, top=6, bottom=22 if caption else 13)
    words = caption and label(caption, "tiny", sample=sample, left=3, right=3, bottom=7)
    return button(name, colour, face, words, children, caption=None, ground=ground, **{"size": 84, **place})


# The one look of every pager's steps: slate buttons with arrows, the ends' chunky ones outside the steps' round ones,
# each named as the screens name it. The page figure between them reads "page/pages", or is a box to type a page into.
PAGE_STEPS = {"FristCanvs": "first", "PreCanvs": "previous", "NextCanvs": "following", "LastCanvs": "last"}
PAGE_STEP_SIZE = (64, 48)


def page_step(name, size=PAGE_STEP_SIZE, **place):
    """One step of a pager, by its name: first, previous, next or last."""
    return icon_button(name, PAGE_STEPS[name], size=size, **place)


def tab(name, *children, caption="Label", ground="Img", chosen="ImgSelected", sample=None, caption_height=None, **place):
    """A tab whose image `chosen` lies over `ground`; the screen hides the one that does not apply. With
    `caption_height`, the caption is a line of that height at the tab's foot, which the screen may move up or down."""
    fit = {"h": caption_height, "bottom": 8} if caption_height else {"top": 8, "bottom": 2}
    words = label(caption, "number", sample=sample, left=8, right=8, **fit)
    faces = [skinned(ground, skin.tab, False), chosen and skinned(chosen, skin.tab, True)]
    return _tappable(name, [faces, words, children], (150, 50), {"reads": True, **place})


def checkbox(name, size=40, **place):
    def look(rect, setting):
        return {"Background": _value(art("checkbox")), "Filler": _value(art("tick")), "FillerR_W": 0.9,
                "FillerR_H": 0.9, "Touch": 1}

    return Control("CheckBox", name, look=look, size=size, **place)


# Figures


def bar(name, colour="green", tag="ProgressEx", **place):
    """A progress bar that fills in the reading direction. `tag` may also be "Progress"."""
    def look(rect, setting):
        direction = {"Direction": 1 if setting.right_to_left else 3}
        if tag == "Progress":
            fill = picture(f"ui/skin/fill_{colour}.png", skin.bar_fill(18, 18, colour).sized(18))
            return {**direction, "Background": _surface("glass"), "ProgressImage": _value(fill), "MaxValue": 100}
        return {**direction, "ProgressImage": _value(_sized(skin.bar_fill, rect, colour)), "MaxValue": 100,
                "ProgressBackground2": _value(_sized(skin.bar_track, rect)),
                "Offset": round(skin.bar_margin(rect.h) * skin.DENSITY)}

    return Control(tag, name, look=look, **{"h": 26, **place})


def meter(bar_name, label_name, colour="green", h=28, **place):
    """A bar with a figure written over it."""
    return stack(bar(bar_name, colour, h=h), label(label_name, "number" if h >= 28 else "tiny", sample="60/100", h=h),
                 h=h, **place)


def slot(name, *children, picture_name="ImgIcon", source=None, count=None, ground="ImgBkg", size=88, **place):
    """A framed place for an item's picture, with the label `count` in its corner when one is named."""
    well = image(ground, picture("ui/skin/slot.png", skin.slot()), stretch=True)
    number = count and label(count, "number", END, sample="x12", left=6, right=8, bottom=3)
    return canvas(name, well, image(picture_name, source, left=7, right=7, top=7, bottom=7), number, children,
                  on_dark=True, size=size, **place)


def badge(name="NumCanvas", count="NumLabel", ground="Img", **place):
    """A red dot with a count, by default on the parent's top corner."""
    return canvas(name, image(ground, "badge"), count and label(count, "tiny", sample="3", left=3, right=3),
                  **{"size": 30, "top": -8, "right": -8, **place})


def stars(pattern, count, size=28, first=1, **place):
    """A row of stars named `pattern % first` and so on."""
    return row((icon(pattern % (first + index), "star", size) for index in range(count)), gap=0, **place)


# Whole layouts


def _window_parts(width, title, close, ground=None, close_top=-_CLOSE_OVERHANG):
    banner = min(440, width - 150)
    return [ground,
            title and canvas("TitleBkgCanvs", skinned("TitleBkg", skin.ribbon), w=banner, h=68, top=-20),
            title and label(title, "title", on_dark=True, sample="Title", w=banner - 110, h=30, top=-7),
            close and icon(close, "close", 60, top=close_top, right=-_CLOSE_OVERHANG, Touch=2)]


def _window_content(children, title):
    return stack(children, left=_WINDOW_PAD, right=_WINDOW_PAD, top=_WINDOW_HEAD if title else _WINDOW_PAD,
                 bottom=_WINDOW_PAD)


def window(name, width, height, *children, title="TitleLabel", close="CloseImg", **place):
    """A pop-up inside a screen: a canvas that looks like a form."""
    return canvas(name, _window_content(children, title), _window_parts(width, title, close), surface="window",
                  **{"size": (width, height), "floating": True, "touch": True, **place})


def layout(layout_file, *children, size=None, mirror=True, on_dark=True, **attributes):
    """Registers a layout for both reading directions. Without a size it covers the window, whatever its shape."""
    extent = {"W": size[0], "H": size[1]} if size else {"R_W": 1, "R_H": 1}
    for folder, is_mirrored in ((LEFT_TO_RIGHT_FOLDER, False), (RIGHT_TO_LEFT_FOLDER, mirror)):
        try:
            reading = folder == RIGHT_TO_LEFT_FOLDER
            controls = elements(stack(children), size or DESIGN_SIZE, size or _STRETCHED_SIZE,
                                Setting(is_mirrored, on_dark, reading))
        except SourceError as error:
            raise SourceError(f"{layout_file}: {error}") from None
        file(folder + layout_file, E("Frame", {"Name": layout_file.removesuffix(".xml")}, extent, attributes, controls))
    return layout_file


def _form_top(width, height):
    """The middle of the layout, unless a form's top edge would fall above the money figure's foot, or inside the crystal
    gauge's band: then the nearer end of the band, or the lower end where a form from the upper end would cut through
    the crystal figure with its side edge."""
    middle = (DESIGN_SIZE[1] - height) // 2
    if middle < HUD_FIGURE_FEET[0]:
        return min(HUD_FIGURE_FEET[0], DESIGN_SIZE[1] - height)
    upper, lower = HUD_GAUGE_BAND
    if not upper < middle < lower:
        return middle
    fits_lower = lower + height <= DESIGN_SIZE[1] - _FORM_MARGIN
    cuts_the_figure = HUD_FIGURE_SPAN[0] < (DESIGN_SIZE[0] - width) / 2 < HUD_FIGURE_SPAN[1]
    return lower if fits_lower and (cuts_the_figure or lower - middle < middle - upper) else upper


def _close_top(top):
    """Where a form's close button stands from the form's top: over the corner, but not above the foot of a figure that
    the form leaves in sight."""
    feet = [foot for foot in HUD_FIGURE_FEET if foot <= top]
    return max(-_CLOSE_OVERHANG, max(feet) - top) if feet else -_CLOSE_OVERHANG


def form(layout_file, width, height, *children, title="TitleLabel", close="CloseImg", **options):
    """A framed window in the middle of a layout of the design size, which its screen centres.

    It inherits "FrameBkgCanvs", the title and the close button from a base layout that all forms of its size share.
    """
    top = _form_top(width, height)
    ground = canvas("FrameBkgCanvs", surface="window")
    base = layout(f"form_{width}x{height}_{title or 'untitled'}_{close or 'fixed'}.xml",
                  stack(_window_parts(width, title, close, ground, _close_top(top)), size=(width, height), top=top),
                  size=DESIGN_SIZE)
    children = list(flatten(children))
    content = _window_content([child for child in children if not child.floating], title)
    return layout(layout_file, stack(content, size=(width, height), top=top), [child for child in children if child.floating],
                  size=DESIGN_SIZE, on_dark=False, Inherit=base, **options)


def fitted_form(layout_file, width, height, *children, title="TitleLabel", close="CloseImg"):
    """A framed window in a layout of its own size, for a screen that places it by its edges."""
    ground = canvas("FrameBkgCanvs", surface="window", touch=True)
    return layout(layout_file, _window_parts(width, title, close, ground), _window_content(children, title),
                  size=(width, height), on_dark=False)


def cell(layout_file, width, height, *children, mirror=True, on_dark=True):
    """A reusable cell, drawn at width x height and scaled to whatever size `custom` gives it."""
    for folder, is_mirrored in ((LEFT_TO_RIGHT_FOLDER, False), (RIGHT_TO_LEFT_FOLDER, True)):
        controls = elements(stack(children), (width, height), (width, height),
                            Setting(is_mirrored and mirror, on_dark, is_mirrored))
        for control in controls:
            _make_proportional(control, width, height)
        file(folder + layout_file, E("Frame", controls, Name=layout_file.removesuffix(".xml"), W=width, H=height))
    return layout_file


def _make_proportional(element, parent_width, parent_height):
    width, height = int(element.attributes["W"]), int(element.attributes["H"])
    wholes = {"W": parent_width, "X": parent_width, "H": parent_height, "Y": parent_height, "FSize": height}
    for name, whole in wholes.items():
        if name in element.attributes:
            element.add({f"R_{name}": int(element.attributes.pop(name)) / whole})
    for child in element.children:
        _make_proportional(child, width, height)

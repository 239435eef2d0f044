"""XML elements whose attributes keep their order, which several of the game's readers depend on."""

import enum

_ESCAPES = str.maketrans({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "\n": "&#10;"})


def flatten(items):
    """Yields the leaves of nested lists, tuples and generators, leaving out None."""
    for item in items:
        if isinstance(item, (str, dict)) or not hasattr(item, "__iter__"):
            if item is not None:
                yield item
        else:
            yield from flatten(item)


def spell(value):
    """An attribute value as text: a bool is 1 or 0, a list is joined by commas."""
    if isinstance(value, enum.Enum):
        return spell(value.value)
    if isinstance(value, bool):
        return str(int(value))
    if isinstance(value, float):
        return f"{round(value, 5) + 0:.5f}".rstrip("0").rstrip(".")
    if isinstance(value, (list, tuple, range)):
        return ",".join(map(spell, value))
    return str(value)


class E:
    """An element. Positional arguments are children, lists of them, text, or dicts of attributes."""

    def __init__(self, tag, /, *content, **attributes):
        self.tag, self.attributes, self.children, self.text = tag, {}, [], ""
        self.add(*content, **attributes)

    def add(self, /, *content, **attributes):
        for item in flatten((content, attributes)):
            if isinstance(item, E):
                self.children.append(item)
            elif isinstance(item, dict):
                self.attributes.update((name, spell(value)) for name, value in item.items() if value is not None)
            else:
                self.text += spell(item)
        return self

    def markup(self, indent=""):
        attributes = "".join(f' {name}="{value.translate(_ESCAPES)}"' for name, value in self.attributes.items())
        inside = self.text.translate(_ESCAPES)
        if self.children:
            inside += "\n" + "".join(child.markup(indent + " ") for child in self.children) + indent
        ending = f">{inside}</{self.tag}>" if inside else "/>"
        return f"{indent}<{self.tag}{attributes}{ending}\n"

    def document(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n' + self.markup()).encode()

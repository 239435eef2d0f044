"""Collects what one source registers, each thing with the line that asked for it."""

import hashlib
import sys
from dataclasses import dataclass, field
from pathlib import PurePosixPath

from .markup import E, flatten


class SourceError(Exception):
    """A fault in a source. Once it leaves the source, its text starts with the file and line."""


@dataclass(frozen=True)
class Cached:
    """Stands for bytes that are slow to make, and are kept in the shared cache under this key."""

    key: str


@dataclass
class Products:
    """Everything that one source registered."""

    files: list = field(default_factory=list)  # (origin, path, bytes or Cached)
    rows: list = field(default_factory=list)  # (origin, path, root, unique attribute, elements)
    texts: list = field(default_factory=list)  # (origin, id, one wording a language)
    required: dict = field(default_factory=dict)  # (kind, name) -> origin
    provided: set = field(default_factory=set)  # (kind, name)
    recipes: dict = field(default_factory=dict)  # cache key -> (origin, function, arguments)
    inputs: dict = field(default_factory=dict)  # the code that the source ran: path -> digest


_source = None
_products = Products()


def begin(source):
    global _source, _products
    _source, _products = str(source), Products()
    return _products


def current():
    """The products to add to, and the calling line of the source.

    A source may import another for its data. What that one registers meanwhile is dropped: it has its own turn.
    """
    frame = sys._getframe(1)
    line = None
    while frame:
        if frame.f_code.co_filename == _source:
            line = line or frame.f_lineno
        if frame.f_code.co_name == "<module>":
            break
        frame = frame.f_back
    if frame and frame.f_code.co_filename == _source:
        return _products, f"{_source}:{line}"
    return Products(), ""


def _checked(path):
    parts = PurePosixPath(path).parts
    if not parts or parts[0] == "/" or ".." in parts or len(path.encode()) > 255:
        raise SourceError(f'"{path}" is not a short path inside the resource folder')
    return path


def cached(function, *arguments, version=""):
    """The bytes of function(*arguments), made only when the cache lacks them. Pass the result to file()."""
    key = hashlib.sha256(repr((function.__name__, version, arguments)).encode()).hexdigest()
    products, origin = current()
    products.recipes[key] = (origin, function, arguments)
    return Cached(key)


def file(path, content):
    """A whole file, from an element, text or bytes. "xml/..." goes into the pack; "zt_data/..." is scrambled."""
    if isinstance(content, E):
        content = content.document()
    elif isinstance(content, str):
        content = content.encode()
    elif not isinstance(content, Cached):
        content = bytes(content)
    products, origin = current()
    products.files.append((origin, _checked(path), content))
    return path


def rows(path, *elements, root=None, unique=None):
    """Adds elements to an XML file that any number of sources may fill.

    They go into the innermost last child of `root`. No two of them may share a value of the attribute `unique`.
    """
    products, origin = current()
    products.rows.append((origin, _checked(path), root, unique, list(flatten(elements))))
    return path


def table(name, *elements, root=None, unique=None):
    """Adds rows to the static table "zt_data/<name>"."""
    return rows(f"zt_data/{name}", *elements, root=root, unique=unique)


def require(name, kind="file"):
    """Notes a reference, to be checked against what all the sources provide. Returns the name."""
    products, origin = current()
    products.required.setdefault((kind, str(name)), origin)
    return name


def provide(name, kind):
    """Declares something that require() may name. Files, texts, frames and sounds declare themselves."""
    current()[0].provided.add((kind, str(name)))
    return name

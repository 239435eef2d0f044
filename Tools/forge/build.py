"""Runs the sources whose code changed, makes what the cache lacks, and brings the output folder up to date."""

import fcntl
import functools
import hashlib
import os
import pickle
import runpy
import sys
import traceback
from pathlib import Path

from . import packs, registry
from .assembly import Assembly
from .registry import Cached, Products, SourceError
from .texts import read_texts
from .workers import in_parallel

TOOLS = Path(__file__).resolve().parents[1]
SOURCE_FOLDERS = ("Tables", "Layouts", "Art", "Scene", "Maps", "Sound")
BATCHES_A_JOB = 4  # several, so that one slow batch does not keep the other cores waiting


@functools.cache
def _digest(path):
    try:
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()
    except FileNotFoundError:
        return None


def _write(path, data):
    """Writes beside the place and renames, so that a running game or another build never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def _describe(error, source, root):
    """A failure as "file:line: what", at the innermost line of a source, followed by the calls around it."""
    if isinstance(error, SyntaxError):
        return f"{error.filename}:{error.lineno}: {error.msg}"
    frames = traceback.extract_tb(error.__traceback__)
    own = [frame for frame in frames if frame.filename.startswith(str(root))]
    if not own:
        return f"{source}: {error}"
    what = str(error) if isinstance(error, SourceError) else f"{type(error).__name__}: {error}"
    trail = [frame for frame in frames[frames.index(own[0]):] if frame is not own[-1] and frame.filename[0] != "<"]
    return "\n".join([f"{own[-1].filename}:{own[-1].lineno}: {what}",
                      *(f"  through {frame.filename}:{frame.lineno}" for frame in trail)])


def _run_module(source, root):
    sys.path.append(str(root))
    products = registry.begin(source)
    try:
        runpy.run_path(str(source))
    except Exception as error:
        raise SourceError(_describe(error, source, root)) from None
    return products


def _run_source(source, root):
    """Runs in a process of its own, so that the loaded modules are exactly the code that the source depends on."""
    if source.is_relative_to(root / "Static"):
        products = Products(files=[(str(source), source.relative_to(root / "Static").as_posix(), source.read_bytes())])
    elif source.suffix == ".txt":
        products = read_texts(source)
    else:
        products = _run_module(source, root)
    loaded = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    code = [path for path in loaded if path.startswith((str(TOOLS), str(root)))]
    products.inputs = {path: _digest(path) for path in (str(source), *code)}
    return products


def _follow_recipes(*recipes):
    """Many in one process: starting one costs far more than drawing a frame."""
    faults = []
    for target, origin, function, arguments in recipes:
        try:
            _write(target, function(*arguments))
        except SourceError as error:
            faults.append(f"{origin}: {error}")
    if faults:
        raise SourceError("\n".join(dict.fromkeys(faults)))


class Build:
    """One run. Its notes lie in "<out>.state", with "dangling.txt" and a readable copy of the packed files."""

    def __init__(self, sources, out, cache, jobs):
        self._root, self._out, self._cache, self._jobs = sources, out, cache, jobs
        self._state = out.with_name(out.name + ".state")

    def run(self):
        self._state.mkdir(parents=True, exist_ok=True)
        with open(self._state / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._update()

    def _update(self):
        sources = self._find_sources()
        inputs = {str(path): _digest(str(path))
                  for path in (*sources, *self._root.rglob("_*.py"), *TOOLS.rglob("*.py"))}
        last_inputs, written = self._recall("outputs", ({}, {}))
        if inputs == last_inputs and all(path.exists() for path in written):
            return

        assembly = Assembly(self._gather(sources))
        wanted = {self._out / name: content for name, content in packs.stored(assembly.files).items()}
        wanted.update((self._state / "plain" / name, content) for name, content in assembly.files.items()
                      if name.startswith(("xml/", "zt_data/")))
        wanted[self._state / "dangling.txt"] = "".join(line + "\n" for line in assembly.dangling).encode()
        self._remember("outputs", ({}, dict.fromkeys([*written, *wanted])))  # trusts nothing, if interrupted
        self._remember("outputs", (inputs, self._publish(wanted, written)))
        for line in assembly.dangling:
            print("warning:", line, file=sys.stderr)

    def _find_sources(self):
        modules = [path for folder in SOURCE_FOLDERS for path in (self._root / folder).rglob("[!_]*.py")]
        static = [path for path in (self._root / "Static").rglob("[!.]*") if path.is_file()]
        return sorted([*modules, *static, *(self._root / "Texts").rglob("*.txt")])

    def _gather(self, sources):
        known = self._recall("products", {})
        stale = [source for source in sources if source not in known or not self._is_current(known[source])]
        fresh = in_parallel(_run_source, [(source, self._root) for source in stale], self._jobs)
        recipes = {key: recipe for products in fresh for key, recipe in products.recipes.items()}
        lacking = [(self._cached(key), *recipe) for key, recipe in recipes.items() if not self._cached(key).exists()]
        batches = min(len(lacking), self._jobs * BATCHES_A_JOB)
        in_parallel(_follow_recipes, [lacking[first::batches] for first in range(batches)], self._jobs)
        for source, products in zip(stale, fresh):
            products.recipes = dict.fromkeys(products.recipes)
            known[source] = products
        self._remember("products", {source: known[source] for source in sources})
        return [known[source] for source in sources]

    def _is_current(self, products):
        return (all(_digest(path) == digest for path, digest in products.inputs.items())
                and all(self._cached(key).exists() for key in products.recipes))

    def _publish(self, wanted, written):
        """Writes what differs from the last run and removes what nothing makes any more."""
        for path in written.keys() - wanted.keys():
            if path.is_relative_to(self._out) or path.is_relative_to(self._state):
                path.unlink(missing_ok=True)
        keys = {}
        for path, content in wanted.items():
            is_cached = isinstance(content, Cached)
            keys[path] = content.key if is_cached else hashlib.sha256(content).hexdigest()
            if written.get(path) != keys[path] or not path.exists():
                _write(path, self._cached(content.key).read_bytes() if is_cached else content)
        return keys

    def _cached(self, key):
        return self._cache / key[:2] / key

    def _recall(self, name, default):
        try:
            return pickle.loads((self._state / name).read_bytes())
        except (OSError, EOFError, AttributeError, ImportError, pickle.UnpicklingError):
            return default

    def _remember(self, name, value):
        _write(self._state / name, pickle.dumps(value))

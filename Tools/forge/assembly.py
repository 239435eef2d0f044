"""Joins the products of all sources into one set of files, and finds where they disagree."""

import copy

from .markup import E
from .registry import SourceError
from .texts import language_files


class Assembly:
    """`files` maps each path, as the game names it, to its content; `dangling` lists references to nothing."""

    def __init__(self, all_products):
        self.files, self._origins, self._faults = {}, {}, []
        texts, lists = {}, {}
        for products in all_products:
            for origin, path, content in products.files:
                self._add_file(origin, path, content)
            for origin, text_id, wordings in products.texts:
                self._claim(origin, f"text {text_id}")
                texts[text_id] = wordings
            for origin, path, *contribution in products.rows:
                lists.setdefault(path, []).append((origin, *contribution))
        for path, contributions in lists.items():
            self._add_file(contributions[0][0], path, self._join_rows(path, contributions))
        for path, content in language_files(texts).items():
            self._add_file("the text tables", path, content)
        if self._faults:
            raise SourceError("\n".join(self._faults))

        provided = {("file", path) for path in self.files} | {("text", str(text_id)) for text_id in texts}
        provided.update(*(products.provided for products in all_products))
        self.dangling = [f'{origin}: there is no {kind} "{name}"' for products in all_products
                         for (kind, name), origin in products.required.items() if (kind, name) not in provided]

    def _claim(self, origin, what):
        if what in self._origins:
            self._faults.append(f"{origin}: {what} is already defined at {self._origins[what]}")
        self._origins.setdefault(what, origin)

    def _add_file(self, origin, path, content):
        if self.files.get(path) != content:
            self._claim(origin, f'"{path}"')
            self.files[path] = content

    def _join_rows(self, path, contributions):
        roots = {root.markup(): (origin, root) for origin, root, _, _ in contributions if root}
        for origin, _ in roots.values():
            self._claim(origin, f'the root of "{path}"')
        document = copy.deepcopy(next(iter(roots.values()))[1]) if roots else E("Root")
        parent = document
        while parent.children:
            parent = parent.children[-1]
        unique = next((name for _, _, name, _ in contributions if name), None)
        for origin, _, _, elements in contributions:
            parent.add(elements)
            for element in elements:
                if unique in element.attributes:
                    self._claim(origin, f'{unique} {element.attributes[unique]} of "{path}"')
        return document.document()

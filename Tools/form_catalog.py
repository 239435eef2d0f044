"""Writes the catalog of the game's forms: every class that derives, at any depth, from FormBase and has a singleton.

    form_catalog.py CLASSES_DIR OUTPUT_CPP

The catalog is read from the headers, so that a form added to the game is in it without anyone listing it. A form that
no other form derives from and that has no singleton could not be opened by the journey that walks the catalog: it
stops the build rather than go untried.
"""
import re
import sys
from pathlib import Path

DERIVES = re.compile(r"^class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)", re.MULTILINE)


SHOWN_WITH = re.compile(r"\bvoid\s+Show\s*\(([^)]*)\)")


def forms(classes: Path) -> list[tuple[str, str, bool]]:
    """(class, header relative to CLASSES_DIR, whether a plain Show() opens it) of each form with a singleton."""
    base_of: dict[str, str] = {}
    header_of: dict[str, Path] = {}
    for header in sorted(classes.rglob("*.h")):
        for name, base in DERIVES.findall(header.read_text(encoding="utf-8")):
            base_of[name] = base
            header_of[name] = header

    def is_form(name: str) -> bool:
        seen = set()
        while name in base_of and name not in seen:
            seen.add(name)
            name = base_of[name]
            if name == "FormBase":
                return True
        return False

    found = []
    bases = set(base_of.values())
    for name in sorted(base_of):
        text = header_of[name].read_text(encoding="utf-8")
        if is_form(name) and re.search(rf"static\s+{name}\s*\*\s*Instance\(\)", text):
            # A form that is shown with what it is about (a hero, a building) needs that to open.
            bare = all(not parameters.strip() for parameters in SHOWN_WITH.findall(text))
            found.append((name, header_of[name].relative_to(classes).as_posix(), bare))
        elif is_form(name) and name not in bases:
            raise SystemExit(f"{header_of[name]}: the form {name} has no static {name}* Instance(), so no journey opens it")
    return found


def main() -> None:
    classes, output = Path(sys.argv[1]), Path(sys.argv[2])
    found = forms(classes)
    lines = ["// Written by Tools/form_catalog.py from the game's headers.", '#include "Journeys/FirstHour/FormCatalog.h"', ""]
    lines += [f'#include "{header}"' for header in sorted({header for _, header, _ in found})]
    lines += ["", "const std::vector<CatalogForm>& FormCatalog() {", "    static const std::vector<CatalogForm> forms = {"]
    lines += [
        f'        {{"{name}", [] {{ return static_cast<FormBase*>({name}::Instance()); }}, {"true" if bare else "false"}}},'
        for name, _, bare in found
    ]
    lines += ["    };", "    return forms;", "}", ""]
    text = "\n".join(lines)
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()

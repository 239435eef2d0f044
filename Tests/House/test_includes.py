"""House rules on which folder may include which.

Each rule names a file or a folder under the source tree, the include prefixes that it must not use, and why. A
further rule is one more row of RULES.
"""

import os
import re
import unittest
from pathlib import Path

SOURCE_DIR = Path(os.environ.get("EMBERHOLD_SOURCE_DIR", Path(__file__).resolve().parents[2]))

RULES = [
    ("Classes/UIKit", ("UI/",), "the toolkit knows no screen: a screen registers with it, or the flow in UI/Flow/ calls it"),
    ("Classes/Model/Player.h", ("UI/",), "the player's header names no screen, so that the model compiles without them"),
    ("Classes/Battle/Bout", ("App/", "Battle/Presentation", "Battle/Simulation", "Data/", "Engine/", "Model/", "Net/",
                             "Scene/", "Server/", "UI", "SDL", "GL"),
     "the stronghold bout is shared with the server: it sees only its own folder and the standard library"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def sources(path):
    if path.is_file():
        return [path]
    return sorted(p for p in path.rglob("*") if p.suffix in SUFFIXES and p.is_file())


def offending(line, prefixes):
    """The header that `line` includes when it starts with one of `prefixes`, else None."""
    match = INCLUDE.match(line)
    return match.group(1) if match and match.group(1).startswith(prefixes) else None


def offending_includes(path, prefixes):
    """Each include under `path` that starts with one of `prefixes`, as "file:line: header"."""
    found = []
    for source in sources(path):
        text = source.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            if header := offending(line, prefixes):
                found.append(f"{source.relative_to(SOURCE_DIR)}:{number}: {header}")
    return found


class IncludeRules(unittest.TestCase):
    def test_every_rule_holds(self):
        for place, prefixes, reason in RULES:
            with self.subTest(place=place):
                path = SOURCE_DIR / place
                self.assertTrue(path.exists(), f"{place} is gone; move its rule with it")
                found = offending_includes(path, prefixes)
                self.assertEqual(found, [], f"{place}: {reason}\n" + "\n".join(found))

    def test_the_check_sees_an_offending_include(self):
        # The pattern must catch the forms the compiler accepts, and leave look-alikes alone.
        cases = [
            ('#include "UI/City/GameFrame.h"', True),
            ('  #  include <UI/Shop/ShopFrame.h>', True),
            ('#include "UIKit/Controls.h"', False),
            ('// #include "UI/City/GameFrame.h"', False),
        ]
        for line, offends in cases:
            with self.subTest(line=line):
                self.assertEqual(offending(line, ("UI/",)) is not None, offends)


if __name__ == "__main__":
    unittest.main()

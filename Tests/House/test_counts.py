"""A count in brackets, or a multiplier, stands a blank apart from the word it counts, in both languages: "Heroes
(0/20)", never "Heroes(0/20)", "(3) أمنية" as well as "أمنية (3)", and "Wish x10".

Both the text tables and the patterns that the code fills are read: a word and its count may meet in either.
"""

import os
import re
import unittest
from pathlib import Path

SOURCE_DIR = Path(os.environ.get("EMBERHOLD_SOURCE_DIR", Path(__file__).resolve().parents[2]))

# A bracket that holds a count: a figure, a conversion or a text filled in ("(%s)" holds a word such as "Expert").
_COUNT = r"\((?:\d|%[-+ 0#]*\d*(?:\.\d+)?[dius])"
# A word or a filled-in text right before the bracket, or right after one that closes a count; a word right before
# or after a multiplier ("Wish x10", "10x تمنَّ").
_WORD = r"(?:[^\W\d_]|%s)"
_GLUED_BEFORE = re.compile(_WORD + r"(?:" + _COUNT + r"|x%d)")
_GLUED_AFTER = re.compile(r"(?:\((?:\d+|%[dius]|%s)(?:/(?:\d+|%[dius]))?\)|%dx)" + _WORD)
_PATTERN = re.compile(r'"((?:[^"\\]|\\.)*)"')


def glued(words):
    return bool(_GLUED_BEFORE.search(words) or _GLUED_AFTER.search(words))


def glued_texts():
    found = []
    for table in sorted((SOURCE_DIR / "Resources" / "Texts").glob("*.txt")):
        for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
            if line.startswith("#") or "|" not in line:
                continue
            for words in line.split("|")[1:]:
                if glued(words):
                    found.append(f"{table.name}:{number}: {words.strip()}")
    return found


def glued_patterns():
    found = []
    for source in sorted((SOURCE_DIR / "Classes").rglob("*.cpp")):
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            for words in _PATTERN.findall(line):
                if "%" in words and glued(words):
                    found.append(f"{source.relative_to(SOURCE_DIR)}:{number}: \"{words}\"")
    return found


class CountsTest(unittest.TestCase):
    def test_the_rule_tells_a_glued_count_from_a_spaced_one(self):
        cases = {
            "%s(%d)": True, "%s(%d/%d)": True, "Heroes(0/20)": True, "(%d)%s": True, "(%s)%s": True,
            "تجديد(1)": True, "(3)أمنية": True, "%sx%d": True, "%dx%s": True, "x%d": False, "%s x%d": False,
            "%dx %s": False,
            "%s (%d)": False, "(%d/%d)": False, "%s (%d/%d)": False, "(%d) %s": False, "(%s) %s": False,
            "Max:%s": False, "Heroes (0/20)": False, "%s(s)": False,
        }
        for words, expected in cases.items():
            with self.subTest(words=words):
                self.assertEqual(glued(words), expected)

    def test_no_text_glues_a_count_to_its_word(self):
        self.assertEqual(glued_texts(), [])

    def test_no_pattern_in_the_code_glues_a_count_to_its_word(self):
        self.assertEqual(glued_patterns(), [])


if __name__ == "__main__":
    unittest.main()

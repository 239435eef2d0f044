"""The text tables: every text is written once, with all its languages side by side."""

import re
from collections import namedtuple

from .markup import E
from .registry import Products, SourceError, current

Language = namedtuple("Language", "id code title name right_to_left")
LANGUAGES = (Language(2, "en", "English", "English", False), Language(15, "ar", "Arabic", "العربية", True))

_PLACEHOLDER = re.compile(r"%%|%[-+0#]*\d*(?:\.\d+)?(?:hh?|ll?)?[diuxXfgsc]")
# "\_" is a space that never breaks, which holds a figure to the word that it counts.
_ESCAPES = {"n": "\n", "s": " ", "_": "\u00a0", "|": "|", "\\": "\\"}


# A count's conversion followed by the forms of the noun that it counts: one and other, or Arabic's five.
_COUNTED = re.compile(r"%[-+0#]*\d*(?:hh?|ll?)?[dius]\{([^}]*)\}")
_FORM_COUNTS = (2, 5)


def _placeholders(wording):
    return [found for found in _PLACEHOLDER.findall(wording) if found != "%%"]


def _check(text_id, wordings):
    for language, wording in zip(LANGUAGES, wordings):
        if not wording:
            raise SourceError(f"text {text_id} has no {language.title} wording")
        if _placeholders(wording) != _placeholders(wordings[0]):
            raise SourceError(f"text {text_id} has other placeholders in {language.title}")
        for forms in _COUNTED.findall(wording):
            if len(forms.split(";")) not in _FORM_COUNTS:
                raise SourceError(f"text {text_id} counts a noun in {language.title} with neither two forms nor five")


def text(text_id, english, arabic):
    """Defines a text from Python and returns its id."""
    _check(text_id, (english, arabic))
    products, origin = current()
    products.texts.append((origin, int(text_id), (english, arabic)))
    return text_id


def _parse_line(line):
    fields = [field.strip() for field in re.split(r"(?<!\\)\|", line)]
    if len(fields) != 1 + len(LANGUAGES) or not fields[0].isdecimal():
        raise SourceError('expected "id | English | Arabic"')
    wordings = tuple(re.sub(r"\\(.)", lambda found: _ESCAPES.get(found[1], found[0]), field) for field in fields[1:])
    _check(fields[0], wordings)
    return int(fields[0]), wordings


def read_texts(path):
    products = Products()
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            try:
                products.texts.append((f"{path}:{number}", *_parse_line(line)))
            except SourceError as error:
                raise SourceError(f"{path}:{number}: {error}") from None
    return products


def language_files(texts):
    """The language list and a table for each language, from id -> wordings."""
    listing = E("Languages", default=LANGUAGES[0].id, FontRoot="font/")
    files = {}
    for column, language in enumerate(LANGUAGES):
        path = f"font/text_{language.code}.xml"
        entries = (E("Text", Id=text_id, Txt=texts[text_id][column]) for text_id in sorted(texts))
        files[path] = E("Texts", E("Group", entries)).document()
        listing.add(E("Language", Id=language.id, FontFixed=0, Icon=f"font/icon_{language.code}.png",
                      Name=language.name, file=path, Font="Arial"))
    files["font/lang.xml"] = listing.document()
    return files

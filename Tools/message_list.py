#!/usr/bin/env python3
"""Writes a header that names every wire message, and every other id given to one, from the message headers.

The compiler reads each id from its structure, so the list cannot disagree with the headers it was made from.
"""

import re
import sys
from pathlib import Path

STRUCT = re.compile(r"^struct \[\[gnu::packed\]\] (\w+) \{\n(.*?)^\};", re.M | re.S)
OWN_ID = re.compile(r"^    static constexpr uint16_t (k\w*Id) = ", re.M)
FREE_ID = re.compile(r"^constexpr uint16_t (k\w+Id) = ", re.M)


def main():
    folder, out = Path(sys.argv[1]), Path(sys.argv[2])
    headers, entries = [], []
    for header in sorted(folder.glob("*.h")):
        text = header.read_text()
        headers.append(header.name)
        for match in STRUCT.finditer(text):
            name, body = match.group(1), match.group(2)
            for own in OWN_ID.findall(body):
                entries.append(f'    {{"{name}::{own}", {name}::{own}}},')
        # Beside messages, a free id is one that a message is sent or read under; elsewhere it may be a building's.
        holds_messages = any("static constexpr uint16_t kId" in m.group(2) for m in STRUCT.finditer(text))
        for free in FREE_ID.findall(text) if holds_messages else []:
            entries.append(f'    {{"{free}", {free}}},')
    lines = ["// Made by Tools/message_list.py from Classes/Net/Messages; not to be edited.", "#pragma once", ""]
    lines += [f'#include "Net/Messages/{name}"' for name in headers]
    lines += ["", "struct WireId {", "    const char* name;", "    uint16_t id;", "};", "",
              "inline constexpr WireId kAllWireIds[] = {"] + entries + ["};", ""]
    out.parent.mkdir(parents=True, exist_ok=True)
    text = "\n".join(lines)
    if not out.exists() or out.read_text() != text:
        out.write_text(text)


if __name__ == "__main__":
    main()

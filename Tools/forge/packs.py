"""The two index files: the pack of everything under "xml/", and the keys of the tables under "zt_data/"."""

import struct
import zlib

PACK, TABLE_INDEX = "xml/sb.data", "zt_data/sb.data"


def _key(name):
    return zlib.crc32(name.encode()) % 255 + 1


def _scramble(data, key):
    return data.translate(bytes(value ^ key for value in range(256)))


def _entry(name, fields=b""):
    encoded = name.encode()
    return bytes([len(encoded)]) + _scramble(encoded, _key(name)) + fields + bytes([_key(name)])


def _index(entries):
    joined = b"".join(entries)
    return struct.pack("<I", len(joined)) + joined


def _pack(members):
    entries, offset = [], 0
    for name, data in members.items():
        entries.append(_entry(name, struct.pack("<II", offset, len(data))))
        offset += len(data)
    return _index(entries) + b"".join(_scramble(data, _key(name)) for name, data in members.items())


def stored(files):
    """The files as they lie on disk, from the files as the game names them."""
    members = {name: files[name] for name in sorted(files) if name.startswith("xml/")}
    tables = {name: _scramble(files[name], _key(name)) for name in sorted(files) if name.startswith("zt_data/")}
    loose = {name: content for name, content in files.items() if name not in members}
    return {**loose, **tables, PACK: _pack(members), TABLE_INDEX: _index(map(_entry, tables))}

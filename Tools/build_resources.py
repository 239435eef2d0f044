#!/usr/bin/env python3
"""Turns Resources/ into the files that the game loads. See Resources/README.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from forge.build import Build
from forge.registry import SourceError


def main():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill")
    parser.add_argument("--sources", type=Path, default=Path(__file__).resolve().parents[1] / "Resources")
    parser.add_argument("--cache", type=Path, default=cache_home / "emberhold" / "forge",
                        help="where drawn pictures and sounds are kept, for every checkout")
    options = parser.parse_args()
    jobs = int(os.environ.get("EMBERHOLD_JOBS") or os.cpu_count())
    try:
        Build(options.sources.resolve(), options.out.resolve(), options.cache.resolve(), jobs).run()
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()

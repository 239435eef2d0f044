"""What a source under Resources/ calls to register the files that it makes."""

from .markup import E
from .pictures import Svg, picture, sheet
from .registry import SourceError, file, provide, require, rows, table
from .texts import text

__all__ = ["E", "SourceError", "Svg", "file", "picture", "provide", "require", "rows", "sheet", "table", "text"]

"""Draws SVG with librsvg inside this process. Starting its command for each of thousands of frames would take minutes."""

import contextlib
import ctypes
import functools
import math
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_uint, c_void_p

from .registry import SourceError

_UNLIMITED, _ARGB32 = 1, 0
_Writer = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p, c_uint)


class _Error(ctypes.Structure):
    _fields_ = [("domain", c_uint), ("code", c_int), ("message", c_char_p)]


_ERROR = POINTER(POINTER(_Error))
_SIGNATURES = {  # the result, then the arguments; GLib and cairo come with librsvg
    "g_memory_input_stream_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "g_object_unref": (None, c_void_p),
    "rsvg_handle_new_from_stream_sync": (c_void_p, c_void_p, c_void_p, c_int, c_void_p, _ERROR),
    "rsvg_handle_get_intrinsic_size_in_pixels": (c_int, c_void_p, POINTER(c_double), POINTER(c_double)),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, POINTER(c_double), _ERROR),
    "cairo_image_surface_create": (c_void_p, c_int, c_int, c_int),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_surface_write_to_png_stream": (c_int, c_void_p, _Writer, c_void_p),
    "cairo_destroy": (None, c_void_p),
    "cairo_surface_destroy": (None, c_void_p),
}


@functools.cache
def _library():
    """Loaded on first use: it starts threads, which the process that forks the workers must not have."""
    library = ctypes.CDLL("librsvg-2.so.2")
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _checked(function, *arguments):
    error = POINTER(_Error)()
    result = function(*arguments, byref(error))
    if not result:
        raise SourceError("the drawing is not valid SVG: " + (error.contents.message.decode(errors="replace").strip() if error else ""))
    return result


def _png(surface):
    chunks = []

    def write(_, data, length):
        chunks.append(ctypes.string_at(data, length))
        return 0

    if _library().cairo_surface_write_to_png_stream(surface, _Writer(write), None):
        raise SourceError("the drawing is empty or too large")
    return b"".join(chunks)


def rasterise(document):
    """The bytes of a PNG file."""
    library, data, width, height = _library(), document.encode(), c_double(), c_double()
    with contextlib.ExitStack() as cleanup:
        stream = library.g_memory_input_stream_new_from_data(data, len(data), None)
        cleanup.callback(library.g_object_unref, stream)
        handle = _checked(library.rsvg_handle_new_from_stream_sync, stream, None, _UNLIMITED, None)
        cleanup.callback(library.g_object_unref, handle)
        library.rsvg_handle_get_intrinsic_size_in_pixels(handle, byref(width), byref(height))
        surface = library.cairo_image_surface_create(_ARGB32, math.ceil(width.value), math.ceil(height.value))
        cleanup.callback(library.cairo_surface_destroy, surface)
        context = library.cairo_create(surface)
        cleanup.callback(library.cairo_destroy, context)
        _checked(library.rsvg_handle_render_document, handle, context, (c_double * 4)(0, 0, width.value, height.value))
        return _png(surface)

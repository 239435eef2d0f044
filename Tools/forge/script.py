"""The steps of `nodes.scripted`. All start together; the node's play ends when the last finite one has. y is up."""

from .registry import SourceError, require

# Settings


def place(x, y, relative=False): return 54, x, y, relative
def colour(red, green, blue): return 56, red, green, blue
def rotation(degrees): return 66, degrees
def anchor(x, y): return 72, x, y
def sound(sound_id): return 73, require(sound_id, "sound")
def lean(degrees): return 74, degrees
def opacity(value): return 75, value


def hide_first(seconds):
    """The steps after this one wait, with the picture hidden; only the first time a node plays."""
    return 60, seconds


# Finite steps


def scale_to(seconds, x, y=None): return 50, seconds, x, x if y is None else y
def slide_in(seconds, x, y, wait=0): return 51, seconds, x, y, wait
def pop(seconds, from_x, from_y=None): return 52, seconds, from_x, from_x if from_y is None else from_y
def move_by(seconds, x, y, wait=0): return (63, seconds, x, y, wait) if wait else (57, seconds, x, y)
def breathe_times(seconds, factor, times): return 58, seconds, factor, factor, times
def rotate_by(seconds, degrees): return 59, seconds, degrees
def rotate_to(seconds, x, y, wait=0): return 68, seconds, x, y, wait
def flash(seconds, start=0, peak=255, end=0): return 62, seconds, start, peak, end
def fade(seconds, start=255, end=0): return 100, seconds, end, start
def fade_times(seconds, low, high, times): return 53, seconds, low, high, times
def fade_out(seconds, wait=0): return 64, seconds, wait
def fade_in(seconds): return 65, seconds
def shake(seconds, amplitude, decay=0.5, wait=0, upright=False): return 69, seconds, amplitude, decay, wait, upright


# Steps that the play does not wait for


def scale_later(seconds, x, y, wait): return 61, seconds, x, y, wait, 1
def glimmer(seconds, low, high): return 1, seconds, low, high
def throb(seconds, scale): return 2, seconds, scale, scale
def breathe(seconds, factor): return 3, seconds, factor, factor
def spin(seconds, degrees=360): return 4, seconds, degrees
def circle(seconds, radius, start=0, counter_clockwise=False): return 55, seconds, radius, start, counter_clockwise
def ripple(seconds, scale, start=0.2): return 67, seconds, scale, scale, 0, start, start, 1


def patrol(*points):
    """For ever through up to three (seconds, x, y)."""
    if len(points) > 3:
        raise SourceError("a patrol has at most three points")
    return (70, len(points), *(number for point in points for number in point))

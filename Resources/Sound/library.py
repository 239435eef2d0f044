"""An id for every named effect, for tables and actions to use: `Attack_Sound=SOUND["arrow"]`."""

from forge.sounds import EFFECTS, sound

_FIRST_ID = 2000

SOUND = {name: sound(_FIRST_ID + index, name, guarded=True) for index, name in enumerate(EFFECTS)}

"""Which folder of layouts each language uses."""

from forge import E, file
from forge.texts import LANGUAGES
from forge.ui import DESIGN_SIZE, LEFT_TO_RIGHT_FOLDER, RIGHT_TO_LEFT_FOLDER

file("ui/ui_fit.xml", E("Fit", (
    E("Language", lang=language.id, Folder=RIGHT_TO_LEFT_FOLDER if language.right_to_left else LEFT_TO_RIGHT_FOLDER,
      W=DESIGN_SIZE[0], H=DESIGN_SIZE[1]) for language in LANGUAGES), DefaultFolder=LEFT_TO_RIGHT_FOLDER))

"""Writing on a sign."""
from forge.ui import *

fitted_form("BuildingSetText.xml", 560, 320, canvas("CanvasMain", column(
    editbox("NameEditBox"),
    label("TxtLabel", "body", h=32),
    price_button("CanvsOK", amount="Label", source="crystal", w=200))))

// The walk over every form of the catalogue that the window-wide cases share.
#pragma once

#include <functional>
#include <string>

#include "UIKit/FormBase.h"

class Driver;

// A form's window alone, without the screen that fills it.
class BareWindow : public FormBase {
public:
    explicit BareWindow(std::string layout) : FormBase(std::move(layout), {.centered = true, .mutex = true}) {}
};

// Shows the form alone over the city, every other window closed, and with `overTheDisplay` over the city's display as
// the city opens it: whether its window came up and runs.
bool OpenAlone(Driver& game, FormBase& form, bool overTheDisplay = false);

// Opens every form of the catalogue in turn, as its screen opens it where it opens bare, else its window alone from
// its layout, hands it to `check` and closes it. `FORM=Name` in the environment keeps to one form.
void EachCatalogForm(Driver& game, const std::function<void(const char*, FormBase&)>& check,
                     bool overTheDisplay = false);

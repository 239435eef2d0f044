// An entry into a mode as its way stands: in colour when open; grey when shut, with what opens it written beside it,
// so that the player knows before tapping. The tap still answers, with the way's refusal.
#pragma once

#include <string>

#include "Model/Gates.h"

class D_Control;

// Beside puts the line on the side of the holder that faces the middle of its panel.
enum class WayLine : uint8_t { Above, Below, Beside };
// The line's box: by default one line, at least as wide as its holder, in dark red for a parchment panel.
struct WayLineLook {
    float width = 0;
    int lines = 1;
    bool onDark = false;
    float fontSize = 17;
    bool lean = false;   // above or below, level with the holder's outer edge, reaching inward over its panel
    bool brief = false;  // in short, as on a tag, where little room is left: "Needs battle power 5000"
};

// Greys the entry's pictures while its way is shut; answers whether the way is open.
bool GreyWhileShut(D_Control* entry, Way way);
// Writes what opens the way above or below the holder, or clears it once the way is open.
void WriteWhatOpens(D_Control* holder, Way way, WayLine place = WayLine::Above, WayLineLook look = {});
// Takes the line away, as for a holder that comes to serve something with no way of its own.
void HideWhatOpens(D_Control* holder);
// Both, on one entry.
bool ShowWay(D_Control* entry, Way way, WayLine place = WayLine::Above, WayLineLook look = {});
// For an entry among others that leave no room for a line: shows the tag that its layout gives it, "GateCanvas" with
// its "GateLabel", with what opens the way in short while it is shut, and hides the tag once it is open.
void ShowGateTag(D_Control* entry, Way way);
// The words written beside a holder or on its tag, or empty while its way is open.
std::string WhatOpensBeside(const D_Control* holder);

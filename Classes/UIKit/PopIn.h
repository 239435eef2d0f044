// The swell with which a pop-up, a menu or a screen draws the eye as it opens, or shrinks away as it closes.
#pragma once

class D_Control;
class D_Frame;
namespace engine {
class IntervalAction;
}

constexpr float kOpeningSwell = 1.06f;

// Out to `scale` of full size and back, a tenth of a second each way.
engine::IntervalAction* Swell(float scale);

// Swells out to kOpeningSwell from full size, cutting short a swell under way; a null control is left alone.
void PopIn(D_Control* control);

// Shows a pop-up that a screen's layout holds over the screen's own shade (not the shared one), in front of every
// other part of the screen, and swells it in. Either may be null.
void RaisePop(D_Control* shade, D_Control* pop);

// Spreads a screen's own shade over the whole window, whatever the layout's size: sized to the window and centred on
// the layout, which its screen centres in the window. A null shade is left alone.
void SpreadShade(D_Control* shade, const D_Frame& layout);

// A card that a row of cards holds past its edge, brought into sight as a player brings it: by the row's arrows.
#pragma once

class D_Control;
class Driver;

// Taps the arrow toward the card until the row shows it whole; a card in no row, or shown already, is left as it is.
// Fails the test when the arrows do not bring it.
void BringIntoItsRow(Driver& game, const D_Control* card);

// What the desktop host does with a purchase that the game asked for: the local store grants it, and the game hears
// that it was verified.
#pragma once

class Driver;

// Completes the last purchase that the game asked the host for; fails the test when there is none or it is refused.
void CompletePurchase(Driver& game);
// The same in the regional edition, whose store takes the payment from the messenger's player and is told the amount.
void CompleteRegionalPurchase(Driver& game);

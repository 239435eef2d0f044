// What every result window is held to.
#pragma once

// The open battle result lists what the battle paid: no reward reads 0, and the rewards shown stand side by side in
// lines that share one middle, with no gap where one is left out.
void ExpectRewardsWithoutZeroOrGap();

// Every card of the open result's two lists shows its picture whole and, under it, its count or level, clear of the
// picture's frame and inside the list.
void ExpectEveryCardsWordsUnderItsPicture();

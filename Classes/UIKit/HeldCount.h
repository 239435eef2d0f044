// How many of an item the player holds against its stack's limit, as the item windows write it: the words "Held:"
// ("ShowNumLabel"), the count ("haveNum") and the limit in words ("MaxNum", "(max 999)").
#pragma once

class Controls;

// Left to right, "3" and "(max 999)" each stand just after the text before them. Read from the right, the figures
// read from the right too, the held count first beside the words: they stand just after the words in the count's
// label, widened over the limit's, which is left empty.
void ShowHeldCount(const Controls& window, int held, int most);

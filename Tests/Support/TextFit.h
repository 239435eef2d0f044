// Whether every shown text keeps to its box: a label's words that reach past its edges, in the window as drawn.
#pragma once

#include <string>
#include <vector>

// One line for each shown label whose words reach beyond its box by more than a pixel or two: its path and both sizes.
std::vector<std::string> OverflowingTexts();

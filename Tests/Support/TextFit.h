// Whether every shown text keeps to its box: a label's words that reach past its edges, in the window as drawn, or
// that were made smaller than their type to fit.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}
class D_Label;

// One line for each shown label whose words reach beyond its box by more than a pixel or two: its path and both sizes.
std::vector<std::string> OverflowingTexts();
// One line for each shown label under `within` whose words are drawn smaller than its type, having been shrunk or
// set in a smaller size to fit its box: its path, its text and the share of its type it is drawn at.
std::vector<std::string> ShrunkTexts(const engine::Node* within);
// The words of every shown label under `node` (itself included), in the order they stand in the tree.
std::vector<std::string> ShownTexts(const engine::Node* node);
// The height on the screen of the type that a label's words are drawn in, their shrink and the window's scale
// included; 0 while nothing is drawn.
float DrawnTypeSize(const D_Label& label);

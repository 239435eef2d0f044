// A node whose children follow its opacity: each child then draws at its own opacity times the node's, and so on down
// for as long as each parent passes its opacity on. A label passes its opacity to the words that it draws, so that a
// label fades as a whole.
#pragma once

#include <cstdint>

namespace engine {

class Node;

// Off for every node until it is set.
void setCascadeOpacityEnabled(Node& node, bool enabled);
bool isCascadeOpacityEnabled(const Node& node);
// The opacity that the node draws at: its own, times that of each parent up the line that passes it on.
uint8_t displayedOpacity(const Node& node);

}  // namespace engine

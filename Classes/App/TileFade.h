// The transition in which a map crumbles away, tile by tile, towards the top right of the screen.
#pragma once

#include <functional>

#include "Engine/Node.h"

// Returns a new node that has taken `content` as its child. The fade runs once that node is on the stage.
engine::Node* FadeOutInTiles(engine::Node* content, float seconds, std::function<void()> onFinished);

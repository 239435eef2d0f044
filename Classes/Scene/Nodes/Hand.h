// The pointing hand of the guides, of the city's and the shop's tips and of a battle's first drop. Its picture is
// pinned at the fingertip: the hand's node stands where the finger touches, however the hand is scaled or breathes.
#pragma once

class INode;

inline constexpr int kHandNodeId = 20103;

// A new hand, playing on its own clock, whose position is where its fingertip touches; null when the node is missing.
INode* MakePointingHand();

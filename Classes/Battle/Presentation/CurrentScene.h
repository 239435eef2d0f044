// Where the presentation shows things.
#pragma once

class IScene;
class IMap;
class INode;

namespace current_scene {

// The scene of the game state, and its map. Either may be null.
IScene* scene();
IMap* map();
// Whether there is a battle, arena, hero-only or sand-table scene to show results in.
bool fightExists();
// Shows fights on this scene whatever the game state, for a fight staged outside the game; null ends that.
void stageOn(IScene* scene);

// These do nothing without a map.
void add(INode* node, int layerKind);
void addAtDepth(INode* node, int depth);
// Takes the node off whichever map it is on. Fits a node's handlers.
bool remove(INode* node);

}  // namespace current_scene

// A new autoreleased node; null when the registry lacks the id.
INode* MakeKnownNode(int nodeId, int level = 1);
// -1 for null, and for a node without a description.
int NodeIdOf(INode* node);

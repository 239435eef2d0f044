// The base of every record that a scene node shows.
#pragma once

class INode;

struct NodeData {
    INode* node = nullptr;  // set by `INode::SetData`; not owned
};

// How controls find and give back their pictures.
#pragma once

#include <string>

#include "Engine/Node.h"
#include "UIKit/D_Types.h"

// A file that does not exist is tried with ".pvr.ccz" appended. When that fails too, it is reported and the name is
// emptied. Frame names are taken as they are.
bool ResolvePicture(D_CtrlImgType kind, std::string& name);

// Shows the picture on a sprite or a nine-slice.
template <class PictureNode>
bool ShowPicture(PictureNode& node, D_CtrlImgType kind, std::string& name) {
    if (!ResolvePicture(kind, name)) return false;
    if (kind == D_CtrlImgType::File) return node.setFile(name);
    return kind == D_CtrlImgType::SpriteFrame && node.setFrameName(name);
}

// Scales the node so that content of size `natural` covers `target`.
void ScaleToSize(engine::Node& node, engine::Size natural, engine::Size target);

// Removes a child that is known by this pointer, if there is one, and clears the pointer.
template <class Child>
void Discard(Child*& child) {
    if (child) std::exchange(child, nullptr)->removeFromParent();
}

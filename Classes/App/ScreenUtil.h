// Small services that many screens share.
#pragma once

class D_Canvas;
class D_Label;
namespace engine {
class Node;
}

constexpr const char* kScreenshotFile = "screenshot.jpg";

// Saves a slightly shrunk picture of the running scene in the writable folder.
bool Screenshot();

// Lets a figure rise and sink a little for ever, each at a pace of its own.
void PlayBreathingAnim(engine::Node* node);

// The standard outline: thin and black.
void setLabelBoarder(D_Label* label);

// Both hide the canvas, if there is one.
void SetCanvasVisibled(D_Canvas* canvas);
void SetMenuVisibled(D_Canvas* canvas);

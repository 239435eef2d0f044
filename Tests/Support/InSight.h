// Whether something on the map can be seen: its drawn box lies in the window and under no part of a screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Scene/Nodes/DrawnBox.h"

namespace engine {
class Node;
}
class BaseFrame;
class D_Control;
class Driver;
class INode;

// What keeps a node from sight: "the window's edge" when it reaches out of the window, and the path of every shown
// picture or text of the screen that overlaps it. Empty when it is in plain sight.
std::vector<std::string> WhatHides(const engine::Node* node, const BaseFrame* screen);
// The same for a box on the window.
std::vector<std::string> WhatHides(const engine::Rect& box, const BaseFrame* screen);

// The screens shown over the map that bring no shade of their own, such as the city's display and the chat's tab
// beside it: every one shown but the toasts, the shade and the guides.
std::vector<const BaseFrame*> ScreensOverTheMap();
// What keeps a node on the map from sight among all of them, as WhatHides does for one.
std::vector<std::string> WhatHidesOnTheMap(const engine::Node* node);
// What a guide's step turns the camera to stands in the part of the window that the city's display leaves free, with
// the glow and the hand that the step draws round it: not beside the bars with its glow under them.
void ExpectInTheOpenWithItsMarks(const engine::Node* target, const std::string& step);
// The window's box of a building's picture, without what stands over it: an assembly's is that of its parts.
engine::Rect PictureOfBuilding(INode* node);

// A picture or a text that a screen over the map shows in the window, by its path in the screen's layout.
struct DisplayPart {
    std::string path;
    engine::Rect box;
};
// Every one of them, largest first, but none whose middle lies on one taken before: the places over the map where a
// mark must fold away.
std::vector<DisplayPart> PartsOverTheMap();

// A chosen hero's place in a picker shows its talent's level with the talent's icon beside the figure, under the head,
// so that the two read as one; nothing to check for a hero without a talent.
void ExpectTalentBesideItsLevel(const D_Control& place);

// Drags the map until the point that `where` gives lies well inside the window, clear of the HUD's edges; gives up
// after eight pulls.
void DragIntoView(Driver& game, const std::function<engine::Point()>& where);

// The window that a dialog asks or tells something for stays drawn beneath it while it stands, though the dialog
// replaced it: the window's layout is on the screen under the dialog's, and a tap on the window beside the dialog
// reaches nothing of it.
void ExpectDrawnBeneath(Driver& game, const BaseFrame* window, const BaseFrame* dialog);

// The toasts now shown keep off each of these controls of `screen` (their words, where they are labels): a refusal
// said over the window leaves the lines and the title it speaks of readable.
void ExpectToastsOff(const BaseFrame* screen, const std::vector<std::string>& paths);
// Where each toast still read stands: its dark plate, which reaches past its words.
std::vector<engine::Rect> ShownToasts();
// Each toast now shown stands wholly inside the framed panel at `path` of `screen`, clear of its rim, or wholly beside
// it: never across its frame. Counts the toasts.
int ExpectToastsOffTheFrameOf(const BaseFrame* screen, const std::string& path);

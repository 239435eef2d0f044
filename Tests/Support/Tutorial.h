// Walks a new player through the tutorial's first-time steps by taps, as a stranger would: the practice battle, then
// the barracks filled under the overlay's pointing. Each tap lands on what the overlay or the guide points at.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Geometry.h"

class D_Control;
class Driver;
class INode;

// Called at each milestone with its name, for a screenshot.
using TutorialShot = std::function<void(const std::string& milestone)>;

// From the city of a new account to the city with the first-time steps behind it and the first feature guide shown.
void WalkFirstTimeSteps(Driver& game, const TutorialShot& shot = {});
// From the city of a new account, through the first-time steps and the spell guide that follows them, to the Hall of
// Heroes' guide, shown and not yet followed.
void WalkToTheHallsGuide(Driver& game);
// Skips the four guides that follow the steps, by the skip button of the one shown.
void SkipFirstGuides(Driver& game);
// Follows the running feature guide to its end, tapping what it points at, or anywhere when it points at nothing; a
// guide that begins after it is left alone. Returns the number of taps.
int FollowGuide(Driver& game, const TutorialShot& shot = {});
// The middle of the overlay's hole.
bool TapOverlayFocus(Driver& game);
// The skip button of the first-time steps while the overlay shows it, else null.
const D_Control* OverlaySkip();
// A shown skip button lies on the screen at its one size, beside the window open under the tutorial and the one that
// a question over it keeps drawn beneath, and over nothing that either shows.
void ExpectSkipOffTheWindow(const D_Control* skip, const std::string& where);
// Where a shown hand's fingertip touches the screen, as its picture is drawn (the picture's pin is its middle); none
// while the hand shows no picture.
std::optional<engine::Point> DrawnFingertip(const INode& hand);

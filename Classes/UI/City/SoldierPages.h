// What the barracks and the drill yard show alike of a kind of soldier: its blow, its armour, how its blow does against
// each armour, and its figures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Data/Text.h"
#include "UIKit/Controls.h"

struct T_SoldierInfo;
struct T_SoldierLvlInfo;
struct SoldierDepend;

namespace soldier_page {

inline constexpr const char* kLeft = "CanvasInfo.CanvasLeft";
inline constexpr const char* kRight = "CanvasInfo.InfoCanvsRight_Buttom";
inline constexpr const char* kRatios = "CanvasInfo.InfoCanvsRight_Buttom.CanvasAttackRatio";
inline constexpr int kRatioCount = 5;

// The picture of armour `armour` (1 to kRatioCount) among the blow's ratios.
std::string RatioPicture(int armour);

// Null for a kind the tables lack.
const T_SoldierInfo* Info(int soldierId);
// The record of the level the player's soldiers of this kind have reached.
const T_SoldierLvlInfo* LevelNow(int soldierId);

// Binds the blow and armour pictures and the armour ratio pictures (tagged 1 to kRatioCount) to `onType`, and the
// flip between the figures' halves to `onFlip`, starting on the first half; `raise` sets their touch level.
template <class Frame>
void BindPictures(Controls frame, Frame* target, void (Frame::*onType)(D_Control*), void (Frame::*onFlip)(D_Control*),
                  D_Control* (*raise)(D_Control*)) {
    const Controls left = frame.In(kLeft);
    raise(left.OnClick("ImageAttackType", target, onType));
    raise(left.OnClick("ImageDenfenseType", target, onType));
    for (int armour = 1; armour <= kRatioCount; ++armour)
        raise(frame.In(kRatios).OnClick(RatioPicture(armour), target, onType, armour));
    raise(left.In("AtrCanvs").OnClick("AtrNextImg", target, onFlip));
    left.In("AtrCanvs").SetTag("AtrNextImg", 0);
}

struct Figure {
    TextId name;
    std::string value;
};

// "Needs the archer at level 2".
std::string Requirement(const SoldierDepend& need);
// The rows of the figures list. The training time reads "12s", or in Arabic with the word for seconds, as the game's
// other durations do there.
std::vector<Figure> Figures(const T_SoldierInfo& soldier, const T_SoldierLvlInfo& level);
void ShowFigures(Controls list, const std::vector<Figure>& figures);
// The blow and armour pictures, and the percent of each armour that `ratios` keeps for their pop-ups.
void ShowTypes(Controls frame, const T_SoldierInfo& soldier, std::map<int, int>& ratios);
// The second half of the figures, each beside its name: accuracy, dodge, critical chance and damage, tenacity.
void ShowMinorFigures(Controls second, const T_SoldierLvlInfo& level);
// "AtrNextImg" flips between the two halves of the figures.
void ShowAttributeHalf(Controls frame);
void ToggleAttributeHalf(Controls frame);
// The words behind a type picture or a ratio picture.
std::string TypeWords(const D_Control* picture, const std::map<int, int>& ratios);
// Beside the control, in the form's own space.
void PopUp(Controls frame, const D_Control* beside, const std::string& words, bool pulse);

}  // namespace soldier_page

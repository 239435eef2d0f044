// The game's numbered text styles: a size, a colour and, for some, a border.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}
class Controls;
class D_Control;
class D_Label;

// Sets the font size from a design size, allowing for the UI scale and the language's correction.
void setLabelFontSize(D_Label* label, float designSize);

// A tab's name "Label" stands in the middle of the tab, or just above its count "Label_1" while that is shown, so that
// the names of tabs with and without a count stay level with each other.
void PlaceTabCaption(const Controls& tab);

// Puts a tab's "Label" `drop` design points (times the UI scale) below `top`, the tab height that the screen measures
// its captions from.
void DropTabCaption(const Controls& tab, float top, float drop);

// Places `follower` a gap after the text of `label`: to its right, or in the right-to-left language to its left.
// Both read from their start, so in that language the follower ends where the label's text begins.
void PlaceAfterText(D_Label& label, D_Control& follower, float gap);

// Writes a line that stands over the world, such as the picked building's name over the city, on its plate: the
// control `plate` beside `line` in `row`, fitted to the words with a margin on either side and kept within the line's
// box. With no words the plate goes too.
void WriteOnItsPlate(const Controls& row, std::string_view line, std::string_view plate, const std::string& words);

// Wrapped words side by side, such as the needs written on a row of cards, take one size: the one at which the
// longest of them fits its box. Labels hidden or empty neither set the size nor take it.
void ShareOneTypeSize(const std::vector<D_Label*>& labels);

// Single lines side by side, such as the names on a row of cards, are drawn in one type: the largest that any of their
// styles gives, as far as the longest of them fits its box at it. Labels hidden or empty neither set the type nor keep
// one of their own; the lines keep it until this runs again.
void ShareLineType(const std::vector<D_Label*>& labels);

// The tabs of each bar under `root` (controls side by side with a chosen look "ImgSelected" and a caption "Label")
// draw their captions in one type (`ShareLineType`), whatever size the style of each tab's state gives. The captions
// keep it as the tabs are chosen and restyled, until this runs again.
void ShareTabCaptionType(engine::Node* root);

class LabelUtils {
public:
    static constexpr int kSelectedTabStyle = 71;
    static constexpr int kPlainTabStyle = 72;

    // Styles run from 1 to 72; any other number, or a null label, changes nothing.
    static void SetLabelStyle(D_Label* label, int style);

    // Each style by its own name, for screens that always use the same one.
    // clang-format off
    static void SetLabelStyle1(D_Label*); static void SetLabelStyle2(D_Label*); static void SetLabelStyle3(D_Label*);
    static void SetLabelStyle4(D_Label*); static void SetLabelStyle5(D_Label*); static void SetLabelStyle6(D_Label*);
    static void SetLabelStyle7(D_Label*); static void SetLabelStyle8(D_Label*); static void SetLabelStyle9(D_Label*);
    static void SetLabelStyle10(D_Label*); static void SetLabelStyle11(D_Label*); static void SetLabelStyle12(D_Label*);
    static void SetLabelStyle13(D_Label*); static void SetLabelStyle14(D_Label*); static void SetLabelStyle15(D_Label*);
    static void SetLabelStyle16(D_Label*); static void SetLabelStyle17(D_Label*); static void SetLabelStyle18(D_Label*);
    static void SetLabelStyle19(D_Label*); static void SetLabelStyle20(D_Label*); static void SetLabelStyle21(D_Label*);
    static void SetLabelStyle22(D_Label*); static void SetLabelStyle23(D_Label*); static void SetLabelStyle24(D_Label*);
    static void SetLabelStyle25(D_Label*); static void SetLabelStyle26(D_Label*); static void SetLabelStyle27(D_Label*);
    static void SetLabelStyle28(D_Label*); static void SetLabelStyle29(D_Label*); static void SetLabelStyle30(D_Label*);
    static void SetLabelStyle31(D_Label*); static void SetLabelStyle32(D_Label*); static void SetLabelStyle33(D_Label*);
    static void SetLabelStyle34(D_Label*); static void SetLabelStyle35(D_Label*); static void SetLabelStyle36(D_Label*);
    static void SetLabelStyle37(D_Label*); static void SetLabelStyle38(D_Label*); static void SetLabelStyle39(D_Label*);
    static void SetLabelStyle40(D_Label*); static void SetLabelStyle41(D_Label*); static void SetLabelStyle42(D_Label*);
    static void SetLabelStyle43(D_Label*); static void SetLabelStyle44(D_Label*); static void SetLabelStyle45(D_Label*);
    static void SetLabelStyle46(D_Label*); static void SetLabelStyle47(D_Label*); static void SetLabelStyle48(D_Label*);
    static void SetLabelStyle49(D_Label*); static void SetLabelStyle50(D_Label*); static void SetLabelStyle51(D_Label*);
    static void SetLabelStyle52(D_Label*); static void SetLabelStyle53(D_Label*); static void SetLabelStyle54(D_Label*);
    static void SetLabelStyle55(D_Label*); static void SetLabelStyle56(D_Label*); static void SetLabelStyle57(D_Label*);
    static void SetLabelStyle58(D_Label*); static void SetLabelStyle59(D_Label*); static void SetLabelStyle60(D_Label*);
    static void SetLabelStyle61(D_Label*); static void SetLabelStyle62(D_Label*); static void SetLabelStyle63(D_Label*);
    static void SetLabelStyle64(D_Label*); static void SetLabelStyle65(D_Label*); static void SetLabelStyle66(D_Label*);
    static void SetLabelStyle67(D_Label*); static void SetLabelStyle68(D_Label*); static void SetLabelStyle69(D_Label*);
    static void SetLabelStyle70(D_Label*); static void SetLabelStyle71(D_Label*); static void SetLabelStyle72(D_Label*);
    // clang-format on
};

/*
 * Dresses labels in numbered styles, places captions, plates and followers by the measured width
 * or height of their neighbours, and brings groups of labels to one type size. A style is a row of
 * a constant table, and its size goes through setLabelFontSize, which applies the language
 * correction and the screen scale. The sharing functions work in passes: they lift the limit set
 * by an earlier call, measure every label that counts, and only then write the common size.
 * ShareTabCaptionType walks a node tree and hands each group of sibling tab captions to
 * ShareLineType.
 */
#include "UIKit/LabelUtils.h"

#include <algorithm>

#include "App/Globals.h"
#include "Engine/Node.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

namespace {

enum class Effect { None, Glow, Border };

// Sizes are in design points, before scaling. `borderColor` is read only when the effect is
// Border.
struct LabelStyle {
    float designSize;
    engine::Color3 color;
    Effect effect = Effect::None;
    engine::Color3 borderColor = {};
};

// A style's number is its position, counted from 1, so a row put in the middle would renumber
// every style after it. A new row at the end is within reach of SetLabelStyle at once, but needs
// its own LABEL_STYLE entry and declaration for a numbered setter.
constexpr LabelStyle kStyles[] = {
    {24, {255, 255, 255}, Effect::Glow},                  // 1
    {36, {255, 255, 255}, Effect::Glow},                  // 2
    {30, {255, 255, 255}, Effect::Glow},                  // 3
    {36, {248, 224, 172}},                                // 4
    {30, {255, 234, 3}, Effect::Border, {88, 49, 31}},    // 5
    {36, {33, 31, 24}, Effect::Border, {0, 0, 0}},        // 6
    {24, {248, 224, 172}},                                // 7
    {24, {187, 249, 250}, Effect::Border, {37, 69, 79}},  // 8
    {24, {46, 46, 46}},                                   // 9
    {24, {187, 187, 187}, Effect::Glow},                  // 10
    {16, {255, 255, 255}},                                // 11
    {18, {255, 174, 58}},                                 // 12
    {18, {248, 224, 172}},                                // 13
    {18, {255, 255, 255}, Effect::Glow},                  // 14
    {16, {247, 218, 54}},                                 // 15
    {24, {247, 218, 54}},                                 // 16
    {24, {255, 255, 255}, Effect::Glow},                  // 17
    {60, {255, 255, 255}, Effect::Glow},                  // 18
    {36, {187, 187, 187}},                                // 19
    {48, {255, 255, 255}, Effect::Glow},                  // 20
    {18, {36, 214, 52}},                                  // 21
    {24, {36, 214, 52}},                                  // 22
    {24, {175, 255, 177}, Effect::Glow},                  // 23
    {24, {22, 93, 24}},                                   // 24
    {30, {22, 93, 24}},                                   // 25
    {30, {36, 214, 52}},                                  // 26
    {36, {33, 253, 43}},                                  // 27
    {36, {27, 255, 81}, Effect::Glow},                    // 28
    {24, {106, 197, 219}},                                // 29
    {24, {21, 156, 161}},                                 // 30
    {30, {106, 197, 219}},                                // 31
    {30, {106, 197, 219}, Effect::Border, {98, 69, 45}},  // 32
    {36, {106, 197, 219}},                                // 33
    {36, {120, 211, 193}, Effect::Glow},                  // 34
    {30, {212, 37, 13}},                                  // 35
    {36, {161, 30, 45}},                                  // 36
    {60, {212, 37, 13}},                                  // 37
    {30, {255, 221, 128}},                                // 38
    {24, {255, 234, 3}, Effect::Border, {90, 65, 40}},    // 39
    {24, {255, 217, 116}},                                // 40
    {30, {248, 224, 172}},                                // 41
    {48, {200, 192, 145}},                                // 42
    {72, {216, 165, 36}},                                 // 43
    {36, {216, 165, 36}},                                 // 44
    {30, {160, 112, 75}},                                 // 45
    {24, {187, 133, 29}},                                 // 46
    {18, {187, 133, 29}},                                 // 47
    {30, {72, 51, 10}},                                   // 48
    {36, {72, 51, 10}},                                   // 49
    {48, {72, 51, 10}},                                   // 50
    {24, {0, 0, 0}},                                      // 51
    {18, {92, 60, 25}},                                   // 52
    {48, {178, 115, 215}},                                // 53
    {48, {193, 170, 227}, Effect::Border, {0, 0, 0}},     // 54
    {24, {201, 146, 224}},                                // 55
    {30, {174, 25, 143}},                                 // 56
    {18, {158, 33, 255}},                                 // 57
    {18, {255, 255, 255}},                                // 58
    {24, {184, 178, 159}},                                // 59
    {30, {220, 220, 221}},                                // 60
    {36, {220, 220, 221}},                                // 61
    {40, {255, 255, 255}},                                // 62
    {48, {255, 255, 255}, Effect::Glow},                  // 63
    {30, {255, 255, 255}, Effect::Border, {98, 69, 45}},  // 64
    {24, {248, 224, 172}, Effect::Border, {98, 69, 45}},  // 65
    {30, {248, 224, 172}, Effect::Border, {98, 69, 45}},  // 66
    {48, {186, 177, 164}, Effect::Glow},                  // 67
    {36, {211, 203, 192}},                                // 68
    {36, {199, 198, 201}, Effect::Glow},                  // 69
    {48, {113, 112, 112}, Effect::Glow},                  // 70
    {24, {255, 255, 255}, Effect::Glow},                  // 71
    {24, {187, 187, 187}, Effect::Glow},                  // 72
};

constexpr float kBorderWidth = 1;
constexpr float kGlowAlpha = 0.75f;
constexpr float kGlowWidth = 5;

}  // namespace

void setLabelFontSize(D_Label* label, float designSize) {
    if (!label) return;
    // The correction is added before scaling, so it grows with the screen: 24 with a correction of
    // 2 and a scale of 1.5 gives 39.
    if (IsArial() || label->IsBmpFont()) designSize += g_FontFixed;
    label->SetFontSize(designSize * D_UI::Instance()->GetScale());
}

void LabelUtils::SetLabelStyle(D_Label* label, int style) {
    // A number outside the table leaves the label untouched.
    if (!label || style < 1 || style > std::ssize(kStyles)) return;
    const LabelStyle& look = kStyles[style - 1];
    setLabelFontSize(label, look.designSize);
    label->SetColor(look.color);
    // Only the look's own effect is written. Effect::None leaves the border and glow settings of
    // the label as they were.
    if (look.effect == Effect::Border) {
        label->SetBorderWidth(kBorderWidth);
        label->SetBorderColor(look.borderColor);
    } else if (look.effect == Effect::Glow) {
        label->SetOutLightAlpha(kGlowAlpha);
        label->SetOutLightWidth(kGlowWidth);
        label->SetOutLightColor(0, 0, 0);
    }
}

// clang-format off
#define LABEL_STYLE(n) void LabelUtils::SetLabelStyle##n(D_Label* label) { SetLabelStyle(label, n); }
// Each number here must have its row in kStyles, as the range check would turn a setter without
// one into a call that does nothing.
LABEL_STYLE(1) LABEL_STYLE(2) LABEL_STYLE(3) LABEL_STYLE(4) LABEL_STYLE(5) LABEL_STYLE(6)
LABEL_STYLE(7) LABEL_STYLE(8) LABEL_STYLE(9) LABEL_STYLE(10) LABEL_STYLE(11) LABEL_STYLE(12)
LABEL_STYLE(13) LABEL_STYLE(14) LABEL_STYLE(15) LABEL_STYLE(16) LABEL_STYLE(17) LABEL_STYLE(18)
LABEL_STYLE(19) LABEL_STYLE(20) LABEL_STYLE(21) LABEL_STYLE(22) LABEL_STYLE(23) LABEL_STYLE(24)
LABEL_STYLE(25) LABEL_STYLE(26) LABEL_STYLE(27) LABEL_STYLE(28) LABEL_STYLE(29) LABEL_STYLE(30)
LABEL_STYLE(31) LABEL_STYLE(32) LABEL_STYLE(33) LABEL_STYLE(34) LABEL_STYLE(35) LABEL_STYLE(36)
LABEL_STYLE(37) LABEL_STYLE(38) LABEL_STYLE(39) LABEL_STYLE(40) LABEL_STYLE(41) LABEL_STYLE(42)
LABEL_STYLE(43) LABEL_STYLE(44) LABEL_STYLE(45) LABEL_STYLE(46) LABEL_STYLE(47) LABEL_STYLE(48)
LABEL_STYLE(49) LABEL_STYLE(50) LABEL_STYLE(51) LABEL_STYLE(52) LABEL_STYLE(53) LABEL_STYLE(54)
LABEL_STYLE(55) LABEL_STYLE(56) LABEL_STYLE(57) LABEL_STYLE(58) LABEL_STYLE(59) LABEL_STYLE(60)
LABEL_STYLE(61) LABEL_STYLE(62) LABEL_STYLE(63) LABEL_STYLE(64) LABEL_STYLE(65) LABEL_STYLE(66)
LABEL_STYLE(67) LABEL_STYLE(68) LABEL_STYLE(69) LABEL_STYLE(70) LABEL_STYLE(71) LABEL_STYLE(72)
#undef LABEL_STYLE
    // clang-format on

    void PlaceTabCaption(const Controls& tab) {
    if (!tab) return;
    D_Control* name = tab.FindOptional<D_Control>("Label");
    if (!name) return;
    const D_Control* count = tab.FindOptional<D_Control>("Label_1");
    // Centres the caption in the tab's height: a tab 60 high with a caption 20 high gives 20.
    const float middle = (tab.Root()->getContentSize().height - name->getContentSize().height) / 2;
    const bool counted = count && count->isVisible();
    // A visible count pushes the caption up only if the two would overlap: a count at 15 that is
    // 12 high ends at 27, so the caption moves from 20 to 27. Once the count is hidden, the next
    // call centres the caption again.
    name->setPositionY(counted ? std::max(middle, count->getPositionY() + count->getContentSize().height) : middle);
}

void DropTabCaption(const Controls& tab, float top, float drop) {
    // Only `drop` is scaled here; `top` must already be in the caption's own coordinates.
    if (D_Control* caption = tab.FindOptional<D_Control>("Label"))
        caption->setPositionY(top - drop * D_UI::Instance()->GetScale());
}

void PlaceAfterText(D_Label& label, D_Control& follower, float gap) {
    // The width of the drawn text, not of the label's box, so the label's text must be set before
    // the call.
    const float textWidth = label.getFontContentSize().width;
    const float labelRight = label.getPositionX() + label.getContentSize().width;
    // For a label at 100, 200 wide, with text 60 wide and a gap of 4, the follower starts at 164.
    // Under IsArial() the text is counted from the box's right edge at 300, so a follower 30 wide
    // starts at 206 and ends at 236, a gap short of the text. The follower's own width matters
    // only there, and must be final by then.
    follower.setPositionX(IsArial() ? labelRight - textWidth - gap - follower.getContentSize().width
                                    : label.getPositionX() + textWidth + gap);
}

void WriteOnItsPlate(const Controls& row, std::string_view line, std::string_view plate, const std::string& words) {
    constexpr float kMargin = 14;  // design points of the plate on either side of the words
    auto* label = row.FindOptional<D_Label>(line);
    D_Control* ground = row.FindOptional<D_Control>(plate);
    // Without both the label and the plate there is nothing to fit, so the words are just written
    // to the row.
    if (!label || !ground) return row.SetText(line, words);
    label->SetText(words, true);  // drawn now, so that its width is the new words'

    // A hidden label or empty words take the plate away too, so no bare plate stays on the row.
    const bool written = label->isVisible() && !words.empty();
    ground->setVisible(written);
    if (!written) return;
    // At scale 1, words 100 wide give a plate of 128, while words 290 wide in a label of 300 would
    // give 318 and are held to 300.
    const float width = std::min(label->getContentSize().width,
                                 label->getFontContentSize().width + 2 * kMargin * D_UI::Instance()->GetScale());
    ground->ResetSize(static_cast<int>(width), static_cast<int>(ground->getContentSize().height));
    // Centres the plate on the label's box, which suits words that are centred in it: a plate of
    // 128 in a box of 300 starts 86 in.
    ground->setPositionX(label->getPositionX() + (label->getContentSize().width - width) / 2);
}

// Holds the shown labels to the smallest size that any of them needs: fitted sizes of 24, 18 and
// 20 make all three 18. Null, hidden and empty labels neither count nor change, so call it again
// after showing one or changing a text.
void ShareOneTypeSize(const std::vector<D_Label*>& labels) {
    std::vector<D_Label*> shown;
    for (D_Label* label : labels) {
        if (!label || !label->isVisible() || label->GetText().empty()) continue;
        label->SetTypeCeiling(0);
        // Drawn again without a ceiling, so that the fitted size read below comes from the present
        // text and not from the last sharing.
        label->SetText(label->GetText(), true);
        shown.push_back(label);
    }
    if (shown.empty()) return;
    float least = shown.front()->GetFittedFontSize();
    for (const D_Label* label : shown) least = std::min(least, label->GetFittedFontSize());
    for (D_Label* label : shown) label->SetTypeCeiling(least);
}

namespace {

// Searches direct children only and returns the first match; nodes that are not D_Controls are
// passed over.
const D_Control* childNamed(const engine::Node& parent, std::string_view name) {
    for (const engine::Node* child : parent.getChildren()) {
        const auto* control = dynamic_cast<const D_Control*>(child);
        if (control && control->GetName() == name) return control;
    }
    return nullptr;
}

// The caption of a tab: a control that has both its chosen look and its caption.
D_Label* tabCaption(engine::Node& node) {
    if (!childNamed(node, "ImgSelected")) return nullptr;
    // Casting const away is sound, as the node came in non-const and childNamed only added it.
    return dynamic_cast<D_Label*>(const_cast<D_Control*>(childNamed(node, "Label")));
}

}  // namespace

// Gives single-line labels one type size, found by trying the shown ones at the largest candidate
// and keeping the smallest size that was really drawn. Multi-line labels are left alone
// throughout.
void ShareLineType(const std::vector<D_Label*>& labels) {
    std::vector<D_Label*> shown;
    for (D_Label* label : labels) {
        if (!label || label->IsMultline()) continue;
        // Reset before the visibility check, so that hidden labels lose the size of an earlier
        // call as well.
        label->SetLineType(0);
        if (!label->isVisible() || label->GetText().empty()) continue;
        // Measuring needs a text node, so a label that has none is drawn now; one that still has
        // none is left out.
        if (!label->GetTextNode()) label->SetText(label->GetText(), true);
        if (label->GetTextNode()) shown.push_back(label);
    }
    // One label has nothing to share with, and keeps the reset made above.
    if (shown.size() < 2) return;
    // The largest that any of their styles gives, as far as the longest line fits at it.
    float largest = 0;
    // The label's height caps its style: size 36 in a label 30 high counts as 30, and beside a 24
    // in a label 40 high the largest is 30.
    for (const D_Label* label : shown)
        largest = std::max(largest, std::min(label->GetFontSize(), label->getContentSize().height));
    float shared = largest;
    for (D_Label* label : shown) {
        // The drawn size is read only after the label has been asked for the largest. If the two
        // above are drawn at 30 and 26, both are given 26, even the one whose style says 24.
        label->SetLineType(largest);
        shared = std::min(shared, label->GetDrawnTypeSize());
    }
    // Goes over the full list, not `shown`, so that a label hidden or empty now already has the
    // common size when it appears.
    for (D_Label* label : labels) {
        if (label && !label->IsMultline()) label->SetLineType(shared);
    }
}

// Each node's direct children form a group of their own, so tabs in different containers may end
// with different sizes. Nested groups are finished before the one around them.
void ShareTabCaptionType(engine::Node* root) {
    if (!root) return;
    std::vector<D_Label*> captions;
    for (engine::Node* child : root->getChildren()) {
        // A hidden tab does not count towards the size, but its children are still walked.
        if (D_Label* caption = tabCaption(*child); caption && child->isVisible()) captions.push_back(caption);
        ShareTabCaptionType(child);
    }
    // Runs for every node, also with an empty list, which ShareLineType leaves without effect.
    ShareLineType(captions);
}

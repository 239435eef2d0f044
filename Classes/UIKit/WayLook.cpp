#include "UIKit/WayLook.h"

#include <algorithm>

#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Label.h"

namespace {

constexpr int kLineTag = 0x3A7E;
constexpr const char* kGateTag = "GateCanvas";
constexpr const char* kGateWords = "GateLabel";
constexpr float kLineHeight = 26;
constexpr float kLineGap = 2;
constexpr float kLeastLineWidth = 420;
constexpr engine::Color3 kLineColour{122, 38, 24};  // dark red on the parchment
constexpr engine::Color3 kLineColourOnDark{255, 214, 150};

D_Label* LineOf(const D_Control* holder) {
    return holder ? dynamic_cast<D_Label*>(holder->getChildByTag(kLineTag)) : nullptr;
}

// Whether the holder stands right of its panel's middle, on the screen.
bool RightOfTheMiddle(const D_Control& holder) {
    const D_Canvas* panel = holder.GetCanvas();
    if (!panel) return false;
    return holder.getWorldBoundingBox().center().x > panel->getWorldBoundingBox().center().x;
}

D_Label* MakeLine(D_Control* holder, const WayLineLook& look) {
    const float width = look.width > 0 ? look.width : std::max(kLeastLineWidth, static_cast<float>(holder->Width()));
    auto* line = engine::make<D_Label>(static_cast<int>(width), static_cast<int>(kLineHeight * look.lines));
    line->SetMultline(look.lines > 1);
    line->SetFontSize(look.fontSize);
    line->SetColor(look.onDark ? kLineColourOnDark : kLineColour);
    line->setTag(kLineTag);
    holder->addChild(line, 1);
    return line;
}

// The left edge of a line that leans on the holder: level with its edge that faces the edge of its panel, so that the
// words reach inward over the panel and never past it.
float Leaning(const D_Control& holder, float width, float lineWidth) {
    return RightOfTheMiddle(holder) ? width - lineWidth : 0;
}

// Words under or over a label read from the same side as it; words that lean on their holder keep to its side.
D_TextAlignmentH AlignmentOf(const D_Control& holder, float slid) {
    if (const auto* words = dynamic_cast<const D_Label*>(&holder)) return words->GetHorizontalAlignment();
    if (slid < 0) return D_TextAlignmentH::Right;
    if (slid > 0) return D_TextAlignmentH::Left;
    return D_TextAlignmentH::Center;
}

engine::Point PlaceOf(const D_Control& holder, D_Label& line, WayLine place, bool lean) {
    const auto width = static_cast<float>(holder.Width()), height = static_cast<float>(holder.Height());
    const auto lineWidth = static_cast<float>(line.Width()), lineHeight = static_cast<float>(line.Height());
    const float centred = (width - lineWidth) / 2;
    const float x = lean ? Leaning(holder, width, lineWidth) : centred;
    if (place != WayLine::Beside) line.SetHorizontalAlignment(AlignmentOf(holder, x - centred));
    switch (place) {
        case WayLine::Above: return {x, height + kLineGap};
        case WayLine::Below: return {x, -lineHeight - kLineGap};
        case WayLine::Beside: break;
    }
    // The words lean on the holder, level with its top, so that they read as its own.
    const bool left = RightOfTheMiddle(holder);
    line.SetHorizontalAlignment(left ? engine::HAlign::Right : engine::HAlign::Left);
    return {left ? -lineWidth - kLineGap * 4 : width + kLineGap * 4, height - lineHeight};
}

}  // namespace

bool GreyWhileShut(D_Control* entry, Way way) {
    const bool open = IsOpen(way);
    if (entry) Controls(entry).SetGray("", !open);
    return open;
}

void WriteWhatOpens(D_Control* holder, Way way, WayLine place, WayLineLook look) {
    if (!holder) return;
    const std::string opens = look.brief ? NeedsToOpen(way) : WhatOpens(way);
    D_Label* line = LineOf(holder);
    if (opens.empty()) {
        if (line) line->setVisible(false);
        return;
    }
    if (!line) line = MakeLine(holder, look);
    line->SetText(opens);
    line->setPosition(PlaceOf(*holder, *line, place, look.lean));
    line->setVisible(true);
}

void HideWhatOpens(D_Control* holder) {
    if (D_Label* line = LineOf(holder)) line->setVisible(false);
}

bool ShowWay(D_Control* entry, Way way, WayLine place, WayLineLook look) {
    WriteWhatOpens(entry, way, place, look);
    return GreyWhileShut(entry, way);
}

void ShowGateTag(D_Control* entry, Way way) {
    const Controls tag = Controls(entry).In(kGateTag);
    if (!tag) return;
    const std::string needs = NeedsToOpen(way);
    tag.SetText(kGateWords, needs);
    tag.SetGray("", false);  // the button's grey says it is shut; its tag stays readable
    tag.SetVisible("", !needs.empty());
}

std::string WhatOpensBeside(const D_Control* holder) {
    if (const Controls tag = Controls(const_cast<D_Control*>(holder)).Optional().In(kGateTag); tag && tag.Root()->isVisible())
        return tag.GetText(kGateWords);
    const D_Label* line = LineOf(holder);
    return line && line->isVisible() ? line->GetText() : std::string();
}

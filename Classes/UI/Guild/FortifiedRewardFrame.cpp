/*
 * Shows the last reward as a single list row with its item cells, a running clock and a claim
 * button. _initData builds the row from the player's data, and Update then rewrites the time label
 * in it. The item details and the rules are two pop-ups over one shade, which _hidePops closes
 * together. A claim goes out only after the bag has been checked for room.
 */
#include "UI/Guild/FortifiedRewardFrame.h"

#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Model/Player.h"
#include "Net/Messages/Item.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/FortifiedRewardCells.h"
#include "UI/Shop/RewardRoom.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kTitle{44040};
constexpr TextId kName{151002};
constexpr TextId kEmpty{34696};
constexpr TextId kTake{813};
constexpr TextId kTimeLeft{40081};
constexpr TextId kRuleFirst{31922};
constexpr TextId kRuleSecond{31923};
constexpr TextId kRulesTitle{34599};
// Seconds in a day, the limit below which Update counts in seconds.
constexpr int64_t kDay = 86400;
constexpr const char* kList = "CanvasMain.ListBox";
constexpr const char* kEmptyLabel = "CanvasMain.LabelEmpty";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kPop = "CanvasPop";
constexpr const char* kRules = "CanvasRule";
// Over the lists, whose rows take touches first.
constexpr const char* kPops[] = {kPop, kRules};

Player& Me() {
    return *GetMainPlayer();
}

}  // namespace

FortifiedRewardFrame* FortifiedRewardFrame::m_pThis = nullptr;

FortifiedRewardFrame* FortifiedRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FortifiedRewardFrame::FortifiedRewardFrame() : FormBase("FortifiedReward.xml", {.centered = true, .mutex = true}) {}

void FortifiedRewardFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("ImgHelp", this, &FortifiedRewardFrame::_helpClick));
    std::vector<D_Control*> pops, closes;
    for (const char* pop : kPops) {
        pops.push_back(ui().Find(pop));
        closes.push_back(ui().In(pop).OnClick("CloseImg", this, &FortifiedRewardFrame::_closePopClick));
    }
    LayPopsOverShade(ui().OnClick(kShade, this, &FortifiedRewardFrame::_hidePops),
                     engine::Size(GetFrame()->Width(), GetFrame()->Height()), pops, closes);
    OverShade(ui().Find(kList));
}

void FortifiedRewardFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId(kEmptyLabel, kEmpty);
    ui().In(kRules).SetTextId("TitleLabel", kRulesTitle);
}

void FortifiedRewardFrame::_initData() {
    // A form opened again may still have a pop-up visible and its list disabled, so both are put
    // back first.
    _hidePops();
    const auto reward = Me().GetLastFortifiedReward();
    ui().SetVisible(kEmptyLabel, reward.empty());
    // The whole reward goes into one row; without a reward the list has no row, and the empty
    // label stands in its place.
    ui().FillList(kList, reward.empty() ? 0 : 1, [&](Controls row, int) {
        row.SetTextId("LabelName", kName);
        row.SetText("LabelTime", "");
        for (D_Control* cell : FillRewardCells(row, reward))
            OverShade(Controls(cell).OnClick("", this, &FortifiedRewardFrame::_itemClick));
        row.SetTextId("CanvasGet.Label", kTake);
        OverShade(row.OnClick("CanvasGet", this, &FortifiedRewardFrame::_claimClick));
    });
    // Writes the time into the row just built, whose label was left blank above, provided that the
    // form already counts as shown.
    Update();
}

void FortifiedRewardFrame::Update() {
    if (!IsShow()) return;
    const int64_t left = Me().GetFortifiedActivityTime();
    // From a day up, the time is formatted to the minute: 90000 seconds left are shown in minutes,
    // 3600 in seconds.
    const std::string time = FormateTime(left, left < kDay ? E_FormateTimeType::Second : E_FormateTimeType::Minute);
    const std::string words = GetTextInfo(kTimeLeft);
    const std::string line = IsArial() ? time + " " + words : words + " " + time;
    if (auto* list = ui().Find<D_ListBox>(kList))
        for (int row = 0; row < list->Count(); ++row) Controls(list->Data(row)).SetText("LabelTime", line);
}

void FortifiedRewardFrame::_claimClick() {
    PlayClick();
    // Read again at the tap instead of kept from _initData, so a reward that is gone by then sends
    // no request.
    const auto reward = Me().GetLastFortifiedReward();
    if (reward.empty()) return;
    std::vector<ItemInfo> items;
    // These entries serve the bag check alone; the request carries none of them. Counts are capped
    // at 65535 because the cast to 16 bits would wrap: 70000 would become 4464.
    for (const auto& [itemId, count] : reward)
        if (itemId != 0 && count != 0)
            items.push_back(
                {static_cast<uint16_t>(itemId), static_cast<uint16_t>(std::min<uint32_t>(count, UINT16_MAX))});
    // On an error the tip is shown and nothing is sent, so the reward can be claimed later with a
    // bag that has room.
    if (const ERROR_MULT_OPENGIFT error = checkEnoughBag(items); error != ERROR_MULT_OPENGIFT::None)
        return Toast(getOpenErrorTip(error));
    RequestFortifiedReward();
}

void FortifiedRewardFrame::_helpClick() {
    PlayClick();
    RaisePop(ui().Find(kShade), ui().Find(kRules));
    ui().SetEnabled(kList, false);
    // The rules are the one row of a list inside the pop-up, filled anew at each opening.
    ui().In(kRules).FillList("CanvasMain.ListBox", 1, [](Controls row, int) {
        row.SetText("LabelRule", GetTextInfo(kRuleFirst) + "\r\n" + GetTextInfo(kRuleSecond));
    });
}

void FortifiedRewardFrame::_itemClick(D_Control* cell) {
    OpenRewardItemPop(ui(), *cell, kShade, kPop, kList);
}

void FortifiedRewardFrame::_closePopClick() {
    PlayClick();
    _hidePops();
}

// Undoes both halves of opening a pop-up: the three controls are hidden and the list takes touches
// again. Without the second half the rows would stay dead after a pop-up closes.
void FortifiedRewardFrame::_hidePops() {
    for (const char* pop : {kShade, kPop, kRules}) ui().SetVisible(pop, false);
    ui().SetEnabled(kList, true);
}

bool FortifiedRewardFrame::onBackMenuClick() {
    // The shade is visible exactly while a pop-up is open, so it tells whether Back closes the
    // pop-up or is passed on to the form.
    if (const D_Control* shade = ui().FindOptional(kShade); IsShow() && shade && shade->isVisible()) {
        _hidePops();
        return true;
    }
    return FormBase::onBackMenuClick();
}

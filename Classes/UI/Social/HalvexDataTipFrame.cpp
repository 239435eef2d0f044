/*
 * Opens a notice unless the last login fell on the server's current day, and saves the local file
 * once the notice has been asked for. Building the controls sets m_built, which stops every later
 * Show of the same frame object. The button closes the notice and may hand over to the battle
 * notices.
 */
#include "UI/Social/HalvexDataTipFrame.h"

#include <ctime>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "App/UserSettings.h"
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UI/Battle/BattleNoticeFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{34129};
constexpr TextId kHeading{156010};
constexpr TextId kLines[] = {156011, 156012, 156013};
constexpr TextId kClosing{156014};
constexpr TextId kGo{156015};

}  // namespace

bool IsSameDayOfYear(time_t first, time_t second) {
    const std::tm a = ConvertSecondToTm(first);
    const std::tm b = ConvertSecondToTm(second);
    return a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon;
}

HalvexDataTipFrame* HalvexDataTipFrame::m_pThis = nullptr;

HalvexDataTipFrame* HalvexDataTipFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HalvexDataTipFrame::HalvexDataTipFrame() : BaseFrame("HalvexDataTip.xml", {.centered = true, .mutex = true}) {}

void HalvexDataTipFrame::Show() {
    if (m_built) return;
    const time_t serverTime = static_cast<time_t>(GetMainPlayer()->GetServerTimeLong());
    // A login time of 0 gives no day to compare with, so the notice opens.
    if (g_nLoginTime != 0 && IsSameDayOfYear(static_cast<time_t>(g_nLoginTime), serverTime)) return;
    BaseFrame::Show();
    SaveLocalFile();
}

void HalvexDataTipFrame::_initUI() {
    BaseFrame::_initUI();
    // Show reads this flag first, so a frame that has been built is not opened again through it.
    m_built = true;
    const Controls frame = ui().In("FrameCanvs");
    frame.SetTextId("TitleLabel", kTitle);
    frame.SetTextId("TopLabel", kHeading);
    for (int line = 0; line < 3; ++line) frame.SetTextId(Format("ContentLabel_%d", line + 1), kLines[line]);
    frame.SetTextId("BottomLabel", kClosing);
    OverShade(frame.OnClick("BtnCanvs", this, &HalvexDataTipFrame::_btnClick));
    frame.SetTextId("BtnCanvs.TxtLabel", kGo);
}

void HalvexDataTipFrame::_btnClick(D_Control*) {
    PlayClick();
    Close(true);
    // The battle notices follow only when there are some and no guide is running; otherwise the
    // click just closes this frame.
    if (!GetMainPlayer()->GetBattleNotices().empty() && !StepManager::Instance()->IsGuiding())
        BattleNoticeFrame::Instance()->Show();
}

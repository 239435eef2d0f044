/*
 * Closing, interface set-up and texts go to FormBase. The Show() overloads and the sweep reports
 * take their messages without opening the frame or keeping any data.
 */
#include "UI/Battle/BattleReportFrame.h"

#include "UIKit/FrameManager.h"

BattleReportFrame* g_pBattleReportFrame = nullptr;

BattleReportFrame* BattleReportFrame::Instance() {
    return GlobalFrame(g_pBattleReportFrame);
}

// The result is an empty list for any text, so a loop over the sections runs zero times.
std::vector<BattleReportFrame::DetailSection> BattleReportFrame::ParseBattleDetail(std::string_view) {
    return {};
}
// The price is 0 whatever the arguments.
int BattleReportFrame::SweepPrice(int, int) {
    return 0;
}
BattleReportFrame::BattleReportFrame() = default;
void BattleReportFrame::Close(bool animate) {
    FormBase::Close(animate);
}
void BattleReportFrame::Show(int, int, int, int, int) {}
void BattleReportFrame::Show(const MSG_RESP_FINISHBATTLE&, bool) {}
void BattleReportFrame::Show(const MSG_RESP_READEMAIL&) {}
void BattleReportFrame::ShowDungeonCleanInfo(const MSG_RESP_ECTYPE_CLEAN&) {}
void BattleReportFrame::ShowInstanceCleanInfo(const MSG_RESP_INSTANCE_CLEAN&) {}
void BattleReportFrame::ShowFortifiedBossBattleInfo(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP&) {}
void BattleReportFrame::_initUI() {
    FormBase::_initUI();
}
void BattleReportFrame::_initData() {}
void BattleReportFrame::_setText() {
    FormBase::_setText();
}

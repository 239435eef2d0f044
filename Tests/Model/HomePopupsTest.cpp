// What greets the player at home comes one at a time, in a fixed order, and only while the city is idle.
#include "App/Globals.h"
#include "Model/ModelFixture.h"
#include "Model/Player/HomePopups.h"
#include "Net/Messages/Role.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/AnnounceFrame.h"

namespace {

using HomePopups = ModelTest;

// The frame pointer is tested first, so an alert frame that does not exist counts as not showing
// and is never dereferenced.
bool AlertShowing(E_AlertType type) {
    return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(type);
}

bool BulletinShowing() {
    return IsShown(AnnounceFrame::m_pThis) && AnnounceFrame::m_pThis->GetType() == E_AnnounceType::Bulletin;
}

}  // namespace

TEST_F(HomePopups, TheBulletinComesFirstThenNoticesThenPurchasesOneByOne) {
    // While a battle request is in flight the bulletin, the notices and the purchase only gather,
    // so all three sources are waiting when the flag is cleared below.
    player.SetBattleRequestInFlight(1);
    g_strBulletinContent = "Welcome back";
    player.QueuePurchaseConfirmation(300);
    Receive(MSG_RESP_PRESENTATIONNOTIFY{.kind = 0, .value = 0});
    Receive(MSG_RESP_PRESENTATIONNOTIFY{.kind = 1, .value = 25});
    Receive(MSG_RESP_PRESENTATIONNOTIFY{.kind = 99, .value = 7});
    EXPECT_FALSE(BulletinShowing()) << "a battle is being asked for";
    EXPECT_EQ(player.GetHomePopups().presentations.size(), 2u) << "a notice of no value is dropped";

    player.SetBattleRequestInFlight(0);
    player.CheckNotify();
    EXPECT_TRUE(BulletinShowing());
    EXPECT_TRUE(g_strBulletinContent.empty()) << "shown once";
    EXPECT_FALSE(AlertShowing(E_AlertType::Blank));
    // Each popup is closed before the next CheckNotify, because an open one would hold back
    // whatever follows it.
    AnnounceFrame::m_pThis->Close(false);

    player.CheckNotify();
    EXPECT_TRUE(AlertShowing(E_AlertType::Blank));
    // The count falls from 2 to 1 while the alert is still open: a notice leaves the queue when it
    // is shown, not when it is closed.
    EXPECT_EQ(player.GetHomePopups().presentations.size(), 1u);
    AlertFrame::m_pThis->Close(false);

    player.CheckNotify();
    EXPECT_TRUE(AlertShowing(E_AlertType::Blank)) << "a kind without a text leaves the alert without a tip";
    EXPECT_TRUE(player.GetHomePopups().presentations.empty());
    AlertFrame::m_pThis->Close(false);

    player.CheckNotify();
    EXPECT_TRUE(AlertShowing(E_AlertType::CountNotice));
    EXPECT_TRUE(player.GetHomePopups().purchases.empty());
    AlertFrame::m_pThis->Close(false);
}

TEST_F(HomePopups, AHeroNoticeOfAnUnknownHeroClosesItsAlert) {
    // No CheckNotify is needed here, as nothing holds the notice back when it arrives. It is used
    // up even though its alert does not stay, so it cannot block later ones.
    Receive(MSG_RESP_PRESENTATIONNOTIFY{.kind = 5, .value = 60000});
    EXPECT_FALSE(AlertShowing(E_AlertType::Blank));
    EXPECT_TRUE(player.GetHomePopups().presentations.empty());
}

// The player model asks for reminders in every edition; only the regional edition's device keeps them.
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Text.h"
#include "Model/ModelFixture.h"

namespace {

class RegionalReminders : public ModelTest {
protected:
    ~RegionalReminders() override { Settings().halvexEdition = false; }

    static const NotifiInfo* Protection() {
        for (const NotifiInfo& notification : PlatformImpl::getInstance()->ScheduledNotifications())
            if (notification.id == static_cast<int>(E_NotificationType::ProtectionEnds)) return &notification;
        return nullptr;
    }
};

TEST_F(RegionalReminders, TheEndOfProtectionIsRemindedAndWithdrawnInTheEditionOnly) {
    player.SetProtectEndTime(3600);
    EXPECT_EQ(Protection(), nullptr);

    Settings().halvexEdition = true;
    player.SetProtectEndTime(3600);
    const NotifiInfo* reminder = Protection();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->text, GetTextInfo(31649));
    EXPECT_NEAR(reminder->fireTime, NowSeconds() + 3610, 1);

    player.SetProtectEndTime(5);  // over before anyone could be told
    EXPECT_EQ(Protection(), nullptr);
}

}  // namespace

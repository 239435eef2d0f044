// Recruiting through the wire: when the free draw comes back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Net/Messages/Hero.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr uint8_t kFreeDrawTaken = 5;
constexpr Time kSomeMidnight = 1'800'057'600;  // 00:00 UTC

// A server far from UTC: its own midnight falls in the middle of the UTC day, and the other way round.
class FarFromUtc {
public:
    FarFromUtc() : m_was(std::getenv("TZ") ? std::getenv("TZ") : "") {
        setenv("TZ", "KIR-14", 1);  // UTC+14, in the POSIX form that needs no zone files
        tzset();
    }
    ~FarFromUtc() {
        m_was.empty() ? unsetenv("TZ") : setenv("TZ", m_was.c_str(), 1);
        tzset();
    }

private:
    std::string m_was;
};

class Recruiting : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        with([](Account& account) { unlockHeroSlots(account, 3); });  // the new city's hall is full
        ASSERT_GE(with([](Account& account) { return freeHeroSlots(account); }), 1);
    }
    uint8_t drawFree() {
        player.inbox.clear();
        player.send(MSG_REQUEST_CREATEHERO{.drawKind = kFreeHeroDraw, .count = 1});
        const auto answer = player.await<MSG_RESP_CREATEHERO>();
        if (answer.count > 0) with([&](Account& account) { removeHero(account, answer.heroes[0].heroId); });
        return answer.drawKind;
    }
    void at(Time moment) {
        server.setTime(moment);
        player.settle();
    }
    FarFromUtc zone;
};

TEST_F(Recruiting, TheFreeDrawComesBackAtTheDailyResetsMidnight) {
    struct Case {
        Time taken, askedAgain;
        bool freeAgain;
    };
    constexpr Time kHour = kSecondsPerHour;
    for (const Case& c : {Case{kSomeMidnight + kHour, kSomeMidnight + 23 * kHour, false},
                          Case{kSomeMidnight + 3 * kSecondsPerDay - kHour, kSomeMidnight + 3 * kSecondsPerDay, true},
                          Case{kSomeMidnight + 5 * kSecondsPerDay + 9 * kHour, kSomeMidnight + 5 * kSecondsPerDay + 11 * kHour,
                               false}}) {
        at(c.taken);
        ASSERT_EQ(drawFree(), kFreeDrawTaken) << c.taken;
        at(c.askedAgain);
        EXPECT_EQ(drawFree() == kFreeDrawTaken, c.freeAgain) << c.taken << " then " << c.askedAgain;
    }
}

}  // namespace
}  // namespace server

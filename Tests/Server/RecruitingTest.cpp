// Recruiting through the wire: when the free draw comes back, and that every way to recruit counts each hero once
// towards the tasks that count recruits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Tasks.h"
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
    int64_t recruited() {
        return with([](Account& account) { return deedsDone(account, Feat::HeroesRecruited); });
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
                          Case{kSomeMidnight + 5 * kSecondsPerDay + 9 * kHour,
                               kSomeMidnight + 5 * kSecondsPerDay + 11 * kHour, false}}) {
        at(c.taken);
        ASSERT_EQ(drawFree(), kFreeDrawTaken) << c.taken;
        at(c.askedAgain);
        EXPECT_EQ(drawFree() == kFreeDrawTaken, c.freeAgain) << c.taken << " then " << c.askedAgain;
    }
}

// The way a hero comes, what the wire carries for it, and how many heroes it brings.
struct Way {
    const char* name;
    int heroes;
    std::function<void(WireClient&)> recruit;
};

TEST_F(Recruiting, EveryWayToRecruitCountsEachHeroOnce) {
    constexpr uint32_t kGemDraw = 0;
    constexpr int32_t kFirstGuides = 0x2;  // the spell guide, which comes before the hero altar's
    constexpr int32_t kHeroAltarGuide = 0x4;
    const auto guides = [](int32_t bits) {
        return [bits](WireClient& wire) {
            wire.send(MSG_REQUEST_UPDATEGUIDESUB{.guideBits = bits});
            wire.settle();
        };
    };
    const auto draw = [](uint32_t kind, uint8_t count) {
        return [kind, count](WireClient& wire) {
            wire.send(MSG_REQUEST_CREATEHERO{.drawKind = kind, .count = count});
            EXPECT_EQ(wire.await<MSG_RESP_CREATEHERO>().count, count);
        };
    };
    const auto cards = [](WireClient& wire) {
        wire.send(MSG_REQUEST_CREATEHEROEX{.drawKind = kGemDraw, .count = 1});
        EXPECT_EQ(wire.await<MSG_RESP_CREATEHEROEX>().result, MSG_RESP_CREATEHEROEX::kRecruited);
    };
    with([](Account& account) {
        unlockHeroSlots(account, 10);
        setBalance(account, Currency::Credit, 10'000);
        setGuideBits(account, {.steps = 7, .guides = kFirstGuides});
    });
    const Way ways[] = {
        {"the hero-altar guide's recruit, which reveals the hall's starting hero", 1,
         guides(kFirstGuides | kHeroAltarGuide)},
        {"that guide reported done again", 0, guides(kFirstGuides | kHeroAltarGuide | 0x8)},
        {"the free draw", 1, draw(kFreeHeroDraw, 1)},
        {"one draw for gems", 1, draw(kGemDraw, 1)},
        {"three draws for gems", 3, draw(kGemDraw, 3)},
        {"a draw that brings the hero's card", 1, cards},
    };
    for (const Way& way : ways) {
        const int64_t before = recruited();
        player.inbox.clear();
        way.recruit(player);
        EXPECT_EQ(recruited() - before, way.heroes) << way.name;
    }
}

TEST_F(Recruiting, AGuideThatFindsNoStartingHeroCountsNoRecruit) {
    with([](Account& account) {
        for (const auto& [id, hero] : std::map(heroesOf(account))) removeHero(account, id);
        setGuideBits(account, {.steps = 7, .guides = 0});
    });
    player.send(MSG_REQUEST_UPDATEGUIDESUB{.guideBits = 0x4});
    player.settle();
    EXPECT_EQ(recruited(), 0);
}

}  // namespace
}  // namespace server

/*
 * Checks the small helpers for timers, durations, dates, numbers, versions, text, URLs and hero
 * images, mostly through tables of inputs and expected texts. The helpers are called directly,
 * without a running application. Two pieces of process-wide state matter: the language, which
 * changes how numbers are grouped, and the time zone, which decides where a day ends. A test that
 * depends on either sets it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "App/CMyTimer.h"
#include "App/Globals.h"
#include "App/HeroImages.h"
#include "App/Random.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"

using Texts = std::vector<std::string>;

// Two seconds in steps of 0.5 are due at every fourth step. ToNextTime rewinds and fires at steps
// 4 and 8, whereas TimeOver fires at step 4 and then stays quiet. Half a second is exact in
// binary, so the sums do not drift.
TEST(Timer, RepeatsOrFiresOnce) {
    CMyTimer repeating;
    CMyTimer once(2);
    EXPECT_FALSE(once.TimeOver(5)) << "a timer does not run before Startup";
    repeating.Startup(2);
    once.Startup(2);
    for (int step = 1; step <= 8; ++step) {
        EXPECT_EQ(repeating.ToNextTime(0.5f), step % 4 == 0) << step;
        EXPECT_EQ(once.TimeOver(0.5f), step == 4) << step;
    }
    EXPECT_EQ(repeating.GetRemain(), 2);
}

TEST(Timer, ChangesOfIntervalAreBounded) {
    CMyTimer timer;
    timer.Startup(4);
    timer.IsTimeOut(3);
    // The timer has 1 second left of 4. Adding 3 would make the interval 7, which the bound cuts
    // to 5, while the remaining time grows in full from 1 to 4.
    timer.IncInterval(3, 5);
    EXPECT_EQ(timer.GetInterval(), 5);
    EXPECT_EQ(timer.GetRemain(), 4);
    // The interval drops from 5 to 1, so the answer is false. Taking 2 more stops at 0 instead of
    // going negative, and reaching 0 is what returns true.
    EXPECT_FALSE(timer.DecInterval(4));
    EXPECT_TRUE(timer.DecInterval(2));
    EXPECT_EQ(timer.GetInterval(), 0);
    EXPECT_TRUE(timer.IsTimeOut(1));
    EXPECT_EQ(timer.GetRemain(), 0);
}

// A started unit counts as a whole one: 3541 seconds are just over 59 minutes, so they become 60
// and carry into "1h00m". Zero and negative times give an empty text. A zero after the leading
// unit is written "00", but a one stays a single digit.
TEST(Durations, AreRoundedUpToTheSmallestUnit) {
    using enum E_FormateTimeType;
    const std::tuple<int, E_FormateTimeType, const char*> cases[] = {
        {0, Day, ""},
        {-5, Second, ""},
        {1, Day, "1d"},
        {86401, Day, "2d"},
        {86400, Hour, "1d00h"},
        {1, Minute, "1m"},
        {3541, Minute, "1h00m"},
        {59, Second, "59s"},
        {60, Second, "1m00s"},
        {3600, Second, "1h00m00s"},
        {90061, Second, "1d1h1m1s"},
    };
    for (const auto& [seconds, unit, text] : cases) EXPECT_EQ(FormateTime(seconds, unit), text) << seconds;
}

TEST(Durations, CountedInSecondsStayInSeconds) {
    const std::pair<int, const char*> cases[] = {{9, "9s"}, {75, "75s"}, {0, "0s"}, {-2, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormateSeconds(seconds), text) << seconds;
}

// The limit is the number of units kept, and 0 keeps them all. Here the rest is cut off, not
// rounded up: 3700 seconds are 1h1m40s and become "1h1m".
TEST(Durations, KeepTheirLeadingUnitWhenTrimmed) {
    const std::tuple<int, int, const char*> cases[] = {
        {3700, 2, "1h1m"},   {50, 1, "50s"},         {3600, 1, "1h"}, {60, 1, "1m"},
        {86405, 2, "1d00h"}, {90061, 0, "1d1h1m1s"}, {0, 2, ""},      {-1, 2, ""},
    };
    for (const auto& [seconds, limit, text] : cases) EXPECT_EQ(FormateTimeTrim(seconds, limit), text) << seconds;
}

TEST(Durations, ReadAsAClock) {
    // 90061 seconds are one day, one hour, one minute and one second. The day is dropped unless
    // the flag asks for it to be counted into the hours, which gives 25.
    EXPECT_EQ(FormateDateTime(90061), "01:01:01");
    EXPECT_EQ(FormateDateTime(90061, true), "25:01:01");
    EXPECT_EQ(FormateDateTime(-3), "00:00:00");
}

TEST(Calendar, ReadsDatesAsGmtAndComparesDaysLocally) {
    // POSIX zone strings count westwards, so EAST-3 is three hours ahead of GMT. The C library
    // picks the change up through tzset.
    setenv("TZ", "EAST-3", 1);
    tzset();
    EXPECT_EQ(Get_GmtOffset(), 3 * 3600);

    time_t midnight = 0;
    time_t evening = 0;
    EXPECT_EQ(API_StringToTimeEX("2016-1-2", midnight), 0);
    EXPECT_EQ(API_StringToTimeEX("2016-01-02 20:59:59", evening), 0);
    // A date without a day is refused and must leave the output alone; the check of evening below
    // relies on that.
    EXPECT_EQ(API_StringToTimeEX("2016-01", evening), -1);
    EXPECT_EQ(midnight, 1451692800);
    EXPECT_EQ(evening, 1451768399);

    EXPECT_TRUE(IsSameDay(midnight, evening));
    // 20:59:59 GMT is 23:59:59 local time, so one more second is the next local day although the
    // GMT date is the same.
    EXPECT_FALSE(IsSameDay(midnight, evening + 1));
    // 2016 is a leap year, so 366 days later is again 2 January. The year has to be compared too.
    EXPECT_FALSE(IsSameDay(midnight, midnight + 366 * 86400));
    EXPECT_EQ(ConvertTmToSecond(ConvertSecondToTm(evening)), evening);
}

TEST(Numbers, AreGroupedInThousands) {
    EXPECT_EQ(FormatThousandsSeparator(-1234567, '.'), "-1.234.567");
    EXPECT_EQ(FormatThousandsSeparator(-123), "-123");
    // The smallest int32 has no positive counterpart in 32 bits, so the sign cannot simply be
    // flipped before grouping.
    EXPECT_EQ(FormatThousandsSeparator(INT32_MIN), "-2,147,483,648");
    g_Lang = kLangArabic;
    // In Arabic the requested separator is ignored in favour of a comma.
    EXPECT_EQ(FormatThousandsSeparator(1000, ' '), "1,000");
}

// Every count is written one way, as the city's bar writes the player's gold, in either language.
TEST(Numbers, CountsAreGroupedAsTheCitysGoldIs) {
    const int language = g_Lang;
    for (const uint8_t lang : {kLangEnglish, kLangArabic}) {
        g_Lang = lang;
        EXPECT_EQ(FormatCount(999), "999");
        EXPECT_EQ(FormatCount(1003), "1,003");
        EXPECT_EQ(FormatCount(1234567), "1,234,567");
        EXPECT_EQ(FormatCount(-20517), "-20,517");
    }
    g_Lang = language;
}

TEST(Numbers, RandomOnesExcludeTheUpperBound) {
    std::set<int> drawn;
    // The bounds are given in reverse order and still work: 2 is the excluded upper one. With 200
    // draws, missing one of three values is practically impossible.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(randomBetweenInt(2, -1));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(randomBetweenInt(7, 7), 7);
}

// The first piece counts millions, and the next two are filled up with zeros on the right to three
// digits: in 1.123.45 the 45 becomes 450, giving 1123450. A fourth piece is ignored, and a number
// too large for an int stops at INT32_MAX.
TEST(Versions, BecomeComparableNumbers) {
    const std::pair<const char*, int> cases[] = {
        {"2.3.5", 2300500},    {"1.10.2", 1100200},    {"1.2", 1200000}, {"1.2.3.4", 1200300},
        {"1.123.45", 1123450}, {"99999.1", INT32_MAX}, {"", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(Version_StrToInt(text), number) << text;
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(SplitStdString("5;;-3;", ";"), (Texts{"5", "", "-3", ""}));
    EXPECT_EQ(SplitStdString("", ";"), Texts{""});
    EXPECT_EQ(SplitStdString("a", ""), Texts{});
}

// Replacing continues while new matches appear: "&amp;amp;" becomes "&amp;" and then "&". When the
// replacement contains the searched text, as with "a" and "aa", that would go on for ever, so one
// pass has to do. An empty search changes nothing.
TEST(Text, ReplacingCatchesNewOccurrencesAndAlwaysEnds) {
    const std::array<std::string, 4> cases[] = {
        {"&amp;amp;", "&amp;", "&", "&"}, {"aabb", "ab", "", ""}, {"a-a", "a", "aa", "aa-aa"}, {"a", "", "x", "a"}};
    for (auto [text, searched, replacement, expected] : cases) {
        EXPECT_EQ(Replace_all(text, searched, replacement), expected);
    }
}

// A %s placeholder is filled, a parameter that already has a value is kept, and otherwise it is
// appended with '?' or '&' as needed, without doubling a trailing '&'. The value is encoded: the
// space becomes '+' and '&' becomes %26.
TEST(Text, QueryParametersAreFilledInOrAppended) {
    const std::pair<std::string, const char*> cases[] = {
        {"h/p", "h/p?id=a%26+b"},          {"h/p?x=1", "h/p?x=1&id=a%26+b"},
        {"h/p?x=1&", "h/p?x=1&id=a%26+b"}, {"h/p?id=%s&x=1", "h/p?id=a%26+b&x=1"},
        {"h/p?id=7", "h/p?id=7"},
    };
    for (auto [url, expected] : cases) {
        UrlAddQueryParam(url, "id", "a& b");
        EXPECT_EQ(url, expected);
    }
}

// The flag changes stage 2 to orange but leaves stage 1 blue. Stage 3 falls back to the soldier
// frame and has no light.
TEST(HeroImages, OnlyPurpleHeroesTurnOrange) {
    EXPECT_EQ(GetHeroStageFrameResourse(2, true), "ui/res/hero/hero_bk_org.png");
    EXPECT_EQ(GetHeroStageLightResourseS(1, true), "ui/res/hero/hero_lt_blue_s.png");
    EXPECT_EQ(GetHeroStageFrameResourse(3), "ui/res/soldier/soldier_img_bk.png");
    EXPECT_EQ(GetHeroStageLightResourse(3), "");
    EXPECT_EQ(GetHeroAwakeResources(6), "");
}

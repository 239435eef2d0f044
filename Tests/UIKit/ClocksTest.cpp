// The places where a time counts down or stands for a duration keep its type as it ticks, in either language and
// window, and their words stay clear of what lies beside them.
#include <filesystem>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Displays.h"
#include "Support/TextFit.h"
#include "Toolkit.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

// How a place writes its time.
enum class Written {
    Units,        // every unit down to the seconds
    DaysMinutes,  // down to the seconds, or from a day on down to the minutes
    Minutes,      // down to the minutes
    Leading2,     // the two leading units
    Seconds,      // a count of seconds
    Dial          // "01:01:01"
};

using Words = std::string (*)(const std::string& time);

struct Clock {
    const char* layout;
    const char* list;    // a list whose row holds the label, or empty
    const char* holder;  // the nearest named control around the label, searched for in the whole layout
    const char* label;
    Written written;
    // The longest time that it shows first, then a few shorter ones across the changes of unit.
    std::vector<int64_t> seconds;
    Words words = nullptr;  // the line that carries the time, if any
    const char* row = "";   // the list's template for the row
    bool framed = false;    // the holder is a framed row, inside which the time stays whole
};

constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;

std::string Write(Written written, int64_t seconds) {
    switch (written) {
        using enum Written;
        case Units: return FormateTime(seconds, E_FormateTimeType::Second);
        case DaysMinutes:
            return FormateTime(seconds, seconds >= kDay ? E_FormateTimeType::Minute : E_FormateTimeType::Second);
        case Minutes: return FormateTime(seconds, E_FormateTimeType::Minute);
        case Leading2: return FormateTimeTrim(seconds, 2);
        case Seconds: return FormateSeconds(seconds);
        case Dial: return FormateDateTime(seconds);
    }
    return {};
}

std::string FreeAgainIn(const std::string& time) {
    return Format(GetTextInfo(TextId{42070}), time);
}
std::string EndsIn(const std::string& time) {
    return Format("%s %s", GetTextInfo(TextId{34584}), time);
}
std::string TimeLeft(const std::string& time) {
    return Format(GetTextInfo(TextId{34767}), time);
}
std::string NextPacksIn(const std::string& time) {
    return GetTextInfo(TextId{36229}) + time;
}
std::string TimeLeftJoined(const std::string& time) {
    return GetTextInfo(TextId{40081}) + time;
}
std::string NextAttemptIn(const std::string& time) {
    return Format(GetTextInfo(TextId{173550}), time);
}
std::string TimeLeftAfter(const std::string& time) {
    const std::string& words = GetTextInfo(TextId{40081});
    return IsArial() ? time + " " + words : words + " " + time;
}

using enum Written;

const Clock kClocks[] = {
    // The arena ladder: the next restored challenge, two hours at most, and the next honour, one hour at most.
    {"Racing.xml", "", "CanvasTime", "LabelTime", Units, {2 * kHour - 1, kHour, kHour - 1, 10 * kMinute - 1, 59}},
    {"Racing.xml", "", "CanvasRight", "RewardTimeLabel", DaysMinutes, {kHour - 1, 10 * kMinute - 1, 59}},
    // The arena fight's clock and a battle's, three minutes.
    {"arena.xml", "", "CanvasTime", "LabelTime", Units, {3 * kMinute, 3 * kMinute - 1, 59}},
    {"Battle.xml", "", "CanvasTime", "LabelTime", Units, {3 * kMinute, 3 * kMinute - 1, 59}},
    // A building's time on its shop card, three hours at most.
    {"shop.xml", "SubCanvas.SubListBox", "ItemCreateCanvas", "TimeLabel", Units, {3 * kHour, 30 * kMinute, 15}},
    // The city's display: the shield, a week at most; the timed gift bag, three days; the crates' shop and the
    // territory buff, a week, in their two leading units; the regional edition's online award, an hour.
    {"main.xml", "", "ProtectCanvas", "Label", Minutes, {7 * kDay - 1, kDay, kDay - 1, kHour - 1}},
    {"main.xml", "", "GiftBagCanvas", "TimeLabel", DaysMinutes, {3 * kDay - 1, kDay, kDay - 1, kHour - 1}},
    {"main.xml", "", "GiftShopCanvas", "Label", Leading2, {7 * kDay - 1, kDay - 1, kHour - 1, 59}},
    {"main.xml", "", "FortifiedBuffCanvas", "Label", Leading2, {7 * kDay - 1, kDay - 1, kHour - 1, 59}},
    {"main.xml", "", "OnlineAwardCanvas", "TimeLabel", Dial, {kHour - 1, 59}},
    // The chat's wait before the next line, a minute at most.
    {"chat.xml", "", "CanvasSend", "LabelTime", Seconds, {60, 9}},
    // The next free recruit, a day at most, on the hero screen's offers, inside the button that it prices.
    {"hero.xml", "", "OnceCanvs", "FreeTipLabel", Units, {kDay - 1, kHour - 1, 59}, FreeAgainIn, "", true},
    // The item shop's next free pick and its special offer's change, a day at most.
    {"ItemShop.xml", "", "OnceCanvs", "Time", Dial, {kDay - 1, 59}, FreeAgainIn},
    {"ItemShop.xml", "", "SpecialCanvs", "Time", Dial, {kDay - 1, 59}},
    // The barracks' queue; the drill yard's and the spell workshop's upgrades, six and four hours at most; a building's
    // raise, six hours at most (the keep's last).
    {"barracks.xml", "", "CanvasTotal", "LabelTotalNum", Units, {10 * kHour - 1, kHour - 1, 59}},
    {"Training.xml", "", "CanvasTopUpgrade", "LabelTotalNum", Units, {6 * kHour - 1, kHour - 1, 59}},
    {"PropRoom.xml", "", "CanvasUpgrade", "TimeLabel", Units, {4 * kHour - 1, kHour - 1, 59}},
    {"buildUpgrade.xml",
     "CanvasMain.CanvsTop.InfoCanvs.InfoListBox",
     "",
     "ItemValueLabel",
     DaysMinutes,
     {6 * kHour, kHour - 1, 59}},
    // The campaign's next attempt, four minutes.
    {"DungenMain.xml", "", "CanvasTop", "LabelTime", Units, {4 * kMinute, 59}},
    // The best-of-three season, two weeks, and its round's clock, ninety seconds.
    {"Best3Racing.xml", "", "CanvasRight", "TimeLabel", DaysMinutes, {14 * kDay - 1, kDay - 1, kHour - 1}},
    {"Best3Battle.xml", "", "CanvasTime", "LabelTime", Units, {90, 59}},
    // The monster siege's and the hero trial's next attempt, an hour at most, and the siege's watched fight.
    {"DefensiveBattle.xml", "", "CountCanvs", "LabelTimeNum", Units, {kHour - 1, 59}, NextAttemptIn, "", true},
    {"HeroBattle.xml", "", "CountCanvs", "LabelTimeNum", Units, {kHour - 1, 59}, NextAttemptIn, "", true},
    {"DefensiveBattleWatchFrame.xml", "", "CanvasTime", "LabelTime", Units, {3 * kMinute, 59}},
    // The guild: the torch war's fight, runners and wait; the guild battle's season; the territory war's map, fight,
    // points, army and revival; the boss's fight; the leader's vote and the guild's join wait.
    {"FlameBattle.xml", "", "CanvasTime", "LabelTime", Units, {3 * kMinute, 59}},
    {"Flame.xml", "", "CanvasLeft", "TimeLabel", Units, {kHour - 1, 59}},
    {"ConsortiaBattle.xml", "", "BottomCanvas", "BattleTime", Units, {7 * kDay - 1, kDay - 1, kHour - 1}, EndsIn},
    {"FortifiedWarMap.xml", "", "TimeCanvas", "Label", Units, {kDay - 1, kHour - 1, 59}, EndsIn},
    {"FortifiedWarMap.xml", "", "SpPropsCanvs", "LabelTime", Units, {kHour - 1, 59}},
    {"JuDianBattle.xml", "", "CanvasTime", "LabelTime", Units, {3 * kMinute, 59}},
    {"FortifiedPointItem.xml", "", "", "TimeLabel", Units, {kHour - 1, 59}},
    {"FortifiedArmyStatus.xml", "", "", "TimeValLabel", Units, {kHour - 1, 59}, TimeLeft},
    {"FortifiedTeamFrame.xml", "", "", "LabelTime", Units, {kDay - 1, kHour - 1, 59}},
    {"FortifiedReward.xml",
     "CanvasMain.ListBox",
     "",
     "LabelTime",
     DaysMinutes,
     {7 * kDay - 1, kDay - 1, kHour - 1},
     TimeLeftAfter},
    {"ConsortiaBoss.xml", "BossListBox", "BattleTime", "TimeLabel", Units, {kHour - 1, 59}, nullptr, "ItemCanvas"},
    {"ConsortiaActivity.xml", "", "", "LabelTime", DaysMinutes, {7 * kDay - 1, kDay - 1, kHour - 1}},
    {"MyConsortia.xml", "", "CoolingTimeCanvas", "CoolingTimeLabel", Units, {kDay - 1, kHour - 1, 59}},
    {"MyConsortia.xml", "", "CanvasVote", "TimeLabel", Units, {kDay - 1, kHour - 1, 59}},
    {"Flame.xml", "MainCanvas.DefendListBox", "TimeCanvas", "TimeLabel", Units, {kHour - 1, 59}},
    {"Flame.xml", "InfoCanvas.GrabCanvas.GrabHeroListBox", "", "TimeLabel", Units, {kHour - 1, 59}},
    // The lost realm: its fights, boss and chest, its shop, its buildings' protection, the points' restoring.
    {"SandTableMonsterBattle.xml", "", "CanvasTime", "LabelTime", Units, {3 * kMinute, 59}},
    {"ST_Boss.xml", "", "", "LabelTime", Units, {kHour - 1, 59}},
    {"ST_Boss.xml", "CanvsMember.MemberListBox", "", "ColdTime", Units, {30 * kMinute - 1, 59}},
    {"ST_TreasureChest.xml", "", "", "CountDown", Units, {kHour - 1, 59}, TimeLeftAfter},
    {"STL_SrResBuild.xml", "", "", "TimeLabel", Units, {4 * kHour - 1, kHour - 1, 59}},
    {"stmain.xml", "", "SpPropsCanvs", "LabelTime", Leading2, {kHour - 1, 59}},
    {"stmain.xml", "", "CanvasBoss_0", "LabelNum", Units, {kHour - 1, 59}},
    {"stmain.xml", "", "CanvasShop", "Label", Units, {kDay - 1, kHour - 1, 59}},
    {"ST_EventShop.xml", "", "ButtomCanvas", "LabelRemainTime", Units, {kDay - 1, kHour - 1, 59}, TimeLeftJoined},
    // The team rooms' count-down to the start, a few seconds, and the team dungeon's report before the next fight.
    {"TeamDungeon.xml", "", "TimeCavas", "LabelTime", Seconds, {10, 5}},
    {"TeamDefend.xml", "", "TimeCavas", "LabelTime", Seconds, {10, 5}},
    {"TeamDungeonBattleReport.xml", "", "", "LabelTime", Seconds, {30, 9}},
    // The mail's social gift, a day at most; the crates' shop's next packs, a week.
    {"email.xml", "", "TimeCanvs", "NumLabel", Dial, {kDay - 1, 59}},
    {"GiftShop.xml", "", "", "LabelUpdate", Units, {7 * kDay - 1, kDay - 1, kHour - 1}, NextPacksIn},
    // The shop's offers: the gift bag's page, the monthly card's day, the reward tasks, a timed price.
    {"GiftBag.xml", "", "TimeCanvas", "Label", DaysMinutes, {3 * kDay - 1, kDay - 1, kHour - 1}},
    {"RewardTask.xml", "", "TimeCanvas", "TimeLabel", Dial, {kDay - 1, 59}},
    {"PayAlert.xml", "", "CanvasMain", "TimeLabel", Dial, {kDay - 1, 59}},
};

D_Control* FindNamed(D_Control* within, const std::string& name) {
    for (engine::Node* child : within->getChildren()) {
        auto* control = dynamic_cast<D_Control*>(child);
        if (!control) continue;
        if (control->GetName() == name) return control;
        if (D_Control* found = FindNamed(control, name)) return found;
    }
    return nullptr;
}

class Clocks : public Toolkit, public testing::WithParamInterface<Display> {
protected:
    Clocks() : Toolkit(GetParam().window) {
        g_Lang = GetParam().language;
        // The units' words and the lines that carry the times, in the language of the display.
        static const bool tables = (StaticDB::Instance()->Init(), true);
        EXPECT_TRUE(tables && StaticDB::Instance()->LoadTextInfo());
        FrameManager::Instance()->Init();
    }
};

TEST_P(Clocks, KeepTheirTypeAsTheyTickAndStayClearOfTheirNeighbours) {
    for (const Clock& clock : kClocks) {
        SCOPED_TRACE(Format("%s %s.%s", clock.layout, clock.holder, clock.label));
        m_frame = FrameManager::Instance()->CreateFrame(clock.layout);
        EXPECT_NE(m_frame, nullptr) << "no such layout";
        if (!m_frame) continue;
        m_frame->Center();
        m_frame->SetVisible(true);
        m_frame->GetRoot()->reloadTexture();
        D_Control* within = m_frame->GetRoot();
        if (*clock.list) {
            auto* list = Controls(m_frame.get()).FindOptional<D_ListBox>(clock.list);
            if (!list) list = dynamic_cast<D_ListBox*>(FindNamed(m_frame->GetRoot(), clock.list));
            within = list ? list->Append(true, clock.row) : nullptr;
            EXPECT_NE(within, nullptr) << "no row in the list";
            if (!within) {
                m_frame.reset();
                continue;
            }
            runFrames(1);
        }
        D_Control* holder = *clock.holder ? FindNamed(within, clock.holder) : within;
        auto* label = holder ? dynamic_cast<D_Label*>(FindNamed(holder, clock.label)) : nullptr;
        EXPECT_NE(label, nullptr) << "no such label";
        if (!label) {
            m_frame.reset();
            continue;
        }
        // Shown as the screen shows it while it counts, with what holds it.
        for (engine::Node* shown = label; shown && shown != m_frame->GetRoot(); shown = shown->getParent())
            shown->setVisible(true);
        const engine::Size window = D_UI::GetScreenSize();
        const engine::Rect box = label->getWorldBoundingBox();
        // What lies beside the label, leaving out the grounds that it stands on.
        const auto isBeside = [&](const engine::Node* other) {
            const auto* control = dynamic_cast<const D_Control*>(other);
            if (!control || control == label || !control->isVisible()) return false;
            const engine::Rect area = control->getWorldBoundingBox();
            return !(area.contains({box.minX(), box.minY()}) && area.contains({box.maxX(), box.maxY()}));
        };
        for (const int64_t seconds : clock.seconds) {
            const std::string written = Write(clock.written, seconds);
            const std::string time = clock.words ? clock.words(written) : written;
            SCOPED_TRACE(time);
            label->SetText(time);
            runFrames(1);
            EXPECT_THAT(ShrunkTexts(holder), testing::IsEmpty());
            const engine::Rect words = label->GetTextNode()->getWorldBoundingBox();
            EXPECT_TRUE(words.minX() >= 0 && words.maxX() <= window.width) << "the time leaves the window";
            const engine::Rect room = holder->getWorldBoundingBox();
            EXPECT_TRUE(!clock.framed || (words.minX() >= room.minX() && words.maxX() <= room.maxX()))
                << "the time runs out of " << holder->GetName();
            // What the words draw past the label's own box, where the layout gave them no room.
            const engine::Rect spills[] = {
                {words.origin, {std::max(0.0f, box.minX() - words.minX()), words.size.height}},
                {{std::max(box.maxX(), words.minX()), words.minY()},
                 {std::max(0.0f, words.maxX() - std::max(box.maxX(), words.minX())), words.size.height}},
                {words.origin, {words.size.width, std::max(0.0f, box.minY() - words.minY())}},
                {{words.minX(), std::max(box.maxY(), words.minY())},
                 {words.size.width, std::max(0.0f, words.maxY() - std::max(box.maxY(), words.minY()))}}};
            for (const engine::Node* other : label->getParent()->getChildren()) {
                if (!isBeside(other)) continue;
                const auto* beside = static_cast<const D_Control*>(other);
                // Of a line beside it, what its words draw; an empty one draws nothing.
                const auto* line = dynamic_cast<const D_Label*>(beside);
                if (line && line->GetText().empty()) continue;
                const engine::Node* drawn =
                    line && line->GetTextNode() ? line->GetTextNode() : static_cast<const engine::Node*>(beside);
                for (const engine::Rect& spill : spills) {
                    const engine::Rect both = spill.intersection(drawn->getWorldBoundingBox());
                    EXPECT_TRUE(both.size.width < 1 || both.size.height < 1)
                        << "the time runs into " << beside->GetName();
                }
            }
        }
        m_frame.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Clocks, testing::ValuesIn(kDisplays), testing::PrintToStringParamName());

TEST(CountedNouns, TakeArabicsFormForTheirCountsLastTwoFigures) {
    using enum CountForm;
    const std::pair<int64_t, CountForm> cases[] = {{0, Other},   {1, One},   {2, Two},    {3, Few},
                                                   {10, Few},    {11, Many}, {99, Many},  {100, Other},
                                                   {102, Other}, {103, Few}, {111, Many}, {1002, Other}};
    for (const auto& [count, form] : cases) EXPECT_EQ(ArabicCountForm(count), form) << count;
}

class ArabicCounts : public Toolkit {
protected:
    ArabicCounts() {
        static const bool tables = (StaticDB::Instance()->Init(), true);
        (void)tables;
    }
    ~ArabicCounts() override {
        g_Lang = m_language;
        StaticDB::Instance()->LoadTextInfo();
    }
    void speak(uint8_t language) {
        g_Lang = language;
        ASSERT_TRUE(StaticDB::Instance()->LoadTextInfo());
    }
    const uint8_t m_language = g_Lang;
};

// A duration in Arabic counts its units as Arabic counts any noun: one and two of a unit are the noun and its dual
// alone, three to ten take the plural, eleven to ninety-nine a day's accusative, the units are joined by "و" against
// the next, and a unit of none after the first is not said; a time gone by puts the dual in the genitive that "منذ" and
// "قبل" ask for. English keeps its letters.
TEST_F(ArabicCounts, TheUnitsOfADuration) {
    ASSERT_NO_FATAL_FAILURE(speak(kLangArabic));
    const std::string nb = "\u00A0";
    const std::pair<std::string, std::string> cases[] = {
        {FormateTimeTrim(2 * kDay + 23 * kHour, 2), "يومان و23" + nb + "ساعة"},
        {FormateTimeTrim(kDay + 2 * kHour, 2), "يوم وساعتان"},
        {FormateTimeTrim(6 * kDay, 1), "6" + nb + "أيام"},
        {FormateTimeTrim(15 * kDay, 1), "15" + nb + "يومًا"},
        {FormateTimeTrim(3 * kHour + 10 * kMinute, 2), "3" + nb + "ساعات و10" + nb + "دقائق"},
        {FormateTime(11 * kMinute + 2, E_FormateTimeType::Second), "11" + nb + "دقيقة وثانيتان"},
        {FormateTime(2 * kMinute, E_FormateTimeType::Second), "دقيقتان"},
        {FormateTime(kMinute + 16, E_FormateTimeType::Second), "دقيقة و16" + nb + "ثانية"},
        {FormateTime(3 * kMinute, E_FormateTimeType::Second), "3" + nb + "دقائق"},
        {FormateTime(kHour + 5, E_FormateTimeType::Second), "ساعة و5" + nb + "ثوان"},
        {FormateSeconds(1), "ثانية"},
        {FormateSeconds(5), "5" + nb + "ثوان"},
        {FormateSeconds(100), "100" + nb + "ثانية"},
        {FormateSeconds(0), "0" + nb + "ثانية"},
        {Format(GetTextInfo(1513), FormateTimeSince(kHour + 20 * kMinute, 1)), "منذ ساعة"},
        {Format(GetTextInfo(1513), FormateTimeSince(2 * kHour, 1)), "منذ ساعتين"},
        {Format(GetTextInfo(1513), FormateTimeSince(3 * kHour, 1)), "منذ 3" + nb + "ساعات"},
        {Format(GetTextInfo(1513), FormateTimeSince(11 * kDay, 1)), "منذ 11" + nb + "يومًا"},
        {Format(GetTextInfo(1513), FormateTimeSince(2 * kDay, 1)), "منذ يومين"},
        {Format(GetTextInfo(1513), FormateTimeSince(kMinute, 1)), "منذ دقيقة"},
        {Format(GetTextInfo(1513), FormateTimeSince(2, 1)), "منذ ثانيتين"},
        {Format(GetTextInfo(102518), FormateTimeSince(kHour + 2 * kMinute, 0), "Aldwyn"),
         "قبل ساعة ودقيقتين تحدّاك Aldwyn فصددته."},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    ASSERT_NO_FATAL_FAILURE(speak(kLangEnglish));
    EXPECT_EQ(FormateTimeTrim(2 * kDay + 23 * kHour, 2), "2d23h");
    EXPECT_EQ(FormateSeconds(2), "2s");
    EXPECT_EQ(Format(GetTextInfo(1513), FormateTimeSince(2 * kHour, 1)), "2h ago");
}

// Every text that puts a count before a countable noun says it as Arabic counts: one and two in words (in the case
// that their place asks for), three to ten with the plural, eleven to ninety-nine and the hundreds with the
// singular. English keeps its texts.
TEST_F(ArabicCounts, TheNounsThatTextsCount) {
    ASSERT_NO_FATAL_FAILURE(speak(kLangArabic));
    struct Case {
        int32_t text;
        int64_t count;
        std::string said;
    };
    const Case cases[] = {
        {5, 1,
         "شكرًا لك! أُضيفت جوهرة واحدة إلى رصيدك، وما اشتريته من عناصر ينتظرك في حقيبتك، وهي تُفتح في دار التجارة: "
         "ابنِها أولًا إن لم تكن لديك."},
        {5, 2,
         "شكرًا لك! أُضيفت جوهرتان إلى رصيدك، وما اشتريته من عناصر ينتظرك في حقيبتك، وهي تُفتح في دار التجارة: "
         "ابنِها أولًا إن لم تكن لديك."},
        {5, 230,
         "شكرًا لك! أُضيفت 230 جوهرة إلى رصيدك، وما اشتريته من عناصر ينتظرك في حقيبتك، وهي تُفتح في دار التجارة: "
         "ابنِها أولًا إن لم تكن لديك."},
        {707, 2, "خانتان"},
        {707, 5, "5 خانات"},
        {1674, 2, "هل تنفق جوهرتين على هذا؟"},
        {1674, 1500, "هل تنفق 1,500 جوهرة على هذا؟"},
        {814, 7, "يكلّف هذا 7 جواهر."},
        {34202, 10, "هل تبحث عن خصوم آخرين مقابل 10 جواهر؟"},
        {839, 1, "اشترِ جوهرة أخرى لتحصل على أمنية"},
        {839, 40, "اشترِ 40 جوهرة أخرى لتحصل على أمنية"},
        {842, 2, "كل جوهرتين تشتريهما ما دام المصباح مشتعلًا تمنحك أمنية."},
        {833, 100, "كل 100 جوهرة تشتريها تمنحك ختمًا، وأول ختم في الجولة مجاني."},
        {930, 4, "غبت 4 أيام. أهلًا بعودتك: هذه الهدية بانتظارك."},
        {930, 15, "غبت 15 يومًا. أهلًا بعودتك: هذه الهدية بانتظارك."},
        {31343, 2, "تلقيت هدية من جوهرتين."},
        {36023, 60, "حتى 60 حرفًا."},
        {36023, 3, "حتى 3 أحرف."},
        {36140, 1, "غائب منذ يوم واحد"},
        {36140, 2, "غائب منذ يومين"},
        {44372, 3, "يحتاج المستوى التالي إلى بطل من 3 نجوم."},
        {44372, 2, "يحتاج المستوى التالي إلى بطل من نجمتين."},
        {34503, 50, "حصلت على 50 جوهرة."},
        {42032, 2, "حصلت على شظيتي بطل."},
        {42032, 6, "حصلت على 6 شظايا أبطال."},
        {42184, 3, "حصلت على 3 جواهر."},
        {1624, 1, "يوم واحد"},
        {1624, 2, "يومان"},
        {1624, 7, "7 أيام"},
        {1624, 30, "30 يومًا"},
        {34020, 2, "هل تشتري محاولات إضافية للأوكار مقابل جوهرتين؟"},
        {40063, 12, "هل تنهي هذه المهمة فورًا مقابل 12 جوهرة؟"},
        {40065, 1, "هل تعرض مهام جديدة مقابل جوهرة واحدة؟"},
        {42059, 2, "هل تفتح خانتين إضافيتين؟"},
        {42059, 5, "هل تفتح 5 خانات إضافية؟"},
        {34707, 2, "تحرّك (نقطتان)"},
        {34708, 4, "هاجم (4 نقاط)"},
    };
    for (const auto& [text, count, said] : cases)
        EXPECT_EQ(Format(GetTextInfo(TextId{text}), Grouped{count}), said) << text << " with " << count;
    EXPECT_EQ(Format(GetTextInfo(TextId{173912}), "وكر الذئاب", 2), "انتصر في وكر الذئاب بنجمتين لتفتح هذا الوكر.");
    EXPECT_EQ(Format(GetTextInfo(TextId{173912}), "وكر الذئاب", 3), "انتصر في وكر الذئاب بـ3 نجوم لتفتح هذا الوكر.");
    EXPECT_EQ(Format(GetTextInfo(TextId{34339}), 2, 50, 3),
              "هل تنفق جوهرتين على 50 من الطاقة؟ المشتريات المتبقية اليوم: 3.");
    ASSERT_NO_FATAL_FAILURE(speak(kLangEnglish));
    EXPECT_EQ(Format(GetTextInfo(TextId{1624}), 2), "2 d");
    EXPECT_EQ(Format(GetTextInfo(TextId{814}), Grouped{1500}), "This costs 1,500 gems.");
}

// A resource counted in a text takes the form of its count in either language: crystals, gems and shards are counted
// nouns in English ("1,382 crystals were left behind", "one gem"), gold and honour are not; Arabic says an amount of
// gold, crystal or honour as "so much of" it, which holds for any count.
TEST_F(ArabicCounts, AResourceTakesTheFormOfItsCount) {
    struct Case {
        uint8_t language;
        int32_t text;
        int64_t count;
        std::string said;
    };
    const Case cases[] = {
        {kLangEnglish, 166001, 1382,
         "Your Crystal Vault is full: 1,382 crystals were left behind. Upgrade it to hold more."},
        {kLangEnglish, 166001, 1, "Your Crystal Vault is full: 1 crystal was left behind. Upgrade it to hold more."},
        {kLangEnglish, 166000, 780, "Your Treasury is full: 780 gold was left behind. Upgrade it to hold more."},
        {kLangEnglish, 173653, 770, "The rest, 770 crystals, was paid with one gem."},
        {kLangEnglish, 1632, 1, "You are 1 crystal short. Buy the rest with gems?"},
        {kLangEnglish, 173904, 40,
         "Your Crystal Vault has room for only 40 more crystals: the rest would be left behind."},
        {kLangEnglish, 814, 1, "This costs 1 gem."},
        {kLangEnglish, 5, 1,
         "Thank you! 1 gem was added to your purse, and any items you bought wait in your bag, which opens at the "
         "Trading Post: build one first if you have none."},
        {kLangEnglish, 42032, 1, "You got 1 hero shard."},
        {kLangEnglish, 42082, 5, "You got 5 crystals."},
        {kLangArabic, 42082, 5, "حصلت على 5 من البلّور."},
        {kLangArabic, 42081, 1, "حصلت على 1 من الذهب."},
        {kLangArabic, 31345, 300, "تلقيت هدية: 300 من البلّور."},
        {kLangArabic, 166001, 1382, "قبو البلّور ممتلئ: تُرك 1,382 من البلّور. طوّره ليتسع لأكثر."},
    };
    for (const auto& [language, text, count, said] : cases) {
        ASSERT_NO_FATAL_FAILURE(speak(language));
        EXPECT_EQ(Format(GetTextInfo(TextId{text}), Grouped{count}), said) << text << " with " << count;
    }
    ASSERT_NO_FATAL_FAILURE(speak(kLangEnglish));
    EXPECT_EQ(Format(GetTextInfo(TextId{166002}), Grouped{1250}, Grouped{1}),
              "Your stores are full: 1,250 gold and 1 crystal were left behind. Upgrade them to hold more.");
    EXPECT_EQ(Format(GetTextInfo(TextId{173982}), Grouped{2}, 3), "The rest, 2 crystals, was paid with 3 gems.");
}

}  // namespace

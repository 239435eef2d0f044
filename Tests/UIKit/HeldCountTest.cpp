// Every item window writes how many of an item are held in one way: left to right the count and the limit, in words
// that say it is one, follow the words "Held:" just after their text; read from the right, the figures read from the
// right as well, the held count first beside the words.
#include "App/Format.h"
#include "App/Globals.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Displays.h"
#include "Toolkit.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"

namespace {

using testing::HasSubstr;

constexpr float kMostGap = 8;  // screen pixels: one space, never two

struct ItemWindow {
    const char* layout;
    const char* path;  // the part that holds the words, the count and the limit
};

const ItemWindow kItemWindows[] = {
    {"GuildMarket.xml", "CanvasPop.CanvasMain"},      {"ItemShop.xml", "CanvasPop.CanvasMain"},
    {"GiftShop.xml", "ItemInfoAlert.CanvasMain"},     {"GetReward.xml", "ItemInfoAlert.CanvasMain"},
    {"FistTopup.xml", "ItemInfoAlert.CanvasMain"},    {"Regression.xml", "ItemInfoAlert.CanvasMain"},
    {"LuckyBinggo.xml", "PopCanvas_2.CanvasMain"},    {"ST_EventShop.xml", "CanvasPop.CanvasMain"},
    {"ST_TreasureChest.xml", "CanvasPop.CanvasMain"}, {"FriendInvitation.xml", "ItemInfoAlert.CanvasMain"},
    {"FortifiedReward.xml", "CanvasPop.CanvasMain"},  {"FortifiedRewardPreview.xml", "CanvasPop.CanvasMain"},
};

class HeldCount : public Toolkit, public testing::WithParamInterface<Display> {
protected:
    HeldCount() : Toolkit(GetParam().window) {
        g_Lang = GetParam().language;
        FrameManager::Instance()->Init();
        // The limit's words come from the text table, in the language.
        static const bool tables = (StaticDB::Instance()->Init(), true);
        EXPECT_TRUE(tables && StaticDB::Instance()->LoadTextInfo());
    }
};

engine::Rect WordsOf(const D_Label& label) {
    return label.GetTextNode()->getWorldBoundingBox();
}

TEST_P(HeldCount, FollowsTheWordsAndReadsTheirWayInEitherLanguage) {
    for (const ItemWindow& window : kItemWindows) {
        SCOPED_TRACE(window.layout);
        m_frame = FrameManager::Instance()->CreateFrame(window.layout);
        ASSERT_NE(m_frame, nullptr);
        m_frame->Center();
        m_frame->SetVisible(true);
        const Controls main = Controls(m_frame.get()).In(window.path);
        // As the text is written, with a space of its own after the colon.
        main.SetText("ShowNumLabel", GetParam().language == kLangArabic ? "لديك: " : "Held: ");
        const auto* words = main.Find<D_Label>("ShowNumLabel");
        const auto* count = main.Find<D_Label>("haveNum");
        const auto* limit = main.Find<D_Label>("MaxNum");
        // Twice, as a window shown again writes it again: the places do not drift.
        ShowHeldCount(main, 3, 999);
        const engine::Rect first = count->getBoundingBox();
        ShowHeldCount(main, 3, 999);
        runFrames(1);
        EXPECT_EQ(count->getBoundingBox(), first);
        const std::string atMost = Format(GetTextInfo(TextId{175560}), 999);
        if (GetParam().language == kLangArabic) {
            // The held count first, and so nearest the words from the right, then the limit in its words.
            const std::string figures = count->GetText();
            EXPECT_THAT(figures, HasSubstr("3 " + atMost));
            EXPECT_THAT(atMost, HasSubstr("999"));
            EXPECT_EQ(limit->GetText(), "");
            const float gap = WordsOf(*words).minX() - WordsOf(*count).maxX();
            EXPECT_TRUE(gap >= 0 && gap <= kMostGap) << "the figures stand " << gap << " left of the words";
        } else {
            EXPECT_EQ(count->GetText(), "3");
            EXPECT_EQ(limit->GetText(), "(max 999)") << "the limit says what it is";
            for (const auto& [before, after] : {std::pair{words, count}, std::pair{count, limit}}) {
                const float gap = WordsOf(*after).minX() - WordsOf(*before).maxX();
                EXPECT_TRUE(gap >= 0 && gap <= kMostGap) << after->GetName() << " stands " << gap << " after its words";
            }
            EXPECT_LE(WordsOf(*limit).maxX(), m_frame->GetRoot()->getWorldBoundingBox().maxX())
                << "the limit's words stand inside the window";
        }
        m_frame.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, HeldCount, testing::ValuesIn(kDisplays), testing::PrintToStringParamName());

}  // namespace

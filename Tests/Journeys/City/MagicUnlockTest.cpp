// The pop-up that announces a newly unlocked spell: its pictures and words follow the spell, and OK closes it.
#include <gtest/gtest.h>

#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Support/Driver.h"
#include "UI/Guide/GuideFrameMagicUnLock.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kContent = "CanvasMain.ContentCanvs";

struct Look {
    bool info1, info2, magic8;
    int content;
};

// The label's words are matched against the two possible texts and turned back into a text id, so
// that a failed comparison prints a number. 0 means the label holds neither text.
Look Shown(const GuideFrameMagicUnLock* popUp) {
    const Controls content = popUp->ui().In(kContent);
    const auto visible = [&](const char* path) { return content.Find(path)->isVisible(); };
    const std::string words = content.GetText("ContentLabel");
    return {visible("ImgInfo_1"), visible("ImgInfo_2"), visible("ImgMagic_8"),
            words == GetTextInfo(TextId{34061}) ? 34061 : words == GetTextInfo(TextId{34062}) ? 34062 : 0};
}

// The title is the name of the spell's first level, looked up through its SkillID. A missing spell
// or level gives an empty string, not a null dereference.
std::string NameOf(uint16_t magicId) {
    const T_MagicInfo* spell = StaticDB::Instance()->GetMagicInfo(magicId);
    const T_MagicLvlInfo* level = spell ? StaticDB::Instance()->GetMagicLvlInfo(spell->SkillID, 1) : nullptr;
    return level ? GetTextInfo(level->NameID) : "";
}

TEST(MagicUnlock, ThePicturesAndWordsFollowTheSpellAndOkCloses) {
    Driver game;
    game.enterCity();
    GuideFrameMagicUnLock* popUp = GuideFrameMagicUnLock::Instance();
    // The pop-up is one shared instance and is not closed between cases, so their order counts: 8
    // comes again after 6 to show that its pictures return, and 4 must follow 8 because its
    // expected look is the one left over.
    struct Case {
        uint16_t magicId;
        Look look;
    };
    // 4 is none of the three: it keeps what spell 8 showed and changes only the title and the picture.
    for (const Case& c : {Case{3, {true, false, false, 34061}}, Case{8, {false, true, true, 34062}},
                          Case{6, {true, false, false, 34061}}, Case{8, {false, true, true, 34062}},
                          Case{4, {false, true, true, 34062}}}) {
        popUp->Show(c.magicId);
        game.run(0.3);
        ASSERT_TRUE(IsShown(popUp)) << c.magicId;
        const Look look = Shown(popUp);
        EXPECT_EQ(look.info1, c.look.info1) << c.magicId;
        EXPECT_EQ(look.info2, c.look.info2) << c.magicId;
        EXPECT_EQ(look.magic8, c.look.magic8) << c.magicId;
        EXPECT_EQ(look.content, c.look.content) << c.magicId;
        EXPECT_EQ(popUp->ui().In(kContent).GetText("TitleLabel"), NameOf(c.magicId)) << c.magicId;
        EXPECT_EQ(popUp->ui().In(kContent).Find<D_Image>("ImgMagic")->GetImage().name,
                  StaticDB::Instance()->GetMagicInfo(c.magicId)->ImageIcon)
            << c.magicId;
        if (c.magicId == 8) game.screenshot("magic_unlock_8");
    }
    // The title check alone could pass for 4 with an empty name on both sides, or with the title
    // of 8 left standing if the two shared a name. These two lines rule that out.
    EXPECT_FALSE(NameOf(4).empty());
    EXPECT_NE(NameOf(4), NameOf(8));
    EXPECT_EQ(Driver::text(popUp, "CanvasMain.StepBtn.Label"), GetTextInfo(TextId{1707}));
    game.tap(popUp, "CanvasMain.StepBtn");
    game.run(0.3);
    EXPECT_FALSE(IsShown(popUp));
}

}  // namespace

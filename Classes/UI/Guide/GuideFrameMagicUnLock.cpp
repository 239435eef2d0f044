/*
 * Shows a small form that announces a spell by its id. Show opens the form, picks the pictures and
 * text for the kinds of spell it knows, and then takes the title and icon from the static tables.
 * The button closes the form again.
 */
#include "UI/Guide/GuideFrameMagicUnLock.h"

#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kOk{1707};
constexpr TextId kAreaSpell{34061};     // of spells 3 and 6
constexpr TextId kSummonSpell{34062};   // of spell 8
constexpr const char* kContent = "CanvasMain.ContentCanvs";

}  // namespace

GuideFrameMagicUnLock* GuideFrameMagicUnLock::m_pThis = nullptr;

GuideFrameMagicUnLock* GuideFrameMagicUnLock::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameMagicUnLock::GuideFrameMagicUnLock() : FormBase("GuideMagicUnLock.xml", {.centered = true, .mutex = true}) {}

void GuideFrameMagicUnLock::_initUI() {
    FormBase::_initUI();
    ui().OnClick("CanvasMain.StepBtn", this, &GuideFrameMagicUnLock::onClick);
}

void GuideFrameMagicUnLock::_setText() {
    BaseFrame::_setText();
    ui().SetTextId("CanvasMain.StepBtn.Label", kOk);
}

void GuideFrameMagicUnLock::Show(uint32_t magicId) {
    FormBase::Show();
    const Controls content = ui().In(kContent);
    const T_MagicInfo* spell = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(magicId));
    // Other ids match neither branch, so the pictures and the text stay as they were before the
    // call.
    if (magicId == 3 || magicId == 6) {
        content.SetVisible("ImgInfo_1", true);
        content.SetVisible("ImgInfo_2", false);
        content.SetVisible("ImgMagic_8", false);
        content.SetTextId("ContentLabel", kAreaSpell);
    } else if (magicId == 8) {
        content.SetVisible("ImgInfo_1", false);
        content.SetVisible("ImgInfo_2", true);
        content.SetVisible("ImgMagic_8", true);
        content.SetTextId("ContentLabel", kSummonSpell);
    }
    // An id without a record leaves the title and icon untouched.
    if (!spell) return;
    // The name is kept per level, so the title uses that of level 1, or text id 0 if that record
    // is missing.
    const T_MagicLvlInfo* level = StaticDB::Instance()->GetMagicLvlInfo(spell->SkillID, 1);
    content.SetTextId("TitleLabel", level ? level->NameID : 0);
    content.SetImage("ImgMagic", spell->ImageIcon);
}

void GuideFrameMagicUnLock::onClick(D_Control*) {
    Close(true);
}

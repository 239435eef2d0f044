/*
 * Lists the languages as buttons and switches the game to the one tapped. _initUI builds the rows
 * and gives each button its language number as tag, _langClick reads that tag and passes it to
 * GameLogic, and _markCurrent repaints the rows from g_Lang.
 */
#include "UI/City/LangFrame.h"

#include <map>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kLanguages = 16;
constexpr const char* kList = "Box.List.LangListBox";
constexpr const char* kCurrentLook = "ui/res/button/btn_gray.png.pvr.ccz";
constexpr const char* kOtherLook = "ui/res/button/btn_green.png.pvr.ccz";

// Only the first three have a short name.
const std::map<int, const char*> kShortNames{{1, "CN"}, {2, "EN"}, {3, "FR"}};

}  // namespace

LangFrame* LangFrame::m_pThis = nullptr;

LangFrame* LangFrame::Instance() {
    return GlobalFrame(m_pThis);
}

LangFrame::LangFrame() : BaseFrame("lang.xml", {.centered = true}) {}

void LangFrame::_initUI() {
    BaseFrame::_initUI();
    OverShade(ui().OnClick("CloseCanvs", this, &LangFrame::_closeClick));
    ui().FillList(kList, kLanguages, [&](Controls item, int index) {
        // Languages count from 1 and rows from 0, so row 2 is language 3; _markCurrent relies on
        // the same shift.
        const int language = index + 1;
        const Controls button = item.In("ItemCanvs");
        const auto name = kShortNames.find(language);
        // A language without a short name gets a blank label.
        button.SetText("LangLabel", name == kShortNames.end() ? "" : name->second);
        OverShade(button.OnClick("", this, &LangFrame::_langClick, language));
    });
}

void LangFrame::_initData() {
    _markCurrent();
}

void LangFrame::_markCurrent() {
    auto* list = ui().Find<D_ListBox>(kList);
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls button = Controls(list->Data(index)).In("ItemCanvs");
        const bool current = index + 1 == g_Lang;
        button.SetImage("ImgBkg", current ? kCurrentLook : kOtherLook);
        // The current language takes no taps, so it cannot be chosen again.
        if (button.Root()) button.Root()->SetTouchEnable(!current);
    }
}

void LangFrame::_langClick(D_Control* sender) {
    PlayClick();
    const auto language = static_cast<uint8_t>(sender->getTag());
    if (g_bAmazonLanguage) g_Lang = language;
    GameLogic::Instance()->LangChange(language);
    // LangChange runs first, and the rows are repainted only if the frame still exists after it.
    if (m_pFrame) _markCurrent();
}

void LangFrame::_closeClick() {
    PlayClick();
    Close();
}

/*
 * Explains each tutorial step before it runs and then hands control to it. _initData takes the
 * current step from StepManager and shows the begin page if that step is ready, the end page if
 * not. The Next button turns a page or closes the screen, after which the step begins or
 * StepManager moves on. The three screens share this base and differ in layout, texts and paging,
 * while their counters run on from 1/5 to 5/5.
 */
#include "UI/Guide/GuideStepFrame.h"

#include <map>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Data/Records/Language.h"
#include "Data/StaticDB.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "UI/Guide/GuideFrameCartoon.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{111};
constexpr TextId kNext{103003};
constexpr TextId kPracticeWon{103001};
constexpr TextId kBarracksFull{103002};
constexpr TextId kNoSecondText{0};
// The pages of the tutorial's steps, two texts each.
constexpr TextId kPracticeCamp{101}, kPracticeMarch{102};
constexpr TextId kPracticeSpells{103}, kPracticeRaze{104};
constexpr TextId kBarracksIntro{105}, kBarracksTrain{106};
constexpr TextId kDungeonsIntro{107}, kDungeonsOpen{108};
constexpr TextId kDungeonWin{109}, kCityYours{110};
constexpr const char* kLanguageButton = "CanvasContent.LangCanvs";

// The language after the current one in the list, round to the first: with two languages, the other.
const T_LangInfo* NextLanguage() {
    const std::map<uint8_t, T_LangInfo>& languages = StaticDB::Instance()->GetLanguages();
    // With fewer than two languages there is nothing to switch to, and null hides the button.
    if (languages.size() < 2) return nullptr;
    // upper_bound finds the first id above the current one. With ids 1 and 3, language 1 leads to
    // 3, and 3 reaches the end and wraps round to 1.
    const auto next = languages.upper_bound(g_Lang);
    return &(next != languages.end() ? next : languages.begin())->second;
}

}  // namespace

GuideStepFrame::GuideStepFrame(std::string layoutFile) : BaseFrame(std::move(layoutFile), {.centered = true, .mutex = true}) {}

void GuideStepFrame::Show() {
    // An alert, such as a lost link or a ban, stays in front: the step's next check shows the screen.
    if (IsShow() || IsShown(AlertFrame::m_pThis)) return;
    BaseFrame::Show();
}

void GuideStepFrame::Close(bool animate) {
    BaseFrame::Close(animate);
}

void GuideStepFrame::_initUI() {
    BaseFrame::_initUI();
    const Controls view = ui();
    m_baseCanvas = view.Find<D_Canvas>("GuideFrameBase.CanvasMain");
    // Without the base canvas nothing is bound and the labels stay null, so later uses test them.
    if (!m_baseCanvas) return;
    m_nextBtn = view.OnClick("CanvasContent.StepBtn", this, &GuideStepFrame::onNextClick);
    m_titleLabel = Controls(m_baseCanvas).Find<D_Label>("TitleLabel");
    m_counterLabel = Controls(m_baseCanvas).Find<D_Label>("NumLabel");
    if (m_counterLabel) m_counterLabel->setVisible(true);
}

void GuideStepFrame::_setText() {
    BaseFrame::_setText();
    ui().SetTextId("CanvasContent.StepBtn.Label", kNext);
}

void GuideStepFrame::_initData() {
    BaseFrame::_initData();
    m_step = StepManager::Instance()->GetCurStep();
    if (m_titleLabel) ui().SetTextId("GuideFrameBase.CanvasMain.TitleLabel", kTitle);
}

// A missing step counts as not ready, which selects the end page.
bool GuideStepFrame::_stepReady() const {
    return m_step && m_step->IsReady();
}

void GuideStepFrame::_beginOrMoveOn() {
    // Kept in a local so that nothing after Close depends on the frame's member.
    Step* step = m_step;
    Close(true);
    // Readiness is asked again at the click, since it may have changed while the page was being
    // read.
    if (step && step->IsReady()) return step->stepBegin();
    StepManager::Instance()->StepNext();
}

void GuideStepFrame::_showPage(const char* page, bool shown) {
    ui().SetVisible(std::string("CanvasContent.") + page, shown);
}

bool GuideStepFrame::_pageShown(const char* page) const {
    const D_Control* canvas = ui().FindOptional(std::string("CanvasContent.") + page);
    // A layout without the page counts as not showing it.
    return canvas && canvas->isVisible();
}

void GuideStepFrame::_setCounter(const char* counter) {
    if (m_counterLabel) m_counterLabel->SetText(counter);
}

void GuideStepFrame::_fillPage(const char* page, TextId top, TextId bottom) {
    const Controls canvas = ui().In(std::string("CanvasContent.") + page);
    canvas.SetTextId("Label_1", top);
    if (bottom != kNoSecondText) canvas.SetTextId("Label_2", bottom);
    // A page with one text hides its second label, so whatever the layout put there stays out of
    // sight.
    canvas.SetVisible("Label_2", bottom != 0);
}

// ---- Before the first dungeon battle

GuideFrameDungen* GuideFrameDungen::m_pThis = nullptr;

GuideFrameDungen* GuideFrameDungen::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameDungen::GuideFrameDungen() : GuideStepFrame("GuideStep_1.xml") {}

void GuideFrameDungen::Show() {
    // The base would also return here, but the test after it would then find the screen shown and
    // start the pictures a second time.
    if (IsShow()) return;
    GuideStepFrame::Show();
    // The base may have declined because of an alert, and then the pictures must not open either.
    if (IsShow() && IsHalvexVersion()) GuideFrameCartoon::Instance()->Show();
}

void GuideFrameDungen::_initUI() {
    GuideStepFrame::_initUI();
    ui().OnClick(kLanguageButton, this, &GuideFrameDungen::_languageClicked);
}

void GuideFrameDungen::_setText() {
    GuideStepFrame::_setText();
    _fillPage("CanvasBegin", kPracticeCamp, kPracticeMarch);
    _fillPage("CanvasBegin_1", kPracticeSpells, kPracticeRaze);
    _fillPage("CanvasEnd", kPracticeWon, kNoSecondText);
}

void GuideFrameDungen::_initData() {
    GuideStepFrame::_initData();
    // The frame may be opened again after being left on its second page, so that page is hidden
    // each time.
    _showPage("CanvasBegin_1", false);
    const bool ready = _stepReady();
    _showPage("CanvasBegin", ready);
    _showPage("CanvasEnd", !ready);
    if (ready) _setCounter("1/5");
    _showLanguage();
}

void GuideFrameDungen::_showLanguage() {
    // Once the step is no longer ready, the screen shows its end page and offers no language.
    const T_LangInfo* next = _stepReady() ? NextLanguage() : nullptr;
    ui().SetVisible(kLanguageButton, next != nullptr);
    if (!next) return;
    const Controls button = ui().In(kLanguageButton);
    button.SetText("NameLabel", next->Name);
    if (!next->Icon.empty()) button.SetImage("ImgBk", next->Icon);
    button.SetVisible("ImgBk", !next->Icon.empty());
}

void GuideFrameDungen::_languageClicked(D_Control*) {
    PlayClick();
    // Worked out again at the click, so it follows the language in use at that moment.
    if (const T_LangInfo* next = _stepReady() ? NextLanguage() : nullptr)
        GameLogic::Instance()->SwitchLanguageInPlace(next->Id);
}

void GuideFrameDungen::onNextClick(D_Control*) {
    // The first click turns to the second page and the next one begins the step. On the end page
    // this test fails, so a single click moves on.
    if (_pageShown("CanvasBegin")) {
        _showPage("CanvasBegin", false);
        _showPage("CanvasBegin_1", true);
        _setCounter("2/5");
        return;
    }
    _beginOrMoveOn();
}

// ---- Before the barracks

GuideFrameBarracks* GuideFrameBarracks::m_pThis = nullptr;

GuideFrameBarracks* GuideFrameBarracks::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameBarracks::GuideFrameBarracks() : GuideStepFrame("GuideStep_2.xml") {}

void GuideFrameBarracks::_setText() {
    GuideStepFrame::_setText();
    _fillPage("CanvasBegin", kBarracksIntro, kBarracksTrain);
    _fillPage("CanvasEnd", kBarracksFull, kNoSecondText);
}

void GuideFrameBarracks::_initData() {
    GuideStepFrame::_initData();
    const bool ready = _stepReady();
    _showPage("CanvasBegin", ready);
    _showPage("CanvasEnd", !ready);
    if (ready) _setCounter("3/5");
}

void GuideFrameBarracks::onNextClick(D_Control*) {
    // Either page stands alone here, so one click is enough.
    _beginOrMoveOn();
}

// ---- Before the dungeon map

GuideFrameDungenSelect* GuideFrameDungenSelect::m_pThis = nullptr;

GuideFrameDungenSelect* GuideFrameDungenSelect::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameDungenSelect::GuideFrameDungenSelect() : GuideStepFrame("GuideStep_3.xml") {}

void GuideFrameDungenSelect::_setText() {
    GuideStepFrame::_setText();
    _fillPage("CanvasBegin", kDungeonsIntro, kDungeonsOpen);
    _fillPage("CanvasEnd", kDungeonWin, kCityYours);
}

void GuideFrameDungenSelect::_initData() {
    GuideStepFrame::_initData();
    const bool ready = _stepReady();
    _showPage("CanvasBegin", ready);
    _showPage("CanvasEnd", !ready);
    _setCounter(ready ? "4/5" : "5/5");
}

void GuideFrameDungenSelect::onNextClick(D_Control*) {
    // In this edition both pages are read in a row, 4/5 then 5/5, although the step has not been
    // played.
    if (IsHalvexVersion()) {
        if (_pageShown("CanvasBegin")) {
            _showPage("CanvasBegin", false);
            _showPage("CanvasEnd", true);
            _setCounter("5/5");
            return;
        }
        Step* step = m_step;
        Close(true);
        // The step is marked finished without having begun, and only then does StepManager go to
        // the next.
        if (step) step->stepFinished();
        StepManager::Instance()->StepNext();
        return;
    }
    _beginOrMoveOn();
}

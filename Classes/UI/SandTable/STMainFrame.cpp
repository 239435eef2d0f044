/*
 * Runs the map's HUD from the PuzzlePlayer, which each method looks up anew because it may not
 * exist, and turns taps into moves, requests and other screens. Update redraws the clocks at each
 * tick, while _updateInfo redraws level, experience and stamina when the frame is shown or told of
 * a change. For the selected field, RefreshTipBtn has the functions gathered in m_shown and
 * _layOut places their buttons in that order. A tap goes through _tipBtnUp to _tipBtnAnimEnd,
 * which knows the function by its canvas's tag. m_shown must be emptied before a new set is
 * gathered, and the animation callbacks read it to see what is still wanted.
 */
#include "UI/SandTable/STMainFrame.h"

#include <cmath>

#include "App/AudioManager.h"
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/ScreenUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB.h"
#include "Data/StaticDB_ST.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STL_EventInfoFrame.h"
#include "UI/SandTable/STL_SrResBuildFrame.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UI/SandTable/ST_EventShopFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UI/SandTable/SandTableMonsterFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

using namespace engine::actions;
using enum E_ST_BtnFuncType;

namespace {

constexpr const char* kRow = "ButtomCanvas";
constexpr const char* kTip = "CanvasTip";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kExp = "SpExpCanvs";
constexpr const char* kSp = "SpPropsCanvs";
constexpr const char* kAddExp = "SpExpCanvs.LabelAddExp";
constexpr const char* kBosses = "CanvasBosses";
constexpr const char* kShop = "CanvasShop";
constexpr const char* kUpgradeCost = "UpgradeCanvas.NumLabel";
constexpr TextId kTeams{34288};
constexpr TextId kTopLevel{34148};
constexpr TextId kNoHero{34343};
constexpr TextId kOpenChest{36155};
constexpr TextId kUnknown{34430};
constexpr TextId kEnter{59};
constexpr const char* kChestImage = "ui/res/main/s_box.png";
constexpr const char* kUnknownImage = "ui/res/smain/unknown.png";
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};
constexpr float kGap = 0.05f;  // of a button's width, between two buttons

struct ButtonLook {
    const char* name;
    TextId caption;  // 0: a word of its own
    const char* word;
};

// The key also becomes the canvas's tag in _setBtnFunc, and a canvas is found by the name given
// here, so a name must match the layout. With a caption of 0, _setText writes the word instead.
const std::map<E_ST_BtnFuncType, ButtonLook> kButtons = {
    {Info, {"InfoBtn", 51, nullptr}},        {Move, {"MoveBtn", 34360, nullptr}},
    {Collect, {"CollectBtn", 54, nullptr}},  {Attack, {"AttackBtn", 16, nullptr}},
    {Upgrade, {"UpgradeBtn", 52, nullptr}},  {Build, {"BuildBtn", 0, "Building"}},
    {HeroIn, {"HeroInBtn", 34130, nullptr}}, {Exchange, {"ExchangeBtn", 0, "Exchange"}},
    {Function, {"FunctionBtn", 0, "Func"}},
};

// May be null, so callers test the result; _showFieldTipBtn relies on the test RefreshTipBtn has
// made.
PuzzlePlayer* Table() {
    return PuzzlePlayer::Existing();
}

}  // namespace

STMainFrame* STMainFrame::m_pThis = nullptr;

STMainFrame* STMainFrame::Instance() {
    return GlobalFrame(m_pThis);
}

STMainFrame::STMainFrame() : STPlayerInfoFrame("stmain.xml") {
    FrameManager::Instance()->AddTopListener(this, [this](E_TopChange change, const BaseFrame* screen) {
        // A message box leaves the buttons and the tip standing; another screen that opens over
        // the map takes both away at once.
        if (change == E_TopChange::Opened && IsShow() && screen != this && screen != MsgInfoFrame::m_pThis) {
            ResetControl();
        }
        // Chooses the buttons again for the field still selected, or hides them when there is none
        // or a popup remains.
        if (change == E_TopChange::Closed) RefreshTipBtn(false);
    });
    NC::AddListener(NC::Cmd::SandTableBossOpened, this, &STMainFrame::OpenBoss);
    NC::AddListener(NC::Cmd::SandTableBossChanged, this, &STMainFrame::RefreshBoss);
}

// at() throws for a function without an entry in kButtons, so a new enum value needs an entry
// there before it is passed here.
Controls STMainFrame::_button(E_ST_BtnFuncType button) const {
    return ui().In(kRow).In(kButtons.at(button).name);
}

void STMainFrame::_initUI() {
    STPlayerInfoFrame::_initUI();
    const Controls view = ui();
    const Controls attributes = view.In("AttrCanvs");
    // The last argument comes back as the sender's tag, from which _essenceTipClick takes the kind
    // of tip.
    attributes.OnClick("RedCrystalCanvs.Image", this, &STMainFrame::_essenceTipClick, ST_TIP_RED);
    attributes.OnClick("BlueCrystalCanvs.Image", this, &STMainFrame::_essenceTipClick, ST_TIP_BLUE);
    view.In(kExp).OnClick("BtnImg", this, &STMainFrame::_levelTipClick);
    view.In(kSp).OnClick("BtnImg", this, &STMainFrame::_spImgClick);
    view.In(kSp).OnClick("ImageAdd", this, &STMainFrame::_spImgClick);
    view.OnClick("TeamCanvas", this, &STMainFrame::_teamBtnClick);
    view.OnClick("HomeBtn", this, &STMainFrame::_homeBtnClick);
    SpreadShade(view.Find(kShade), *GetFrame());
    view.SetImage(kShade, "ui/res/shade.png");
    view.OnClick(kShade, this, &STMainFrame::_hideTip);
    view.In(kTip).OnClick("CloseImg", this, &STMainFrame::_hideTip);
    view.In(kBosses).OnClick("CanvasBoss_0", this, &STMainFrame::_bossBtnClick);
    view.OnClick(kShop, this, &STMainFrame::_showShopClick);
    // Taken before the label has ever moved. The animation shifts it by 20 and does not bring it
    // back, so _playUpdateExpAnim starts from this point each time.
    if (D_Control* label = view.Find(kAddExp)) m_addExpStart = label->getPosition();
    _setBtnFunc();
    view.SetVisible(kRow, false);
}

void STMainFrame::_setBtnFunc() {
    m_buttons.clear();
    for (const auto& [function, look] : kButtons) {
        D_Control* canvas = _button(function).Root();
        // A canvas that the layout lacks gets neither a tag nor a click handler.
        if (!canvas) continue;
        m_buttons[function] = canvas;
        // This tag links a canvas to its function: _tipBtnAnimEnd looks for it on the way up from
        // the tapped image, and _tipBtnShowCallback compares it with the last button shown.
        canvas->setTag(static_cast<int>(function));
        _button(function).OnClick("", this, &STMainFrame::_tipBtnUp);
    }
}

void STMainFrame::_initData() {
    STPlayerInfoFrame::_initData();
    const Controls view = ui();
    view.In(kSp).SetVisible("LabelTime", false);
    view.SetVisible(kAddExp, false);
    // -1 means that no experience has been drawn yet, so the first figure is recorded without a
    // "+" animation. With 0 here, a player who has 500 would see "+500" on entering.
    view.SetTag(kAddExp, -1);
    view.SetVisible(kBosses, false);
    _hideTip();
    OpenBoss(false);
    RefreshHeroTeamNum();
}

void STMainFrame::_setText() {
    STPlayerInfoFrame::_setText();
    ui().In("TeamCanvas").SetTextId("Label", kTeams);
    for (const auto& [function, look] : kButtons) {
        const Controls button = _button(function);
        look.caption ? button.SetTextId("NameLabel", look.caption) : button.SetText("NameLabel", look.word);
        if (auto* label = button.Find<D_Label>("NameLabel")) setLabelBoarder(label);
    }
}

void STMainFrame::Show() {
    STPlayerInfoFrame::Show();
    // _updateInfo does nothing without m_pFrame, so it comes after the base class's Show.
    _updateInfo();
    StepManager::Instance()->OnShowLostRealmFrame();
}

void STMainFrame::Close(bool) {
    if (!IsShow()) return;
    // The reset comes first, while the controls are still there to be stopped and hidden. The
    // animation a caller asks for is ignored: the base class is given false.
    ResetControl();
    STPlayerInfoFrame::Close(false);
}

bool STMainFrame::onBackMenuClick() {
    if (!IsShow()) return STPlayerInfoFrame::onBackMenuClick();
    // Back works in steps: an open tip is closed first, and the next press acts as a tap on the
    // home button. That press counts as handled even when the table refuses to go home at the
    // moment.
    if (_isTipShown()) {
        _hideTip();
        return true;
    }
    if (D_Control* home = ui().Find("HomeBtn"); home && home->IsVisibleEx()) {
        _homeBtnClick();
        return true;
    }
    return STPlayerInfoFrame::onBackMenuClick();
}

// ---- The periodic update and the figures

void STMainFrame::Update(float) {
    PuzzlePlayer* table = Table();
    if (!IsShow() || !table) return;
    const Controls view = ui();
    const float restore = table->GetSPRestoreTime();
    // Only a negative time means that no clock runs. Otherwise the time is rounded up, so 0.2
    // shows as 1, and the label stays hidden once stamina has reached the level's MaxSP.
    if (restore >= 0) {
        const T_STL_LevelExp* level = StaticDB_ST::Instance()->GetSTLvlInfo(table->GetLevel());
        view.In(kSp).SetText("LabelTime", FormateTimeTrim(static_cast<int64_t>(std::ceil(restore)), 2));
        view.In(kSp).SetVisible("LabelTime", level && table->GetSP() < level->MaxSP);
    } else {
        view.In(kSp).SetVisible("LabelTime", false);
    }
    // The remaining time alone decides here: 0.3 is rounded up and shows as 1, and at 0 the canvas
    // goes.
    const float boss = table->GetBossTime();
    if (boss > 0) {
        view.In(kBosses)
            .In("CanvasBoss_0")
            .SetText("LabelNum", FormateTime(static_cast<int64_t>(std::ceil(boss)), E_FormateTimeType::Second));
        view.SetVisible(kBosses, true);
    } else {
        view.SetVisible(kBosses, false);
    }
    const float shop = GetMainPlayer()->GetSTShopRemainTime();
    view.SetVisible(kShop, shop > 0);
    if (shop > 0)
        view.In(kShop).SetText("Label", FormateTime(static_cast<int64_t>(std::ceil(shop)), E_FormateTimeType::Second));
}

void STMainFrame::UpdateSTInfo() {
    if (!IsShow()) return;
    _updateInfo();
    // The cost colours and the offered functions depend on figures that may just have changed, so
    // a visible row is built again, without its entrance.
    if (IsRefreshTipBtnShow()) RefreshTipBtn(false);
}

void STMainFrame::_updateInfo() {
    PuzzlePlayer* table = Table();
    if (!table || !m_pFrame) return;
    const Controls exp = ui().In(kExp);
    const int level = table->GetLevel();
    exp.SetText("Label", Format("%u", static_cast<unsigned>(level)));
    const StaticDB_ST* rules = StaticDB_ST::Instance();
    // Experience is a running total, and the bar shows the part within the level. If this level
    // starts at 100 and the next at 250, a total of 180 reads 80/150. The top level has no next
    // threshold, so it gets a fixed text and a full bar.
    if (level < rules->GetMaxLevel()) {
        const int low = rules->GetSTLExpByLvl(static_cast<uint8_t>(level));
        const int high = rules->GetSTLExpByLvl(static_cast<uint8_t>(level + 1));
        const int have = table->GetExp();
        exp.SetText("MaxTip", Format("%d/%d", have - low, high - low));
        // Gets the running total and not the part within the level, so a gain that crosses a level
        // is still a plain difference: from 240 to 260 is +20.
        _playUpdateExpAnim(have);
        exp.SetProgress("Pro", have - low, high - low);
    } else {
        exp.SetTextId("MaxTip", kTopLevel);
        exp.SetProgress("Pro", 100, 100);
    }
    if (const T_STL_LevelExp* record = rules->GetSTLvlInfo(static_cast<uint8_t>(level))) {
        const Controls sp = ui().In(kSp);
        sp.SetText("Label", Format("%d/%d", table->GetSP(), static_cast<int>(record->MaxSP)));
        sp.SetVisible("ImageAdd", table->GetSP() < record->MaxSP);
        // Stamina may exceed the maximum: 130 of 100 is written out in full, while the bar is held
        // at 100.
        sp.SetProgress("Pro", std::min<int>(table->GetSP(), record->MaxSP), record->MaxSP);
        STPlayerInfoFrame::UpdatePlayerInfoData(E_UpdatePlayerType::BlueEssence, false);
        STPlayerInfoFrame::UpdatePlayerInfoData(E_UpdatePlayerType::RedEssence, false);
    }
}

void STMainFrame::_playUpdateExpAnim(int exp) {
    auto* label = ui().Find<D_Label>(kAddExp);
    if (!label) return;
    // The label's tag keeps the total drawn last and is replaced before the early returns, so each
    // call compares with the one before. From 100 to 130 shows "+30"; an equal or lower total
    // shows nothing new.
    const int last = label->getTag();
    label->setTag(exp);
    if (last == -1) return label->setVisible(false);
    if (exp <= last) return;
    // A second gain can arrive while the first still rises and fades. Unless position and opacity
    // are put back, it would start too high and half transparent.
    label->stopAllActions();
    label->setOpacity(255);
    label->setPosition(m_addExpStart);
    label->setVisible(true);
    label->SetText(Format("+%d", exp - last));
    label->runAction(spawn({moveBy(0.6f, {0, 20}), fadeOut(1)}));
    if (D_Control* icon = ui().In(kExp).Find("BtnImg")) {
        // Same precaution for the icon: scaleBy multiplies the present scale, so starting from a
        // half-finished 1.2 would swell it to 1.56.
        icon->stopAllActions();
        icon->setScale(1);
        icon->setOpacity(255);
        icon->runAction(sequence({scaleBy(0.2f, 1.3f), scaleTo(0.2f, 1)}));
    }
}

void STMainFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {
    STPlayerInfoFrame::UpdatePlayerInfoData(changed, animate);
}

void STMainFrame::RefreshHeroTeamNum() {
    if (!IsShow()) return;
    ui().In("TeamCanvas")
        .SetText("Label",
                 Format("%s%d", GetTextInfo(kTeams), CHeroTeamMgr::Instance()->GetEnableTeamId(EType_Team::SandTable)));
}

void STMainFrame::OnDeployTeam() {
    _teamBtnClick();
}

// ---- The boss

void STMainFrame::OpenBoss(bool) {
    PuzzlePlayer* table = Table();
    if (!IsShow() || !table) return;
    const MSG_RESP_SANDTABLEADVANCEDEVENT& boss = table->GetAdvancedEvent();
    ui().SetVisible(kBosses, boss.bossId != 0 && table->GetBossTime() != 0 && boss.bossHp != 0);
}

void STMainFrame::RefreshBoss() {
    PuzzlePlayer* table = Table();
    const D_Control* bosses = m_pFrame ? ui().Find(kBosses) : nullptr;
    // Works only on a canvas that is already visible, so this call can take the boss away but
    // never bring it in; that is left to OpenBoss and Update.
    if (!IsShow() || !table || !bosses || !bosses->IsVisibleEx()) return;
    ui().SetVisible(kBosses, table->GetAdvancedEvent().bossId != 0 && table->GetBossTime() != 0);
}

// ---- The field's buttons

bool STMainFrame::IsRefreshTipBtnShow() const {
    const D_Control* row = m_pFrame ? ui().Find(kRow) : nullptr;
    return row && row->IsVisibleEx();
}

void STMainFrame::RefreshTipBtn(bool animate) {
    if (!IsShow()) return;
    PuzzlePlayer* table = Table();
    SandTableField* field = table ? table->GetSelectedField() : nullptr;
    // A popup sends the buttons away though the field stays selected; the listener in the
    // constructor calls this again when a screen closes, which brings them back.
    if (field && !FrameManager::Instance()->IsShowPop()) return _showFieldTipBtn(field, animate);
    _hideTipBtn(true);
    _hideTip();
}

void STMainFrame::ResetControl() {
    if (!m_pFrame) return;
    // Leaves the table's selection untouched, so a later RefreshTipBtn can offer the same field
    // again.
    _hideTipBtn(false);
    _hideTip();
}

void STMainFrame::_showFieldTipBtn(SandTableField* field, bool animate) {
    if (!field || !field->GetNode()) return;
    // Empties m_shown before the functions below append to it; otherwise the last field's buttons
    // would join the new ones. It also means that a field that is not completed ends with the row
    // hidden.
    _hideTipBtn(false);
    if (!field->IsCompleted()) return;
    std::list<_Pos> path;
    const Controls move = _button(Move);
    switch (Table()->MeasureMovePath(field, path)) {
        case PuzzlePlayer::kMoveHere: _showSamePosTipBtn(field); break;
        case PuzzlePlayer::kMoveOk:
        case PuzzlePlayer::kMoveTooFar: {
            // The length of the path is its price in stamina. Even a field too far away keeps its
            // Move button: a path of 5 with 3 stamina shows a red 5, and the tap then leads to
            // buying stamina.
            const bool enough = Table()->GetSP() >= static_cast<int>(path.size());
            move.SetText("NumLabel", Format("%d", static_cast<int>(path.size())));
            // Kept as a number for _tipBtnAnimEnd, which checks the stamina again at the tap.
            move.SetTag("NumLabel", static_cast<int>(path.size()));
            move.SetColor("NumLabel", enough ? kWhite : kRed);
            _showPathOKTipBtn(field);
            break;
        }
        // Other results add no function, yet _layOut still runs and shows the row, with a title if
        // the field has one.
        default: break;
    }
    _layOut(field, animate);
}

void STMainFrame::_showPathOKTipBtn(SandTableField* field) {
    if (field->IsRes()) {
        // The order of the pushes is the order on screen, left to right. A resource field at level
        // 0 offers just Move; from level 1 it gets Info, Move, Upgrade unless at the top level,
        // and Collect.
        if (field->GetLvl() > 0) m_shown.push_back(Info);
        m_shown.push_back(Move);
        if (field->GetLvl() > 0) {
            if (!field->IsMaxLvl()) {
                m_shown.push_back(Upgrade);
                _showUpgradeInfo(field);
            }
            m_shown.push_back(Collect);
        }
    } else if (field->IsSRRes()) {
        m_shown.insert(m_shown.end(), {Info, Move});
        if (field->IsOwer() || field->GetGainresFlag()) m_shown.push_back(Collect);
    } else if (field->IsEvent() || field->IsMonster() || field->IsFunc() || field->IsOriginalPoint()) {
        m_shown.push_back(Move);
    }
}

void STMainFrame::_showSamePosTipBtn(SandTableField* field) {
    if (field->IsRes()) {
        // Without a building level there is nothing to do on the spot, and Move makes no sense
        // where the team already stands.
        if (field->GetLvl() == 0) return;
        m_shown.push_back(Info);
        if (!field->IsMaxLvl()) {
            m_shown.push_back(Upgrade);
            _showUpgradeInfo(field);
        }
        m_shown.push_back(Collect);
    } else if (field->IsSRRes()) {
        m_shown.push_back(Info);
        // Attack is offered only from here, so the team must stand on the field first; from afar
        // the same field gives Info and Move.
        if (!field->IsOwer()) m_shown.push_back(Attack);
        if (field->IsOwer() || field->GetGainresFlag()) m_shown.push_back(Collect);
    } else if (field->IsEvent()) {
        // An active event is a chest to open. An inactive one may still carry an advanced event,
        // which then decides the button.
        field->IsActive() ? _showFunction(kChestImage, kOpenChest) : _showAdvancedFunction(field);
    } else if (field->IsMonster()) {
        field->IsActive() ? m_shown.push_back(Attack) : _showAdvancedFunction(field);
    } else if (field->IsFunc()) {
        _showFunction(nullptr, kEnter);
    }
}

void STMainFrame::_showAdvancedFunction(SandTableField* field) {
    switch (field->GetAdvancedEvent()) {
        case SandTableField::kTrigger: return _showFunction(kUnknownImage, kUnknown);
        case SandTableField::kChest: return _showFunction(kChestImage, kOpenChest);
        // Other kinds add no button.
        default: return;
    }
}

void STMainFrame::_showFunction(const char* image, int text) {
    const Controls button = _button(Function);
    if (image) button.SetImage("BtnImage", image);
    button.SetTextId("NameLabel", TextId(text));
    m_shown.push_back(Function);
}

void STMainFrame::_showUpgradeInfo(SandTableField* field) {
    const T_STL_BuildInfo* building = field->GetBuildInfo();
    if (!building || !field->GetLvlInfo()) return;
    // The price belongs to the level to be reached: a field at level 2 shows the UpGold of level
    // 3. Without such a record the price is not touched.
    const T_STL_BuildLvlInfo* next =
        StaticDB::Instance()->GetBuildSTLLvlInfo(building->Id, static_cast<uint8_t>(field->GetLvl() + 1));
    if (!next) return;
    const Controls button = _button(Upgrade);
    button.SetText(kUpgradeCost, Format("%d", Grouped{next->UpGold}));
    button.SetColor(kUpgradeCost,
                    GetMainPlayer()->GetRedEssence() < static_cast<uint32_t>(next->UpGold) ? kRed : kWhite);
}

void STMainFrame::_layOut(SandTableField* field, bool animate) {
    const Controls view = ui();
    D_Control* row = view.Find(kRow);
    D_Control* sample = _button(Info).Root();
    if (!row || !sample) return;
    const int width = sample->Width();
    const auto count = static_cast<int>(m_shown.size());
    // Every slot is as wide as the Info button plus its gap, whatever the button's own width. In a
    // view of 1000 with three buttons of 100, the row takes 315 and starts at x 342; the next ones
    // stand at 447 and 552.
    int x = static_cast<int>((view.Root()->Width() - count * width * (1 + kGap)) * 0.5);
    const int y = static_cast<int>(row->Height() * kGap);
    for (int index = 0; index < count; ++index) {
        D_Control* button = m_buttons[m_shown[index]];
        if (!button) continue;
        button->stopAllActions();
        button->setVisible(true);
        const auto height = static_cast<float>(button->Height());
        if (animate) {
            // Starts below the edge and overshoots. From -height the moves add y + height + 10,
            // then -20, then 10, which ends exactly at y, so a change to one of them must be
            // balanced in the others. Each further button takes 0.02 longer, so they land from
            // left to right.
            button->setPosition({static_cast<float>(x), -height});
            button->runAction(
                sequence({moveBy(0.12f + 0.02f * index, {0, y + height + 10}), moveBy(0.007f, {0, -20}),
                          moveBy(0.007f, {0, 10}), call([this, button] { _tipBtnShowCallback(button); })}));
        } else {
            button->setPosition({static_cast<float>(x), static_cast<float>(y)});
        }
        x = static_cast<int>(x + width + width * kGap);
    }
    const T_STL_BuildInfo* building = field->GetBuildInfo();
    // Fields without a title get an empty text, so the name of the last building does not linger.
    const bool titled = (field->IsRes() || field->IsSRRes()) && building && field->GetLvl() > 0;
    view.In(kRow).SetVisible("ButtomTitleLabel", titled);
    WriteOnItsPlate(view.In(kRow), "ButtomTitleLabel", "ButtomTitleBack",
                    titled ? Format("%sLV%d", GetTextInfo(building->NameId), field->GetLvl()) : std::string());
    row->setVisible(true);
}

void STMainFrame::_tipBtnShowCallback(D_Control* button) {
    // The guide is checked once, when the last button of the row has landed: with Info and Move
    // shown, only Move's arrival counts. A row laid out without animation does not come through
    // here.
    if (!m_shown.empty() && button->getTag() == static_cast<int>(m_shown.back())) StepManager::Instance()->checkStep();
}

void STMainFrame::_hideTipBtn(bool animate) {
    D_Control* row = m_pFrame ? ui().Find(kRow) : nullptr;
    if (!row) return;
    // Emptied before the slide begins, so that _tipBtnHideCallback finds it empty and hides the
    // row, but leaves the row alone if it has been filled again.
    const std::vector<E_ST_BtnFuncType> leaving = std::exchange(m_shown, {});
    if (!animate) {
        row->setVisible(false);
        // Goes through all the buttons and not just the leaving ones, since some from an earlier
        // row may still be sliding out.
        for (const auto& [function, button] : m_buttons) {
            button->stopAllActions();
            button->setVisible(false);
        }
        return;
    }
    if (leaving.empty()) return row->setVisible(false);
    for (size_t index = 0; index < leaving.size(); ++index) {
        D_Control* button = m_buttons[leaving[index]];
        if (!button) continue;
        // The last button has the longest way in time, so its callback can hide the row for all:
        // three buttons take 0.05, 0.08 and 0.11 seconds.
        const bool last = index + 1 == leaving.size();
        button->stopAllActions();
        button->runAction(
            sequence({moveBy(0.05f + 0.03f * index,
                             {0, -static_cast<float>(static_cast<int>(row->Height() * 0.5 + button->Height()))}),
                      last ? call([this] { _tipBtnHideCallback(); }) : nullptr}));
    }
}

void STMainFrame::_tipBtnHideCallback() {
    if (m_shown.empty()) ui().SetVisible(kRow, false);
}

void STMainFrame::_tipBtnUp(D_Control* sender) {
    PlayClick();
    _tipBtnAnimEnd(Controls(sender).FindOptional("FrameImg"));
}

void STMainFrame::_tipBtnAnimEnd(D_Control* frameImg) {
    // Climbs from the image to the nearest canvas whose tag is a key of m_buttons. A canvas in
    // between with such a tag would be taken for the button; if none is found, the tap does
    // nothing.
    D_Control* canvas = frameImg ? frameImg->GetCanvas() : nullptr;
    while (canvas && !m_buttons.contains(static_cast<E_ST_BtnFuncType>(canvas->getTag()))) canvas = canvas->GetCanvas();
    PuzzlePlayer* table = Table();
    SandTableField* field = table ? table->GetSelectedField() : nullptr;
    if (!canvas || !field) return;
    // Move and Attack hide the buttons at once, even when the action itself is refused; the other
    // functions leave them standing.
    switch (static_cast<E_ST_BtnFuncType>(canvas->getTag())) {
        case Info:
            if (field->IsSRRes()) {
                RequestSandTableOwnerInfo(field->GetBaseID());
                STL_SrResBuildFrame::Instance()->Show(field);
            } else if (field->IsRes()) {
                STAlertFrame::Instance()->ShowFieldInfo(field);
            }
            return;
        case Move: {
            // The price comes from the tag that _showFieldTipBtn wrote; without the label it
            // counts as 0 steps.
            const int steps = _button(Move).Find("NumLabel") ? _button(Move).Find("NumLabel")->getTag() : 0;
            if (table->GetSP() < steps) {
                _spImgClick();
            } else if (table->IsOperateable()) {
                table->MoveTo(field);
            }
            return _hideTipBtn(false);
        }
        case Collect: table->GainResource(field, false); return;
        case Attack:
            if (field->IsSRRes()) {
                // A team id of 0 means that no team can go out, and the player is told so. With a
                // team but no record of the field's holder, no attack is sent.
                if (CHeroTeamMgr::Instance()->GetEnableHeroTeamId() == 0) {
                    Toast(kNoHero);
                } else if (const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record =
                               table->GetSandTablePvpFieldById(field->GetBaseID())) {
                    GetMainPlayer()->AttackSandTablePlayer(record->userId);
                }
            } else if (field->IsMonster() && GetMainPlayer()->GetBattleRequestInFlight() == 0) {
                // Reached only when no battle request is in flight, so a second tap during one
                // does not open the choice again.
                SandTableMonsterFrame::Instance()->SetMonsterTeamId(field->GetMonsterHeamId());
                SandTableMonsterFrame::Instance()->Show();
            }
            return _hideTipBtn(false);
        case Upgrade: STAlertFrame::Instance()->ShowUpgradeInfo(field); return;
        case Function:
            // An active event goes to its own frame before its advanced kind is looked at. After
            // that, events and monsters alike either send the trigger request or open the chest.
            if (field->IsEvent() && field->IsActive()) return STL_EventInfoFrame::Instance()->Show(field);
            if (!field->IsEvent() && !field->IsMonster()) return;
            if (field->GetAdvancedEvent() == SandTableField::kTrigger)
                RequestAdvancedEventTrigger(0, field->GetBaseID());
            if (field->GetAdvancedEvent() == SandTableField::kChest) ST_StreasureChestFrame::Instance()->Show();
            return;
        default: return;
    }
}

// ---- The other controls

void STMainFrame::_spImgClick() {
    PlayClick();
    if (PuzzlePlayer* table = Table()) table->BuySp(-1);
}

void STMainFrame::_teamBtnClick() {
    PlayClick();
    PuzzlePlayer* table = Table();
    // Taps are ignored while the table cannot be operated, though the click is still heard.
    if (table && table->IsOperateable()) CHeroTeamMgr::Instance()->GotoTeamSetting(EType_Team::SandTable, nullptr);
}

void STMainFrame::_homeBtnClick() {
    PlayClick();
    PuzzlePlayer* table = Table();
    if (table && table->IsOperateable()) table->ReturnHome();
}

void STMainFrame::_bossBtnClick() {
    PuzzlePlayer* table = Table();
    if (!table) return;
    // When both the id and the clock are 0, the boss is gone, and the tap removes the canvas
    // instead of opening the boss frame.
    if (table->GetAdvancedEvent().bossId == 0 && table->GetBossTime() == 0) return ui().SetVisible(kBosses, false);
    ST_BossFrame::Instance()->Show();
}

void STMainFrame::_showShopClick() {
    // The time may have run out since the last tick drew the shop, so it is checked again at the
    // tap.
    if (GetMainPlayer()->GetSTShopRemainTime() <= 0) return;
    ST_EventShopFrame::Instance()->Show();
}

// ---- The tip

void STMainFrame::_essenceTipClick(D_Control* sender) {
    _showTip(static_cast<ST_TIP_TYPE>(sender->getTag()));
}

void STMainFrame::_levelTipClick() {
    PlayClick();
    _showTip(ST_TIP_LEVEL);
}

bool STMainFrame::_isTipShown() const {
    const D_Control* tip = m_pFrame ? ui().Find(kTip) : nullptr;
    return tip && tip->IsVisibleEx();
}

void STMainFrame::_showTip(ST_TIP_TYPE kind) {
    const Controls view = ui();
    D_Control* shade = view.Find(kShade);
    D_Control* tip = view.Find(kTip);
    if (!shade || !tip) return;
    // The tip must stand above the shade: a tap on the shade closes it, and a shade on top would
    // cover the tip's own controls.
    shade->setZOrder(99);
    shade->setVisible(true);
    tip->setZOrder(100);
    tip->setVisible(true);
    // _hideTip may have stopped an earlier swell halfway, so the scale is put back before a new
    // one starts.
    tip->stopAllActions();
    tip->setScale(1);
    tip->runAction(Swell(kOpeningSwell));
    const Controls content = view.In(kTip);
    // The two canvases exclude each other: the essences share the one with an icon, and the level
    // has its own text.
    const bool essence = kind != ST_TIP_LEVEL;
    content.SetVisible("CanvasMain", essence);
    content.SetVisible("CanvasInfo", !essence);
    switch (kind) {
        case ST_TIP_BLUE:
            content.SetTextId("TitleLabel", 34345);
            content.In("CanvasMain").SetImage("ImgIcon", "ui/res/blueCrystal.png");
            content.In("CanvasMain").SetTextId("TipLabel", 34347);
            break;
        case ST_TIP_RED:
            content.SetTextId("TitleLabel", 34357);
            content.In("CanvasMain").SetImage("ImgIcon", "ui/res/redCrystal.png");
            content.In("CanvasMain").SetTextId("TipLabel", 34348);
            break;
        case ST_TIP_LEVEL:
            content.SetTextId("TitleLabel", 68);
            content.In("CanvasInfo").SetTextId("LabelTip", 34350);
            break;
    }
}

void STMainFrame::_hideTip() {
    if (!m_pFrame) return;
    ui().SetVisible(kShade, false);
    if (D_Control* tip = ui().Find(kTip)) {
        tip->stopAllActions();
        tip->setVisible(false);
    }
}

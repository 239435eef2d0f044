/*
 * Shows the tree of soldier kinds and the page of a single kind, and sends upgrades and speed-ups
 * to PayAlertFrame for payment. _initUI collects the kinds' canvases in m_kinds, _initData draws
 * the tree from them, and ShowSoldierInfo swaps the tree for a page that _reflashSoldierInfo
 * fills. Update rewrites the countdown through _setNeedTime, which relies on the m_upgradeMax that
 * _initData stored. m_shownId names the kind on the page and goes back to -1 on the return to the
 * tree, and Refresh compares it with the running upgrade to choose what to redraw.
 */
#include "UI/City/TrainingFrame.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/City/SoldierPages.h"
#include "UI/Guide/GuideFrameTraining.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Prices.h"

namespace {

namespace page = soldier_page;

constexpr TextId kUpgradeTime{1004};
constexpr TextId kTitle{10016};
constexpr TextId kFree{34556};
constexpr TextId kHint{60014};
constexpr TextId kLevel{60015};
constexpr TextId kLevels{60016};
constexpr TextId kRatiosTitle{60209};

constexpr int kUnlockedEffect = 20;
// A share of the badge's own height, by which it is set down from its kind's canvas.
constexpr float kBadgeDrop = 0.8f;
constexpr float kGainGap = 2;
// Sideways shift of the main figures at the highest level, before the UI scale.
constexpr float kFiguresAtTop = 30;
constexpr float kValueGap = 15;  // between a figure and its name, where the text runs from the right

constexpr const char* kKinds = "CanvasMain.CanvasSoldier";
constexpr const char* kBadge = "CanvasMain.CanvasTopUpgrade";
// This badge and the tree's hold controls of the same names, so _setNeedTime writes the same texts
// to both.
constexpr const char* kPageBadge = "CanvasInfo.InfoCanvsRight_Buttom.CanvasTopUpgrade";

Player& Me() {
    return *GetMainPlayer();
}

const T_SoldierLvlInfo* LevelRecord(int soldierId, int level) {
    return StaticDB::Instance()->GetSoldierLvlInfo(static_cast<uint8_t>(soldierId), static_cast<uint8_t>(level));
}

// The kind being upgraded, or -1 when none is; callers test for a value above 0.
int Upgrading() {
    return Me().IsUpgradingSoldier() ? Me().GetSoldierState().upgradingId : -1;
}

std::string TimeText(int64_t seconds) {
    return FormateTime(seconds, E_FormateTimeType::Second);
}

float UiScale() {
    return D_UI::Instance()->GetScale();
}

}  // namespace

TrainingFrame* g_pTrainingFrame = nullptr;

TrainingFrame* TrainingFrame::Instance() {
    return GlobalFrame(g_pTrainingFrame);
}

TrainingFrame::TrainingFrame() : FormBase("Training.xml", {.centered = true, .mutex = true}) {}

void TrainingFrame::Show() {
    FormBase::Show();
    ui().SetVisible("CanvasInfo", false);
    ui().SetVisible("BackImg", false);
    ui().SetVisible("CanvasMain", true);
    SetTitle(kTitle);
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameTraining::Instance());
}

bool TrainingFrame::_isInfoShown() const {
    const D_Control* info = ui().Find("CanvasInfo");
    return info && info->isVisible();
}

// On a kind's page, Back acts as a tap on "BackImg" and returns to the tree. From the tree it is
// left to the base form.
bool TrainingFrame::onBackMenuClick() {
    if (_isInfoShown()) {
        _btnClick(ui().Find("BackImg"));
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- Set-up

void TrainingFrame::_initUI() {
    FormBase::_initUI();
    m_kinds.clear();
    for (const auto& [id, soldier] : StaticDB::Instance()->GetSoldiers()) {
        // The layout names each canvas after the kind's id. A kind without a canvas is skipped, so
        // m_kinds holds just those that can be drawn, and the id passed as the tag is what
        // _kindClickEvt reads back.
        const std::string name = Format("Soldier_%d", soldier.Id);
        D_Control* canvas = OverShade(ui().In(kKinds).OnClick(name, this, &TrainingFrame::_kindClickEvt, soldier.Id));
        if (!canvas) continue;
        ui().In(kKinds).In(name).SetImage("ImgSoldier", soldier.Icon_s);
        m_kinds[soldier.Id] = canvas;
    }
    page::BindPictures(ui(), this, &TrainingFrame::_typeClickEvt, &TrainingFrame::_btnClick, OverShade);
    OverShade(ui().In(page::kRight).OnClick("UpgradeBtn", this, &TrainingFrame::_upgradeClickEvt));
    OverShade(ui().In(kPageBadge).OnClick("CanvasSpeed", this, &TrainingFrame::_upgradeClickEvt));
    OverShade(ui().In(kBadge).OnClick("CanvasSpeed", this, &TrainingFrame::_btnClick));
    OverShade(ui().OnClick("BackImg", this, &TrainingFrame::_btnClick));
    ui().SetVisible("CanvasPop", false);
}

void TrainingFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("CanvasMain.LabelTip", kHint);
    ui().In(page::kRatios).SetTextId("NameLabel", kRatiosTitle);
}

// ---- The tree

void TrainingFrame::_initData() {
    ui().SetVisible("CanvasPop", false);
    const int upgrading = Upgrading();
    m_upgradingId = upgrading;
    const bool running = upgrading > 0;
    if (running) {
        // The record of the present level holds the time needed to leave it, so this is the full
        // length of the running upgrade. It has to be stored before _setNeedTime, which measures
        // progress against it.
        const T_SoldierLvlInfo* level = LevelRecord(upgrading, Me().GetSoldierLevel(upgrading));
        m_upgradeMax = level ? level->UpgradeTime : 0;
        _setNeedTime(Me().GetSoldierState().upgradeSeconds);
    }
    D_Control* badge = ui().Find(kBadge);
    const auto kind = m_kinds.find(upgrading);
    const bool placed = running && badge && kind != m_kinds.end();
    ui().SetVisible(kBadge, placed);
    if (placed) {
        const D_Control* canvas = kind->second;
        // A canvas 120 wide and a badge 80 wide and 50 high give an offset of 20 across and -40 in
        // height, which centres the badge on its kind.
        badge->setPosition(canvas->getPosition() +
                           engine::Point((canvas->Width() - badge->Width()) / 2.f, -kBadgeDrop * badge->Height()));
    }

    for (const auto& [soldierId, canvas] : m_kinds) {
        const T_SoldierInfo* soldier = page::Info(soldierId);
        if (!soldier) continue;
        const Controls view(canvas);
        view.SetText("LabelName", GetTextInfo(soldier->NameId));
        const SoldierDepend* need = Me().CheckSoldierDepend(soldier);
        // A running upgrade dims every kind in the tree, the one being upgraded included, while a
        // missing requirement dims just its own.
        const bool dimmed = running || need;
        for (const char* part : {"ImgSoldier", "ImageLvl", "ImgBkg"}) view.SetGray(part, dimmed);
        ui().In(kKinds).Optional().SetGray(Format("ImageArrow_%d", soldierId), dimmed);
        if (need) {
            view.SetText("LabelTip", page::Requirement(*need));
            view.SetVisible("LabelTip", true);
            view.SetVisible("ImageLvl", false);
            view.SetVisible("LabelNum", false);
            continue;
        }
        const D_Control* number = view.Find("LabelNum");
        // The locked branch above hides the level number, so finding it hidden here tells that the
        // kind has come free since. The test has to come before the number is shown again below.
        // Earlier effects are stopped first because m_effects[0] is overwritten: when two kinds
        // come free in one pass, the later one keeps the effect.
        if (number && !number->isVisible()) {
            _stopEffects();
            if (D_Control* portrait = view.Find("ImgSoldier"))
                m_effects[0] = UIEffectPlayer::GetInstance()->PlayEffect(kUnlockedEffect, portrait);
        }
        view.SetVisible("LabelTip", false);
        view.SetVisible("ImageLvl", true);
        view.SetVisible("LabelNum", true);
        view.SetText("LabelNum", Format("%d", Me().GetSoldierLevel(soldierId)));
    }
}

// Writes the time left, the progress and the price of finishing now. With 600 seconds in all and
// 450.7 left, the fraction is dropped and the bar stands at 150 of 600. A price of 0 gems is
// written as a word instead of a number.
void TrainingFrame::_setNeedTime(float seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    const Controls badge = ui().In(kBadge);
    const int maximum = m_upgradeMax;
    // Both tests are needed: m_shownId can keep its kind when the form is closed from a page, and
    // the page may belong to a kind other than the one being upgraded.
    const bool onPage = _isInfoShown() && m_shownId == Upgrading();
    badge.SetText("LabelTotalNum", TimeText(whole));
    badge.SetProgress("ProUpgrade", maximum - static_cast<int>(whole), maximum);
    const int gems = Player::TimeExchange(static_cast<int>(whole));
    const std::string price = gems == 0 ? GetTextInfo(kFree) : Format("%d", Grouped{gems});
    const engine::Color3 colour = PriceColor(Me().GetCredit() >= gems);
    badge.SetText("CanvasSpeed.NumLabel", price);
    badge.SetColor("CanvasSpeed.NumLabel", colour);
    if (!onPage) return;
    const Controls pageBadge = ui().In(kPageBadge);
    pageBadge.SetText("LabelTotalNum", TimeText(whole));
    pageBadge.SetProgress("ProUpgrade", maximum - static_cast<int>(whole), maximum);
    pageBadge.SetText("CanvasSpeed.NumLabel", price);
    pageBadge.SetColor("CanvasSpeed.NumLabel", colour);
}

void TrainingFrame::Update(float) {
    if (IsShow() && Upgrading() > 0) _setNeedTime(Me().GetSoldierState().upgradeSeconds);
}

void TrainingFrame::Refresh() {
    if (!IsShow()) return;
    const int upgrading = Upgrading();
    // The upgrade belongs to the kind last shown, or both are -1 because nothing is running and
    // the tree is up. The page needs redrawing just when it is visible.
    if (upgrading == m_shownId) {
        _initData();
        if (_isInfoShown()) _reflashSoldierInfo();
        return;
    }
    _stopEffects();
    // m_upgradingId still holds what the last _initData saw. When an upgrade has just ended,
    // Upgrading() gives -1 while this still names the finished kind, so the change is noticed
    // here.
    if (_isInfoShown() || m_kinds.contains(m_upgradingId)) {
        _initData();
        _reflashSoldierInfo();
    }
    _initData();
}

// ---- A kind's page

void TrainingFrame::ShowSoldierInfo(int soldierId) {
    if (!IsShow()) return;
    ui().SetVisible("CanvasInfo", true);
    ui().SetVisible("BackImg", true);
    ui().SetVisible("CanvasMain", false);
    // The page has to be visible and its kind stored before the refill, because _setNeedTime
    // checks both before it writes to the page's badge.
    m_shownId = soldierId;
    _reflashSoldierInfo();
    ui().In(page::kLeft).In("AtrCanvs").SetTag("AtrNextImg", 0);
    page::ShowAttributeHalf(ui());
}

void TrainingFrame::_reflashSoldierInfo() {
    const T_SoldierInfo* soldier = m_shownId > 0 ? page::Info(m_shownId) : nullptr;
    const int level = Me().GetSoldierLevel(m_shownId);
    const T_SoldierLvlInfo* now = soldier ? LevelRecord(m_shownId, level) : nullptr;
    // Without a record the page keeps what it showed before.
    if (!now) return;
    const Controls right = ui().In(page::kRight);
    right.FillList("DefenseListBox", 0, [](Controls, int) {});
    // The number of level records is the highest level: with 5 records, level 5 has no next one,
    // and the gains and the upgrade button stay hidden.
    const int highest = static_cast<int>(soldier->Levels.size());
    const T_SoldierLvlInfo* next = level < highest ? LevelRecord(m_shownId, level + 1) : nullptr;
    const std::string& name = GetTextInfo(soldier->NameId);
    SetTitle(Format("%s %s", name,
                    next ? Format(GetTextInfo(kLevels), level, level + 1) : Format(GetTextInfo(kLevel), level)));
    const Controls left = ui().In(page::kLeft);
    left.SetText("NameLabel", name);
    left.SetImage("InfoImage", soldier->Icon);
    // The tip, the button and the countdown exclude one another, so all three are hidden here and
    // the branches below show one.
    right.SetVisible("TipLabel", false);
    right.SetVisible("UpgradeBtn", false);
    right.SetVisible("CanvasTopUpgrade", false);

    const Controls first = left.In("AtrCanvs.AtrCanvs_1");
    const bool arabic = IsArial();
    // Writes a figure and what the next level adds: 40 now and 46 then give "+ 6", or "6 +" in
    // Arabic. Without a next level `then` is ignored and the gain hidden.
    const auto show = [&](const char* value, const char* gain, int now, int then) {
        first.SetNumber(value, now);
        first.SetVisible(gain, next != nullptr);
        if (!next) return;
        first.SetText(gain, Format(arabic ? "%d +" : "+ %d", then - now));
        auto* number = first.Find<D_Label>(value);
        D_Control* added = first.Find(gain);
        if (!number || !added) return;
        // Beside the written figure: after it, or before it where the text runs from the right.
        const float written = number->getFontContentSize().width;
        // For a figure at 100 with 30 of written text, the gain starts at 132. In Arabic, with a
        // label 80 wide and a gain 20 wide, it starts at 128 and so ends at 148, 2 short of the
        // text.
        added->setPositionX(arabic ? number->getPositionX() + number->Width() - written - kGainGap - added->Width()
                                   : number->getPositionX() + written + kGainGap);
    };
    show("AtkNumLabel", "AtkAddLabel", now->Attack, next ? next->Attack : 0);
    show("HpNumLabel", "HpAddLabel", now->HP, next ? next->HP : 0);
    show("CrystalNumLabel", "CrystalAddLabel", now->BuildCrystal, next ? next->BuildCrystal : 0);
    // Without gains to show, the figures move over by the scaled shift. The 0 is needed too, since
    // the same canvas serves every kind and would keep the shift of a finished one.
    if (D_Control* figures = left.In("AtrCanvs").Find("AtrCanvs_1"))
        figures->setPositionX(next ? 0 : (arabic ? -kFiguresAtTop : kFiguresAtTop) * UiScale());
    const Controls second = left.In("AtrCanvs.AtrCanvs_2");
    page::ShowMinorFigures(second, *now);

    std::vector<page::Figure> figures = page::Figures(*soldier, *now);
    const int upgrading = Upgrading();
    const SoldierDepend* need = Me().CheckSoldierDepend(soldier);
    // No upgrade can start while another kind is upgrading, at the highest level or with a
    // requirement unmet. The requirement is named first; otherwise the level's own text stands in
    // the tip.
    if ((upgrading > 0 && upgrading != m_shownId) || !next || need) {
        right.SetVisible("TipLabel", true);
        right.SetText("TipLabel", need ? page::Requirement(*need) : GetTextInfo(now->TextId));
    } else if (upgrading <= 0) {
        // The upgrade time joins the list just where an upgrade can be started, so it has to be
        // added before ShowFigures fills the rows.
        figures.push_back({kUpgradeTime, TimeText(now->UpgradeTime)});
        right.SetVisible("UpgradeBtn", true);
        right.SetText("UpgradeBtn.NumLabel", Format("%d", Grouped{now->UpgradeMoney}));
        right.SetColor("UpgradeBtn.NumLabel", PriceColor(Me().GetMoney() >= now->UpgradeMoney));
    } else {
        _setNeedTime(Me().GetSoldierState().upgradeSeconds);
        right.SetVisible("CanvasTopUpgrade", true);
    }
    page::ShowFigures(right, figures);
    // Runs after the rows are filled, because setLabelX1 measures the written width of each name.
    if (auto* rows = IsArial() ? right.Find<D_ListBox>("DefenseListBox") : nullptr)
        for (int row = 0; row < rows->Count(); ++row) setLabelX1(Controls(rows->Data(row)));
    // Also refills m_ratios, which _typeClickEvt reads when a picture is tapped.
    page::ShowTypes(ui(), *soldier, m_ratios);
}

// Puts the value to the left of its name for Arabic. A name at 100 in a label 120 wide with 70 of
// text starts at 150; at scale 1 the gap leaves 135, so a value label 60 wide goes to 75. Aligning
// it right makes its text end at that gap.
void TrainingFrame::setLabelX1(Controls row) {
    auto* name = row.Find<D_Label>("ItemTypeLabel");
    auto* value = row.Find<D_Label>("ItemValueLabel");
    if (!name || !value) return;
    const float nameStarts = name->getPositionX() + name->Width() - name->getFontContentSize().width;
    value->SetHorizontalAlignment(D_TextAlignmentH::Right);
    value->setPositionX(nameStarts - kValueGap * UiScale() - value->Width());
}

// ---- Taps

void TrainingFrame::_kindClickEvt(D_Control* canvas) {
    PlayClick();
    ShowSoldierInfo(canvas->getTag());
}

void TrainingFrame::_upgradeClickEvt(D_Control* sender) {
    PlayClick();
    if (sender->GetName() == "UpgradeBtn") {
        // The price comes from the level held at the moment of the tap, and from the same field
        // the button shows.
        const T_SoldierLvlInfo* now = LevelRecord(m_shownId, Me().GetSoldierLevel(m_shownId));
        if (now)
            PayAlertFrame::DoPay(E_PayInfoType::Money, now->UpgradeMoney, E_PayAlertType::UpgradeSoldier, {m_shownId},
                                 this);
        return;
    }
    _btnClick(sender);
}

// Serves several controls and tells them apart by name. The pop-up is hidden before the null
// check, so that happens even when onBackMenuClick finds no "BackImg" to pass.
void TrainingFrame::_btnClick(D_Control* sender) {
    ui().SetVisible("CanvasPop", false);
    if (!sender) return;
    if (sender->GetName() == "CanvasSpeed") {
        PlayClick();
        // The price is worked out again from the seconds left now, as the one on the badge may be
        // a moment old.
        const int gems = Player::TimeExchange(static_cast<int>(Me().GetSoldierState().upgradeSeconds));
        return PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::SpeedUpgradeSoldier, {}, this);
    }
    PlayClick();
    if (sender->GetName() == "BackImg") {
        _stopEffects();
        ui().SetVisible("CanvasMain", true);
        ui().SetVisible("CanvasInfo", false);
        ui().SetVisible("BackImg", false);
        SetTitle(kTitle);
        // Matches what Upgrading() gives when nothing runs, so Refresh on an idle tree takes its
        // short path.
        m_shownId = -1;
        return;
    }
    if (sender->GetName() == "AtrNextImg") page::ToggleAttributeHalf(ui());
}

void TrainingFrame::_typeClickEvt(D_Control* picture) {
    page::PopUp(ui(), picture, page::TypeWords(picture, m_ratios), false);
}

void TrainingFrame::_stopEffects() {
    for (int& effect : m_effects) {
        // 0 is a valid effect number, and -1 marks an empty slot, so a second call finds nothing
        // to stop.
        if (effect >= 0) UIEffectPlayer::GetInstance()->StopEffect(effect);
        effect = -1;
    }
}

void TrainingFrame::_closeClickEvt(D_Control* sender) {
    _stopEffects();
    FormBase::_closeClickEvt(sender);
}

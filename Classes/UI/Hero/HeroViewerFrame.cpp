/*
 * Fills and drives the page for one handbook line. Show finds the line by hero id, and
 * _setHeromapInfo copies its ids into members and then calls the helpers that draw the portrait,
 * skill, figures and fragment count from them. The arrows and the awakening button load another
 * line by the same path, while the skill buttons only change the level and redraw the skill. The
 * member m_owner decides whether the arrows are shown and where going back leads. The exchange
 * button sends a request, and Reflash redraws the fragment panel afterwards.
 */
#include "UI/Hero/HeroViewerFrame.h"
#include "Data/Records/Building.h"

#include <array>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFigures.h"
#include "UI/Hero/HeromapFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kDetailsTab{737};
constexpr TextId kFragmentsTab{738};
constexpr TextId kMore{745};
constexpr TextId kWaysTitle{739};
constexpr TextId kLowerLevel{743};
constexpr TextId kHigherLevel{744};
constexpr TextId kExchange{94000};
constexpr TextId kExchangeTip{94001};
constexpr TextId kSkillLevel{74};
// Under the exchange button.
constexpr WayLineLook kExchangeLine{.width = 360, .lines = 2, .fontSize = 15};
constexpr TextId kNoRoom{34616};
constexpr std::array kMinorCaptions{std::pair{"Tenacity", TextId{34574}}, std::pair{"Hit", TextId{34573}},
                                    std::pair{"Crit", TextId{34572}}, std::pair{"Dodge", TextId{34571}},
                                    std::pair{"Roquet", TextId{34570}}};
// The ways of obtaining a line, in the order they are listed.
constexpr std::array kWayTexts{TextId{740}, TextId{741}, TextId{742}, TextId{34778}};

// The tab numbers serve as control tags too, and TabPath adds one to them, so tab 0 is
// CanvasTab_1.
constexpr int kDetails = 0;
constexpr int kFragments = 1;
constexpr int kCareers = 5;
// The plain and awakened forms of a hero are this far apart: 25 pairs with 10025.
constexpr int kAwakenedIdOffset = 10000;
// A line's fragments are the item numbered this plus its first hero id, so first id 12 gives item
// 30012. HeromapFrame.cpp holds the same two offsets, and the values must agree.
constexpr int kFragmentItemBase = 30000;

constexpr const char* kHead = "HeroHeadCanvas";
constexpr const char* kSkill = "HeroInfoAtrCanvs.SkillCanvs";
constexpr const char* kFigures = "HeroInfoAtrCanvs.AtrCanvs";
constexpr const char* kExchangePanel = "OriginCanvs.ExchangeCanvs";

std::string TabPath(int tab) {
    return Format("CanvasTab_%d", tab + 1);
}

// A career outside 1 to 5 has no icon and gives an empty path.
std::string CareerIcon(int career) {
    return career >= 1 && career <= kCareers ? Format("icon/Career/%d.png", career) : "";
}

int FragmentsNeeded() {
    return StaticDB::Instance()->GetGlobalValue("suipian_hero");
}

}  // namespace

HeroViewerFrame* HeroViewerFrame::m_pThis = nullptr;

HeroViewerFrame* HeroViewerFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroViewerFrame::HeroViewerFrame() : FormBase("heroViewer.xml", {.centered = true, .mutex = true}) {}

void HeroViewerFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    for (int tab = kDetails; tab <= kFragments; ++tab) {
        form.SetTag(TabPath(tab), tab);
        OverShade(form.OnClick(TabPath(tab), this, &HeroViewerFrame::_tabClick, tab));
    }
    // The steps come back to _stepClick as the arrow's tag, where only the sign counts: negative
    // means the previous line.
    OverShade(form.OnClick("LeftCanvs.PreImg", this, &HeroViewerFrame::_stepClick, -1));
    OverShade(form.OnClick("LeftCanvs.NextImg", this, &HeroViewerFrame::_stepClick, 1));
    OverShade(form.In(kHead).OnClick("AwakeImg", this, &HeroViewerFrame::_awakeClick));
    OverShade(form.In(kSkill).OnClick("PrevLvBtn", this, &HeroViewerFrame::_skillLevelClick, -1));
    OverShade(form.In(kSkill).OnClick("NextLvBtn", this, &HeroViewerFrame::_skillLevelClick, 1));
    OverShade(form.In(kFigures).OnClick("MoreBtn", this, &HeroViewerFrame::_moreClick));
    OverShade(form.In(kExchangePanel).OnClick("ExchangeBtn", this, &HeroViewerFrame::_exchangeClick));
    OverShade(form.OnClick("BackImg", this, &HeroViewerFrame::_backClick));
}

void HeroViewerFrame::_setText() {
    FormBase::_setText();
    const Controls form = ui();
    form.SetTextId("CanvasTab_1.Label", kDetailsTab);
    form.SetTextId("CanvasTab_2.Label", kFragmentsTab);
    form.SetTextId(std::string(kFigures) + ".MoreBtn.Label", kMore);
    for (const auto& [caption, text] : kMinorCaptions) form.In(kFigures).In("AtrCanvs_2").SetTextId(caption, text);
    form.In(kHead).SetTextId("GetPathCanvs.TitleLabel", kWaysTitle);
    form.In(kSkill).SetTextId("PrevLvBtn.Label", kLowerLevel);
    form.In(kSkill).SetTextId("NextLvBtn.Label", kHigherLevel);
    form.In(kExchangePanel).SetTextId("ExchangeBtn.Label", kExchange);
    form.In(kExchangePanel).SetTextId("TipLabel", kExchangeTip);
}

// Exactly one of the two figure panels must be visible at the start, because _moreClick works out
// both states from AtrCanvs_2 alone.
void HeroViewerFrame::_initData() {
    const Controls figures = ui().In(kFigures);
    figures.SetVisible("AtrCanvs_1", true);
    figures.SetVisible("AtrCanvs_2", false);
}

// The line is looked up before anything is changed, so an id without a line leaves an open page
// and its owner as they were.
void HeroViewerFrame::Show(int heroId, FormBase* owner) {
    const T_HeromapInfo* line = StaticDB::Instance()->GetHeromapInfoByHeroId(heroId);
    if (!line) return;
    // Must be set before _setHeromapInfo runs, which reads it to decide on the arrows.
    m_owner = owner;
    FormBase::Show();
    // Without a frame there are no controls to fill, so the page stops here.
    if (!GetFrame()) return;
    _setHeromapInfo(*line);
    ChangeTab(kDetails);
}

// The members are written first because the helpers called below take their ids and level from
// them, not from the line. The skill always starts again at level 1, since the level reached on
// the previous line may not exist for this one.
void HeroViewerFrame::_setHeromapInfo(const T_HeromapInfo& line) {
    m_firstId = line.FirstId;
    m_lastId = line.LastId;
    m_clipItemId = kFragmentItemBase + line.FirstId;
    m_skillId = line.Skill1;
    m_skillLevel = 1;
    m_quality = line.Quality;
    const Controls arrows = ui().In("LeftCanvs");
    const HeromapFrame* handbook = HeromapFrame::Instance();
    // With an owner the page stands outside the handbook's list, so neither neighbour is looked up
    // and both arrows are hidden. Otherwise an arrow without a neighbour stays visible but grey:
    // on the first listed line the previous id is -1, so PreImg is disabled.
    for (const auto& [name, neighbour] : {std::pair{"PreImg", m_owner ? -1 : handbook->GetPreviousHeroId(m_lastId)},
                                          std::pair{"NextImg", m_owner ? -1 : handbook->GetNextHeroId(m_lastId)}}) {
        arrows.SetVisible(name, !m_owner);
        arrows.SetEnabled(name, neighbour > 0);
        arrows.SetGray(name, neighbour <= 0);
    }
    _setHeadInfo(line);
    _setSkillInfo();
    _setAttributes();
    if (auto* clip = ui().In(kExchangePanel).FindOptional<D_ItemCanvas>("ClipCanvas"))
        clip->SetItem(static_cast<uint16_t>(m_clipItemId), D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
    _setClipInfo();
}

// The portrait shows the line's last hero at the line's top level, not a hero that the player
// owns.
void HeroViewerFrame::_setHeadInfo(const T_HeromapInfo& line) {
    const Controls head = ui().In(kHead);
    if (auto* portrait = head.FindOptional<D_HeroHeadItem>("HeroCanvs")) {
        portrait->SetHeroId(m_lastId);
        portrait->SetLevel(line.MaxLvl);
        portrait->SetMaxLevel(line.MaxLvl);
        portrait->SetLevelCanvasVisible(true);
        portrait->SetStarCanvasVisible(true);
        portrait->SetNameCanvasVisible(false);
        portrait->SetCareerCanvasVisible(false);
        portrait->SetGray(false);
    }
    head.SetTextId("TitleCanvs.NameLabel", line.NameID);
    head.SetImage("TitleCanvs.CareerImg", CareerIcon(line.Career));
    std::vector<TextId> ways;
    // Runs parallel to kWayTexts, so both must keep the same order and length. A line with only
    // DiamondGet and Rainbow set lists the first and the fourth text.
    const std::array held{line.DiamondGet, line.EventWas, line.FragmentsObtained, line.Rainbow};
    for (size_t way = 0; way < held.size(); ++way)
        if (held[way]) ways.push_back(kWayTexts[way]);
    head.FillList("GetPathCanvs.WayListBox", ways,
                  [](Controls row, TextId text) { row.SetTextId("ValueLabel", text); });
    head.SetVisible("AwakeImg", line.Quality == kHeroQualityTop);
}

void HeroViewerFrame::_setSkillInfo() {
    StaticDB& db = *StaticDB::Instance();
    const Controls skill = ui().In(kSkill);
    const auto mark = static_cast<uint16_t>(m_skillId);
    // Without a record for this level the icon, name and description keep their earlier contents;
    // the level label and the buttons are still updated.
    if (const T_SkillInfo* info = db.GetSkillInfo(mark, static_cast<uint8_t>(m_skillLevel))) {
        skill.SetImage("Img", info->Icon);
        skill.SetTextId("nameLabel", info->NameId);
        skill.SetTextId("desptLabel", info->TextId);
    }
    skill.SetText("SkillLvLabel", Format(GetTextInfo(kSkillLevel), m_skillLevel));
    // A button is enabled only when the record for the level next to it exists. The range tests
    // come first because the level is narrowed to eight bits: 255 + 1 would wrap to 0 and look up
    // the wrong level.
    const bool lower = m_skillLevel > 1 && db.GetSkillInfo(mark, static_cast<uint8_t>(m_skillLevel - 1));
    const bool higher = m_skillLevel < UINT8_MAX && db.GetSkillInfo(mark, static_cast<uint8_t>(m_skillLevel + 1));
    for (const auto& [button, enabled] : {std::pair{"PrevLvBtn", lower}, std::pair{"NextLvBtn", higher}}) {
        skill.SetEnabled(button, enabled);
        skill.SetGray(std::string(button) + ".ImgBkg", !enabled);
    }
}

// The figures are those of the line's last hero, matching the portrait. When that hero has no
// record, the method returns before touching any label, the story included.
void HeroViewerFrame::_setAttributes() {
    const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(m_lastId));
    if (!hero) return;
    const Controls major = ui().In(kFigures).In("AtrCanvs_1");
    major.SetText("AtkNumLabel", Format("%d", Grouped{hero->Attack}));
    major.SetText("HpNumLabel", Format("%d", Grouped{hero->HP}));
    major.SetText("AtkSpeedNumLabel", AttackSpeedText(*hero));
    major.SetText("MoveSpeedNumLabel", MoveSpeedText(*hero));
    ShowMinorFigures(ui().In(kFigures).In("AtrCanvs_2"), *hero);
    // The line is fetched again because only its ids are kept in members; without one the story
    // gets an empty text id.
    const T_HeromapInfo* line = StaticDB::Instance()->GetHeromapInfoByHeroId(m_lastId);
    ui().SetTextId("HeroInfoAtrCanvs.StoryCanvs.StoryLabel", line ? line->Hero_History : TextId{});
}

void HeroViewerFrame::_setClipInfo() {
    const int held = CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(m_clipItemId));
    const int needed = FragmentsNeeded();
    // Requiring at least 1 keeps a zero or negative setting from making every line exchangeable.
    // With 50 needed, 49 held shows "49/50" and is not ready, while 50 is.
    const bool ready = needed >= 1 && held >= needed;
    const Controls exchange = ui().In(kExchangePanel);
    exchange.SetText("NumLabel", Format("%d/%d", held, std::max(needed, 0)));
    // The hero comes by way of the Trading Post: with shards enough but no post, the button is grey and says so, and
    // no dot promises the hero.
    const bool open = IsOpen(Way::TradingPost);
    // The button stays enabled when only the Trading Post is shut, so that a click still reaches
    // PassOrRefuse in _exchangeClick.
    exchange.SetEnabled("ExchangeBtn", ready);
    exchange.SetGray("ExchangeBtn.Img", !ready || !open);
    if (ready) {
        WriteWhatOpens(exchange.Find("ExchangeBtn"), Way::TradingPost, WayLine::Below, kExchangeLine);
    } else {
        HideWhatOpens(exchange.Find("ExchangeBtn"));
    }
    ui().SetVisible("CanvasTab_2.NumCanvas", ready && open);
}

// Redrawing the fragment panel also sets the exchange button's state anew, which _exchangeClick
// had disabled when it sent its request. A hidden page is skipped, as Show fills the panel again.
void HeroViewerFrame::Reflash() {
    if (IsShow()) _setClipInfo();
}

// Any tab number other than the two known ones is ignored and leaves the current tab in place.
void HeroViewerFrame::ChangeTab(int tab) {
    if (tab != kDetails && tab != kFragments) return;
    for (int each = kDetails; each <= kFragments; ++each) {
        const Controls button = ui().In(TabPath(each));
        const bool chosen = each == tab;
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
    }
    ui().SetVisible("HeroInfoAtrCanvs", tab == kDetails);
    ui().SetVisible("OriginCanvs", tab == kFragments);
    // The number of fragments held may have changed since the page was filled, so it is read again
    // when the tab opens.
    if (tab == kFragments) _setClipInfo();
}

void HeroViewerFrame::_tabClick(D_Control* tab) {
    PlayClick();
    ChangeTab(tab->getTag());
}

// The arrows are shown only without an owner, so passing none to Show loses nothing. From an
// awakened form the handbook counts from its plain id: 10025 steps to the neighbours of 25. Show
// also returns the page to the details tab.
void HeroViewerFrame::_stepClick(D_Control* arrow) {
    PlayClick();
    const HeromapFrame* handbook = HeromapFrame::Instance();
    const int heroId = arrow->getTag() < 0 ? handbook->GetPreviousHeroId(m_lastId) : handbook->GetNextHeroId(m_lastId);
    if (heroId > 0) Show(heroId, nullptr);
}

void HeroViewerFrame::_skillLevelClick(D_Control* button) {
    PlayClick();
    const int level = m_skillLevel + button->getTag();
    // Checked before the narrowing cast below, for the same reason as in _setSkillInfo. The stored
    // level changes only once its record is known to exist, so m_skillLevel never moves to a
    // missing level here.
    if (level < 1 || level > UINT8_MAX) return;
    if (!StaticDB::Instance()->GetSkillInfo(static_cast<uint16_t>(m_skillId), static_cast<uint8_t>(level))) return;
    m_skillLevel = level;
    _setSkillInfo();
}

// Switches between the two forms of the hero: from 25 to 10025, and from 10025 back to 25. It
// loads the line directly instead of calling Show, so the owner is kept and going back still leads
// to the same place. When the other form has no line, the page stays as it is.
void HeroViewerFrame::_awakeClick() {
    PlayClick();
    const int other = m_lastId <= kAwakenedIdOffset ? m_lastId + kAwakenedIdOffset : m_lastId - kAwakenedIdOffset;
    const T_HeromapInfo* line = StaticDB::Instance()->GetHeromapInfoByHeroId(other);
    if (!line) return;
    _setHeromapInfo(*line);
    ChangeTab(kDetails);
}

// Swaps the two figure panels: whichever is hidden now becomes the visible one.
void HeroViewerFrame::_moreClick() {
    PlayClick();
    const Controls figures = ui().In(kFigures);
    const bool minorShown = figures.Find("AtrCanvs_2")->isVisible();
    figures.SetVisible("AtrCanvs_1", minorShown);
    figures.SetVisible("AtrCanvs_2", !minorShown);
}

// The checks run before the button is disabled, so a refusal leaves it usable for another try.
void HeroViewerFrame::_exchangeClick() {
    PlayClick();
    if (!PassOrRefuse(Way::TradingPost)) return;
    if (CItemMgr::Instance()->CheckHeroPropsIsFull(m_firstId, 1, this)) return Toast(kNoRoom);
    // Disabled before the request goes out, so that a second click cannot send the exchange twice;
    // _setClipInfo decides on the button again. The request names the line's first hero, not the
    // last one that the portrait shows.
    ui().In(kExchangePanel).SetEnabled("ExchangeBtn", false);
    RequestClipExchangeHero(static_cast<uint16_t>(m_firstId));
}

void HeroViewerFrame::_backClick() {
    PlayClick();
    // Copied before closing, because _doClose clears the member.
    FormBase* owner = m_owner;
    Close(false);
    if (owner) return ReturnTo(owner);
    HeromapFrame::Instance()->Show();
}

bool HeroViewerFrame::onBackMenuClick() {
    _backClick();
    return true;
}

// Closed by another screen as well as by going back; only going back returns to where the page was opened from.
void HeroViewerFrame::_doClose() {
    FormBase::_doClose();
    m_owner = nullptr;
}

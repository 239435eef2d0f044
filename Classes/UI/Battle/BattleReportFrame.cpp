/*
 * Shows the outcome of a fight, of a mailed battle report or of a sweep in one shared window. An
 * entry point first settles the mode (m_sweepKind, m_fromMail), then calls _open, and after that
 * writes its titles, rewards, effects and lists over the layout that _initData has reset for the
 * mode and the game state. Amounts must be written before _closeRewardGaps, which lays out the
 * rewards that are visible, and before _setBattleInfo, which computes bonuses from them. Leaving
 * goes through _exitClicked or _sweepClicked, which pick the next screen from the mode and the
 * state; Close sets the sweep mode back to 0, so they read it first.
 */
#include "UI/Battle/BattleReportFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Magic.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/DungePlayer.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Instance.h"
#include "Net/Messages/Mail.h"
#include "Net/Messages/Territory.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/Paid.h"
#include "UIKit/Prices.h"

BattleReportFrame* g_pBattleReportFrame = nullptr;

namespace {

constexpr TextId kExit{67};
constexpr TextId kHeroCount{192};
constexpr TextId kDamageDealt{1007};
constexpr TextId kOwnSide{1505};  // the left list: the attacker's in a battle result, the defender's in a mailed one
constexpr TextId kOtherSide{1506};
constexpr TextId kRevengeTip{914};
constexpr TextId kDungeonCleared{31225};
constexpr TextId kBossBeaten{31480};
constexpr TextId kBossStood{31482};
constexpr TextId kDefenceWon{31478};
constexpr TextId kDefenceLost{31479};
constexpr TextId kSweepAgain{34552};
constexpr TextId kRecord{34733};
constexpr TextId kRecordTip{34734};
constexpr TextId kBossFell{36165};
constexpr TextId kBossSurvived{36166};
constexpr TextId kLeagueResult{44212};
constexpr TextId kNothingLost{100211};
constexpr TextId kWavesHeld{136000};
constexpr TextId kSiegeEnded{174910};
constexpr TextId kRaidWon{100200};
constexpr TextId kRaidLost{100201};
constexpr TextId kTimeRanOutBeforeLanding{164010};
constexpr TextId kEndedBeforeLanding{164011};
constexpr TextId kGoldLeftBehind{166000};
constexpr TextId kCrystalLeftBehind{166001};
constexpr TextId kBothLeftBehind{166002};
constexpr TextId kDungeonLostTip{165800};
constexpr TextId kYouRaided{100202};  // the player's own raid, told from its mail; each with the other player's name
constexpr TextId kYouWereHeldOff{100203};
constexpr TextId kCityRaided{100204};  // a raid on the player's city
constexpr TextId kCityHeld{100205};
// The same four, for a mail whose other player has no name to tell.
constexpr TextId kNamelessHeadlines[] = {100207, 100208, 100209, 100210};

constexpr SoundId kMusicWon = 801;
constexpr SoundId kMusicLost = 802;
constexpr int kDefeatEffect = 12;
constexpr int kVictoryEffect = 8;
constexpr int kGuildBossVictory = 101;
constexpr int kArenaVictory = 100;
constexpr int kStarEffects[] = {29, 30, 31};
constexpr int kRevengeMail = 8;
// A detail with fewer sections than this lists nothing at all; one with exactly three just has no
// buffs.
constexpr int kMinimumSections = 3;
// The size of the table in which a sweep's rewards are summed by kind; a kind at or above it is
// dropped before it could index past the end.
constexpr int kRewardKinds = 100;
constexpr uint16_t kAttemptItem = 56;
constexpr engine::Color3 kHeroCountColour{247, 219, 150};
// Marks the pulse of the hero clips, so that it can be stopped by itself without touching other
// actions on the picture.
constexpr int kPulseTag = 0x5EED;

// The kinds of entry in the detail's sections.
enum class Detail { Units, Spells, Buffs };
// A section's place in the detail decides what its ids mean. The first holds the defender's units
// and the other three belong to the attacker: units, spells and buffs.
constexpr Detail kSectionKinds[] = {Detail::Units, Detail::Units, Detail::Spells, Detail::Buffs};

constexpr const char* kRes = "CanvasCenter.CanvasRes";
constexpr const char* kLeftList = "CanvasLeft.ListBoxBattle";
constexpr const char* kRightList = "CanvasRight.ListBoxBattle";
constexpr const char* kOwnEmpty = "CanvasLeft.LabelEmpty";  // the player's side, in a battle's result
constexpr const char* kLeftBehind = "CanvasCenter.StoreFullLabel";
constexpr const char* kAdvice = "CanvasCenter.AttackTipLabel";
constexpr float kLineGap = 4;  // units between two lines of the result's middle
constexpr const char* kWindow = "FrameBkgCanvs";
// Between a siege's result and the window's edge, flag and buttons, in design pixels.
constexpr float kRoomRoundResult = 36;
constexpr const char* kTitles[] = {"CanvasCenter.CanvasTitle_1", "CanvasCenter.CanvasTitle_2",
                                   "CanvasCenter.CanvasTitle_3", "CanvasCenter.CanvasTitle_4",
                                   "CanvasCenter.CanvasTitle_5", "CanvasCenter.CanvasTitle_6"};
constexpr const char* kRaidTitle = kTitles[3];
constexpr const char* kDungeonTitle = kTitles[1];
constexpr int kMostStars = 3;
// In the order of the grid's places, three to a line; the plunder bonus's lines stand over the first two.
constexpr const char* kRewards[] = {"CanvasMoney", "CanvasCrystal",  "CanvasExp",
                                    "CanvasHonor", "CanvasHeroClip", "CanvasIntegra"};
// Entry i belongs to entry i of kRewards. _closeRewardGaps counts on that pairing when it moves a
// bonus along with its reward, so a new bonus has to keep the order.
constexpr const char* kRewardBonuses[] = {"LabelMoneyAdd", "LabelCrystalAdd"};
constexpr size_t kRewardsALine = 3;
constexpr const char* kPrizeCard = "CanvasCenter.PrizeCard";
constexpr const char* kNoPrizes = "CanvasCenter.PrizeCard.LabelEmpty";
constexpr TextId kNoPrizesText{174770};

std::string Res(const char* part) {
    return std::string(kRes) + "." + part;
}

std::string Number(const char* canvas) {
    return Res(canvas) + ".LabelNum";
}

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

bool InDungeon(E_Game_State state) {
    return IsOneOf(state, E_Game_State::Dungeon, E_Game_State::SecondDungeon);
}

int VictoryEffect(E_Game_State state) {
    if (state == E_Game_State::GuildBoss) return kGuildBossVictory;
    if (state == E_Game_State::ArenaBattle) return kArenaVictory;
    return kVictoryEffect;
}

// A loss keeps its minus sign in front when the texts run right to left.
std::string Loss(int amount) {
    // U+200E is the left-to-right mark, an invisible character that ties the minus to the digits
    // after it. An amount of 250 gives the mark, a minus and the formatted 250; zero or a negative
    // amount gives a plain "0".
    constexpr const char* kLeftToRightMark = "\u200E";
    return amount > 0 ? kLeftToRightMark + std::string("-") + FormatCount(amount) : "0";
}

// Loot that the player's full stores could not hold is named on the result, with what would hold more.
void TellLeftBehind(const Controls& view, int money, int crystal) {
    // Callers pass what was taken less what was paid, which is negative when the result paid more.
    // With -50 money and 300 crystal, the money counts as 0 and the line names the crystal alone.
    money = std::max(money, 0);
    crystal = std::max(crystal, 0);
    view.SetVisible(kLeftBehind, money > 0 || crystal > 0);
    if (money > 0 && crystal > 0)
        view.SetText(kLeftBehind, Format(GetTextInfo(kBothLeftBehind), Grouped{money}, Grouped{crystal}));
    else if (money > 0)
        view.SetText(kLeftBehind, Format(GetTextInfo(kGoldLeftBehind), Grouped{money}));
    else if (crystal > 0)
        view.SetText(kLeftBehind, Format(GetTextInfo(kCrystalLeftBehind), Grouped{crystal}));
}

// How low and how high, in `in`'s coordinates, the shown controls under `control` reach; a control's box counts only
// where it holds no shown controls of its own, so that an empty canvas round them adds nothing.
struct Span {
    // The ends start inverted, so that the first box measured replaces both. The upper one needs
    // lowest() and not min(), which for a float is the smallest positive normal number and would
    // hide a span that lies below zero.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

// Goes down through the visible D_Control children and measures the ones at the bottom of the
// tree. Children of other types are passed over, neither measured nor descended into, and the
// visibility of the control first passed in is not tested.
void SpanOfShown(const engine::Node& control, const engine::Node& in, Span& span) {
    bool holdsShown = false;
    for (const engine::Node* child : control.getChildren()) {
        const auto* part = dynamic_cast<const D_Control*>(child);
        if (!part || !part->isVisible()) continue;
        holdsShown = true;
        SpanOfShown(*part, in, span);
    }
    if (holdsShown) return;
    // The box is taken in world coordinates and then converted, because controls at different
    // depths have different parents and their own positions could not be compared.
    const engine::Rect world = control.getWorldBoundingBox();
    span.low = std::min(span.low, in.convertToNodeSpace(world.origin).y);
    span.high = std::max(span.high, in.convertToNodeSpace({world.maxX(), world.maxY()}).y);
}

// _addDetailCells appends to whatever the lists hold, so they are emptied before a new result;
// otherwise rows left from an earlier one would stand above the new ones.
void EmptyLists(const Controls& view) {
    for (const char* path : {kLeftList, kRightList})
        if (auto* list = view.Find<D_ListBox>(path)) list->RemoveAll();
}

// The whole text must be a number: "12" gives 12 and "-5" gives -5, while "12a", " 12", an empty
// text or a value too large for an int gives nothing.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, and there is at least one part: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

BattleReportFrame* BattleReportFrame::Instance() {
    return GlobalFrame(g_pBattleReportFrame);
}

// An entry without numbers ends its section; an entry of exactly two numbers has a count.
std::vector<BattleReportFrame::DetailSection> BattleReportFrame::ParseBattleDetail(std::string_view detail) {
    // For example, "12,3#7;;5" gives three sections: the first with id 12 counted 3 times and id 7
    // once, the second empty, the third with id 5 once. An entry of three numbers such as "1,2,3"
    // gives id 1 with a count of 1.
    std::vector<DetailSection> sections;
    // Without this an empty detail would come back from Split as one empty section rather than
    // none.
    if (detail.empty()) return sections;
    for (std::string_view text : Split(detail, ';')) {
        // The section is added before its text is examined, so that an empty one keeps its place;
        // dropping it would shift the later sections to the wrong kind.
        DetailSection& section = sections.emplace_back();
        if (text.empty()) continue;
        for (std::string_view entryText : Split(text, '#')) {
            std::vector<int> numbers;
            // Parts that are not numbers are left out before the count is judged, so "x,4" is read
            // as id 4 with a count of 1.
            for (std::string_view part : Split(entryText, ','))
                if (const auto number = ParseNumber(part)) numbers.push_back(*number);
            if (numbers.empty()) break;
            section.push_back({numbers[0], numbers.size() == 2 ? numbers[1] : 1});
        }
    }
    return sections;
}

BattleReportFrame::BattleReportFrame() : FormBase("BattleReport.xml", {.centered = true, .mutex = true}) {}

void BattleReportFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    for (const char* exit : {"ExitBtn", "CleanCanvs.ExitBtn"})
        OverShade(view.OnClick(exit, this, &BattleReportFrame::_exitClicked));
    for (const char* sweep : {"CleanCanvs.CleanBtn", "CleanCanvs.CleanFreeBtn"})
        OverShade(view.OnClick(sweep, this, &BattleReportFrame::_sweepClicked));
    view.SetVisible("HalvexCanvs", false);
    D_Control* centre = view.Find("CanvasCenter");
    // The places of the layout are recorded here, before anything moves them. Later moves start
    // from these values and not from the current position, so showing many results in a row does
    // not let the window drift.
    m_centreY = centre->getPositionY();
    // Half the distance between the lower edges of the centre and of the right side: with edges at
    // 300 and 100 it is 100. _initData lowers the centre by this much when the sides are hidden.
    m_sidesShift = (centre->getBoundingBox().minY() - view.Find("CanvasRight")->getBoundingBox().minY()) / 2;
    if (const D_Control* window = view.FindOptional(kWindow)) m_windowBox = window->getBoundingBox();
    m_flagY = view.Find("CanvasWinFlag")->getPositionY();
    m_exitY = view.Find("ExitBtn")->getPositionY();
    m_sweepY = view.Find("CleanCanvs")->getPositionY();
}

// A siege's result names the wave held and the prizes, with no sides beneath: the window closes round them, flag and
// buttons with it, rather than stand empty above and below. Every other result keeps the layout's window.
void BattleReportFrame::_fitWindow(bool closeRound) {
    const Controls view = ui();
    D_Control* window = view.FindOptional(kWindow);
    // Without a window, or with no height recorded for it, there is no size to shrink from or go
    // back to, so flag and buttons stay where they are too.
    if (!window || m_windowBox.size.height <= 0) return;
    float shrink = 0;
    if (closeRound) {
        Span shown;
        SpanOfShown(*view.Find("CanvasCenter"), *view.Root(), shown);
        // The free room above the result, up to the flag, and below it, down to the exit button.
        // The smaller one governs, since both ends of the window close in by the same amount.
        const float top = m_flagY - shown.high;
        const float bottom = shown.low - (m_exitY + view.Find("ExitBtn")->getContentSize().height);
        // With 100 units free above, 80 below and a scale of 1, shrink is 80 - 36 = 44. Less room
        // than the margin gives 0, so the window is not made larger than the layout's.
        shrink = std::max(0.0f, std::min(top, bottom) - kRoomRoundResult * D_UI::Instance()->GetScale());
        // At most a quarter of the height goes from each end, so at least half of the window is
        // left however little it holds.
        shrink = std::min(shrink, m_windowBox.size.height / 4);
    }
    window->ResetSize(static_cast<int>(m_windowBox.size.width), static_cast<int>(m_windowBox.size.height - 2 * shrink));
    // The window is moved by the difference between where its lower edge should be and where it is
    // after the resize, which holds for any anchor point. An edge due at 50 + 44 = 94 that now
    // lies at 60 moves up by 34.
    window->setPositionY(window->getPositionY() + m_windowBox.minY() + shrink - window->getBoundingBox().minY());
    // The flag comes down and the buttons go up from their recorded places. With a shrink of 0
    // these lines put all three back, which is how _initData undoes the fit of an earlier siege.
    view.Find("CanvasWinFlag")->setPositionY(m_flagY - shrink);
    view.Find("ExitBtn")->setPositionY(m_exitY + shrink);
    view.Find("CleanCanvs")->setPositionY(m_sweepY + shrink);
}

void BattleReportFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.SetTextId("CanvasLeft.LabelTitle", kOwnSide);
    view.SetTextId("CanvasRight.LabelTitle", kOtherSide);
    for (const char* side : {"CanvasLeft.LabelEmpty", "CanvasRight.LabelEmpty"}) view.SetTextId(side, kNothingLost);
    for (const char* exit : {"ExitBtn.Label", "CleanCanvs.ExitBtn.Label"}) view.SetTextId(exit, kExit);
    view.SetTextId("CanvasCenter.CanvasTitle_3.LabelDamageText", kDamageDealt);
    for (const char* sweep : {"CleanCanvs.CleanBtn.Label", "CleanCanvs.CleanFreeBtn.Label"})
        view.SetTextId(sweep, kSweepAgain);
    view.SetTextId("CanvasCenter.AttackTipLabel", kRevengeTip);
    view.SetTextId(kNoPrizes, kNoPrizesText);
}

void BattleReportFrame::_initData() {
    const Controls view = ui();
    const E_Game_State state = State();
    // These results list no two sides. A sweep of kind 2 is tested by the mode because its result
    // is shown through the same code as a siege's without the game state being that of a siege.
    const bool sideless =
        IsOneOf(state, E_Game_State::DefensiveBattle, E_Game_State::HeroTrial, E_Game_State::TerritoryBoss) ||
        m_sweepKind == 2;
    for (const char* part : {"CanvasLeft", "CanvasRight"}) view.SetVisible(part, !sideless);
    for (const char* part : {"CanvasLeft.LabelEmpty", "CanvasRight.LabelEmpty"}) {
        // The text is set anew on each fill because Show can replace the one on the player's side
        // with the reason why nothing landed.
        view.SetTextId(part, kNothingLost);
        view.SetVisible(part, false);
    }
    for (const char* part : {"LabelMoneyAdd", "LabelCrystalAdd"}) view.SetVisible(Res(part), !sideless);
    for (const char* part : {"CanvasHonor", "CanvasHeroClip", "CanvasMoney", "CanvasCrystal", "CanvasExp"})
        view.SetVisible(Res(part), true);
    view.SetVisible(kRes, true);
    view.SetVisible(Res("CanvasIntegra"), false);
    view.SetVisible("ExitBtn", true);
    for (const char* title : kTitles) view.SetVisible(title, false);
    // Runs after the rewards have all been turned on, since it hides those that the state does not
    // pay, and before the prize card, which depends on whether the reward block stayed visible.
    _chooseTitle();
    view.SetVisible(Res("CanvasExp.HalvexVip"), false);
    // A result without sides, such as a siege's, sets its title and its prizes on a card in the middle.
    view.SetVisible(kPrizeCard, sideless && view.Find(kRes)->isVisible());
    view.Find("CanvasCenter")->setPositionY(sideless ? m_centreY - m_sidesShift : m_centreY);
    view.SetVisible("CleanCanvs", false);
    // A lost dungeon writes its own advice into this label, so the usual text is put back for the
    // next result.
    view.SetTextId("CanvasCenter.AttackTipLabel", kRevengeTip);
    view.SetVisible("CanvasCenter.AttackTipLabel", false);
    view.SetVisible(kLeftBehind, false);
    // This call only restores the layout's places; the gaps are closed later by the entry point,
    // once the amounts have decided which rewards are visible.
    _closeRewardGaps(false);
    _fitWindow(false);
}

void BattleReportFrame::_chooseTitle() {
    using enum E_Game_State;
    const Controls view = ui();
    const E_Game_State state = State();
    const auto hide = [&](std::initializer_list<const char*> parts) {
        for (const char* part : parts) view.SetVisible(Res(part), false);
    };
    // Stays null for a state that no branch names, such as a replay, and then no title is shown. A
    // mailed report and a dungeon's sweep choose theirs afterwards through _title.
    const char* title = nullptr;
    if (IsOneOf(state, DefensiveBattle, HeroTrial) || m_sweepKind == 2) {
        title = kTitles[0];
    } else if (IsOneOf(state, Dungeon, SecondDungeon, TeamDungeon, TeamDefendBattle)) {
        title = kTitles[1];
        hide({"CanvasHonor"});
    } else if (state == GuildBoss) {
        title = kTitles[2];
        // Hiding the whole block also hides its children, so the amounts that Show later writes
        // into it for a guild boss do not appear.
        view.SetVisible(kRes, false);
    } else if (state == AttackPlayer) {
        title = kTitles[3];
        hide({"CanvasHeroClip"});
    } else if (state == League) {
        title = kTitles[3];
        // What is left for the league is the medals and, turned on below, the points that Show
        // fills from leagueHonor and leaguePoints.
        hide({"CanvasMoney", "CanvasCrystal", "CanvasHeroClip", "CanvasExp"});
        view.SetVisible(Res("CanvasIntegra"), true);
    } else if (state == TerritoryBoss) {
        title = kTitles[5];
        view.SetVisible(kRes, false);
    } else {
        hide({"CanvasHeroClip", "CanvasIntegra"});
    }
    m_titleCanvas = title ? view.Find(title) : nullptr;
    if (m_titleCanvas) m_titleCanvas->setVisible(true);
    // Only a raid's outcome and a cleared dungeon show them.
    const Controls raid = view.In(kRaidTitle);
    raid.SetVisible("LabelContent", false);
    for (const char* starred : {kRaidTitle, kDungeonTitle})
        for (int star = 1; star <= kMostStars; ++star) view.In(starred).SetVisible(Format("StarImg_%d", star), false);
}

// Shows all three stars and greys those beyond the count: 2 leaves the third grey, and 0 greys all
// of them. They go to the current title canvas, so the title has to be chosen first, and it must
// be one that has stars.
void BattleReportFrame::_showStars(int stars) {
    const Controls title(m_titleCanvas);
    for (int star = 1; star <= kMostStars; ++star) {
        const std::string name = Format("StarImg_%d", star);
        title.SetVisible(name, true);
        title.SetGray(name, star > stars);
    }
}

// The names are compared as pointers, not as texts, so the argument must be an entry of kTitles or
// a constant made from one; an equal literal from elsewhere might match none and leave every title
// hidden.
void BattleReportFrame::_title(const char* name) {
    m_titleCanvas = ui().Find(name);
    for (const char* title : kTitles) ui().SetVisible(title, title == name);
}

// Callers set m_sweepKind before this, because _initData reads it. A window that is already open
// is refilled directly instead of being shown again, and the effects of the earlier result end
// first so that their slots are free for the new ones.
void BattleReportFrame::_open() {
    _stopEffects();
    if (!IsShow())
        Show();
    else
        _initData();
}

// Takes the first free slot and keeps the handle there for _stopEffects. When no slot is free the
// effect is not started, as nothing could stop it later. A victory with three stars needs four
// slots.
void BattleReportFrame::_playEffect(const char* path, int effectId) {
    for (int& slot : m_effects) {
        if (slot != UIEffectPlayer::kNotPlayed) continue;
        slot = UIEffectPlayer::GetInstance()->PlayEffect(effectId, ui().Find(path));
        return;
    }
}

void BattleReportFrame::_stopEffects(int upTo) {
    for (int index = 0; index < upTo; ++index) {
        UIEffectPlayer::GetInstance()->StopEffect(m_effects[index]);
        // Marking the slot as not played is what frees it; otherwise _playEffect would pass it
        // over from then on.
        m_effects[index] = UIEffectPlayer::kNotPlayed;
    }
}

void BattleReportFrame::_victory(int stars, bool starEffects, bool music) {
    const Controls view = ui();
    // The flag has one part for victory and one for defeat. Since _initData resets neither,
    // _victory and _defeat each hide the other's part as well as show their own.
    view.SetVisible("CanvasWinFlag.ImageWinBkg", false);
    view.SetVisible("CanvasWinFlag.CanvasPlay", true);
    _playEffect("CanvasWinFlag.CanvasPlay", VictoryEffect(State()));
    if (starEffects)
        for (int star = 0; star < std::min(stars, 3); ++star)
            _playEffect("CanvasWinFlag.CanvasPlay", kStarEffects[star]);
    if (music) AudioManager::Instance()->PlayBackground(kMusicWon, false);
}

void BattleReportFrame::_defeat(bool music) {
    const Controls view = ui();
    view.SetVisible("CanvasWinFlag.CanvasPlay", false);
    // In spite of its name, this image is the background of a defeat: the defeat effect plays on
    // it, and _victory hides it.
    view.SetVisible("CanvasWinFlag.ImageWinBkg", true);
    _playEffect("CanvasWinFlag.ImageWinBkg", kDefeatEffect);
    if (music) AudioManager::Instance()->PlayBackground(kMusicLost, false);
}

void BattleReportFrame::_pulseHeroClips(int clips) {
    const Controls view = ui();
    ShowPaid(view.In(Res("CanvasHeroClip")), "LabelNum", clips);
    D_Control* picture = view.Find(Res("CanvasHeroClip.ImagePro"));
    if (!picture) return;
    // The old pulse is ended and the size put back first. Otherwise a second result would run two
    // pulses on the picture, or leave it at the size where the last one stopped.
    picture->stopActionByTag(kPulseTag);
    picture->setScale(1);
    // One beat lasts a second: half a second up to 1.2 times the size and half a second back. With
    // no clips the picture stays still.
    if (clips > 0)
        picture->runAction(engine::actions::tagged(
            kPulseTag, engine::actions::repeatForever(engine::actions::sequence(
                           {engine::actions::scaleTo(0.5f, 1.2f), engine::actions::scaleTo(0.5f, 1)}))));
}

// The advice after a lost fight and the loot that a full store left behind share the last line of the middle: when
// both are told, the loot's line stands above the advice, each readable on its own.
void BattleReportFrame::_stackLastLines() {
    D_Control* advice = ui().FindOptional(kAdvice);
    D_Control* leftBehind = ui().FindOptional(kLeftBehind);
    if (!advice || !leftBehind) return;
    // Recorded once, before this method has ever moved the label. Both cases below start from it,
    // so the lift does not add up from one result to the next.
    if (!m_leftBehindY) m_leftBehindY = leftBehind->getPositionY();
    const bool both = advice->isVisible() && leftBehind->isVisible();
    // Advice 30 units high at a scale of 1 lifts the loot's line by 30 + 4 = 34. When only one of
    // the two is visible, the loot's line goes back to its own place.
    const float lift = static_cast<float>(advice->Height()) + kLineGap * D_UI::Instance()->GetScale();
    leftBehind->setPositionY(*m_leftBehindY + (both ? lift : 0));
}

// Works in two steps: it first puts every reward and the card back where the layout had them, and
// then, if asked to close, moves the visible rewards together and centres each line. Starting from
// the restored places makes it repeatable for any set of rewards.
void BattleReportFrame::_closeRewardGaps(bool close) {
    const Controls view = ui();
    std::vector<D_Control*> rewards;
    // The six rewards come first and the bonuses follow, so bonus i stands at index 6 + i in this
    // list and in m_rewardPlaces.
    for (const char* name : kRewards) rewards.push_back(view.FindOptional(Res(name)));
    for (const char* name : kRewardBonuses) rewards.push_back(view.FindOptional(Res(name)));
    // If the layout lacks any one of them, nothing is moved, because the indices below need all
    // eight.
    if (std::ranges::count(rewards, nullptr) > 0) return;
    D_Control* card = view.FindOptional(kPrizeCard);
    // The places are recorded only when the reward block is a different control from the last one.
    // Recording on every call would take rewards that were already moved for the layout's own
    // places.
    if (m_rewardsOf != view.FindOptional(kRes)) {
        m_rewardsOf = view.FindOptional(kRes);
        m_rewardPlaces.clear();
        for (const D_Control* reward : rewards) m_rewardPlaces.push_back(reward->getPosition());
        if (card) m_cardBox = {card->getPosition(), card->getContentSize()};
    }
    for (size_t index = 0; index < rewards.size(); ++index) rewards[index]->setPosition(m_rewardPlaces[index]);
    if (card) {
        card->setPosition(m_cardBox.origin);
        card->ResetSize(static_cast<int>(m_cardBox.size.width), static_cast<int>(m_cardBox.size.height));
    }
    view.SetVisible(kNoPrizes, false);
    if (!close) return;
    std::vector<size_t> shown;
    for (size_t index = 0; index < std::size(kRewards); ++index)
        if (rewards[index]->isVisible()) shown.push_back(index);
    // A card with no prize on it, as after a siege lost at its first wave, says so rather than standing empty.
    view.SetVisible(kNoPrizes, card && card->isVisible() && shown.empty());
    // Rewards that fill one line, or none, leave the card's second empty: the card ends under the first.
    if (card && shown.size() <= kRewardsALine) {
        const float line = std::abs(m_rewardPlaces[kRewardsALine].y - m_rewardPlaces[0].y);
        card->ResetSize(static_cast<int>(m_cardBox.size.width), static_cast<int>(m_cardBox.size.height - line));
        card->setPositionY(m_cardBox.origin.y + line);
    }
    const float step = m_rewardPlaces[1].x - m_rewardPlaces[0].x;  // negative where lines run from the right
    for (size_t place = 0; place < shown.size(); ++place) {
        // Here place counts the visible rewards, while reward is the index in kRewards. With five
        // visible and a step of 120, places 3 and 4 form a line of two and move by 120 * (3 - 2) /
        // 2 = 60, which centres them. A single reward moves by a whole step, to the middle.
        const size_t lineStart = place - place % kRewardsALine;
        const size_t inLine = std::min(kRewardsALine, shown.size() - lineStart);
        engine::Point spot = m_rewardPlaces[place];
        spot.x += step * static_cast<float>(kRewardsALine - inLine) / 2;
        const size_t reward = shown[place];
        // The bonus's line goes with its reward.
        if (reward < std::size(kRewardBonuses)) {
            // The bonus moves by the same offset as its reward and so keeps its distance from it,
            // wherever the reward ends up.
            const size_t bonus = std::size(kRewards) + reward;
            rewards[bonus]->setPosition(m_rewardPlaces[bonus] + (spot - m_rewardPlaces[reward]));
        }
        rewards[reward]->setPosition(spot);
    }
}

void BattleReportFrame::_showResources(int money, int crystal, int experience, int honor) {
    const Controls view = ui();
    // Experience that no hero gained, as in the practice battle led by a hero not yet the player's, is left out as
    // every reward of none is.
    ShowPaid(view.In(Res("CanvasMoney")), "LabelNum", money);
    ShowPaid(view.In(Res("CanvasCrystal")), "LabelNum", crystal);
    ShowPaid(view.In(Res("CanvasExp")), "LabelNum", experience);
    ShowPaid(view.In(Res("CanvasHonor")), "LabelNum", honor);
    // Kept for _addDetailCells, which works out a buff's bonus as a percentage of these amounts;
    // they must therefore be set before the detail is listed.
    m_shownMoney = money;
    m_shownCrystal = crystal;
}

void BattleReportFrame::Show(const MSG_RESP_FINISHBATTLE& result, bool again) {
    using enum E_Game_State;
    const E_Game_State state = State();
    // A fight with a territory boss is reported by ShowFortifiedBossBattleInfo, so this message
    // opens nothing in that state.
    if (state == TerritoryBoss) return;
    m_fromMail = false;
    m_sweepKind = 0;
    _open();
    const Controls view = ui();
    EmptyLists(view);
    view.SetVisible(Number("CanvasExp"), true);
    // Everything needed from the battle frame is read before CloseIfPresent below, after which its
    // pointer can no longer be relied on. Without a battle frame nothing counts as taken, and no
    // reason for a lost landing is told.
    const bool nothingLanded = g_pBattleFrame && !g_pBattleFrame->AnythingLanded();
    const bool timeRanOut = g_pBattleFrame && g_pBattleFrame->TimeRanOut();
    int takenMoney = g_pBattleFrame ? g_pBattleFrame->Taken(true) : 0;
    int takenCrystal = g_pBattleFrame ? g_pBattleFrame->Taken(false) : 0;
    CloseIfPresent(g_pBattleFrame);
    view.SetVisible("CanvasWinFlag", true);
    view.SetVisible(Res("LabelMoneyAdd"), false);
    view.SetVisible(Res("LabelCrystalAdd"), false);

    if (state == League) {
        ShowPaid(view.In(Res("CanvasHonor")), "LabelNum", result.leagueHonor);
        ShowPaid(view.In(Res("CanvasIntegra")), "LabelNum", result.leaguePoints);
    } else {
        _showResources(result.money, result.crystal, result.experience, result.honor);
        if (InDungeon(state)) {
            _pulseHeroClips(result.heroClips);
            // A dungeon won pays medals with the rest of its reward, as its loot to win promised: they show beside it.
            view.SetVisible(Res("CanvasHonor"), result.honor > 0);
        } else {
            view.SetVisible(Res("CanvasHeroClip"), false);
        }
    }

    const WinFlag flag = Player::GetWinFlag(result.result);
    // The stars alone decide the outcome: a result with none counts as lost, whatever its
    // percentage.
    const bool won = flag.stars > 0;
    if (won)
        _victory(flag.stars, true, true);
    else
        _defeat(true);

    const Controls title(m_titleCanvas);
    const std::string percent = Format("%d%%", flag.percent);
    if (InDungeon(state)) {
        // In a dungeon the dungeon player's user id is the key of the dungeon's record, and in a
        // guild boss battle that of the boss. A record that is not found leaves the name empty.
        const T_DungenInfo* dungeon =
            StaticDB::Instance()->GetDungenInfo(static_cast<uint16_t>(GetDungePlayer()->GetUserId()));
        // A loss is told in a word over the dungeon's name and how far the army got, with what would help next time.
        title.SetVisible("LabelTitle", true);
        title.SetVisible("LabelContent", true);
        title.SetVisible("LabelDamage", !won);
        // With a reward of 1000 gold and 300 camp money, 700 is added to what the battle took. If
        // that was 500, the total is 1200, which is compared further down with the money of the
        // result. The difference is kept from going below 0.
        if (won && dungeon) {
            // A dungeon won pays its reward into the same stores, less what the battle took from the camp's.
            takenMoney += std::max(dungeon->Gold - GetDungePlayer()->GetCampMoney(), 0);
            takenCrystal += std::max(dungeon->Crystal - GetDungePlayer()->GetCampCrystal(), 0);
        }
        title.SetTextId("LabelTitle", won ? kDungeonCleared : kRaidLost);
        title.SetText("LabelContent", dungeon ? dungeon->GetName() : std::string());
        if (won) {
            // The stars that the campaign's map will show for it.
            _showStars(flag.stars);
        } else {
            title.SetText("LabelDamage", percent);
            view.SetTextId("CanvasCenter.AttackTipLabel", kDungeonLostTip);
            view.SetVisible("CanvasCenter.AttackTipLabel", true);
        }
    } else if (state == GuildBoss) {
        const T_ConsortiaBoss* boss =
            StaticDB::Instance()->GetConsortiaBossInfo(static_cast<uint8_t>(GetDungePlayer()->GetUserId()));
        title.SetText("LabelTitle", boss ? GetTextInfo(boss->NameID) : std::string());
        title.SetTextId("LabelContent", won ? kBossBeaten : kBossStood);
        title.SetCount("LabelDamage", GetDungePlayer()->GetBossAttackHP());
    } else if (state == AttackPlayer) {
        title.SetVisible("LabelTitle", false);
        title.SetVisible("LabelDamage", !won);
        if (!won) title.SetText("LabelDamage", percent);
        // The headline stays hidden, so the outcome is told in a word beside the stars.
        title.SetVisible("LabelContent", true);
        title.SetTextId("LabelContent", won ? kRaidWon : kRaidLost);
        // Called for a loss as well: the count is then 0 and the three stars stand grey beside the
        // word for the defeat.
        _showStars(flag.stars);
    } else if (state == League) {
        title.SetTextId("LabelTitle", kLeagueResult);
        title.SetVisible("LabelDamage", false);
    }
    (void)again;
    _closeRewardGaps(true);
    // What was taken beyond what the result paid did not fit into the stores: 1200 taken and 900
    // paid leaves 300 to name. A league fight is left out because it pays points and medals
    // instead.
    if (state != League) TellLeftBehind(view, takenMoney - result.money, takenCrystal - result.crystal);
    // Has to follow both the advice and the loot's line, since it looks at which of the two are
    // visible.
    _stackLastLines();
    _setBattleInfo(result.detail.view(), false, false);
    // A battle lost with nothing sent into it tells why on the player's side, which has nothing else to list.
    if (!won && nothingLanded) {
        // Written after _setBattleInfo, which ends by deciding the visibility of this same label.
        view.SetTextId(kOwnEmpty, timeRanOut ? kTimeRanOutBeforeLanding : kEndedBeforeLanding);
        view.SetVisible(kOwnEmpty, true);
    }
}

void BattleReportFrame::Show(const MSG_RESP_READEMAIL& report) {
    m_fromMail = true;
    m_sweepKind = 0;
    _open();
    const Controls view = ui();
    EmptyLists(view);
    CloseIfPresent(GameFrame::m_pThis);
    CloseIfPresent(g_pEmailFrame);
    view.SetVisible("CanvasCenter", true);
    view.SetVisible("CanvasWinFlag", true);
    view.SetVisible(Res("LabelMoneyAdd"), false);
    view.SetVisible(Res("LabelCrystalAdd"), false);

    // A report of the player's own raid reads as the raid's result did: the loot won, the player's side on the left.
    const MSG_RESP_EMAILINFO_TEMP* mail = GetMainPlayer()->GetEmailInfo(report.mailId);
    // If the mail is not found, the report is read as a raid on the player's city with nothing
    // lost, and _headline uses a text without a name.
    const bool ownAttack = mail && mail->ownAttack == 1;
    const int money = mail ? mail->moneyLost : 0;
    const int crystal = mail ? mail->crystalLost : 0;
    // The same two fields of the mail hold the loot of the player's own raid and the losses of a
    // raid on the city. Loot of none is left out, while a loss of none is still written as "0".
    if (ownAttack) {
        ShowPaid(view.In(Res("CanvasMoney")), "LabelNum", std::max(money, 0));
        ShowPaid(view.In(Res("CanvasCrystal")), "LabelNum", std::max(crystal, 0));
    } else {
        // What a raid on the player's city took, none included: the player's losses, not a reward.
        view.SetText(Number("CanvasMoney"), Loss(money));
        view.SetText(Number("CanvasCrystal"), Loss(crystal));
    }
    view.SetVisible(Res("CanvasExp"), false);  // a mail tells no experience
    // The medals that the player's own raid paid, as its result showed them; a raid on the player's city takes none,
    // so the line is left out with every reward of none.
    ShowPaid(view.In(Res("CanvasHonor")), "LabelNum", ownAttack ? std::max(mail->honorLost, 0) : 0);
    view.SetVisible(Res("CanvasHeroClip"), false);
    _closeRewardGaps(true);

    const WinFlag flag = Player::GetWinFlag(report.result);
    const bool attackerWon = flag.stars > 0;
    _headline(mail ? mail->attackerName.str() : std::string(), ownAttack, attackerWon, flag);
    // The stars belong to the attacker, so the player lost either when another attacker won or
    // when the player's own attack won no star. For example, a raid on the city that earned two
    // stars is a defeat here.
    if (attackerWon != ownAttack) {
        _defeat(false);
        // The tune is played as a sound effect, and _defeat and _victory are told to leave the
        // music alone, so reading a mail does not replace the background music.
        AudioManager::Instance()->PlayEffect(kMusicLost);
        view.SetVisible("CanvasCenter.AttackTipLabel", !ownAttack && mail && mail->kind == kRevengeMail);
    } else {
        // No star effects are played here, since _headline has already drawn the attacker's stars
        // on the title.
        _victory(0, false, false);
        AudioManager::Instance()->PlayEffect(kMusicWon);
    }
    _setBattleInfo(report.detail.view(), true, !ownAttack);
}

void BattleReportFrame::_headline(const std::string& rival, bool ownAttack, bool attackerWon, const WinFlag& flag) {
    _title(kRaidTitle);
    const Controls title(m_titleCanvas);
    // Gives 0 for an own raid won, 1 for one held off, 2 for a raid on the city that succeeded and
    // 3 for one that failed. Both lists of headlines must keep this order: a raid on the city
    // without a star gives 2 + 1 = 3, kCityHeld.
    const int kind = (ownAttack ? 0 : 2) + (attackerWon ? 0 : 1);
    const TextId named[] = {kYouRaided, kYouWereHeldOff, kCityRaided, kCityHeld};
    title.SetVisible("LabelTitle", true);
    title.SetText("LabelTitle", rival.empty() ? GetTextInfo(kNamelessHeadlines[kind])
                                              : Format(GetTextInfo(named[kind]), Isolated(rival)));
    title.SetVisible("LabelContent", false);
    _showStars(flag.stars);
    title.SetVisible("LabelDamage", true);
    title.SetText("LabelDamage", Format("%d%%", flag.percent));
}

// Used for a siege or hero trial that has ended and for a sweep of kind 2. It does not set the
// mode itself: ShowInstanceCleanInfo sets 2 beforehand, and otherwise the 0 that Close leaves
// applies. Any defeat other than 0 means a loss.
void BattleReportFrame::Show(int defeat, int experience, int money, int crystal, int heroClips) {
    _open();
    const Controls view = ui();
    view.SetVisible("CanvasLeft", false);
    view.SetVisible("CanvasRight", false);
    view.SetVisible("CanvasWinFlag", true);
    _showResources(money, crystal, experience, 0);
    _pulseHeroClips(heroClips);
    const int battle = GetMainPlayer()->GetDefensiveBattleWave();
    const Controls title(m_titleCanvas);
    title.SetText("LabelTitle", Format(GetTextInfo(defeat ? kDefenceLost : kDefenceWon),
                                       GetMainPlayer()->GetDefensiveBattleName(battle)));
    // How far the run got: a run fails at its wave and holds the level with its last. A sweep runs no waves.
    const T_DefensiveBattleInfo* level =
        m_sweepKind == 2 ? nullptr
                         : StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(battle));
    title.SetVisible("LabelContent", level != nullptr);
    // A siege that the player ended himself says so, where the title alone would leave it to the wave.
    const bool ended = defeat && g_pDefensiveBattleWatchFrame && g_pDefensiveBattleWatchFrame->EndedByPlayer();
    // The waves of a level have consecutive ids. With a level from 101 to 110, a run lost at 104
    // tells 104 - 101 = 3 waves held out of 10, and one won at 110 tells 9 + 1 = 10 out of 10.
    if (level)
        title.SetText("LabelContent",
                      Format(GetTextInfo(ended ? kSiegeEnded : kWavesHeld), battle - level->BeginID + (defeat ? 0 : 1),
                             level->EndID - level->BeginID + 1));
    if (defeat)
        _defeat(true);
    else
        _victory(3, true, true);
    _closeRewardGaps(true);
    // Comes last because it measures the controls that are visible, so the titles, the rewards and
    // the size of the card must be final.
    _fitWindow(true);
}

void BattleReportFrame::ShowDungeonCleanInfo(const MSG_RESP_ECTYPE_CLEAN& sweep) {
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(sweep.dungeonId);
    // Nothing is opened or closed for a sweep that did not succeed or whose dungeon has no record.
    if (sweep.result != MSG_RESP_ECTYPE_CLEAN::kSwept || !dungeon) return;
    m_sweepKind = 1;
    m_fromMail = false;
    _open();
    const Controls view = ui();
    // The dungeon's id is carried in the button's tag, from which _sweepClicked takes it to price
    // the next sweep.
    view.SetTag("CleanCanvs.CleanBtn", sweep.dungeonId);
    // Set after _open, because _chooseTitle goes by the game state, which need not be a dungeon's
    // while a sweep is reported.
    _title(kTitles[1]);
    view.SetVisible("CanvasLeft", false);
    view.SetVisible("CanvasRight", false);
    view.SetVisible("CleanCanvs", true);
    view.SetVisible("CleanCanvs.CleanBtn", true);
    view.SetVisible("CleanCanvs.CleanFreeBtn", false);
    view.SetVisible("ExitBtn", false);
    view.SetVisible("CanvasWinFlag", true);
    CloseIfPresent(GameFrame::m_pThis);
    CloseIfPresent(DungenMainFrame::m_pThis);

    const Controls title(m_titleCanvas);
    title.SetTextId("LabelTitle", kDungeonCleared);
    title.SetText("LabelContent", dungeon->GetName());
    title.SetVisible("LabelTitle", true);
    title.SetVisible("LabelContent", true);
    title.SetVisible("LabelDamage", false);

    // The game state may have made _chooseTitle hide these, so they are turned on again before the
    // amounts decide what is shown.
    for (const char* part : {"CanvasHonor", "CanvasHeroClip"}) view.SetVisible(Res(part), true);
    view.SetVisible(Res("CanvasIntegra"), false);
    // Gold, crystal, experience and medals come from the dungeon's record, and the hero clips from
    // the message. A sweep with a count of 0 shows no experience.
    _showResources(dungeon->Gold, dungeon->Crystal, sweep.count ? dungeon->CleanExp : 0, dungeon->Honor);
    _pulseHeroClips(sweep.heroClips);
    _closeRewardGaps(true);
    const int price = DungenMainFrame::SweepPrice(sweep.dungeonId);
    // The comparison here serves the display of the price; _sweepClicked compares money and price
    // again when the button is pressed.
    ShowPrice(view, "CleanCanvs.CleanBtn.NumLabel", FormatCount(price), GetMainPlayer()->GetMoney() >= price);
    _victory(3, true, true);
}

void BattleReportFrame::ShowInstanceCleanInfo(const MSG_RESP_INSTANCE_CLEAN& sweep) {
    if (sweep.result != MSG_RESP_INSTANCE_CLEAN::kSwept) return;
    // Rewards of the same kind are added together, so money of 200 and of 300 shows as 500.
    std::array<int, kRewardKinds> sums{};
    for (const InstanceCleanReward& reward : Received(sweep, sweep.rewards))
        if (reward.kind < kRewardKinds) sums[reward.kind] += reward.amount;  // other kinds are not shown here
    _stopEffects();
    CloseIfPresent(GameFrame::m_pThis);
    CloseIfPresent(DefensiveBattleFrame::s_pThis);
    if (IsShow()) FormBase::Close(false);
    // Set after any closing and before Show, which depends on it twice: _initData hides the two
    // sides by it, and the text about the waves is left out.
    m_sweepKind = 2;
    Show(0, sums[InstanceCleanReward::kExperience], sums[InstanceCleanReward::kMoney],
         sums[InstanceCleanReward::kCrystal], sums[InstanceCleanReward::kHeroClips]);
    const Controls view = ui();
    // These follow Show because _initData hides the sweep's buttons and shows the plain exit. A
    // sweep of this kind uses the button without a price, and a dungeon's the one with it.
    view.SetVisible("CleanCanvs", true);
    view.SetVisible("CleanCanvs.CleanBtn", false);
    view.SetVisible("CleanCanvs.CleanFreeBtn", true);
    view.SetVisible("ExitBtn", false);
}

void BattleReportFrame::ShowFortifiedBossBattleInfo(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP& fight) {
    const T_FortifiedBoss* boss = StaticDB::Instance()->GetFortifiedBossInfo(fight.bossId);
    // Accepts only the state that Show turns away for a finished battle, so that a fight with a
    // territory boss has this one report. A boss without a record opens nothing.
    if (State() != E_Game_State::TerritoryBoss || !boss) return;
    m_fromMail = false;
    m_sweepKind = 0;
    _open();
    const Controls view = ui();
    EmptyLists(view);
    CloseIfPresent(g_pBattleFrame);
    view.SetVisible("CanvasWinFlag", true);
    const Controls title(m_titleCanvas);
    title.SetText("LabelLevelName", GetTextInfo(boss->NameID));
    const bool fell = fight.result == MSG_CENTERSERVER_ATTACKJUDIANBOSSHP::kFell;
    title.SetTextId("LabelLevelResult", fell ? kBossFell : kBossSurvived);
    if (fell)
        _victory(3, true, true);
    else
        _defeat(true);
    title.SetTextId("LabelHurt", kDamageDealt);
    title.SetCount("LabelHurtValue", fight.damage);
    // The four parts about the record are shown or hidden together, so those from an earlier
    // report do not remain when this fight tells no record.
    const bool record = fight.record > 0;
    for (const char* part : {"LabelRecord", "Img", "LabelNum", "LabelRecordTip"}) title.SetVisible(part, record);
    if (record) {
        title.SetTextId("LabelRecord", kRecord);
        title.SetCount("LabelNum", fight.record);
        title.SetTextId("LabelRecordTip", kRecordTip);
    }
    view.SetVisible("ExitBtn", true);
    view.SetVisible("CleanCanvs", false);
}

void BattleReportFrame::_setBattleInfo(std::string_view detail, bool fromMail, bool defence) {
    const std::vector<DetailSection> sections = ParseBattleDetail(detail);
    // Two sections list nothing, three list units and spells, and five or more stop at the four
    // kinds known here.
    const size_t shown = sections.size() < kMinimumSections ? 0 : std::min(sections.size(), std::size(kSectionKinds));
    for (size_t index = 0; index < shown; ++index) {
        // Puts the player's side on the left. After the player's own attack, defence is false: the
        // first section, the defender's, goes right and the rest left. When the player was raided
        // it is true, and the two are swapped.
        const bool left = (index == 0) == defence;
        _addDetailCells(left ? kLeftList : kRightList, sections[index], static_cast<int>(kSectionKinds[index]),
                        fromMail);
    }
    // Runs even when no section was listed; both lists are then empty and each side says that
    // nothing was lost.
    _tellEmptySides();
}

void BattleReportFrame::_tellEmptySides() {
    for (const char* list : {kLeftList, kRightList}) {
        // Takes the part of the path before its first dot: "CanvasLeft.ListBoxBattle" gives
        // "CanvasLeft", the canvas that also holds the empty side's label.
        const std::string side(list, std::string_view(list).find('.'));
        const auto* entries = ui().Find<D_ListBox>(list);
        ui().In(side).SetVisible("LabelEmpty", entries && entries->Count() == 0);
    }
}

void BattleReportFrame::_addDetailCells(const char* listPath, const DetailSection& section, int kind, bool fromMail) {
    auto* list = ui().Find<D_ListBox>(listPath);
    if (!list) return;
    StaticDB* tables = StaticDB::Instance();
    for (const DetailEntry& entry : section) {
        const auto id = static_cast<uint16_t>(entry.id);
        // Heroes and soldiers share the unit sections, so an id is looked up among the heroes
        // first and among the soldiers only if no hero has it.
        const T_HeroInfo* hero = kind == static_cast<int>(Detail::Units) ? tables->GetHeroInfo(id) : nullptr;
        const T_SoldierInfo* soldier =
            kind == static_cast<int>(Detail::Units) && !hero ? tables->GetSoldierInfo(id) : nullptr;
        const T_MagicInfo* magic = kind == static_cast<int>(Detail::Spells) ? tables->GetMagicInfo(id) : nullptr;
        const T_BuffInfo* buff = kind == static_cast<int>(Detail::Buffs) ? tables->GetBuffInfo(entry.id) : nullptr;
        // An id without a record is passed over before a row is appended, so it leaves no blank
        // row behind.
        if (!hero && !soldier && !magic && !buff) continue;
        const Controls cell(list->Append());
        const bool unit = hero || soldier;
        cell.SetVisible("HeroHead", unit);
        cell.SetVisible("LabelNum", unit);
        cell.SetVisible("ImgDead", unit);
        cell.SetVisible("MagicCanvs", !unit);
        // Each row has both a head and a spell picture; units use the first, while spells and
        // buffs share the second.
        if (auto* head = cell.Find<D_HeroHeadItem>("HeroHead")) {
            head->ClearItem();
            if (hero) head->SetHeroInfo(hero);
            if (soldier) head->SetSoldierInfo(soldier);
        }
        if (hero) {
            cell.SetText("LabelNum", Format(GetTextInfo(kHeroCount), entry.count));
            cell.SetColor("LabelNum", kHeroCountColour);
        } else if (soldier) {
            cell.SetText("LabelNum", Format("x%d", entry.count));
            cell.SetColor("LabelNum", engine::kWhite);
        }
        if (magic) cell.SetImage("MagicCanvs.ImgMagic", magic->ImageIcon);
        if (buff) {
            cell.SetImage("MagicCanvs.ImgMagic", buff->ImageIcon);
            // The bonus is a whole percentage of the amounts kept by _showResources: 20 on 1500
            // money shows +300, and 15 on 99 shows +14, as the division drops the fraction. A
            // mailed report is left out, because it does not set those amounts.
            if (!fromMail && buff->ResourcesAddition > 0) {
                const Controls view = ui();
                view.SetText(Res("LabelMoneyAdd"),
                             Format("+%d", Grouped{buff->ResourcesAddition * m_shownMoney / 100}));
                view.SetText(Res("LabelCrystalAdd"),
                             Format("+%d", Grouped{buff->ResourcesAddition * m_shownCrystal / 100}));
                view.SetVisible(Res("LabelMoneyAdd"), true);
                view.SetVisible(Res("LabelCrystalAdd"), true);
            }
        }
    }
}

void BattleReportFrame::_sweepClicked() {
    PlayClick();
    // A dungeon's sweep needs an attempt and the price. With both the next one starts, with too
    // little money the payment window opens for the same dungeon, and without an attempt the code
    // below leaves for the city and asks for more attempts.
    if (m_sweepKind == 1) {
        const int dungeonId = ui().Find("CleanCanvs.CleanBtn") ? ui().Find("CleanCanvs.CleanBtn")->getTag() : 0;
        if (GetMainPlayer()->GetEctypeNum() > 0) {
            const int price = DungenMainFrame::SweepPrice(static_cast<uint16_t>(dungeonId));
            if (GetMainPlayer()->GetMoney() >= price) {
                SweepSetting::Instance()->StartSweep();
            } else {
                PayAlertFrame::DoPay(E_PayInfoType::Money, price, E_PayAlertType::EctypeClean, {dungeonId},
                                     DungenMainFrame::Instance(), true, true);
            }
            return;
        }
        Close(true);
        DungenMainFrame::Instance()->SetEnabled(true);
        GameFrame::Instance()->Show();
        FunctionHelp::WantToDo(FHELP_TYPE::RefreshDungenTime, DungenMainFrame::Instance());
        return;
    }
    if (m_sweepKind != 2) return;
    DefensiveBattleFrame* choice = DefensiveBattleFrame::Instance();
    // While the choice frame reports that it is waiting, further clicks are ignored, so repeated
    // presses do not start another sweep.
    if (choice->IsWaiting()) return;
    if (GetMainPlayer()->GetDefensiveBattleNum() > 0) {
        if (choice->HasCurrentBattle()) SweepSetting::Instance()->StartSweep();
        return;
    }
    Close(true);
    GameFrame::Instance()->Show();
    // With no attempts left, the item that gives one is offered if it can be used, and the choice
    // frame is told to resume beforehand. Otherwise the player is taken back to the choice of
    // battles.
    if (CItemMgr::Instance()->CanUseItem(kAttemptItem)) {
        choice->SetResume(true);
        FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kAttemptItem, nullptr);
    } else {
        choice->ShowFrame(0);
    }
}

void BattleReportFrame::_leaveSweep() {
    // Copied before Close, which sets the mode to 0; read afterwards, a dungeon's sweep would lead
    // back to the sieges.
    const int kind = m_sweepKind;
    Close(true);
    GameFrame::Instance()->Show();
    if (kind == 1)
        DungenMainFrame::Instance()->ShowFrame(0);
    else
        DefensiveBattleFrame::Instance()->ShowFrame(0);
}

void BattleReportFrame::_exitClicked() {
    using enum E_Game_State;
    PlayClick();
    // Four slots cover the most that one result plays: the victory on the flag and its three
    // stars.
    _stopEffects(4);
    if (m_sweepKind != 0) return _leaveSweep();
    // The state is kept because SetGameState(Home) below changes it, while the screen to return to
    // still depends on the kind of fight that was left.
    const E_Game_State state = State();
    Close(true);
    if (state == DefensiveBattle) return DefendsiveBattleWatchFrame::Instance()->ReturnHome();
    if (state == HeroTrial) return HeroBattleWatchFrame::Instance()->ReturnHome();
    if (m_fromMail) {
        // A report opened after its replay leaves the game in the replay's state, so the state and
        // the current home are put back before the replay quits. A report read without a replay
        // skips this.
        if (state == Replay) {
            GameLogic::Instance()->SetGameState(Home);
            GameAIManager::Instance()->setCurrHome(GetMainPlayer());
            GameBattlePlayer::Instance()->Quit();
        }
        GameFrame::Instance()->Show();
        ReturnTo(g_pEmailFrame);
        return;
    }
    if (g_pBattleFrame) g_pBattleFrame->SetStatus(E_BattleStatus::Ended);
    GameLogic::Instance()->SetGameState(Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    if (state == GuildBoss) return ReturnTo(ConsortiaBossFrame::Instance());
    if (state == TerritoryBoss) return ConsortiaActivityFrame::ReturnFortifiedFrame();
    // The tutorial takes its step first, and the dungeon map comes back only if it is not guiding
    // after that.
    StepManager::Instance()->checkStep();
    if (!StepManager::Instance()->IsGuiding() && InDungeon(state)) DungenMainFrame::Instance()->ShowRefreshFrame();
}

// Closes without animation whatever the argument says. Stopping the effects frees their slots, and
// the mode goes back to 0 so that the next result is not taken for a sweep. m_fromMail is left as
// it was, which _exitClicked relies on after calling this.
void BattleReportFrame::Close(bool animate) {
    FormBase::Close(false);
    (void)animate;
    _stopEffects();
    m_sweepKind = 0;
}

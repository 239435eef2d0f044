/*
 * Lists the guild's events, shows a detail panel for the chosen one and opens that event's own
 * screen. _initData asks for data, clears the choice and fills the list; a tap stores the entry in
 * m_selected and m_activity, from which reflash_helper picks the panel to draw. Reflash redraws
 * only when the activity it is given is the chosen one, so late news about another event does not
 * disturb the view. Update rewrites the running times.
 */
#include "UI/Guild/ConsortiaActivityFrame.h"

#include <iterator>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Model/Player/Flame.h"
#include "Model/Player/GuildBattle.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Flame.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/ConsortiaBattleFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Guild/FlameFrame.h"
#include "UI/Guild/FortifiedBossFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{36146};
constexpr TextId kChooseAnEvent{174275};
constexpr TextId kEnter{59};
constexpr TextId kClaim{34049};
constexpr TextId kBattleRewards{34589};
constexpr TextId kLastSeason{34663};
constexpr TextId kBossName{36147};
constexpr TextId kTorchName{44014};
constexpr TextId kBattleName{34583};
constexpr TextId kTerritoryName{34651};
constexpr TextId kComingName{36160};
constexpr TextId kComingSoon{40093};
constexpr TextId kWakesAt{709};
constexpr TextId kTimeIsSet{710};
constexpr TextId kBossFallen{711};
constexpr TextId kTorchCooling{44033};
constexpr TextId kTorchOpen{44034};
constexpr TextId kBossAsleep{44035};
constexpr TextId kBossAwake{44036};
constexpr TextId kBossGone{44037};
constexpr TextId kEndsIn{34584};
constexpr TextId kStartsIn{34585};
constexpr TextId kBossOf{34712};
constexpr TextId kBeaten{34713};
constexpr TextId kAllBeaten{34714};
constexpr TextId kBossBeaten{34715};
constexpr TextId kFight{60315};
constexpr TextId kBetweenSeasons{141000};

// Must differ from the CONSORTIA_ACTIVITY tags it shares the list with. _entryClick answers it
// with a message and does not select it.
constexpr int kComing = 5;  // the entry of the events to come
constexpr float kChosenScale = 1.05f;
constexpr float kTimeGap = 10;
constexpr float kSlotTimeGap = 30;
constexpr int64_t kSecondsADay = 86400;
constexpr int kBossFinished = 100;  // percent
constexpr int kBossStage = 1;
constexpr int kWarStage = 2;
// No answer has come yet, or a fresh one is wanted: _drawBoss then asks instead of drawing.
constexpr int8_t kBossUnknown = -1;
constexpr int8_t kBossClosed = 0;
// Both marks are negative so that they cannot be taken for a real slot, where 0 means midnight.
constexpr int16_t kNoSlot = -1;
constexpr int16_t kBossDown = -2;
// The boss id is passed on as a uint8_t, and this is the highest it can hold.
constexpr int kLastBossId = 255;

struct Entry {
    int tag;
    const char* picture;
    TextId name;
    engine::Color3 colour;
};

constexpr engine::Color3 kNameColour(83, 215, 231);
constexpr Entry kEntries[] = {
    {CONSORTIA_ACTIVITY_BOSS, "ui/res/Consortia/room_boss.png", kBossName, kNameColour},
    {CONSORTIA_ACTIVITY_FLAME, "ui/res/Consortia/room_flame.png", kTorchName, kNameColour},
    {CONSORTIA_ACTIVITY_BATTLE, "ui/res/Consortia/room_battle.png", kBattleName, kNameColour},
    {CONSORTIA_ACTIVITY_TERRITORY, "ui/res/Consortia/room_stronghold.png", kTerritoryName, kNameColour},
    {kComing, "ui/res/Consortia/room_unknow.png", kComingName, engine::Color3(107, 114, 127)},
};

constexpr const char* kList = "CanvasMain.ListBoxActivity";
constexpr const char* kBottom = "BottomCanvas";
constexpr const char* kBattle = "BattleCanvas";
constexpr const char* kStronghold = "StrongholdCanvas";

Player& Me() {
    return *GetMainPlayer();
}

// A day or more uses the Minute format and anything shorter the Second format: 86400 takes the
// first, 86399 the second.
std::string Countdown(int64_t seconds) {
    return FormateTime(seconds, seconds >= kSecondsADay ? E_FormateTimeType::Minute : E_FormateTimeType::Second);
}

// Slots are half hours counted from midnight: 39 gives 39 / 2 = 19 and an odd remainder, so 19:30.
std::string SlotTime(int slot) {
    return Format("%02d:%02d", slot / 2, slot % 2 ? 30 : 0);
}

const T_FortifiedBoss* TerritoryBoss(int id) {
    // The range is tested before the cast, as 257 would otherwise wrap to 1 and find the wrong
    // boss.
    return id > 0 && id <= kLastBossId ? StaticDB::Instance()->GetFortifiedBossInfo(static_cast<uint8_t>(id)) : nullptr;
}

// The boss ids of the territory boss table at either end.
int TerritoryBossId(bool last) {
    // Stays 0 if the table is empty, an id that TerritoryBoss turns down. Gaps are skipped: with
    // ids 1, 2 and 4 the first is 1 and the last is 4.
    int found = 0;
    for (int id = 1; id <= kLastBossId; ++id)
        if (TerritoryBoss(id)) {
            found = id;
            if (!last) break;
        }
    return found;
}

// The current territory boss is unknown, or it is the last and it has fallen.
bool TerritoryBossesDone() {
    const int id = Me().GetFortifiedBossID();
    // With 4 as the last id, boss 4 at 100 percent is done, while boss 2 at 100 is not.
    return !TerritoryBoss(id) || (id == TerritoryBossId(true) && Me().GetFortifiedBossProgress() >= kBossFinished);
}

// The player's torch record says that the guild holds no torch and no war is running or due to end.
bool TorchWarBetweenSeasons() {
    const MSG_RESP_FLAME_INFO& record = Me().GetFlameState().record;
    // A record under another user id says nothing about this player, so it does not count as a
    // pause between seasons.
    return record.userId == Me().GetUserId() && record.torchId < 0 && record.openSeconds == 0 &&
           record.closeSeconds <= 0;
}

// The guild battle's schedule, once known, sets no season: none is running and none is counted down to.
bool GuildBattleBetweenSeasons() {
    const MSG_RESP_CONSORTIA_BATTLE_TIME& time = Me().GetConsortiaBattle().time;
    // Without the first test, a schedule that has not arrived could pass for one that sets no
    // season.
    return Me().IsConsortiaBattleInit() && time.secondsLeft == 0 && time.started == 0;
}

bool Visible(const Controls& view, std::string_view path) {
    const D_Control* control = view.FindOptional(path);
    // A control missing from the layout counts as hidden.
    return control && control->isVisible();
}

void PlaceAfter(D_Label* label, D_Control* next, float gap) {
    if (label && next) PlaceAfterText(*label, *next, gap);
}

}  // namespace

ConsortiaActivityFrame* ConsortiaActivityFrame::m_pThis = nullptr;

ConsortiaActivityFrame* ConsortiaActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ConsortiaActivityFrame::ConsortiaActivityFrame()
    : FormBase("ConsortiaActivity.xml", {.centered = true, .mutex = true}) {}

int ConsortiaActivityFrame::GetActivity() const {
    return m_activity;
}

void ConsortiaActivityFrame::ReturnFortifiedFrame() {
    // With no territory boss left to fight the player returns to this list, otherwise to the boss
    // screen, whose wait time is set after it is shown.
    if (TerritoryBossesDone()) return Instance()->Show();
    FortifiedBossFrame::Instance()->Show();
    FortifiedBossFrame::Instance()->SetWaitTime();
}

// ---- Set-up

void ConsortiaActivityFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    OverShade(ui().Find(kList));
    OverShade(ui().In(kBottom).OnClick("CanvasEnter", this, &ConsortiaActivityFrame::_enterClick));
    OverShade(ui().In(kBattle).OnClick("CanvasReward", this, &ConsortiaActivityFrame::_rewardClick));
    OverShade(ui().In(kStronghold).OnClick("CanvasChallenge", this, &ConsortiaActivityFrame::_challengeClick));
    OverShade(ui().In(kStronghold).OnClick("CanvasHistory", this, &ConsortiaActivityFrame::_historyClick));
}

void ConsortiaActivityFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("LabelChoose", kChooseAnEvent);
    ui().In(kBottom).SetTextId("CanvasEnter.Label", kEnter);
    ui().In(kBattle).SetTextId("CanvasReward.Label", kClaim);
    ui().In(kBattle).SetTextId("Label", kBattleRewards);
    ui().In(kStronghold).SetTextId("CanvasHistory.Label", kLastSeason);
    // The rows carry texts of their own, so a list that is already filled is emptied and built
    // again. An empty one is left for _initData.
    if (D_ListBox* list = ui().Find<D_ListBox>(kList); list && list->Count() > 0) {
        ui().FillList(kList, 0, [](Controls, int) {});
        _buildEntries();
    }
}

void ConsortiaActivityFrame::_initData() {
    // The battle schedule is requested only until it is known, the two boss records at each
    // opening.
    if (!Me().IsConsortiaBattleInit()) Me().MyRequestConsortiaBattleTime();
    RequestConsortiaBossInfo();
    RequestFortifiedBossInfo();
    if (m_selected) m_selected->setScale(1);
    m_selected = nullptr;
    m_bossState = kBossUnknown;
    // With no activity chosen, the redraw below shows just the prompt to choose one.
    m_activity = 0;
    const D_ListBox* list = ui().Find<D_ListBox>(kList);
    // Rows are built once and later openings refresh only their badges. A missing list also takes
    // the second way, where the loop does nothing.
    list && list->Count() == 0 ? _buildEntries() : _drawBadges();
    reflash_helper(false);
}

// ---- The entries

void ConsortiaActivityFrame::_buildEntries() {
    ui().FillList(kList, kEntries, [this](Controls row, const Entry& entry) {
        // The empty path addresses the row itself, and _drawBadges reads the tag back from there.
        row.SetTag("", entry.tag);
        row.SetImage("CanvasItem.ImgBkg", entry.picture);
        row.SetTextId("CanvasItem.LabelName", entry.name);
        row.SetColor("CanvasItem.LabelName", entry.colour);
        row.OnClick("CanvasItem", this, &ConsortiaActivityFrame::_entryClick, entry.tag);
        OverShade(row.Find("CanvasItem"));
    });
    // New rows have no badge state yet, so building ends by setting it.
    _drawBadges();
}

void ConsortiaActivityFrame::_drawBadges() {
    const Player& me = Me();
    D_ListBox* list = ui().Find<D_ListBox>(kList);
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls badge = Controls(list->Data(index)).In("CanvasItem.NumCanvas");
        const int tag = list->Data(index)->getTag();
        std::optional<int> count;  // an empty badge when set without a number
        bool shown = false;
        if (tag == CONSORTIA_ACTIVITY_FLAME) {
            // While this holds, the number of grabs left is shown even when it is 0. Otherwise a
            // waiting reward gives a badge without a number.
            if (me.IsFlameFightVaild()) {
                shown = true;
                count = me.GetFlameState().grabsLeft;
            } else {
                shown = me.IsFlameHaveReward();
            }
        } else if (tag == CONSORTIA_ACTIVITY_BATTLE) {
            // Unlike the torch, a count of 0 is not shown here: it falls through to the test for a
            // reward.
            if (me.IsConsortiaBattleValid() && me.GetGuildWarLeftBattleNumber() > 0) {
                shown = true;
                count = me.GetGuildWarLeftBattleNumber();
            } else {
                shown = me.IsConsortiaBattleHasReward();
            }
        } else if (tag == CONSORTIA_ACTIVITY_TERRITORY) {
            shown = me.IsFirstJoinConsortiaTerritory();
        }
        badge.SetVisible("", shown);
        badge.SetText("NumLabel", count ? Format("%d", *count) : std::string());
    }
}

void ConsortiaActivityFrame::_entryClick(D_Control* entry) {
    PlayClick();
    const int tag = entry->getTag();
    // Returns before anything is selected, so the current choice and its detail stay.
    if (tag == kComing) return Toast(kComingSoon);
    // A second tap on the chosen entry acts as the button in its detail, but only while that
    // button is visible.
    if (entry == m_selected) {
        const bool enters = tag == CONSORTIA_ACTIVITY_TERRITORY ? Visible(ui().In(kStronghold), "CanvasChallenge")
                                                                : Visible(ui().In(kBottom), "CanvasEnter");
        if (!enters) return;
        // The button itself is passed along because _challengeClick reads the stage from its tag.
        if (tag == CONSORTIA_ACTIVITY_TERRITORY) return _challengeClick(ui().In(kStronghold).Find("CanvasChallenge"));
        return _enterClick();
    }
    // The selection has to come first: Reflash compares the tag with m_activity and would
    // otherwise return without drawing.
    _select(entry);
    Reflash(tag, false);
}

void ConsortiaActivityFrame::_select(D_Control* entry) {
    // The previous entry returns to normal size before the new one grows. A null entry clears the
    // choice and sets the activity to 0.
    if (m_selected) m_selected->setScale(1);
    m_selected = entry;
    m_activity = entry ? entry->getTag() : 0;
    if (entry) entry->setScale(kChosenScale);
}

// ---- The detail

void ConsortiaActivityFrame::Reflash(int activity, bool animate) {
    if (!IsShow() || activity != m_activity) return;
    // The flag arrives as full, which makes the boss detail ask for its data again and lets the
    // territory detail repeat its requests.
    reflash_helper(animate);
}

void ConsortiaActivityFrame::InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg) {
    if (!IsShow()) return;
    // Cleared first, so a slot from an earlier answer cannot outlive it.
    m_bossSlot = kNoSlot;
    // An open boss with time left gives state 1, a finished one 2, anything else closed. With 600
    // seconds left and 0 hit points the state is 1 and the slot kBossDown, which _drawBoss shows
    // as fallen.
    if (msg.openBossId != 0 && msg.fightSeconds > 0) {
        m_bossState = 1;
        if (msg.bossHp <= 0) m_bossSlot = kBossDown;
    } else if (msg.done != 0) {
        m_bossState = 2;
    } else {
        m_bossState = kBossClosed;
        // Without a set start time the slot stays kNoSlot, and the boss is described as asleep.
        if (msg.startTimeSet) m_bossSlot = msg.startSlot;
    }
    // The state is stored even if another event is chosen; only the drawing is skipped.
    Reflash(CONSORTIA_ACTIVITY_BOSS, false);
}

void ConsortiaActivityFrame::reflash_helper(bool full) {
    // All panels are hidden before one is drawn, so a detail that returns early to wait for its
    // data leaves no old panel behind.
    for (const char* panel : {kBottom, kBattle, kStronghold}) ui().SetVisible(panel, false);
    ui().SetVisible("LabelChoose", m_activity == 0);
    // Only the boss detail fills this label, and the panel is shared with the torch and the
    // battle.
    ui().In(kBottom).SetText("LabelTip1", "");
    switch (m_activity) {
        case CONSORTIA_ACTIVITY_BOSS:
            if (full) m_bossState = kBossUnknown;
            return _drawBoss();
        case CONSORTIA_ACTIVITY_FLAME: return _drawTorch();
        case CONSORTIA_ACTIVITY_BATTLE: return _drawGuildBattle();
        case CONSORTIA_ACTIVITY_TERRITORY:
            // Clears the mark by which _updateFortifiedTime knows that it has already sent its
            // requests.
            if (full) ui().SetTag(kStronghold, 0);
            _updateFortifiedUI();
            return Me().SetNextJoinConsortiaTerritoryTime(Me().GetServerTimeLong());
        default: return;
    }
}

void ConsortiaActivityFrame::_drawBoss() {
    // The panel stays hidden until InitConsortiaBossInfo stores a state and redraws.
    if (m_bossState == kBossUnknown) return RequestConsortiaBossInfo();
    const Controls panel = ui().In(kBottom);
    panel.SetVisible("", true);
    panel.SetVisible("LabelTime", false);
    panel.SetVisible("CanvasEnter", true);
    panel.SetTextId("LabelTitle", kBossName);
    // While the flag is off, the ready-made time text stands in for the boss's state.
    if (!g_bLeagueBossFlag) return panel.SetText("LabelTip2", g_strLeagueBossTime);
    if (m_bossState != kBossClosed) {
        const bool awake = Me().GetConsortia().bossOpen != 0;
        // A fallen boss is reported first, whatever bossOpen says.
        return panel.SetTextId("LabelTip2", m_bossSlot == kBossDown ? kBossFallen : awake ? kBossAwake : kBossGone);
    }
    if (m_bossSlot < 0) return panel.SetTextId("LabelTip2", kBossAsleep);
    // Slot 39, for example, is put into the text as 19:30.
    panel.SetText("LabelTip1", Format(GetTextInfo(kWakesAt), SlotTime(m_bossSlot)));
    PlaceAfter(panel.Find<D_Label>("LabelTitle"), panel.Find("LabelTip1"), kSlotTimeGap);
    panel.SetTextId("LabelTip2", kTimeIsSet);
}

void ConsortiaActivityFrame::_drawTorch() {
    const Player& me = Me();
    // A record that is not this player's is requested, and the panel is drawn meanwhile from what
    // is at hand.
    if (me.GetFlameState().record.userId != me.GetUserId()) RequestFlameInfo();
    const Controls panel = ui().In(kBottom);
    panel.SetVisible("", true);
    panel.SetVisible("CanvasEnter", true);
    panel.SetTextId("LabelTitle", kTorchName);
    const float cooldown = me.GetFlameState().torchCooldown;
    // Update relies on this visibility: it counts the torch's time down only while the label is
    // shown.
    panel.SetVisible("LabelTime", cooldown > 0);
    if (cooldown <= 0) return panel.SetTextId("LabelTip2", TorchWarBetweenSeasons() ? kBetweenSeasons : kTorchOpen);
    panel.SetTextId("LabelTip2", kTorchCooling);
    panel.SetText("LabelTime", Countdown(static_cast<int64_t>(cooldown)));
    // Comes after both texts are set, because the time is placed behind the text before it.
    _placeTime("LabelTip2");
}

void ConsortiaActivityFrame::_drawGuildBattle() {
    Player& me = Me();
    // Nothing can be said without the schedule, so it is requested and the panels stay hidden.
    if (!me.IsConsortiaBattleInit()) return me.MyRequestConsortiaBattleTime();
    const MSG_RESP_CONSORTIA_BATTLE_TIME& time = me.GetConsortiaBattle().time;
    const uint32_t honour = time.rewardMark[0];
    const uint32_t exploit = time.rewardMark[1];
    // Either reward above 0 is enough to show the reward panel in place of the one with the enter
    // button.
    if (honour > 0 || exploit > 0) {
        const Controls panel = ui().In(kBattle);
        panel.SetVisible("", true);
        panel.SetText("LabelHonor", Format("%d", Grouped{static_cast<int>(honour)}));
        panel.SetText("LabelExploit", Format("%d", Grouped{static_cast<int>(exploit)}));
        // The panel must be visible by now, since _updateBattleTime chooses where to write by
        // visibility.
        return _updateBattleTime();
    }
    const Controls panel = ui().In(kBottom);
    panel.SetVisible("", true);
    panel.SetVisible("CanvasEnter", true);
    panel.SetTextId("LabelTitle", kBattleName);
    panel.SetVisible("LabelTime", true);
    _updateBattleTime();
    _placeTime("LabelTip2");
}

void ConsortiaActivityFrame::_updateBattleTime() {
    const GuildBattleState& battle = Me().GetConsortiaBattle();
    const auto seconds = static_cast<int64_t>(battle.countdown);
    std::string tip;
    std::string time;
    if (GuildBattleBetweenSeasons()) {
        tip = GetTextInfo(kBetweenSeasons);
    } else if (seconds <= 0) {
        static constexpr const char* kLoading[] = {"Loading.", "Loading..", "Loading...", "Loading...."};
        // Once the countdown has run out, the dots move with the seconds below zero: 0 gives one
        // dot, -1 two, and -5 gives 5 % 4 = 1, so two again.
        tip = kLoading[(-seconds) % std::ssize(kLoading)];
    } else {
        time = Countdown(seconds);
        tip = GetTextInfo(battle.time.started ? kEndsIn : kStartsIn);
    }
    // The bottom panel has separate labels for text and time, while the reward panel takes both in
    // one.
    if (Visible(ui(), kBottom)) {
        ui().In(kBottom).SetText("LabelTip2", tip);
        ui().In(kBottom).SetText("LabelTime", time);
    } else if (Visible(ui(), kBattle)) {
        ui().In(kBattle).SetText("BattleTime", Format("%s %s", tip, time));
    }
}

void ConsortiaActivityFrame::_updateFortifiedUI() {
    const Player& me = Me();
    const Controls panel = ui().In(kStronghold);
    panel.SetVisible("", true);
    panel.SetTextId("LabelTitle", kTerritoryName);
    const int stage = static_cast<int>(me.GetFortifiedStatus());
    // _challengeClick reads the stage back from this tag to decide what to open.
    panel.SetTag("CanvasChallenge", stage);
    // Hidden by default. The branches below show it again only where there is a boss to fight or a
    // war to enter.
    panel.SetVisible("CanvasChallenge", false);
    panel.SetVisible("LabelProgress", stage == kBossStage || stage == kWarStage);
    panel.SetVisible("LabelTimeLabel", true);
    if (stage == kBossStage) {
        if (TerritoryBossesDone()) {
            panel.SetTextId("LabelTimeLabel", kStartsIn);
            panel.SetTextId("LabelProgress", kAllBeaten);
            panel.SetColor("LabelProgress", engine::Color3(0, 0, 0));
        } else {
            // Not null here: TerritoryBossesDone is true for an unknown boss, and that case was
            // taken above.
            const T_FortifiedBoss* boss = TerritoryBoss(me.GetFortifiedBossID());
            panel.SetText("LabelTimeLabel", Format(GetTextInfo(kBossOf), GetTextInfo(boss->NameID)));
            panel.SetText("LabelProgress", Format(GetTextInfo(kBeaten), me.GetFortifiedBossProgress()));
            panel.SetColor("LabelProgress", engine::kWhite);
            panel.SetVisible("CanvasChallenge", true);
            panel.SetTextId("CanvasChallenge.Label", kFight);
        }
    } else if (stage == kWarStage) {
        // Entering the war depends on this kill. Without it the panel shows the boss and how far
        // it was beaten, and no button.
        if (me.IsKillFortifiedBoss()) {
            panel.SetVisible("LabelProgress", false);
            panel.SetVisible("CanvasChallenge", true);
            panel.SetTextId("CanvasChallenge.Label", kEnter);
        } else {
            const T_FortifiedBoss* boss = TerritoryBoss(me.GetFortifiedBossID());
            // An unknown current boss is replaced by the first in the table. If the table is
            // empty, the progress text is left as it was.
            if (!boss) boss = TerritoryBoss(TerritoryBossId(false));
            if (boss) {
                panel.SetText("LabelProgress", Format(GetTextInfo(kBossBeaten), GetTextInfo(boss->NameID),
                                                      me.GetFortifiedBossProgress()));
                panel.SetColor("LabelProgress", engine::Color3(0, 0, 0));
            }
        }
        panel.SetTextId("LabelTimeLabel", kEndsIn);
    } else {
        // Outside both stages a positive time counts down to the start. At 0 or below the season
        // is over and the time label is hidden further down.
        panel.SetTextId("LabelTimeLabel", me.GetFortifiedActivityTime() > 0 ? kStartsIn : kBetweenSeasons);
    }
    panel.SetVisible("LabelTime", stage == kBossStage || stage == kWarStage || me.GetFortifiedActivityTime() > 0);
    panel.SetVisible("CanvasHistory", me.GetTerrirotyHistoryMap() != nullptr);
    _updateFortifiedTime();
    PlaceAfter(panel.Find<D_Label>("LabelTimeLabel"), panel.Find("LabelTime"), kTimeGap);
}

void ConsortiaActivityFrame::_updateFortifiedTime() {
    const Controls panel = ui().In(kStronghold);
    if (!Visible(ui(), kStronghold)) return;
    const int64_t seconds = Me().GetFortifiedActivityTime();
    D_Control* canvas = panel.Root();
    // Update comes here again and again, so the panel's tag marks that the requests for this
    // expiry are sent. Without it they would go out on each update once the time reached 0.
    if (seconds <= 0 && canvas->getTag() != 1) {
        canvas->setTag(1);
        // The history map is requested only when the time that ran out was the war's.
        if (Me().GetFortifiedStatus() == kWarStage) RequestTerrirotyHistoryMap();
        RequestConsortiaTerritoryState();
        RequestFortifiedBossInfo();
    }
    // An expired time is held at zero while the answers are awaited.
    panel.SetText("LabelTime", Countdown(std::max<int64_t>(seconds, 0)));
}

void ConsortiaActivityFrame::_placeTime(const char* after) {
    const Controls panel = ui().In(kBottom);
    PlaceAfter(panel.Find<D_Label>(after), panel.Find("LabelTime"), kTimeGap);
}

void ConsortiaActivityFrame::Update(float) {
    if (!m_pFrame || !IsShow()) return;
    switch (m_activity) {
        // The boss has no case here because its detail shows no running time.
        case CONSORTIA_ACTIVITY_BATTLE: return _updateBattleTime();
        case CONSORTIA_ACTIVITY_TERRITORY: return _updateFortifiedTime();
        case CONSORTIA_ACTIVITY_FLAME:
            if (Visible(ui().In(kBottom), "LabelTime"))
                ui().In(kBottom).SetText("LabelTime",
                                         Countdown(static_cast<int64_t>(Me().GetFlameState().torchCooldown)));
            return;
        default: return;
    }
}

// ---- Buttons

void ConsortiaActivityFrame::_enterClick() {
    PlayClick();
    switch (m_activity) {
        case CONSORTIA_ACTIVITY_BOSS: Close(); return ConsortiaBossFrame::Instance()->Show();
        case CONSORTIA_ACTIVITY_FLAME: Close(); return FlameFrame::Instance()->Show(E_FlameFrameTab::Info);
        case CONSORTIA_ACTIVITY_BATTLE: Close(); return ConsortiaBattleFrame::Instance()->Show();
        case CONSORTIA_ACTIVITY_TERRITORY:
            // The stage and the boss are checked again at the click, since they may have changed
            // after the panel was drawn.
            if (Me().GetFortifiedStatus() == kBossStage) {
                if (TerritoryBossesDone()) return;
                Close();
                return FortifiedBossFrame::Instance()->Show();
            }
            // The war opens only with a known boss that has been killed. Otherwise the screen
            // stays open.
            if (!TerritoryBoss(Me().GetFortifiedBossID()) || !Me().IsKillFortifiedBoss()) return;
            Close();
            return InterludeFrame::Instance()->PlayStartJvdianWar(this);
        default: return;
    }
}

void ConsortiaActivityFrame::_rewardClick() {
    PlayClick();
    Me().MyRequestConsortiaBattleReward();
    // Redraws from the data held at this moment.
    reflash_helper(false);
}

void ConsortiaActivityFrame::_challengeClick(D_Control* button) {
    // _entryClick passes the result of a lookup, which may be null.
    if (!button) return;
    // The tag holds the stage from the last drawing of the panel. Any value but the boss or war
    // stage does nothing.
    if (button->getTag() == kBossStage) return FortifiedBossFrame::Instance()->Show();
    if (button->getTag() == kWarStage) InterludeFrame::Instance()->PlayStartJvdianWar(this);
}

void ConsortiaActivityFrame::_historyClick() {
    InterludeFrame::Instance()->PlayStartHistoryJvdianWar(this);
}

/*
 * Shows one stronghold from the data given through its setters. Each setter stores a value and
 * sets bits in m_changes; visit, Refresh or DrawKept then has _initUi find the controls once, and
 * _applyChanges runs the _show methods whose bits are set. Refresh goes on to compare a Look of
 * the result with the last one, which tells a caller whether a stored picture of the cell is out
 * of date. The count-down runs beside this on a one-second timer that _showProgress starts and
 * _countDown ends.
 */
#include "UI/Guild/FortifiedPointItem.h"

#include <algorithm>

#include "App/Format.h"
#include "App/TimeUtil.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Engine/TextureCache.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UIKit/Controls.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_UI.h"

namespace {

const D_CustomRegistration regMeFortifiedPointItem(&FortifiedPointItem::createInstance, {"FortifiedPointItem.xml"});

constexpr int kBattleState = 2;
constexpr int kFightGlow = 110;  // the UI effect while the player's guild fights for the node
constexpr int kSlots = 5;
constexpr int kCellPriority = -4;

// Indexed by level, as origin and size before the UI scale. _showLevel centres the picture on the
// same rectangle, so a change here moves the picture as well as the touch area.
const engine::Rect kTouchRects[] = {
    {73, 0, 123, 88}, {76, 0, 105, 67}, {73, 0, 121, 61}, {70, 0, 129, 100}, {50, 0, 193, 140}};

// Indexed by level, in the field order of SSpecLayoutInfo. _showLevel applies only the flags and
// numbers of row 0, and leaves the other parts of a level 0 cell where the template puts them.
const FortifiedPointItem::SSpecLayoutInfo kLayouts[] = {
    {0, {0, 0}, {0, 0}, {165, 52}, {36, -6}, {61, -22}},
    {0.6f, {20, 66}, {24, 90}, {150, 42}, {29, -1}, {54, -18}},
    {0.7f, {25, 69}, {34, 95}, {154, 46}, {30, -6}, {57, -26}},
    {0.75f, {31, 86}, {40, 113}, {164, 62}, {40, -6}, {66, -26}},
    {0.9f, {33, 130}, {37, 159}, {181, 98}, {40, -6}, {66, -26}},
};

float UiScale() {
    return D_UI::Instance()->GetScale();
}

engine::Point Scaled(engine::Point point) {
    return {point.x * UiScale(), point.y * UiScale()};
}

// Gives an empty path for no guild or for one whose record the player does not hold. The setters
// call this once and keep the result, so a record that comes later shows only after the owner is
// set again.
std::string FlagOf(int guildId) {
    if (guildId <= 0) return {};
    const ConsortiaBronInfo* birth = GetMainPlayer()->GetConsortiaBronInfo(static_cast<uint32_t>(guildId));
    return birth ? birth->flagImage : std::string();
}

}  // namespace

D_Custom* FortifiedPointItem::createInstance(int width, int height, const std::string& templateFile) {
    return engine::make<FortifiedPointItem>(width, height, templateFile);
}

// Null outside 0 to 4, which covers the -1 that a cell has before its first SetLevel.
const engine::Rect* FortifiedPointItem::TouchRectOf(int level) {
    return level >= 0 && level < static_cast<int>(std::size(kTouchRects)) ? &kTouchRects[level] : nullptr;
}

const FortifiedPointItem::SSpecLayoutInfo* FortifiedPointItem::LayoutOf(int level) {
    return level >= 0 && level < static_cast<int>(std::size(kLayouts)) ? &kLayouts[level] : nullptr;
}

// Hands on how the cell takes touches, with a fixed priority in place of this cell's own. Level,
// owners and the other map data are not copied here, so a copy has to get them through its
// setters.
void FortifiedPointItem::cloneProperty(D_Custom* copy) {
    copy->SetTouchEnable(IsTouchEnable());
    copy->SetZoomEnable(IsZoomEnable());
    copy->setRectTouch(getRectTouch());
    copy->SetEnableRegisterTouchEvt(IsEnableRegisterTouchEvt());
    copy->SetEvtPriority(kCellPriority);
}

// The touch rectangle changes at once, while the picture waits for _applyChanges. A level outside
// the table keeps the rectangle that was set before.
void FortifiedPointItem::SetLevel(int level) {
    m_level = level;
    m_changes |= kLevel;
    if (const engine::Rect* rect = TouchRectOf(level)) {
        const float scale = UiScale();
        setRectTouch(
            {rect->origin.x * scale, rect->origin.y * scale, rect->size.width * scale, rect->size.height * scale});
    }
}

void FortifiedPointItem::SetOccupier(int guildId) {
    m_occupier = guildId;
    m_occupierFlag = FlagOf(guildId);
    // The progress bit goes along so that _showProgress reads the node's state again when an owner
    // changes.
    m_changes |= kOwners | kProgress;
}

void FortifiedPointItem::SetAttacker(int guildId) {
    m_attacker = guildId;
    m_attackerFlag = FlagOf(guildId);
    m_changes |= kOwners | kProgress;
}

void FortifiedPointItem::SetAsmbMsg(const std::string* message) {
    // Null and an empty text differ: an empty one still shows the icon, because only the pointer
    // decides it.
    m_hasMessage = message != nullptr;
    m_message = message ? *message : std::string();
    m_changes |= kMessage;
}

void FortifiedPointItem::SetProgEndTime(int64_t endTime) {
    m_progressEnd = endTime;
    m_changes |= kProgress;
}

void FortifiedPointItem::SetConsortiaName(const std::string* name) {
    m_bornName = name ? *name : std::string();
    // _applyChanges has no branch for this bit. It makes m_changes non-zero, and the name is
    // written on every pass.
    m_changes |= kName;
}

void FortifiedPointItem::SetGarrsionTeam(const std::vector<int>& teams) {
    m_garrison = teams;
    m_changes |= kGarrison;
}

void FortifiedPointItem::visit(engine::Renderer& renderer) {
    // Leaving before _applyChanges lets the bits of a cell out of view add up, so that it catches
    // up in one pass. A kept cell does apply its changes below and only skips the drawing.
    if (!m_onView) return;
    if (!m_setUp) _initUi();
    if (m_changes != 0) _applyChanges();
    if (!m_kept) D_Custom::visit(renderer);
}

bool FortifiedPointItem::Refresh() {
    if (!m_setUp) _initUi();
    if (m_changes != 0) _applyChanges();
    // The look is taken after the changes are applied, because m_versus, m_counting and
    // m_effectKey are results of that pass.
    Look look = _look();
    if (look == m_shownLook) return false;
    m_shownLook = std::move(look);
    return true;
}

// Goes straight to the base class's visit, past the tests for view and kept that this class's
// visit makes. Refresh also stores the look, so a later Refresh answers false until something else
// changes.
void FortifiedPointItem::DrawKept(engine::Renderer& renderer) {
    Refresh();
    D_Custom::visit(renderer);
}

// The seconds left are not part of the look, since a cell that counts down is live and is not
// compared for each tick. A flag counts only while its guild id is above 0, as in _showOwners.
FortifiedPointItem::Look FortifiedPointItem::_look() const {
    return {.level = m_level,
            .occupierFlag = m_occupier > 0 ? m_occupierFlag : std::string(),
            .attackerFlag = m_attacker > 0 ? m_attackerFlag : std::string(),
            .versus = m_versus,
            .message = m_hasMessage,
            .live = IsLive(),
            .bornName = m_bornName,
            .garrison = m_garrison};
}

void FortifiedPointItem::_initUi() {
    m_setUp = true;
    const Controls ui(this);
    ui.SetImage("IconImg", "");
    for (const char* path : {"CanvasFlag.CorpsFlagImg_1", "CanvasFlag.CorpsFlagImg_2", "CanvasFlag.VsImg", "MsgImg",
                             "ProTime", "TimeLabel", "CanvasLab"})
        ui.SetVisible(path, false);
    ui.OnClick("MsgImg", this, &FortifiedPointItem::_messageClicked);
    for (int slot = 0; slot < kSlots; ++slot) {
        const Controls number = ui.In(Format("CanvasNum.CanvasItem%d", slot + 1));
        // Remembers where the layout puts each slot before _showGarrison moves it. All later
        // placing starts from these points, so repeated changes do not add up.
        m_slots[static_cast<size_t>(slot)] = {number.Find<D_Canvas>(""), number.Find<D_Label>("Label"),
                                              number.Root() ? number.Root()->getPosition() : engine::Point{}};
        number.SetVisible("", false);
    }
}

void FortifiedPointItem::_applyChanges() {
    // The bits are cleared first, so a setter called while this runs leaves its mark for the next
    // pass.
    const int changes = std::exchange(m_changes, 0);
    if (changes & kLevel) _showLevel();
    if (changes & kOwners) _showOwners();
    if (changes & kGarrison) _showGarrison();
    if (changes & kMessage) Controls(this).SetVisible("MsgImg", m_hasMessage);
    if (changes & kProgress) _showProgress();
    const Controls ui(this);
    ui.SetVisible("CanvasLab", !m_bornName.empty());
    ui.SetText("CanvasLab.Label", m_bornName);
}

void FortifiedPointItem::_showLevel() {
    const Controls ui(this);
    const SSpecLayoutInfo* layout = LayoutOf(m_level);
    const std::string picture = layout ? Format("ui/res/FortifiedWar/fortified_lv%d.png", m_level) : std::string();
    ui.SetImage("IconImg", picture);
    if (!layout) return;
    // The picture keeps its own size, standing on the middle of the level's touch area.
    auto* icon = ui.FindOptional<D_Image>("IconImg");
    engine::Texture* texture = engine::TextureCache::instance().load(picture);
    if (icon && texture) {
        const engine::Size size = texture->getSize();
        // The dereference relies on kTouchRects and kLayouts having the same number of rows: a
        // level with a layout must also have a rectangle.
        const engine::Rect& area = *TouchRectOf(m_level);
        icon->ResetSize(static_cast<int>(size.width * UiScale()), static_cast<int>(size.height * UiScale()));
        // Level 0 has x 73 and width 123, so a picture 100 wide starts at 73 + 61.5 - 50 = 84.5
        // before the UI scale.
        icon->setPosition(Scaled({area.origin.x + area.size.width / 2 - size.width / 2, 0}));
    }
    const auto place = [&](std::string_view path, engine::Point point) {
        if (D_Control* control = ui.FindOptional(path)) control->setPosition(Scaled(point));
    };
    if (m_level > 0) {
        place("MsgImg", layout->message);
        place("ProTime", layout->bar);
        place("TimeLabel", layout->timeLabel);
        if (D_Control* bar = ui.FindOptional("ProTime")) bar->setScale(layout->barScale);
    }
    place("CanvasFlag", layout->flags);
    place("CanvasNum", layout->numbers);
}

void FortifiedPointItem::_stopEffect() {
    // A key below 0 means that no effect plays. The exchange puts -1 back, so a second call does
    // nothing.
    if (m_effectKey < 0) return;
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_effectKey, -1));
}

// Hides everything, then shows what the two ids call for. With occupier 5 and attacker 7, a player
// of guild 7 sees both flags and the glow, and a player of guild 9 sees both flags and the versus
// picture. With one of the ids at 0 there is neither glow nor versus picture.
void FortifiedPointItem::_showOwners() {
    const Controls flags = Controls(this).In("CanvasFlag");
    flags.SetVisible("CorpsFlagImg_1", false);
    flags.SetVisible("CorpsFlagImg_2", false);
    flags.SetVisible("VsImg", false);
    m_versus = false;
    if (m_attacker > 0) {
        flags.SetVisible("CorpsFlagImg_2", true);
        flags.SetImage("CorpsFlagImg_2", m_attackerFlag);
    }
    if (m_occupier > 0) {
        flags.SetVisible("CorpsFlagImg_1", true);
        flags.SetImage("CorpsFlagImg_1", m_occupierFlag);
    }
    if (m_occupier <= 0 || m_attacker <= 0) return _stopEffect();
    const int mine = GetMainPlayer()->GetConsortiaId();
    if (m_occupier == mine || m_attacker == mine) {
        // The pass may run again during the same fight, and the key keeps a second effect from
        // being started over the first.
        if (m_effectKey < 0)
            if (D_Control* icon = Controls(this).Find("IconImg"))
                m_effectKey = UIEffectPlayer::GetInstance()->PlayEffect(kFightGlow, icon);
        return;
    }
    _stopEffect();
    flags.SetVisible("VsImg", true);
    m_versus = true;
}

// Two teams sit either side of the middle slot, three take the first, middle and last, four and five their own.
void FortifiedPointItem::_showGarrison() {
    const auto count = static_cast<int>(m_garrison.size());
    // More teams than slots leave the numbers as they last stood.
    if (count > kSlots) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        NumberSlot& number = m_slots[static_cast<size_t>(slot)];
        if (!number.canvas) continue;
        number.canvas->setVisible(slot < count);
        // Teams are counted from 0 and shown from 1.
        if (slot < count && number.label)
            number.label->SetText(Format("%d", m_garrison[static_cast<size_t>(slot)] + 1));
    }
    const auto at = [&](int slot) { return m_slots[static_cast<size_t>(slot)].place; };
    const auto put = [&](int slot, engine::Point place) {
        if (D_Canvas* canvas = m_slots[static_cast<size_t>(slot)].canvas) canvas->setPosition(place);
    };
    switch (count) {
        case 1: put(0, at(2)); break;
        case 2: {
            // With slots at x 0, 30, 60, 90 and 120, half a step is 15, so the two stand at 45 and
            // 75 around the middle slot at 60. This needs evenly spaced slots.
            const float half = (at(1).x - at(0).x) / 2;
            put(0, {at(1).x + half, at(1).y});
            put(1, {at(2).x + half, at(2).y});
            break;
        }
        case 3:
            put(0, at(0));
            put(1, at(2));
            put(2, at(4));
            break;
        case 4:
            for (int slot = 0; slot < 4; ++slot) {
                const D_Canvas* canvas = m_slots[static_cast<size_t>(slot)].canvas;
                // Half a canvas width to the right centres the four: slots 30 wide at 0, 30, 60
                // and 90 move to 15, 45, 75 and 105, around 60.
                const float half = canvas ? static_cast<float>(canvas->Width()) / 2 : 0;
                put(slot, {at(slot).x + half, at(slot).y});
            }
            break;
        case 5:
            for (int slot = 0; slot < kSlots; ++slot) put(slot, at(slot));
            break;
        default: break;
    }
}

void FortifiedPointItem::_showProgress() {
    // Stops and hides everything before deciding anew, so that repeated calls leave one timer at
    // most, and an early return leaves no old count-down on show.
    unschedule(&FortifiedPointItem::_countDown);
    m_counting = false;
    const Controls ui(this);
    ui.SetVisible("ProTime", false);
    ui.SetVisible("TimeLabel", false);
    const Player& me = *GetMainPlayer();
    const HoldSimInfo* node = me.GetHoldSimInfo(m_id);
    if (!node || node->state == kBattleState || m_progressEnd <= me.GetServerTimeLong()) return;
    schedule(&FortifiedPointItem::_countDown, 1.0f);
    m_counting = true;
    ui.SetVisible("ProTime", true);
    ui.SetVisible("TimeLabel", true);
    // The range test guards the cast, which would turn a level of -1 into 255. The record's value
    // becomes the full length of the bar, against which _countDown sets the seconds left.
    if (m_level >= 0 && m_level <= UINT8_MAX)
        if (const T_FortifiedHole* hole = StaticDB::Instance()->GetFortifiedHoleInfo(static_cast<uint8_t>(m_level)))
            if (auto* bar = ui.Find<D_ProgressEx>("ProTime")) bar->SetMaximum(node->timedOut ? hole->HP_zl : hole->HP);
    // Fills the text and bar now, since the timer's first tick is a second away.
    _countDown(0);
}

// The time-out runs once the remaining time has gone below 0, so 0 seconds show for one second.
void FortifiedPointItem::_countDown(float) {
    // The difference is taken in 32 unsigned bits and then read as signed, so a moment just past
    // the end comes out negative: end 1000 and time 1001 give 4294967295, which reads as -1.
    const int remaining = static_cast<int32_t>(static_cast<uint32_t>(m_progressEnd) -
                                               static_cast<uint32_t>(GetMainPlayer()->GetServerTimeLong()));
    const Controls ui(this);
    if (remaining < 0) {
        // The timer and flag are cleared before the callback, so that IsLive no longer counts this
        // count-down when the listener asks, and the time-out is told once.
        unschedule(&FortifiedPointItem::_countDown);
        m_counting = false;
        ui.SetVisible("ProTime", false);
        ui.SetVisible("TimeLabel", false);
        if (m_onTimeout) m_onTimeout(this);
        return;
    }
    ui.SetText("TimeLabel", FormateTime(remaining));
    if (auto* bar = ui.Find<D_ProgressEx>("ProTime")) bar->SetContentValue(remaining);
}

void FortifiedPointItem::_messageClicked() {
    if (m_onMessage) m_onMessage(this);
}

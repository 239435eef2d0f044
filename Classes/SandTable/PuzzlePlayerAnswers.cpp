// The server's sand-table answers: the controller's copies of its lists and records, the fields they feed, the
// advanced events, the world boss and the event shop. Only entries that lie wholly inside what arrived are read, and a
// kept copy takes the bytes that came and zeroes the rest.
#include <algorithm>
#include <cstring>

#include "App/CmdMgr.h"
#include "App/GameLogic.h"
#include "Data/StaticDB_ST.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STL_SrResBuildFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UI/SandTable/ST_EventShopFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kCollectFailed{34317};
// A trigger answer that arrives while the reward screen is up is tried again after this delay, see
// _handleTrigger and _checkTrigger.
constexpr float kTriggerDelay = 0.6f;
// The rest given to a friend at once in ConfirmAttackBoss, in the unit of the server's own
// cooldown field; the next friend list replaces it with the server's figure.
constexpr float kFriendRest = 1800;
// A chest counts as emptied when this many boxes are open, and it also bounds the box index in
// Server_RespChestOpen, so it has to agree with the size of ChestInfo::boxes.
constexpr int kBoxes = 3;

// The received bytes of `from`, as many as its head counts and its structure holds; the rest of `to` is zero.
template <WireMessage T>
void CopyReceived(T& to, const T& from) {
    // The smaller of the two lengths wins: a head that claims more than the structure holds cannot
    // make the copy run past it, and a short message copies just its own bytes.
    const size_t length = std::min<size_t>(from.head.length, sizeof(T));
    std::memset(static_cast<void*>(&to), 0, sizeof(T));
    std::memcpy(static_cast<void*>(&to), &from, length);
    // The copy brought the sender's length along. The kept copy is a full structure with a zeroed
    // tail, so its head is rewritten to say so.
    to.head.length = sizeof(T);
    to.head.id = T::kId;
}

bool RewardShown() {
    return IsShown(GetRewardFrame::m_pThis);
}

// Finds the list entry for a cell. With duplicates the first one wins; null means the list has
// none. The pointer leads into the message behind the span, so it must not outlive that message.
template <class Entry>
const Entry* EntryOfCell(std::span<const Entry> entries, int cell) {
    const auto found = std::ranges::find(entries, cell, [](const Entry& entry) { return int{entry.cellId}; });
    return found == entries.end() ? nullptr : &*found;
}

int OpenedBoxes(const ChestInfo& chest) {
    return static_cast<int>(std::ranges::count_if(chest.boxes, [](const ChestBox& box) { return box.opened != 0; }));
}

}  // namespace

// Held while the controller cannot act; true when it was.
bool PuzzlePlayer::_holdWhenBusy(const auto& msg) {
    // A caller must test this before it changes state and return on true, because the saved
    // message is to be handled again from the start.
    if (CanMsgExcute()) return false;
    HandleMsg(msg);
    return true;
}

// ---- Map information

void PuzzlePlayer::Server_RespSandTableInfo(const MSG_RESP_SP_INFO& msg) {
    // The restore time is taken on arrival, ahead of the hold check in the call below, so it is
    // current even when the rest of the answer has to wait.
    m_fSPRestoreTime = static_cast<float>(msg.spRestoreSeconds);
    Server_RespSandTableInfoCache(msg);
}

void PuzzlePlayer::Server_RespSandTableInfoCache(const MSG_RESP_SP_INFO& msg) {
    // Before the map is opened and while it loads, the answer is applied at once instead of being
    // held: the first case needs the level and cell, the second uses it to drive the loading on.
    const bool settles = m_nState == kIdle || m_nState == kLoading;
    if (!settles && _holdWhenBusy(msg)) return;
    const uint8_t level = StaticDB_ST::Instance()->GetSandTableLvl(msg.exp);
    SetExp(msg.exp);
    SetSp(msg.sp);
    m_nSPBuyTimes = msg.spPurchases;
    GetMainPlayer()->SetBlueEssence(msg.blueEssence);
    GetMainPlayer()->SetRedEssence(msg.redEssence);
    // No map is up yet, so the level and the hero's cell are just noted and the hero node is not
    // moved.
    if (m_nState == kIdle) {
        m_nLevel = level;
        _setHeroCellID(msg.heroCellId, false);
        return;
    }
    // During loading the level is set directly, without UpdateSTLvl, and the loading is then
    // pushed on with no time added.
    if (m_nState == kLoading) {
        m_nLevel = level;
        _setHeroCellID(msg.heroCellId, true);
        return _loadGame(0);
    }
    // In the running mode m_nLevel is not assigned here: UpdateSTLvl receives the new level while
    // the member still holds the old one. Assigning it first would hide the step between the two.
    _setHeroCellID(msg.heroCellId, true);
    UpdateSTLvl(level);
    // If the level-up play is on after this, the pending area redraws, instant and layered alike,
    // are dropped.
    if (m_bPlayLevelUp) m_nAreaDirty = 0;
    if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->UpdateSTInfo();
}

// ---- Field lists

void PuzzlePlayer::_applyBuildList() {
    // Nothing is applied while m_nPuzzleLoads is above zero; the list itself stays in m_msgBuild.
    if (m_nPuzzleLoads > 0) return;
    const auto entries = Received(m_msgBuild, m_msgBuild.buildings, m_msgBuild.count);
    // The list is the full state, not a set of changes: a resource field without an entry is
    // synced with null, so it does not keep old data unnoticed.
    for (const auto& [cell, field] : m_mapFields)
        if (field->IsRes()) field->SyncSandTableBuild(EntryOfCell(entries, cell));
}

void PuzzlePlayer::_applyEventList() {
    // Works like _applyBuildList, for event fields: those missing from the list are synced with
    // null.
    const auto entries = Received(m_msgEvent, m_msgEvent.events, m_msgEvent.count);
    for (const auto& [cell, field] : m_mapFields)
        if (field->IsEvent()) field->SyncSandTableEvent(EntryOfCell(entries, cell));
}

void PuzzlePlayer::_applyEctypeList() {
    const auto entries = Received(m_msgEctype, m_msgEctype.monsters, m_msgEctype.count);
    for (const auto& [cell, field] : m_mapFields)
        if (field->IsMonster()) field->SyncSandTableEctype(EntryOfCell(entries, cell));
}

void PuzzlePlayer::Server_RespSandTableBuildInfo(const MSG_RESP_SANDTABLEBUILDINFO& msg) {
    // Tested before the hold, so a list that comes during loading feeds the loading instead of
    // waiting in the cache. If the building step has already run, it is registered again to take
    // in the new list; if not, it will find the list when its turn comes.
    if (m_nState == kLoading) {
        CopyReceived(m_msgBuild, msg);
        if (_stepHasRun(E_Puzzle_LoadSetup::ResBuilding)) _registerReLoad(E_Puzzle_LoadSetup::ResBuilding);
        return _loadGame(0);
    }
    if (_holdWhenBusy(msg)) return;
    // The list is kept before it is applied, because _applyBuildList reads m_msgBuild and not the
    // message.
    CopyReceived(m_msgBuild, msg);
    _applyBuildList();
}

void PuzzlePlayer::Server_RespSandTableEvent(const MSG_RESP_SANDTABLEVENT& msg) {
    // Same scheme as for the buildings: keep the list, repeat the event step if it has already
    // run, and push the loading on.
    if (m_nState == kLoading) {
        CopyReceived(m_msgEvent, msg);
        if (_stepHasRun(E_Puzzle_LoadSetup::EventBuilding)) _registerReLoad(E_Puzzle_LoadSetup::EventBuilding);
        return _loadGame(0);
    }
    if (_holdWhenBusy(msg)) return;
    CopyReceived(m_msgEvent, msg);
    _applyEventList();
}

void PuzzlePlayer::Server_RespSandTableEctype(const MSG_RESP_SANDTABLEECTYPE& msg) {
    // Same scheme again, with the monster step.
    if (m_nState == kLoading) {
        CopyReceived(m_msgEctype, msg);
        if (_stepHasRun(E_Puzzle_LoadSetup::EctypeBuilding)) _registerReLoad(E_Puzzle_LoadSetup::EctypeBuilding);
        return _loadGame(0);
    }
    if (_holdWhenBusy(msg)) return;
    CopyReceived(m_msgEctype, msg);
    _applyEctypeList();
}

// Goes by index because Received gives a read-only view while callers such as
// Server_RespUpgradeResBuild write through the result. The pointer leads into m_msgBuild, whose
// contents the next building list overwrites.
MSG_RESP_SANDTABLEBUILDINFO_TEMP* PuzzlePlayer::GetResBuildData(int cellId) {
    const size_t count = Received(m_msgBuild, m_msgBuild.buildings, m_msgBuild.count).size();
    for (size_t i = 0; i < count; ++i)
        if (m_msgBuild.buildings[i].cellId == cellId) return &m_msgBuild.buildings[i];
    return nullptr;
}

// ---- Fields held by players

void PuzzlePlayer::Server_RespSandTablePvpField(const MSG_RESP_SANDTABLEPVPFIELD& msg) {
    if (_holdWhenBusy(msg)) return;
    // The new list replaces the old records completely, which ends the life of pointers handed out
    // by the two getters below. If a cell appears twice, its last record stays.
    m_mapPvpField.clear();
    for (const MSG_RESP_SANDTABLEPVPFIELD_TEMP& record : Received(msg, msg.fields, msg.count))
        m_mapPvpField[record.cellId] = record;
    _bindResFieldDataAll();
}

MSG_RESP_SANDTABLEPVPFIELD_TEMP* PuzzlePlayer::GetSandTablePvpFieldById(int cellId) {
    const auto found = m_mapPvpField.find(cellId);
    return found == m_mapPvpField.end() ? nullptr : &found->second;
}

// Searches in order of cell id, so for a user with several records the one with the lowest cell is
// returned.
MSG_RESP_SANDTABLEPVPFIELD_TEMP* PuzzlePlayer::GetSandTablePvpFieldByUserId(int64_t userId) {
    for (auto& [cell, record] : m_mapPvpField)
        if (record.userId == userId) return &record;
    return nullptr;
}

void PuzzlePlayer::_bindResFieldData(const MSG_RESP_SANDTABLEPVPFIELD_TEMP& record, SandTableField* field) {
    if (!field || !field->IsSRRes()) return;
    field->SetStateForTest(SandTableField::kStatePresent);
    field->SetExp(static_cast<uint32_t>(record.exp));
    // A waiting amount takes precedence and marks the field as ready to collect. Otherwise the
    // store is shown to its holder alone. With waiting 40 the storage is 40 and the flag is set;
    // with waiting 0 and holderStored 12 the holder sees 12 and other players see 0.
    if (record.waiting >= 1) {
        field->SetStorage(record.waiting);
        field->SetGainresFlag(true);
    } else {
        field->SetStorage(record.holderId == GetMainPlayer()->GetUserId() ? record.holderStored : 0);
    }
    field->SetHolder(record.holderId);
    field->SyncSandTablePveField(&record);
    if (STL_SrResBuildFrame::m_pThis) STL_SrResBuildFrame::m_pThis->Reflash(field);
}

void PuzzlePlayer::_bindResFieldDataAll() {
    if (m_mapPvpField.empty()) return;
    for (const auto& [cell, field] : m_mapFields)
        if (const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = GetSandTablePvpFieldById(cell))
            _bindResFieldData(*record, field);
}

void PuzzlePlayer::Server_RespCollectPvpField(const MSG_RESP_COLLECTPVPFIELD& msg) {
    // A failed collection shows the notice but does not end the handling: the holder sent with it
    // is still taken over, while the stored amount is kept.
    if (msg.result != MSG_RESP_COLLECTPVPFIELD::kCollected) Toast(kCollectFailed);
    MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = GetSandTablePvpFieldById(msg.cellId);
    if (record) {
        record->holderId = msg.holderId;
        if (msg.result == MSG_RESP_COLLECTPVPFIELD::kCollected) record->holderStored = 0;
    }
    SandTableField* field = GetField(msg.cellId);
    if (!field) return;
    // _bindResFieldData can set this flag but does not clear it, so it has to be cleared before
    // the record is bound.
    field->SetGainresFlag(false);
    if (record) _bindResFieldData(*record, field);
}

void PuzzlePlayer::Server_RespFinishPvpField(const MSG_RESP_FINISHPVPFIELD& msg) {
    // Works on a copy because the message is read-only. The time held and the holder's store start
    // again from zero, and the record is kept even if the cell has no field at the moment.
    MSG_RESP_SANDTABLEPVPFIELD_TEMP record = msg.field;
    record.secondsHeld = 0;
    record.holderStored = 0;
    m_mapPvpField[record.cellId] = record;
    if (SandTableField* field = GetField(record.cellId)) _bindResFieldData(record, field);
}

void PuzzlePlayer::Server_RespUpdateSandTableeSsence(const MSG_RESP_UPDATESANDTABLEESSENCE& msg) {
    // The answer names a user, not a cell, so the cell comes from that user's record. A field can
    // be found only through a record, so the one check below covers both pointers.
    MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = GetSandTablePvpFieldByUserId(msg.userId);
    SandTableField* field = record ? GetField(record->cellId) : nullptr;
    if (!field) return;
    record->holderId = msg.holderId;
    record->secondsHeld = 0;
    record->holderStored = 0;
    record->waiting = msg.waiting;
    // The message's experience is not read here; one point is added locally for each such update.
    ++record->exp;
    _bindResFieldData(*record, field);
    if (field->GetGainresFlag()) UpdateResField(field);
}

void PuzzlePlayer::Server_RespUpdateSandTableOwnerInfo(const MSG_RESP_UPDATESANDTABLEOWNERINFO& msg) {
    if (msg.kind == MSG_RESP_UPDATESANDTABLEOWNERINFO::kIgnored) return;
    MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = GetSandTablePvpFieldById(msg.cellId);
    if (!record) return;
    record->holderId = msg.holderId;
    record->secondsHeld = msg.secondsHeld;
    // Here the experience comes from the server and replaces the local count. The record is
    // brought up to date before the field is looked up, so it stays current without one.
    record->exp = msg.exp;
    SandTableField* field = GetField(msg.cellId);
    if (!field) return;
    _bindResFieldData(*record, field);
    if (field->GetGainresFlag()) UpdateResField(field);
}

void PuzzlePlayer::Server_RespSandTableOwnerInfo(const MSG_RESP_SANDTABLEOWNERINFO& msg) {
    // The message may be shorter than the structure, so a padded copy is stored; a later answer
    // for the same owner replaces it.
    MSG_RESP_SANDTABLEOWNERINFO copy;
    CopyReceived(copy, msg);
    m_mapOwnerInfo.insert_or_assign(copy.ownerId, copy);
    _refreshOwnerScreen(copy.ownerId);
}

void PuzzlePlayer::_refreshOwnerScreen(int64_t ownerId) {
    for (const auto& [cell, field] : m_mapFields) {
        // The first field held by this owner, in cell order, is the one handed to the screen; the
        // search stops there.
        if (field->GetHolder() != ownerId) continue;
        if (STL_SrResBuildFrame::m_pThis) STL_SrResBuildFrame::m_pThis->Reflash(field);
        return;
    }
}

const MSG_RESP_SANDTABLEOWNERINFO* PuzzlePlayer::GetSandTableOwnerInfo(int64_t userId) const {
    const auto found = m_mapOwnerInfo.find(userId);
    return found == m_mapOwnerInfo.end() ? nullptr : &found->second;
}

// ---- Resource buildings

void PuzzlePlayer::Server_RespGainRes(const MSG_RESP_GAINSANDTABLEBUILDRES& msg) {
    if (SandTableField* field = GetField(msg.cellId); field && field->IsRes()) field->SetStorage(msg.stored);
}

void PuzzlePlayer::Server_RespUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD& msg) {
    if (SandTableField* field = GetField(msg.cellId); field && field->IsRes()) field->SyncUpgradeResBuild(msg);
    // The field and the kept list hold separate data. Without this second update the next
    // _applyBuildList would give the field its old level and stored amount again.
    if (MSG_RESP_SANDTABLEBUILDINFO_TEMP* entry = GetResBuildData(msg.cellId)) {
        entry->level = msg.level;
        entry->stored = msg.stored;
    }
}

void PuzzlePlayer::Server_RespGetSandTableEvent(const MSG_RESP_GETCURRENTEVENT& msg) {
    GetRewardFrame::Instance()->GoShowSTEventItem(msg);
}

// ---- Advanced events and the chest

void PuzzlePlayer::Server_RespInitAdvancedEvent(const MSG_RESP_SANDTABLEADVANCEDEVENT& msg) {
    CopyReceived(m_msgAdvEvent, msg);
    if (m_msgAdvEvent.chestPresent) {
        m_fChestTime = static_cast<float>(m_msgAdvEvent.chest.seconds);
    } else {
        // Without a chest its cell is set to -1, since a zeroed record would name cell 0.
        m_fChestTime = 0;
        m_msgAdvEvent.chest = {};
        m_msgAdvEvent.chest.cellId = -1;
    }
    m_fBossTime = static_cast<float>(m_msgAdvEvent.bossSeconds);
    m_fBossAttackTime = static_cast<float>(m_msgAdvEvent.freeAttackSeconds);
}

void PuzzlePlayer::Server_RespUpdateAdvancedEvent(const MSG_RESP_UPDATEADVANCEDEVENT& msg) {
    if (_holdWhenBusy(msg)) return;
    m_msgAdvEvent.eventCellId = static_cast<int16_t>(msg.eventCellId);
    m_msgAdvEvent.eventDone = msg.eventDone;
    UpdateAdvancedEvent();
}

void PuzzlePlayer::UpdateAdvancedEvent() {
    // A chest whose time has run out is dropped before the fields are synced, so its marker goes
    // in the same pass.
    if (m_fChestTime <= 0) m_msgAdvEvent.chestPresent = 0;
    const ChestInfo& chest = m_msgAdvEvent.chest;
    for (const auto& [cell, field] : m_mapFields) {
        if (!field->IsEvent() && !field->IsMonster()) continue;
        // An open event outranks a chest on the same cell: with both on cell 12 the field shows
        // the trigger, and once eventDone is set it shows the chest. The remaining event and
        // monster fields get kNoEvent, which wipes markers left from before.
        if (cell == m_msgAdvEvent.eventCellId && !m_msgAdvEvent.eventDone)
            field->SyncAdvancedEvent(SandTableField::kTrigger, chest);
        else if (m_msgAdvEvent.chestPresent && chest.cellId == cell)
            field->SyncAdvancedEvent(SandTableField::kChest, chest);
        else
            field->SyncAdvancedEvent(SandTableField::kNoEvent, chest);
    }
}

// Applies a chest record to the kept state and to its field. The argument may be the kept chest
// itself, as in Server_RespChestOpen. A cell without an event or monster field leaves everything
// unchanged.
void PuzzlePlayer::_updateChest(const ChestInfo& chest) {
    SandTableField* field = GetField(chest.cellId);
    if (!field || (!field->IsEvent() && !field->IsMonster())) return;
    const int opened = OpenedBoxes(chest);
    // Closing is tested first, so a chest still reported as present but with all three boxes open
    // is removed. A state outside the named ones changes nothing.
    if (chest.state == ChestInfo::kReplaced || chest.state == ChestInfo::kEmptied || opened == kBoxes) {
        m_msgAdvEvent.chestPresent = 0;
        m_fChestTime = 0;
        field->SyncAdvancedEvent(SandTableField::kNoEvent, chest);
    } else if (chest.state == ChestInfo::kPresent) {
        m_msgAdvEvent.chestPresent = 1;
        m_msgAdvEvent.chest = chest;
        m_fChestTime = static_cast<float>(chest.seconds);
        field->SyncAdvancedEvent(SandTableField::kChest, chest);
    }
}

void PuzzlePlayer::Server_RespUpdateChestInfo(const MSG_RESP_UPDATECHESTINFO& msg) {
    if (_holdWhenBusy(msg)) return;
    MSG_RESP_UPDATECHESTINFO copy;
    CopyReceived(copy, msg);
    const ChestInfo& chest = copy.chest;
    // A chest standing on the event's cell means that event is over. Without this mark
    // UpdateAdvancedEvent would go on showing the trigger there instead of the chest.
    if (chest.cellId == m_msgAdvEvent.eventCellId && chest.state == ChestInfo::kPresent) m_msgAdvEvent.eventDone = 1;
    _updateChest(chest);
    // The chest screen opens by itself only for a chest with time left, and not while an alert is
    // up or a trigger answer still waits for its turn.
    if (chest.state == ChestInfo::kPresent && chest.seconds > 0 && !IsShown(STAlertFrame::m_pThis) &&
        !m_triggerTimer.IsActive())
        ST_StreasureChestFrame::Instance()->Show();
}

void PuzzlePlayer::Server_RespChestOpen(const MSG_RESP_CHESTOPEN& msg) {
    // Box numbers run from 0 to 2; a larger one is refused before it is used as an index.
    if (msg.result != MSG_RESP_CHESTOPEN::kOpened || msg.box >= kBoxes) return;
    ChestInfo& chest = m_msgAdvEvent.chest;
    chest.boxes[msg.box].opened = 1;
    chest.boxes[msg.box].itemId = msg.itemId;
    chest.boxes[msg.box].count = msg.count;
    // The third opened box turns the chest to kEmptied, and _updateChest then clears the marker
    // and the time. With one or two open, just the marker and its tip are renewed.
    if (OpenedBoxes(chest) == kBoxes) {
        chest.state = ChestInfo::kEmptied;
        _updateChest(chest);
    } else if (SandTableField* field = GetField(chest.cellId)) {
        field->SyncAdvancedEvent(SandTableField::kChest, chest);
        UpdateAdvancedEventTip(field);
    }
    if (IsShown(ST_StreasureChestFrame::m_pThis)) ST_StreasureChestFrame::m_pThis->UpdateChest(&msg);
}

void PuzzlePlayer::ReplaceOldChest(bool replace) {
    // A refusal leaves the kept chest as it is and just sends the request.
    if (!replace) return RequestAdvancedEventTrigger(2, -1);
    const int oldCell = m_msgAdvEvent.chest.cellId;
    // Cleared here as well as in _updateChest, because that method returns early when the cell has
    // no suitable field.
    m_msgAdvEvent.chestPresent = 0;
    m_fChestTime = 0;
    // A copy is marked as replaced, so _updateChest takes its closing branch while the kept record
    // retains its state.
    ChestInfo gone = m_msgAdvEvent.chest;
    gone.state = ChestInfo::kReplaced;
    _updateChest(gone);
    RequestAdvancedEventTrigger(1, oldCell);
}

void PuzzlePlayer::_handleTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER& msg) {
    // While the reward screen is up the answer is put aside. There is one place for it, so a later
    // answer replaces an earlier one and starts the delay again.
    if (RewardShown()) {
        m_msgTrigger = msg;
        m_triggerTimer.Startup(kTriggerDelay);
        return;
    }
    // The player is asked about replacing the chest only when both hold: a chest is already
    // waiting and the trigger brought a new one. Any other result goes to the alert as it is.
    if ((msg.result & MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kChestWaiting) &&
        msg.kind == MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kNewChest)
        return AlertFrame::Instance()->Show(E_AlertType::ReplaceChest, {}, nullptr, true, true);
    STAlertFrame::Instance()->ShowAdvancedEventTrigger(msg.result);
}

void PuzzlePlayer::Server_RespEventTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER& msg) {
    if (_holdWhenBusy(msg)) return;
    _handleTrigger(msg);
}

void PuzzlePlayer::_checkTrigger(float dt) {
    // The timer stays active until the reward screen has gone, which also keeps
    // Server_RespUpdateChestInfo from opening the chest screen in the meantime.
    if (!m_triggerTimer.IsActive() || !m_triggerTimer.ToNextTime(dt) || RewardShown()) return;
    m_triggerTimer.Clear();
    if (m_msgTrigger.result != 0) _handleTrigger(m_msgTrigger);
}

// ---- The world boss

void PuzzlePlayer::Server_RespUpdateBossInfo(const MSG_RESP_UPDATESANDTABLEBOSSINFO& msg) {
    m_msgAdvEvent.bossSeconds = msg.seconds;
    m_msgAdvEvent.bossId = msg.bossId;
    m_msgAdvEvent.bossMaxHp = msg.maxHp;
    m_msgAdvEvent.bossHp = msg.hp;
    m_fBossTime = static_cast<float>(msg.seconds);
    // A boss id of 0 stands for no boss, so the friends' line-ups kept for it are dropped.
    if (msg.bossId == 0) m_mapFriendLineup.clear();
    // Sent last, so that whoever reacts to it reads the new values.
    NC::Notify(NC::Cmd::SandTableBossChanged);
}

void PuzzlePlayer::Server_RespAttackBossNum(const MSG_RESP_ADDATTACKBOSSNUM& msg) {
    m_msgAdvEvent.freeAttacks = msg.freeAttacks;
    m_msgAdvEvent.freeAttackSeconds = msg.seconds;
    m_fBossAttackTime = static_cast<float>(msg.seconds);
    if (ST_BossFrame::m_pThis) ST_BossFrame::m_pThis->RefreshTime();
}

void PuzzlePlayer::RefreshBossHp(int hp, int maxHp) {
    // A hit-point count of 0 is accepted, but a negative one is not: the casts below would turn it
    // into a huge number. The maximum must be above 0.
    if (maxHp <= 0 || hp < 0) return;
    m_msgAdvEvent.bossHp = static_cast<uint32_t>(hp);
    m_msgAdvEvent.bossMaxHp = static_cast<uint32_t>(maxHp);
}

void PuzzlePlayer::ConfirmAttackBoss(int64_t friendId) {
    // Counted down locally without waiting for the server, and not below zero.
    // Server_RespAttackBossNum later sets the server's count.
    if (m_msgAdvEvent.freeAttacks > 0) --m_msgAdvEvent.freeAttacks;
    if (friendId <= 0) return;
    // The cooldown is kept twice, in the friend list and in m_mapFriendCD, and GetInvitedFriend
    // hands out both, so both are set. The view is read-only, hence the write by index.
    const auto friends = Received(m_msgBossFriend, m_msgBossFriend.friends, m_msgBossFriend.count);
    for (size_t i = 0; i < friends.size(); ++i) {
        if (m_msgBossFriend.friends[i].userId != friendId) continue;
        m_msgBossFriend.friends[i].cooldown = static_cast<uint32_t>(kFriendRest);
        break;
    }
    // A friend without an entry gets none here.
    if (auto cooldown = m_mapFriendCD.find(friendId); cooldown != m_mapFriendCD.end()) cooldown->second = kFriendRest;
    if (ST_BossFrame::m_pThis) ST_BossFrame::m_pThis->RefreshFriend();
}

void PuzzlePlayer::Server_RespBossInviteFirend(const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& msg) {
    CopyReceived(m_msgBossFriend, msg);
    // The cooldowns are rebuilt from the new list, so friends no longer on it disappear.
    m_mapFriendCD.clear();
    for (const BossFriend& entry : Received(m_msgBossFriend, m_msgBossFriend.friends, m_msgBossFriend.count))
        m_mapFriendCD[entry.userId] = static_cast<float>(entry.cooldown);
    if (ST_BossFrame::m_pThis) ST_BossFrame::m_pThis->RefreshFriend();
}

void PuzzlePlayer::GetInvitedFriend(MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& friends,
                                    std::map<int64_t, float>& cooldowns) const {
    friends = m_msgBossFriend;
    cooldowns = m_mapFriendCD;
}

void PuzzlePlayer::Server_RespBossFriendLineUp(const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO& msg) {
    MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO copy;
    CopyReceived(copy, msg);
    // Stored before it is shown, since ShowFriendTeam is given just the friend's id. Outside the
    // map or without the boss screen the line-up is kept silently for GetFrdLine.
    m_mapFriendLineup.insert_or_assign(copy.friendId, copy);
    if (GameLogic::Instance()->GetState() != E_Game_State::SandTableMap || !IsShown(ST_BossFrame::m_pThis)) return;
    HeroTeamFrame::Instance()->ShowFriendTeam(copy.friendId, ST_BossFrame::m_pThis);
}

const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO* PuzzlePlayer::GetFrdLine(int64_t friendId) const {
    const auto found = m_mapFriendLineup.find(friendId);
    return found == m_mapFriendLineup.end() ? nullptr : &found->second;
}

// ---- The event shop

void PuzzlePlayer::Server_RespUpdateShopInfo(const MSG_RESP_UPDATERANDOMSHOPINFO& msg) {
    if (_holdWhenBusy(msg)) return;
    CopyReceived(m_msgShop, msg);
    ST_EventShopFrame::Instance()->Refresh();
}

void PuzzlePlayer::Server_RespSandShopInfo(const MSG_RESP_SANDSHOPINFO& msg) {
    // The end time is widened to a signed type before the subtraction, so a shop already closed
    // gives a negative value, which becomes 0: an end of 1000 at server time 1090 gives -90, then
    // 0.
    const int64_t left = static_cast<int64_t>(msg.endTime) - GetMainPlayer()->GetServerTimeLong();
    m_fShopTime = static_cast<float>(std::max<int64_t>(left, 0));
    GetMainPlayer()->SetSTShopRemainTime(m_fShopTime);
    // The old goods are cleared before the check on the time, so a closed shop, or one with less
    // than a second left, ends up empty.
    for (EventShopSlot& slot : m_msgShop.slots) slot = {};
    m_msgShop.count = 0;
    if (m_fShopTime < 1) return;
    int count = 0;
    for (const SandShopGood& good : Received(msg, msg.goods)) {
        // The first good with item id 0 ends the list. Slots are numbered by position, so the
        // count afterwards is also the next free slot.
        if (good.itemId == 0) break;
        m_msgShop.slots[count] = {.slot = static_cast<uint16_t>(count),
                                  .itemId = static_cast<uint16_t>(good.itemId),
                                  .count = static_cast<uint16_t>(good.count),
                                  .priceKind = good.priceKind,
                                  .price = good.price,
                                  .bought = good.bought};
        ++count;
    }
    m_msgShop.count = count;
}

// ---- Battle results

void PuzzlePlayer::Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& msg) {
    if (_holdWhenBusy(msg)) return;
    MSG_RESP_SAND_TABLE_BATTLE_RESULT copy;
    CopyReceived(copy, msg);
    // The alert receives the address of a local copy, which is gone when this method returns, so
    // it must not keep the pointer.
    STAlertFrame::Instance()->ShowBossReward(&copy);
}

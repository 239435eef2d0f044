/*
 * Keeps the player's forge: which workers are unlocked and which jewels lie in the tray, both as
 * the server reports them. A forged jewel is first handed to the forge window with the place it
 * will take and then added to the tray; taking one out, or a new list from the server, changes the
 * tray again. The window may not exist, so its calls are guarded, and the tray is mostly kept up
 * without it. Where the window animates a change, it is told before the tray changes, because
 * places are indexes into the old tray.
 */
#include <algorithm>

#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Net/Messages/Equipment.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kExchanged{34565};

constexpr int kPaidInGems = 2;
constexpr int kBestWorker = JewelryState::kWorkers - 1;

// Null until the player has opened it; it fills itself then.
EquipmentForgeFrame* Forge() {
    return EquipmentForgeFrame::m_pThis;
}

// An id of 0 or less means no jewel and is dropped, as is a jewel that finds the tray full. The
// tray therefore has no gaps.
void AddToTray(std::vector<int>& tray, int jewelId) {
    if (jewelId > 0 && tray.size() < JewelryState::kTrayPlaces) tray.push_back(jewelId);
}

// Empty places are closed up: 7, 0, 9 becomes 7, 9, and jewel 9 moves from place 2 to place 1.
void RefillTray(std::vector<int>& tray, std::span<const Packed<int32_t>> jewelIds) {
    tray.clear();
    for (const int jewelId : jewelIds) AddToTray(tray, jewelId);
    if (Forge()) Forge()->RefreshItems();
}

}  // namespace

// ---- Workers

bool Player::IsUnlockForgeWorker(int index) const {
    // The first worker needs no unlocking. The range is tested before the array is read, so any
    // index may be passed.
    return index == 0 || (index > 0 && index <= kBestWorker && m_jewelry->workers[index] == JewelryState::kUnlocked);
}

int Player::GetHighForgeWorkerIndex() const {
    // Ends at 0 at the latest, because worker 0 always counts as unlocked.
    int index = kBestWorker;
    while (!IsUnlockForgeWorker(index)) --index;
    return index;
}

void Player::SetForgeWorkerStatus(int index, int status) {
    if (index >= 0 && index <= kBestWorker) m_jewelry->workers[index] = status;
}

void Player::Server_RespJewelryStatus(const MSG_RESP_JEWELRY_STATUS& msg) {
    std::ranges::copy(msg.workers, m_jewelry->workers.begin());
    if (Forge()) Forge()->RefreshWorkers();
}

// ---- Forging

void Player::Server_RespUpdateForgedStatus(const MSG_UPDATE_FORGED_STATUS& msg) {
    // Without a window this is -1 and the method returns on the next line, which is why the calls
    // to Forge() further down need no guard.
    const int tapped = Forge() ? Forge()->GetLastTouchWorkerIndex() : -1;
    if (tapped < 0 || tapped > StaticDB::Instance()->GetMaxForgeWorkerIndex()) return;
    const int worker = _sum(msg.workerNumber, -1);
    // The best worker, hired with gems while still locked, leaves the others as they were.
    const bool keepWorkers = worker == kBestWorker && !IsUnlockForgeWorker(kBestWorker) && msg.promoted != 1;
    // Must come before the jewel is added: with 3 jewels in the tray the count of 3 is also the
    // place the new one will take.
    Forge()->DoActionAfterForge(msg.jewelId, GetForgeEquipmentCount(), keepWorkers || msg.promoted != 0 ? worker : 0,
                                keepWorkers);
    AddToTray(m_jewelry->tray, msg.jewelId);
}

void Player::Server_RespOneKeyForged(const MSG_RESP_ONEKEY_FORGED& msg) {
    const auto jewelIds = Received(msg, msg.jewelIds, msg.count);
    for (size_t i = 0; i < jewelIds.size(); ++i) {
        // Skipped by index rather than filtered out beforehand, since workerNumbers is read at the
        // same index as the jewel.
        if (jewelIds[i] <= 0) continue;
        if (Forge())
            Forge()->DoActionAfterForge(jewelIds[i], GetForgeEquipmentCount(), _sum(msg.workerNumbers[i], -1), 0.f,
                                        msg.option == kPaidInGems);
        AddToTray(m_jewelry->tray, jewelIds[i]);
    }
    // Started only after all the jewels have been handed over.
    if (Forge()) Forge()->StartForgeAction();
}

void Player::Server_RespExchangeEquipmentClip(const MSG_RESP_EXCHANGEE_EQUIP& msg) {
    if (msg.result != MSG_RESP_EXCHANGEE_EQUIP::kExchanged) return;
    if (Forge()) Forge()->Refresh();
    if (StaticDB::Instance()->GetEquipmentProperty(msg.jewelId)) Toast(kExchanged);
}

// ---- The tray

int Player::GetForgeEquipmentCount() const {
    return static_cast<int>(m_jewelry->tray.size());
}

// Returns 0 for a place outside the tray. As the tray holds only ids above 0, that clearly means
// no jewel.
int Player::GetForgeEquipmentID(int place) const {
    return place >= 0 && place < GetForgeEquipmentCount() ? m_jewelry->tray[place] : 0;
}

void Player::Server_RespJewelryForgeItems(const MSG_RESP_JEWELRY_IDS& msg) {
    RefillTray(m_jewelry->tray, Received(msg, msg.tray, msg.count));
}

void Player::Server_RespJewelryOperate(const MSG_REP_JEWELRY_OPERATE& msg) {
    // Also guards the erase below, which needs a place inside the tray.
    if (GetForgeEquipmentID(msg.place) == 0) return;
    if (Forge()) msg.operation == MSG_REP_JEWELRY_OPERATE::kCollected ? Forge()->CollectItem(msg.place) : Forge()->SellItem(msg.place);
    // Later jewels move up one place: erasing place 1 from 5, 6, 7 leaves 5, 7. The window has to
    // act on the place before this.
    m_jewelry->tray.erase(m_jewelry->tray.begin() + msg.place);
    if (Forge()) Forge()->RefreshItems();
}

void Player::Server_RespUpdateJewelryInfo(const MSG_UPDATE_JEWELRY_INFO& msg) {
    // Marks the places that held a jewel and are empty in the new list: an old tray of 5, 6
    // against a new 0, 6 marks place 0 only. It has to be worked out before RefillTray overwrites
    // the old tray.
    std::vector<bool> emptied;
    for (int place = 0; place < std::ssize(msg.tray); ++place)
        emptied.push_back(GetForgeEquipmentID(place) > 0 && msg.tray[place] <= 0);
    if (Forge() && msg.operation == MSG_UPDATE_JEWELRY_INFO::kSoldAll) Forge()->SellItems(emptied);
    if (Forge() && msg.operation == MSG_UPDATE_JEWELRY_INFO::kCollectedAll) Forge()->CollectItems(emptied);
    RefillTray(m_jewelry->tray, msg.tray);
}

/*
 * Holds the talents rolled but not yet used, and the talents that each hero remembers, and applies
 * the server's answers to both. A roll locks further rolling through SetRefreshHeroTalent until
 * Server_RestFreshTalent unlocks it; rolled talents then sit in numbered slots until they are sold
 * or given to a hero. The memories are filled per hero by Server_RespQueryHeroMemoryTalent and
 * adjusted by the later memory answers, which then refresh the history screen if it is shown.
 */
#include "Model/Player/Talents.h"

#include <algorithm>

#include "Data/Lookup.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroTalentHistoryFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kLacksMaterials{34330};
constexpr uint8_t kNoTalent = 0;

void RefreshMemoryScreen() {
    if (IsShown(HeroTalentHistoryFrame::m_pThis)) HeroTalentHistoryFrame::m_pThis->Refresh();
}

}  // namespace

// ---- Rolling

void Player::SetRefreshHeroTalent(bool mayRoll) {
    m_talents->mayRoll = mayRoll;
    HeroTalentRefreshFrame* screen = HeroTalentRefreshFrame::m_pThis;
    if (!screen) return;
    screen->SetRefreshEnable(mayRoll);
    if (!mayRoll) screen->ConfirmReqRefreshCostType();
}

// All slots are emptied first, so three ids leave the other seven at 0; ids past the tenth are
// ignored.
void Player::SetHeroRefreshTalentId(std::span<const uint8_t> talentIds) {
    m_talents->rolled = {};
    std::copy_n(talentIds.begin(), std::min(talentIds.size(), m_talents->rolled.size()), m_talents->rolled.begin());
}

std::span<const uint8_t> Player::GetHeroRefreshTalentId() const {
    return m_talents->rolled;
}

// Slots count from 1: slot 1 is the first element and slot 10 the last. Slot 0 or 11 is ignored,
// so callers may pass a slot from a message unchecked.
void Player::UpdateHeroRefreshTalentId(uint8_t talentId, int slot) {
    if (slot >= 1 && slot <= std::ssize(m_talents->rolled)) m_talents->rolled[slot - 1] = talentId;
}

// Rolling is allowed again whichever answer came. Unless replaced is 1, the talent goes into its
// slot; when it is 1, the slot is emptied and the hero takes the talent.
void Player::Server_RestFreshTalent(const MSG_RESP_REFRESHHEROTALENT2& msg) {
    SetRefreshHeroTalent(true);
    HeroTalentRefreshFrame* screen = HeroTalentRefreshFrame::m_pThis;
    if (msg.replaced != 1) {
        UpdateHeroRefreshTalentId(msg.talentId, msg.slot);
        if (screen && msg.slot >= 1 && msg.slot <= m_talents->rolled.size())
            screen->AddTalentItem(msg.talentId, msg.slot);
        return;
    }
    UpdateHeroRefreshTalentId(kNoTalent, msg.slot);
    if (Hero* hero = GetHeroById(msg.heroId)) hero->SetTalentID(msg.talentId);
    if (IsShown(HeroFrame::m_pThis)) HeroFrame::m_pThis->RefreshHeroTalent();
    if (!IsShown(screen)) return;
    screen->UpdateTalent(msg.heroId);
    screen->RefreshHeroTalent();
}

void Player::Server_RespSellTalent(const MSG_RESP_SELL_TALENT& msg) {
    if (msg.result != MSG_RESP_SELL_TALENT::kSold) return;
    for (const int slot : Received(msg, msg.slots)) UpdateHeroRefreshTalentId(kNoTalent, slot);
    if (IsShown(HeroTalentRefreshFrame::m_pThis)) HeroTalentRefreshFrame::m_pThis->RespSaleTalent();
}

void Player::Server_RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg) {
    if (Hero* hero = GetHeroById(msg.heroId); hero && msg.result == MSG_RESP_HERO_TALENT_LEVEL_UP::kUpgraded) hero->SetTalentID(msg.talentId);
    if (msg.result == MSG_RESP_HERO_TALENT_LEVEL_UP::kLacksMaterials) Toast(kLacksMaterials);
    // The screen gets every answer, including refusals, and after the hero has been changed.
    HeroTalentUpgradeFrame::Instance()->RespUpgradeTalent(msg);
}

// ---- Memory

int Player::GetTelentMemoryMaxLimitGridNum() const {
    return TalentMemory::kPlaces;
}

const TalentMemory* Player::GetMemoryTalentInfo(int heroId) const {
    return Find(m_talents->memories, heroId);
}

// A hero whose memory has not arrived gives 0 here, and therefore all 7 places as locked in
// GetLockGridNum.
int Player::GetUnlockGridNum(int heroId) const {
    const TalentMemory* memory = GetMemoryTalentInfo(heroId);
    return memory ? memory->unlockedPlaces : 0;
}

int Player::GetLockGridNum(int heroId) const {
    return TalentMemory::kPlaces - GetUnlockGridNum(heroId);
}

int Player::GetEmptyMemoryGridNum(int heroId) const {
    const TalentMemory* memory = GetMemoryTalentInfo(heroId);
    if (!memory) return 0;
    // The array covers locked places too, so its zeros cannot be taken as free places. With 4
    // unlocked and 2 talents stored there are 5 zeros: 7 - 5 = 2 filled, and 4 - 2 = 2 free.
    const auto filled = TalentMemory::kPlaces - std::ranges::count(memory->talentIds, kNoTalent);
    return memory->unlockedPlaces - static_cast<int>(filled);
}

bool Player::IsTalentStored(int heroId, int talentId) const {
    const TalentMemory* memory = GetMemoryTalentInfo(heroId);
    // Id 0 must be refused, because it marks an empty place and would otherwise be found in any
    // memory that is not full.
    return memory && talentId > 0 && std::ranges::count(memory->talentIds, talentId) > 0;
}

void Player::Server_RespQueryHeroMemoryTalent(const MSG_RESP_QUERY_HERO_MEMORY_TALENT& msg) {
    const int heroId = msg.heroId;
    m_talents->memories[heroId] = {heroId, std::min<uint8_t>(msg.unlockedPlaces, TalentMemory::kPlaces),
                                   std::to_array(msg.talentIds)};
    RefreshMemoryScreen();
}

void Player::Server_RespAddMemoryLockNum(const MSG_RESP_ADD_MEMORY_LOCK_NUM& msg) {
    const int heroId = msg.heroId;
    // This must come before the operator[] below, which creates a missing entry and would make
    // every hero look known. A known hero with 3 places goes to 4, and one with 7 stays at 7; an
    // unknown hero takes the message's number.
    const int places = GetMemoryTalentInfo(heroId) ? GetUnlockGridNum(heroId) + 1 : msg.unlockedPlaces;
    TalentMemory& memory = m_talents->memories[heroId];
    memory.heroId = heroId;
    memory.unlockedPlaces = static_cast<uint8_t>(std::min(places, TalentMemory::kPlaces));
    RefreshMemoryScreen();
}

void Player::Server_RespMemoryTalent(const MSG_RESP_MEMORY_TALENT& msg) {
    // With no memory stored for the hero, or no empty place in it, nothing is written.
    if (TalentMemory* memory = Find(m_talents->memories, msg.heroId)) {
        if (uint8_t* place = FindBy(memory->talentIds, kNoTalent, std::identity())) *place = msg.talentId;
    }
    RefreshMemoryScreen();
}

void Player::Server_RespDeleteMemoryTalent(const MSG_RESP_DELETE_MEMORY_TALENT& msg) {
    if (TalentMemory* memory = Find(m_talents->memories, msg.heroId)) {
        auto& ids = memory->talentIds;
        // The later talents move up one place and the freed last place is emptied, so no gap is
        // left. Removing 8 from 5, 8, 3, 0, 0, 0, 0 gives 5, 3, 0, 0, 0, 0, 0. A talent in the
        // last place has nothing to move and is simply overwritten with 0.
        if (const auto place = std::ranges::find(ids, msg.talentId); place != ids.end())
            *std::shift_left(place, ids.end(), 1) = kNoTalent;
    }
    RefreshMemoryScreen();
}

void Player::Server_RespChangeMemoryTalent(const MSG_RESP_CHANGE_MEMORY_TALENT& msg) {
    // Only the hero's own talent changes here; the remembered list stays as it was.
    if (Hero* hero = GetHeroById(msg.heroId)) hero->SetTalentID(msg.talentId);
    RefreshMemoryScreen();
}

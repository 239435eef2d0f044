// The defensive battle and the hero trial fight in a copy of the own city, made from the same messages that a visit
// to it would bring, so that the battle view fills it as it fills any other city.
#include <algorithm>
#include <map>
#include <ranges>

#include "App/Arithmetic.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Model/ChoosePlayer.h"
#include "Model/EditPlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Model/Player/HeroPosts.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/Soldier.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/InterludeFrame.h"

namespace {

constexpr int kBattleMap = 7;
constexpr int kDefensiveBattle = 0;
constexpr float kPlunderScaleUnit = 10000;
constexpr size_t kHeroesPerMessage = 60;
constexpr size_t kExtensionsPerMessage = 80;
constexpr size_t kSoldierLevels = 100;
constexpr size_t kSoldiersPerMessage = std::size(MSG_RESP_SOLDIERINFO{}.soldiers);
constexpr size_t kBindings = 10;

// A zeroed message with its head filled in as if it had arrived. It is meant for the Server_
// handlers of the copy and is not sent.
template <class Message>
Message Local(int64_t userId) {
    Message msg{};
    msg.head.length = sizeof(Message);
    msg.head.id = Message::kId;
    msg.userId = userId;
    return msg;
}

// The records in messages of at most `perMessage` each, and one message even without records.
template <class Message, class Entry, size_t Size, class Count>
std::vector<Message> Pack(int64_t userId, const std::vector<Entry>& entries, Entry (Message::*array)[Size],
                          Count Message::*count, size_t perMessage) {
    // The step may not exceed the array in the message, and must be above 0 for the loop to
    // advance. With 60 per message, 130 records make messages of 60, 60 and 10.
    perMessage = std::min(perMessage, Size);
    std::vector<Message> messages;
    // The second condition gives an empty list its single message with count 0, so the handler is
    // called in that case too. The inner min keeps first from running past the end.
    for (size_t first = 0; first < entries.size() || messages.empty(); first += perMessage) {
        Message msg = Local<Message>(userId);
        const size_t taken = std::min(perMessage, entries.size() - std::min(first, entries.size()));
        std::copy_n(entries.begin() + static_cast<ptrdiff_t>(std::min(first, entries.size())), taken, msg.*array);
        msg.*count = static_cast<Count>(taken);
        messages.push_back(msg);
        if (entries.empty()) break;
    }
    return messages;
}

uint8_t TeamSlotOf(const Hero& hero) {
    // 0 is kept for a hero without a team, so positions move up by one: position 0 in a team
    // becomes slot 1.
    return static_cast<uint8_t>(hero.GetHeroTeamId() == 0 ? 0 : hero.GetHeroTeamPosId() + 1);
}

// One pass over the heroes fills three lists, because the data is spread over three kinds of
// message joined by heroId. The basic records are handed over first, and the two kinds that add to
// them follow.
void CopyHeroes(const Player& owner, ChoosePlayer& copy) {
    std::vector<MSG_RESP_HEROINFO_TEMP> heroes;
    std::vector<HeroExtendEntry> extensions;
    std::vector<HeroHallowEntry> hallows;
    for (const auto& [id, hero] : owner.GetHeroes()) {
        heroes.push_back({.exp = hero->GetExp(),
                          .skillExp = hero->GetSkillExp(),
                          .revivalSeconds = SaturatingCast<uint32_t>(hero->revivalSeconds),
                          .baseId = static_cast<uint16_t>(hero->GetBaseID()),
                          .heroId = static_cast<uint8_t>(id),
                          .talentId = static_cast<uint8_t>(hero->GetTalentID())});
        HeroExtendEntry extension{.heroId = static_cast<uint8_t>(id),
                                  .fellInLeague = hero->fellInLeague,
                                  .teamSlot = TeamSlotOf(*hero),
                                  .posyLevel = hero->GetPosyLevel()};
        for (int slot = 0; slot < 4; ++slot) extension.posyIds[slot] = hero->GetPosyIdByIndex(slot);
        extensions.push_back(extension);
        hallows.push_back({.heroId = static_cast<uint8_t>(id), .hallowId = hero->GetHallowId()});
    }
    const int64_t userId = owner.GetUserId();
    for (const auto& msg : Pack(userId, heroes, &MSG_RESP_HEROINFO::heroes, &MSG_RESP_HEROINFO::count, kHeroesPerMessage))
        copy.Server_RespHeroInfo(msg);
    for (const auto& msg : Pack(userId, extensions, &MSG_RESP_EXTENDHEROINFO::heroes, &MSG_RESP_EXTENDHEROINFO::count,
                                kExtensionsPerMessage))
        copy.Server_RespExtendHeroinfo(msg);
    for (const auto& msg : Pack(userId, hallows, &MSG_RESP_EXTEND_HERO_INFO2::heroes, &MSG_RESP_EXTEND_HERO_INFO2::count,
                                kExtensionsPerMessage))
        copy.Server_RespExtendHeroinfo2(msg);
}

void CopySoldiers(const Player& owner, const std::map<int, uint8_t>& soldierLevels, ChoosePlayer& copy) {
    const int64_t userId = owner.GetUserId();
    MSG_RESP_SOLDIERLEVEL levels = Local<MSG_RESP_SOLDIERLEVEL>(userId);
    levels.upgradingId = -1;
    std::vector<SoldierLevelEntry> known;
    // The message counts levels from 0 and the map from 1, so level 3 goes out as 2. A level of 0
    // would wrap to 255 in the byte, so entries must start at 1.
    for (const auto& [soldierId, level] : soldierLevels)
        known.push_back({.soldierId = static_cast<uint16_t>(soldierId), .levelIndex = static_cast<uint8_t>(level - 1)});
    levels.count = static_cast<uint16_t>(FillEntries(levels.levels, known | std::views::take(kSoldierLevels)));
    copy.Server_RespSoldierLevel(levels);

    // Each garrison gets messages of its own, as the building id stands once per message and not
    // in each record.
    for (const auto& [buildingId, garrison] : owner.GetSoldiersList()) {
        std::vector<SoldierCount> soldiers;
        for (const auto& [soldierId, info] : garrison.kinds)
            soldiers.push_back({static_cast<uint16_t>(soldierId), static_cast<uint16_t>(info.count)});
        std::vector<MSG_RESP_SOLDIERINFO> messages =
            Pack(userId, soldiers, &MSG_RESP_SOLDIERINFO::soldiers, &MSG_RESP_SOLDIERINFO::count, kSoldiersPerMessage);
        // Pack knows nothing of buildings, so the id is added afterwards to every message it made.
        for (MSG_RESP_SOLDIERINFO& msg : messages) msg.buildingId = static_cast<uint16_t>(buildingId);
        // Pack returns at least one message, so back() is valid even for an empty garrison, and
        // that garrison is closed by isLast too.
        messages.back().isLast = 1;
        for (const MSG_RESP_SOLDIERINFO& msg : messages) copy.Server_RespSoldierInfo(msg);
    }
}

void CopyTowerHeroes(const Player& owner, const HeroPostState& posts, ChoosePlayer& copy) {
    MSG_RESP_BUILDINGBINDHERO bindings = Local<MSG_RESP_BUILDINGBINDHERO>(owner.GetUserId());
    std::vector<MSG_BUILDINGBINDHERO> towers;
    for (const auto& [buildingId, binding] : posts.towers) towers.push_back(binding);
    // No more than kBindings towers are handed over; any beyond that are left out in the order of
    // the map. The count is what was really filled in.
    bindings.count = FillEntries(bindings.towers, towers | std::views::take(kBindings));
    copy.Server_RespBuildingBindHero(bindings);
}

}  // namespace

// ---- What the server tells of the two modes

SiegeProgress& Player::GetSieges() {
    return m_battle->sieges;
}

const SiegeProgress& Player::GetSieges() const {
    return m_battle->sieges;
}

int Player::GetDefensiveBattleNum() const {
    return m_battle->sieges.attempts;
}

int Player::GetDefensiveBattleWave() const {
    return m_battle->sieges.currentBattle;
}

int Player::GetHeroBattleNum() const {
    return m_battle->sieges.trialAttempts;
}

uint32_t Player::GetHeroTrialProgress() const {
    // A negative record reads as 0; cast directly, -1 would become 4294967295.
    return static_cast<uint32_t>(std::max(m_battle->sieges.trialHighest, 0));
}

void Player::SetDefensiveBattleInfo(float refreshSeconds, uint16_t attempts, uint16_t progress) {
    m_battle->sieges.attempts = attempts;
    // Progress is kept at 1 or more and the countdown at 0 or more, whatever the server sends.
    m_battle->sieges.progress = std::max<uint16_t>(progress, 1);
    m_countdowns.defensiveBattleRefresh = std::max(refreshSeconds, 0.0f);
}

void Player::SetHeroBattleInfo(float refreshSeconds, int attempts, int highestPassed) {
    m_battle->sieges.trialAttempts = attempts;
    // Stored as received, negative values included; GetHeroTrialProgress does the clamping when it
    // is read.
    m_battle->sieges.trialHighest = highestPassed;
    m_countdowns.heroTrialRefresh = std::max(refreshSeconds, 0.0f);
}

// ---- The battle on the own city

void Player::CreateDefensiveBattle(int mode) {
    ChoosePlayer& copy = *GetChoosePlayer();
    // The copy is reused from one battle to the next, so it is emptied before anything of the own
    // city goes in.
    copy.ResetAll();
    // The field may still hold units of the buildings that the reset has just destroyed.
    SceneBattleProcessor::Instance()->ClearField();
    // Map and regions are set up before the city is filled, and the copy is marked as the target
    // of the attack before its buildings arrive.
    SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    SceneBattleProcessor::Instance()->InitRegionInfo(kBattleMap);
    copy.SetAttackTarget(true);

    // The order follows what refers to what: garrisons name a building, and tower bindings join a
    // building and a hero, so both come after these. Role info goes last, because handling it also
    // starts the battle.
    CopyHeroes(*this, copy);
    for (const MSG_RESP_BUILDINFO& msg : MakeLocalBuildingMessages(*this)) copy.Server_RespBuildingInfo(msg);
    for (const MSG_RESP_DECORATIONS& msg : MakeLocalSignMessages(*this)) copy.Server_RespBuildingText(msg);
    CopySoldiers(*this, m_soldierLevels, copy);
    CopyTowerHeroes(*this, *m_heroPosts, copy);
    DefendsiveBattleRespRoleInfo(MakeLocalRoleInfo(*this), mode);
}

void Player::DefendsiveBattleRespRoleInfo(const MSG_DBSERVER_ROLEINFO& msg, int mode) {
    // Only the player's own data may fill the copy; an answer about another user is ignored.
    if (msg.userId != GetUserId()) return;
    ChoosePlayer& copy = *GetChoosePlayer();
    copy.SetUserId(msg.userId);
    copy.SetName(msg.name.str());
    copy.SetCredit(msg.credit);
    copy.SetMoney(msg.money);
    copy.SetHonorPoint(msg.honor);
    copy.SetCrystal(msg.crystal);
    copy.SetExp(msg.exp);
    copy.SetMutetime(msg.muteTime);
    copy.SetLogoutTime(msg.logoutTime);
    // The message counts levels from 0, so an index of 4 means level 5.
    copy.SetLevel(msg.levelIndex + 1);
    copy.SetBattlePower(msg.battlePower);
    copy.SetBuildingQueueMax(msg.buildQueueMax);
    // The scale arrives as a whole number and becomes a fraction: 5000 turns into 0.5. The unit is
    // a float, so the division keeps its decimals.
    copy.SetPlunderSacle(msg.plunderScale / kPlunderScaleUnit);
    copy.SetSteelClip(msg.steelClips);
    copy.SetEquipClip(msg.equipClips);

    // By now the copy has all its role values; this return skips only the start of the battle,
    // leaving game state and AI home unchanged.
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    SceneBattleInterface::Instance()->SetDefenderBattlePower(copy.GetBattlePower(), 0);
    // Mode 0 is the defensive battle, and any other value starts the hero trial.
    GameLogic::Instance()->SetGameState(mode != kDefensiveBattle ? E_Game_State::HeroTrial : E_Game_State::DefensiveBattle);
    // The AI is pointed at the copy, so that it works on the copied city and not on the player's
    // own.
    GameAIManager::Instance()->setCurrHome(&copy);
}

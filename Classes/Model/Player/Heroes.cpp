/*
 * Keeps the player's heroes: their slots, the roster, growth, and falling and reviving. The roster
 * answer creates or updates heroes in m_heroes, and the two extended answers add details to heroes
 * already there, so they have no effect on a hero who has not arrived. Growth answers set the new
 * kind and experience, then refresh the bound tower, the promotion mark and the screens that are
 * shown. A fallen hero gets a revival time that _heroUpdate counts down, unless the server revives
 * the hero earlier.
 */
#include "Model/Player/Heroes.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Lookup.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/StaticDB.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/LineupHero.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Model/Reminder.h"
#include "Net/Messages/Hero.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroAwakeFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kSlotsAdded{822};
constexpr TextId kRevivedReminder{31648};
constexpr TextId kAwakened{34554};
constexpr TextId kPromoted{34579};

constexpr int kTeamSize = 20;
constexpr int kFeedingExpTab = 0;
constexpr int kFeedingSkillTab = 1;

bool IsFeeding(int tab) {
    return IsShown(HeroHandleFrame::m_pThis) && HeroHandleFrame::m_pThis->GetTab() == tab;
}

void EndRevival(Hero* hero) {
    // Exactly 0 means that the hero is not reviving; _reviveHero and _heroUpdate both test for it.
    hero->revivalSeconds = 0;
    WithdrawReminder(E_NotificationType::HeroRevival, hero->GetID());
    if (hero->node) HomeScene()->RemoveHpProgress(hero->node);
}

void SetTeamSlot(Hero* hero, int slot) {
    if (slot == 0) return hero->SetHeroTeamId(0, 0);
    // Slots count from 1 through all teams, 20 to a team, while places in a team count from 0.
    // Slot 20 is team 1, place 19, and slot 21 is team 2, place 0. Slot 0 is no team and was
    // handled above.
    hero->SetHeroTeamId((slot - 1) / kTeamSize + 1, (slot - 1) % kTeamSize);
}

}  // namespace

// ---- Slots

void Player::_initHero() {
    PlayerBase::_initHero();
    *m_roster = {};
}

int Player::GetHeroGridCount() const {
    return m_roster->grantedSlots + m_roster->unlockedSlots;
}

int Player::GetEmptyHeroGridNum() const {
    // The roster may hold more heroes than there are slots, for example after granted slots were
    // taken away, and then the answer is 0.
    return std::max(GetHeroGridCount() - static_cast<int>(m_heroes.size()), 0);
}

int Player::GetMaxHeroGridNum() const {
    // The granted slots alone; GetHeroGridCount adds the unlocked ones.
    return m_roster->grantedSlots;
}

void Player::SetMaxHeroNum(int count) {
    // Held at 0 or above, so changing 3 slots by -5 through ModifyMaxHeroNum leaves 0.
    m_roster->grantedSlots = std::max(count, 0);
}

void Player::ModifyMaxHeroNum(int difference) {
    SetMaxHeroNum(GetMaxHeroGridNum() + difference);
}

int Player::GetUnlockedHeroGridNum() const {
    return m_roster->unlockedSlots;
}

void Player::SetUnlockedHeroGridNum(int count) {
    m_roster->unlockedSlots = std::max(count, 0);
}

void Player::ModifyUnlockedHeroGridNum(int difference) {
    SetUnlockedHeroGridNum(GetUnlockedHeroGridNum() + difference);
}

bool Player::CanUnlockHeroGrid() const {
    return m_roster->unlockedSlots < StaticDB::Instance()->GetHeroSettings().MaxChargeHeroNum;
}

void Player::Server_RespAddHeroGrid(const MSG_RESP_ADDHEROGRID& msg) {
    // The message carries the new total, so the increase must be worked out before the total is
    // stored. Going from 4 to 6 announces 2 slots and adds 2 to the frame.
    const int added = msg.unlockedSlots - GetUnlockedHeroGridNum();
    SetUnlockedHeroGridNum(msg.unlockedSlots);
    Toast(kSlotsAdded, added);
    if (!IsShown(HeroFrame::m_pThis)) return;
    for (int i = 0; i < added; ++i) HeroFrame::m_pThis->MainCanvas_AddHeroGrid();
}

// ---- The roster

Hero* Player::SetHeroListData(const MSG_RESP_HEROINFO_TEMP& entry) {
    // A kind missing from the tables is replaced by the fallback, so the hero can still be
    // created.
    const uint16_t baseId = StaticDB::Instance()->GetHeroInfo(entry.baseId) ? entry.baseId : HeroState::kFallbackBaseId;
    Hero* hero = GetHeroById(entry.heroId);
    // A hero already in the roster keeps its object and is just overwritten, so pointers to it
    // stay valid.
    if (!hero) hero = GameObjectManager::Instance()->CreateHero(baseId);
    if (!hero) return nullptr;
    // The kind is set before the experience, because the level reached depends on the cap of the
    // kind.
    hero->SetBaseID(baseId);
    hero->SetID(entry.heroId);
    hero->SetExp(entry.exp);
    hero->SetSkillExp(entry.skillExp);
    hero->SetTalentID(entry.talentId);
    hero->SetPlayerId(GetUserId());
    hero->revivalSeconds = static_cast<float>(entry.revivalSeconds);
    // Cleared here; Server_RespExtendHeroinfo sets it from its own entry.
    hero->fellInLeague = false;
    return m_heroes[entry.heroId] = hero;
}

void Player::_applyJewelry(Hero* hero) const {
    // Without a jewelry record the hero is left as it is. Both the roster answer and the first
    // extended one apply the jewelry.
    if (const HeroJewelry* worn = GetHeroJewelry(hero->GetID())) hero->SetJewelryInfo(worn->jewelIds);
}

void Player::Server_RespHeroInfo(const MSG_RESP_HEROINFO& msg) {
    const UserCasheData* settings = Find(g_mapUserCasheData, GetUserId());
    for (const MSG_RESP_HEROINFO_TEMP& entry : Received(msg, msg.heroes, msg.count)) {
        Hero* hero = SetHeroListData(entry);
        if (!hero) continue;
        if (entry.revivalSeconds > 0) {
            const std::string text = Format(GetTextInfo(kRevivedReminder), GetTextInfo(hero->GetHeroInfo()->NameID));
            Remind(E_NotificationType::HeroRevival, hero->GetID(), text, static_cast<int>(entry.revivalSeconds));
        }
        _applyJewelry(hero);
        // Locks come from the settings stored on the device for this user. Without such settings
        // no hero is locked.
        hero->SetLocked(settings && settings->lockedHeroes.contains(hero->GetID()));
    }
    // Done after the loop, because posts look up their heroes by id and would miss those not yet
    // in the roster.
    _showHeroesOnTheirPosts();
    _reFlashCanPromotion();
}

void Player::Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO& msg) {
    for (const HeroExtendEntry& entry : Received(msg, msg.heroes, msg.count)) {
        Hero* hero = GetHeroById(entry.heroId);
        if (!hero) continue;
        hero->SetPosyInfo(entry.posyLevel, PosysOf(entry.posyIds));
        hero->fellInLeague = entry.fellInLeague != 0;
        SetTeamSlot(hero, entry.teamSlot);
        _applyJewelry(hero);
    }
    // The teams are built once, after the heroes in the message have their team places.
    CHeroTeamMgr::Instance()->InitHeroTeam();
}

void Player::Server_RespHeroExtendInfo2(const MSG_RESP_EXTEND_HERO_INFO2& msg) {
    for (const HeroHallowEntry& entry : Received(msg, msg.heroes, msg.count)) {
        if (Hero* hero = GetHeroById(entry.heroId)) hero->SetHallowId(entry.hallowId);
    }
}

bool Player::IsCanFightHero(const Hero* hero, HeroPost post) const {
    if (!hero || hero->GetHeroInfo()->UnFight) return false;
    // Two heroes with the same Mark may not hold posts of the same sort. The hero asked about is
    // among those checked, so one who is already posted is refused as well.
    return std::ranges::none_of(std::views::values(m_heroes), [&](const Hero* other) {
        const int postedAt = post == HeroPost::Site ? other->GetSiteBuildingId() : other->GetTotemBuildingId();
        return postedAt > 0 && other->GetHeroInfo()->Mark == hero->GetHeroInfo()->Mark;
    });
}

// ---- Growth

void Player::_consumeHero(int heroId) {
    // Leaving the roster is not enough: the league, arena, racing and sweep line-ups are told
    // separately, or they would still list the hero.
    RemoveHeroByID(heroId);
    LeagueFrame::Instance()->RemoveLeagueHero(heroId);
    if (g_pArenaFrame) g_pArenaFrame->RemoveHero(heroId);
    RacingSetting::Instance()->RemoveHero(heroId);
    SweepSetting::Instance()->RemoveHero(heroId);
}

bool Player::HasPromotableHero() const {
    return m_roster->canPromote;
}

void Player::_reFlashCanPromotion() {
    const bool can = std::ranges::any_of(std::views::values(m_heroes), &Hero::IsCanPromotion);
    // exchange stores the new value and returns the old one, so the hero hall is redrawn only when
    // the answer changes.
    if (std::exchange(m_roster->canPromote, can) == can) return;
    if (Building* hall = FindBuilding(BuildingKind::HeroHall)) HomeScene()->UpdateHeroUpgrade(hall);
}

void Player::_refreshHeroFrame() {
    if (IsShown(HeroFrame::m_pThis)) HeroFrame::m_pThis->Refresh();
}

void Player::Server_RespUpgradeHero(const MSG_RESP_UPGRADEHERO& msg) {
    for (const int heroId : Received(msg, msg.consumedIds, msg.consumedCount)) _consumeHero(heroId);
    if (Hero* hero = GetHeroById(msg.heroId)) {
        // Noted before the update, to tell afterwards whether the skill level moved and the
        // tower's experience must be added up again.
        const int skillLevel = hero->GetSkillLvl();
        hero->SetBaseID(msg.baseId);
        hero->SetExp(msg.exp);
        hero->SetSkillExp(msg.skillExp);
        if (hero->GetSkillLvl() != skillLevel) _refreshTower(hero->GetBindBuildingId());
    }
    _refreshHeroFrame();
    _reFlashCanPromotion();
}

void Player::Server_RespUpgradeHeroStar(const MSG_RESP_UPGRADEHEROSTAR& msg) {
    // A refused promotion comes back with the hero unchanged.
    Hero* hero = GetHeroById(msg.heroId);
    if (hero && hero->GetBaseID() != msg.baseId) {
        Toast(kPromoted);
        hero->SetBaseID(static_cast<uint16_t>(msg.baseId));
        // The level follows the experience held, which the new kind's higher cap may let through, as the server
        // counts it: without this the hero pages would show the old cap with more experience than it needs.
        hero->SetExp(hero->GetExp());
    }
    for (const uint32_t heroId : Received(msg, msg.consumedIds, msg.consumedCount))
        _consumeHero(static_cast<int>(heroId));
    _refreshHeroFrame();
    if (IsShown(HeroHandleFrame::m_pThis)) HeroHandleFrame::m_pThis->RespUpgradeHeroStar();
    _reFlashCanPromotion();
}

void Player::Server_RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg) {
    if (msg.result == MSG_RESP_HERO_AWAKE::kAwoken) {
        // Nothing in the roster changes on any other result.
        Toast(kAwakened);
        for (const int heroId : Received(msg, msg.consumedIds, msg.consumedCount)) _consumeHero(heroId);
        if (Hero* hero = GetHeroById(msg.heroId)) _awaken(hero);
        _reFlashCanPromotion();
    }
    // The screen waits for every answer, also one that comes after it was closed.
    if (HeroAwakeFrame::m_pThis) HeroAwakeFrame::m_pThis->RespHeroAwake(msg);
}

void Player::_awaken(Hero* hero) {
    const T_HeroAwakeInfo* awakening = StaticDB::Instance()->GetHeroAwarkInfo(hero->GetBaseID());
    if (!awakening) return;
    hero->SetBaseID(awakening->NextId);
    // The experience starts again from 0, after the kind has changed.
    hero->SetExp(0);
    // Posting it again gives its figure the new look.
    if (Building* site = hero->GetSiteBuildingId() > 0 ? GetBuilding(hero->GetSiteBuildingId()) : nullptr)
        _bindHeroBase(site, hero);
}

void Player::Server_RespMosterAwardHeroExp(const MSG_RESP_MOSTERAWARDHEROEXP& msg) {
    for (const HeroExpEntry& entry : Received(msg, msg.heroes, msg.count)) {
        Hero* hero = GetHeroById(entry.heroId);
        if (!hero) continue;
        hero->SetExp(entry.exp);
        // The tower is only noted here, and ReflashHeroTower rebuilds it later. UpgradeHeroExp,
        // which deals with a single hero, refreshes the tower at once.
        if (hero->GetBindBuildingId() > 0) InsertUpdateHeroTowerID(hero->GetBindBuildingId());
    }
    _reFlashCanPromotion();
    m_roster->statistics.Collect();
}

void Player::UpgradeHeroExp(const MSG_RESP_UPGRADE_HEROEXP& msg) {
    Hero* hero = GetHeroById(msg.heroId);
    if (!hero) return;
    hero->SetExp(msg.exp);
    _refreshTower(hero->GetBindBuildingId());
    _reFlashCanPromotion();
    m_roster->statistics.Collect();
    // The frame is told only while it is open on the matching tab; the model has been updated in
    // any case.
    if (IsFeeding(kFeedingExpTab)) HeroHandleFrame::m_pThis->RespUpgradeHeroExp();
}

void Player::UpgradeHeroSkillExp(const MSG_RESP_UPGRADE_HEROSKILLEXP& msg) {
    Hero* hero = GetHeroById(msg.heroId);
    if (!hero) return;
    const int skillLevel = hero->GetSkillLvl();
    hero->SetSkillExp(msg.skillExp);
    // Skill experience that does not raise the skill level leaves the tower's sum unchanged, so
    // the rebuild is skipped.
    if (hero->GetSkillLvl() != skillLevel) _refreshTower(hero->GetBindBuildingId());
    if (IsFeeding(kFeedingSkillTab)) HeroHandleFrame::m_pThis->RespUpgradeHeroSkillExp();
}

// ---- Falling and reviving

void Player::_recordBattleLostHero(uint16_t heroId) {
    m_roster->battleLosses.push_back(heroId);
}

const std::vector<uint16_t>& Player::GetBattleLostHeroes() const {
    return m_roster->battleLosses;
}

void Player::DeadBattleRecordLostHero() {
    for (const int heroId : m_roster->battleLosses) _doDeadHero(heroId);
}

void Player::_doDeadHero(int heroId) {
    Hero* hero = GetHeroById(heroId);
    const Building* hall = FindBuilding(BuildingKind::HeroHall);
    // The revival time depends on the level of the hero hall, so without a hall or its level
    // record no revival is started.
    if (!hero || !hall || !hall->GetLvlInfo()) return;
    // Resurrection is a percentage taken off the full time. At 20 the share is 0.8, and a full
    // time of 600 seconds becomes 480. The cast keeps the division from being done in whole
    // numbers.
    const float share = 1 - static_cast<float>(hall->GetLvlInfo()->Resurrection) / 100;
    hero->revivalSeconds = static_cast<float>(hero->GetFullRevivalSeconds()) * share;
    // A hero without a figure on the map still gets the time above, but no bar and no move.
    if (!hero->node) return;
    // A bar left from an earlier fall is removed, so that the figure does not carry two.
    HomeScene()->RemoveHpProgress(hero->node);
    HomeScene()->CreateHpProgress(hero->node, hero->revivalSeconds, 0);
    const Building* site = GetBuilding(hero->GetSiteBuildingId());
    if (!site) return;
    const engine::Point place =
        HomeScene()->GetMapLayer()->GetMapPositionByCell(0, site->GetPosX(), site->GetPosY(), false);
    // The figure is put back at the cell of its hero site.
    ActionPlayer::GetInstance()->SetNodePosiont(hero->node, static_cast<int>(place.x), static_cast<int>(place.y),
                                                NodeDir{});
}

void Player::_reviveHero(int heroId) {
    Hero* hero = GetHeroById(heroId);
    // The count-down may have ended before the server's answer came, and then there is nothing
    // left to end.
    if (!hero || hero->revivalSeconds == 0) return;
    EndRevival(hero);
    if (hero->node) GameFrame::Instance()->RefreshTipBtn(true);
}

void Player::Server_RespReviveHero(const MSG_RESP_RELIVEHERO& msg) {
    _reviveHero(msg.heroId);
}

void Player::_heroUpdate(float dt) {
    for (Hero* hero : std::views::values(m_heroes)) {
        // With 0.5 seconds left and a dt of 0.6 the hero falls to the branch below, where
        // EndRevival sets exactly 0, so the time never goes negative. Heroes at 0 match neither
        // branch.
        if (hero->revivalSeconds > dt) {
            hero->revivalSeconds -= dt;
            if (hero->node) HomeScene()->ModifyHpProgress(hero->node, dt);
        } else if (hero->revivalSeconds > 0) {
            EndRevival(hero);
            if (GameFrame::m_pThis && GameFrame::m_pThis->IsRefreshTipBtnShow())
                GameFrame::m_pThis->RefreshTipBtn(true);
        }
    }
    m_roster->statistics.Update();
}

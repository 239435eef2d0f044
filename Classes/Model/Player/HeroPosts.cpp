/*
 * Handles where heroes are posted: on hero sites and totems, and bound to defence towers. Setting
 * a site or totem only sends a request; the binding changes when the server's answer arrives.
 * Tower bindings are stored by building id, and from them _reFlashBuildingBindHeros rebuilds the
 * experience levels of a tower and the tower id noted on its heroes. Towers whose heroes gained
 * experience in battle are collected first and rebuilt together by ReflashHeroTower.
 */
#include "Model/Player/HeroPosts.h"

#include <algorithm>
#include <ranges>

#include "Data/Lookup.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/TowerBinding.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Hero/HeroTotemFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UI/Hero/HeromapFrame.h"

// ---- Hero sites and totems

void Player::SetHeroBase(int buildingId, int heroId) {
    const Hero* hero = GetHeroById(heroId);
    // A hero who already stands on a site is not sent again. An id that is not in the roster goes
    // out as kNoHero.
    if (!hero || hero->GetSiteBuildingId() <= 0) RequestSetHeroBase(buildingId, hero ? heroId : Building::kNoHero);
}

void Player::SetHeroTotemBase(int buildingId, int heroId, int mode) {
    const Hero* hero = GetHeroById(heroId);
    if (!hero || hero->GetTotemBuildingId() <= 0)
        RequestSetHeroTotemBase(buildingId, hero ? heroId : Building::kNoHero, mode);
}

void Player::_showHeroesOnTheirPosts() {
    for (Building* post : std::views::values(m_buildings)) {
        const Hero* hero = post->HoldsHero() ? GetHeroById(post->GetStored()) : nullptr;
        if (!hero) continue;
        const int standsOn = post->Is(BuildingKind::HeroSite) ? hero->GetSiteBuildingId() : hero->GetTotemBuildingId();
        // A hero who already names this building needs no work, so repeated calls touch just the
        // posts that are not yet shown.
        if (standsOn == post->GetID()) continue;
        _showPostedHero(post);
        HomeScene()->UpdateHeroSiteSpace(post);
    }
    if (IsShown(HeroSiteFrame::m_pThis)) HeroSiteFrame::m_pThis->Refresh();
}

void Player::Server_RespSetHeroBase(const MSG_RESP_SETHEROBASE& msg) {
    Building* site = GetBuilding(msg.buildingId);
    if (!site) return;
    _bindHeroBase(site, GetHeroById(msg.heroId));
    if (IsShown(HeroSiteFrame::m_pThis)) HeroSiteFrame::m_pThis->Refresh();
    HomeScene()->UpdateHeroSiteSpace(site);
}

void Player::Server_RespSetHeroTotemBase(const MSG_RESP_SETHEROTOTEM& msg) {
    Building* totem = GetBuilding(msg.buildingId);
    if (!totem) return;
    _bindHeroBase(totem, GetHeroById(msg.heroId));
    if (IsShown(HeroTotemFrame::m_pThis)) HeroTotemFrame::m_pThis->Refresh(totem);
    HomeScene()->UpdateHeroSiteSpace(totem);
}

// ---- Towers

const MSG_BUILDINGBINDHERO* Player::GeBuildingBindHero(int buildingId) const {
    return Find(m_heroPosts->towers, buildingId);
}

void Player::_reFlashBuildingBindHeros(Building* tower) {
    if (!tower) return;
    std::vector<BuildingBindHeroExpLevel>& levels = m_boundHeroLevels[tower->GetID()];
    // Rebuilt from nothing each time, since the loop below adds up experience. A tower without a
    // binding is left with an empty list.
    levels.clear();
    const MSG_BUILDINGBINDHERO* binding = GeBuildingBindHero(tower->GetID());
    if (!binding) return;
    for (const uint8_t heroId : binding->heroes()) {
        Hero* hero = GetHeroById(heroId);
        if (!hero) continue;
        hero->SetBindBuildingId(tower->GetID());
        const uint8_t quality = hero->GetHeroInfo()->Quality;
        // Heroes of one quality share an entry. If two of the same quality give 100 and 150, the
        // second call of SetExp gets the 100 already there plus 150, which is 250.
        BuildingBindHeroExpLevel* level = FindBy(levels, quality, &BuildingBindHeroExpLevel::heroKind);
        if (!level) level = &levels.emplace_back();
        level->SetExp(BindingKindOf(*tower).value_or(0), quality,
                      level->exp + StaticDB::Instance()->GetHeroBindBuildingExp(hero->GetSkillLvl(), hero->GetLvl()));
    }
}

void Player::_refreshTower(int buildingId) {
    // An id of 0 or less, or of an unknown building, does nothing, so callers may pass the tower
    // id of a hero who is not bound.
    Building* tower = buildingId > 0 ? GetBuilding(buildingId) : nullptr;
    if (!tower) return;
    _reFlashBuildingBindHeros(tower);
    _reFlashBuildingBindHerosNode(tower);
}

void Player::InsertUpdateHeroTowerID(int buildingId) {
    // A set, so a tower with several heroes who gained experience is rebuilt once.
    m_heroPosts->staleTowers.insert(buildingId);
}

void Player::ReflashHeroTower() {
    // The set is emptied before the first tower is refreshed, so an id added meanwhile waits for
    // the next call.
    for (const int buildingId : std::exchange(m_heroPosts->staleTowers, {})) _refreshTower(buildingId);
}

void Player::Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg) {
    for (const MSG_BUILDINGBINDHERO& entry : Received(msg, msg.towers, msg.count)) {
        Building* tower = GetBuilding(entry.buildingId);
        if (!tower || tower->GetClass() != BuildingClass::Defence) continue;
        MSG_BUILDINGBINDHERO& binding = m_heroPosts->towers[tower->GetID()];
        // The old heroes are released while the old binding can still be read. One who stays on
        // the tower is set to 0 here and bound again by _refreshTower below.
        for (const uint8_t heroId : binding.heroes()) {
            // An earlier entry may have moved the hero to another tower.
            Hero* hero = GetHeroById(heroId);
            if (hero && hero->GetBindBuildingId() == tower->GetID()) hero->SetBindBuildingId(0);
        }
        binding = entry;
        _refreshTower(tower->GetID());
        HomeScene()->RefreshSelectedStatus(tower);
        if (IsShown(HeroTowerFrame::m_pThis)) HeroTowerFrame::m_pThis->Refresh(tower);
    }
    StepManager::Instance()->checkModuleStep();
}

// ---- The handbook

void Player::Server_RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg) {
    for (const HandbookEntry& entry : Received(msg, msg.entries, msg.count)) {
        StaticDB::Instance()->SetHeromapInfo(entry.baseId, entry.forGems, entry.fromEvents, entry.forFragments,
                                             entry.forRainbowStones);
    }
    HeromapFrame::Instance()->RespHeroHandbookInfo(msg);
    HeroShrineFrame::Instance()->ShowMain();
}

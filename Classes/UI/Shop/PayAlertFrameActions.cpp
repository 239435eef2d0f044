// What each spend does once it is agreed. None waits for its answer.
#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/NetCenter/Building.h"
#include "Net/NetCenter/Chat.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Equipment.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Hero.h"
#include "Net/NetCenter/Item.h"
#include "Net/NetCenter/Racing.h"
#include "Net/NetCenter/SandTable.h"
#include "Net/NetCenter/TeamDefend.h"
#include "Net/NetCenter/Territory.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/City/BuildingSetTextFrame.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UI/SandTable/ST_EventShopFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

using enum E_PayAlertType;

constexpr TextId kCaravanHasGrown{847};
constexpr TextId kMarketRestocked{848};
constexpr TextId kTerritoryNotEarned{31950};
constexpr TextId kNeedsGuild{36215};
constexpr SoundId kSoundHammer = 159;
constexpr int kTerritoryBuilding = 119;
constexpr int kMarketRestockHour = 21;
// Must equal kStoredOther in the StorageResource enum of PayAlertFrameTexts.cpp, or the dialog
// would describe one resource and the action fill another.
constexpr int kStoredOther = 2;
constexpr int kDonateClips = 1;
constexpr int kDonateOther = 0;
// Passed as the user id when the spend names no opponent.
constexpr int64_t kAnyOpponent = -1;

// With fewer parameters an action does nothing.
size_t ParametersNeeded(E_PayAlertType action) {
    // Each count covers the highest index that _runAction reads unchecked: CreateBuilding reads
    // p[3] and so needs 4. A new action that indexes p without an entry here falls to 0 and can
    // read past the end of the list.
    switch (action) {
        case CreateBuilding: return 4;
        case CreateSoldier:
        case RefreshItemShop:
        case FillStorageByItem: return 3;
        case UpgradeBuilding:
        case RemoveBuilding:
        case ChangeBuilding:
        case FillStorage: return 2;
        case UpgradeMagic:
        case UpgradeSoldier:
        case SpeedSoldier:
        case AddHeroGrid:
        case BuyProtection:
        case RefreshHeroTalent:
        case CreateHeroByClip:
        case ReviveHero:
        case GuildDonateFirst:
        case GuildDonateSecond:
        case QuickFinishRewardTask:
        case DonateRewardTask:
        case ItemLottery:
        case SandTableChest:
        case SandTableEventShop:
        case UpgradeHeroStar:
        case EctypeClean:
        case UpgradePosy:
        case ReviveJudianLineUp:
        case AddMemoryLock: return 1;
        // SpeedBuilding, AttackPlayer and the list actions UpgradeWalls and BuyMagicProps also
        // land here, as they cope with an empty list themselves.
        default: return 0;
    }
}

bool ReturnsToOwner(E_PayAlertType action) {
    // _doPay brings the owner back for these actions alone; for any other it does so only when the
    // player cancels, or when _confirm refuses a spend in its own currency.
    return IsOneOf(action, BuyMagicProps, UpgradeMagic, CreateSoldier, UpgradeSoldier, SpeedUpgradeSoldier,
                   SpeedUpgradeMagic, AddHeroGrid, FillStorage, BuyProtection, AddEctypeNum, RefreshHeroTalent,
                   CreateHeroByClip, GuildDonateFirst, GuildDonateSecond, CreateConsortia, EditConsortia,
                   RefreshItemShop, AddItemGrid, SandTableChest, SandTableEventShop, UpgradeHeroStar, EctypeClean,
                   RefreshGuildMarket, BuyAllRareGoods, AddJewelryGrid, UpgradePosy, FillStorageByItem,
                   ReviveJudianLineUp, BuyJudianStamina, AddMemoryLock);
}

void PlaceBuilding(int kind, int cellX, int cellY, bool usesGems) {
    const auto baseId = static_cast<uint16_t>(kind);
    const auto x = static_cast<uint16_t>(cellX);
    const auto y = static_cast<uint16_t>(cellY);
    // The territory building has its own request, which carries neither the kind nor the gems
    // flag.
    kind == kTerritoryBuilding ? RequestTerrirotyBuild(x, y) : RequestCreateBuilding(kind, x, y, usesGems);
    AudioManager::Instance()->PlayEffect(kSoundHammer);
    const Player& player = *GetMainPlayer();
    // The wall just requested is not yet in the player's count, hence the + 1. With a limit of 50
    // and 48 standing, 49 is below it and placing goes on; with 49 standing it stops.
    if (KindOf(StaticDB::Instance()->GetBuildInfo(baseId)) == BuildingKind::Wall &&
        player.GetBuildingNumByID(baseId) + 1 < player.GetBuildingMaxNumByID(baseId))
        HomeScene()->ContinuouslyBuild(kind, cellX, cellY);
}

// More walls than one request holds take several.
void RequestWalls(std::span<const int> wallIds) {
    // FillEntries copies what fits and returns how many, and those ids are then dropped from the
    // front. If a request held 50, then 120 walls would go as 50, 50 and 20. The loop relies on at
    // least one id being taken in each pass; an empty list sends nothing.
    while (!wallIds.empty()) {
        MSG_REQUEST_UPGRADEWALL request{};
        request.count = FillEntries(request.wallIds, wallIds);
        RequestUpgradeWall(Stamped(request));
        wallIds = wallIds.subspan(request.count);
    }
}

void Attack(const std::vector<int>& p) {
    int64_t userId = p.empty() ? kAnyOpponent : p[0];
    // With three parameters the id is 64 bits wide, p[2] being the upper half and p[0] the lower:
    // 1 and 5 give 4294967301. The cast to unsigned keeps a negative p[0] from spreading its sign
    // bits over the upper half.
    if (p.size() >= 3) userId = int64_t{p[2]} << 32 | static_cast<uint32_t>(p[0]);
    // The entrance is p[1], or 0 when fewer than two parameters came.
    GetMainPlayer()->AttackPlayer(userId, E_ChoosePlayerEntrance{p.size() >= 2 ? p[1] : 0});
}

}  // namespace

void PayAlertFrame::_doPay() {
    // Copied: the action may start another spend.
    const E_PayAlertType action = m_action;
    FormBase* const owner = m_pOwner;
    const bool paidInCrystal = action == BuyJudianStamina && m_info.kind == E_PayInfoType::Crystal;
    // For clips, guild wealth and stamina bought with crystal, the price is a figure in that
    // currency. Stamina at 200 crystal has price 200 but counts as 0 gems, so the statistics stay
    // in gems.
    const int gems = _isPricedInGems() && !paidInCrystal ? m_info.price : 0;
    if (m_params.size() >= ParametersNeeded(action)) {
        // Stands inside the count check because the refusal reads m_params[0]. A refused building
        // returns before any gems are counted.
        if (action == CreateBuilding && _refuseTerritoryBuilding()) return;
        _runAction();
    }
    if (gems > 0) m_statistics.IncreaseCredit(action, gems);
    if (ReturnsToOwner(action)) ReturnTo(owner);
}

bool PayAlertFrame::_refuseTerritoryBuilding() const {
    const Player& player = *GetMainPlayer();
    // Both a guild and the right to build are required, and the toast names the missing guild
    // first.
    if (m_params[0] != kTerritoryBuilding || (player.HasConsortia() && player.CanBuildTerritory())) return false;
    Toast(player.HasConsortia() ? kTerritoryNotEarned : kNeedsGuild);
    return true;
}

// The goods may have changed while the player was making up their mind.
void PayAlertFrame::_buyAllRareGoods() const {
    const Player& player = *GetMainPlayer();
    const int hour = ConvertSecondToTm(player.GetServerTimeLong()).tm_hour;
    // Both hours are server time: asked at 20 and agreed at 21, the purchase is dropped with a
    // toast; asked and agreed within hour 20, it goes on.
    if (m_marketHour == kMarketRestockHour - 1 && hour == kMarketRestockHour) return Toast(kMarketRestocked);
    // Asked at level 3 and agreed at level 4, the purchase is dropped as well, since the question
    // was put for the lower level.
    if (player.GetCaravanLevel() > m_caravanLevel) return Toast(kCaravanHasGrown);
    GuildMarketFrame::Instance()->DoBuyAllRareItems();
}

void PayAlertFrame::_runAction() {
    Player& player = *GetMainPlayer();
    // A copy, because an action that starts another spend through DoPay replaces m_params, and the
    // spell loop below would then be walking a changed list.
    const std::vector<int> p = m_params;
    // True when gems make up a shortfall or end another job early. With enough gold and a free
    // builder the price is 0 and the request goes out without gems.
    const bool usesGems = m_info.price > 0;
    switch (m_action) {
        // _confirm turns ConfirmMagicProps into BuyMagicProps before paying, so there is nothing
        // to run under the first name.
        case None:
        case ConfirmMagicProps: break;

        // Buildings
        case CreateBuilding: PlaceBuilding(p[0], p[2], p[3], usesGems); break;
        // p[1] is not passed on, here or in CreateBuilding: it has served in _addBuilderPrice,
        // where a value above 0 says that a builder is needed.
        case UpgradeBuilding:
            RequestUpgradeBuilding(p[0], usesGems);
            AudioManager::Instance()->PlayEffect(kSoundHammer);
            break;
        case RemoveBuilding: player.DelBuilding(p[0], usesGems); break;
        case ChangeBuilding: player.ChangeBuilding(p[0], static_cast<uint16_t>(p[1])); break;
        case AddBuildingQueue: RequestAddBuildingQueue(); break;
        case SpeedBuilding:
            // Without a building id the spend belongs to the team defence editor; in any other
            // game state it sends nothing.
            if (!p.empty()) {
                player.SpeedBuilding(p[0]);
            } else if (GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit) {
                RequestTeamDefendBuildingLevelUpSpeedUp();
            }
            break;
        case UpgradeWalls: RequestWalls(p); break;
        case ChangeBuildingText: BuildingSetTextFrame::Instance()->DoRequestChangeBuildingStr(); break;

        // Soldiers and spells
        case BuyMagicProps:
            // One purchase for each entry, so an id listed twice is bought twice.
            for (const int magicId : p) player.BuyMagicProps(magicId);
            break;
        case UpgradeMagic: player.UpgradeMagic(p[0]); break;
        case SpeedUpgradeMagic: player.SpeedUpgradeMagic(); break;
        case CreateSoldier: player.CreatSoldier(p[0], p[1], usesGems, static_cast<uint8_t>(p[2])); break;
        case UpgradeSoldier: player.UpgradeSoldier(p[0]); break;
        case SpeedSoldier: player.SpeedSoldier(p[0]); break;
        case SpeedUpgradeSoldier: player.SpeedUpgradeSoldier(); break;

        // Shops and the bag
        case FillStorage:
            // The amount sits in p[1] for resources 0 and 1 but in p[2] for resource 2, where a
            // list of two sends nothing. FillStorageByItem takes it from p[2] for every resource.
            if (p[0] != kStoredOther) {
                player.FillStorageCredit(static_cast<int16_t>(p[0]), p[1]);
            } else if (p.size() >= 3) {
                player.FillStorageCredit(kStoredOther, p[2]);
            }
            break;
        case FillStorageByItem: player.FillStorageCredit(static_cast<int16_t>(p[0]), p[2]); break;
        // Sends p[0] alone; the hours in p[1] serve the dialog's words.
        case BuyProtection: RequestBuildingShoping(0, p[0]); break;
        case ItemLottery: RequestItemLottery(p[0]); break;
        // p[2] picks the shop, while p[0] and p[1] are the two figures the dialog shows.
        case RefreshItemShop: CItemMgr::Instance()->ReqRefreshShopItem(PROPS_SHOP_TYPE{p[2]}); break;
        case AddItemGrid: RequestAddItemGrid(); break;
        case AddJewelryGrid: RequestAddJewelryGird(); break;

        // Heroes
        case AddHeroGrid: RequestAddHeroGrid(p[0]); break;
        case RefreshHeroTalent:
            HeroFrame::Instance()->SetRefreshTalentMark();
            RequestRefreshHeroTalent(p[0]);
            player.SetRefreshHeroTalent(false);
            break;
        case CreateHeroByClip: player.CreateHeroByHeroClip(p[0]); break;
        case ReviveHero: RequestReviveHero(p[0]); break;
        case UpgradeHeroStar: RequestUpgradeHeroStar(p[0]); break;
        case UpgradePosy:
            PlayClick();
            RequestUpgradePosy(p[0], true);
            break;
        case AddMemoryLock: RequestAddMemoryLockNum(p[0]); break;

        // Battles
        case AttackPlayer: Attack(p); break;
        case AttackNextPlayer:
            // An empty list asks for any opponent, with entrance 0. The request is made before the
            // present battle is ended.
            Attack({});
            BattleFrame::Instance()->endBattle();
            break;
        case AddEctypeNum: RequestAddEctypeNum(); break;
        case EctypeClean: RequestEctypeClean(static_cast<uint16_t>(p[0])); break;
        case RefreshRacing: RequestRacingInfo(1); break;

        // The guild and the chat
        case GuildDonateFirst: RequestConsortiaPresent(kDonateClips, p[0]); break;
        case GuildDonateSecond: RequestConsortiaPresent(kDonateOther, p[0]); break;
        case CreateConsortia: MyConsortiaFrame::Instance()->DoCreateConsortia(); break;
        case EditConsortia: MyConsortiaFrame::Instance()->DoEditConsortia(); break;
        case InviteToConsortia:
            RequestInvite(player.GetConsortiaId(), "");
            ChatFrame::Instance()->ClearSocialLabelText();
            break;
        case EnterConsortiaBoss: player.EnterConsortiaBoss(true); break;
        case RefreshGuildMarket: RequestConsortiaShopRefreshItem(); break;
        // The checks against the hour and level noted in _request run now, at the moment of
        // agreement.
        case BuyAllRareGoods: _buyAllRareGoods(); break;
        case ReviveJudianLineUp: RequestReviveJudianLineUp(p[0]); break;
        case BuyJudianStamina: RequestBuyJudiansta(); break;
        case WorldChat: ChatFrame::Instance()->SendWorldMsg(); break;

        // The bounty board
        case QuickFinishRewardTask: RewardTaskFrame::Instance()->DoQuickFinishTask(p[0]); break;
        case RefreshRewardTask: RewardTaskFrame::Instance()->DoRefreshbattletask(); break;
        case DonateRewardTask: RewardTaskFrame::Instance()->DoDonateResource(p[0]); break;
        case OpenRewardTask: RewardTaskFrame::Instance()->DoGoOpenRewardTask(); break;

        // The sand table
        case SandTableSnatchBattle: RequestSandTableBattleSnatch(); break;
        case AddSandTableSp: RequestAddSpNum(); break;
        case SandTableChest: ST_StreasureChestFrame::Instance()->BuyItem(p[0]); break;
        case SandTableEventShop: ST_EventShopFrame::Instance()->BuyItem(p[0]); break;
        case SandTableBossAttack: ST_BossFrame::Instance()->AttackBossByPay(); break;
    }
}

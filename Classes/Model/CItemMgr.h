// The bag and the use of its items, the gift packs, the item shops and lotteries, and the help table.
// Each section has a source file of its own in Model/Items/.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Data/RecordsFwd.h"
#include "Model/FunctionHelp.h"
#include "Net/Messages/Item.h"
#include "Net/Messages/ItemRules.h"

class FormBase;
struct MSG_RESP_INITDAILYDATA;

// Selects items by what they are for.
enum class enumITEM_LOGICTYPE { ExpBooks = 0, SkillBooks = 1, Packs = 2, All = 3 };
using enumITEM_TYPEID = uint8_t;  // an E_ItemKind

enum class PROPS_SHOP_TYPE { Item = 11, Best3 = 12, Crystal = 14 };

enum class ERROR_MULT_OPENGIFT {
    None,
    NoPacks,
    NotInBulk,
    HeroSlotsFull,
    BagFull,
    StackFull,
    BagAtLargest,
    EquipmentBagFull
};

enum class ItemUseError {
    None = 0,
    NotHeld = 1,
    UsedUpToday = 2,
    UnknownItem = 3,
    BagFull = 4,
    BagAtLargest = 5,
    HeroSlotsFull = 6,
    HeroSlotsAtMost = 7,
    MoneyFull = 8,
    CrystalFull = 9,
    HonorFull = 10,
    MeritWealthFull = 11,
    BlueEssenceFull = 12,
    RedEssenceFull = 13,
    StaminaFull = 14,
    SandTableAtTop = 15,
    SandTableClosed = 16,
    PackErrors = 100,  // plus an ERROR_MULT_OPENGIFT
    UnknownSandTableLevel = 201,
};

struct T_ItemLimitInfo {
    uint8_t usedToday = 0;
    uint8_t perDay = 0;
};

// The terms of a shop's offer.
struct T_Goods_Info {
    uint8_t number = 0;  // items in one purchase
    int32_t price = 0;   // of each
};

// A gift pack of which several can be opened at once.
struct T_GiftInfo {
    struct Line {
        GiftContent kind{};
        uint16_t itemId = 0;
        uint16_t number = 0;
    };

    int Unchanged = 0;  // bag slots that the first pack may need
    int Change = 0;     // and each further one
    int Herospace = 0;  // hero slots for each pack
    std::vector<Line> lines;
};

class CItemMgr {
public:
    static constexpr int kNo = -1;       // from the checks that give a number of items
    static constexpr int kUnknown = -1;  // a timer or score before the server has told it

    static CItemMgr* Instance();

    // For a new login.
    void Clear();
    void RespDailyRefresh(const MSG_RESP_INITDAILYDATA& msg);

    // ---- The bag

    const std::map<uint16_t, ItemInfo>& GetItems() const { return m_bag; }
    const ItemInfo* GetItemByID(uint16_t itemId) const;
    uint16_t GetItemNumByID(uint16_t itemId) const;
    std::vector<ItemInfo> GetItemByTypeID(enumITEM_TYPEID group) const;
    std::vector<ItemInfo> GetItemByLogicType(enumITEM_LOGICTYPE type) const;
    static const T_ItemInfo* GetItemDBInfo(uint16_t itemId);
    static std::vector<const T_ItemInfo*> GetDBItemsByType(enumITEM_LOGICTYPE type);
    // Gained since the bag last showed them.
    const std::set<uint16_t>& GetNewItems() const { return m_newItems; }
    void RemoveNewItemFlag(uint16_t itemId) { m_newItems.erase(itemId); }
    void AddOneItem(ItemInfo gain, bool notify);
    void InitAllItem(const MSG_RESP_ITEMINFO& msg);
    void UpdateOneItem(const MSG_RESP_UPDATE_ITEM& msg, bool notify = true) { _updateOneItem(msg.item, notify); }

    // Each kind of item takes one slot.
    int GetItemGridNum() const { return m_freeSlots + m_unlockedSlots; }
    int GetEmptyItemGridNum() const;
    bool CanUnlockItemGrid() const { return GetItemGridNum() < m_mostSlots; }
    // The gems for the next purchase, which gives `slots`.
    uint16_t GetUnlockedItemGridCost(int& slots) const;
    void ReqUnLockItemGrid(FormBase* owner) const;
    // Called for each bag-slot record as the item table loads.
    void AddItemGridInfo(const T_BagGridInfo* step);
    void SetUnlockedItemGridNum(uint8_t count) { m_unlockedSlots = count; }
    void RespAddItemGrid(const MSG_RESP_ADDITEMGRID& msg);

    // True when the gain does not fit. The player is then told, or offered more room.
    bool CheckBagGridIsFull(int slotsNeeded, FormBase* owner) const;
    bool CheckItemIsFull(uint16_t itemId, int gain, FormBase* owner) const;
    // For the cards of one hero, or with an id of 0 those of any.
    bool CheckHeroPropsIsFull(int baseId, int gain, FormBase* owner);

    // The card of a hero; 0 for none.
    uint16_t GetHeroPropMatchItemID(uint16_t baseId);
    const T_HeroInfo* GetItemMatchHeroDBInfo(uint16_t itemId);

    // ---- Using and selling

    // The number held, or 0 when none may be used today.
    uint16_t CanUseItem(uint16_t itemId) const;
    bool IsItemUseUnLimit(uint16_t itemId) const;
    // Counts a use of a daily item, or forgets all of them.
    void SetItemUseLimit(uint16_t itemId, bool used);
    void RespItemUseLimit(uint8_t flags);
    void RespItemUseTimes(uint8_t times);
    static bool IsItemResourceFull(uint16_t itemId);
    static bool CheckItemHaveHero(uint16_t itemId);

    ItemUseError CheckUseItemValid(uint16_t itemId);
    // The same, for a pack that need not be held yet.
    ItemUseError CheckOpenItemPack(uint16_t itemId) { return _checkUse(itemId, false); }
    void AlertUseItemError(ItemUseError error, FormBase* owner) const;
    // How many at once, or kNo.
    int CheckBatchUseItem(uint16_t itemId) const;
    int CheckBatchSoldItem(uint16_t itemId, bool tellWhenFull) const;

    void UseOneItem(int target, uint16_t itemId);
    // Items whose gold or crystal the store cannot hold ask first, naming what would be left behind.
    void BatchUseItem(uint16_t itemId, uint16_t count, ItemUseKind kind = ItemUseKind::Batch,
                      bool pastStoreAccepted = false) const;
    // The gold or crystal of `count` of this item beyond the room in its store; 0 for every other item.
    static int64_t GoodsPastStore(uint16_t itemId, int count);
    // The gold (1) or crystal (2) that `used` of this item put in its store, against the room the store had when the
    // use was asked for; nothing for every other item.
    std::optional<std::pair<int, int64_t>> StoredByUse(uint16_t itemId, int used) const;
    void SellItem(uint16_t itemId, uint16_t count) const;
    void RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg) const;

    void SetItemAwaitingConfirm(uint16_t itemId) { m_awaitingConfirm = itemId; }
    // True when a question about the gold or crystal that would be left behind came instead of the use.
    static bool AskBeforeFillingPastStore(uint16_t itemId, int count, ItemUseKind kind, int target);
    // `params` are (target, item) or (target, item, unasked, count, kind). True when the owner should come back.
    bool ConfirmUseFromAlert(const std::vector<int>& params);
    // Withdraws the question about this item, or with 0 about any. False when it is about another.
    bool CloseUseItemAlertFrame(uint16_t itemId);

    // ---- Gift packs

    bool IsBatchOpenGift(uint16_t itemId);
    // How many at once, or kNo.
    int CheckBatchOpenGift(uint16_t itemId);
    // Packs whose gold or crystal the stores cannot hold ask first, naming what would be left behind.
    void BatchOpenGift(uint16_t itemId, uint16_t count, bool pastStoresAccepted = false);
    // The gold and crystal of `count` packs beyond the room in the stores.
    std::pair<int64_t, int64_t> PackGoodsPastStores(uint16_t itemId, int count);
    static void ShowMultOpenErrorTip(ERROR_MULT_OPENGIFT error);
    void RespGetGiftItem(const MSG_RESP_GETITEM_GIFT& msg) const;
    // The same, but no separate updates of the bag follow.
    void RespGetGiftItemEx(const MSG_RESP_GETITEM_GIFTEX& msg);

    // ---- Shops and lotteries

    // Null for an unknown shop, slot or item.
    std::vector<ShopItem>* GetShopItems(PROPS_SHOP_TYPE shop);
    ShopItem* GetShopItemByIndex(PROPS_SHOP_TYPE shop, uint16_t slot);
    std::optional<T_Goods_Info> GetGoodsDBInfo(PROPS_SHOP_TYPE shop, uint16_t itemId);
    // Whether an offer can be bought only once.
    bool IsShopPropsNumLimit(PROPS_SHOP_TYPE shop);
    int GetRefreshCreditNum(PROPS_SHOP_TYPE shop) const;
    void SetItemShopRefreshCreditNum(PROPS_SHOP_TYPE shop, uint16_t cost);
    int GetCrystalShopScore() const { return m_crystalShopScore; }
    // The free recruits that the score has earned.
    int GetCrystalShopPickHeroCount() const;
    void ReqRefreshShopItem(PROPS_SHOP_TYPE shop) const;
    void ReqBuyShopItem(PROPS_SHOP_TYPE shop, uint16_t slot, uint16_t count) const;
    void RespShopItemInfo(const MSG_RESP_SHOPITEMINFO& msg);
    void RespWaterShopItemInfo(const MSG_RESP_WATER_SHOPITEMINFO& msg);
    void RespUpdateWaterShop(const MSG_RESP_UPDATE_WATER_SHOP& msg);

    // Seconds until the free draw, and until the special items change.
    int64_t GetLotteryTime() const { return m_lotterySeconds; }
    int64_t GetSpecialLotteryTime() const { return m_specialSeconds; }
    const std::vector<uint16_t>& GetSpecialItems() const { return m_specialItems; }
    void ReqSepcialLotteryItem() const;
    void update(int seconds);
    void RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) const;
    void RespItemLotteryTime(const MSG_RESP_ITEMLOTTERYTIME& msg) { m_lotterySeconds = msg.seconds; }
    void RespSpecialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg) const;
    void RespSpecialItemInfo(const MSG_RESP_SPECIALITEMINFO& msg);

    // ---- The help table

    void ResolveHelper(FHELP_TYPE kind, const std::vector<int>& params, FormBase* owner);
    // True, after offering more, when there are fewer free hero slots.
    static bool judgeHeroIsFull(int slotsNeeded, FormBase* owner);

private:
    void _noteRoomAtUse(uint16_t itemId) const;
    static constexpr uint16_t kBountyRefreshItem = 53;
    static constexpr uint16_t kBountyCooldownItem = 54;

    struct Shop {
        std::vector<ShopItem> offers;
        uint16_t refreshCost = 0;
    };

    CItemMgr() = default;

    void _updateOneItem(ItemInfo item, bool notify);
    bool _overflowsStack(uint16_t itemId, int gain) const;
    const std::map<uint16_t, uint16_t>& _heroProps();
    ItemUseError _checkUse(uint16_t itemId, bool countHeroSlots);
    const T_GiftInfo* _giftOf(uint16_t itemId);
    ERROR_MULT_OPENGIFT _checkMultiOpen(uint16_t itemId, int count);
    void _loadBest3Terms();

    void RefreshDungenTime(const std::vector<int>& params, FormBase* owner);
    void UnlockHeroGrid(const std::vector<int>& params, FormBase* owner);
    void RefreshTalent(const std::vector<int>& params, FormBase* owner);
    void AddSandTableSP(const std::vector<int>& params, FormBase* owner);
    void AlertUseItem(const std::vector<int>& params, FormBase* owner);
    void PayAlertOnceLottery(const std::vector<int>& params, FormBase* owner);
    void PayAlertTenLottery(const std::vector<int>& params, FormBase* owner);

    static CItemMgr* m_pThis;

    std::map<uint16_t, ItemInfo> m_bag;
    std::set<uint16_t> m_newItems;
    std::map<int, uint16_t> m_slotPrices;  // of each step, by the number of slots that it reaches
    int m_freeSlots = 0;
    int m_unlockedSlots = 0;
    int m_mostSlots = 0;
    std::map<uint16_t, T_ItemLimitInfo> m_limits{{kBountyRefreshItem, {.perDay = 1}},
                                                 {kBountyCooldownItem, {.perDay = 3}}};
    uint16_t m_awaitingConfirm = 0;
    // The item last used, and the room its store had then.
    mutable std::pair<uint16_t, int64_t> m_roomAtUse{0, 0};

    std::map<PROPS_SHOP_TYPE, Shop> m_shops{
        {PROPS_SHOP_TYPE::Item, {}}, {PROPS_SHOP_TYPE::Best3, {}}, {PROPS_SHOP_TYPE::Crystal, {}}};
    int m_crystalShopScore = kUnknown;
    int64_t m_lotterySeconds = kUnknown;
    int64_t m_specialSeconds = kUnknown;
    std::vector<uint16_t> m_specialItems;

    // Read from their files on first use.
    std::map<uint16_t, uint16_t> m_heroProps;  // item ids by hero
    std::map<uint16_t, T_GiftInfo> m_gifts;
    std::map<uint16_t, T_Goods_Info> m_best3Terms;
    bool m_best3Limited = true;
};

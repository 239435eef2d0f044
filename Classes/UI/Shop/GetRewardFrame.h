// Reveals what the player has just received: a chest opens and the rewards fly out of it into ten cells, one by one.
// Sets that arrive meanwhile wait their turn; at the end the screen offers what fits the set, such as another draw.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Engine/Geometry.h"
#include "Net/Messages/Fwd.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_RewardItemCanvas;

enum class GetRewardShowType {
    Plain = -1,
    OneDraw = 0,
    OneDrawAgain = 1,
    TenDraws = 2,
    SpecialDraw = 3,
    Pack = 4,
    PackInBulk = 5,
    SandTableEvent = 6,
    LampWish = 7,
    FriendInvite = 8,
    Equipment = 9,
    TerritoryWar = 10,
};

class GetRewardFrame : public FormBase {
public:
    static constexpr int kCells = 10;

    struct RewardItems {
        int itemEnd = 0;
        int heroEnd = 0;
        int resourceEnd = 0;
        int layoutCount = 0;
        uint16_t packId = 0;
        uint16_t packsLeft = 0;
        GetRewardShowType kind = GetRewardShowType::Plain;
        std::vector<ItemInfo> items;
        std::vector<MSG_RESP_HEROINFO_TEMP> heroes;
        std::vector<ResInfo> resources;
        std::string leftBehind;  // what full stores could not take, in words; empty when they took it all
    };

    enum class State { Idle = 0, Revealing = 1, AllShown = 2 };

    static GetRewardFrame* Instance();
    static GetRewardFrame* m_pThis;

    GetRewardFrame();

    void GoShowItem(const MSG_RESP_GETITEM_GIFT& msg);
    // Before packs are opened: the room in the gold and crystal stores, against which the reveal tells what they could
    // not take, as the server fills them to the top and lets the rest go.
    static void NoteStoreRoom(uint16_t packId);
    // True from a pack's opening until its reward arrives, or until the server refuses the opening.
    static bool AwaitsPack();
    // The server told the count of an item, or of the whole bag for 0, outside a reward: when that is the pack being
    // opened, the opening was refused (the reward comes before the pack's new count), and nothing is on its way.
    static void PackCountTold(uint16_t itemId);
    void GoShowItemLottery(const MSG_RESP_ITEMLOTTERY& msg);
    void GoShowSepcialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg);
    void GoShowSTEventItem(const MSG_RESP_GETCURRENTEVENT& msg);
    void GoShowItems(const std::vector<ItemInfo>& items, GetRewardShowType kind, FormBase* owner);
    // The window that the reveal returns to stays drawn beneath it.
    const BaseFrame* DrawnOver() const override { return m_owner; }
    bool IsDialog() const override { return true; }
    void SpeakFor(BaseFrame* window) override { m_owner = dynamic_cast<FormBase*>(window); }
    // What a claim gave: its items (gems among them, as item 3001) and its resources; the owner, the screen of the
    // claim, shows again once the reveal closes.
    void GoShowGiven(const std::vector<ItemInfo>& items, const std::vector<ResInfo>& resources, FormBase* owner);
    void GoShowItemsAry(const std::vector<std::vector<ItemInfo>>& lists);
    void GoShowLampWishItems(const std::vector<ItemInfo>& items);
    void GoShowFriendInviteItems(const std::vector<ItemInfo>& items);
    void GoShowExchangeEquipment(const std::vector<ItemInfo>& items);

    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    State GetState() const { return m_state; }
    GetRewardShowType GetShowType() const { return m_set.kind; }
    size_t QueuedSets() const { return m_queue.size(); }

private:
    // One reward cell. In the screen's own list `position` is where the cell rests; a flying copy lands there.
    struct GiftItemUI {
        int number = -1;
        engine::Point position;
        D_RewardItemCanvas* cell = nullptr;

        // Back to rest: still, in its place, hidden and untouchable, its name hidden and empty.
        void RestUI() const;
        void SetVisiable(bool visible) const;
    };

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _queue(RewardItems set);
    void _showRewardItems();
    void _takeNextSet();
    void _applyPacksLeft(const RewardItems& set) const;
    void _initBox();
    void _boxFlyEnd();
    void _revealStep(float);
    void _showNextItem(const GiftItemUI& flying);
    void _itemFlyEnd(int number);
    void _flyAllItemsEnd();
    void _stopEffects();
    void _play(int effectId, engine::Node* target);

    void _exitClick();
    void _doCloseAction();
    void _closeEnd();
    void _buyAgainClick();
    void _continueClick();
    void _openOnceClick();
    void _openMultClick(D_Control* sender);
    void _goShowItemInfo(D_Control* sender);
    void _hideItemInfo();
    void _keepOwnerWhileShown();

    std::vector<GiftItemUI> m_cells;
    std::deque<GiftItemUI> m_flying;
    std::deque<RewardItems> m_queue;
    std::deque<std::vector<ItemInfo>> m_pendingLists;
    RewardItems m_set;
    State m_state = State::Idle;
    FormBase* m_owner = nullptr;
    std::vector<EffectSlot> m_effects;
    engine::Point m_boxPosition;
    int m_emptySteps = 0;
};

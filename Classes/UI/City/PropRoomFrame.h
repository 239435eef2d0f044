// The spell workshop: the spells bottled for battle, buying and selling them, and their upgrades.
#pragma once

#include <cstdint>
#include <vector>

#include "UIKit/FormBase.h"

class Building;

class PropRoomFrame : public FormBase {
public:
    static PropRoomFrame* Instance();
    PropRoomFrame();

    using FormBase::Show;
    // A workshop still at level 0 does not open.
    void Show(Building* room);
    // Buys back the spells used last, as many as the free bottles take.
    void FastMagicSupply();
    // `fully` lists the spells again too.
    void Refresh(bool fully);
    void Update(float dt);
    void RecordUseMagic(int magicId);
    bool onBackMenuClick() override;

    // Most recent first.
    const std::vector<int>& GetUseRecords() const { return m_useRecords; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    void _checkUseRecords();
    Building* _room() const;
    int _roomLevel() const;
    // The workshop must reach this level first, said by its name.
    std::string _needsRoomAt(int level) const;
    int _getBuyMagicBuildingLvl(int slot) const;
    void _initCompleteMagic();
    void _initMagicList();
    // Under the spells: the one that grows stronger now, and when it is done.
    void _showUpgradeState();
    void _showMagicInfo(int magicId);
    void _showMainPage();

    void _buyClickEvt(D_Control* cell);
    void _sellClickEvt(D_Control* cross);
    void _infoClickEvt(D_Control* arrow);
    void _upgradeClickEvt();
    void _finishClickEvt();
    void _backClickEvt();

    Building* m_room = nullptr;
    int m_shownId = -1;
    int m_slots = 1;
    std::vector<int> m_useRecords;
    int64_t m_owner = 0;
};

extern PropRoomFrame* g_pPropRoomFrame;

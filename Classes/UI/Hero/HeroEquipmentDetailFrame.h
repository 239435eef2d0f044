// A hero's four jewel slots: what each holds, the bonus they add, the bag's jewels for an empty slot, and a menu to
// strengthen, take off, replace or inspect a worn one.
#pragma once

#include <array>

#include "UIKit/FormBase.h"

class D_Control;
class Hero;

class HeroEquipmentDetailFrame : public FormBase {
public:
    static HeroEquipmentDetailFrame* Instance();
    static HeroEquipmentDetailFrame* m_pThis;

    HeroEquipmentDetailFrame();

    using FormBase::Show;
    void Show(int heroId);
    void Refresh();
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    struct SEquiSlot {
        int kind = 0;  // 1 armour, 2 helm, 3 bracers, 4 boots
        int jewelId = 0;
        D_Control* canvas = nullptr;
    };

protected:
    void _initUI() override;
    void _setText() override;
    void _doClose() override;

private:
    void _setHeroIdx(int heroId);
    void _updateEquiSlot(SEquiSlot& slot, int jewelId);
    void _onEquiSlotClicked(D_Control* slot);
    void _loadEquiList(int quality, int slotIndex);
    void _showList(bool shown);
    void _filterClick(D_Control* button);
    void _listCellClick(D_Control* cell);
    void _closeMenu();
    void _openMenu(const SEquiSlot& slot);
    void _upgradeClick();
    void _unInlayClick();
    void _changeClick();
    void _infoClick();
    void _unloadAllClick();
    void _closeInfo();
    void _backClick();
    void _goHeroClick();
    void _previousClick();
    void _nextClick();

    int m_heroId = 0;
    Hero* m_hero = nullptr;
    int m_slotIndex = -1;
    int m_listSlot = -1;  // the slot whose list is shown, -1 when hidden
    int m_rememberedTab = -1;
    std::array<SEquiSlot, 4> m_slots{};
};

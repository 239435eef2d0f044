// The jewel screen: the heroes and how many jewels each wears, strengthening any jewel, and the jewel bag with its sale
// and its cells.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;
class Hero;
struct T_EquipmentProperty;

// One entry of a jewel list. Jewel 0 is an empty bag cell, -2 the cell that buys more; hero 0 means in the bag.
struct SJewelrySortMeta {
    bool operator==(const SJewelrySortMeta&) const = default;

    int jewelId = 0;
    int count = 0;
    int level = 0;
    int heroId = 0;
};

using JewelryLists = std::array<std::vector<SJewelrySortMeta>, 4>;  // by quality, from orange (4) down to green (1)

// Drops an entry of a quality outside 1 to 4.
void FillJewwlryVector(int quality, const SJewelrySortMeta& entry, JewelryLists& lists);
// Orange before purple before blue before green, higher levels first, and otherwise in the order met.
void MergeAndSortJewelry(std::vector<SJewelrySortMeta>& result, JewelryLists& lists, bool clear);
bool SortJewwlryWithLevel(const SJewelrySortMeta& first, const SJewelrySortMeta& second);
// A hero that wears more jewels goes first.
bool SortHeroWithJewwlryNum(const Hero* first, const Hero* second);

// The picture that frames an item of this quality; empty for another quality.
std::string JewelQualityFrame(int quality);

class HeroEquipmentFrame : public FormBase {
public:
    enum ETabType { Heroes = 0, Upgrade = 1, Bag = 2 };
    // The values: for a sale (jewel, count), for a strengthening (hero, new jewel, old jewel), else (slots).
    enum class ERefrshType { Redraw, Sold, Strengthened, SlotsAdded };

    static HeroEquipmentFrame* Instance();
    static HeroEquipmentFrame* m_pThis;

    HeroEquipmentFrame();

    void UpdateSteelNumber();
    using FormBase::Show;
    void Show(FormBase* owner);
    void ChangeTab(int tab);
    void Refresh(ERefrshType change, const std::vector<int>& values);
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    int GetCurrentTab() const { return m_tab; }
    // -1 when there is none, or the hero list is not built.
    int GetPreviousHeroIdx(int heroId) const;
    int GetNextHeroIdx(int heroId) const;
    void CheckCurrpageEquiListItem(int jewelId, int heroId);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    void _tabClick(D_Control* tab);
    void _markTab(int tab);
    void _writeBagCount();

    // Tab 0
    void _loadHeroList(int filter);
    void _heroFilterClick(D_Control* button);
    void _heroCellClick(D_Control* cell);

    // Tab 1
    void _loadEquiList(int quality);
    void _qualityClick(D_Control* button);
    void _pressQuality(int index);
    void _upgradeCellClick(D_Control* cell);
    void _loadTopCanvasInfo(int jewelId, int heroId);
    void _clearTopCanvas();
    void _upgradeClick();
    void _wearerClick();
    void _shrineClick();
    void _selectUpgradeCell(D_Control* cell);
    D_Control* _findCell(const char* list, int jewelId, int heroId) const;

    // Tab 2
    void _loadBagEquilist(int quality);
    void _bagFilterClick(D_Control* button);
    void _bagCellClick(D_Control* cell);
    void _selectFirstBagJewel();
    void _loadBagItemDetail(int jewelId);
    void _clearBagDetail();
    void _bagUpgradeClick();
    void _sellClick();

    // The sale dialog and the help
    void _openSell();
    void _closePops();
    void _updateSellCount();
    void _minusClick();
    void _plusClick();
    void _toMaxClick();
    void _confirmSellClick();
    void _helpClick();
    void _showGain(int jewelId, int count);

    void _initEquiItemData(const Controls& cell, const SJewelrySortMeta& entry);
    // The "+%d" rows of a jewel's bonuses, compared with the next level when one is given.
    static void _loadEquiAttrib(const Controls& list, const T_EquipmentProperty& jewel,
                                const T_EquipmentProperty* next);
    void _backClick();

    int m_tab = Heroes;
    FormBase* m_owner = nullptr;
    std::map<const D_Control*, SJewelrySortMeta> m_cells;  // the jewel cells of the list on screen
    std::optional<SJewelrySortMeta> m_upgradeSelected;
    int m_bagSelected = 0;
    int m_bagFilter = -1;
    int m_sellCount = 1;
    int m_sellHeld = 0;
    std::vector<D_Control*> m_heroCells;  // in display order
    std::vector<int> m_heroOrder;
    bool m_heroListBuilt = false;
    EffectSlot m_upgradeEffect;
    std::array<D_Control*, 5> m_qualityButtons{};
    int m_qualityIndex = 0;
};

// The rune screen: four runes of one kind compose into one of the next level for red essence, and pairs of runes of
// one level melt, up to ten pairs at once, into new runes for blue essence.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;

class ComposeHeroPosyFrame : public FormBase {
public:
    static ComposeHeroPosyFrame* Instance();
    static ComposeHeroPosyFrame* m_pThis;

    static constexpr int kMeltingTab = 0;
    static constexpr int kComposeTab = 1;
    static constexpr int kMeltingSlots = 10;

    // A place of the melting list: a pair of runes, full when both are set.
    struct SSlotMetadata {
        bool IsFull() const { return first != 0 && second != 0; }

        int index = 0;
        uint16_t first = 0;
        uint16_t second = 0;
        D_Control* cell = nullptr;
    };

    // A held rune on the melting list: what is left of it once the pairs have taken theirs.
    struct SCrestMetadata {
        void UpdateNumLabel();

        uint16_t id = 0;
        int remaining = 0;
        D_Control* cell = nullptr;
        bool shownEmpty = false;
    };

    ComposeHeroPosyFrame();

    void ShowMeltingResult(const std::vector<uint16_t>& itemIds);
    // The player confirmed melting runes of a high level.
    void ShowForMelting(FormBase* owner);
    using FormBase::Show;
    void Show(FormBase* owner);
    void ChangeTab(int tab);
    void Refresh();
    void MeltingSetSelectedItem();
    bool onBackMenuClick() override;

    int GetCurrentTab() const { return m_tab; }
    const std::array<uint16_t, 4>& GetComposeSlots() const { return m_inputs; }
    const std::map<int, SSlotMetadata>& GetMeltingSlots() const { return m_slots; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    void _tabClick(D_Control* tab);
    void _backClick();
    void _markFilter(const Controls& list, int filter);

    // Composing
    void _initPosyItemList(int filter, bool keepOffset = false);
    void _composeFilterClick(D_Control* button);
    void _composeCellClick(D_Control* cell);
    void _selectRune(uint16_t runeId);
    void _initInfo();
    uint16_t _composeResult() const;
    void _composeClick();
    void _composeDone();

    // Melting
    void _MeltinginitPosyItemList(int filter, bool keepOffset = false);
    void _meltingFilterClick(D_Control* button);
    void _meltingCellClick(D_Control* cell);
    void _MeltinginitInfo(bool fly);
    void _showTopItem(int index);
    void _playFlyPosyAnimy(int target);
    void _flyEnd();
    void _showSlot(const SSlotMetadata& slot, float scale = 1);
    void _slotClick(D_Control* cell);
    void _topClick(D_Control* cell);
    void _returnSlot(SSlotMetadata& slot);
    int _updateSlotPos();
    void _compactSlots();
    void _updateComposCostLabel();
    void _updateMeltingControls();
    void _meltClick();
    void _setMeltingTaps(bool enabled);
    bool _hasEmptySlot() const;
    bool _anySlotFull() const;
    void _emptyAllSlots();

    FormBase* m_owner = nullptr;
    int m_tab = kMeltingTab;
    bool m_keepState = false;  // shown again after the confirmation of a melt

    std::array<uint16_t, 4> m_inputs{};
    int m_composeFilter = 0;
    bool m_composeBusy = false;
    bool m_composeReload = false;
    EffectSlot m_effect;

    std::array<uint16_t, 2> m_top{};
    std::map<int, SSlotMetadata> m_slots;
    std::map<uint16_t, SCrestMetadata> m_entries;
    int m_target = -1;
    std::array<bool, 5> m_levelBlocked{};
    int m_meltingFilter = 0;
    bool m_meltingReload = false;
};

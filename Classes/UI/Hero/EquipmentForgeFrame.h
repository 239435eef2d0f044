// The forge: five smiths forge jewels, which wait in a tray until they are collected into the jewel bag or sold, and
// equipment clips buy chosen jewels. The server decides every result; this screen plays what its answers report.
#pragma once

#include <deque>
#include <vector>

#include "UIKit/FormBase.h"

class D_Control;
class D_Label;
namespace engine {
class Node;
}
struct T_EquipmentProperty;

class EquipmentForgeFrame : public FormBase {
public:
    static EquipmentForgeFrame* Instance();
    static EquipmentForgeFrame* m_pThis;

    EquipmentForgeFrame();

    void Show() override;
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    void Refresh();
    // After the gem confirmation: 1 repeats the fifth smith's tap, 2 the start of the one-key forge.
    void ShowCreditAction(int worker);
    void UpdateCreditNumber();
    void UpdateBlueEssenceNumber();
    void UpdateStealNumber();
    void UpdateExchange();
    void RefreshItems();
    void RefreshWorkers();
    void StartForgeAction();
    void CollectItem(int place);
    void CollectItems(const std::vector<bool>& places);
    void SellItem(int place);
    void SellItems(const std::vector<bool>& places);
    int GetLastTouchWorkerIndex() const;
    // Shows one result now.
    void DoActionAfterForge(int jewelId, int place, int nextWorker, bool keepWorkers);
    // Queues one result, for the timer to show.
    void DoActionAfterForge(int jewelId, int place, int nextWorker, float delay, bool keepWorkers);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

private:
    struct ForgeResult {
        int jewelId = 0;
        int place = 0;
        int nextWorker = 0;
        float delay = 0;
        bool keepWorkers = false;
    };

    bool _onExchangePage() const;
    void _refreshMain();
    void initWorkerList();
    void initItemList();
    void _closeMenus();
    void _closePopups();
    void _moveWorkers(int nextWorker);
    void autoFinishAction(bool closing);
    void _update(float dt);
    void runLabelAction(D_Control* origin, D_Control* parent, const std::string& text, int width);
    void _removeFloatingLabels();
    void _removeFlyingCopies();
    void _showJewel(D_Control* cell, const T_EquipmentProperty& jewel) const;
    void _showPopup(const char* name);
    int _affordableGemForges() const;

    void onClickWorkerEvt(D_Control* sender);
    void onClickItemEvt(D_Control* sender);
    void _collectClick(D_Control* sender);
    void _detailClick(D_Control* sender);
    void _saleClick(D_Control* sender);
    void _sellConfirmClick(D_Control* sender);
    void _okClick();
    void _oneKeyForgeClick();
    void _forgeOptionClick(D_Control* sender);
    void _startOneKeyForge();
    void _collectAllClick();
    void _sellAllClick();
    void _sellOptionClick(D_Control* sender);
    void _sellAllConfirmClick();
    void _shopClick();
    void _shadeClick();
    void _exchangeClick();
    void _backClick();
    void _offerClick(D_Control* sender);
    void _exchangeConfirmClick(D_Control* sender);
    void _showForgeOptions();
    void _showSaleOptions();
    void _fillExchangeList();

    int m_lastWorker = -1;
    int m_forgeOption = 1;
    int m_saleOption = 1;
    int m_menuPlace = -1;
    bool m_firstGemSpend = true;
    std::deque<ForgeResult> m_queue;
    std::vector<D_Label*> m_floating;
    std::vector<engine::Node*> m_flying;
};

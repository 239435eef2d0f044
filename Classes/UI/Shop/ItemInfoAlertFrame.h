// Describes an item, or tells what using one gave and offers to use another at once.
#pragma once

#include <cstdint>

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

enum class E_ItemInfoFrameTab { Item = 0, Result = 2 };

class ItemInfoAlertFrame : public FormBase {
public:
    static ItemInfoAlertFrame* Instance();
    static ItemInfoAlertFrame* m_pThis;

    ItemInfoAlertFrame();

    // For every answer to a use or sale of items.
    void RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg);
    // Tells that the player got `amount` of a resource, by its kind (1 gold to 7 gems).
    void ShowGetTip(int kind, int amount, FormBase* owner);

    void Close(bool animate = true) override;
    const BaseFrame* DrawnOver() const override { return m_owner ? m_owner : m_opener; }

    E_ItemInfoFrameTab GetPage() const { return m_page; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

    void _showOrPop();
    void changeTab(E_ItemInfoFrameTab page);
    void showUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg);
    void enableContinueBtn(bool enabled);
    void _doContinueEvt();
    void _doSubMitEvt();
    void _doComFirmUp();

    FormBase* m_owner = nullptr;
    const FormBase* m_opener = nullptr;  // the owner-to-be, while the tip opens
    uint16_t m_itemId = 0;
    E_ItemInfoFrameTab m_page = E_ItemInfoFrameTab::Item;
};

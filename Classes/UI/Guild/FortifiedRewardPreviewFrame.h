// The territory war's rewards over its map: for each reward group, what every rank range wins.
#pragma once

#include <map>

#include "Engine/Object.h"
#include "Net/Messages/Territory.h"
#include "UIKit/FormBase.h"

class ShadeFrame;

class FortifiedRewardPreviewFrame : public FormBase {
public:
    static FortifiedRewardPreviewFrame* Instance();
    static FortifiedRewardPreviewFrame* m_pThis;

    FortifiedRewardPreviewFrame();
    ~FortifiedRewardPreviewFrame() override;

    // Shows the war map again.
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    // A group's rows, shown and kept for the rest of the opening.
    void UpdatePage(const MSG_RESP_TERRIROTY_REWARD_LIST& msg);
    int GetGroup() const { return m_group; }

    // The rows put in rank order: from rank 1 each position takes the first row that starts where the last ended, or
    // keeps its own where none does.
    static void OrderRows(TerritoryRewardRow (&rows)[15]);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _groupClick(D_Control* button);
    void _itemClick(D_Control* cell);
    void _hidePop();
    void _closePopClick();

    int m_group = 1;
    std::map<int, MSG_RESP_TERRIROTY_REWARD_LIST> m_pages;  // by group
    engine::Ref<ShadeFrame> m_pShade;
};

// Feeds a hero with books: experience books raise its level, skill books its skill; a hero at its highest level with a
// next star shows the promotion instead.
#pragma once

#include <map>
#include <vector>

#include "Net/Messages/Item.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;
struct T_ItemInfo;

class HeroHandleFrame : public FormBase {
public:
    static HeroHandleFrame* Instance();
    static HeroHandleFrame* m_pThis;

    HeroHandleFrame();

    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    // Both start with nothing chosen; `DirectGoShow` leaves a form that is already shown as it is.
    void goShow(int heroId, int tab);
    void DirectGoShow(int heroId, int tab);
    // Where the form was entered from: 0 the hero page, 1 the hero picker.
    void SetDevourEnterWay(int way) { m_enterWay = static_cast<unsigned char>(way); }
    void DevourItemForHero();
    int GetTab() const { return m_tab; }
    void RespUpgradeHeroExp();
    void RespUpgradeHeroSkillExp();
    void RespUpgradeHeroStar();
    // The bag's counts change after the hero's answer to a use: the book list follows the bag.
    void RefreshBookNum();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

private:
    void _reset(int heroId, int tab);
    void _stopEffects();
    void _drawTabs();
    int _bookValue(const T_ItemInfo& book) const;
    bool _isItemValid(const T_ItemInfo* book) const;
    std::vector<const T_ItemInfo*> _books() const;
    bool _canPromoteHere() const;
    int _skillLevels() const;
    void ShowHeroInfo();
    void refreshExpAddNumLabel();
    int _getEatItemMaxNum(uint16_t itemId) const;
    void btnAddBookClick(D_Control* cell);
    void btnAddBookKeep(D_Control* cell);
    void btnCancleBookClick(D_Control* cell);
    void btnCancleBookKeep(D_Control* cell);
    void _addBook(D_Control* cell, bool fast);
    void refreshOneChoice(uint16_t itemId, int step, D_Control* bookCell);
    void refreshSelectMatter();
    void RefreshChoiceMatter();
    void _updateBtnUpgradeUI();
    void _refreshBottomUI();
    void _showPromotion();
    void _useClick();
    void _promotionClick();
    void _tabBtnClick(D_Control* tab);
    void _backClick();
    void _resetBars();
    bool _listDragged(const char* path) const;
    D_Control* _listCellOf(uint16_t itemId) const;

    int m_heroId = 0;
    Hero* m_hero = nullptr;
    int m_tab = 0;
    int m_drawnTab = -1;
    unsigned char m_enterWay = 0;
    std::vector<ItemInfo> m_choice;
    std::map<uint16_t, D_Control*> m_cellOf;
    int m_addedExp = 0;
    int m_curSpan = 0;
    int m_curProgress = 0;
    int m_previewSpan = 0;
    int m_previewProgress = 0;
    int m_levelsGained = 0;
    EffectSlot m_promotionEffects[4];
    EffectSlot m_useEffect;
};

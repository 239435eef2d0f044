// One line of the hero handbook in detail: the portrait, career and ways of obtaining it, its skill level by level,
// its figures and story, and the exchange of the line's fragments for its hero card.
#pragma once

#include "UIKit/FormBase.h"

class D_Control;
struct T_HeromapInfo;

class HeroViewerFrame : public FormBase {
public:
    static HeroViewerFrame* Instance();
    static HeroViewerFrame* m_pThis;

    HeroViewerFrame();

    using FormBase::Show;
    // Nothing when no handbook line covers the hero. Without an owner the arrows step through the handbook's list,
    // and closing goes back to the handbook.
    void Show(int heroId, FormBase* owner);
    // 0 the details, 1 the fragments.
    void ChangeTab(int tab);
    // After the fragment exchange's answer.
    void Reflash();
    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    void _setHeromapInfo(const T_HeromapInfo& line);
    void _setHeadInfo(const T_HeromapInfo& line);
    void _setSkillInfo();
    void _setAttributes();
    void _setClipInfo();

    void _tabClick(D_Control* tab);
    void _stepClick(D_Control* arrow);
    void _skillLevelClick(D_Control* button);
    void _awakeClick();
    void _moreClick();
    void _exchangeClick();
    void _backClick();

    FormBase* m_owner = nullptr;
    int m_firstId = 0;
    int m_lastId = 0;
    int m_clipItemId = 0;
    int m_skillId = 0;
    int m_skillLevel = 1;
    int m_quality = 0;
};

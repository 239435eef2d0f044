// A hero's memory of up to seven talents: the current one is stored once it is at its top level, and a stored one can
// be given back in its place or forgotten. Memory places are bought one at a time.
#pragma once

#include "UIKit/FormBase.h"

class D_Control;
class Hero;

class HeroTalentHistoryFrame : public FormBase {
public:
    static HeroTalentHistoryFrame* Instance();
    static HeroTalentHistoryFrame* m_pThis;

    HeroTalentHistoryFrame();

    using FormBase::Show;
    void Show(int heroId);
    void Update(float dt);
    void Refresh();

    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    int GetHeroId() const { return m_heroId; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    enum class BoxMode { None, Change, Remove };

    Hero* _hero() const;
    bool _storable() const;
    void _showCurrentTalent();
    void _loadTalentList();
    void _select(D_Control* cell);
    void _cellClick(D_Control* cell);
    void _buyPlace();
    void _storeClick();
    void _replaceClick();
    void _removeClick();
    void _confirmClick();
    void _closeBoxClick();
    void _closeBox();
    void _openBox(BoxMode mode, const std::string& text);
    void _backClick();

    int m_heroId = 0;
    int m_talentId = 0;
    D_Control* m_selected = nullptr;
    float m_countdown = 0;
    BoxMode m_box = BoxMode::None;
};

// The heroes that go on a sweep: up to six, one of each kind. The choice is kept for the next sweep of that kind.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "UIKit/FormBase.h"

class D_Control;
class D_ListBox;
class Hero;

enum class E_SweepType { None = 0, Dungeon = 1, Instance = 2 };

class SweepSetting : public FormBase {
public:
    static SweepSetting* Instance();
    static SweepSetting* m_pThis;
    SweepSetting();

    using FormBase::Show;
    // Opens on the choice last made for this kind, once it is known.
    void Show(E_SweepType kind, FormBase* returnForm, int targetId);
    using FormBase::ShowFrame;
    // Shows the form, optionally with every hero taken down first.
    void ShowFrame(bool takeDown);
    // Sweeps again with the heroes chosen, without showing the form.
    void StartSweep();
    // A hero that has changed leaves the choice; -1 forgets the whole choice.
    void RemoveHero(int heroId);

    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    static constexpr int kMaxHeroes = 6;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    void InitHeros();
    void _intiHeroCanvas();
    void _refreshSelected();
    void _addHero(Hero* hero, D_Control* cell);
    void _removeHero(int heroId);
    void _takeDownHeros();
    std::vector<int> _chosenIds() const;
    bool _isUsable(const Hero* hero) const;

    void _listBoxClickEvt(D_Control* cell);
    void _slotClickEvt(D_Control* slot);
    void _startClickEvt();
    void _filterClickEvt(D_Control* button);
    void _backClickEvt();

    E_SweepType m_sweepType = E_SweepType::None;
    FormBase* m_returnForm = nullptr;
    int m_targetId = 0;
    std::map<int, Hero*> m_chosen;
    std::map<int, D_Control*> m_listCells;
    std::vector<uint32_t> m_requestHeroes;
    bool m_choiceLoaded = false;
    bool m_heroListFresh = false;
    uint64_t m_lastUser = 0;
};

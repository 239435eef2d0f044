// The screens on which each first-time step explains itself before it starts: numbered pages of picture and text, a
// Next button, and a counter that runs through the whole first-time tutorial.
#pragma once

#include "Data/Text.h"
#include "UIKit/BaseFrame.h"

class D_Canvas;
class D_Control;
class D_Label;
class Step;

class GuideStepFrame : public BaseFrame {
public:
    explicit GuideStepFrame(std::string layoutFile);

    // Does nothing while shown.
    void Show() override;
    void Close(bool animate = true) override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    virtual void onNextClick(D_Control* sender) {}

    bool _stepReady() const;
    // The step starts, or the controller moves on when the step is no longer ready.
    void _beginOrMoveOn();
    void _showPage(const char* page, bool shown);
    bool _pageShown(const char* page) const;
    void _setCounter(const char* counter);
    void _fillPage(const char* page, TextId top, TextId bottom);

    D_Canvas* m_baseCanvas = nullptr;
    D_Control* m_nextBtn = nullptr;
    Step* m_step = nullptr;
    D_Label* m_titleLabel = nullptr;
    D_Label* m_counterLabel = nullptr;
};

// Before the scripted first dungeon battle.
class GuideFrameDungen : public GuideStepFrame {
public:
    static GuideFrameDungen* Instance();
    static GuideFrameDungen* m_pThis;
    GuideFrameDungen();

    // The regional edition opens with its pictures over this screen.
    void Show() override;

protected:
    void _initUI() override;
    void _setText() override;
    void _initData() override;
    void onNextClick(D_Control* sender) override;

private:
    // Before the battle begins, the tutorial can be read in another language, which takes over where the player is.
    void _showLanguage();
    void _languageClicked(D_Control* sender);
};

// Before the walk through the barracks.
class GuideFrameBarracks : public GuideStepFrame {
public:
    static GuideFrameBarracks* Instance();
    static GuideFrameBarracks* m_pThis;
    GuideFrameBarracks();

protected:
    void _setText() override;
    void _initData() override;
    void onNextClick(D_Control* sender) override;
};

// Before the walk through the dungeon map.
class GuideFrameDungenSelect : public GuideStepFrame {
public:
    static GuideFrameDungenSelect* Instance();
    static GuideFrameDungenSelect* m_pThis;
    GuideFrameDungenSelect();

protected:
    void _setText() override;
    void _initData() override;
    void onNextClick(D_Control* sender) override;
};

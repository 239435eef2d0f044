// The regional edition's opening: four pictures of the story that leads into the practice battle, each cross-faded
// into the next after a while or at a tap on Next. It keeps no bit, so it opens with the practice battle's screen.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class D_Canvas;
class D_Image;

class GuideFrameCartoon : public FeatureGuide {
public:
    static GuideFrameCartoon* Instance();
    static GuideFrameCartoon* m_pThis;
    GuideFrameCartoon();

    void Close(bool animate = true) override;
    bool CheckBegin() override;
    int GetPicture() const { return m_subStep; }

protected:
    void _initUI() override;
    void _initData() override;
    void _doStep() override;

private:
    void _armDelayedStep();
    void _cancelDelayedStep();
    void _crossFadeDone();
    void _nextClick(D_Control* sender);

    D_Canvas* m_backdrop = nullptr;  // runs the page that turns by itself
    D_Image* m_picture = nullptr;
    D_Image* m_cover = nullptr;
    bool m_musicPaused = false;
};

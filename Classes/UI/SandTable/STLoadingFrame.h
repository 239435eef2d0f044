// The sand table's loading: a bar over the bare table that fills as the map's steps are done, one a frame.
#pragma once

#include "UIKit/BaseFrame.h"

class STLoadingFrame : public BaseFrame {
public:
    static STLoadingFrame* Instance();
    static STLoadingFrame* m_pThis;

    STLoadingFrame();

    // Steps done of all that the loading holds now; a list that arrives during the loading adds one.
    void SetProgress(int done, int total);
    bool IsOverlay() const override { return true; }

protected:
    void _initUI() override;
    void _setText() override;

private:
    int m_done = 0;
    int m_total = 1;
};

// A notice from the operator.
#pragma once

#include <string>

#include "UIKit/BaseFrame.h"

class D_Control;

// The values select rows of the wording table in AnnounceFrame.cpp, counted from 1, so a new kind
// needs its row at the matching place there.
enum class E_AnnounceType {
    None = 0,
    Maintenance = 1,
    OptionalUpdate = 2,
    ForcedUpdate = 3,
    Bulletin = 4,
    Untitled = 5
};

class AnnounceFrame : public BaseFrame {
public:
    static AnnounceFrame* Instance();
    static AnnounceFrame* m_pThis;

    AnnounceFrame();

    using BaseFrame::Show;
    // The kind is stored before the base class shows the screen, because _initData reads it during
    // that call.
    void Show(E_AnnounceType type);
    void SetAnnounce(const std::string& text);
    E_AnnounceType GetType() const { return m_type; }

private:
    void _initUI() override;
    void _initData() override;
    void _clickEvt(D_Control* sender);
    void _act(bool lastButton) const;

    E_AnnounceType m_type = E_AnnounceType::None;
};

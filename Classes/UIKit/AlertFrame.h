// The one confirmation dialog.
#pragma once

#include <string>
#include <vector>

#include "UIKit/AlertType.h"
#include "UIKit/FormBase.h"

class AlertFrame : public FormBase {
public:
    static AlertFrame* Instance();
    static AlertFrame* m_pThis;

    using FormBase::Show;
    void Show(E_AlertType type, bool mutex = true, bool shade = true);
    void Show(E_AlertType type, const std::vector<int>& params, FormBase* owner = nullptr, bool mutex = true,
              bool shade = true);
    void Show(const std::string& text, FormBase* owner = nullptr, bool mutex = true, bool shade = true);

    // The kind last shown, whether or not it is still open.
    E_AlertType GetType() const { return m_type; }
    bool IsShowing(E_AlertType type) const { return IsShow() && m_type == type; }

    void SetTip(const std::string& text);
    void SetBtnLabel(const std::string& text);
    void SetGrayBtn(bool gray);

private:
    E_AlertType m_type = E_AlertType::None;
};

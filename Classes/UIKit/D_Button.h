// A push button with a title and a background for each state. Its click callbacks run only with touch on.
#pragma once

#include <string>

#include "UIKit/D_Control.h"

namespace engine {
class Button;
}

class D_Button : public D_Control {
public:
    D_Button(int width, int height, const std::string& title);

    // For all three states.
    void SetImage(const std::string& file);
    void SetNormalImg(const std::string& file);
    void SetHighlightedImg(const std::string& file);
    void SetDisabledImg(const std::string& file);
    const std::string& GetNormalImg() const { return m_normalImage; }
    const std::string& GetHighlightedImg() const { return m_highlightedImage; }
    const std::string& GetDisabledImg() const { return m_disabledImage; }

    void SetText(const std::string& text);
    const std::string& GetText() const;
    void SetTextColor(int red, int green, int blue);
    void SetFontSize(int size);
    void SetZoomOnTouchDown(bool zoom);

    void SetEnabled(bool enabled) override;
    void ResetSize(int width, int height) override;
    void setVisible(bool visible) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Button* m_button;
    std::string m_normalImage;
    std::string m_highlightedImage;
    std::string m_disabledImage;
};

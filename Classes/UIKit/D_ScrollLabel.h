// A long text that scrolls vertically, with an optional picture below it while there is more to read.
#pragma once

#include <string>

#include "UIKit/D_Canvas.h"

class D_Image;
class D_Label;
class ScrollLabel_ScrollView;

class D_ScrollLabel : public D_Canvas {
public:
    D_ScrollLabel(int width, int height);

    // Autoreleased, with the label's size, look and text; the label itself is not used further. Null for null.
    static D_ScrollLabel* create(D_Label* label);
    bool Init(D_Label* label);

    // Also scrolls back to the top.
    void SetText(const std::string& text, bool force = false);
    const std::string& GetText() const;
    D_Label* GetInnerLabel() const { return m_label; }
    bool IsScrollable() const;

    // An empty name removes the indicator.
    void SetScrollableIndicatorImage(const std::string& file, int width, int height, D_ImgSizeMode mode);
    const std::string& GetScrollableIndicatorImage() const { return m_indicatorFile; }
    engine::Size GetScrollableIndicatorImageSize() const;
    D_ImgSizeMode GetScrollableIndicatorImageSizeMode() const;
    D_Image* GetIndicator() const { return m_indicator; }

    void ReflashFont() override;
    void SetEvtPriority(int priority) override;
    void setContentSize(const engine::Size& size) override;
    void setVisible(bool visible) override;
    void releaseTexture() override;
    void reloadTexture() override;
    void update(float dt) override;

private:
    void placeIndicator();

    D_Label* m_label = nullptr;
    ScrollLabel_ScrollView* m_view = nullptr;
    D_Image* m_indicator = nullptr;
    std::string m_indicatorFile;
};

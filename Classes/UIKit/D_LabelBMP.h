// A text that is always drawn in one bitmap font, nine tenths as high as the control.
#pragma once

#include <string>

#include "UIKit/D_Control.h"

namespace engine {
class BitmapLabel;
}

class D_LabelBMP : public D_Control {
public:
    D_LabelBMP(int width, int height, const std::string& fontFile);

    void SetText(const std::string& text);
    const std::string& GetText() const;
    void setFntFile(const std::string& file);
    const std::string& getFntFile() const;
    void ResetSize(int width, int height) override;

private:
    void fitHeight();

    engine::BitmapLabel* m_label;
};

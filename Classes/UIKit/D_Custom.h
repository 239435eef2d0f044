// A reusable cell: a canvas filled from a template layout. Cell classes register with `D_CustomRegistration`.
#pragma once

#include <string>

#include "UIKit/D_Canvas.h"

class D_Custom : public D_Canvas {
public:
    D_Custom(int width, int height, std::string templateFile);

    const std::string& GetTemplateFile() const { return m_templateFile; }
    // A cell of the class that is registered for the template, so cell classes need only `cloneProperty`.
    D_Custom* Clone() override;

protected:
    // Copies what a cell class adds.
    virtual void cloneProperty(D_Custom* copy) {}
    // A copied label has lost its outline, which text over a picture needs.
    static void outlineLabels(const D_Canvas& canvas);
    void cloneChildren(D_Custom* copy) const;

private:
    std::string m_templateFile;
};

// One element of a layout file, read by attribute. An absent attribute reads as empty, 0 or false.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "UIKit/D_Control.h"

class TiXmlElement;

class LayoutElement {
public:
    struct Geometry {
        int width = 0;
        int height = 0;
        engine::Point position;
        D_Placement placement;
    };

    explicit LayoutElement(const TiXmlElement& xml) : m_xml(xml) {}

    const TiXmlElement& xml() const { return m_xml; }
    bool has(const char* name) const;
    std::string text(const char* name) const;
    int integer(const char* name, int absent = 0) const;
    double real(const char* name) const;
    // Only the text "true" is.
    bool isTrue(const char* name) const { return text(name) == "true"; }
    // A length in design points, on the screen.
    float scaled(const char* name) const;
    // A length in design points, on the screen, held to what a layout can use.
    static int ScaledLength(int designPoints);
    std::optional<engine::Color3> color(const char* name) const;
    // "{kind,name}"
    std::optional<D_ImageValue> image(const char* name) const;
    // The same, or a plain file name.
    D_ImageValue imageOrFile(const char* name) const;
    // The valid ones of several, separated by ";".
    std::vector<D_ImageValue> images(const char* name) const;

    Geometry geometry(int parentWidth, int parentHeight) const;
    // A whole layout's length: a share of `whole` when `relative` is given, else `absolute` on the screen.
    int wholeLength(const char* relative, const char* absolute, float whole) const;

private:
    struct Axis;

    int length(const Axis& axis, int base, D_Placement& placement) const;
    float coordinate(const Axis& axis, int parentLength, int length, D_Placement& placement) const;

    const TiXmlElement& m_xml;
};

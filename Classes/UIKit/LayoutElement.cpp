/*
 * Turns the attributes of one layout element into screen lengths, positions, colours and pictures.
 * `geometry` finds both lengths before the coordinates, because far edges and centring are
 * measured from the space that the size leaves over. One placement record passes through all four
 * calls and collects how each value was given.
 */
#include "UIKit/LayoutElement.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "App/TextUtil.h"
#include "UIKit/D_UI.h"
#include "UIKit/LayoutValues.h"

namespace {

// Far beyond any screen; it keeps the arithmetic on a damaged number defined.
constexpr double kLargestReal = 1e4;
constexpr double kLargestLength = 1e6;

// Converting a double that an int cannot hold is undefined, so the clamp comes first. The fraction
// is dropped towards zero: 99.9 gives 99 and -99.9 gives -99.
int truncated(double length) {
    return static_cast<int>(std::clamp(length, -kLargestLength, kLargestLength));
}

}  // namespace

// The attributes that size and place a control along one axis, and how the placement record notes them.
struct LayoutElement::Axis {
    const char* length;
    const char* relativeLength;
    const char* near;
    const char* relativeNear;
    const char* far;
    const char* relativeFar;
    D_Placement::Relative lengthBit;
    D_Placement::Relative nearBit;
    D_Placement::Relative farBit;
    D_Placement::Anchor anchorBit;
    D_Placement::Center centerBit;
};

bool LayoutElement::has(const char* name) const {
    return m_xml.Attribute(name) != nullptr;
}

std::string LayoutElement::text(const char* name) const {
    const char* value = m_xml.Attribute(name);
    return value ? value : "";
}

int LayoutElement::integer(const char* name, int absent) const {
    return has(name) ? ToInt(text(name)) : absent;
}

// Text without a number gives 0, but strtod also accepts "nan" and "inf": the first becomes 0
// here, the second the limit.
double LayoutElement::real(const char* name) const {
    const double value = std::strtod(text(name).c_str(), nullptr);
    return std::isnan(value) ? 0 : std::clamp(value, -kLargestReal, kLargestReal);
}

float LayoutElement::scaled(const char* name) const {
    return static_cast<float>(integer(name)) * D_UI::Instance()->GetScale();
}

int LayoutElement::ScaledLength(int designPoints) {
    return truncated(double{static_cast<float>(designPoints) * D_UI::Instance()->GetScale()});
}

int LayoutElement::wholeLength(const char* relative, const char* absolute, float whole) const {
    return truncated(has(relative) ? real(relative) * whole : scaled(absolute));
}

std::optional<engine::Color3> LayoutElement::color(const char* name) const {
    return ParseColorValue(text(name));
}

std::optional<D_ImageValue> LayoutElement::image(const char* name) const {
    return ParseImageValue(text(name));
}

D_ImageValue LayoutElement::imageOrFile(const char* name) const {
    const std::string value = text(name);
    // A brace anywhere marks the kind-and-name form, so a malformed one gives the default value
    // rather than passing for a file name.
    if (value.find_first_of("{}") != value.npos) return image(name).value_or(D_ImageValue());
    return value.empty() ? D_ImageValue() : D_ImageValue{D_CtrlImgType::File, value};
}

std::vector<D_ImageValue> LayoutElement::images(const char* name) const {
    std::vector<D_ImageValue> found;
    for (const std::string& part : SplitStdString(text(name), ";")) {
        if (auto value = ParseImageValue(part)) found.push_back(std::move(*value));
    }
    return found;
}

LayoutElement::Geometry LayoutElement::geometry(int parentWidth, int parentHeight) const {
    using P = D_Placement;
    constexpr Axis kAcross{"W",       "R_W", "X",       "R_X",         "Right",    "R_Right",
                           P::kWidth, P::kX, P::kRight, P::kFromRight, P::kCenterX};
    constexpr Axis kUpward{"H",        "R_H", "Y",     "R_Y",       "Top",      "R_Top",
                           P::kHeight, P::kY, P::kTop, P::kFromTop, P::kCenterY};

    P placement{.fixed = integer("Fixed"),
                .center = static_cast<uint8_t>(integer("Center")),
                .sizeIgnoresScale = isTrue("SizeIgnoreFixedScale")};
    // A length tied to the other axis takes its share of that side of the parent: in a parent of
    // 800 by 600, an R_W of 0.5 with `kWidthFromHeight` gives 300.
    const int width = length(kAcross, placement.fixed == P::kWidthFromHeight ? parentHeight : parentWidth, placement);
    const int height = length(kUpward, placement.fixed == P::kHeightFromWidth ? parentWidth : parentHeight, placement);
    const float x = coordinate(kAcross, parentWidth, width, placement);
    const float y = coordinate(kUpward, parentHeight, height, placement);
    return {width, height, {x, y}, placement};
}

int LayoutElement::length(const Axis& axis, int base, D_Placement& placement) const {
    // The absolute length wins over the relative one. 100 at a scale of 1.5 gives 150, or stays
    // 100 when the size ignores the scale.
    if (has(axis.length)) return truncated(placement.sizeIgnoresScale ? integer(axis.length) : scaled(axis.length));
    placement.relative |= axis.lengthBit;
    // The half rounds to the nearest: 0.5 of 333 is 166.5 and becomes 167. With neither attribute
    // the length is 0, still noted as relative.
    return truncated(base * real(axis.relativeLength) + 0.5);
}

// The order of the tests is the precedence: far, relative far, relative near, then centring or
// near. With a parent of 800 and a length of 200, the spare is 600, so a far distance of 10 at a
// scale of 1.5 gives 585.
float LayoutElement::coordinate(const Axis& axis, int parentLength, int length, D_Placement& placement) const {
    const auto spare = static_cast<float>(parentLength - length);
    if (has(axis.far)) {
        placement.anchor |= axis.anchorBit;
        return spare - scaled(axis.far);
    }
    if (has(axis.relativeFar)) {
        placement.anchor |= axis.anchorBit;
        placement.relative |= axis.farBit;
        return spare - static_cast<float>(parentLength * real(axis.relativeFar));
    }
    if (has(axis.relativeNear)) {
        placement.relative |= axis.nearBit;
        return static_cast<float>(parentLength * real(axis.relativeNear));
    }
    // Centring overrides the near distance. A control longer than its parent has a negative spare
    // and overhangs equally at both ends.
    return placement.center & axis.centerBit ? spare / 2 : scaled(axis.near);
}

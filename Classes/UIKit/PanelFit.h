// A panel laid out for all the rows it may show, that ends under the last row it shows: a hidden row leaves no empty
// ground at its foot. Its top stays where the layout put it.
#pragma once

#include <utility>
#include <vector>

#include "Engine/Geometry.h"

class D_Control;

class PanelFit {
public:
    // Fits `panel` to its shown rows with `pad` under the lowest; a panel with nothing shown keeps its layout's size.
    // Each call starts again from the layout's places, so a row shown again has its room back.
    void Fit(D_Control* panel, float pad);
    // Where the panel's foot now stands, in its parent's points; its layout's foot before the first fit.
    float Foot() const { return m_foot; }

private:
    const D_Control* m_of = nullptr;
    engine::Point m_at;
    engine::Size m_size;
    std::vector<std::pair<D_Control*, engine::Point>> m_rows;
    float m_foot = 0;
};

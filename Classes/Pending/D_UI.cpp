/*
 * Builds one D_UI on first use, with a scale of 1.
 */
#include "UIKit/D_UI.h"

D_UI::D_UI() : m_scale(1) {}

D_UI* D_UI::Instance() {
    // Heap allocation means no destructor runs for it at program exit.
    static auto* instance = new D_UI;
    return instance;
}

// The callbacks of one control, by kind of event, each kind in the order of appending.
#pragma once

#include <utility>
#include <vector>

#include "UIKit/D_Callback.h"
#include "UIKit/D_Types.h"

class D_EventTable {
public:
    // An empty callback, or one that the kind already has, is not added.
    void append(D_UI_EvtType kind, const D_Callback& callback);
    void clear(D_UI_EvtType kind);
    bool has(D_UI_EvtType kind) const;
    // A copy, since a callback may change the table.
    std::vector<D_Callback> callbacks(D_UI_EvtType kind) const;
    void run(D_UI_EvtType kind, D_Control* sender) const;

private:
    std::vector<std::pair<D_UI_EvtType, D_Callback>> m_entries;
};

/*
 * Keeps a control's callbacks as one list of kind and callback pairs, in the order of appending. A
 * run works on a copy, so entries that a callback adds or removes count from the next run.
 */
#include "UIKit/D_EventTable.h"

#include <algorithm>

#include "UIKit/D_Control.h"

void D_EventTable::append(D_UI_EvtType kind, const D_Callback& callback) {
    const std::pair entry(kind, callback);
    if (callback && std::ranges::find(m_entries, entry) == m_entries.end()) m_entries.push_back(entry);
}

void D_EventTable::clear(D_UI_EvtType kind) {
    std::erase_if(m_entries, [kind](const auto& entry) { return entry.first == kind; });
}

bool D_EventTable::has(D_UI_EvtType kind) const {
    return std::ranges::any_of(m_entries, [kind](const auto& entry) { return entry.first == kind; });
}

std::vector<D_Callback> D_EventTable::callbacks(D_UI_EvtType kind) const {
    std::vector<D_Callback> found;
    for (const auto& [entryKind, callback] : m_entries) {
        if (entryKind == kind) found.push_back(callback);
    }
    return found;
}

void D_EventTable::run(D_UI_EvtType kind, D_Control* sender) const {
    // A callback may drop the last other reference to the sender; this one holds it until the loop
    // ends.
    const engine::Ref keepAlive(sender);
    for (const D_Callback& callback : callbacks(kind)) callback(sender);
}

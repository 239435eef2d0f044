/*
 * Queues reported share kinds behind a dirty flag; the list is emptied only after
 * DoShareCompleted, which can still read it.
 */
#include "UI/Social/IHalvexShare.h"

IHalvexShare* g_pIHalvexShare = nullptr;

void IHalvexShare::ReSetShareAll() {
    m_kinds.clear();
    m_dirty = false;
}

void IHalvexShare::SetShareCompleted(unsigned char kind) {
    m_kinds.push_back(kind);
    m_dirty = true;
}

void IHalvexShare::ShareCompleted() {
    if (!m_dirty) return;
    DoShareCompleted();
    m_kinds.clear();
    m_dirty = false;
}

/*
 * Defines the global share pointer, null at start; the completion calls leave it alone.
 */
#include "UI/Social/IHalvexShare.h"

IHalvexShare* g_pIHalvexShare = nullptr;

void IHalvexShare::ShareCompleted() {}

void IHalvexShare::SetShareCompleted(int) {}

void IHalvexShare::ReSetShareAll() {}

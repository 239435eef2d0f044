/*
 * IsMovable() answers false for every building, from empty braces.
 */
#include "Model/Objects/Building.h"

bool Building::IsMovable() const {
    return {};
}

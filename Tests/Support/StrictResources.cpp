/*
 * Listens to the engine's reports of missing resources; a name fails the test once and is then
 * excused.
 */
#include "Support/StrictResources.h"

#include <gtest/gtest.h>

#include "Engine/Log.h"

StrictResources::StrictResources() {
    engine::observeMissing([this](std::string_view kind, std::string_view name) {
        if (m_excused.emplace(name).second) ADD_FAILURE() << "missing " << kind << ": " << name;
    });
}

StrictResources::~StrictResources() {
    // The observer holds a pointer to this object and must not outlive it.
    engine::observeMissing({});
}

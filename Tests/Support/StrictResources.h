// While one of these lives, a missing control, picture, text, node, effect or sound fails the test.
#pragma once

#include <set>
#include <string>

class StrictResources {
public:
    StrictResources();
    StrictResources(const StrictResources&) = delete;
    ~StrictResources();

    // For a test that damages or withholds a resource on purpose.
    void allow(std::string name) { m_excused.insert(std::move(name)); }

private:
    std::set<std::string, std::less<>> m_excused;
};

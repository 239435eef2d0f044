// The filter of the hero lists. A tap on its button raises the button's tag, which selects the next filter.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class D_Canvas;
class D_Control;

enum class HeroFilterKind { All = 0, Awakened = 1, Purple = 2, Blue = 3, Green = 4 };

// Back to All, as a screen that shows the button is opened; a null button is left alone.
void ResetHeroFilterButton(D_Control* button);
// A tap on the button: the next filter.
void NextHeroFilter(D_Control* button);
// Wraps the button's tag round, and shows the picture of the filter that it selects.
HeroFilterKind UpdateHeroFilterButton(D_Canvas* button);
// The name that the button's filter shows beside it.
std::string HeroFilterName(const D_Control* button);
// What an empty list says under a filter: that no hero is of its kind, or, under All, that none is free.
std::string NoHeroLine(HeroFilterKind filter);
bool PassesHeroFilter(HeroFilterKind filter, uint16_t heroBaseId);

// Removes from a list or vector of Hero pointers those that the button's filter does not keep.
template <class Heroes>
void HeroFilter(Heroes& heroes, D_Canvas* button) {
    const HeroFilterKind filter = UpdateHeroFilterButton(button);
    std::erase_if(heroes, [filter](const auto* hero) { return !PassesHeroFilter(filter, hero->GetBaseID()); });
}

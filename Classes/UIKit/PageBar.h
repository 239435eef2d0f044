// The bar under a list that the server sends a page at a time: first, previous, next and last, spelled as the layouts
// spell them, and a box to type a page number into. The screen asks the server for the page that a button or the box
// leads to; pages count from 0.
//
//     if (const auto step = PageStepOf(button)) _requestPage(PageAfter(*step, m_page, m_pages).value_or(m_page));
//     if (const auto page = TypedPage(ui().GetText(kEditPage), m_pages)) _requestPage(*page);
#pragma once

#include <optional>
#include <string_view>

#include "UIKit/Controls.h"

class D_Control;

enum class PageStep { First, Previous, Next, Last };

inline constexpr const char* kPageButtons[] = {"FristCanvs", "PreCanvs", "NextCanvs", "LastCanvs"};

// The step of one of the four buttons, by its name; none for any other control.
std::optional<PageStep> PageStepOf(const D_Control* button);

// Where a step leads from `page` of `pages`: the first page always, the others only where that page exists.
std::optional<int> PageAfter(PageStep step, int page, int pages);

// The page typed into a page box, from 0 and no further than the last; none for text that is no number above 0.
std::optional<int> TypedPage(std::string_view typed, int pages);

// For a bar whose buttons carry the page they lead to as their tag: the "PageLabel" reads "page/pages". Kept within
// the pages, the previous and next buttons stop at the ends; otherwise they carry page - 1 and page + 1 as they are.
void WritePageTags(const Controls& bar, int page, int pages, bool kept);

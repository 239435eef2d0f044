/*
 * Turns a clicked page button or a typed number into a page to ask for, and writes the bar's label
 * and tags. Nothing is remembered between calls: the page and the page count come in each time.
 * Pages count from 0 here, while the typed number and the label count from 1.
 */
#include "UIKit/PageBar.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "App/Format.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"

std::optional<PageStep> PageStepOf(const D_Control* button) {
    if (!button) return std::nullopt;
    const std::string& name = button->GetName();
    // The index found is cast to PageStep, so kPageButtons and the enum must keep the same order.
    for (int at = 0; at < 4; ++at)
        if (name == kPageButtons[at]) return static_cast<PageStep>(at);
    return std::nullopt;
}

std::optional<int> PageAfter(PageStep step, int page, int pages) {
    switch (step) {
        case PageStep::First: return 0;
        case PageStep::Previous: return page >= 1 ? std::optional(page - 1) : std::nullopt;
        case PageStep::Next: return page + 1 < pages ? std::optional(page + 1) : std::nullopt;
        case PageStep::Last: return pages > 0 ? std::optional(pages - 1) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> TypedPage(std::string_view typed, int pages) {
    int number = 0;
    // Reading stops at the first character that is no digit, so "12abc" gives 12; a number too
    // large for int is an error.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (error != std::errc() || number < 1) return std::nullopt;
    // With 5 pages a typed 9 gives min(8, 4) = 4; with 0 pages the result is 0, never -1.
    return std::min(number - 1, std::max(pages - 1, 0));
}

void WritePageTags(const Controls& bar, int page, int pages, bool kept) {
    const int last = std::max(0, pages - 1);
    bar.SetText("PageLabel", Format("%d/%d", page + 1, pages));
    bar.SetTag("FristCanvs", 0);
    bar.SetTag("PreCanvs", kept ? std::max(page - 1, 0) : page - 1);
    bar.SetTag("NextCanvs", kept ? std::min(page + 1, last) : page + 1);
    bar.SetTag("LastCanvs", kept ? last : pages - 1);
}

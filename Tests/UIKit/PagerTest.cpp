// The previous and next buttons and the "x/y" label of a paged list, tapped through the dispatcher.
#include "Toolkit.h"
#include "UIKit/Pager.h"

namespace {

// Centre of the 100 by 100 "Prev" image placed at (100, 100). kNext is the centre of "Next", whose
// left edge is at 300, so a tap at either point lands well inside one button and off the other.
constexpr engine::Point kPrevious{150, 150};
constexpr engine::Point kNext{350, 150};

// Receiver of the pager's callback. It writes down the page after each turn, so a tap that turns
// nothing leaves no entry.
struct Paged {
    void turned() { pages.push_back(pager.GetPage()); }
    Pager pager;
    std::vector<int> pages;
};

class Paging : public Toolkit {
protected:
    Controls ui = show(
        "<Image Name='Prev' X='100' Y='100' W='100' H='100' Image='red.png'/>"
        "<Image Name='Next' X='300' Y='100' W='100' H='100' Image='red.png'/>"
        "<Label Name='Page' X='500' Y='100' W='100' H='40'/>");
    Paged paged;

    // The label is set here for each look, so a test names only the fields that it varies and the
    // rest keep their defaults.
    void bind(Pager::Look look) {
        look.label = "Page";
        paged.pager.Bind(ui, "Prev", "Next", &paged, &Paged::turned, look);
    }
    bool shown(const char* button) const { return ui.Find(button)->isVisible(); }
    bool grey(const char* button) const { return ui.Find<D_Image>(button)->IsGray(); }
};

}  // namespace

TEST_F(Paging, ButtonsTurnWithinTheCountOrRoundIt) {
    struct Case {
        Pager::Ends ends;
        int count, start;
        std::vector<engine::Point> taps;
        std::vector<int> pages;
        std::string label;
    };
    // With Stop, a start beyond the list is held to the last page: 7 of 3 reads "3/3". With Wrap
    // it goes round the count instead: 4 of 3 becomes page 1, and one tap on Next gives 2. A count
    // of 0 or a start of -1 means no page, so the label is empty and taps turn nothing.
    const Case cases[] = {
        {Pager::Ends::Stop, 3, 0, {kNext, kNext, kNext}, {1, 2}, "3/3"},
        {Pager::Ends::Stop, 3, 2, {kPrevious, kPrevious, kPrevious, kNext}, {1, 0, 1}, "2/3"},
        {Pager::Ends::Stop, 3, 7, {}, {}, "3/3"},
        {Pager::Ends::Stop, 1, 0, {kNext, kPrevious}, {}, "1/1"},
        {Pager::Ends::Stop, 0, 0, {kNext, kPrevious}, {}, ""},
        {Pager::Ends::Stop, 4, -1, {kNext, kPrevious}, {}, ""},
        {Pager::Ends::Wrap, 3, 0, {kPrevious, kNext, kNext}, {2, 0, 1}, "2/3"},
        {Pager::Ends::Wrap, 3, 4, {kNext}, {2}, "3/3"},
    };
    for (const Case& c : cases) {
        bind({.ends = c.ends, .blocked = Pager::Blocked::Grey});
        paged.pager.SetPage(c.start, c.count);
        for (const engine::Point at : c.taps) tap(at);
        // The exchange also empties the record, so that one case's pages don't run into the next.
        EXPECT_EQ(std::exchange(paged.pages, {}), c.pages) << c.count << " from " << c.start;
        EXPECT_EQ(ui.GetText("Page"), c.label) << c.count << " from " << c.start;
    }
}

TEST_F(Paging, AButtonThatCannotTurnIsHidden) {
    bind({});
    paged.pager.SetPage(0, 2);
    EXPECT_FALSE(shown("Prev"));
    EXPECT_TRUE(shown("Next"));
    tap(kNext);
    EXPECT_TRUE(shown("Prev"));
    EXPECT_FALSE(shown("Next"));
}

TEST_F(Paging, AButtonThatCannotTurnIsGreyedAndTakesNoTaps) {
    bind({.blocked = Pager::Blocked::Grey});
    paged.pager.SetPage(1, 2);
    EXPECT_TRUE(shown("Prev") && shown("Next"));
    EXPECT_FALSE(grey("Prev"));
    EXPECT_TRUE(grey("Next"));
    tap(kNext);
    EXPECT_TRUE(paged.pages.empty()) << "a grey button takes no taps";
}

// Page 4 of 5 drops to 2, the last page of three. An empty list gives -1 rather than 0, and it
// hides both buttons.
TEST_F(Paging, AShorterListKeepsThePageWithinIt) {
    bind({});
    paged.pager.SetPage(4, 5);
    paged.pager.SetCount(3);
    EXPECT_EQ(paged.pager.GetPage(), 2);
    EXPECT_EQ(ui.GetText("Page"), "3/3");
    EXPECT_FALSE(shown("Next"));
    paged.pager.SetCount(0);
    EXPECT_EQ(paged.pager.GetPage(), -1);
    EXPECT_FALSE(shown("Prev") || shown("Next"));
    paged.pager.SetCount(2);
    EXPECT_EQ(paged.pager.GetPage(), 0) << "a list that comes back opens on its first page";
}

// The division rounds up: 11 entries at 10 a page need 2 pages, while 10 need only 1. A negative
// count is treated as empty.
TEST(PagesFor, CountsTheLastPartPageAndNoneForNone) {
    constexpr int kPageSize = 10;
    const std::pair<int, int> entriesAndPages[] = {{-3, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}};
    for (const auto& [entries, pages] : entriesAndPages)
        EXPECT_EQ(Pager::PagesFor(entries, kPageSize), pages) << entries << " entries";
}

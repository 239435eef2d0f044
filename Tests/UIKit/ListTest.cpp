/*
 * Checks lists, tables and grids on a small view: where items land, when a touch scrolls or
 * clicks, which items hold textures, and how removed items are used again. The fixture fills a
 * list through FillList, whose callback numbers each row and binds its icon to the shared
 * m_witness, so later checks can tell rows apart and see who was clicked. Coordinates are the
 * window's, with y growing upwards; three rows of 50 reach into the view of 120, the third by only
 * 20. Touches act on the scroll position that earlier ones left, so their order matters.
 */
#include "App/Globals.h"
#include "Toolkit.h"
#include "UIKit/D_TableView.h"
#include "UIKit/ListGrid.h"

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Lists : public Toolkit {
protected:
    // A view of 120 x 120 at the window's corner, with items of 50 x 50.
    D_ListBox* list(int count, const std::string& attributes = "") {
        m_ui = show("<ListBox Name='List' W='120' H='120' " + attributes + R"(><Template W='50' H='50'>
                       <Image Name='Icon' W='50' H='50' Image='red.png'/>
                       <Canvas Name='Box' W='50' H='20'><Label Name='Name' W='50' H='20'/></Canvas>
                     </Template></ListBox>)");
        return m_ui.FillList("List", count, [this](Controls row, int index) {
            // The number is written once, when the row is filled. It stays with the row when rows
            // before it are removed, and so tells which row has moved up.
            row.SetNumber("Box.Name", index);
            row.OnClick("Icon", &m_witness, &Witness::click);
        });
    }
    static Point cornerOf(const D_Control* item) { return item->getWorldBoundingBox().origin; }
    // A row's picture and its words must come and go together, so the helper checks that for each
    // row while it collects the indexes of those that have them.
    static std::vector<int> rowsWithTextures(const D_ListBox* box) {
        std::vector<int> rows;
        for (int i = 0; i < box->Count(); ++i) {
            const Controls row(box->Data(i));
            const bool pictured = row.Find<D_Image>("Icon")->GetSprite();
            EXPECT_EQ(row.Find<D_Label>("Box.Name")->GetTextNode() != nullptr, pictured);
            if (pictured) rows.push_back(i);
        }
        return rows;
    }

    Controls m_ui;
};

// A list starts from the top, so the first item stands at 120 - 50 = 70, and a horizontal one
// starts from the left. Arabic turns the horizontal order round, and HFillOrder='1' turns it back.
TEST_F(Lists, FillOrdersPutTheFirstItemInItsCorner) {
    struct Case {
        uint8_t language;
        const char* attributes;
        Point first, second;
    };
    const Case cases[] = {
        {kLangEnglish, "", {0, 70}, {0, 20}},
        {kLangEnglish, "VFillOrder='1'", {0, 0}, {0, 50}},
        {kLangEnglish, "ScrollViewDir='0'", {0, 0}, {50, 0}},
        {kLangArabic, "ScrollViewDir='0'", {70, 0}, {20, 0}},
        {kLangArabic, "ScrollViewDir='0' HFillOrder='1'", {0, 0}, {50, 0}},
    };
    for (const Case& c : cases) {
        // Two items take 100 and fit the view, nine take 450 and do not; the first must stand in
        // the same corner either way.
        for (const int count : {2, 9}) {
            g_Lang = c.language;
            const D_ListBox* box = list(count, c.attributes);
            EXPECT_EQ(cornerOf(box->Data(0)), c.first) << c.attributes;
            EXPECT_EQ(cornerOf(box->Data(1)), c.second) << c.attributes;
            EXPECT_EQ(box->Data(count), nullptr);
        }
    }
}

TEST_F(Lists, ADragScrollsAndIsNoClick) {
    D_ListBox* box = list(10);
    // A touch that travels 30 still counts as a click, though the list follows it. Row 1 moves up
    // from 20 to 50, so the finger is still on it at 60.
    drag({25, 30}, {25, 60});
    EXPECT_TRUE(box->IsClicked());
    EXPECT_EQ(Controls::RowIndex(m_witness.sender), 1);

    // Clears the click just checked, which would otherwise be found among the events after the
    // next drag.
    m_witness.take();
    // One pixel more, 31, and the touch is no click. Both drags scrolled: 70 + 30 + 31 = 131.
    drag({25, 60}, {25, 91});
    EXPECT_FALSE(box->IsClicked());
    EXPECT_THAT(m_witness.events, IsEmpty());
    EXPECT_EQ(cornerOf(box->Data(0)), Point(0, 131));

    // Row 0 now spans 131 to 181, so this point is on the row but above the view, which ends at
    // 120.
    tap({25, 150});
    EXPECT_THAT(m_witness.events, IsEmpty()) << "a clipped row took the touch";
    // The wheel leads back to the first item and stops there instead of running past it.
    engine::TouchDispatcher::instance().turnWheel({25, 60}, 5);
    EXPECT_EQ(box->GetViewOffset(), box->GetViewFirstOffset());
}

TEST_F(Lists, AShortListStaysPutAndStillClicks) {
    D_ListBox* box = list(2);
    // Two items leave 20 of the view free, so there is nothing to scroll: neither a drag of 80 nor
    // a direct change of the offset moves them.
    drag({25, 30}, {25, 110});
    box->AdjustViewOffset({0, -40});
    EXPECT_EQ(cornerOf(box->Data(0)), Point(0, 70));
    tap({25, 100});
    EXPECT_EQ(Controls::RowIndex(m_witness.sender), 0);
}

TEST_F(Lists, OnlyTheItemsInViewHaveTextures) {
    g_TextureAutoRelease = true;
    D_ListBox* box = list(10);
    EXPECT_THAT(rowsWithTextures(box), ElementsAre(0, 1, 2));
    press({25, 100});
    moveTo({25, 80});
    EXPECT_THAT(rowsWithTextures(box), ElementsAre(0, 1, 2)) << "pulled past the top";
    lift({25, 80});
    // At the other end row 9 stands at 0, row 8 at 50 and row 7 at 100, of which 20 is in view.
    box->GotoLastItem();
    EXPECT_THAT(rowsWithTextures(box), ElementsAre(7, 8, 9));

    m_frame->SetVisible(false);
    EXPECT_THAT(rowsWithTextures(box), IsEmpty());
    m_frame->SetVisible(true);
    // Textures return only for the rows in view at the offset kept while hidden, not for the first
    // rows.
    m_frame->GetRoot()->reloadTexture();
    EXPECT_THAT(rowsWithTextures(box), ElementsAre(7, 8, 9));
}

TEST_F(Lists, ASavedOffsetComesBackAtTheSameEnd) {
    D_ListBox* box = list(10);
    // Ten items are 500 high, so the offset runs from 120 - 500 = -380, with the first item at the
    // top, to 0, with the last at the foot. Anything beyond is brought back to the nearer end.
    for (const auto& [asked, shown] : {std::pair(-380, -380), {0, 0}, {-100, -100}, {-999, -380}, {50, 0}}) {
        ASSERT_TRUE(box->Build(10, true, {0, asked}));
        EXPECT_EQ(box->GetViewOffset(), Point(0, shown));
    }
    box->AdjustViewAtPos(5);
    // The kept offset is measured from the first item's end. Row 5 lies 200 above the foot of ten
    // rows but 300 above that of twelve, so the offset must go from -200 to -300 for the row to
    // stay in place.
    m_ui.FillList("List", std::vector(12, 0), [](Controls, int) {}, {.keepOffset = true});
    EXPECT_EQ(cornerOf(box->Data(5)), Point(0, 0));
    // An unknown template is refused before anything changes, so the twelve rows stay.
    EXPECT_FALSE(box->Build(3, false, {}, "Unknown"));
    EXPECT_EQ(box->Count(), 12);
}

TEST_F(Lists, ARowRemovedByItsOwnClickComesBackClean) {
    D_ListBox* box = list(5);
    D_Canvas* first = box->Data(0);
    Controls(first).SetVisible("Box.Name", false);
    // The row goes away while its own icon is still handling the click, so it must outlive Remove;
    // the list keeps it for later use.
    m_witness.onClick = [box](D_Control* icon) { box->Remove(Controls::RowIndex(icon)); };
    tap({25, 100});
    ASSERT_EQ(box->Count(), 4);
    EXPECT_EQ(Controls(box->Data(0)).GetText("Box.Name"), "1");
    EXPECT_EQ(cornerOf(box->Data(0)), Point(0, 70));

    // The removed row is handed out again with its hidden label visible and its click handler
    // gone, so whoever appends a row has to bind its events anew.
    EXPECT_EQ(box->Append(), first);
    EXPECT_EQ(first->GetControls().size(), 2u);
    EXPECT_TRUE(first->GetControl("Box.Name")->isVisible());
    EXPECT_FALSE(first->GetControl("Icon")->GetEvents().has(D_UI_EvtType::Click));
}

TEST_F(Lists, ATableShowsWhatIsInSightAndSelectsTheTappedItem) {
    const auto table = engine::makeRef<D_TableView>();
    table->InitWithViewSize({100, 120});
    // An item cannot be made before its size is known. The second size below is refused, and the
    // items stay 50 high.
    EXPECT_EQ(table->AppendItem(true), nullptr);
    EXPECT_TRUE(table->SetItemSize(100, 50));
    EXPECT_FALSE(table->SetItemSize(10, 10));
    show("").Root()->addChild(table);
    for (int i = 0; i < 10; ++i) table->AppendItem(true);
    const auto inSight = [&table] {
        std::vector<int> items;
        for (int i = 0; i < table->Count(); ++i) {
            // Items out of sight remain in the table but do not run in the scene, which is how the
            // two are told apart.
            if (table->GetItem(i)->isRunning()) items.push_back(i);
        }
        return items;
    };
    EXPECT_THAT(inSight(), ElementsAre(0, 1, 2));

    // This event comes when an item leaves the sight: item 0 is its sender and still answers to
    // its index. A drag of 50 also selects nothing.
    table->AppendEvent(D_UI_EvtType::ItemRemoved, &m_witness, &Witness::click);
    drag({50, 10}, {50, 60});
    EXPECT_THAT(inSight(), ElementsAre(1, 2, 3));
    EXPECT_EQ(m_witness.sender, table->GetItem(0));
    EXPECT_EQ(table->GetSelected(), D_TableView::kNoItem);

    table->AdjustViewAtIndex(4, false);
    // A move of 5 each way still counts as a tap. With item 4 at the top, from 70 to 120, the
    // touch at 40 falls on item 5.
    drag({50, 40}, {55, 45});
    EXPECT_EQ(table->GetSelected(), 5);

    D_Canvas* removed = table->GetItem(5);
    table->RemoveItem(5);
    EXPECT_EQ(table->GetFreeItem(), removed);
    // Nine items were left, with indexes 0 to 8, so the one used again stands behind them as 9.
    EXPECT_EQ(table->GetItemIndex(removed), 9);
}

}  // namespace

// Each way of changing the number of items, one at a time or all at once, must bring the line up
// to date.
TEST_F(Lists, AnEmptyListShowsItsLineUntilItHoldsAnItem) {
    D_ListBox* box = list(0);
    EXPECT_EQ(box->GetEmptyLine(), nullptr) << "a list without a line shows nothing of its own";
    box->SetEmptyText("Nothing here yet.");
    ASSERT_TRUE(box->GetEmptyLine());
    EXPECT_TRUE(box->GetEmptyLine()->isVisible());
    EXPECT_EQ(box->GetEmptyLine()->GetText(), "Nothing here yet.");
    box->Append();
    EXPECT_FALSE(box->GetEmptyLine()->isVisible());
    box->Remove(0);
    EXPECT_TRUE(box->GetEmptyLine()->isVisible());
    box->Build(3);
    EXPECT_FALSE(box->GetEmptyLine()->isVisible());
    box->RemoveAll();
    EXPECT_TRUE(box->GetEmptyLine()->isVisible());
    box->SetEmptyText("");
    EXPECT_FALSE(box->GetEmptyLine()->isVisible());
}

TEST_F(Lists, AGridFillsTheLinesOfAViewBeforeTheNextView) {
    struct Case {
        int cells, slots, columns;
        std::vector<GridSpot> spots;
    };
    // A spot is an item and a slot in it. With five cells, two slots and two columns, cells 0 and
    // 1 fill the upper line, 2 and 3 the lower, and cell 4 opens the next view at item 2.
    const Case cases[] = {
        {0, 2, 6, {}},
        {2, 2, 6, {{0, 0}, {1, 0}}},
        {7, 2, 6, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}}},
        {5, 2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}}},
        {4, 3, 1, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}},
        {2, 2, 0, {{0, 0}, {0, 1}}},  // a view narrower than an item still shows one
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridSpots(c.cells, c.slots, c.columns), c.spots) << c.cells << " cells, " << c.columns << " columns";

    // On the screen: a view of two items and a half, whose items stack two cells; in Arabic the lines run from the
    // right.
    constexpr const char* kSlots[] = {"Top", "Bottom"};
    for (const uint8_t language : {kLangEnglish, kLangArabic}) {
        g_Lang = language;
        m_ui = show(R"(<ListBox Name='Grid' W='120' H='100' ScrollViewDir='0'><Template W='50' H='100'>
                         <Canvas Name='Top' W='50' H='50' Y='50'/><Canvas Name='Bottom' W='50' H='50'/>
                       </Template></ListBox>)");
        auto* grid = m_ui.Find<D_ListBox>("Grid");
        // Only whole items count as columns: 120 / 50 gives two, so the third cell goes below the
        // first instead of into an item that is half in view.
        const std::vector<D_Control*> cells = BuildGrid(*grid, 3, kSlots);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(grid->Count(), 2);
        // From the right the first item stands at 120 - 50 = 70 and the next at 20.
        const float first = language == kLangArabic ? 70 : 0, next = language == kLangArabic ? 20 : 50;
        EXPECT_EQ(cornerOf(cells[0]), Point(first, 50));
        EXPECT_EQ(cornerOf(cells[1]), Point(next, 50));
        EXPECT_EQ(cornerOf(cells[2]), Point(first, 0));
        EXPECT_FALSE(Controls(grid->Data(1)).Find("Bottom")->isVisible()) << "a slot that no cell fills stays empty";
    }
}

/*
 * Checks how XML layouts become controls: how attributes size and place them, how inherited
 * layouts, styles and custom cells are merged in, how damaged files are refused, and how a
 * language's variant moves controls that already exist. Several tests write small files first,
 * then build a frame with load() or show() and look controls up through Controls by dotted names
 * such as Box.A. Problems met on the way collect in a list that takeReports() hands over, so a
 * test can compare it with exactly the reports it expects, in order.
 */
#include "App/Globals.h"
#include "Support/Paths.h"
#include "Toolkit.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_LayoutSwitch.h"
#include "UIKit/LayoutValues.h"

using engine::Point;
using engine::Rect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Layouts = Toolkit;

// Here the fixed scale comes to 2: the height is twice the usual 768, and the width, 2.5 times the
// usual 1024, does not raise it.
struct DoubleSizeLayouts : Toolkit {
    DoubleSizeLayouts() : Toolkit({2560, 1536}) {}
};

// Plain numbers are multiplied by the fixed scale, while the R_ ones are shares of the parent. A
// distance from the right or top wins over X, R_X and Center, and Center wins over X.
TEST_F(DoubleSizeLayouts, AttributesSizeAndPlaceAControl) {
    // In the third case x is 501 - 100 - 2 * 10 = 381 and y is 200 - 40 - 2 * 5 = 150. In the
    // fifth, half of 501 is rounded to 251, which leaves x at 250. Fixed='1' takes both shares
    // from the parent's height, so the width is 0.5 * 200 = 100; Fixed='2' takes them from its
    // width, so the height is 0.1 * 501, rounded to 50. Values that are no numbers count as zero.
    const std::pair<const char*, Rect> cases[] = {
        {"W='50' H='20' X='5' Y='7'", {10, 14, 100, 40}},
        {"W='50' H='20' X='5' Y='7' SizeIgnoreFixedScale='true'", {10, 14, 50, 20}},
        {"W='50' H='20' X='5' Right='10' Top='5' Center='3'", {381, 150, 100, 40}},
        {"W='50' H='20' X='5' Center='3'", {200.5, 80, 100, 40}},
        {"R_W='0.5' R_H='0.25' R_Right='0' R_Top='0.5' R_X='0.1'", {250, 50, 251, 50}},
        {"R_W='0.5' R_H='0.5' Fixed='1' R_Y='0.25' Center='2'", {0, 50, 100, 100}},
        {"W='10' R_H='0.1' Fixed='2'", {0, 0, 20, 50}},
        {"W='x' R_H='nan'", {0, 0, 0, 0}},
    };
    for (const auto& [attributes, area] : cases) {
        // The box ignores the fixed scale and so stays 501 wide; the odd width is what brings out
        // the rounding of shares and the half pixel of a centred control.
        const Controls ui = show(std::string("<Canvas Name='Box' W='501' H='200' SizeIgnoreFixedScale='true'>") +
                                 "<Image Name='A' " + attributes + "/></Canvas>");
        EXPECT_EQ(ui.Find("Box.A")->getBoundingBox(), area) << attributes;
    }
}

// The inherited layout is the stronger one: its size replaces the child's W='1' H='1', and its
// Title hides the child's control of the same name.
TEST_F(Layouts, AParentLayoutGivesTheSizeAndWinsNames) {
    write("ui/base.xml", "<Frame Name='Base' R_W='0.5' H='100'><Label Name='Title' W='9' H='9' Text='Base'/></Frame>");
    write("ui/style.xml", "<Style><Image Name='Ground' R_W='1' R_H='1'/></Style>");
    const auto frame = load("ui/child.xml", R"(<Frame Name='Child' Inherit='base.xml' W='1' H='1'>
        <Label Name='Title' W='9' H='9' Text='Child'/><Unknown Name='Odd'/>
        <Canvas Name='Box' W='30' H='40' Style='absent.xml;style.xml'/></Frame>)");
    // Half of the 1024 wide window gives 512. The missing style is reported but does not keep the
    // next one in the list from being applied, and the element of an unknown kind is left out
    // without a report.
    const Controls ui(frame.get());
    EXPECT_EQ(frame->GetRoot()->getContentSize(), engine::Size(512, 100));
    EXPECT_EQ(ui.GetText("Title"), "Base");
    EXPECT_EQ(ui.Find("Box.Ground")->Height(), 40);
    EXPECT_EQ(ui.FindOptional("Odd"), nullptr);
    EXPECT_THAT(takeReports(), ElementsAre("layout absent.xml"));
}

// Circles are closed in four ways: a layout that inherits itself, one that does so by way of
// another, a style that uses itself, and a cell that contains itself.
TEST_F(Layouts, ADamagedOrCircularLayoutGivesNoFrameAndOneReport) {
    // This closes a circle only together with the case below in which bad.xml inherits back.xml.
    write("ui/back.xml", "<Frame Name='B' Inherit='bad.xml'/>");
    write("ui/style.xml", "<Style><Canvas Name='C' W='9' H='9' Style='style.xml'/></Style>");
    write("ui/cell.xml", "<Cell><Custom Name='C' File='cell.xml' R_W='2' H='9'/></Cell>");
    for (const char* xml : {"", "<Frame Name='A' W='9' H='9'><Label Name=", "<Frame W='9' H='9'/>",
                            "<Frame Name='A' Inherit='bad.xml'/>", "<Frame Name='A' Inherit='back.xml'/>",
                            "<Frame Name='A'><Canvas Name='C' Style='style.xml;style.xml'/></Frame>",
                            "<Frame Name='A'><Custom Name='C' File='cell.xml' W='9' H='9'/></Frame>"}) {
        EXPECT_EQ(load("ui/bad.xml", xml), nullptr) << xml;
        // The report names the layout that was asked for, even when the circle lies in a style or
        // a cell that it uses. Taking the reports on each pass keeps one case's report from
        // counting for the next.
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("layout ui/bad.xml"))) << xml;
    }
}

TEST(LayoutValues, AnImageValueIsExactlyTwoPartsInBraces) {
    // What stands outside the braces is ignored, and the number before the comma chooses the kind
    // of image.
    EXPECT_EQ(ParseImageValue("x{3,a.png}y"), (D_ImageValue{D_CtrlImgType::SpriteFrame, "a.png"}));
    for (const char* text : {"", "a.png", "{1,}", "{,a}", "{a}", "{1,a,b}", "}1,a{", "{{1,a}", "{1,a", "1,a}"}) {
        EXPECT_EQ(ParseImageValue(text), std::nullopt) << text;
    }
    std::vector<std::string> parts;
    // Three separators give four parts: neighbouring and trailing separators are not merged or
    // dropped.
    SplitStr("a::::b::", "::", parts);
    EXPECT_THAT(parts, ElementsAre("a", "", "b", ""));
}

struct GemCell : D_Custom {
    using D_Custom::D_Custom;
    static D_Custom* createInstance(int width, int height, const std::string& file) {
        return engine::make<GemCell>(width, height, file);
    }
};
// Registered while the program's globals are set up, before a test runs, so that a Custom element
// whose File is gem.xml is built as a GemCell instead of a plain D_Custom.
const D_CustomRegistration regMeGemCell(&GemCell::createInstance, {"gem.xml"});

TEST_F(Layouts, CellsAreCopiesOfOnePrototypeUntilTheCacheIsCleared) {
    const auto writeCell = [](const std::string& text) {
        write("gem.xml", "<Cell><Canvas Name='In' R_W='1' H='9'><Label Name='Name' R_W='1' H='9' Tag='4' Text='" +
                             text + "'/></Canvas><EditBox Name='Edit' W='9' H='9'/></Cell>");
    };
    const std::string elements =
        R"(<Custom Name='A' File='gem.xml' W='40' H='9'/><Custom Name='B' File='gem.xml' W='80' H='9'/>
        <ListBox Name='List' W='99' H='99'><Template W='99' H='9'><Custom Name='C' File='gem.xml' W='40' H='9'/></Template></ListBox>)";
    writeCell("Ruby");
    const Controls ui = show(elements);
    EXPECT_NE(ui.Find<GemCell>("A"), nullptr);
    // R_W='1' is worked out for each copy, so B's label is 80 wide although A was made from the
    // same file at 40.
    EXPECT_EQ(ui.Find("B.In.Name")->Width(), 80);
    EXPECT_EQ(ui.FindOptional("A.Edit"), nullptr);
    // A row is a copy of the list's template, and the cell inside it must keep both its class and
    // its label's tag.
    const Controls row(ui.Find<D_ListBox>("List")->Append());
    EXPECT_NE(row.Find<GemCell>("C"), nullptr);
    EXPECT_EQ(row.Find("C.In.Name")->getTag(), 4);

    // Two changes that a new cell must not pick up: a text set on one copy, which must not reach
    // the prototype, and a rewritten file, which is not read again until the cache is cleared.
    ui.SetText("A.In.Name", "Changed");
    writeCell("Opal");
    EXPECT_EQ(show(elements).GetText("A.In.Name"), "Ruby");
    D_CustomCache::Instance()->Clear();
    EXPECT_EQ(show(elements).GetText("A.In.Name"), "Opal");
}

TEST_F(Layouts, AMissingControlIsReportedOnceUnlessOptional) {
    const Controls ui = show("<Canvas Name='Box' W='9' H='9'><Label Name='Name' W='9' H='9'/></Canvas>");
    // Optional() carries over to what In() returns, so the missing name below Box goes unreported
    // as well.
    ui.Optional().In("Box").SetText("Absent", "x");
    EXPECT_EQ(ui.FindOptional("Box.Name.Deeper"), nullptr);
    Controls().SetText("Anything", "x");
    EXPECT_THAT(takeReports(), IsEmpty());

    // Only the failed In() is reported; the SetText on the empty result stays quiet, so one
    // missing control gives one report and not two.
    ui.In("Absent").SetText("Name", "x");
    ui.In("Box").SetImage("Name", "red.png");
    // Without a list there are no rows, so the callback must not run at all.
    ui.FillList("Box.List", 3, [](Controls, int) { ADD_FAILURE(); });
    EXPECT_THAT(takeReports(),
                ElementsAre("control Screen.Absent", HasSubstr("Screen.Box.Name (it is of another class)"),
                            "control Screen.Box.List"));

    // Removing a control frees its name for one of another class; a second control under a name in
    // use is refused.
    m_frame->RemoveControl("Box");
    EXPECT_TRUE(m_frame->Append(engine::make<D_Label>(9, 9), "Box"));
    EXPECT_FALSE(m_frame->Append(engine::make<D_Image>(9, 9), "Box"));
}

TEST_F(Layouts, VariantsMoveControlsOnlyWhenArabicComesOrGoes) {
    // The same number serves as position and as alignment, so it tells which file last placed a
    // control: 0 the screen itself, 1 the left variant, 2 the Arabic one.
    const auto elements = [](const std::string& x, const std::string& secondListChild) {
        const std::string label = "<Label Name='Name' W='9' H='9' TextAlignment='" + x + "' X='" + x + "'/>";
        const std::string list = "<ListBox W='99' H='99' X='" + x + "' Name=";
        return "<Canvas Name='Box' W='9' H='9'>" + label + "</Canvas>" + list + "'First'><Template W='9' H='9'>" +
               label + "</Template></ListBox>" + list + "'Second'><Template W='9' H='9'>" + secondListChild +
               "</Template></ListBox>";
    };
    write("left/screen.xml", "<Frame Name='V'>" + elements("1", "") + "</Frame>");
    write("arab/screen.xml", "<Frame Name='V'>" + elements("2", "") + "</Frame>");
    const Controls ui = show(elements("0", "<Label Name='Name' W='9' H='9'/>"));
    auto* first = ui.Find<D_ListBox>("First");
    const Controls row(first->Append());
    const Controls otherRow(ui.Find<D_ListBox>("Second")->Append());

    // The first two languages leave 0 in place, although the left variant says 1, because Arabic
    // neither came nor went. Arabic then brings 2, and only the way back from it applies the left
    // variant's 1.
    for (const auto& [language, x] :
         {std::pair(kLangEnglish, 0), {kLangTurkish, 0}, {kLangArabic, 2}, {kLangEnglish, 1}}) {
        g_Lang = language;
        D_LayoutSwitch::Instance()->SwitchLayout("screen.xml", m_frame.get());
        // The template is checked next to a row that already exists, since rows appended later are
        // copied from it.
        for (const Controls& holder : {ui.In("Box"), row, Controls(first->GetTemplate())}) {
            EXPECT_EQ(holder.Find("Name")->getPositionX(), x);
            EXPECT_EQ(holder.Find<D_Label>("Name")->GetHorizontalAlignment(), static_cast<D_TextAlignmentH>(x));
        }
        // The lists themselves stay where they were, though the variants give them another X; only
        // what they hold moves.
        EXPECT_EQ(first->getPosition(), Point());
        EXPECT_EQ(otherRow.Find("Name")->getPosition(), Point());
    }
}

// A whole layout's size is bounded like a control's, whatever number its file holds; the folder keeps the layouts
// that the fuzzer found breaking the reader.
TEST_F(Layouts, AWholeLayoutsSizeStaysBoundedAndFoundOnesLoad) {
    // Sizes are held within a million either way, a share that is no number gives 0, and half of
    // the 768 high window is 384.
    const std::pair<const char*, engine::Size> cases[] = {
        {"W='2147483647' H='-2147483648'", {1000000, -1000000}},
        {"R_W='1e300' R_H='nan'", {1000000, 0}},
        {"W='300' R_H='0.5'", {300, 384}},
    };
    for (const auto& [attributes, size] : cases) {
        const auto frame = load("ui/whole.xml", std::string("<Frame Name='Whole' ") + attributes + "/>");
        ASSERT_NE(frame, nullptr) << attributes;
        EXPECT_EQ(frame->GetRoot()->getContentSize(), size) << attributes;
    }
    for (const auto& found : std::filesystem::directory_iterator(SourceDir() / "Tests/Fuzz/Found/layouts")) {
        // A found file may load or be refused; only a loaded one has a size to check. A size that
        // is not a number would fail the comparison too.
        if (const auto frame = load("ui/found.xml", ReadFile(found.path()))) {
            EXPECT_LE(std::abs(frame->GetRoot()->getContentSize().width), 1000000) << found.path();
            EXPECT_LE(std::abs(frame->GetRoot()->getContentSize().height), 1000000) << found.path();
        }
        // Reports are dropped here because either outcome is accepted.
        takeReports();
    }
}

}  // namespace

// Tabs are read in order: every bar of tabs runs left to right in English and right to left in Arabic, in every
// layout, the chat panel's included, though the panel keeps its other places since it slides in from the right.
#include <gmock/gmock.h>
#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <regex>

#include "App/Format.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/D_Control.h"

namespace {

bool IsTab(const TiXmlElement& control) {
    for (const TiXmlElement* child = control.FirstChildElement(); child; child = child->NextSiblingElement())
        if (const char* name = child->Attribute("Name"); name && std::string(name) == "ImgSelected") return true;
    return false;
}

// Where a control's left edge lies in its parent, for comparing siblings held to the same edge.
double LeftOf(const TiXmlElement& control) {
    double value = 0;
    if (control.QueryDoubleAttribute("X", &value) == TIXML_SUCCESS) return value;
    if (control.QueryDoubleAttribute("R_X", &value) == TIXML_SUCCESS) return value * 10000;
    double width = 0;
    control.QueryDoubleAttribute("W", &width);
    if (control.QueryDoubleAttribute("Right", &value) == TIXML_SUCCESS) return 10000 - value - width;
    return 0;
}

// Tabs numbered within one parent and standing in one row: the left edges by number, a row a key.
using Bars = std::map<std::string, std::map<int, double>>;

void CollectBars(const TiXmlElement& parent, const std::string& path, Bars& bars) {
    static const std::regex numbered("(.*)_([0-9]+)");
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string name = child->Attribute("Name") ? child->Attribute("Name") : "";
        std::smatch parts;
        if (IsTab(*child) && std::regex_match(name, parts, numbered)) {
            const std::string row = child->Attribute("Y") ? child->Attribute("Y") : "";
            bars[path + "." + parts[1].str() + " at y " + row][std::stoi(parts[2].str())] = LeftOf(*child);
        }
        CollectBars(*child, path + "." + name, bars);
    }
}

}  // namespace

TEST(TabOrder, EveryBarOfTabsRunsInTheReadingDirection) {
    int checked = 0;
    for (const auto& [folder, rightToLeft] : {std::pair{"ltr", false}, std::pair{"rtl", true}}) {
        for (const auto& entry : std::filesystem::directory_iterator(ResourcesDir() / "ui" / folder)) {
            if (entry.path().extension() != ".xml") continue;
            TiXmlDocument document;
            const std::string bytes = ReadFile(entry.path());
            document.Parse(bytes.c_str());
            if (!document.RootElement()) continue;
            Bars bars;
            CollectBars(*document.RootElement(), entry.path().filename().string(), bars);
            for (const auto& [bar, lefts] : bars) {
                if (lefts.size() < 2) continue;
                ++checked;
                for (auto at = lefts.begin(), next = std::next(at); next != lefts.end(); ++at, ++next) {
                    if (at->second == next->second) continue;  // a column of tabs
                    EXPECT_EQ(next->second < at->second, rightToLeft)
                        << folder << "/" << bar << ": tab " << next->first << " should follow tab " << at->first;
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}

// The panel as it opens: its first channel stands at the end where the player begins to read.
class ChatTabs : public testing::TestWithParam<std::string> {};

TEST_P(ChatTabs, TheFirstChannelStandsWhereReadingBegins) {
    Driver game({.width = 1024, .height = 768, .language = GetParam()});
    game.enterCity();
    ChatFrame::Instance()->DoExpand(true, 0);
    game.run(1);
    game.screenshot("firsthour_chat_tabs_" + GetParam());
    const auto leftOf = [](int number) {
        const D_Control* tab = Driver::find(ChatFrame::Instance(), Format("CanvasMain.CanvasTab.CanvasTab_%d", number));
        return tab->getWorldBoundingBox().minX();
    };
    for (int number = 1; number < 4; ++number)
        EXPECT_EQ(leftOf(number + 1) < leftOf(number), GetParam() == "ar") << "tab " << number + 1;
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatTabs, testing::Values("en", "ar"));

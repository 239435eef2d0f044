// The places where a time counts down or stands for a duration keep its type as it ticks, in either language and
// window, and their words stay clear of what lies beside them.
#include <filesystem>

#include "App/Format.h"
#include "App/Globals.h"
#include "Support/TextFit.h"
#include "Toolkit.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

struct Clock {
    const char* layout;
    const char* list;    // a list whose row holds the label, or empty
    const char* holder;  // the nearest named control around the label, searched for in the whole layout
    const char* label;
    // The longest times that it shows and a few shorter ones across the changes of unit, as each language writes them.
    std::vector<std::string> english, arabic;
};

const std::string kHour = "\u00A0ساعة", kMinute = "\u00A0دقيقة", kSecond = "\u00A0ثانية";

const Clock kClocks[] = {
    // The arena ladder: the next restored challenge, two hours at most, and the next honour, one hour at most.
    {"Racing.xml", "", "CanvasTime", "LabelTime", {"1h59m59s", "1h00m00s", "59m59s", "9m59s", "59s"},
     {"1" + kHour + " 59" + kMinute + " 59" + kSecond, "1" + kHour + " 00" + kMinute + " 00" + kSecond,
      "59" + kMinute + " 59" + kSecond, "9" + kMinute + " 59" + kSecond, "59" + kSecond}},
    {"Racing.xml", "", "CanvasRight", "RewardTimeLabel", {"59m59s", "9m59s", "59s"},
     {"59" + kMinute + " 59" + kSecond, "9" + kMinute + " 59" + kSecond, "59" + kSecond}},
    // The arena fight's clock, three minutes.
    {"arena.xml", "", "CanvasTime", "LabelTime", {"3m00s", "2m59s", "59s"},
     {"3" + kMinute + " 00" + kSecond, "2" + kMinute + " 59" + kSecond, "59" + kSecond}},
    // A battle's clock, three minutes.
    {"Battle.xml", "", "CanvasTime", "LabelTime", {"3m00s", "2m59s", "59s"},
     {"3" + kMinute + " 00" + kSecond, "2" + kMinute + " 59" + kSecond, "59" + kSecond}},
    // A building's time on its shop card, three hours at most.
    {"shop.xml", "SubCanvas.SubListBox", "ItemCreateCanvas", "TimeLabel", {"3h00m00s", "30m00s", "15s"},
     {"3" + kHour + " 00" + kMinute + " 00" + kSecond, "30" + kMinute + " 00" + kSecond, "15" + kSecond}},
};

struct Display {
    const char* name;
    engine::Size window;
    uint8_t language;
};

void PrintTo(const Display& display, std::ostream* out) {
    *out << display.name;
}

D_Control* FindNamed(D_Control* within, const std::string& name) {
    for (engine::Node* child : within->getChildren()) {
        auto* control = dynamic_cast<D_Control*>(child);
        if (!control) continue;
        if (control->GetName() == name) return control;
        if (D_Control* found = FindNamed(control, name)) return found;
    }
    return nullptr;
}

class Clocks : public Toolkit, public testing::WithParamInterface<Display> {
protected:
    Clocks() : Toolkit(GetParam().window) {
        g_Lang = GetParam().language;
        FrameManager::Instance()->Init();
    }
};

TEST_P(Clocks, KeepTheirTypeAsTheyTickAndStayClearOfTheirNeighbours) {
    for (const Clock& clock : kClocks) {
        SCOPED_TRACE(Format("%s %s.%s", clock.layout, clock.holder, clock.label));
        m_frame = FrameManager::Instance()->CreateFrame(clock.layout);
        ASSERT_NE(m_frame, nullptr);
        m_frame->Center();
        m_frame->SetVisible(true);
        m_frame->GetRoot()->reloadTexture();
        D_Control* within = m_frame->GetRoot();
        if (*clock.list) {
            auto* list = Controls(m_frame.get()).Find<D_ListBox>(clock.list);
            ASSERT_NE(list, nullptr);
            within = list->Append(true, "");
            runFrames(1);
        }
        D_Control* holder = FindNamed(within, clock.holder);
        ASSERT_NE(holder, nullptr);
        auto* label = dynamic_cast<D_Label*>(FindNamed(holder, clock.label));
        ASSERT_NE(label, nullptr);
        const engine::Size window = D_UI::GetScreenSize();
        const engine::Rect box = label->getWorldBoundingBox();
        // What lies beside the label, leaving out the grounds that it stands on.
        const auto isBeside = [&](const engine::Node* other) {
            const auto* control = dynamic_cast<const D_Control*>(other);
            if (!control || control == label || !control->isVisible()) return false;
            const engine::Rect area = control->getWorldBoundingBox();
            return !(area.contains({box.minX(), box.minY()}) && area.contains({box.maxX(), box.maxY()}));
        };
        for (const std::string& time : GetParam().language == kLangArabic ? clock.arabic : clock.english) {
            SCOPED_TRACE(time);
            label->SetText(time);
            runFrames(1);
            EXPECT_THAT(ShrunkTexts(holder), testing::IsEmpty());
            const engine::Rect words = label->GetTextNode()->getWorldBoundingBox();
            EXPECT_TRUE(words.minX() >= 0 && words.maxX() <= window.width) << "the time leaves the window";
            for (const engine::Node* other : label->getParent()->getChildren()) {
                if (!isBeside(other)) continue;
                const auto* beside = static_cast<const D_Control*>(other);
                const engine::Rect both = words.intersection(beside->getWorldBoundingBox());
                EXPECT_TRUE(both.size.width < 1 || both.size.height < 1) << "the time runs into " << beside->GetName();
            }
        }
        m_frame.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Clocks,
                         testing::Values(Display{"en_1280x720", {1280, 720}, kLangEnglish},
                                         Display{"en_1024x768", {1024, 768}, kLangEnglish},
                                         Display{"ar_1280x720", {1280, 720}, kLangArabic},
                                         Display{"ar_1024x768", {1024, 768}, kLangArabic}),
                         testing::PrintToStringParamName());

}  // namespace

// Builds every layout of the game and saves its picture under build/shots/layouts/.
#include <tinyxml.h>

#include <filesystem>

#include "App/Globals.h"
#include "App/Tinyxml_loader.h"
#include "Engine/Layer.h"
#include "Engine/Runtime.h"
#include "Support/Paths.h"
#include "Displays.h"
#include "Toolkit.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSampleRows = 3;
// A button may stick out by up to one unit on each side, which absorbs rounding in scaled
// positions: in a window 1024 wide, a right edge at 1025 passes and one at 1025.5 fails.
constexpr float kRoundingSlack = 1;
constexpr engine::Color4 kGrass{0x6F, 0xA8, 0x4B, 255};

// Shows the sample texts, and a few rows in each list, so that the picture is like the screen.
void showSamples(const TiXmlElement& parent, const Controls& ui) {
    for (auto* element = parent.FirstChildElement(); element; element = element->NextSiblingElement()) {
        const char* name = element->Attribute("Name");
        if (!name) continue;
        if (const char* sample = element->Attribute("Text")) ui.Optional().SetMarkup(name, sample);
        auto* list = ui.FindOptional<D_ListBox>(name);
        if (!list) {
            showSamples(*element, ui.Optional().In(name));
            continue;
        }
        // The children of a list box are row models, not controls on show, so each is appended
        // three times and its samples go into the new row. Two models therefore give six rows.
        for (auto* model = element->FirstChildElement(); model; model = model->NextSiblingElement()) {
            const char* modelName = model->Attribute("Name");
            for (int i = 0; i < kSampleRows; ++i) showSamples(*model, list->Append(true, modelName ? modelName : ""));
        }
    }
}

bool isButton(const D_Control& control) {
    using enum D_CtrlType;
    const D_CtrlType kind = control.GetCtrlType();
    return control.IsTouchEnable() || kind == Button || kind == EditBox || kind == CheckBox;
}

// Compares in world coordinates, so nested canvases need no offset on the way down. A control that
// covers the whole window in both directions counts as a shade and may overhang it.
void expectButtonsInWindow(const D_Canvas& canvas) {
    const engine::Size window = D_UI::GetScreenSize();
    for (const D_Control* control : canvas.GetControls()) {
        const engine::Rect area = control->getWorldBoundingBox();
        const bool isShade = area.size.width >= window.width && area.size.height >= window.height;
        const bool inside = area.minX() >= -kRoundingSlack && area.maxX() <= window.width + kRoundingSlack &&
                            area.minY() >= -kRoundingSlack && area.maxY() <= window.height + kRoundingSlack;
        EXPECT_TRUE(inside || isShade || !isButton(*control)) << control->GetName() << " leaves the window";
        if (const auto* inner = dynamic_cast<const D_Canvas*>(control)) expectButtonsInWindow(*inner);
    }
}

class ShippedLayouts : public Toolkit, public testing::WithParamInterface<Display> {
protected:
    // The window size has to reach Toolkit's constructor, which sets it before starting the UI.
    ShippedLayouts() : Toolkit(GetParam().window) {}
};

TEST_P(ShippedLayouts, HaveTheirResourcesAndKeepTheirButtonsInTheWindow) {
    // Toolkit's constructor has set English, so the display's language must replace it before the
    // manager starts and names its folder.
    g_Lang = GetParam().language;
    FrameManager* manager = FrameManager::Instance();
    manager->Init();
    D_UI::Instance()->GetScene()->addChild(engine::make<engine::ColorLayer>(kGrass));
    const fs::path folder = ResourcesDir() / manager->GetFolder();
    const fs::path shots = ShotsDir() / "layouts" / GetParam().name;

    int walked = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        // The relative path both names the layout for the manager and places its picture, so
        // subfolders are mirrored under the shots folder.
        const fs::path file = entry.path().lexically_relative(folder);
        SCOPED_TRACE(file);
        const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(entry.path());
        ASSERT_TRUE(Tinyxml_loader::IsUsable(document));
        // Data files of screens, such as the dungeon map's, share the folder.
        if (document->RootElement()->ValueStr() != "Frame") continue;

        m_frame = manager->CreateFrame(file);
        ASSERT_NE(m_frame, nullptr);
        m_frame->Center();
        m_frame->SetVisible(true);
        m_frame->GetRoot()->reloadTexture();
        // Samples go in before the frame is run, so the bounds check and the picture both include
        // the filled texts and rows.
        showSamples(*document->RootElement(), m_frame.get());
        runFrames(1);

        expectButtonsInWindow(*m_frame->GetRoot());
        const fs::path shot = (shots / file).replace_extension(".jpg");
        fs::create_directories(shot.parent_path());
        EXPECT_TRUE(engine::Runtime::saveScreenshot(shot));
        // Emptying the reports for each file ties a missing resource to the layout that asked for
        // it, and leaves none to fail the next file or the destructor's check.
        EXPECT_THAT(takeReports(), testing::IsEmpty());
        ++walked;
    }
    // Without this, a folder holding no layouts would pass.
    EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, ShippedLayouts,
                         testing::ValuesIn(kDisplays), testing::PrintToStringParamName());

}  // namespace

// Layout files, as an update could replace them: loaded, which may inherit and include the shipped ones, shown for a
// frame and tapped in the middle.
#include "App/Globals.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"
#include "Input.h"
#include "Support/Paths.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_UI.h"

namespace {

// Setup builds one scene and UI that serve the whole process. Each input then overwrites the same
// scratch file, is loaded from it by name through D_UI, and is driven through two director steps
// with a tap between them. An input that yields no frame skips straight to the drain.
void Setup() {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(ResourcesDir().string());
    files.setSearchPaths({ScratchDir().string() + "/"});
    engine::observeMissing([](std::string_view, std::string_view) {});
    g_Lang = kLangEnglish;
    g_bUiInit = false;
    engine::Director::instance().setWinSize({1024, 768});
    auto* scene = engine::make<engine::Scene>();
    D_UI::Instance()->Init(scene);
    D_UI::Instance()->SetFontFolder("font/");
    engine::Director::instance().runScene(scene);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The initialiser of a static local runs once, so only the first input pays for Setup.
    static const bool ready = (Setup(), true);
    (void)ready;
    WriteFile(ScratchDir() / "ui/fuzzed.xml", TextOf({data, size}));
    if (std::unique_ptr<D_Frame> frame = D_UI::Instance()->LoadFrame("ui/fuzzed.xml")) {
        frame->SetVisible(true);
        frame->GetRoot()->reloadTexture();
        engine::Director::instance().step(1.0f / 30);
        // Half of the 1024 by 768 window set in Setup.
        engine::TouchDispatcher::instance().press({512, 384});
        engine::TouchDispatcher::instance().lift({512, 384});
        engine::Director::instance().step(1.0f / 30);
    }
    // The frame is already destroyed here, since its pointer's scope ended with the if.
    engine::drainAutoreleased();
    return 0;
}

/*
 * Sets up a UI stage for each test and takes it down again, with layouts written as files to a
 * scratch folder and loaded from there. Touches go through the shared dispatcher and time advances
 * only when frames are run, so a test decides the order of both. The stage rests on global
 * singletons, which the constructor prepares and the destructor clears. Missing resources reported
 * in between collect in the fixture, and any left at the end fail the test.
 */
#include "Toolkit.h"

#include "App/Globals.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Support/Paths.h"
#include "UIKit/D_UI.h"

using engine::Point;
using engine::TouchDispatcher;

void Witness::watch(D_Control* control) {
    using enum D_UI_EvtType;
    control->AppendEvent(TouchDown, this, &Witness::down);
    control->AppendEvent(Click, this, &Witness::click);
    control->AppendEvent(MoveLeft, this, &Witness::left);
    control->AppendEvent(MoveRight, this, &Witness::right);
    control->AppendEvent(UpOutside, this, &Witness::outside);
    control->AppendEvent(MoveIn, this, &Witness::in);
    control->AppendEvent(MoveOut, this, &Witness::out);
}

// The event is noted before onClick runs, so events caused by the handler come after "click".
void Witness::click(D_Control* control) {
    events.push_back("click");
    sender = control;
    if (onClick) onClick(control);
}

Toolkit::Toolkit(engine::Size window) {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(ResourcesDir().string());
    files.setSearchPaths({ScratchDir().string() + "/"});
    engine::Image(200, 200, kRed).save(ScratchDir() / "red.png");
    engine::Image(120, 20, kRed).save(ScratchDir() / "bar.png");
    engine::Image(10, 10, kRed).save(ScratchDir() / "packed.png.pvr.ccz");
    engine::observeMissing([this](std::string_view kind, std::string_view name) {
        m_reports.push_back(std::string(kind) + " " + std::string(name));
    });

    g_Lang = kLangEnglish;
    g_bUiInit = false;
    engine::Director::instance().setWinSize(window);
    auto* scene = engine::make<engine::Scene>();
    D_UI::Instance()->Init(scene);
    D_UI::Instance()->SetFontFolder("font/");
    engine::Director::instance().runScene(scene);
}

// The observer is removed last because it captures this fixture: reports made while the frame and
// scene go away still reach m_reports and are checked.
Toolkit::~Toolkit() {
    m_frame.reset();
    engine::Director::instance().runScene(nullptr);
    engine::drainAutoreleased();
    engine::observeMissing({});
    EXPECT_THAT(m_reports, testing::IsEmpty());
}

void Toolkit::write(const std::string& file, const std::string& text) {
    WriteFile(ScratchDir() / file, text);
}

std::unique_ptr<D_Frame> Toolkit::load(const std::string& file, const std::string& xml) {
    write(file, xml);
    return D_UI::Instance()->LoadFrame(file);
}

// Each call rewrites screen.xml and replaces m_frame, so controls from an earlier call must not be
// used afterwards.
Controls Toolkit::show(const std::string& elements) {
    m_frame = load("screen.xml", "<Frame Name='Screen' R_W='1' R_H='1'>" + elements + "</Frame>");
    m_frame->SetVisible(true);
    m_frame->GetRoot()->reloadTexture();
    runFrames(1);
    return m_frame.get();
}

void Toolkit::press(Point point) {
    TouchDispatcher::instance().press(point);
}

void Toolkit::moveTo(Point point) {
    TouchDispatcher::instance().move(point);
}

void Toolkit::lift(Point point) {
    TouchDispatcher::instance().lift(point);
}

void Toolkit::tap(Point point) {
    press(point);
    lift(point);
}

void Toolkit::drag(Point from, Point to) {
    press(from);
    moveTo(to);
    lift(to);
}

void Toolkit::runFrames(int count) {
    while (count-- > 0) engine::Director::instance().step(kFrame);
}

// Callers count y from the top while the picture's rows run the other way: at a height of 768, y 0
// reads row 767.
engine::Color4 Toolkit::pixelAt(const engine::Image& picture, int x, int y) {
    return picture.pixel(x, picture.height() - 1 - y);
}

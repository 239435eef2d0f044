// The base of every screen. A screen owns one layout, which it builds when it is first shown:
//
//     ExampleFrame::ExampleFrame() : FormBase("example.xml", {.centered = true, .mutex = true}) {}
//     void ExampleFrame::_initUI() { FormBase::_initUI(); ui().OnClick("OKCanvs", this, &ExampleFrame::_okClicked); }
//     void ExampleFrame::_setText() { FormBase::_setText(); SetTitle(kTitle); }
//     void ExampleFrame::_initData() { ui().SetNumber("Count", count()); }
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"

class Controls;
class D_Frame;

struct FrameTraits {
    bool centered = false;
    bool mutex = false;  // closes the previous mutex screen, and has the shared shade placed under it
};

class BaseFrame : public engine::Object {
public:
    explicit BaseFrame(std::string layoutFile = {}, FrameTraits traits = {});
    ~BaseFrame() override;

    virtual void Show();
    virtual void Close(bool animate = true);
    virtual bool IsShow() const { return m_pFrame && m_shown; }
    virtual bool IsMutex() const { return m_mutex; }
    // Lies over whatever the player is doing without becoming the top screen, as a toast does.
    virtual bool IsOverlay() const { return false; }
    // Asks the player something and waits for the answer, over whatever asked it: while it is up it takes every tap,
    // and nothing that waits for the city (a guide, a notice) begins.
    virtual bool IsQuestion() const { return false; }
    // The window that this dialog asks or tells something for. The dialog replaces it as any mutex screen does, but
    // it stays drawn beneath the dialog, out of reach of taps, until the dialog has ended.
    virtual const BaseFrame* DrawnOver() const { return nullptr; }
    // A question, a price, a reveal or a notice, which asks or tells something over a window. One whose caller named
    // no window speaks for the window it replaces (`SpeakFor`): that one is drawn beneath it and comes back when it
    // is dismissed.
    virtual bool IsDialog() const { return false; }
    virtual void SpeakFor(BaseFrame* /*window*/) {}
    // Called each tick on the top screen, for work that is spread over frames.
    virtual void LoadFrame() {}
    // Shows a screen again as it was, without its set-up.
    virtual void ShowFrame(int = 0);
    // True when the screen has dealt with the back key.
    virtual bool onBackMenuClick() { return false; }

    // Null before the first showing.
    D_Frame* GetFrame() const { return m_pFrame.get(); }
    const std::string& GetLayoutFile() const { return m_layoutFile; }
    // The layout's controls; include "UIKit/Controls.h" to use them.
    Controls ui() const;

    bool WantsShade() const { return m_shade; }
    void SetIgnoreAppendToFrameMgr(bool ignore) { m_registers = !ignore; }
    void SetZOrder(int zOrder);
    int GetZOrder() const { return m_zOrder; }
    void Center();
    void SetEnabled(bool enabled);
    // A closed screen's layout stays drawn, untouched by the screen's state, until it is shown again or let go.
    void KeepPicture();
    void LetPictureGo();
    bool IsPictureKept() const { return m_pictureKept; }

    // Screens made later have higher numbers.
    unsigned GetSerial() const { return m_serial; }
    // Every screen that has been made and not yet destroyed, oldest first.
    static const std::vector<BaseFrame*>& Existing();

protected:
    // Once for each layout: finds controls and binds their events.
    virtual void _initUI();
    // At every showing.
    virtual void _initData() {}
    // Once for each layout, and when the font mode has changed.
    virtual void _setText();

    // Between these two, controls make no textures.
    void _beginShow();
    void _endShow();
    void _reflashFont();
    void _reloadUI();

    // Whether another account has logged in since the last showing; valid until `_initData` has run.
    bool _isOtherUser() const;
    bool _isLayoutVisible() const;
    void _register();
    void _reveal();

    std::unique_ptr<D_Frame> m_pFrame;
    std::string m_layoutFile;
    bool m_centered;
    bool m_mutex;
    bool m_shade = false;
    bool m_shown = false;
    bool m_registers = true;

private:
    bool m_pictureKept = false;
    void _dropLayout();

    const unsigned m_serial;
    bool m_initialised = false;
    uint8_t m_textLanguage = 0;
    bool m_textFontIsTtf = false;
    int64_t m_lastUserId = 0;
    int m_zOrder = 0;
};

// For a screen's slot, which is null until the screen is first used.
inline bool IsShown(const BaseFrame* screen) {
    return screen && screen->IsShow();
}

inline void CloseIfPresent(BaseFrame* screen, bool animate = true) {
    if (screen) screen->Close(animate);
}

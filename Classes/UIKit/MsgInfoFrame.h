// The topmost layer: short messages that fade away, and the server's scrolling notice.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "App/Format.h"
#include "Data/Text.h"
#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "UIKit/BaseFrame.h"

class D_Label;

class MsgInfoFrame : public BaseFrame {
public:
    static MsgInfoFrame* Instance();
    static MsgInfoFrame* m_pThis;

    MsgInfoFrame();

    bool IsOverlay() const override { return true; }

    void ShowMsg(const std::string& text);
    // A screen opened: the words said before it fade at once, rather than hang over a screen that they do not speak
    // of. What was said as it opened, such as why it opened, stays.
    static void LetPastWordsGo();
    // Empty before the first.
    std::string GetNewestMsg() const;

    // An empty text, or no plays, stops the notice.
    void ShowBulletin(const std::string& text, int plays, int pauseSeconds);
    // Plays the notice that the player model picks, unless it is playing already.
    void ReFlashBulletin();

    bool onBackMenuClick() override { return true; }

private:
    void _initUI() override;
    void _initData() override;
    void _bulletinPlay();
    void _bulletinPlayCompleted();
    void _hideBulletin();
    // Moves the toasts off what they would cover; `anew` for words just said, else only when covering.
    void _keepClear(bool anew);

    std::deque<D_Label*> m_lines;                // oldest first
    std::map<const D_Label*, int64_t> m_saidAt;  // microseconds of the game's clock
    engine::Color3 m_lineColor;
    D_Label* m_pBulletinLabel = nullptr;
    int m_playsLeft = 0;
    int m_pauseSeconds = 0;
    std::optional<int> m_noticeId;
    std::optional<engine::Point> m_toastHome;  // where the layout puts the toasts
};

void Toast(TextId text);

// How long words are held before they fade: long enough to read them, as a toast is.
float SecondsToRead(const std::string& text);
// The toasts' dark plate behind a label's words, whole for `hold` seconds and fading with the words after, so that
// they can be read over whatever lies under them.
void PutPlateBehind(D_Label* line, float hold);
void showTipInfo(const std::string& text);

// The text with its placeholders filled, as Format fills them: Toast(kNeedsLevel, level).
template <class... Args>
requires(sizeof...(Args) > 0) void Toast(TextId text, const Args&... args) {
    showTipInfo(Format(GetTextInfo(text), args...));
}

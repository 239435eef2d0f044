// The loading screen: a bar that follows the loading pipeline, and a tip.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Data/Text.h"
#include "UI/City/TitleScreen.h"

class LoadFrame : public TitleScreen {
public:
    static LoadFrame* Instance();

    LoadFrame();

    // Takes the login screen with it.
    void Close(bool animate = true) override;

    void SetProgressMax(int maximum) { m_maximum = maximum; }
    void ModifyProgressMax(int difference) { m_maximum += difference; }
    void SetProgressCur(int current);
    void ModifyProgressCur(int difference) { SetProgressCur(m_current + difference); }
    // The line belongs to the tips, so a status text has no effect.
    void SetTips(const std::string&) {}

private:
    void _initData() override;
    void _loadTips();

    int m_maximum = 100;
    int m_current = 0;
    std::vector<TextId> m_tips;
    std::optional<size_t> m_tipIndex;
};

extern LoadFrame* g_pLoadFrame;

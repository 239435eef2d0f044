/*
 * Leads the player from a landmark on the home map to one of its modes: a text about the landmark,
 * a hand on it, a hand on the mode's button, then the steps that a subclass supplies through
 * _doModeStep. Each _doStep call plays the step in m_subStep and then advances it.
 */
#include "App/GameLogic.h"
#include "Guide/HomeCamera.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Guide/FeatureGuides.h"

GuideFrameSiteMode::GuideFrameSiteMode(int32_t guideBit, HomeLandmark site, HomeArea area, TextId intro, size_t button)
    : FeatureGuide(guideBit), m_site(site), m_area(area), m_intro(intro), m_button(button) {}

bool GuideFrameSiteMode::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    if (!GetMainPlayer()->CheckName() || !IsPlayShow()) return false;
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameSiteMode::_doStep() {
    enum Steps { kText = 0, kSiteHand = 1, kButtonHand = 2 };
    // A subclass numbers its own steps from kModeScreen, so the shared ones have to end just
    // before it.
    static_assert(kButtonHand + 1 == kModeScreen);
    IMap* map = HomeMap();
    INode* site = map ? map->GetMapNode(static_cast<int>(m_site)) : nullptr;
    switch (m_subStep) {
        case kText:
            // Leaving before the increment keeps the step, so a later call tries again.
            if (!site) return;
            _textAbout(m_centreBox, m_intro, site);
            break;
        case kSiteHand:
            if (!site) return;
            _setHand(site);
            break;
        case kButtonHand:
            _home()->TouchMap(static_cast<int>(m_area), 0, 0, nullptr);
            // The button's caption, and what opens it, lie beneath it: the hand reaches down onto it.
            _setHand(_home()->GetSiteButton(m_button), true, HandReach::FromAbove);
            break;
        default:
            if (!_doModeStep()) return Close(true);
    }
    ++m_subStep;
}

// The regional edition's share dialog: a card with a picture of the screen, shared through a messenger.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

// What the card tells of; it picks the card's words.
enum class E_HalvexShareTextType {
    BattleReport = 1,
    ArenaLadder = 2,
    Hero = 3,
    Nobility = 4,
    DefensiveBattle = 5,
    GuildBoss = 6,
    Achievement = 7,
};

class HalvexShareFrame : public FormBase {
public:
    static HalvexShareFrame* Instance();
    static HalvexShareFrame* m_pThis;

    using FormBase::Show;

    // `returnTo` is shown again when the dialog closes.
    void Show(const std::string& text, E_HalvexShareTextType kind, BaseFrame* returnTo);
};

// The regional edition's share dialog: a card with a picture of the screen and the player's name, shared, or a link to
// the game, through the messenger that the player signed in with.
#pragma once

#include <string>

#include "UI/Social/IHalvexShare.h"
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

class HalvexShareFrame : public FormBase, public IHalvexShare {
public:
    static HalvexShareFrame* Instance();
    static HalvexShareFrame* m_pThis;

    HalvexShareFrame();
    ~HalvexShareFrame() override;

    using FormBase::Show;

    // `text` goes with a shared link; `returnTo` is the screen that the dialog was opened from.
    void Show(const std::string& text, E_HalvexShareTextType kind, BaseFrame* returnTo);

    // Every share button may be pressed again.
    void ReSetShareAll() override;
    void DoShareCompleted() override {}

protected:
    void _initUI() override;
    void _initData() override;
    void _closeClickEvt(D_Control* sender) override;

private:
    void _btnClick(D_Control* sender);
    // The running scene, without this dialog, on the card.
    void _screenshot();
    // The card as a picture in the writable folder, for the messenger to send.
    void _saveCard();

    std::string m_text;
    BaseFrame* m_returnTo = nullptr;
};

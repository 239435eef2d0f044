// What the entrances of the two battles on the player's own city share, the monster siege's and the hero trial's: the
// tab buttons, the mask over the form while a start is out, the day's attempts with their refill bars and the item
// that adds one, the start buttons that look refused without either, the interlude that takes over once the item is
// used, and the menu by a ranked player's name that visits his city.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "UIKit/FormBase.h"

class Controls;
class D_Control;
enum class E_ChoosePlayerEntrance;

// The three looks of a level cell, each a canvas with its own "LabelName".
inline constexpr const char* kLevelCellStates[] = {"CloseBattleCanvas", "OpenBattleCanvas", "SelectBattleCanvas"};

// Shows only these looks of a level cell.
void ShowLevelCellStates(const Controls& cell, bool closed, bool open, bool selected);
// Whether the control itself takes touches; nothing happens to a view of nothing.
void SetTouchable(const Controls& control, bool touchable);
// "01:02.345": minutes, seconds and milliseconds of a clear time.
std::string ClearTimeText(uint32_t milliseconds);

class SiegeEntranceFrame : public FormBase {
public:
    // What differs between the two entrances.
    struct Traits {
        int tabs = 0;
        int attemptItem = 0;
        uint16_t interludeAction = 0;  // what the interlude does once the item has given an attempt
        E_ChoosePlayerEntrance visitFrom{};
        const char* menu = nullptr;      // the ranked player's menu
        const char* rankName = nullptr;  // the name label of a rank row, which the menu stands by
    };

    // Cleared also when the player model starts over after a login, which takes the mask away.
    void SetWaiting(bool waiting);
    // A start or sweep request is waiting for its answer.
    bool IsWaiting() const { return m_waiting; }

    static constexpr int kShownAttempts = 6;

protected:
    SiegeEntranceFrame(std::string layoutFile, const Traits& traits);

    // Binds the mask, above everything of the form so that no second start gets through while one is under way.
    void _initUI() override;

    virtual int _attemptsLeft() const = 0;
    virtual int _dailyMaximum() const = 0;

    void _maskInput(bool masked);
    // The chosen tab, counted from 1, looks chosen and the others not.
    void _markTab(int chosen);
    // Empties the bars, each full at the refill time; those past `shownBars` are hidden.
    void _initAttemptBars(int refillSeconds, int shownBars);
    // One sword a attempt left.
    void _showAttemptSwords(int attempts);
    // Full bars for the attempts left, the next one filling while the clock runs, and the clock itself below the
    // day's maximum.
    void _showRefill(int attempts, int refillSeconds, float secondsLeft);
    // "AddImage" while an attempt is missing and the item can add one; otherwise a pending offer of the item closes.
    void _showAttemptOffer();
    // A start button that can do nothing, with no attempt and no item to add one, takes no touch and looks refused.
    static void _showStartable(const Controls& button, bool usable, std::string_view background);
    bool _canUseAttemptItem() const;
    void _offerAttemptItem();
    // "AddImage": the item's offer, while an attempt is missing.
    void _addCountUp();
    // Shown again as a screen above it closes. When the item was offered for a start, the form gives way to the
    // interlude, which goes on with `interludeParameter` once an attempt is there; otherwise the city's HUD comes back
    // with the form.
    void _showAgain(int value, std::optional<int> interludeParameter);

    // A rank row that names its player, for the menu.
    void _rememberRankRow(D_Control* row, int64_t userId);
    void _forgetRankRows();
    void _hideMenu();
    // A tap on another player's rank row, not the end of a drag, opens the menu by his name.
    void _itemClick(D_Control* row);
    // "CanvasLook": the form closes and the chosen player's city opens.
    void _menuBtnClick();

    bool m_waiting = false;

private:
    Traits m_traits;
    std::map<D_Control*, int64_t> m_rankUsers;
    int64_t m_menuUser = -1;
};

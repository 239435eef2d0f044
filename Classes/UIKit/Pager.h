// Steps through the pages of a list, or through a run of heroes or teams, with a previous and a next button and,
// where the layout has one, a "x/y" label. The screen keeps what is paged; the pager keeps which page is shown, keeps
// it within the count and draws the buttons and the label to match.
//
//     m_teamPager.Bind(ui(), "BtnLastTeam", "BtnNextTeam", this, &HeroTeamFrame::_showTeam,
//                      {.ends = Pager::Ends::Wrap, .label = "CanvasHomeSet.LabelTeam"});
//     m_teamPager.SetCount(kTeams);
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "UIKit/Controls.h"
#include "UIKit/D_Callback.h"

class Pager {
public:
    // What a button does past an end: nothing (it is hidden or greyed there), or go round to the other end.
    enum class Ends { Stop, Wrap };
    // How a button that cannot turn looks.
    enum class Blocked { Hidden, Grey };

    struct Look {
        Ends ends = Ends::Stop;
        Blocked blocked = Blocked::Hidden;
        std::string label = "";  // the path of the "x/y" label; none when empty
    };

    // Binds the buttons (paths inside `controls`) at each building of the layout; a turn calls `onTurn` on the screen,
    // which reads `GetPage()`. Returns the two buttons, to raise over the shade.
    template <class Screen, class Method>
    std::array<D_Control*, 2> Bind(const Controls& controls, std::string_view previous, std::string_view next,
                                   Screen* screen, Method onTurn, Look look) {
        m_onTurn = D_Callback(screen, onTurn);
        return bind(controls, previous, next, std::move(look));
    }
    template <class Screen, class Method>
    std::array<D_Control*, 2> Bind(const Controls& controls, std::string_view previous, std::string_view next,
                                   Screen* screen, Method onTurn) {
        return Bind(controls, previous, next, screen, onTurn, Look{});
    }

    // The page stays where it was when it still exists, else goes to the nearest end. None is shown for 0 pages.
    void SetCount(int count);
    // Past the last page, the last (round to the first, when wrapping); a negative page shows none. Redraws, without
    // calling back.
    void SetPage(int page);
    void SetPage(int page, int count);

    // How many pages of `pageSize` hold `entries`; none for none.
    static int PagesFor(int entries, int pageSize);

    // From 0; -1 when there are no pages.
    int GetPage() const { return m_page; }
    int GetCount() const { return m_count; }
    bool CanTurn(int step) const;

private:
    std::array<D_Control*, 2> bind(const Controls& controls, std::string_view previous, std::string_view next,
                                   Look look);
    int within(int page) const;
    void turn(D_Control* button);
    void redraw() const;

    Controls m_controls;
    std::array<D_Control*, 2> m_buttons{};
    Look m_look;
    D_Callback m_onTurn;
    int m_count = 0;
    int m_page = -1;
};

// One stronghold of the territory map: its picture by level, the flags of the guild that holds it and of the one that
// fights for it, the player's own war teams on it, a gathering call, the born guild's name on a born place, and the
// count-down of its occupation. The map view tells it its data through the setters, which only mark what changed; the
// cell shows the changes the next time it is drawn or refreshed. A cell that keeps still is kept: the map view draws it
// into its kept pictures of the map and it draws nothing itself; one that counts down or glows is drawn live.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "UIKit/D_Custom.h"
#include "UIKit/D_EventTable.h"

class D_Canvas;
class D_Image;
class D_Label;
class D_ProgressEx;

class FortifiedPointItem : public D_Custom {
public:
    using D_Custom::D_Custom;
    static D_Custom* createInstance(int width, int height, const std::string& templateFile);

    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }
    // Levels 0 to 4 also take their touch rectangle.
    void SetLevel(int level);
    int GetLevel() const { return m_level; }
    void SetOccupier(int guildId);
    void SetAttacker(int guildId);
    int GetOccupierConsortiaId() const { return m_occupier; }
    int GetAttackerConsortiaId() const { return m_attacker; }
    // Null clears the call.
    void SetAsmbMsg(const std::string* message);
    const std::string& GetAsmbMsg() const { return m_message; }
    void SetProgEndTime(int64_t endTime);
    void SetConsortiaName(const std::string* name);
    void SetGarrsionTeam(const std::vector<int>& teams);
    // The gathering-call icon, and the end of the occupation's count-down; both get the cell.
    void SetViewMsgCallback(const D_Callback& callback) { m_onMessage = callback; }
    void SetOccupeTimeoutCallback(const D_Callback& callback) { m_onTimeout = callback; }

    // A cell away from the view's window is not drawn, nor are its changes shown until it comes back.
    void SetOnView(bool onView) { m_onView = onView; }
    void visit(engine::Renderer& renderer) override;
    // Shows what changed; true when the cell now looks other than when this was last asked, or than it was when first
    // set up: its picture, flags, garrison or names changed, or it began or stopped changing as it is watched.
    bool Refresh();
    // Whether it changes as it is watched: it counts down, or glows while the player's guild fights for it.
    bool IsLive() const { return m_counting || m_effectKey >= 0; }
    // A kept cell's own visit draws nothing: it is drawn only by DrawKept, into the map view's kept pictures.
    void SetKept(bool kept) { m_kept = kept; }
    bool IsKept() const { return m_kept; }
    void DrawKept(engine::Renderer& renderer);

    // The touch rectangle of a level in design points, and where the parts of a cell of that level lie.
    struct SSpecLayoutInfo {
        float barScale;
        engine::Point bar, timeLabel, message, flags, numbers;
    };
    static const engine::Rect* TouchRectOf(int level);
    static const SSpecLayoutInfo* LayoutOf(int level);

protected:
    void cloneProperty(D_Custom* copy) override;

private:
    enum Change { kOwners = 1, kLevel = 2, kGarrison = 4, kMessage = 8, kProgress = 16, kName = 32 };

    // All that a still cell shows.
    struct Look {
        int level = -1;
        std::string occupierFlag, attackerFlag;
        bool versus = false, message = false, live = false;
        std::string bornName;
        std::vector<int> garrison;

        bool operator==(const Look&) const = default;
    };
    Look _look() const;

    void _initUi();
    void _applyChanges();
    void _showLevel();
    void _showOwners();
    void _showGarrison();
    void _showProgress();
    void _countDown(float dt);
    void _messageClicked();
    void _stopEffect();

    int m_id = -1;
    int m_level = -1;
    int m_occupier = 0;
    int m_attacker = 0;
    std::string m_occupierFlag;
    std::string m_attackerFlag;
    std::string m_message;
    bool m_hasMessage = false;
    int64_t m_progressEnd = 0;
    std::string m_bornName;
    std::vector<int> m_garrison;
    struct NumberSlot {
        D_Canvas* canvas = nullptr;
        D_Label* label = nullptr;
        engine::Point place;
    };
    std::array<NumberSlot, 5> m_slots{};
    int m_effectKey = -1;
    int m_changes = 0;
    Look m_shownLook;
    bool m_setUp = false;
    bool m_onView = true;
    bool m_kept = false;
    bool m_counting = false;
    bool m_versus = false;
    D_Callback m_onMessage;
    D_Callback m_onTimeout;
};

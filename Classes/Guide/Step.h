// The first-time steps: small state machines that a new player walks through once, on first entering the city. The
// controller makes a pending step current, calls its `checkStep` after every shown form and change of game state, and
// ends it with `StepManager::StepNext`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Model/Player/Battle.h"

class Building;
class D_Control;
class Hero;
class INode;

// A spell of the tutorial army; the battle casts it at the player's own level.
struct T_BattleMagicInfo {
    uint16_t magicId = 0;
    uint16_t level = 0;
};

class Step {
public:
    enum State : int32_t { Idle = 0, Ready = 1, Begun = 2, Done = 3 };

    Step() = default;
    virtual ~Step() = default;
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // Back to idle, forgetting what was found on the way.
    virtual void Init() = 0;
    // The player pressed Next on the step's screen.
    virtual void stepBegin() {}
    virtual void stepFinished() { m_state = Done; }
    virtual void checkStep() {}
    // Whether the step may become current.
    virtual bool checkBegin() = 0;

    uint16_t GetId() const { return m_id; }
    int32_t GetState() const { return m_state; }
    bool IsReady() const { return m_state == Ready; }

protected:
    uint16_t m_id = 0;
    int32_t m_state = Idle;
};

// The scripted first dungeon battle, fought with an army read from "ui/NewGuide.xml".
class DungenStep : public Step {
public:
    static constexpr uint16_t kId = 0;

    DungenStep();
    ~DungenStep() override;

    void Init() override;
    void stepBegin() override;
    void stepFinished() override;
    void checkStep() override;
    bool checkBegin() override { return true; }

    // The tutorial army, which the battle takes instead of the player's own.
    const std::vector<std::unique_ptr<T_BattleSoldierInfo>>& GetSoldiers() const { return m_soldiers; }
    const std::vector<Hero*>& GetHeroes() const { return m_heroes; }
    const std::vector<std::unique_ptr<T_BattleMagicInfo>>& GetMagics() const { return m_magics; }

    // False when the file is missing or unreadable; does nothing while soldiers are known.
    bool _loadConfig(const std::string& path = "ui/NewGuide.xml");

private:
    void _dropHeroes();

    std::vector<std::unique_ptr<T_BattleSoldierInfo>> m_soldiers;
    std::vector<Hero*> m_heroes;  // game objects, destroyed through the object manager
    std::vector<std::unique_ptr<T_BattleMagicInfo>> m_magics;
};

// A walk through the barracks, in which the player trains 20 soldiers of the first kind.
class BarracksStep : public Step {
public:
    static constexpr uint16_t kId = 1;
    static constexpr int kRoom = 20;

    // What the player is to do next, read from what is on screen.
    enum SubStep : uint16_t {
        TapBarracks = 1,
        TapFunction = 2,
        TrainSoldier = 3,
        SpeedUp = 4,
        CancelOne = 5,
        CloseBarracks = 6,
        ConfirmPay = 7,
        Trained = 10,
    };

    BarracksStep();

    void Init() override;
    void stepBegin() override;
    void stepFinished() override;
    void checkStep() override;
    bool checkBegin() override;

    uint16_t GetSubStep() const { return m_subStep; }
    uint16_t _getSubStepId();

private:
    void _runSubStep();

    Building* m_barracks = nullptr;
    INode* m_node = nullptr;
    D_Control* m_functionBtn = nullptr;
    D_Control* m_firstSoldier = nullptr;
    D_Control* m_speedCanvas = nullptr;
    D_Control* m_productionList = nullptr;
    int m_freeRoom = kRoom;
    uint16_t m_subStep = 0;
};

// A walk through the dungeon map. Nothing creates it; its bit is set with the others when the steps are dropped.
class DungenSelectStep : public Step {
public:
    static constexpr uint16_t kId = 2;

    DungenSelectStep();

    void Init() override;
    void stepBegin() override;
    void stepFinished() override;
    void checkStep() override;
    bool checkBegin() override;

private:
    uint16_t _getSubStepId() const;
    void _runSubStep();

    D_Control* m_attackCanvas = nullptr;
    D_Control* m_attackPop = nullptr;
    uint16_t m_subStep = 0;
};

// Points the overlay's square focus at a control: its size, centred on the world position of its middle.
void FocusOnControl(const D_Control* control, bool circle = false);

// The regional edition's question before it tells a messenger friend of a gift, a like or an arena fight.
#pragma once

#include <string>
#include <vector>

#include "UIKit/FormBase.h"

enum class E_HalvexPromptType { GiveRaceNum = 1, Like = 2, ArenaGiveRaceNum = 3 };

// Hears that the friend was told.
class IHalvexPrompt {
public:
    virtual ~IHalvexPrompt() = default;
    virtual void PromptCompleted() = 0;
};

class HalvexPromptFrame : public FormBase {
public:
    static HalvexPromptFrame* Instance();
    static HalvexPromptFrame* m_pThis;

    HalvexPromptFrame();

    using FormBase::Show;

    // Callers name the friend first.
    void SetFriendName(const std::string& name) { m_friendName = name; }
    // The first of `userIds` is told; `listener` may be null.
    void Show(E_HalvexPromptType kind, const std::vector<long long>& userIds, IHalvexPrompt* listener);

    E_HalvexPromptType GetKind() const { return m_kind; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _clickEvt(D_Control* sender);

    IHalvexPrompt* m_listener = nullptr;
    E_HalvexPromptType m_kind = E_HalvexPromptType::GiveRaceNum;
    std::vector<long long> m_userIds;
    std::string m_friendName;
};

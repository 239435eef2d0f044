// The command bus: lets the model, the battle and the screens tell each other of events without knowing each other.
//
//     NC::AddListener(NC::Cmd::MoneyChanged, this, &ShopFrame::_moneyChanged);   // void _moneyChanged(int money)
//     NC::Notify(NC::Cmd::MoneyChanged, money);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace NC {

// The comments give the arguments. A listener must ask for exactly these types.
enum class Cmd : uint32_t {
    None = 0,
    MoneyChanged = 2001,             // int
    CrystalChanged = 2002,           // int
    CreditChanged = 2003,            // int
    RainbowStoneChanged = 2004,      // int
    MeritWealthChanged = 2005,       // int
    BlueEssenceChanged = 2006,       // unsigned
    RedEssenceChanged = 2007,        // unsigned
    ConsumptionScoreChanged = 2008,  // unsigned
    DailyReset = 2100,
    BackToLogin = 2101,
    HeroHpSet = 3000,            // unsigned hero id, int maximum
    HeroHpChanged = 3001,        // unsigned hero id, int maximum, int current
    SandTableBossOpened = 3002,  // bool confirmed
    SandTableBossChanged = 3003,
    SandTableBossBattleFinished = 3004,  // int health, int maximum
    NobilityRisen = 4000,                // text
    GuideProgress = 4002,                // text
    PurchaseCompleted = 4003,            // float price, int count
    GemsSpent = 4004,                    // float amount, text
    AchievementFinished = 4005,          // text
    HeroBuildingCompleted = 4006,
    GuildJoined = 4007,
    DailyAwardTaken = 4008,
    BountyClaimed = 4009,       // text
    AccountRegistered = 4012,   // text
    HeroLevelStatistics = 4013  // text
};

using any = std::variant<int, unsigned, float, bool, std::string>;

// A command id together with the place that posts it, for diagnostics.
struct CmdInfo {
    CmdInfo(Cmd command = Cmd::None, std::source_location place = std::source_location::current())
        : id(command), origin(place) {}

    void PushArg(any value) { args.push_back(std::move(value)); }

    Cmd id;
    std::source_location origin;
    std::vector<any> args;
};

class CmdMgr {
public:
    using Listener = std::function<void()>;

    static CmdMgr* GetInstance();

    void AddListener(Cmd id, Listener listener);
    void RemoveListeners(Cmd id);
    void RemoveAllListeners();

    // Makes this the current notification and calls its listeners in the order in which they registered.
    void Notify(CmdInfo notification);

    // Argument `number` (from 1) of the current notification; null, with a diagnostic, when there is none.
    const any* CurrentArg(size_t number) const;
    void ReportBadCast() const;

private:
    void Notify__();

    CmdInfo m_current;
    std::map<Cmd, std::vector<Listener>> m_listeners;
};

// Null when the argument is missing or of another type.
template <class T>
const T* GetCurrentArg(size_t number) {
    const any* argument = CmdMgr::GetInstance()->CurrentArg(number);
    const T* value = std::get_if<T>(argument);
    if (argument && !value) CmdMgr::GetInstance()->ReportBadCast();
    return value;
}

namespace detail {
// The arguments are copied, because the listener may post a notification of its own.
template <class... Args, class Call, size_t... Index>
void Deliver(const Call& call, std::index_sequence<Index...>) {
    [&call](const Args*... args) {
        if ((args && ...)) call(Args(*args)...);
    }(GetCurrentArg<Args>(Index + 1)...);
}
}  // namespace detail

// Registers a callable that takes the first arguments of the notification: AddListener<float, int>(id, lambda).
template <class... Args, class Call>
void AddListener(Cmd id, Call call) {
    CmdMgr::GetInstance()->AddListener(
        id, [call = std::move(call)] { detail::Deliver<Args...>(call, std::index_sequence_for<Args...>{}); });
}

// The object must outlive the registration.
template <class Object, class Owner, class Result, class... Args>
void AddListener(Cmd id, Object* object, Result (Owner::*member)(Args...)) {
    AddListener<std::remove_cvref_t<Args>...>(id,
                                              [object, member](const auto&... args) { (object->*member)(args...); });
}

template <class... Args>
void Notify(CmdInfo command, Args&&... args) {
    (command.PushArg(any(std::forward<Args>(args))), ...);
    CmdMgr::GetInstance()->Notify(std::move(command));
}

}  // namespace NC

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

    // An owner's listeners can be dropped together, by RemoveListenersOf; a null owner's only with their command.
    void AddListener(Cmd id, Listener listener, const void* owner = nullptr);
    void RemoveListeners(Cmd id);
    void RemoveListenersOf(const void* owner);
    void RemoveAllListeners();
    size_t CountListeners(Cmd id) const;

    // Makes this the current notification and calls its listeners in the order in which they registered.
    void Notify(CmdInfo notification);

    // Argument `number` (from 1) of the current notification; null, with a diagnostic, when there is none.
    const any* CurrentArg(size_t number) const;
    void ReportBadCast() const;

private:
    void Notify__();

    struct Entry {
        Listener call;
        const void* owner;
    };

    CmdInfo m_current;
    std::map<Cmd, std::vector<Entry>> m_listeners;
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

template <class... Args, class Call>
CmdMgr::Listener Delivering(Call call) {
    return [call = std::move(call)] { Deliver<Args...>(call, std::index_sequence_for<Args...>{}); };
}

template <class Object, class Owner, class Result, class... Args>
CmdMgr::Listener Delivering(Object* object, Result (Owner::*member)(Args...)) {
    return Delivering<std::remove_cvref_t<Args>...>(
        [object, member](const auto&... args) { (object->*member)(args...); });
}
}  // namespace detail

// Registers a callable that takes the first arguments of the notification: AddListener<float, int>(id, lambda).
template <class... Args, class Call>
void AddListener(Cmd id, Call call) {
    CmdMgr::GetInstance()->AddListener(id, detail::Delivering<Args...>(std::move(call)));
}

// The object must outlive the registration.
template <class Object, class Owner, class Result, class... Args>
void AddListener(Cmd id, Object* object, Result (Owner::*member)(Args...)) {
    CmdMgr::GetInstance()->AddListener(id, detail::Delivering(object, member));
}

// The listeners of one screen, which go when it goes or when it registers them afresh. A screen that builds its
// controls again (after a language change) calls Clear() before it adds them, so each notice still reaches it once.
class Listening {
public:
    Listening() = default;
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { Clear(); }

    template <class... Args, class Call>
    void Add(Cmd id, Call call) {
        CmdMgr::GetInstance()->AddListener(id, detail::Delivering<Args...>(std::move(call)), this);
    }
    template <class Object, class Owner, class Result, class... Args>
    void Add(Cmd id, Object* object, Result (Owner::*member)(Args...)) {
        CmdMgr::GetInstance()->AddListener(id, detail::Delivering(object, member), this);
    }
    void Clear() { CmdMgr::GetInstance()->RemoveListenersOf(this); }
};

template <class... Args>
void Notify(CmdInfo command, Args&&... args) {
    (command.PushArg(any(std::forward<Args>(args))), ...);
    CmdMgr::GetInstance()->Notify(std::move(command));
}

}  // namespace NC

/*
 * Stands in for the Java host while a FakeHost lives. Each call has its arguments turned into
 * texts, is recorded, runs the reaction to it and only then looks up its answer, so a reaction can
 * still change the answer to the call that set it off.
 */
#include "Support/FakeHost.h"

namespace {

constexpr int kMemoryKilobytes = 4 << 20;

struct ToText {
    std::string operator()(int number) const { return std::to_string(number); }
    // Six decimals are written: 1.5 is recorded as "1.500000".
    std::string operator()(float number) const { return std::to_string(number); }
    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(std::span<const uint8_t> bytes) const { return {bytes.begin(), bytes.end()}; }
};

}  // namespace

FakeHost::FakeHost() {
    answer("getMacAddressEx", "test-device");
    answer("getCurrentMemory", kMemoryKilobytes);
    answer("getLanguage", "en");
    answer("MobileInfo", "Test Tablet");
    answer("getMobileVersion", "6.1");
    answer("GetGameVersion", "1.4.0");
    engine::jni::setStandInHost([this](const engine::jni::StaticMethod& method, engine::jni::Arguments arguments) {
        Call call;
        for (const auto& argument : arguments) call.push_back(std::visit(ToText{}, argument));
        m_calls[method.name].push_back(call);
        if (const auto& reaction = m_reactions[method.name]) reaction(call);
        return m_answers[method.name];
    });
}

FakeHost::~FakeHost() {
    // The handler holds a pointer to this object, so it must go before the maps do.
    engine::jni::setStandInHost({});
}

// Calls static methods of the Java host.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine::jni {

void setJavaVM(JavaVM* vm);

// The calling thread's environment; null when the library runs without a Java host.
JNIEnv* environment();

// Both convert between real UTF-8 and Java's strings; broken bytes become U+FFFD. A null string is empty.
std::string toString(JNIEnv* env, jstring text);
jstring newString(JNIEnv* env, std::string_view text);

using Argument = std::variant<int, float, std::string_view, std::span<const uint8_t>>;
using Arguments = std::initializer_list<Argument>;

// Without a host, or when the host lacks the method or throws, a call gives false, 0 or the empty text.
// A method that a running host lacks is reported as missing.
struct StaticMethod {
    const char* className;  // with slashes
    const char* name;
    const char* signature;

    void callVoid(Arguments arguments = {}) const;
    bool callBool(Arguments arguments = {}) const;
    int callInt(Arguments arguments = {}) const;
    std::string callString(Arguments arguments = {}) const;
};

// Answers the calls in place of a Java host, so that tests run without one. A result of another type than the
// method's counts as none. Empty removes it.
using Result = std::variant<std::monostate, bool, int, std::string>;
void setStandInHost(std::function<Result(const StaticMethod& method, Arguments arguments)> host);

}  // namespace engine::jni

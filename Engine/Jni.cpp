#include "Engine/Jni.h"

#include <vector>

#include "Engine/Log.h"

namespace engine::jni {
namespace {

constexpr jint kLocalReferences = 32;

JavaVM* g_vm = nullptr;
std::function<Result(const StaticMethod&, Arguments)> g_standInHost;

// Frees every local reference made while it lives; the frame loop's native call may last a long time.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { env->PushLocalFrame(kLocalReferences); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }

private:
    JNIEnv* m_env;
};

jbyteArray newBytes(JNIEnv* env, const void* bytes, size_t size) {
    const jbyteArray array = env->NewByteArray(static_cast<jsize>(size));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(size), static_cast<const jbyte*>(bytes));
    return array;
}

struct ToJava {
    JNIEnv* env;

    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(std::string_view text) const { return {.l = newString(env, text)}; }
    jvalue operator()(std::span<const uint8_t> bytes) const { return {.l = newBytes(env, bytes.data(), bytes.size())}; }
};

bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

template <class Value, class Invoke>
Value call(const StaticMethod& method, Arguments arguments, Invoke invoke) {
    if (g_standInHost) {
        const Result result = g_standInHost(method, arguments);
        return std::holds_alternative<Value>(result) ? std::get<Value>(result) : Value{};
    }
    JNIEnv* env = environment();
    if (!env) return {};
    const LocalFrame frame(env);
    const jclass owner = env->FindClass(method.className);
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) {
        env->ExceptionClear();
        reportMissing("Java method", std::string(method.name) + method.signature);
        return {};
    }
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
    Value value = invoke(env, owner, id, values.data());
    return threw(env) ? Value{} : value;
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

void setStandInHost(std::function<Result(const StaticMethod& method, Arguments arguments)> host) {
    g_standInHost = std::move(host);
}

JNIEnv* environment() {
    void* env = nullptr;
    if (!g_vm) return nullptr;
    if (g_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED) g_vm->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (threw(env)) return {};
    std::string bytes(static_cast<size_t>(env->GetArrayLength(array)), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

jstring newString(JNIEnv* env, std::string_view text) {
    env->PushLocalFrame(kLocalReferences);
    const jclass string = env->FindClass("java/lang/String");
    const jmethodID construct = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    const jobject made =
        env->NewObject(string, construct, newBytes(env, text.data(), text.size()), env->NewStringUTF("UTF-8"));
    return static_cast<jstring>(env->PopLocalFrame(made));
}

void StaticMethod::callVoid(Arguments arguments) const {
    call<std::monostate>(*this, arguments, [](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        env->CallStaticVoidMethodA(owner, id, values);
        return std::monostate{};
    });
}

bool StaticMethod::callBool(Arguments arguments) const {
    return call<bool>(*this, arguments, [](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        return env->CallStaticBooleanMethodA(owner, id, values) == JNI_TRUE;
    });
}

int StaticMethod::callInt(Arguments arguments) const {
    return call<int>(*this, arguments, [](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        return env->CallStaticIntMethodA(owner, id, values);
    });
}

std::string StaticMethod::callString(Arguments arguments) const {
    return call<std::string>(*this, arguments, [](JNIEnv* env, jclass owner, jmethodID id, const jvalue* values) {
        const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, values));
        return env->ExceptionCheck() ? std::string() : toString(env, text);
    });
}

}  // namespace engine::jni

// Both directions of the bridge, in a real Java virtual machine that holds the desktop host's classes.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "App/Platform/HostMethods.h"
#include "App/PlatformImpl.h"
#include "Support/Paths.h"
#include "Support/Sanitizers.h"

namespace {

// Loads the Java library at run time and creates the machine from it. Returns null if the library
// cannot be loaded or no environment comes back.
JNIEnv* StartJava() {
    // This comes before the library is loaded, so nothing allocated by the Java machine exists yet
    // when the check runs.
    CheckLeaksBeforeJava();
    void* library = dlopen((JavaHome() / "lib/server/libjvm.so").c_str(), RTLD_NOW);
    if (!library) return nullptr;
    // The option below points into this string, which therefore has to live until the machine has
    // been created.
    std::string classPath = "-Djava.class.path=" + (BuildDir() / "lib/host.jar").string();
    JavaVMOption option{classPath.data()};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, &option, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    // decltype supplies the function's type without calling or linking to it; the address comes
    // from dlsym.
    reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"))(&vm, &env, &arguments);
    engine::jni::setJavaVM(vm);
    return static_cast<JNIEnv*>(env);
}

// Uses Java reflection to list the methods that the class itself declares, private ones included,
// and keeps those with the native modifier. Inherited methods do not appear.
std::vector<std::string> NativeMethodNames(JNIEnv* env, jclass owner) {
    constexpr jint kNativeModifier = 0x100;
    const jclass method = env->FindClass("java/lang/reflect/Method");
    const jmethodID list =
        env->GetMethodID(env->GetObjectClass(owner), "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
    const auto methods = static_cast<jobjectArray>(env->CallObjectMethod(owner, list));
    std::vector<std::string> names;
    for (jsize index = 0; index < env->GetArrayLength(methods); ++index) {
        const jobject each = env->GetObjectArrayElement(methods, index);
        if (!(env->CallIntMethod(each, env->GetMethodID(method, "getModifiers", "()I")) & kNativeModifier)) continue;
        const jobject name = env->CallObjectMethod(each, env->GetMethodID(method, "getName", "()Ljava/lang/String;"));
        names.push_back(engine::jni::toString(env, static_cast<jstring>(name)));
    }
    return names;
}

}  // namespace

TEST(HostBridge, EveryWrapperFindsItsJavaMethodAndEveryNativeMethodItsExport) {
    JNIEnv* env = StartJava();
    ASSERT_TRUE(env);
    const jclass helper = env->FindClass("com/InvokeHelper");
    ASSERT_TRUE(helper);

    // A lower bound on the count keeps the loop from passing on an empty list. The check for
    // PavskInited does the same for the native methods.
    ASSERT_THAT(HostMethodBase::All(), testing::SizeIs(testing::Gt(60)));
    for (const engine::jni::StaticMethod& method : HostMethodBase::All()) {
        EXPECT_TRUE(env->GetStaticMethodID(helper, method.name, method.signature)) << method.name << method.signature;
        // A failed look-up leaves a Java exception pending, and it must be cleared before the next
        // look-up.
        env->ExceptionClear();
    }
    const std::vector<std::string> natives = NativeMethodNames(env, helper);
    ASSERT_THAT(natives, testing::Contains("PavskInited"));
    for (const std::string& name : natives) {
        // JNI finds a native method by its exported name, for example
        // Java_com_InvokeHelper_PavskInited. Plain joining suffices for names without underscores
        // or non-ASCII letters, which JNI would escape.
        EXPECT_TRUE(dlsym(RTLD_DEFAULT, ("Java_com_InvokeHelper_" + name).c_str())) << name;
    }

    EXPECT_GT(PlatformImpl::GetCurrentMemory(), 0);
    EXPECT_THAT(PlatformImpl::getInstance()->MobileInfo(), testing::StartsWith("Linux"));
    // Calling a method that does not exist gives zero instead of bringing the process down.
    EXPECT_EQ((engine::jni::StaticMethod{"com/InvokeHelper", "absent", "()I"}.callInt()), 0);
    // The emoji lies outside the 16-bit range, where JNI's modified UTF-8 differs from standard
    // UTF-8, so the conversion has to handle surrogate pairs.
    EXPECT_EQ(engine::jni::toString(env, engine::jni::newString(env, "جمر 🔥")), "جمر 🔥");
}

#include "Engine/JniRenderer.h"

#include <SDL_clipboard.h>

#include "Engine/FileUtils.h"
#include "Engine/Jni.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Runtime.h"

namespace engine {

void initFilesFromLaunchOptions() {
    if (const auto folder = launchOption("resources")) FileUtils::instance().setResourceRoot(*folder);
    if (const auto folder = launchOption("data")) FileUtils::instance().setWritablePath(*folder);
}

extern "C" {

JNIEXPORT void Java_com_Renderer_setOption(JNIEnv* env, jclass, jstring name, jstring value) {
    setLaunchOption(jni::toString(env, name), jni::toString(env, value));
}

JNIEXPORT jstring Java_com_Renderer_start(JNIEnv* env, jclass, jint width, jint height) {
    if (Runtime::isStarted()) return nullptr;
    const auto failure = Runtime::start({width, height, launchOption("title").value_or("")});
    return failure ? jni::newString(env, *failure) : nullptr;
}

JNIEXPORT jboolean Java_com_Renderer_frame(JNIEnv*, jclass) {
    return Runtime::frame();
}

JNIEXPORT void Java_com_Renderer_waitForNextFrame(JNIEnv*, jclass) {
    Runtime::waitForNextFrame();
}

JNIEXPORT void Java_com_Renderer_setClipboard(JNIEnv* env, jclass, jstring text) {
    SDL_SetClipboardText(jni::toString(env, text).c_str());
}

JNIEXPORT void Java_com_Renderer_stop(JNIEnv*, jclass) {
    Runtime::stop();
}

}  // extern "C"

}  // namespace engine

// An application of one node that prints whatever reaches it from the Java host.
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "Engine/Application.h"
#include "Engine/Director.h"
#include "Engine/Jni.h"
#include "Engine/Layer.h"

namespace {

// Prints each callback as a line starting with "probe: ", so that a test can check what arrived
// and in which order. DoInit registers the factory for Probe, whose launch shows a scene holding a
// Pad; the Pad then reports touches and wheel turns.
void Tell(const std::string& event) {
    // std::endl flushes, so a reader on a pipe gets each line at once.
    std::cout << "probe: " << event << std::endl;
}

void Tell(const std::string& event, engine::Point place) {
    // Rounded to the nearest whole number: a touch at 99.6, 400.2 reads "100 400".
    Tell(event + " " + std::to_string(std::lround(place.x)) + " " + std::to_string(std::lround(place.y)));
}

class Pad : public engine::Layer {
public:
    Pad() { setTouchEnabled(true); }

    void onEnter() override {
        Layer::onEnter();
        // Told from a timer, so the line shows that scheduled time advances after the scene is
        // entered.
        scheduleOnce("running", 0.1f, [](float) { Tell("running"); });
    }
    bool onTouchBegan(const engine::Touch& touch) override {
        Tell("began", touch.location);
        return true;
    }
    void onTouchEnded(const engine::Touch& touch) override { Tell("ended", touch.location); }
    void onTouchCancelled(const engine::Touch& touch) override { Tell("cancelled", touch.location); }
    bool onWheel(engine::Point, float notches) override {
        // Zero notches would also read as down.
        Tell(notches > 0 ? "wheel up" : "wheel down");
        return true;
    }
};

class Probe : public engine::Application {
    bool onLaunch() override {
        auto* scene = engine::make<engine::Scene>();
        scene->addChild(engine::make<Pad>());
        engine::Director::instance().runScene(scene);
        Tell("launch");
        Tell("language " +
             engine::jni::StaticMethod{"com/InvokeHelper", "getLanguage", "()Ljava/lang/String;"}.callString());
        // A page to open, for the test of what a desktop without a browser tells.
        if (const char* page = std::getenv("EMBERHOLD_PROBE_PAGE"))
            engine::jni::StaticMethod{"com/InvokeHelper", "browserToJump", "(Ljava/lang/String;)V"}.callVoid({page});
        return true;
    }
};

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Java calls this while loading the library, before any native method below, so the VM is set
    // when onLaunch calls into InvokeHelper.
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_com_InvokeHelper_DoInit(JNIEnv*, jclass) {
    engine::Application::setFactory([] { return std::make_unique<Probe>(); });
    Tell("DoInit");
}

JNIEXPORT void Java_com_InvokeHelper_PavskInited(JNIEnv*, jclass) {
    Tell("PavskInited");
}

JNIEXPORT void Java_com_InvokeHelper_PageNotOpened(JNIEnv* env, jclass, jstring url) {
    Tell("page not opened " + engine::jni::toString(env, url));
}

}  // extern "C"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The leak checker walks the thread-local storage of every library that was ever loaded, and trips over that of
    // the graphics driver once the window system has unloaded it. Under the sanitizers it stays loaded.
    if (dlsym(RTLD_DEFAULT, "__lsan_do_leak_check")) dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Tests run side by side, so the software renderer keeps to the calling thread.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

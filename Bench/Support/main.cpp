// The benchmarks measure the game as a player runs it: alone on the machine, with the graphics driver's own settings.
// Unlike the tests, they leave the software renderer all the threads it takes by default.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // As for the tests: under the sanitizers the graphics driver stays loaded for the leak checker.
    if (dlsym(RTLD_DEFAULT, "__lsan_do_leak_check")) dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

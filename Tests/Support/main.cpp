#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Tests run side by side, so the software renderer keeps to the calling thread.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Holds the guide as a function-local static, built on the first call, without GlobalFrame.
 */
#include "UI/Guide/GuideFrameConsortiaBuff.h"

GuideFrameConsortiaBuff* GuideFrameConsortiaBuff::Instance() {
    static GuideFrameConsortiaBuff guide;
    return &guide;
}

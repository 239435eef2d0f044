/*
 * Returns the address of a local static, so callers must not delete it.
 */
#include "UI/Guide/GuideFrameTraining.h"

GuideFrameTraining* GuideFrameTraining::Instance() {
    static GuideFrameTraining guide;
    return &guide;
}

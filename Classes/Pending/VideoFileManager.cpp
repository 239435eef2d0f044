/*
 * Serves one heap object, built on first use; both request calls return without sending anything.
 */
#include "Battle/Replay/VideoFileManager.h"

VideoFileManager* VideoFileManager::Instance() {
    static auto* instance = new VideoFileManager;
    return instance;
}

void VideoFileManager::RequestReupload() {}

void VideoFileManager::RequestBreakoff() {}

// Uploads and downloads replays.
#pragma once

class VideoFileManager {
public:
    static VideoFileManager* Instance();

    void RequestReupload();
    // Stops a download that is under way.
    void RequestBreakoff();
};

// Uploads and downloads replays.
#pragma once

class VideoFileManager {
public:
    static VideoFileManager* Instance();

    void RequestReupload();
};

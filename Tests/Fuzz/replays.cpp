// Replay files as the replay service could deliver them: the compressed form is inflated, and both it and the input
// taken as a plain file are read into the recorder.
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    std::string file;
    if (VideoFileManager::Inflate(input, file))
        VideoFileManager::ReadRecords({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    VideoFileManager::ReadRecords(input);
    GameBattlePlayer::Instance()->Reset();
    return 0;
}

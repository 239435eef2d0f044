// The frames of the loaded sprite sheets, by name.
//
// A sheet is an XML property list. Its "frames" dictionary gives each name a "frame" ("{{x,y},{w,h}}"), an "offset"
// ("{x,y}") and a "sourceSize" ("{w,h}"); frames are never rotated. "metadata" names the picture beside the sheet in
// "textureFileName", which defaults to the sheet's name with ".png".
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // False for a missing or damaged sheet, which is reported. Adding a loaded sheet again does nothing.
    bool addSheet(const std::string& file);
    void removeSheet(const std::string& file);
    void add(const std::string& name, SpriteFrame* frame);

    // Both give null for an unknown name; `get` also reports it.
    SpriteFrame* find(const std::string& name) const;
    SpriteFrame* get(const std::string& name) const;

    void removeAll();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
    std::unordered_map<std::string, std::vector<std::string>> m_sheets;  // file -> its frame names
};

}  // namespace engine

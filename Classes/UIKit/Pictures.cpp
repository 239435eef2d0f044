/*
 * Settles which file a picture name stands for before it is shown, and stretches nodes to a wanted
 * size.
 */
#include "UIKit/Pictures.h"

#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/TextureCache.h"

namespace {

constexpr const char* kCompressedSuffix = ".pvr.ccz";

bool isAvailable(const std::string& file) {
    // A texture already in the cache counts as available without a look at the files.
    return engine::TextureCache::instance().find(file) || engine::FileUtils::instance().exists(file);
}

}  // namespace

bool ResolvePicture(D_CtrlImgType kind, std::string& name) {
    if (name.empty()) return false;
    if (kind != D_CtrlImgType::File || isAvailable(name)) return true;
    if (isAvailable(name + kCompressedSuffix)) {
        // The caller's own string is changed, so it goes on to load the file that was found.
        name += kCompressedSuffix;
        return true;
    }
    engine::reportMissing("picture", name);
    name.clear();
    return false;
}

void ScaleToSize(engine::Node& node, engine::Size natural, engine::Size target) {
    // An empty natural size would mean dividing by zero below, so the node keeps its scale.
    if (natural.isEmpty()) return;
    node.setScaleX(target.width / natural.width);
    node.setScaleY(target.height / natural.height);
}

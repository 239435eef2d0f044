// The engine's side of the Java host's class com.Renderer.
#pragma once

namespace engine {

// Points the file utilities at the folders of the launch options "resources" and "data".
void initFilesFromLaunchOptions();

}  // namespace engine

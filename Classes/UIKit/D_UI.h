// The root of the toolkit: the layer that frames are shown on, the scale of layouts, and the current fonts.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Engine/Node.h"

class D_Frame;

class D_UI {
public:
    static constexpr engine::Size kDesignSize{1024, 768};
    static constexpr int kLayerZOrder = 990;

    static D_UI* Instance();
    static engine::Size GetScreenSize();
    static void AddSpriteFramesWithFile(const std::string& file);

    // Adds the UI layer to the scene; false for null.
    bool Init(engine::Node* scene);
    engine::Node* GetScene() const { return m_scene; }
    // Null before `Init`.
    engine::Node* GetLayer() const { return m_layer; }
    // Screen points for each design point: the design size just fits the window. Fixed when the instance is made.
    float GetScale() const { return m_scale; }

    // Builds the layout without textures. Null when that fails or the name has been used; the empty name never has.
    std::unique_ptr<D_Frame> LoadFrame(const std::string& file, const std::string& name = "");

    // A bitmap font is looked for behind the language's font name, then in the font folder.
    void SetFontName(std::string name) { m_fontName = std::move(name); }
    const std::string& GetFontName() const { return m_fontName; }
    void SetFontFolder(std::string folder) { m_fontFolder = std::move(folder); }
    const std::string& GetFontFolder() const { return m_fontFolder; }

private:
    D_UI();

    engine::Node* m_scene = nullptr;
    engine::Ref<engine::Node> m_layer;
    std::set<std::string> m_frameNames;
    std::string m_fontName;
    std::string m_fontFolder;
    float m_scale;
};

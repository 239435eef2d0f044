// One loaded layout file: a root canvas with the controls that the file describes, and its place on a layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UIKit/D_Canvas.h"

class D_Scale9Sprite;
class TiXmlElement;

class D_Frame {
public:
    explicit D_Frame(std::string name);
    D_Frame(const D_Frame&) = delete;
    D_Frame& operator=(const D_Frame&) = delete;
    ~D_Frame();

    // Null, with one report, for a layout that is missing, damaged, nameless or includes itself.
    static std::unique_ptr<D_Frame> createWithFile(const std::string& path);

    const std::string& GetName() const { return m_name; }
    const std::string& GetFile() const { return m_file; }
    // Ends with "/".
    const std::string& GetFolder() const { return m_folder; }
    // The sheet that the layout loaded; empty for none.
    const std::string& GetSpriteSheet() const { return m_spriteSheet; }
    D_Canvas* GetRoot() const { return m_root; }

    D_Control* GetControl(std::string_view path) const { return m_root->GetControl(path); }
    bool Append(D_Control* control, const std::string& name) { return m_root->Append(control, name); }
    void RemoveControl(std::string_view name) { m_root->RemoveControl(name); }
    void RemoveControl(D_Control* control) { m_root->RemoveControl(control); }
    D_Canvas::ControlList::const_iterator ControlBegin() const { return m_root->GetControls().begin(); }
    D_Canvas::ControlList::const_iterator ControlEnd() const { return m_root->GetControls().end(); }

    // Puts the frame on its layer or takes it off. Either way its textures are released: after showing, call
    // `GetRoot()->reloadTexture()`.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_shown; }
    // The UI layer at first.
    void SetLayer(engine::Node* layer);
    void ZOrder(int zOrder) { m_root->setZOrder(zOrder); }
    void SetEnabled(bool enabled) { m_root->SetEnabled(enabled); }
    bool IsEnabled() const { return m_root->IsEnabled(); }

    void SetSize(int width, int height) { m_root->ResetSize(width, height); }
    int Width() const { return m_root->Width(); }
    int Height() const { return m_root->Height(); }
    void SetPosition(engine::Point position) { m_root->setPosition(position); }
    void SetPosition(float x, float y) { SetPosition({x, y}); }
    engine::Point GetPosition() const { return m_root->getPosition(); }
    void Center();

    // The background blocks the touches that no control takes.
    void SetBackground(D_CtrlImgType kind, const std::string& name, bool fromParent = false);
    const D_ImageValue& GetBackground() const { return m_background; }
    bool IsBackgroundInherited() const { return m_backgroundFromParent; }
    void ShowBackground(bool show);

    // ---- Reading layout elements

    // Appends a control for each child element.
    void _load(const TiXmlElement& parent, D_Canvas& canvas);
    // Autoreleased; null for an element that is no control.
    D_Control* _loadControl(const TiXmlElement& element, int parentWidth, int parentHeight);
    // Appends the controls of a style or a cell template, found as named or in the frame's folder.
    void _loadInclude(const std::string& file, D_Canvas& canvas);
    bool IsCircular() const { return m_circular; }

private:
    // Loads a parent layout into the frame.
    static void createWithFile(D_Frame& frame, const std::string& file);
    void loadRoot(const TiXmlElement& root, bool fromParent);
    template <class Read>
    void readNested(const std::string& path, const std::string& otherPath, Read read);

    std::string m_name;
    std::string m_file;
    std::string m_folder;
    std::string m_spriteSheet;
    engine::Ref<D_Canvas> m_root;
    engine::Ref<engine::Node> m_layer;
    D_ImageValue m_background;
    D_Scale9Sprite* m_backgroundSprite = nullptr;
    std::vector<std::string> m_openFiles;  // being read, outermost first
    bool m_shown = false;
    bool m_backgroundFromParent = false;
    bool m_backgroundShown = true;
    bool m_circular = false;
};

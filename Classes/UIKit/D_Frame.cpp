/*
 * Builds a window from a layout file and puts its root canvas on a layer or takes it off. An
 * inherited layout is loaded first, into the same root, and the inheriting one is applied on top.
 * Inherited and included files both pass through readNested, where m_openFiles is the stack of
 * files being read and shows when one leads back to itself.
 */
#include "UIKit/D_Frame.h"

#include <tinyxml.h>

#include <algorithm>

#include "App/Tinyxml_loader.h"
#include "Engine/Log.h"
#include "UIKit/D_Scale9Sprite.h"
#include "UIKit/D_UI.h"
#include "UIKit/LayoutElement.h"
#include "UIKit/Pictures.h"
#include "UIKit/ScopedFlag.h"

namespace {

constexpr int kBackgroundZOrder = -1;

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "ui/Shop.xml" gives "ui/", and a bare "Shop.xml" gives "./".
    return slash == path.npos ? "./" : path.substr(0, slash + 1);
}

}  // namespace

D_Frame::D_Frame(std::string name)
    : m_name(std::move(name)), m_root(engine::makeRef<D_Canvas>(0, 0)), m_layer(D_UI::Instance()->GetLayer()) {
    m_root->SetName(m_name);
}

D_Frame::~D_Frame() {
    // A layer that shows the root holds it too, so it would stay on screen after the frame is
    // gone.
    m_root->removeFromParent();
}

// ---- Loading

std::unique_ptr<D_Frame> D_Frame::createWithFile(const std::string& path) {
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(path, false);
    if (!Tinyxml_loader::IsUsable(document) || !document->RootElement()->Attribute("Name")) {
        engine::reportMissing("layout", path);
        return nullptr;
    }
    auto frame = std::make_unique<D_Frame>(document->RootElement()->Attribute("Name"));
    frame->m_file = path;
    frame->m_folder = folderOf(path);
    frame->m_openFiles.push_back(path);
    frame->loadRoot(*document->RootElement(), false);
    frame->m_openFiles.clear();
    // A loop is found deep inside nested reading, which just skips that file, so the result is
    // checked here and the partly built frame is dropped.
    if (!frame->m_circular) return frame;
    engine::reportMissing("layout", path + " (it includes itself)");
    return nullptr;
}

template <class Read>
void D_Frame::readNested(const std::string& path, const std::string& otherPath, Read read) {
    for (const std::string& candidate : {path, otherPath}) {
        // Paths are compared as text. If "a.xml" inherits itself, it may first be opened as
        // "./a.xml" and is then caught one round later.
        if (std::ranges::count(m_openFiles, candidate) > 0) m_circular = true;
        if (m_circular) return;
        const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(candidate, false);
        if (!Tinyxml_loader::IsUsable(document)) continue;
        m_openFiles.push_back(candidate);
        read(*document->RootElement());
        // Only files still open count as a loop, so one file may be included twice side by side.
        m_openFiles.pop_back();
        return;
    }
    engine::reportMissing("layout", path);
}

void D_Frame::createWithFile(D_Frame& frame, const std::string& file) {
    // An inherited file is looked for in the frame's folder first and then as named; _loadInclude
    // goes the other way round.
    frame.readNested(frame.m_folder + file, file, [&](const TiXmlElement& root) { frame.loadRoot(root, true); });
}

void D_Frame::_loadInclude(const std::string& file, D_Canvas& canvas) {
    readNested(file, m_folder + file, [&](const TiXmlElement& root) { _load(root, canvas); });
}

void D_Frame::loadRoot(const TiXmlElement& xml, bool fromParent) {
    const LayoutElement root(xml);
    // With a parent, the size comes from the end of the chain of parents, and this layout's own
    // size is not read.
    if (const std::string parent = root.text("Inherit"); !parent.empty()) {
        createWithFile(*this, parent);
    } else {
        const engine::Size window = D_UI::GetScreenSize();
        SetSize(root.wholeLength("R_W", "W", window.width), root.wholeLength("R_H", "H", window.height));
    }
    if (const std::string sheet = root.text("res"); !sheet.empty()) {
        D_UI::AddSpriteFramesWithFile(sheet);
        m_spriteSheet = sheet;
    }
    if (const auto background = root.image("Background")) SetBackground(background->kind, background->name, fromParent);
    _load(xml, *m_root);
}

// ---- Showing

void D_Frame::SetVisible(bool visible) {
    // Without a layer nothing changes, not even m_shown.
    if (!m_layer || visible == m_shown) return;
    m_shown = visible;
    const ScopedFlag releasing(g_TextureAutoRelease);
    m_root->setVisible(visible);
    m_root->releaseTexture();
    if (visible) {
        m_layer->addChild(m_root, m_root->getZOrder());
    } else {
        // The frame's own reference keeps the root alive while it is off the layer.
        m_root->removeFromParent();
    }
}

void D_Frame::SetLayer(engine::Node* layer) {
    m_root->removeFromParent(false);
    m_layer = layer;
    // A hidden frame only remembers the layer; the next SetVisible(true) adds the root to it.
    if (m_layer && m_shown) m_layer->addChild(m_root, m_root->getZOrder());
}

void D_Frame::Center() {
    // A 300 by 200 root on an 800 by 600 screen gets its corner at 250, 200.
    SetPosition(D_UI::GetScreenSize().center() - m_root->getContentSize().center());
}

void D_Frame::SetBackground(D_CtrlImgType kind, const std::string& name, bool fromParent) {
    Discard(m_backgroundSprite);
    if (kind == D_CtrlImgType::None) return;
    m_background = D_ImageValue{kind, name};
    m_backgroundFromParent = fromParent;
    m_backgroundSprite = engine::make<D_Scale9Sprite>();
    ShowPicture(*m_backgroundSprite, kind, m_background.name);
    m_backgroundSprite->setAnchorPoint({});
    m_backgroundSprite->setContentSize(m_root->getContentSize());
    // A background set while backgrounds are switched off stays hidden until ShowBackground(true).
    m_backgroundSprite->setVisible(m_backgroundShown);
    m_root->addChild(m_backgroundSprite, kBackgroundZOrder);
}

void D_Frame::ShowBackground(bool show) {
    m_backgroundShown = show;
    if (m_backgroundSprite) m_backgroundSprite->setVisible(show);
}

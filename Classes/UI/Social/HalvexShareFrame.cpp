/*
 * Builds a card from a picture of the running scene and the player's name, saves it to a file and
 * passes it, or a text, to the platform's share calls. _initData takes the picture and picks the
 * button panel by login type; a button press first writes the card to disk and then starts the
 * share that belongs to that button. The constructor registers the dialog as g_pIHalvexShare, the
 * tracker for finished shares, and the destructor withdraws it.
 */
#include "UI/Social/HalvexShareFrame.h"

#include <filesystem>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/ScreenUtil.h"
#include "App/Storage.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Model/Player.h"
#include "Net/NetCenter/Task.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kGameTitle{34129};
constexpr int kShareTask = 7;
constexpr float kCardScale = 0.55f;  // of the card's size at a UI scale of 1
constexpr const char* kCard = "CanvsMain.FrameCanvs";
// The order matters: _btnClick tells the buttons apart by their index here, 0 and 1 for the Kiv
// panel, 2 and 3 for the Zub panel.
constexpr const char* kButtons[] = {"CanvsMain.KivCanvs.ShareCanvs", "CanvsMain.KivCanvs.FlauntCanvs",
                                    "CanvsMain.ZubCanvs.ShareCanvs", "CanvsMain.ZubCanvs.FlauntCanvs"};

void EnableShare(D_Control* button, bool enabled) {
    // ReSetShareAll passes the result of an optional lookup, so a button that the layout lacks
    // arrives here as null.
    if (!button) return;
    Controls(button).SetGray("BkImg", !enabled);
    button->SetTouchEnable(enabled);
}

}  // namespace

HalvexShareFrame* HalvexShareFrame::m_pThis = nullptr;

HalvexShareFrame* HalvexShareFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// It opens over the screen that offers the share, which stays beneath it.
HalvexShareFrame::HalvexShareFrame() : FormBase("HalvexShare.xml", {.centered = true}) {
    g_pIHalvexShare = this;
}

HalvexShareFrame::~HalvexShareFrame() {
    // Cleared only if it still points here, so that a tracker registered since then is kept.
    if (g_pIHalvexShare == this) g_pIHalvexShare = nullptr;
}

void HalvexShareFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    for (const char* button : kButtons) OverShade(view.OnClick(button, this, &HalvexShareFrame::_btnClick));
    if (m_pCloseImg) OverShade(m_pCloseImg);
}

void HalvexShareFrame::Show(const std::string& text, E_HalvexShareTextType kind, BaseFrame* returnTo) {
    Show();
    m_text = text;
    m_returnTo = returnTo;
    const Controls card = ui().In(kCard);
    card.SetImage("TextImg", Format("ui/res/halvex/share_text_%d.png", static_cast<int>(kind)));
    card.SetText("NameLabel", GetMainPlayer()->GetName());
}

void HalvexShareFrame::_initData() {
    FormBase::_initData();
    _screenshot();
    const Controls view = ui();
    const uint8_t login = g_btHalvexLoginType;
    // With login type 0 neither the panels nor the buttons are touched, and the dialog keeps the
    // state it had.
    if (login == 0) return;
    const bool zub = login == 1 || login == 3;
    const bool narvi = login == 2 || login == 4;
    // Types 1 and 3 show the Zub panel, 2 and 4 the Kiv panel, and one hides the other. A higher
    // value leaves both as they are but still enables the buttons.
    if (zub || narvi) {
        view.SetVisible("CanvsMain.ZubCanvs", zub);
        view.SetVisible("CanvsMain.KivCanvs", narvi);
    }
    ReSetShareAll();
}

void HalvexShareFrame::ReSetShareAll() {
    // The base call drops the kinds reported so far; the loop then undoes the greying done by
    // _btnClick.
    IHalvexShare::ReSetShareAll();
    for (const char* button : kButtons) EnableShare(ui().FindOptional(button), true);
}

void HalvexShareFrame::_screenshot() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    D_Control* root = ui().Root();
    if (!scene || !root) return;
    // Hidden while the scene is drawn, or the dialog would be in its own picture. The null checks
    // come before this, so no early return can leave it hidden.
    root->setVisible(false);
    const engine::Point anchor = scene->getAnchorPoint();
    scene->setAnchorPoint({0, 0});
    const auto picture = engine::makeRef<engine::RenderTexture>(scene->getContentSize());
    picture->render(engine::Color4(engine::kBlack, engine::kOpaque),
                    [scene](engine::Renderer& renderer) { scene->visit(renderer); });
    // The scene is live, so its anchor must be put back as soon as the drawing is done.
    scene->setAnchorPoint(anchor);
    root->setVisible(true);
    if (auto* shot = ui().FindOptional<D_Image>(Format("%s.ImgScreenShot", kCard))) shot->SetImage(picture->toImage());
}

void HalvexShareFrame::_saveCard() {
    const std::string path = GetWritablePath() + kScreenshotFile;
    std::error_code ignored;
    // The old file goes first, so that a missing card cannot leave an earlier picture to be
    // shared. With the error code, a failed removal does not throw.
    std::filesystem::remove(path, ignored);
    D_Control* card = ui().Find(kCard);
    if (!card) return;
    // The scale shrinks as the UI scale grows: 0.55 at a UI scale of 1, 0.275 at 2. A card 800
    // wide then gives a picture 440 or 220 wide.
    const float scale = kCardScale / D_UI::Instance()->GetScale();
    const engine::Point anchor = card->getAnchorPoint();
    const engine::Point position = card->getPosition();
    const float oldScale = card->getScale();
    card->setScale(scale);
    // Anchor and position are zeroed so that the card is drawn from the texture's corner and not
    // from its place in the dialog. All three changed values are restored below, since this is the
    // card on the screen.
    card->setAnchorPoint({0, 0});
    card->setPosition({0, 0});
    const engine::Size size = card->getContentSize();
    const auto picture = engine::makeRef<engine::RenderTexture>(engine::Size(size.width * scale, size.height * scale));
    picture->render(engine::Color4(engine::kBlack, engine::kOpaque),
                    [card](engine::Renderer& renderer) { card->visit(renderer); });
    card->setScale(oldScale);
    card->setAnchorPoint(anchor);
    card->setPosition(position);
    picture->saveToFile(path);
    RequesCompleteActiveTask(kShareTask);
}

void HalvexShareFrame::_btnClick(D_Control* sender) {
    PlayClick();
    // Saved before the choice of share, so the file is already written when a photo share is
    // started.
    _saveCard();
    const Controls view = ui();
    if (sender == view.Find(kButtons[0])) {
        PlatformImpl::getInstance()->NarviShare("0", GetTextInfo(kGameTitle), m_text);
    } else if (sender == view.Find(kButtons[1])) {
        PlatformImpl::getInstance()->NarviShareWithPhoto("1");
        // The two Flaunt buttons go grey after a press and stay so until ReSetShareAll; the Share
        // buttons can be pressed repeatedly.
        EnableShare(sender, false);
    } else if (sender == view.Find(kButtons[2])) {
        PlatformImpl::getInstance()->ZubShareWithPhoto("2");
    } else if (sender == view.Find(kButtons[3])) {
        PlatformImpl::getInstance()->ZubShareWithPhoto("1");
        EnableShare(sender, false);
    }
}

void HalvexShareFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    m_returnTo = nullptr;
}

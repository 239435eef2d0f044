/*
 * Puts a clone of a label into a vertical scroll view that can be dragged when the text is taller
 * than its box. Init builds the label and the view; SetText measures the text, sizes the scroll
 * content and switches the view's touch flag. IsScrollable reads that flag, and through it the
 * indicator and the scheduling of update follow. Until Init has run, setting a text does nothing.
 */
#include "UIKit/D_ScrollLabel.h"

#include <algorithm>

#include "Engine/ScrollView.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/Pictures.h"

namespace {

constexpr int kViewExtraWidth = 10;
constexpr int kIndicatorGap = 6;

}  // namespace

class ScrollLabel_ScrollView : public engine::ScrollView {
public:
    explicit ScrollLabel_ScrollView(engine::Size viewSize) : ScrollView(viewSize) {
        setDirection(Direction::Vertical);
        // Touch stays off until SetText finds text that overflows the box.
        ScrollView::setTouchEnabled(false);
    }

protected:
    void registerWithTouchDispatcher() override {
        // Asked before the panel or list that it lies on, which would take the drag for its own: a long text scrolls
        // wherever it stands. It claims only touches on itself, and only while its text is longer than its box.
        const int own = getTouchPriority() != 0 ? getTouchPriority() : TouchPriority::kList;
        // Smaller numbers are asked first. A priority above kList gives kList - 1, and one already
        // below it gives one less than itself.
        engine::TouchDispatcher::instance().addDelegate(this, std::min(own, TouchPriority::kList) - 1, true);
    }
};

D_ScrollLabel::D_ScrollLabel(int width, int height) : D_Canvas(width, height) {}

D_ScrollLabel* D_ScrollLabel::create(D_Label* label) {
    if (!label) return nullptr;
    auto* scrollLabel = engine::make<D_ScrollLabel>(label->Width(), label->Height());
    return scrollLabel->Init(label) ? scrollLabel : nullptr;
}

bool D_ScrollLabel::Init(D_Label* label) {
    if (!label) return false;
    // It may be the present inner label, which goes with the old view.
    const engine::Ref model(label);
    // The old label leaves with the old view, so the clone below is made from the reference held
    // in model.
    Discard(m_view);

    m_label = model->Clone();
    m_label->SetCanvas(this);
    m_label->SetMultline(true);
    m_label->SetMayRunOn(true);
    m_label->SetShowTextured(true);
    m_label->SetVerticalAlignment(D_TextAlignmentV::Top);

    m_view = engine::make<ScrollLabel_ScrollView>(engine::Size(model->Width() + kViewExtraWidth, model->Height()));
    m_view->setTouchPriority(GetEvtPriority());
    m_view->addChild(m_label);
    addChild(m_view);
    // Comes last because it needs both the label and the view. It also sets the scroll range and
    // touch flag for the new view.
    SetText(model->GetText());
    return true;
}

void D_ScrollLabel::SetText(const std::string& text, bool force) {
    if (!m_label) return;
    // A text that is already laid out is measured as it stands, so the new one must replace it now.
    m_label->SetText(text, force || m_label->GetTextNode());
    const float textHeight = m_label->getFontContentSize().height;
    // With a box 100 high and a text of 250 the overflow is 150: the label moves up to 150 and the
    // content offset is -150, so the view shows the top of the text. With a text of 60 the
    // overflow is -40, the two shifts cancel out and the label stays in its box, without
    // scrolling.
    const float overflow = textHeight - m_label->getContentSize().height;
    m_view->stopScrolling();
    m_view->setContentSize({m_view->getViewSize().width, textHeight});
    m_label->setPositionY(overflow);
    m_view->setContentOffset({0, -overflow});
    m_view->setTouchEnabled(overflow > 0);

    if (IsScrollable()) scheduleUpdate();
    // Run at once so that the indicator fits the new text without waiting for a frame. It also
    // stops the schedule left by an earlier, longer text.
    update(0);
}

const std::string& D_ScrollLabel::GetText() const {
    static const std::string kNoText;
    return m_label ? m_label->GetText() : kNoText;
}

bool D_ScrollLabel::IsScrollable() const {
    return m_view && m_view->isTouchEnabled();
}

void D_ScrollLabel::update(float) {
    if (!IsScrollable()) unscheduleUpdate();
    if (!m_indicator) return;
    // The offset starts at minus the overflow and rises as the reader moves down. The picture goes
    // when the offset reaches its maximum, the end of the text.
    m_indicator->setVisible(IsScrollable() && m_view->getContentOffset().y < m_view->maxContainerOffset().y);
}

void D_ScrollLabel::SetScrollableIndicatorImage(const std::string& file, int width, int height, D_ImgSizeMode mode) {
    m_indicatorFile = file;
    Discard(m_indicator);
    if (m_indicatorFile.empty()) return;
    m_indicator = engine::make<D_Image>(width, height);
    m_indicator->SetSizeMode(mode);
    m_indicator->SetImage(m_indicatorFile);
    m_indicator->setVisible(IsScrollable());
    addChild(m_indicator);
    placeIndicator();
}

void D_ScrollLabel::placeIndicator() {
    if (!m_indicator) return;
    // The negative y puts the picture below the box. In a box 200 wide, a 20x12 picture stands at
    // x 90 and y -18.
    m_indicator->setPosition({(Width() - m_indicator->Width()) / 2.0f, -kIndicatorGap - m_indicator->Height()});
}

engine::Size D_ScrollLabel::GetScrollableIndicatorImageSize() const {
    return m_indicator ? m_indicator->getContentSize() : engine::Size();
}

D_ImgSizeMode D_ScrollLabel::GetScrollableIndicatorImageSizeMode() const {
    return m_indicator ? m_indicator->GetSizeMode() : D_ImgSizeMode::Fit;
}

void D_ScrollLabel::ReflashFont() {
    if (m_label) m_label->ReflashFont();
}

void D_ScrollLabel::SetEvtPriority(int priority) {
    D_Canvas::SetEvtPriority(priority);
    if (m_view) m_view->setTouchPriority(priority);
}

void D_ScrollLabel::setContentSize(const engine::Size& size) {
    D_Canvas::setContentSize(size);
    if (m_label) {
        // The label takes the new size first and then serves as its own model, so Init rebuilds
        // the clone, the view and the scroll range. The text is back at its top afterwards.
        m_label->setContentSize(size);
        Init(m_label);
    }
    placeIndicator();
}

void D_ScrollLabel::setVisible(bool visible) {
    if (visible == isVisible()) return;
    // The per-frame check is stopped while the label is hidden and taken up again on showing if
    // the text scrolls.
    unscheduleUpdate();
    if (visible && IsScrollable()) scheduleUpdate();
    D_Canvas::setVisible(visible);
}

void D_ScrollLabel::releaseTexture() {
    D_Canvas::releaseTexture();
    if (m_label) m_label->releaseTexture();
}

void D_ScrollLabel::reloadTexture() {
    D_Canvas::reloadTexture();
    if (m_label) m_label->reloadTexture();
    if (m_indicator) m_indicator->reloadTexture();
}

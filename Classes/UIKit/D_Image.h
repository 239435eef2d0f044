// A picture: fitted to the control, mirrored, greyed, cropped or animated. With touch on it is a button whose picture
// shrinks under the finger; an image marks no press, so only the first callback of each event runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UIKit/D_Control.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class D_Image : public D_Control {
public:
    static constexpr int kEndless = 0;

    D_Image(int width, int height);

    // A new picture is in colour: grey it afterwards.
    void SetImage(D_CtrlImgType kind, const std::string& name);
    void SetImage(const std::string& file) { SetImage(D_CtrlImgType::File, file); }
    // Such a picture has no source, so it is never released.
    void SetImage(const engine::Image& image);
    // Bypasses the texture cache; the image must be visible.
    void SetImageFromWriteablePath(const std::string& path);
    void ClearImage();
    const D_ImageValue& GetImage() const { return m_image; }
    // Null while there is no texture.
    engine::Sprite* GetSprite() const { return m_picture; }

    void SetSizeMode(D_ImgSizeMode mode);
    D_ImgSizeMode GetSizeMode() const { return m_sizeMode; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    bool IsFipX() const { return m_flipX; }
    bool IsFipY() const { return m_flipY; }
    void SetGray(bool gray);
    bool IsGray() const { return m_gray; }
    // Shows only this part, given in the control's coordinates.
    void SetImageRect(engine::Rect rect);

    void AppendAnimFrame(D_CtrlImgType kind, const std::string& name);
    void SetAnimDelay(float secondsPerFrame) { m_frameDelay = secondsPerFrame; }
    // Plays the frames, then shows the earlier picture again and calls back. Refused while playing.
    void PlayAnim(const D_Callback& onEnd, int repeats);
    template <class Target, class Method>
    void PlayAnim(Target* target, Method method, int repeats) {
        PlayAnim(D_Callback(target, method), repeats);
    }
    void ClearAnim();

    // These act on the picture.
    void setColor(const engine::Color3& color) override;
    engine::Color3 getColor() const override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;
    void setOpacityModifiesColor(bool modifies) override;
    bool doesOpacityModifyColor() const override;

    D_Image* Clone() override;
    void ResetSize(int width, int height) override;
    void releaseTexture() override;
    void reloadTexture() override;

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void makePicture();
    void showPicture(engine::Sprite* picture);
    void removePicture();
    void refreshPicture();
    void applyGray();
    void applySizeMode();
    void applyScale(float factor);
    engine::Size displayedSize() const;
    void shrinkPicture();
    void restorePicture();
    void showNextFrame(float dt);
    void stopAnim();

    engine::Sprite* m_picture = nullptr;
    D_ImageValue m_image;
    D_ImgSizeMode m_sizeMode = D_ImgSizeMode::Stretch;
    engine::Point m_baseScale{1, 1};
    std::optional<engine::Point> m_positionBeforePress;
    bool m_gray = false;
    bool m_fromWritablePath = false;
    bool m_flipX = false;
    bool m_flipY = false;

    std::vector<D_ImageValue> m_frames;
    std::optional<size_t> m_nextFrame;  // empty unless playing
    D_ImageValue m_imageBeforeAnim;
    D_Callback m_onAnimEnd;
    float m_frameDelay = 0;
    int m_repeats = 1;
    int m_playsDone = 0;
};

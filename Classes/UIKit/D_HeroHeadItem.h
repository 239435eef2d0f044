// The cell that shows a hero's or a soldier's portrait. Stars, level, name and career stay blank until the screen
// switches them on; on a small card the name, once switched on, takes the level's place at the foot.
#pragma once

#include <string>

#include "Data/RecordsFwd.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Custom.h"
#include "UIKit/EffectSlot.h"

class D_Label;
class Hero;

class D_HeroHeadItem : public D_Custom {
public:
    static constexpr int kNone = -1;

    D_HeroHeadItem(int width, int height, const std::string& templateFile);
    ~D_HeroHeadItem() override;
    static D_Custom* createInstance(int width, int height, const std::string& templateFile);

    // ---- Filling. Null, and an id without a record, change nothing.

    void SetHeroInfo(const T_HeroInfo* info);
    void SetHeroId(int heroId);
    void SetHero(const Hero* hero);
    void SetSoldierInfo(const T_SoldierInfo* info);
    void SetSoldierId(int soldierId);
    void ClearItem();
    void OnlyShowHeroBg(int quality);

    void SetStar(int star);
    void SetLevel(int level);
    void SetMaxLevel(int level);
    void SetAwake(int awake);
    void SetCareer(int career);
    // Shown in place of the level.
    void SetNumber(int number);
    void SetName(const char* name);
    void SetHeroIconFile(const std::string& file);
    void SetGray(bool gray);
    void SetSelected(bool selected);

    void SetStarCanvasVisible(bool visible);
    void SetLevelCanvasVisible(bool visible);
    void SetNameCanvasVisible(bool visible);
    // The line that names the hero; null before the card is made.
    D_Label* GetNameLabel();
    void SetCareerCanvasVisible(bool visible);
    void SetHeroIconVisible(bool visible);
    void HeroIconRunAction(engine::Action* action);
    void HeroIconStopAction(int tag);
    void HeroIconStopAllAction();

    // Shows neither a hero nor a soldier, nor a quality's ground: only its empty slot.
    bool IsEmptySlot() const {
        return m_shown.heroId == kNone && m_shown.soldierId == kNone && m_shown.quality == kNone;
    }
    int GetHeroId() const { return m_shown.heroId; }
    int GetSoldierId() const { return m_shown.soldierId; }
    int GetStar() const { return m_shown.star; }
    int GetLevel() const { return m_shown.level; }
    int GetMaxLevel() const { return m_shown.maxLevel; }
    int GetAwake() const { return m_shown.awake; }
    int GetCareer() const { return m_shown.career; }
    int GetQuality() const { return m_shown.quality; }
    int GetNumber() const { return m_shown.number; }
    bool IsGray() const { return m_shown.gray; }
    bool IsSelected() const { return m_shown.selected; }
    const std::string& GetHeroName() const { return m_shown.name; }
    const std::string& GetHeroIconFile() const { return m_shown.icon; }
    D_Image* GetStarImage() { return image("StarCanvs.StarImg"); }
    D_Image* GetHeroIcon() { return image("IconImg"); }
    D_Image* GetHeroBg() { return image("HeadBkImg"); }

private:
    struct Shown {
        int heroId = kNone;
        int soldierId = kNone;
        int star = 0;
        int level = 0;
        int maxLevel = 0;
        int awake = 0;
        int career = kNone;
        int quality = kNone;
        int number = kNone;
        bool gray = false;
        bool selected = false;
        std::string name;
        std::string icon;  // of the cell's size
    };

    // What `_updateData` refreshes; bit 1 is not used.
    enum Part : unsigned {
        kStarPart = 1u << 0,
        kLevelPart = 1u << 2,
        kMaxLevelPart = 1u << 3,
        kAwakePart = 1u << 4,
        kNamePart = 1u << 5,
        kPortraitPart = 1u << 6,  // the icon, its frame, their effects and the glow
        kCareerPart = 1u << 7,
        kGrayPart = 1u << 8,
        kSelectedPart = 1u << 9,
        kNumberPart = 1u << 10,
        kAllParts = ~(1u << 1),
    };

    void cloneProperty(D_Custom* copy) override;
    // Refreshes the parts named; each leaves alone a part that the screen has not switched on.
    void _updateData(unsigned changed);
    // The hero's or the soldier's canvas. The smaller templates leave parts out.
    Controls parts();
    D_Image* image(std::string_view path) { return parts().FindOptional<D_Image>(path); }
    void show(Shown shown);
    void showStars();
    // A small card has one line at its foot: the name where it is switched on and known, else the level.
    bool levelShown() const;
    void showFoot();
    void showLevel();
    void showName();
    void showCareer();
    void showPortrait();
    void showGlow();
    void startEffects();
    void showGray();

    Shown m_shown;
    EffectSlot m_frameEffect;
    EffectSlot m_iconEffect;
    bool m_big;
    bool m_starsOn = false;
    bool m_levelOn = false;
    bool m_nameOn = false;
    bool m_careerOn = false;
};

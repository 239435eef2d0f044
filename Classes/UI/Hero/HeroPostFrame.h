// What the screens that post heroes to a building share: the building, the list of the player's heroes that the
// filter button keeps, the building's picture, and the hero that it holds. Each screen keeps its own rules of who
// may be posted and how.
#pragma once

#include <string>
#include <vector>

#include "Engine/Object.h"
#include "UIKit/FormBase.h"

class Building;
class Hero;
enum class HeroPost;
namespace engine {
class Node;
}

class HeroPostFrame : public FormBase {
public:
    using FormBase::Show;
    // With the filter back at all heroes.
    void Show(Building* building);
    Building* GetBuilding() const { return m_building; }

protected:
    explicit HeroPostFrame(std::string layoutFile);

    // Binds the filter button; a tap on it lists the heroes again under the next filter.
    void _initUI() override;
    virtual void _initHeroList() = 0;

    // Forgets a building that has gone; false when there is none.
    bool _keepBuilding();
    // The hero that the building holds, if any.
    Hero* _postedHero() const;
    // The player's heroes that can fight and that `busy` does not hold back, sorted and then filtered.
    std::vector<Hero*> _candidates(bool (*busy)(const Hero&), bool (*before)(const Hero*, const Hero*)) const;
    // An empty list says why: no hero of the filter's kind, or none free.
    void _sayWhenEmpty(const char* listPath);
    // Besides those whom the post allows, the posted hero and those of its line may be chosen: they swap.
    bool _mayChoose(const Hero& hero, HeroPost post) const;
    // The hero to post after a tap on a hero of the list: none when it is the posted one.
    int _heroToPost(int tappedId) const;
    // The building, as it stands at its level, in the middle of the screen's stage.
    void _showBuildingPicture(float scale);
    // Posts change only in the player's own city, not while it is visited or fought over.
    static bool _inCity();

    Building* m_building = nullptr;

private:
    void _filterClick();

    // Only this picture leaves the stage when the building changes: the stage control also holds its own background.
    engine::Ref<engine::Node> m_buildingPicture;
};

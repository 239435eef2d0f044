// How the talent screens show a talent: its skill's icon, name, description and level of its line.
#pragma once

#include <string>
#include <vector>

#include "UIKit/Controls.h"

class Hero;
struct T_SkillInfo;

const T_SkillInfo* TalentSkill(int talentId);
// 0 without a skill.
int TalentLevel(int talentId);
// The number of talents of its kind; 0 for an unknown talent.
int TalentTopLevel(int talentId);
// "level/top".
std::string TalentLevels(int talentId);

// Fills "IconImg", "NameLabel", "SkillLvl" and "CommentLabel" of `panel`, or empties them.
void ShowTalent(const Controls& panel, int talentId);

// The player's heroes that take talents, in the hero screen's order.
std::vector<Hero*> TalentHeroes();
// `heroId` when the player has it and it takes talents, else the first of TalentHeroes(); null when none.
Hero* TalentHeroOr(int heroId, const std::vector<Hero*>& heroes);

// One cell of a talent screen's hero list: "HeroCanvs" tagged with the hero, its head with level and stars, marked
// when `current`. Returns the cell.
D_Control* ShowTalentHeroCell(const Controls& row, Hero& hero, bool current);
// Marks the head of `heroId`'s cell in such a list, and unmarks the others.
void MarkTalentHero(class D_ListBox& list, int heroId);

// Back to the hero screen, on the hero's page when there is one.
void BackToHeroScreen(class FormBase* from, Hero* hero);

// Requests. Spells and their props.
#pragma once

#include <cstdint>

void RequestUpgradeMagic(int magicId);
void RequestMagicInfo();
void RequestBuyMagicProps(int magicId);
void RequestSpeedUpgradeMagic();
void RequestSoldMagicProps(int magicId);

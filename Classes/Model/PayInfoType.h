// What a spend is paid with.
#pragma once

enum class E_PayInfoType { Money = 1, Crystal = 2, Credit = 3, HeroClip = 5, GuildWealth = 7 };

"""The effects that the code plays by number."""

from forge.sounds import sound

sound(4, "deploy")
sound(6, "tick")
sound(7, "select")
sound(8, "reveal")
sound(9, "page")
sound(10, "reward")
sound(11, "notice")
sound(150, "magic")
sound(151, "level_up")
sound(158, "click")
sound(159, "hammer")
sound(160, "level_up")
sound(166, "coins")
sound(167, "crystals")
sound(168, "select")
sound(171, "notice")
sound(172, "place")
sound(175, "refuse")
sound(1041, "chest")
sound(1042, "reward")

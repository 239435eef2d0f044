"""Who and what is in the game: buildings, soldiers, heroes and spells, with their node ids and picture paths.

Plain data that registers nothing, for the tables, the art, the scene files and the rival cities to build on.
Wordings are (English, Arabic). Sizes and ranges are in cells, and a wall piece is two cells wide.
"""

from dataclasses import dataclass
from enum import Enum

from Tables._common import Armour, Blow, Layer, Prefers

CENTRE_LEVELS = 8


class Kind(Enum):
    """A building's (Type, SubType), which decides how the game treats it."""

    CENTRE, ALTAR, BARRACKS, GOLD_MINE, CRYSTAL_MINE = (0, 1), (0, 2), (0, 3), (0, 4), (0, 5)
    GOLD_STORE, CRYSTAL_STORE, ARENA, SPELL_ROOM, HERO_SITE = (0, 6), (0, 7), (0, 8), (0, 9), (0, 10)
    TRAINING, MONUMENT, GUILD_HOUSE, ITEM_HOUSE, JEWEL_HOUSE = (0, 11), (0, 12), (0, 13), (0, 14), (0, 15)
    WATCHTOWER, ARROW_TOWER, MAGIC_TOWER, WALL, CANNON_TOWER = (1, 1), (1, 2), (1, 3), (1, 4), (1, 5)
    ORNAMENT, SMALL_SIGN, LARGE_SIGN, OBSTACLE = (2, 1), (2, 6), (2, 7), (3, 1)
    BOMB, SNARE, TOTEM = (4, 1), (4, 2), (4, 6)


@dataclass(frozen=True)
class Building:
    id: int
    key: str
    kind: Kind
    width: int  # of the solid footprint
    road: int  # the walkable border around it
    levels: int
    tab: int  # in the shop; the ones that it does not sell are filed under a tab all the same
    name: tuple
    about: tuple

    @property
    def node(self):
        return self.id

    @property
    def outer_width(self):
        return self.width + 2 * self.road

    @property
    def picture(self):
        return f"icon/shop/{self.tab}_{self.id}.png"


def _by_key(*entries):
    return {entry.key: entry for entry in entries}


ECONOMY, MILITARY, DECORATION = 1, 2, 3

BUILDINGS = _by_key(
    Building(1, "centre", Kind.CENTRE, 6, 1, CENTRE_LEVELS, ECONOMY, ("Ember Keep", "حصن الجمر"),
             ("The heart of your city. Upgrade it to unlock more and better buildings.",
              "قلب مدينتك. طوّره لفتح مبانٍ أكثر وأفضل.")),
    Building(2, "altar", Kind.ALTAR, 4, 1, 6, MILITARY, ("Hall of Heroes", "قاعة الأبطال"),
             ("Recruit and strengthen heroes here. Upgrades make room for more and revive them sooner.",
              "جنّد الأبطال وقوِّهم هنا. التطوير يفسح مكانًا للمزيد ويسرّع إنعاشهم.")),
    Building(3, "barracks", Kind.BARRACKS, 4, 2, 8, MILITARY, ("Barracks", "الثكنة"),
             ("Trains and houses soldiers. They also defend the ground around it.",
              "تدرّب الجنود وتؤويهم، وهم يدافعون أيضًا عمّا حولها.")),
    Building(4, "gold_mine", Kind.GOLD_MINE, 4, 1, 8, ECONOMY, ("Gold Mine", "منجم الذهب"),
             ("Digs gold day and night. Collect it before the mine fills up.",
              "يستخرج الذهب ليلًا ونهارًا. اجمعه قبل أن يمتلئ المنجم.")),
    Building(5, "crystal_mine", Kind.CRYSTAL_MINE, 4, 1, 8, ECONOMY, ("Crystal Spring", "نبع البلّور"),
             ("Draws crystal from deep underground. Collect it before the basin fills up.",
              "يستخرج البلّور من الأعماق. اجمعه قبل أن يمتلئ الحوض.")),
    Building(6, "gold_store", Kind.GOLD_STORE, 4, 1, 8, ECONOMY, ("Treasury", "الخزينة"),
             ("Holds your gold. Keep it behind walls.", "تحفظ ذهبك. أبقِها خلف الأسوار.")),
    Building(7, "crystal_store", Kind.CRYSTAL_STORE, 4, 1, 8, ECONOMY, ("Crystal Vault", "قبو البلّور"),
             ("Holds your crystal. Keep it behind walls.", "يحفظ بلّورك. أبقِه خلف الأسوار.")),
    Building(8, "watchtower", Kind.WATCHTOWER, 4, 1, 8, MILITARY, ("Watchtower", "برج المراقبة"),
             ("Shoots at foes on the ground and in the air. From level 3 it can become a specialist tower.",
              "يرمي الأعداء في الأرض والجو. من المستوى 3 يمكن تحويله إلى برج متخصص.")),
    Building(9, "wall", Kind.WALL, 2, 0, 8, MILITARY, ("Wall", "السور"),
             ("Holds up foes on foot while your towers do their work.", "يعطّل المشاة بينما تؤدي أبراجك عملها.")),
    Building(11, "arena", Kind.ARENA, 6, 1, 1, MILITARY, ("Arena", "الحلبة"),
             ("Pit your heroes against other lords' and climb the ladder for honour.",
              "واجه بأبطالك أبطال السادة الآخرين وتسلّق الترتيب لنيل الشرف.")),
    Building(12, "spell_room", Kind.SPELL_ROOM, 4, 1, 5, MILITARY, ("Spell Workshop", "ورشة التعاويذ"),
             ("Bottles spells for battle. Upgrades unlock new spells and more bottles.",
              "تعبّئ التعاويذ للمعركة. التطوير يفتح تعاويذ جديدة وقوارير أكثر.")),
    Building(15, "hero_site", Kind.HERO_SITE, 2, 2, 8, MILITARY, ("Hero Post", "موقع البطل"),
             ("A hero stationed here guards the city and joins your attacks.",
              "البطل المتمركز هنا يحرس المدينة ويشارك في هجماتك.")),
    Building(16, "training", Kind.TRAINING, 4, 1, 1, MILITARY, ("Drill Yard", "ساحة التدريب"),
             ("Raises the level of your soldiers, which also unlocks new kinds.",
              "ترفع مستوى جنودك، وبذلك تُفتح أنواع جديدة.")),
    Building(17, "arrow_tower", Kind.ARROW_TOWER, 4, 1, 8, MILITARY, ("Ballista Tower", "برج النشّاب"),
             ("Fires fast and far at a single foe. Deadly to flyers.",
              "يرمي عدوًا واحدًا بسرعة ومن بعيد. فتّاك بالوحدات الطائرة.")),
    Building(18, "cannon_tower", Kind.CANNON_TOWER, 4, 1, 8, MILITARY, ("Bombard Tower", "برج المدفع"),
             ("Lobs shells that scatter crowds, but cannot hit flyers or foes at its foot.",
              "يقذف قنابل تبدّد الحشود، لكنه لا يصيب الطائرين ولا من عند قاعدته.")),
    Building(19, "magic_tower", Kind.MAGIC_TOWER, 4, 1, 8, MILITARY, ("Storm Spire", "برج العاصفة"),
             ("Strikes several nearby foes at once. Heavy armour is no help against it.",
              "يصعق عدة أعداء قريبين معًا، ولا تنفع أمامه الدروع الثقيلة.")),
    Building(21, "guild_house", Kind.GUILD_HOUSE, 4, 1, 1, ECONOMY, ("Guild Hall", "دار الرابطة"),
             ("Your guild's home in the city: members buy the guild's buffs here and join its battles. Without a guild, "
              "join one or found your own.",
              "دار رابطتك في المدينة: هنا يشتري الأعضاء معززات الرابطة وينضمون إلى معاركها. إن لم تكن في رابطة، فانضم "
              "إلى واحدة أو أسّس رابطتك.")),
    Building(25, "item_house", Kind.ITEM_HOUSE, 4, 1, 1, ECONOMY, ("Trading Post", "دار التجارة"),
             ("Keeps your items and trades in rare goods.", "يحفظ أغراضك ويتاجر بالسلع النادرة.")),
    Building(26, "jewel_house", Kind.JEWEL_HOUSE, 4, 1, 1, ECONOMY, ("Forge", "المسبك"),
             ("Forges and improves the gear that heroes wear.", "يصنع عتاد الأبطال ويحسّنه.")),
    Building(30, "bomb", Kind.BOMB, 2, 0, 1, MILITARY, ("Powder Keg", "برميل البارود"),
             ("Blows up under the first foes to come near.", "ينفجر تحت أول من يقترب من الأعداء.")),
    Building(31, "snare", Kind.SNARE, 2, 0, 1, MILITARY, ("Frost Snare", "فخ الصقيع"),
             ("Freezes nearby foes for a few seconds.", "يجمّد الأعداء القريبين لبضع ثوانٍ.")),
    Building(40, "small_sign", Kind.SMALL_SIGN, 2, 0, 1, DECORATION, ("Signpost", "لافتة"),
             ("Leave a few words for your visitors.", "اترك بضع كلمات لزوّارك.")),
    Building(41, "large_sign", Kind.LARGE_SIGN, 2, 1, 1, DECORATION, ("Notice Board", "لوحة إعلانات"),
             ("Room for a proper warning.", "تتسع لتحذير كامل.")),
    Building(42, "flower_bed", Kind.ORNAMENT, 2, 0, 1, DECORATION, ("Flower Bed", "حوض زهور"),
             ("A little colour between the walls.", "لمسة لون بين الأسوار.")),
    Building(43, "brazier", Kind.ORNAMENT, 2, 0, 1, DECORATION, ("Brazier", "مجمرة"),
             ("Lit from the Keep's own fire.", "أُوقدت من نار الحصن نفسها.")),
    Building(44, "statue", Kind.ORNAMENT, 2, 1, 1, DECORATION, ("Founder's Statue", "تمثال المؤسِّسة"),
             ("She carried the first ember over the mountains.", "هي من حملت الجمرة الأولى عبر الجبال.")),
    Building(50, "oak", Kind.OBSTACLE, 2, 1, 1, DECORATION, ("Old Oak", "سنديانة عتيقة"),
             ("Clear it to make room.", "أزِلها لتفسح مكانًا.")),
    Building(51, "pine", Kind.OBSTACLE, 2, 1, 1, DECORATION, ("Pine", "صنوبرة"),
             ("Clear it to make room.", "أزِلها لتفسح مكانًا.")),
    Building(52, "boulder", Kind.OBSTACLE, 2, 1, 1, DECORATION, ("Boulder", "صخرة"),
             ("Clear it to make room.", "أزِلها لتفسح مكانًا.")),
    Building(53, "bush", Kind.OBSTACLE, 2, 0, 1, DECORATION, ("Bramble", "عُلّيقة"),
             ("Clear it to make room.", "أزِلها لتفسح مكانًا.")),
    Building(74, "team_hero_site", Kind.HERO_SITE, 2, 2, 8, MILITARY, ("Rally Post", "موقع الحشد"),
             ("A hero stationed here holds the line with your allies.", "البطل المتمركز هنا يصمد مع حلفائك.")),
    Building(76, "totem", Kind.TOTEM, 2, 1, 5, MILITARY, ("Spirit Totem", "طوطم الأرواح"),
             ("Calls on a hero's spirit to cast their skill at intruders.", "يستدعي روح بطل ليطلق مهارته على الدخلاء.")),
    Building(119, "territory", Kind.ORNAMENT, 4, 1, 1, DECORATION, ("Conquest Obelisk", "مسلّة الفتح"),
             ("Raised only by guilds that hold territory.", "لا تقيمها إلا الروابط التي تملك أرضًا.")),
)

MELEE = 2
SOLDIER_LEVELS = 6


@dataclass(frozen=True)
class Soldier:
    id: int
    key: str
    space: int
    hp: int
    attack: int
    interval: int  # milliseconds between blows, in whole turns of 200
    range: int
    speed: int  # map units a second
    blow: Blow
    armour: Armour
    prefers: Prefers
    moves: Layer
    needs: tuple  # (key, level) of the soldier that unlocks it, or ()
    name: tuple
    about: tuple
    levels: int = SOLDIER_LEVELS

    @property
    def node(self):
        return self.id + 5000

    @property
    def portrait(self):
        return f"icon/soldier/{self.id}_s.png"

    @property
    def picture(self):
        return f"icon/soldier/{self.id}.png"


SOLDIERS = _by_key(
    Soldier(1, "footman", 1, 220, 26, 1000, MELEE, 150, Blow.BLADE, Armour.HEAVY, Prefers.ANYTHING, Layer.GROUND, (),
            ("Footman", "جندي مشاة"),
            ("Cheap, sturdy and quick to train. Send them in first.", "رخيص وصلب وسريع التدريب. أرسله أولًا.")),
    Soldier(2, "archer", 1, 100, 24, 1000, 8, 160, Blow.PIERCING, Armour.LIGHT, Prefers.ANYTHING, Layer.GROUND, (),
            ("Archer", "رامية"),
            ("Shoots over walls and at flyers. Keep her behind the footmen.",
             "ترمي فوق الأسوار وعلى الطائرين. أبقِها خلف المشاة.")),
    Soldier(11, "raider", 1, 130, 30, 800, MELEE, 240, Blow.BLADE, Armour.LIGHT, Prefers.RESOURCES, Layer.GROUND,
            ("footman", 2), ("Raider", "نهّاب"),
            ("Runs straight for the mines and stores.", "يركض مباشرة نحو المناجم والمخازن.")),
    Soldier(12, "sapper", 2, 200, 75, 1600, MELEE, 200, Blow.SIEGE, Armour.LIGHT, Prefers.WALLS, Layer.GROUND,
            ("archer", 2), ("Sapper", "نقّاب"),
            ("Opens a wall in a few blows.", "يفتح ثغرة في السور بضربات قليلة.")),
    Soldier(13, "ironclad", 5, 1700, 75, 1600, MELEE, 110, Blow.BLADE, Armour.HEAVY, Prefers.DEFENCES, Layer.GROUND,
            ("footman", 3), ("Ironclad", "المدرّع"),
            ("Marches on the towers and soaks up their fire.", "يزحف نحو الأبراج ويتحمّل نيرانها.")),
    Soldier(14, "adept", 3, 260, 125, 1400, 7, 140, Blow.MAGIC, Armour.WARDED, Prefers.ANYTHING, Layer.GROUND,
            ("archer", 3), ("Ember Adept", "ساحر الجمر"),
            ("Hurls fire that melts heavy armour.", "يقذف نارًا تصهر الدروع الثقيلة.")),
    Soldier(15, "griffin", 4, 620, 115, 1200, MELEE, 210, Blow.BLADE, Armour.LIGHT, Prefers.DEFENCES, Layer.AIR,
            ("raider", 3), ("Griffin", "الغرفين"),
            ("Flies over walls to tear at the towers.", "يحلّق فوق الأسوار لينقضّ على الأبراج.")),
    Soldier(16, "drake", 10, 2300, 330, 1800, 5, 130, Blow.MAGIC, Armour.WARDED, Prefers.ANYTHING, Layer.AIR,
            ("adept", 3), ("Drake", "التنين"),
            ("A flying furnace. Only ballistas and archers give it pause.", "أتون طائر، لا يردعه إلا النشّاب والرماة.")),
)


class Career(Enum):
    WARRIOR, GUARDIAN, MARKSMAN, MAGE, HEALER = range(1, 6)


STARS = 9
AWAKENED = 10000  # added to the id of a line's last grade
HERO_NODES = 10000
LEGENDARY = 2


@dataclass(frozen=True)
class HeroLine:
    """One character. Its grades have the ids first, first + 1, ...; legendary ones can awaken after the last."""

    first: int
    key: str
    quality: int
    career: Career
    range: int
    moves: Layer
    name: tuple
    story: tuple
    stars: int = STARS

    @property
    def grades(self):
        return range(self.first, self.first + self.stars)

    @property
    def awakened(self):
        return self.grades[-1] + AWAKENED if self.quality == LEGENDARY and self.stars == STARS else None

    @property
    def ids(self):
        return [*self.grades, *([self.awakened] if self.awakened else [])]

    @property
    def node(self):
        """The later grades fall back to it, and the awakened form is its level 2."""
        return self.first + HERO_NODES

    @property
    def fragment_item(self):
        return self.first + 30000

    def grade(self, star):
        return self.grades[star - 1]

    def portrait(self, awakened=False):
        return f"icon/hero/{self.awakened if awakened else self.first}_s.png"

    def picture(self, awakened=False):
        return f"icon/hero/{self.awakened if awakened else self.first}.png"


HEROES = _by_key(
    HeroLine(201, "bram", 0, Career.GUARDIAN, MELEE, Layer.GROUND, ("Bram the Gatekeeper", "برام حارس البوابة"),
             ("He held the north gate for a night with a cellar door for a shield, and has carried it ever since.",
              "صمد عند البوابة الشمالية ليلة كاملة وترسه باب قبو، وما زال يحمله.")),
    HeroLine(211, "kessa", 0, Career.WARRIOR, MELEE, Layer.GROUND, ("Kessa Brightblade", "كيسا ذات النصل"),
             ("A smith's daughter who tested every sword herself, until one day she kept one.",
              "ابنة حدّاد كانت تجرّب كل سيف بنفسها، حتى احتفظت يومًا بأحدها.")),
    HeroLine(221, "wren", 0, Career.MARKSMAN, 9, Layer.GROUND, ("Wren the Poacher", "رين الصيّادة"),
             ("Pardoned on the condition that she aim at the kingdom's enemies instead of its deer.",
              "نالت العفو بشرط أن تصوّب على أعداء المملكة بدل غزلانها.")),
    HeroLine(231, "pip", 0, Career.MAGE, 7, Layer.GROUND, ("Pip Cinderwick", "بيب ابن الشرر"),
             ("Expelled from three academies, two of which have since been rebuilt.",
              "طُرد من ثلاث أكاديميات، أُعيد بناء اثنتين منها.")),
    HeroLine(241, "maren", 0, Career.HEALER, 7, Layer.GROUND, ("Sister Maren", "الأخت مارين"),
             ("She follows the army with a kettle, a lantern and no patience for heroics.",
              "تتبع الجيش بإبريق وفانوس، ولا صبر لها على التهوّر.")),
    HeroLine(311, "torvald", 1, Career.WARRIOR, MELEE, Layer.GROUND, ("Torvald Stonemaul", "تورفالد ذو المطرقة"),
             ("A quarryman who has never met a wall that he could not improve by removing it.",
              "حجّار لم يصادف سورًا إلا ورأى أن إزالته تحسّنه.")),
    HeroLine(321, "isolde", 1, Career.MAGE, 8, Layer.GROUND, ("Isolde of the Frost", "إيزولد سيدة الصقيع"),
             ("Winter follows her about like a loyal dog.", "يتبعها الشتاء ككلب وفيّ.")),
    HeroLine(331, "nyx", 1, Career.WARRIOR, MELEE, Layer.GROUND, ("Nyx the Quiet", "نيكس الصامتة"),
             ("Nobody remembers hiring her. Nobody dares to ask.", "لا أحد يذكر أنه استأجرها، ولا أحد يجرؤ على السؤال.")),
    HeroLine(411, "oakheart", 1, Career.GUARDIAN, MELEE, Layer.GROUND, ("Oakheart", "قلب السنديان"),
             ("The oldest tree of the vale pulled up its roots when the Ash Legion lit its first torch.",
              "أقدم أشجار الوادي، اقتلعت جذورها حين أشعل فيلق الرماد أول مشاعله.")),
    HeroLine(431, "fennick", 1, Career.MARKSMAN, 10, Layer.GROUND, ("Fennick Longfuse", "فينيك المدفعجي"),
             ("An inventor with a hand cannon, seven fingers and boundless optimism.",
              "مخترع لديه مدفع يدوي وسبعة أصابع وتفاؤل بلا حدود.")),
    HeroLine(441, "aldric", 2, Career.GUARDIAN, MELEE, Layer.GROUND, ("Aldric Dawnshield", "ألدريك درع الفجر"),
             ("The last knight of the old order. No one who stood behind him has ever fallen.",
              "آخر فرسان العهد القديم. لم يسقط قط من وقف خلفه.")),
    HeroLine(481, "zahra", 2, Career.MAGE, 8, Layer.GROUND, ("Zahra Stormcaller", "زهرة منادية العواصف"),
             ("She learned the thunder's name in the high desert, and it comes when she calls.",
              "تعلّمت اسم الرعد في أعالي الصحراء، فصار يلبّي نداءها.")),
    HeroLine(491, "liora", 2, Career.HEALER, 7, Layer.AIR, ("Liora the Lightwing", "ليورا ذات جناح النور"),
             ("She came down from the peaks to see what the noise was, and stayed to mend it.",
              "هبطت من القمم لترى سبب الضجيج، وبقيت لتداوي آثاره.")),
    HeroLine(731, "ragna", 2, Career.WARRIOR, MELEE, Layer.GROUND, ("Ragna Emberaxe", "راغنا فأس الجمر"),
             ("Her axe was forged in the Keep's first fire and has not cooled since.",
              "صُنعت فأسها في نار الحصن الأولى ولم تبرد منذئذ.")),
    HeroLine(741, "vyrax", 2, Career.MARKSMAN, 6, Layer.AIR, ("Vyrax the Unbound", "فيراكس الطليق"),
             ("The Ash Legion kept this dragon in chains. It was their worst idea.",
              "قيّد فيلق الرماد هذا التنين بالسلاسل، فكانت أسوأ أفكارهم.")),
)

_FEED_ME = ("It cannot fight, but a hero who absorbs it gains skill experience.",
            "لا يقاتل، لكن البطل الذي يمتصّه يكسب خبرة مهارة.")

# Heroes that never fight and are only fed to others.
FODDER = _by_key(
    HeroLine(501, "spark", 0, Career.MAGE, MELEE, Layer.GROUND, ("Spark Wisp", "طيف الشرارة"), _FEED_ME, stars=1),
    HeroLine(502, "flame", 1, Career.MAGE, MELEE, Layer.GROUND, ("Flame Wisp", "طيف اللهب"), _FEED_ME, stars=1),
    HeroLine(503, "blaze", 1, Career.MAGE, MELEE, Layer.GROUND, ("Blaze Wisp", "طيف الوهج"), _FEED_ME, stars=1),
    HeroLine(504, "sun", 2, Career.MAGE, MELEE, Layer.GROUND, ("Sun Wisp", "طيف الشمس"), _FEED_ME, stars=1),
)

# The great foes of the guild, territory, team and sand-table battles. Players never own them.
BOSSES = _by_key(
    HeroLine(801, "golem", 2, Career.GUARDIAN, 3, Layer.GROUND, ("Slag Golem", "غولم الخَبَث"),
             ("What was left in the Legion's furnace got up and walked.", "ما تبقّى في أتون الفيلق نهض ومشى."), stars=1),
    HeroLine(802, "wyrm", 2, Career.MARKSMAN, 6, Layer.GROUND, ("Cinder Wyrm", "أفعوان الرماد"),
             ("It sleeps under the volcano and wakes up hungry.", "ينام تحت البركان ويستيقظ جائعًا."), stars=1),
    HeroLine(803, "tyrant", 2, Career.WARRIOR, 3, Layer.GROUND, ("The Ash Tyrant", "طاغية الرماد"),
             ("He would put out every fire but his own.", "يريد إطفاء كل نار إلا ناره."), stars=1),
)


class Visual(Enum):
    """How a cast spell is shown and steered."""

    TILT_FLYER, DRAWN_PATH, FALLING_RAIN, PLAIN, FLYER_WITH_COMPANIONS = range(1, 6)


SPELL_LEVELS = 5


@dataclass(frozen=True)
class Spell:
    id: int
    key: str
    visual: Visual
    room_level: int  # of the workshop that unlocks it
    seconds: int
    radius: int
    name: tuple
    levels: int = SPELL_LEVELS

    @property
    def node(self):
        return self.id + 7000

    @property
    def picture(self):
        return f"icon/magic/{self.id}.png"


SPELLS = _by_key(
    Spell(3, "firebird", Visual.TILT_FLYER, 2, 8, 4, ("Firebird", "طائر النار")),
    Spell(4, "arrow_storm", Visual.FALLING_RAIN, 1, 4, 6, ("Arrow Storm", "عاصفة السهام")),
    Spell(5, "mending", Visual.PLAIN, 1, 6, 7, ("Mending Ring", "حلقة الشفاء")),
    Spell(6, "frost_wisps", Visual.FLYER_WITH_COMPANIONS, 3, 8, 5, ("Frost Wisps", "أطياف الصقيع")),
    Spell(7, "war_cry", Visual.PLAIN, 2, 6, 7, ("War Cry", "صيحة الحرب")),
    Spell(8, "whirlwind", Visual.DRAWN_PATH, 4, 10, 3, ("Whirlwind", "الزوبعة")),
    Spell(9, "meteors", Visual.FALLING_RAIN, 5, 3, 5, ("Meteor Fall", "وابل النيازك")),
    Spell(10, "aegis", Visual.PLAIN, 4, 2, 6, ("Aegis", "الدرع الحصين")),
)

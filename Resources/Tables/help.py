"""The help pages, the loading tips, and the preset lines and prices of chat."""

from forge import E, icons, table
from Tables._common import Wordings, levels

say = Wordings(111000)

PAGES = (
    (("Your city", "مدينتك"),
     ("Mines make gold and crystal; tap them to collect. Stores set how much you can hold, and the Ember Keep sets what you can build.",
      "تنتج المناجم الذهب والبلّور؛ المسها للجمع. تحدّد المخازن سعتك، ويحدّد حصن الجمر ما يمكنك بناؤه.")),
    (("Battles", "المعارك"),
     ("Pick a troop, then tap outside the red area to send it in. Destroy half the city for one star, the Keep too for two, and everything for three.",
      "اختر وحدة ثم المس خارج المنطقة الحمراء لإنزالها. دمّر نصف المدينة لنجمة، والحصن معه لنجمتين، وكل شيء لثلاث.")),
    (("Heroes", "الأبطال"),
     ("Heroes on a Hero Post defend your city and join your attacks. They build up rage as they fight and use their skill when it is full.",
      "الأبطال في مواقعهم يدافعون عن مدينتك ويشاركون في هجماتك. يزداد غضبهم بالقتال ويطلقون مهارتهم حين يمتلئ.")),
    (("Weapons and armour", "الأسلحة والدروع"),
     ("Magic melts heavy armour, arrows pierce wards, blades cut down light troops, and siege tools break walls.",
      "السحر يصهر الدروع الثقيلة، والسهام تخترق الحواجز السحرية، والنصال تفتك بالوحدات الخفيفة، وأدوات الحصار تهدم الأسوار.")),
    (("Guilds", "الروابط"),
     ("Build a Guild Hall to join others, share research and fight bosses together.",
      "ابنِ دار الرابطة لتنضم إلى الآخرين وتشاركهم الأبحاث وقتال الزعماء.")),
)

table("Help.xml", [E("Page", NameID=say(*title), TextID=say(*body)) for title, body in PAGES])

TIPS = (
    ("Send footmen in first: towers keep shooting at whoever came nearest.", "أرسل المشاة أولًا: تواصل الأبراج رمي أول من يقترب."),
    ("Spread your troops out against Bombard Towers.", "وزّع قواتك أمام أبراج المدافع."),
    ("Flyers ignore walls, and Bombard Towers cannot hit them.", "الطائرون يتجاوزون الأسوار ولا تصيبهم أبراج المدافع."),
    ("A full mine stops working. Collect often.", "المنجم الممتلئ يتوقف. اجمع باستمرار."),
    ("Raising soldiers in the Drill Yard unlocks new kinds.", "ترقية الجنود في ساحة التدريب تفتح أنواعًا جديدة."),
    ("Feed wisps to a hero to strengthen their skill.", "أطعم البطل أطيافًا لتقوية مهارته."),
    ("A dungeon won with three stars can be swept.", "الوكر الذي تفوز فيه بثلاث نجوم يمكن اكتساحه."),
    ("Keep your stores behind walls, under your towers.", "أبقِ مخازنك خلف الأسوار وتحت حماية الأبراج."),
)

table("Tips.xml", [E("Tip", TxtID=say(*tip)) for tip in TIPS])

_ATTACK, _DEFENCE, _HEROES, _RESOURCES = levels(4)

# The id picks the screen that the entry's button leads to: tab, id, drawing, name, description.
ADVICE = (
    (_ATTACK, 2, "experience", ("Level up heroes", "ارفع مستوى الأبطال"), ("Battles and books give experience.", "المعارك والكتب تمنح الخبرة.")),
    (_ATTACK, 5, "train", ("Drill your soldiers", "درّب جنودك"), ("Each level makes them a fifth stronger.", "كل مستوى يزيد قوتهم خُمسًا.")),
    (_ATTACK, 6, "potion", ("Bring spells", "خذ تعاويذ"), ("One bottle can turn a battle.", "قارورة واحدة قد تقلب المعركة.")),
    (_DEFENCE, 2, "hero", ("Station strong heroes", "مركِز أبطالًا أقوياء"), ("They guard the ground around their post.", "يحرسون ما حول مواقعهم.")),
    (_DEFENCE, 5, "crown", ("Earn a title", "نل لقبًا"), ("Titles come with battle power.", "تأتي الألقاب مع القوة القتالية.")),
    (_HEROES, 3, "star", ("Promote heroes", "رقِّ الأبطال"), ("Every star allows ten more levels.", "كل نجمة تتيح عشرة مستويات إضافية.")),
    (_HEROES, 4, "essence", ("Improve skills", "حسّن المهارات"), ("Feed wisps and spare heroes to your best.", "أطعم أفضل أبطالك الأطياف والأبطال الفائضين.")),
    (_RESOURCES, 6, "attack", ("Raid a city", "أغِر على مدينة"), ("Gold, crystal and honour.", "ذهب وبلّور وشرف.")),
    (_RESOURCES, 7, "map", ("Dungeons", "الأوكار"), ("Resources, experience and hero shards.", "موارد وخبرة وشظايا أبطال.")),
    (_RESOURCES, 8, "skull", ("Monster sieges", "حصار الوحوش"), ("Hold your city for prizes.", "اصمد بمدينتك لنيل الجوائز.")),
    (_RESOURCES, 11, "trophy", ("Arena", "الحلبة"), ("Your rank earns honour every hour.", "ترتيبك يكسبك شرفًا كل ساعة.")),
    (_RESOURCES, 13, "quest", ("Bounties", "المهام"), ("Small jobs for honour and shards.", "أعمال صغيرة مقابل الشرف والشظايا.")),
    (_RESOURCES, 17, "shield", ("Guild activities", "أنشطة الرابطة"),
     ("Bosses and battles with your guild.", "زعماء ومعارك مع رابطتك.")),
)

table("GuideHelp.xml", [E("Group", E("Entry", Level=tab, State=1, CommentID=say(*name), CommentID1=say(*about),
                                     ImageIcon=icons.emit(f"icon/help/{tab}_{target}.png", drawing)), ID=target)
                        for tab, target, drawing, name, about in ADVICE])

# Greetings, calls for friends, and guild invitations, which quote the guild's name.
CHAT_LINES = (
    (("Warm hearths, everyone!", "دامت مواقدكم دافئة!"), ("Good hunting today!", "صيدًا موفقًا اليوم!"),
     ("Greetings from my Keep.", "تحية من حصني.")),
    (("Looking for friends to fight beside.", "أبحث عن أصدقاء نقاتل معًا."), ("Add me, I play every day!", "أضيفوني، ألعب كل يوم!")),
    (("%s is recruiting. Join us!", "رابطة %s تستقبل أعضاء. انضم إلينا!"), ("There is a seat for you at the fire of %s.", "لك مكان عند نار %s.")),
)

table("SocialChat.xml", [E("Kind", ID=kind, Text=";".join(str(say(*line)) for line in lines)) for kind, lines in enumerate(CHAT_LINES, 1)])
table("Worldtalk.xml", [E("Price", ID=number, Water=500 * number) for number in levels(5)],
      root=E("WorldChat", Fight=200, FreeNum=10, Maxcash=5, CD=10, CostCD=3))

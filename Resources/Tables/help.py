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

# The modes that open with battle power, whose buttons say what they wait for.
mode_advice = Wordings(170200)
MODE_ADVICE = (
    (_RESOURCES, 12, "hero", ("Hero trials", "اختبارات الأبطال"), ("Your heroes alone, wave after wave.", "أبطالك وحدهم، موجة بعد موجة.")),
    (_RESOURCES, 18, "trophy", ("Arena league", "دوري الحلبة"), ("A season of duels for a place among the best.", "موسم من المبارزات لمكان بين الأفضل.")),
    (_RESOURCES, 14, "guild", ("Team dungeons", "أوكار الفرق"), ("Storm a dungeon with two friends.", "اقتحم وكرًا مع صديقين.")),
    (_RESOURCES, 19, "flag", ("Best of three", "الأفضل من ثلاث"), ("Three teams, three rounds, one winner.", "ثلاثة فرق، ثلاث جولات، فائز واحد.")),
)


def advice_row(wordings, tab, target, drawing, name, about):
    return E("Group", E("Entry", Level=tab, State=1, CommentID=wordings(*name), CommentID1=wordings(*about),
                        ImageIcon=icons.emit(f"icon/help/{tab}_{target}.png", drawing)), ID=target)


table("GuideHelp.xml", [advice_row(say, *entry) for entry in ADVICE] + [advice_row(mode_advice, *entry) for entry in MODE_ADVICE])

# Greetings, calls for friends, and guild invitations, which quote the guild's name.
CHAT_LINES = (
    (("Warm hearths, everyone!", "دامت مواقدكم دافئة!"), ("Good hunting today!", "صيدًا موفقًا اليوم!"),
     ("Greetings from my Keep.", "تحية من حصني.")),
    (("Looking for friends to fight beside.", "أبحث عن أصدقاء نقاتل معًا."), ("Add me, I play every day!", "أضيفوني، ألعب كل يوم!")),
    (("%s is recruiting. Join us!", "رابطة %s تستقبل أعضاء. انضم إلينا!"), ("There is a seat for you at the fire of %s.", "لك مكان عند نار %s.")),
)

# What the rival lords say in the world chat now and then, under their own names: kind 10 on its own, kind 11 naming
# another lord. The menu offers only kinds 1 to 3.
chatter = Wordings(168100)
RIVAL_LINES = (
    ("Who else is up before the roosters?", "من غيري يستيقظ قبل الديكة؟"),
    ("My gold mine is full again. A good problem to have.", "منجم الذهب عندي ممتلئ مرة أخرى. مشكلة جميلة."),
    ("Anyone know a trick against Bombard Towers?", "هل يعرف أحدكم حيلة أمام أبراج المدافع؟"),
    ("Spread your footmen out, friends, or the cannons feast.", "وزّعوا المشاة يا أصدقاء، وإلا التهمتهم المدافع."),
    ("Walls first, then towers. Always walls first.", "الأسوار أولًا ثم الأبراج. الأسوار أولًا دائمًا."),
    ("The arena ladder is brutal this week.", "سلّم الحلبة قاسٍ هذا الأسبوع."),
    ("Just raised my Ember Keep a level. It looks taller already.", "رفعت حصن الجمر مستوى للتو. يبدو أعلى منذ الآن."),
    ("Raiders came while I slept. Never again!", "جاء المغيرون وأنا نائم. لن يتكرر هذا!"),
    ("A shield before bed saves a lot of gold.", "درع قبل النوم يحفظ كثيرًا من الذهب."),
    ("Which hero do you keep on your Hero Post?", "أي بطل تُبقيه في موقع البطل؟"),
    ("Archers behind footmen. An old trick, and it still works.", "الرماة خلف المشاة. حيلة قديمة وما زالت تنفع."),
    ("Warm hearths, neighbours!", "دامت مواقدكم دافئة يا جيران!"),
    ("Saving my gems for a new hero.", "أدّخر جواهري لبطل جديد."),
    ("The caravan had good prices today.", "كانت أسعار القافلة جيدة اليوم."),
    ("Looking for a guild that fights bosses.", "أبحث عن رابطة تقاتل الزعماء."),
    ("My Drill Yard never rests.", "ساحة التدريب عندي لا تهدأ أبدًا."),
    ("Magic melts armour. I learned that the hard way.", "السحر يصهر الدروع. تعلّمت ذلك بالطريقة الصعبة."),
    ("Good luck in the dungeons today, everyone.", "بالتوفيق في الأوكار اليوم للجميع."),
    ("A quiet day. Just collecting and building.", "يوم هادئ. أجمع وأبني فقط."),
    ("Someone flattened my towers overnight. Respect.", "أحدهم سوّى أبراجي بالأرض ليلًا. احترامي."),
    ("Flyers skip walls. Remember that when you build.", "الطائرون يتجاوزون الأسوار. تذكّروا ذلك حين تبنون."),
    ("Collect your mines often: a full mine stops working.", "اجمعوا من مناجمكم باستمرار، فالمنجم الممتلئ يتوقف."),
    ("New here? Build walls and keep your stores behind them.", "جديد هنا؟ ابنِ الأسوار وأبقِ مخازنك خلفها."),
    ("Off to raid. Wish me luck!", "ذاهب للإغارة. تمنّوا لي التوفيق!"),
    ("That last battle took every soldier I had.", "تلك المعركة الأخيرة أخذت كل جنودي."),
    ("Three stars at last! The feast is on me.", "ثلاث نجوم أخيرًا! الوليمة على حسابي."),
)
RIVAL_LINES_NAMING = (
    ("Has anyone beaten %s yet? Those towers!", "هل هزم أحدكم %s بعد؟ يا لتلك الأبراج!"),
    ("%s, I am coming for your gold.", "يا %s، أنا قادم من أجل ذهبك."),
    ("Watch out for %s, who raids at night.", "احذروا %s، فهو يغير ليلًا."),
    ("%s has the best walls I have seen.", "أسوار %s أفضل ما رأيت."),
    ("A truce, %s? Just for today.", "هدنة يا %s؟ لليوم فقط."),
    ("I beat %s with two stars. Next time, three.", "هزمت %s بنجمتين. المرة القادمة ثلاث."),
    ("Who is stronger, %s or me? Ask the arena.", "من الأقوى، %s أم أنا؟ اسألوا الحلبة."),
    ("%s, your Ember Keep looks lonely without walls.", "يا %s، حصن الجمر عندك يبدو وحيدًا بلا أسوار."),
    ("Greetings to %s and everyone else!", "تحية إلى %s وإلى الجميع!"),
    ("%s sent me home empty-handed again.", "ردّني %s خالي الوفاض مرة أخرى."),
)
CHAT_KINDS = [(kind, [say(*line) for line in lines]) for kind, lines in enumerate(CHAT_LINES, 1)]
CHAT_KINDS += [(10, [chatter(*line) for line in RIVAL_LINES]), (11, [chatter(*line) for line in RIVAL_LINES_NAMING])]

table("SocialChat.xml", [E("Kind", ID=kind, Text=";".join(str(text) for text in texts)) for kind, texts in CHAT_KINDS])
table("Worldtalk.xml", [E("Price", ID=number, Water=500 * number) for number in levels(5)],
      root=E("WorldChat", Fight=200, FreeNum=10, Maxcash=5, CD=10, CostCD=3))

"""The tips of the loading screen."""

from forge import E, table, text

TIPS = [
    ("Mines keep working while you are away.", "تواصل المناجم عملها في غيابك."),
    ("Walls buy your towers time to shoot.", "الأسوار تمنح أبراجك وقتًا للرمي."),
    ("Send sturdy soldiers in first, and archers behind them.", "أرسل الجنود الأشداء أولًا والرماة خلفهم."),
    ("A greater Ember Keep opens new buildings.", "حصن الجمر الأكبر يفتح مباني جديدة."),
    ("Full storages stop your collecting: spend, or build more.", "المخازن الممتلئة توقف الجمع: أنفق أو ابنِ المزيد."),
]

table("Tips.xml", [E("Tip", TxtID=text(99100 + index, *tip)) for index, tip in enumerate(TIPS)])

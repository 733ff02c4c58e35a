"""Every picture the game loads: name -> (width, height, needs transparency)."""

DIRECTIONS = ["North", "NorthEast", "East", "SouthEast",
              "South", "SouthWest", "West", "NorthWest"]


def logo_size(n):
    if n == 0:
        return (736, 238)
    if n <= 10:
        return (736, 239)
    if n == 11:
        return (736, 273)
    if n <= 14:
        return ({12: 790, 13: 836, 14: 882}[n], 282)
    if n <= 20:
        return (882, 292)
    if n <= 25:
        return (1024, 768)
    return (1024, 384)


def pictures():
    pics = {}
    for d in DIRECTIONS:
        for suffix in ("0", "1", "2", "Fire"):
            pics["Player" + d + suffix] = (32, 32, False)
    for n in range(3):
        pics["Vorlak%d" % n] = (32, 32, False)
    for name in ("Cube", "Pyramid", "Sphere", "Star", "CopperCoin", "SilverCoin", "GoldCoin"):
        pics[name] = (16, 16, False)
    pics["Exit0"] = (32, 32, False)
    pics["Exit1"] = (32, 32, False)
    pics["Key"] = (32, 16, False)
    for n in range(27):
        pics["LogoAnim%d" % n] = logo_size(n) + (False,)
    pics["BackgroundSmall"] = (256, 192, False)
    pics["BackgroundBig"] = (512, 384, False)
    pics["StatusPanel"] = (1024, 128, False)
    for offer in ("Energy", "ReloadingTime", "Range", "Power", "Efficiency", "Zap"):
        pics["Shop" + offer] = (128, 96, False)
    pics["FieldKey"] = (16, 16, False)
    for item in ("Surprise", "Treasure", "ZapFlash", "RedCross", "Clock", "Lebkuchenherz"):
        pics[item] = (16, 16, False)
    pics["WebLogo"] = (122, 37, True)
    pics["HandPointer"] = (32, 32, True)
    pics["HiddenPicture"] = (1024, 768, False)
    pics["Icon"] = (64, 64, True)
    for name, px in (("TouchStick", 256), ("TouchKnob", 128), ("TouchShoot", 160), ("TouchZap", 160),
                     ("TouchPause", 128), ("TouchLeave", 128)):
        pics[name] = (px, px, True)
        pics[name + "Held"] = (px, px, True)
    return pics

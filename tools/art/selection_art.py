"""Activity cards of the selection screen: 240 x 240 rounded cards, one per activity."""
import creatures as cr
import dress_art
import icons as ic
from registry import sprite
from svgkit import circle, dark, light, place, rect

ANIMAL_COLOUR = {"lion": "gold", "elephant": "grey", "pony": "pink"}
HEADS = {"lion": (cr.lion_head, 0.56), "elephant": (cr.elephant_head, 0.6), "pony": (cr.pony_bust, 0.62)}


def card_frame(s, animal):
    c = ANIMAL_COLOUR[animal]
    bg = s.radial([(0, light(c, 0.8)), (100, light(c, 0.45))], 45, 40, 70)
    s.add(rect(4, 4, 232, 232, dark(c), rx=40), rect(11, 11, 218, 218, bg, rx=34),
          rect(24, 18, 192, 20, "white", rx=10, opacity=0.35))


def badge(icon, scale=0.55):
    return [circle(0, 0, 44, "white", dark("sky", 0.7), 6), place(icon, s=scale)]


def activity_card(animal, mood, icon, icon_scale=0.55):
    def draw(s):
        card_frame(s, animal)
        head, k = HEADS[animal]
        s.add(place(head(mood), 104, 108, k), place(badge(icon, icon_scale), 180, 180))
    return draw


# What each clean dress-up card wears: (cap, glasses) of the dress-up's items.
CARD_OUTFIT = {"lion": (1, 0), "elephant": (3, 2), "pony": (1, 1)}


def dress_card(animal, clean):
    def draw(s):
        card_frame(s, animal)
        head, k = HEADS[animal]
        if clean:
            s.add(place(head("happy") + dress_art.on_head(animal, *CARD_OUTFIT[animal]), 108, 146, k * 0.92))
            for x, y, r in ((28, 58, 12), (206, 108, 14), (36, 204, 11)):
                s.add(place(ic.sparkle("yellow", r), x, y))
        else:
            s.add(place(head("sad"), 120, 126, k * 1.12))
            for x, y, k2 in ((70, 164, 0.7), (176, 150, 0.6), (64, 70, 0.5), (172, 64, 0.5)):
                s.add(place(ic.mud(), x, y, k2))
        s.add(place(badge(ic.shirt("mint" if clean else "#B89A7A"), 0.5), 190, 190, 0.8))
    return draw


CARDS = {
    "lion_infection": activity_card("lion", "sad", ic.germ("happy", 4), 0.85),
    "lion_teeth": activity_card("lion", "sad", ic.tooth("broken", 5), 0.7),
    "lion_bath": activity_card("lion", "happy", ic.bubbles(4), 0.8),
    "lion_hair": activity_card("lion", "happy", ic.comb(5), 0.65),
    "elephant_infection": activity_card("elephant", "sad", ic.germ("happy", 4), 0.85),
    "elephant_ants": activity_card("elephant", "sad", ic.ant(4), 0.75),
    "elephant_treatment": activity_card("elephant", "sad", ic.dropper(5), 0.6),
    "elephant_bath": activity_card("elephant", "happy", ic.bubbles(4), 0.8),
    "pony_check": activity_card("pony", "sad", ic.magnifier(6), 0.6),
    "pony_treatment": activity_card("pony", "sad", ic.bandage(5), 0.6),
    "pony_hair": activity_card("pony", "happy", ic.comb(5), 0.65),
    "pony_bath": activity_card("pony", "happy", ic.bubbles(4), 0.8),
}
for _animal in ANIMAL_COLOUR:
    CARDS[f"{_animal}_dress_dirty"] = dress_card(_animal, False)
    CARDS[f"{_animal}_dress_clean"] = dress_card(_animal, True)

for _name, _draw in CARDS.items():
    sprite(f"selection/{_name}", 240, 240)(_draw)

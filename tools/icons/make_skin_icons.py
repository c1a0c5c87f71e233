#!/usr/bin/env python3
"""Draws the icon of every connector and pet in the catalogue: its colours on the face of its kind.

Writes content/Textures/Shop/Shop_Icons_<Kind>_<Skin>.svg and, as a silhouette for what is still to be won,
content/Textures/Result/Result_Icons_<Kind>_<Skin>.svg. Run it again after adding to the catalogue.
"""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "content/Data/Rewards/ContentDatabase.json"
INK = "#27304A"
SHADOW = "#3E4B6E"
STROKE = f'stroke="{INK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"'

PALETTE = ["#F2554A", "#3D7BE0", "#4CCB5F", "#FFB424", "#7A4BC9", "#2FA8FF", "#FF6A1F", "#8BE32B",
           "#FF8FB8", "#1FB5A3", "#8A5A2B", "#FFD22E", "#AEBBCB", "#E0457B", "#5B6BD6", "#C0E03A"]

# Colours of the skins that have a model already, as the model wears them.
MODEL_COLOURS = {("Connector", "Default"): ("#FFB424",),
                 ("Pet", "Parrot"): ("#4CCB5F",)}
PET_SHAPES = {"Parrot": "bird", "Dove": "bird", "Owl": "bird", "Bat": "bat", "Butterfly": "bug", "Dragon": "horns",
              "Devil": "horns", "Angel": "halo", "Ghost": "ghost", "Fish": "fish", "Shark": "fish", "SeaHorse": "fish",
              "Mermaid": "fish", "Crab": "crab", "Drone": "drone", "Pony": "ears", "Genie": "ghost"}


def lighter(colour, amount=0.45):
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c + (255 - c) * amount):02X}" for c in channels)


def darker(colour, amount=0.25):
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c * (1 - amount)):02X}" for c in channels)


class Painter:
    """Collects shapes; a silhouette paints them all in one colour and leaves out the details."""

    def __init__(self, silhouette):
        self.silhouette = silhouette
        self.parts = []

    def shape(self, svg, fill, detail=False):
        if self.silhouette and detail:
            return
        colour = SHADOW if self.silhouette else fill
        self.parts.append(svg.replace("FILL", colour))

    def svg(self):
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
                f"  {body}\n</svg>\n")


def face(p, cx, cy, scale=1.0):
    eye = 15 * scale
    for side in (-1, 1):
        p.shape(f'<ellipse cx="{cx + side * 24 * scale}" cy="{cy}" rx="{eye}" ry="{eye * 1.15}" fill="FILL" '
                f'stroke="{INK}" stroke-width="6"/>', "#FFFFFF", True)
        p.shape(f'<circle cx="{cx + side * 24 * scale + 3}" cy="{cy + 3}" r="{eye * 0.5}" fill="FILL"/>', INK, True)
        p.shape(f'<circle cx="{cx + side * 24 * scale + 6}" cy="{cy - 1}" r="{eye * 0.18}" fill="FILL"/>',
                "#FFFFFF", True)


def connector(p, name, index):
    collar = MODEL_COLOURS.get(("Connector", name), (PALETTE[index % len(PALETTE)],))[0]
    band = lighter(collar, 0.55)
    p.shape(f'<rect x="92" y="138" width="72" height="110" rx="10" fill="FILL" {STROKE}/>', "#AEBBCB")
    p.shape(f'<rect x="104" y="148" width="14" height="92" rx="7" fill="FILL"/>', "#DDE5EE", True)
    shape = index % 3
    if shape == 0:
        p.shape(f'<rect x="56" y="66" width="144" height="84" rx="26" fill="FILL" {STROKE}/>', collar)
    elif shape == 1:
        p.shape(f'<path d="M82 62 H174 L206 108 L174 154 H82 L50 108 Z" fill="FILL" {STROKE}/>', collar)
    else:
        p.shape(f'<ellipse cx="128" cy="108" rx="76" ry="46" fill="FILL" {STROKE}/>', collar)
        for cx in (76, 128, 180):
            p.shape(f'<circle cx="{cx}" cy="108" r="9" fill="FILL" stroke="{INK}" stroke-width="5"/>', band, True)
    p.shape(f'<rect x="72" y="78" width="112" height="16" rx="8" fill="FILL"/>', band, True)
    p.shape(f'<rect x="76" y="20" width="104" height="52" rx="16" fill="FILL" {STROKE}/>', darker(collar))
    p.shape(f'<ellipse cx="128" cy="40" rx="34" ry="12" fill="FILL"/>', INK, True)


def pet(p, name, index):
    body = MODEL_COLOURS.get(("Pet", name), (PALETTE[(index * 3 + 2) % len(PALETTE)],))[0]
    shape = PET_SHAPES.get(name, ["bird", "ears", "fish"][index % 3])
    if shape in ("bird", "bat", "bug", "horns", "halo"):
        wing = lighter(body, 0.3) if shape != "bat" else darker(body, 0.3)
        for side in (-1, 1):
            tip = 128 + side * 118
            p.shape(f'<path d="M{128 + side * 40} 128 Q{tip} 70 {tip} 150 Q{128 + side * 80} 172 {128 + side * 40}'
                    f' 160 Z" fill="FILL" {STROKE}/>', wing)
    if shape == "fish":
        p.shape(f'<path d="M128 100 L236 60 L224 150 L236 238 Z" fill="FILL" {STROKE}/>', darker(body, 0.2))
    if shape == "crab":
        for side in (-1, 1):
            p.shape(f'<circle cx="{128 + side * 92}" cy="96" r="26" fill="FILL" {STROKE}/>', body)
    if shape == "drone":
        for side in (-1, 1):
            p.shape(f'<rect x="{128 + side * 78 - 40}" y="40" width="80" height="14" rx="7" fill="FILL" {STROKE}/>',
                    "#AEBBCB")
    if shape == "ghost":
        p.shape(f'<path d="M48 150 C48 40 208 40 208 150 V224 L182 204 L156 228 L128 204 L100 228 L74 204 L48 224 Z"'
                f' fill="FILL" {STROKE}/>', body)
    else:
        p.shape(f'<ellipse cx="128" cy="152" rx="84" ry="80" fill="FILL" {STROKE}/>', body)
        p.shape(f'<ellipse cx="128" cy="184" rx="50" ry="36" fill="FILL"/>', lighter(body), True)
    if shape == "ears":
        for side in (-1, 1):
            p.shape(f'<path d="M{128 + side * 30} 84 L{128 + side * 64} 30 L{128 + side * 76} 100 Z" fill="FILL" '
                    f'{STROKE}/>', body)
    if shape == "horns":
        for side in (-1, 1):
            p.shape(f'<path d="M{128 + side * 34} 86 Q{128 + side * 70} 50 {128 + side * 60} 22 Q{128 + side * 30}'
                    f' 60 {128 + side * 18} 80 Z" fill="FILL" {STROKE}/>', "#FFF7E8")
    if shape == "halo":
        p.shape(f'<ellipse cx="128" cy="46" rx="52" ry="16" fill="none" stroke="{INK}" stroke-width="14"/>', INK)
        p.shape(f'<ellipse cx="128" cy="46" rx="52" ry="16" fill="none" stroke="FILL" stroke-width="7"/>', "#FFD22E",
                True)
    face(p, 128, 136, 1.2)
    if shape in ("bird", "halo"):
        p.shape(f'<path d="M114 164 L142 164 L128 186 Z" fill="FILL" {STROKE}/>', "#FFB424", True)
    else:
        p.shape(f'<path d="M110 170 Q128 186 146 170" fill="none" {STROKE}/>', INK, True)


def premium(p):
    points = "128,4 142,34 174,36 150,56 158,88 128,70 98,88 106,56 82,36 114,34"
    p.parts.append(f'<g transform="translate(96 0) scale(0.8)"><polygon points="{points}" fill="#FFD22E" '
                   f'{STROKE}/></g>')


DRAW = {"Connector": connector, "Pet": pet}


def icon(item, index, silhouette):
    p = Painter(silhouette)
    DRAW[item["itemType"]](p, item["skinName"], index)
    if item.get("isPremium") and not silhouette:
        premium(p)
    return p.svg()


def main():
    items = json.loads(CATALOGUE.read_text())["items"]
    counts = {}
    for item in items:
        kind, skin = item["itemType"], item["skinName"]
        if kind not in DRAW:
            continue  # plumbers are rendered from their characters by plumber_icons.py
        index = counts.setdefault(kind, 0)
        counts[kind] += 1
        for folder, prefix, silhouette in (("Shop", "Shop_Icons", False), ("Result", "Result_Icons", True)):
            path = ROOT / "content/Textures" / folder / f"{prefix}_{kind}_{skin}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(icon(item, index, silhouette))
    print(f"{sum(counts.values())} collectibles drawn")


if __name__ == "__main__":
    main()

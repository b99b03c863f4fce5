#!/usr/bin/env python3
"""Writes the peer engine's benchmark tree in our scene format: panels of 9
children (label, button, picture in turn), every fourth object carrying the
bench-only PeerTicker, as the peer's Main.gd builds it.

    make_tree.py                         Scenes/PeerTree.json here (20 panels)
    make_tree.py --panels P [--fixed] --out FOLDER
                                         FOLDER/Scenes/PeerTree.json with P panels;
                                         --fixed keeps 40 tickers whatever the size"""
import argparse
import json
from pathlib import Path

def entry(name, position, size, components, children=None):
    node = {"name": name, "position": position, "size": size, "components": components}
    if children:
        node["children"] = children
    return node

parser = argparse.ArgumentParser()
parser.add_argument("--panels", type=int, default=20)
parser.add_argument("--fixed", action="store_true", help="40 tickers at any size, the others passive")
parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent)
arguments = parser.parse_args()

count = 0
tickers = 0
panels = []
for i in range(arguments.panels):
    count += 1
    children = []
    for j in range(9):
        if j % 3 == 0:
            components = [{"type": "TextLabel", "text": f"Label {j}"}]
        elif j % 3 == 1:
            components = [{"type": "Image"}, {"type": "Button"}, {"type": "TextLabel", "text": f"B{j}"}]
        else:
            components = [{"type": "Image"}]
        if count % 4 == 0 and (not arguments.fixed or tickers < 40):
            components.append({"type": "PeerTicker"})
            tickers += 1
        children.append(entry(f"Child{j}", [5 * j, 7 * j], [40, 40], components))
        count += 1
    panels.append(entry(f"Panel{i}", [10 * i, 20 * i], [300, 200], [{"type": "Image"}], children))

scene = {"objects": [entry("Root", [0, 0], [1080, 1920], [{"type": "Canvas"}], panels)]}
out = arguments.out / "Scenes" / "PeerTree.json"
out.parent.mkdir(parents=True, exist_ok=True)
# The committed 201-node tree stays readable; the large ones are written compactly.
out.write_text(json.dumps(scene, indent=1 if arguments.panels <= 20 else None) + "\n")
print(out, count, "objects under the root,", tickers, "tickers")

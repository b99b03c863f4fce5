#!/usr/bin/env python3
"""Writes Scenes/PeerTree.json: the peer engine's benchmark tree in our scene
format. 20 panels of 9 children (label, button, picture in turn), every fourth
object carrying the bench-only PeerTicker, as the peer's Main.gd builds it."""
import json
from pathlib import Path

def entry(name, position, size, components, children=None):
    node = {"name": name, "position": position, "size": size, "components": components}
    if children:
        node["children"] = children
    return node

count = 0
panels = []
for i in range(20):
    count += 1
    children = []
    for j in range(9):
        if j % 3 == 0:
            components = [{"type": "TextLabel", "text": f"Label {j}"}]
        elif j % 3 == 1:
            components = [{"type": "Image"}, {"type": "Button"}, {"type": "TextLabel", "text": f"B{j}"}]
        else:
            components = [{"type": "Image"}]
        if count % 4 == 0:
            components.append({"type": "PeerTicker"})
        children.append(entry(f"Child{j}", [5 * j, 7 * j], [40, 40], components))
        count += 1
    panels.append(entry(f"Panel{i}", [10 * i, 20 * i], [300, 200], [{"type": "Image"}], children))

scene = {"objects": [entry("Root", [0, 0], [1080, 1920], [{"type": "Canvas"}], panels)]}
out = Path(__file__).resolve().parent / "Scenes" / "PeerTree.json"
out.write_text(json.dumps(scene, indent=1) + "\n")
print(out, count, "objects under the root")

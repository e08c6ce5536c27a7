#!/usr/bin/env python3
"""Fails when an include in src/ points up the layers or across to a sibling page.

The layers, lowest first: core, widgets, ui, windows, the pages (learning, exam, reports, reference, which
never include each other) and app. A file may include its own folder and any lower layer; the core links
Qt Core alone. The web view plugin (webengine) stands on ui and is loaded at run time, so nothing includes
it, and no other folder includes the web engine's headers. Usage: check_layers.py SRC_DIR
"""
import os
import re
import sys

RANK = {"core": 0, "widgets": 1, "ui": 2, "webengine": 3, "windows": 3, "learning": 4, "exam": 4, "reports": 4, "reference": 4, "app": 5}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
CORE_QT = re.compile(r"^Q(?!Core)|^Qt(?!Core)")

src = sys.argv[1]
faults = []
for folder in sorted(os.listdir(src)):
    path = os.path.join(src, folder)
    if not os.path.isdir(path):
        continue
    if folder not in RANK:
        faults.append(f"src/{folder}/: a folder of no layer")
        continue
    for name in sorted(os.listdir(path)):
        if not name.endswith((".h", ".cpp")):
            continue
        with open(os.path.join(path, name), encoding="utf-8") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            head = included.split("/")[0]
            if included.startswith(("QWebEngine", "QtWebEngine")) and folder != "webengine":
                faults.append(f"src/{folder}/{name} includes {included}, which only the web view plugin links")
            elif "/" in included and head in RANK:
                if head != folder and (RANK[head] >= RANK[folder] or head == "webengine"):
                    faults.append(f"src/{folder}/{name} includes {included}")
            elif folder == "core" and included.startswith(("QtWidgets", "QtGui", "QWidget", "QPainter", "QImage")):
                faults.append(f"src/core/{name} includes {included}, which the core does not link")
            elif '"' in text and f'"{included}"' in text and "/" not in included:
                faults.append(f"src/{folder}/{name} includes \"{included}\" without its folder")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)

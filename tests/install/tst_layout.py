#!/usr/bin/env python3
"""The installed layout under a prefix: what the launcher, a desktop and a software centre look for.

Usage: tst_layout.py PREFIX (the /usr of a DESTDIR install of the build tree)
"""
import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import unittest

PREFIX = sys.argv.pop(1)
APP_ID = "pl.kwerdal.Kwerdal"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def path(*parts):
    return os.path.join(PREFIX, *parts)


def png_size(file):
    with open(file, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


class Layout(unittest.TestCase):
    def test_program_and_launcher(self):
        launcher = path("bin", "kwerdal")
        self.assertTrue(os.access(launcher, os.X_OK), launcher)
        with open(launcher, "rb") as f:
            self.assertEqual(f.read(2), b"#!", "the launcher is a script")
        program = path("lib", "kwerdal", "kwerdal")
        self.assertTrue(os.access(program, os.X_OK), program)
        with open(program, "rb") as f:
            self.assertEqual(f.read(4), b"\x7fELF", "the program is the built executable")

    def test_only_what_a_learner_runs(self):
        self.assertEqual(sorted(os.listdir(path("bin"))), ["kwerdal", "kwerdal-bank"])
        # The program looks for its web view plugin beside itself first.
        self.assertEqual(sorted(os.listdir(path("lib", "kwerdal"))), ["kwerdal", "libkwerdal_webengine.so"])
        for folder, _, files in os.walk(PREFIX):
            for name in files:
                self.assertFalse(name.startswith(("tst_", "bench_", "fuzz_")), os.path.join(folder, name))

    def test_sample_installation(self):
        content = path("share", "kwerdal", "content")
        for name in ("0wx.dll", "0wa.dll", "bazat.txt", "userdata/testy.rav", "obrazki_trelka/logo.png"):
            with self.subTest(name=name):
                self.assertTrue(os.path.isfile(os.path.join(content, name)))

    def test_desktop_entry(self):
        entry = path("share", "applications", APP_ID + ".desktop")
        checked = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertEqual(checked.stdout, "", "no warnings either")
        parser = configparser.RawConfigParser()
        parser.optionxform = str
        parser.read(entry, encoding="utf-8")
        desktop = parser["Desktop Entry"]
        self.assertEqual(desktop["Exec"].split()[0], "kwerdal", "the entry starts the launcher from bin/")
        self.assertEqual(desktop["Icon"], APP_ID)

    def test_metainfo(self):
        metainfo = path("share", "metainfo", APP_ID + ".metainfo.xml")
        checked = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        with open(metainfo, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('<launchable type="desktop-id">%s.desktop</launchable>' % APP_ID, text)
        self.assertIn("<binary>kwerdal</binary>", text)
        self.assertIsNone(re.search(r"@[A-Z_]+@", text), "every placeholder filled in")

    def test_icons(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                icon = path("share", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
                self.assertEqual(png_size(icon), (size, size))

    def test_font_licence(self):
        with open(path("share", "doc", "kwerdal", "OFL-Gelasio.txt"), encoding="utf-8") as f:
            self.assertIn("SIL Open Font License", f.read())


if __name__ == "__main__":
    for tool in ("desktop-file-validate", "appstreamcli"):
        if shutil.which(tool) is None:
            sys.exit("%s is missing (scripts/setup installs it)" % tool)
    unittest.main()

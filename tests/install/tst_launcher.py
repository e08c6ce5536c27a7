#!/usr/bin/env python3
"""The installed launcher bin/kwerdal with the installed program, under a fresh home folder each time.

The launcher lays out the user data folder and then replaces itself with the program: a start is
seen from /proc once the launcher's process runs lib/kwerdal/kwerdal (offscreen), and ended there.
Usage: tst_launcher.py PREFIX (the /usr of a DESTDIR install of the build tree)
"""
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PREFIX = os.path.realpath(sys.argv.pop(1))
LAUNCHER = os.path.join(PREFIX, "bin", "kwerdal")
PROGRAM = os.path.join(PREFIX, "lib", "kwerdal", "kwerdal")
SAMPLE = os.path.join(PREFIX, "share", "kwerdal", "content")
LISTS = ["repeat-%s.txt" % letter for letter in "abcdt"]
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "fixtures", "official_catalogue.py")
# A python3 earlier on PATH (pyenv, a virtual environment) may lack Debian's openpyxl the fixture needs.
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else "python3"


def read(file):
    with open(file, "rb") as f:
        return f.read()


class Launcher(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.home = os.path.join(self.work, "home")
        os.mkdir(self.home)
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") and k != "APPDATA"}
        self.env["HOME"] = self.home

    def tearDown(self):
        shutil.rmtree(self.work)

    def start(self, *args, launcher=LAUNCHER):
        """Starts the launcher; once the program runs, returns its current folder and its APPDATA."""
        process = subprocess.Popen([launcher, *args], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        try:
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and process.poll() is None:
                try:
                    if os.readlink("/proc/%d/exe" % process.pid) == PROGRAM:
                        environ = read("/proc/%d/environ" % process.pid).split(b"\0")
                        appdata = [v[8:].decode() for v in environ if v.startswith(b"APPDATA=")]
                        return os.readlink("/proc/%d/cwd" % process.pid), appdata
                except OSError:
                    pass
                time.sleep(0.02)
            self.fail("the program did not start: %s" % process.stderr.read().decode())
        finally:
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
            process.wait()
            process.stderr.close()

    def installation(self, name, template):
        folder = os.path.join(self.work, name)
        os.makedirs(os.path.join(folder, "userdata"))
        shutil.copy(os.path.join(SAMPLE, "0wx.dll"), folder)
        with open(os.path.join(folder, "userdata", "testy.rav"), "wb") as f:
            f.write(template)
        return folder

    def test_sample_lays_out_only_what_is_missing(self):
        userdata = os.path.join(self.home, ".local", "share", "QRV")
        os.makedirs(userdata)
        with open(os.path.join(userdata, "repeat-b.txt"), "wb") as f:
            f.write(b"12\r\n7\r\n")
        # Through a link in another folder, as a link in /usr/local/bin would be.
        link = os.path.join(self.work, "kwerdal")
        os.symlink(LAUNCHER, link)
        self.assertEqual(self.start(launcher=link), (SAMPLE, []))
        self.assertEqual(read(os.path.join(userdata, "repeat-b.txt")), b"12\r\n7\r\n")
        for name in LISTS:
            if name != "repeat-b.txt":
                self.assertEqual(read(os.path.join(userdata, name)), b"", name)
        self.assertEqual(read(os.path.join(userdata, "testy.rav")), read(os.path.join(SAMPLE, "userdata", "testy.rav")))
        # A template the learner changed stays as it is on the next start.
        with open(os.path.join(userdata, "testy.rav"), "wb") as f:
            f.write(b"changed")
        self.start()
        self.assertEqual(read(os.path.join(userdata, "testy.rav")), b"changed")

    def test_imported_installation_has_a_user_data_folder_of_its_own(self):
        folder = self.installation("imported", b"imported template")
        self.env["XDG_DATA_HOME"] = os.path.join(self.work, "data")
        digest = hashlib.sha256(folder.encode()).hexdigest()[:12]
        appdata = os.path.join(self.work, "data", "kwerdal", "installations", "imported-" + digest)
        self.assertEqual(self.start(folder), (folder, [appdata]))
        userdata = os.path.join(appdata, "QRV")
        for name in LISTS:
            self.assertEqual(read(os.path.join(userdata, name)), b"", name)
        self.assertEqual(read(os.path.join(userdata, "testy.rav")), b"imported template")
        self.assertFalse(os.path.exists(os.path.join(self.work, "data", "QRV")), "the sample's folder untouched")

    def test_installed_tool_imports_an_installation_the_launcher_starts(self):
        subprocess.run([PYTHON, CATALOGUE, os.path.join(self.work, "catalogue")], check=True,
                       stdout=subprocess.DEVNULL)
        folder = os.path.join(self.work, "oficjalna")
        done = subprocess.run([os.path.join(PREFIX, "bin", "kwerdal-bank"), "import",
                               os.path.join(self.work, "catalogue", "katalog.xlsx"), folder, "--media",
                               os.path.join(self.work, "catalogue", "media.zip")],
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("start it with kwerdal %s\n" % folder, done.stdout)
        # The rest of the installation came from the installed sample, the report template among it.
        self.assertEqual(read(os.path.join(folder, "obrazki_trelka", "logo.png")),
                         read(os.path.join(SAMPLE, "obrazki_trelka", "logo.png")))
        cwd, appdata = self.start(folder)
        self.assertEqual(cwd, folder)
        self.assertEqual(len(appdata), 1)
        self.assertEqual(read(os.path.join(appdata[0], "QRV", "testy.rav")),
                         read(os.path.join(SAMPLE, "userdata", "testy.rav")))

    def test_refuses_what_is_no_installation(self):
        empty = os.path.join(self.work, "empty")
        os.mkdir(empty)
        cases = [
            ([empty], "holds no 0wx.dll"),
            ([os.path.join(self.work, "missing")], "does not exist"),
            ([SAMPLE, SAMPLE], "usage: kwerdal [INSTALLATION]"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                done = subprocess.run([LAUNCHER, *args], env=self.env, capture_output=True, text=True, timeout=30)
                self.assertEqual(done.returncode, 2)
                self.assertIn(message, done.stderr)
                self.assertEqual(os.listdir(self.home), [], "nothing laid out")


if __name__ == "__main__":
    unittest.main()

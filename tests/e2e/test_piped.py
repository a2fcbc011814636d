"""The viewer with standard input from a pipe or a file, as in scripts and
CI: one line stands for the key, and end of input ends it cleanly."""

import os
import subprocess
import tempfile
import unittest

from session import BIN, FAREWELL, PAUSE, PROMPT, base_env, run_piped

MENU_HEADER_GBK = "千里之行始于足下".encode("gbk")
MENU_HEADER_UTF8 = "千里之行始于足下".encode()


def private_gbk_locale():
    """A zh_CN.GBK locale of our own, without touching the system's."""
    path = tempfile.mkdtemp(prefix="vellum-locale-")
    subprocess.run(["localedef", "-i", "zh_CN", "-f", "GBK", os.path.join(path, "zh_CN.GBK")], stdin=subprocess.DEVNULL,
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return path if os.path.isdir(os.path.join(path, "zh_CN.GBK")) else None


class Piped(unittest.TestCase):
    def test_a_tour_of_every_entry_ends_with_status_0(self):
        tour = b"".join(b"%d\n\n" % n for n in range(1, 25))
        result = run_piped(tour)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertEqual(result.stdout.count(PAUSE), 23)
        self.assertEqual(result.stdout.count(FAREWELL), 1)
        self.assertNotIn(b"\x1b", result.stdout, "no colour sequences into a pipe")
        self.assertEqual(result.stderr, b"")

    def test_end_of_input_ends_with_status_0_on_a_fresh_line(self):
        cases = {
            b"": PROMPT + b"\n",
            b"abc": b"Invalid. Please choose again:\n",
            b"7\n": PAUSE + b"\n",
            b"7\n\n": PROMPT + b"\n",
            b"24\n": FAREWELL + b"\n\n",
        }
        for data, ending in cases.items():
            with self.subTest(data):
                result = run_piped(data)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.endswith(ending), result.stdout[-60:])

    def test_closed_input_never_loops(self):
        result = subprocess.run([BIN], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, env=base_env(), timeout=20)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(PROMPT), 1)


class Encoding(unittest.TestCase):
    def test_utf8_and_the_c_locale_get_utf8(self):
        for env in (base_env(), base_env(LANG="C"), base_env(LANG=None, LC_ALL="POSIX")):
            with self.subTest(env.get("LC_ALL", env.get("LANG"))):
                result = run_piped(b"24\n\n", env=env)
                self.assertIn(MENU_HEADER_UTF8, result.stdout)
                self.assertIn("1.520中国".encode(), result.stdout)

    def test_a_gbk_terminal_gets_the_stored_bytes_unchanged(self):
        locpath = private_gbk_locale()
        self.assertIsNotNone(locpath, "localedef could not build zh_CN.GBK (is the locales package installed?)")
        env = base_env(LANG="zh_CN.GBK", LOCPATH=locpath)
        result = run_piped(b"24\n\n", env=env)
        self.assertIn(MENU_HEADER_GBK, result.stdout)
        self.assertIn("1.520中国".encode("gbk"), result.stdout)
        self.assertNotIn(MENU_HEADER_UTF8, result.stdout)


if __name__ == "__main__":
    unittest.main()

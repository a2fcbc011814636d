"""Every entry drawn alone, in UTF-8 and in GBK, and one whole piped
session, against their golden files byte for byte (see golden.py; `make
golden` rewrites them on purpose)."""

import os
import unittest

import golden
from session import BIN, private_gbk_locale


class Golden(unittest.TestCase):
    def test_the_program_writes_its_golden_files_byte_for_byte(self):
        locpath = private_gbk_locale(self)
        self.assertIsNotNone(locpath, "localedef could not build zh_CN.GBK (is the locales package installed?)")
        table = golden.cases(BIN)
        for case in table:
            with self.subTest(case.name):
                result = golden.run(BIN, case, locpath)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                path = golden.golden_path(case)
                self.assertTrue(os.path.exists(path), "no golden file %s: make golden writes it" % path)
                with open(path, "rb") as f:
                    difference = golden.first_difference(f.read(), result.stdout, case.encoding)
                if difference is not None:
                    self.fail("%s differs from the program's output at %s\n"
                              "(after a change meant to alter it, make golden writes it anew)"
                              % (os.path.relpath(path, golden.ROOT), difference))
        self.assertEqual(golden.kept_files() - {case.name for case in table}, set(),
                         "golden files of nothing the program draws")


if __name__ == "__main__":
    unittest.main()

"""The terminal's own colours: read before the window is first recoloured,
and put back exactly on every way out, whatever the terminal answers."""

import os
import signal
import time
import unittest

from session import DEVICE_ANSWER, FAREWELL, PAUSE, Terminal

# What the viewer asks: the default foreground and background, then the
# device attributes, which every terminal answers last.
QUERIES = b"\x1b]10;?\x1b\\\x1b]11;?\x1b\\\x1b[c"
FOREGROUND = b"rgb:1c1c/2b2b/3a3a"
BACKGROUND = b"rgb:fdfd/f6f6/e3e3"
ANSWER = b"\x1b]10;" + FOREGROUND + b"\x1b\\\x1b]11;" + BACKGROUND + b"\x07" + DEVICE_ANSWER
# Exactly the colours read, then the text attributes.
OWN_COLOURS_BACK = b"\x1b]10;" + FOREGROUND + b"\x1b\\\x1b]11;" + BACKGROUND + b"\x1b\\\x1b[0m"
DEFAULTS_BACK = b"\x1b]110\x1b\\\x1b]111\x1b\\\x1b[0m"
SCHEME_3F = b"\x1b]11;rgb:3a/96/dd\x1b\\\x1b]10;rgb:f2/f2/f2\x1b\\\x1b[39;49m"

# How terminals answer: all at once, late, in pieces, only the device
# attributes, or not at all.
TERMINALS = {
    "at once": ([(0, ANSWER)], OWN_COLOURS_BACK),
    "late": ([(0.3, ANSWER)], OWN_COLOURS_BACK),
    "split": ([(0, ANSWER[:7]), (0.05, ANSWER[7:30]), (0.05, ANSWER[30:])], OWN_COLOURS_BACK),
    "only the device attributes": ([(0, DEVICE_ANSWER)], DEFAULTS_BACK),
    "never": (None, DEFAULTS_BACK),
}


def start(answers, **options):
    term = Terminal(answers=answers, **options)
    term.await_prompt()
    return term


class ColoursBack(unittest.TestCase):
    def choose(self, term, number):
        term.send(b"%d\r" % number)
        drawn = term.read_until(PAUSE, timeout=10)
        self.assertTrue(term.wait_for(term.is_raw))
        return drawn

    def assert_clean(self, term):
        """No answer was echoed, taken as a menu answer or left for the shell."""
        self.assertNotIn(b"Invalid", term.output)
        self.assertNotIn(b"^[", term.output, "an answer was echoed")
        written = term.output.replace(OWN_COLOURS_BACK, b"")
        self.assertNotIn(FOREGROUND, written, "the answer came back out")
        self.assertNotIn(BACKGROUND, written, "the answer came back out")
        self.assertEqual(term.left_input(), b"", "left in the terminal's input")

    def test_after_the_farewell(self):
        for name, (answers, back) in TERMINALS.items():
            with self.subTest(name):
                term = start(answers)
                self.addCleanup(term.close)
                self.choose(term, 9)
                term.send(b"k")
                term.await_prompt()
                self.assertEqual(term.leave(), 0)
                self.assertTrue(term.output.endswith(back), term.output[-90:])
                self.assert_clean(term)

    def test_at_ctrl_c_and_at_sigterm(self):
        for name, (answers, back) in TERMINALS.items():
            for ending in ("Ctrl-C", "SIGTERM"):
                with self.subTest(name, ending=ending):
                    term = start(answers)
                    self.addCleanup(term.close)
                    self.choose(term, 7)
                    if ending == "Ctrl-C":
                        term.send(b"\x03")
                        self.assertEqual(term.wait_exit(), 128 + signal.SIGINT)
                    else:
                        os.kill(term.pid, signal.SIGTERM)
                        self.assertEqual(term.wait_exit(), 128 + signal.SIGTERM)
                    self.assertTrue(term.output.endswith(back), term.output[-90:])
                    self.assert_clean(term)

    def test_asked_once_only_when_the_window_is_first_recoloured(self):
        # A terminal that answers nothing is given up on (after a second)
        # and not waited for again.
        for name in ("at once", "never"):
            with self.subTest(name):
                term = start(TERMINALS[name][0])
                self.addCleanup(term.close)
                self.assertNotIn(QUERIES, term.output, "asked before any recolour")
                drawn = self.choose(term, 9)
                self.assertLess(drawn.find(QUERIES), drawn.find(SCHEME_3F))
                term.send(b"k")
                term.await_prompt()
                self.choose(term, 8)
                self.assertEqual(term.queries_seen, 1)
                term.send(b"k")
                term.await_prompt()
                self.assertEqual(term.leave(), 0)

    def test_a_key_typed_while_the_answer_is_awaited_is_kept(self):
        term = start([(0.3, ANSWER)])
        self.addCleanup(term.close)
        term.send(b"24\r")
        time.sleep(0.1)
        term.send(b"\r")  # the farewell's Enter, typed before the answer came
        term.read_until(FAREWELL)
        self.assertEqual(term.wait_exit(), 0)
        self.assertTrue(term.output.endswith(OWN_COLOURS_BACK), term.output[-90:])

    def test_ctrl_z_gives_the_colours_back_while_stopped_and_fg_brings_the_scheme(self):
        term = start([(0, ANSWER)])
        self.addCleanup(term.close)
        self.choose(term, 7)
        term.send(b"\x1a")
        self.assertTrue(term.wait_for(lambda: term.job_state() == "T"))
        self.assertTrue(term.wait_for(lambda: term.output.endswith(OWN_COLOURS_BACK)), term.output[-90:])
        os.kill(term.pid, signal.SIGCONT)
        self.assertTrue(term.wait_for(lambda: term.output.endswith(SCHEME_3F + b"\x1b[39;49m")), term.output[-120:])
        self.assertTrue(term.is_raw())
        term.send(b"k")
        term.await_prompt()
        self.assertEqual(term.leave(), 0)
        self.assertTrue(term.output.endswith(OWN_COLOURS_BACK))

    def test_text_in_the_schemes_colours_is_in_the_terminals_defaults(self):
        term = start([(0, ANSWER)])
        self.addCleanup(term.close)
        drawn = self.choose(term, 7)
        term.send(b"k")
        menu = term.await_prompt()
        # After the pictures, the pause and the next menu are plain text:
        # they take whatever the window's colours are.
        self.assertTrue(drawn[drawn.rfind(b"\x1b["):].startswith(b"\x1b[39;49m"), drawn[-200:])
        self.assertNotIn(b"\x1b[", menu)
        self.assertEqual(term.leave(), 0)


class InputFromAPipe(unittest.TestCase):
    def test_the_terminal_is_asked_on_dev_tty_and_its_answers_are_not_input(self):
        term = Terminal(answers=[(0, ANSWER)], input=b"9\n\n24\n\n")
        self.addCleanup(term.close)
        self.assertEqual(term.wait_exit(), 0)
        self.assertEqual(term.queries_seen, 1)
        self.assertNotIn(b"Invalid", term.output)
        self.assertTrue(term.output.endswith(OWN_COLOURS_BACK), term.output[-90:])
        self.assertEqual(term.left_input(), b"", "an answer was left for the shell")


class NoQueries(unittest.TestCase):
    def test_nothing_is_asked_for_one_entry_on_the_command_line(self):
        term = Terminal(answers=[(0, ANSWER)], arguments=("9",))
        self.addCleanup(term.close)
        self.assertEqual(term.wait_exit(), 0)
        self.assertEqual(term.queries_seen, 0)
        self.assertNotIn(b"\x1b]", term.output)


class OutputHeld(unittest.TestCase):
    def test_a_signal_ends_the_program_while_ctrl_s_holds_its_output(self):
        term = Terminal()
        self.addCleanup(term.close)
        term.await_prompt()
        term.send(b"9\r")  # recoloured: a signal has colours to give back
        term.read_until(PAUSE)
        self.assertTrue(term.wait_for(term.is_raw))
        term.send(b"k")
        term.await_prompt()
        term.send(b"\x13")  # Ctrl-S: the terminal stops taking output
        term.send(b"19\r")
        time.sleep(0.3)
        os.kill(term.pid, signal.SIGTERM)
        self.assertEqual(term.wait_exit(timeout=3), 128 + signal.SIGTERM, "the handler waited for the output")


if __name__ == "__main__":
    unittest.main()

"""The viewer at a terminal: colours, the single-key pause, and the
terminal's modes on every way out."""

import os
import pty
import signal
import subprocess
import tempfile
import termios
import time
import unittest

from session import BIN, FAREWELL, PAUSE, PROMPT, Terminal, base_env

SCHEME_3F = b"\x1b]11;rgb:3a/96/dd\x1b\\\x1b]10;rgb:f2/f2/f2\x1b\\\x1b[39;49m"
SCHEME_0F = b"\x1b]11;rgb:0c/0c/0c\x1b\\"
DEFAULT_COLOURS = b"\x1b]110\x1b\\\x1b]111\x1b\\\x1b[0m"
CYAN_HIGHLIGHT = b"\x1b[96;49m"
NORMAL_ON_SCHEME = b"\x1b[39;49m"
# How long the terminal stays raw after the pause's key when nothing more
# comes: a held key's first repeat would come by then.
SETTLE = 0.7
# A keyboard's delay before it repeats a held key.
REPEAT_DELAY = 0.5


def mode_bits(modes):
    """The parts of the terminal's modes the viewer may touch."""
    iflag, _, _, lflag, _, _, cc = modes
    return (iflag, lflag, cc[termios.VMIN], cc[termios.VTIME])


class TerminalCase(unittest.TestCase):
    def setUp(self):
        self.term = Terminal()
        self.addCleanup(self.term.close)
        self.term.await_prompt()
        self.cooked = mode_bits(self.term.modes())

    def choose(self, number):
        self.term.send(b"%d\r" % number)
        drawn = self.term.read_until(PAUSE)
        self.assertTrue(self.term.wait_for(self.term.is_raw), "the pause did not put the terminal in raw mode")
        return drawn

    def quit(self):
        self.assertEqual(self.term.leave(), 0)


class MenuAndColours(TerminalCase):
    def test_menu_is_legible_utf8(self):
        screen = self.term.output
        self.assertIn("千里之行始于足下".encode(), screen)
        self.assertIn("1.520中国".encode(), screen)
        self.assertNotIn(b"\x1b", screen, "the first menu is written in the terminal's own colours")
        self.quit()

    def test_choice_recolours_window_highlights_and_restores_normal_text(self):
        drawn = self.choose(9)
        scheme = drawn.find(SCHEME_3F)
        highlight = drawn.find(CYAN_HIGHLIGHT)
        normal = drawn.find(NORMAL_ON_SCHEME, highlight)
        self.assertGreaterEqual(scheme, 0, drawn[:200])
        self.assertGreater(highlight, scheme)
        self.assertGreater(normal, highlight)
        self.assertGreater(drawn.find(PAUSE), normal, "the pause prompt is in the scheme's normal colours")
        self.term.send(b"x")
        self.term.await_prompt()
        self.quit()


class ThePause(TerminalCase):
    def test_single_key_without_enter_is_not_echoed(self):
        self.choose(7)
        self.term.send(b"@")
        after = self.term.await_prompt()
        self.assertNotIn(b"@", after)
        self.assertTrue(after.startswith(b"\r\n\r\n\t===="), after[:20])
        self.assertEqual(mode_bits(self.term.modes()), self.cooked, "modes restored after the key")
        self.quit()

    def test_multi_byte_keys_leave_nothing_for_the_next_prompt(self):
        keys = {
            "arrow up": b"\x1b[A",
            "application-mode arrow": b"\x1bOB",
            "F5": b"\x1b[15~",
            "shifted arrow": b"\x1b[1;2C",
            "Alt+x": b"\x1bx",
            "a UTF-8 character": "é".encode(),
            "a Chinese character": "中".encode(),
            "a pasted line": b"hello world\r",
        }
        for name, key in keys.items():
            with self.subTest(name):
                self.choose(7)
                self.term.send(key)
                self.term.await_prompt()
                # If anything of the key were left over, it would answer this
                # prompt and the answer would be rejected.
                self.term.send(b"8\r")
                drawn = self.term.read_until(PAUSE)
                self.assertNotIn(b"Invalid", drawn)
                self.assertTrue(self.term.wait_for(self.term.is_raw))
                self.term.send(b" ")
                self.term.await_prompt()
        self.quit()

    def test_ctrl_s_ends_the_pause_like_any_key(self):
        # Were flow control left on, the terminal would take Ctrl-S for
        # itself and hold the program's output instead.
        self.choose(7)
        self.term.send(b"\x13")
        after = self.term.await_prompt(timeout=5)
        self.assertTrue(after.startswith(b"\r\n\r\n\t===="), after[:20])
        self.quit()

    def test_keys_typed_while_drawing_do_not_end_the_pause(self):
        self.term.send(b"9\rzz")
        self.term.read_until(PAUSE)
        self.assertTrue(self.term.wait_for(self.term.is_raw))
        self.assertNotIn(PROMPT, self.term.drain(0.5), "a key typed ahead ended the pause")
        self.term.send(b"k")
        self.term.await_prompt()
        self.quit()


class WaysOut(TerminalCase):
    def test_signals_at_the_pause_restore_the_modes_then_end_as_the_signal_would(self):
        self.choose(7)
        self.term.send(b"\x03")  # Ctrl-C
        self.assertEqual(self.term.wait_exit(), 128 + signal.SIGINT)
        self.assertEqual(mode_bits(self.term.modes()), self.cooked)

    def test_ctrl_z_restores_modes_while_stopped_and_resumes_raw(self):
        self.choose(7)
        self.term.send(b"\x1a")  # Ctrl-Z
        self.assertTrue(self.term.wait_for(lambda: self.term.job_state() == "T"), "Ctrl-Z did not stop the job")
        self.assertEqual(mode_bits(self.term.modes()), self.cooked)
        os.kill(self.term.pid, signal.SIGCONT)  # what "fg" does after giving back the terminal
        self.assertTrue(self.term.wait_for(self.term.is_raw), "not raw again after fg")
        self.term.send(b"k")
        self.term.await_prompt()
        self.assertEqual(mode_bits(self.term.modes()), self.cooked)
        self.quit()

    def test_exit_waits_for_enter_and_ends_with_status_0(self):
        self.term.send(b"24\r")
        after = self.term.read_until(FAREWELL)
        self.assertNotIn(PAUSE, after)
        self.term.drain(0.3)
        self.assertEqual(os.waitpid(self.term.shell_pid, os.WNOHANG), (0, 0), "ended before Enter")
        self.term.send(b"\r")
        self.assertEqual(self.term.wait_exit(), 0)
        self.assertEqual(mode_bits(self.term.modes()), self.cooked)

    def test_end_of_input_at_the_prompt_ends_on_a_fresh_line(self):
        self.term.send(b"\x04")  # Ctrl-D on an empty line
        self.assertEqual(self.term.wait_exit(), 0)
        self.assertTrue(self.term.output.endswith(PROMPT + b"\r\n"), self.term.output[-40:])


class KeysInPieces(TerminalCase):
    """Whatever arrives after the key, however late, is part of it: a paste
    in several writes, or a key split by a slow link."""

    def answer_after(self, number):
        """The next prompt takes `number` as typed, and nothing else."""
        drawn = self.choose(number)
        self.assertNotIn(b"Invalid", drawn)
        return drawn

    def test_a_paste_in_several_writes_is_one_key(self):
        self.choose(7)
        paste = b"".join(b"line %d of a pasted text\r" % i for i in range(39)) + b"24\r"
        for third in (paste[:400], paste[400:800], paste[800:]):
            self.term.send(third)
            time.sleep(0.003)
        after = self.term.await_prompt()
        self.assertNotIn(b"Invalid", after)
        self.assertNotIn(b"line", after, "the paste was echoed")
        self.assertNotIn(FAREWELL, self.term.drain(0.2))
        self.answer_after(8)
        self.term.send(b"k")
        self.term.await_prompt()
        self.quit()

    def test_a_key_split_by_a_slow_link_is_one_key(self):
        cases = {
            "Up arrow, its tail 10 ms late": (b"\x1b", 0.010, b"[A"),
            "F5, its tail 80 ms late": (b"\x1b[1", 0.080, b"5~"),
            "a Chinese character, split": ("中".encode()[:1], 0.050, "中".encode()[1:]),
        }
        # Over a slow link the rest of a key can come well after its Esc.
        for delay in (0.035, 0.060, 0.150):
            cases["Up arrow after a lone Esc, %d ms late" % (delay * 1000)] = (b"\x1b", delay, b"[A")
            cases["F1 in application mode after a lone Esc, %d ms late" % (delay * 1000)] = (b"\x1b", delay, b"OP")
            cases["F5 after a lone Esc, %d ms late" % (delay * 1000)] = (b"\x1b", delay, b"[15~")
        for name, (head, delay, tail) in cases.items():
            with self.subTest(name):
                self.choose(7)
                self.term.send(head)
                time.sleep(delay)
                self.term.send(tail)
                after = self.term.await_prompt()
                self.assertTrue(after.startswith(b"\r\n\r\n\t===="), "the rest of the key was echoed: %r" % after[:20])
                self.assertIn(SCHEME_0F, self.answer_after(1), "the rest of the key answered the prompt")
                self.term.send(b"k")
                self.term.await_prompt()
        self.quit()

    def test_a_lone_escape_is_a_key_of_its_own(self):
        # How soon the menu comes after it is measured by the benchmark.
        self.choose(7)
        self.term.send(b"\x1b")
        after = self.term.await_prompt()
        self.assertTrue(after.startswith(b"\r\n\r\n\t===="), "the Esc was echoed: %r" % after[:20])
        # Were the Esc left waiting for the rest of a sequence, the answer
        # would not be taken.
        self.quit()

    def test_a_held_key_does_not_answer_the_prompt(self):
        # Pressed, then held: the keyboard repeats it after its delay at a
        # steady rate until it is let go.
        self.choose(7)
        self.term.send(b"k")
        time.sleep(0.5)
        for _ in range(30):
            self.term.send(b"k")
            time.sleep(0.033)
        self.term.await_prompt()
        self.assertTrue(self.term.output.endswith(PROMPT), "a repeat was echoed at the prompt")
        self.assertTrue(self.answer_after(8).startswith(b"8\r\n"), "the answer was not what was typed")
        self.term.send(b" ")
        self.term.await_prompt()
        self.quit()

    def test_the_next_answer_typed_at_once_after_the_key_is_kept(self):
        self.choose(7)
        self.term.send(b"k")
        time.sleep(0.15)
        self.term.send(b"1")
        time.sleep(0.1)
        self.term.send(b"2\r")
        drawn = self.term.read_until(PAUSE)
        self.assertIn(b"Please choose:12\r\n", drawn, "the answer was not shown as typed")
        self.assertIn(b"\x1b]11;rgb:00/37/da", drawn, "entry 12's scheme")
        self.assertTrue(self.term.wait_for(self.term.is_raw))
        self.term.send(b"k")
        self.term.await_prompt()
        self.quit()

    def test_keys_typed_while_drawing_are_not_echoed_into_the_picture(self):
        self.term.send(b"\x13")  # Ctrl-S: the terminal holds the program's output
        self.term.send(b"19\r")
        self.assertTrue(self.term.wait_for(lambda: not self.term.modes()[3] & termios.ECHO),
                        "echo is on while the entry is drawn")
        self.assertTrue(self.term.modes()[3] & termios.ISIG, "Ctrl-C must still work")
        self.term.send(b"qz")
        time.sleep(0.1)
        self.term.send(b"\x11")  # Ctrl-Q
        drawn = self.term.read_until(PAUSE)
        self.assertNotIn(b"qz", drawn)
        self.assertNotIn(PROMPT, self.term.drain(0.3), "a key typed while drawing ended the pause")
        self.term.send(b"k")
        self.term.await_prompt()
        self.quit()


class Signals(unittest.TestCase):
    def start_at_pause(self, **options):
        term = Terminal(**options)
        self.addCleanup(term.close)
        term.await_prompt()
        cooked = mode_bits(term.modes())
        term.send(b"7\r")
        term.read_until(PAUSE)
        self.assertTrue(term.wait_for(term.is_raw))
        return term, cooked

    def test_every_signal_that_ends_the_program_gives_the_terminal_back(self):
        for sig in (signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE, signal.SIGXCPU,
                    signal.SIGXFSZ, signal.SIGVTALRM, signal.SIGPROF, signal.SIGTERM, signal.SIGHUP,
                    signal.SIGQUIT):
            with self.subTest(signal.Signals(sig).name):
                term, cooked = self.start_at_pause()
                os.kill(term.pid, sig)
                self.assertEqual(term.wait_exit(), 128 + sig)
                self.assertEqual(mode_bits(term.modes()), cooked)
                self.assertTrue(term.output.endswith(DEFAULT_COLOURS), term.output[-60:])

    def test_signals_the_parent_ignored_stay_ignored(self):
        term, _ = self.start_at_pause(ignored=(signal.SIGHUP, signal.SIGINT, signal.SIGTERM))
        for sig in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
            os.kill(term.pid, sig)
        term.send(b"\x03")  # Ctrl-C
        time.sleep(0.2)
        self.assertEqual(term.job_state(), "S", "an ignored signal ended the program")
        self.assertTrue(term.is_raw())
        term.send(b"k")
        term.await_prompt()
        self.assertEqual(term.leave(), 0)

    def test_ctrl_z_where_nobody_can_stop_the_program_keeps_the_pause(self):
        term, _ = self.start_at_pause(job_control=False)
        mark = len(term.output)
        term.send(b"\x1a")  # Ctrl-Z: the kernel discards the stop
        # The colours went back to the user's for the stop and return with it.
        self.assertTrue(term.wait_for(lambda: term.output[mark:].endswith(SCHEME_3F + NORMAL_ON_SCHEME)),
                        term.output[mark:])
        flash = term.output[mark:]
        self.assertTrue(flash.startswith(DEFAULT_COLOURS), flash)
        self.assertTrue(term.is_raw())
        term.send(b"k")
        after = term.await_prompt()
        self.assertTrue(after.startswith(flash + b"\r\n\r\n\t===="), after[:80])
        self.assertEqual(term.leave(), 0)

    def test_a_stop_and_continue_while_the_key_settles_keep_its_repeats_out(self):
        # The key is held down: its repeats come after the keyboard's delay.
        # A Ctrl-Z and fg before them interrupt the wait for them, which
        # must go on, or the repeats reach the prompt.
        term, _ = self.start_at_pause()
        pressed = time.monotonic()
        term.send(b"k")
        term.read_until(PROMPT)
        os.kill(term.pid, signal.SIGTSTP)
        self.assertTrue(term.wait_for(lambda: term.job_state() == "T"), "the stop did not stop the job")
        os.kill(term.pid, signal.SIGCONT)
        self.assertTrue(term.wait_for(term.is_raw), "the key stopped settling at the stop and continue")
        time.sleep(max(0.0, pressed + REPEAT_DELAY - time.monotonic()))
        for _ in range(15):
            term.send(b"k")
            time.sleep(0.033)
        self.assertTrue(term.wait_for(term.is_line_mode))
        # After the prompt only the colours the stop gave back and took again.
        self.assertNotIn(b"k", term.output[term.seen:], "a repeat was echoed at the prompt")
        term.send(b"8\r")
        self.assertNotIn(b"Invalid", term.read_until(PAUSE), "a repeat answered the prompt")
        self.assertTrue(term.wait_for(term.is_raw))
        term.send(b" ")
        term.await_prompt()
        self.assertEqual(term.leave(), 0)

    def test_stop_and_continue_around_the_end_of_the_pause_leave_line_mode(self):
        # The terminal stays raw after the key while its auto-repeat may
        # still come (SETTLE); stops land before, at and after that end.
        for delay in (0.0, 0.02, SETTLE - 0.02, SETTLE, SETTLE + 0.02):
            with self.subTest(delay=delay):
                term, cooked = self.start_at_pause()
                term.send(b"k")
                time.sleep(delay)
                os.kill(term.pid, signal.SIGTSTP)
                self.assertTrue(term.wait_for(lambda: term.job_state() == "T"))
                os.kill(term.pid, signal.SIGCONT)
                term.read_until(PROMPT)
                time.sleep(SETTLE + 0.2)
                self.assertEqual(mode_bits(term.modes()), cooked, "raw again at the prompt")


class ColoursComeBack(TerminalCase):
    """The window belongs to the user's shell: its default colours come back
    on every way out once the program has changed them."""

    def test_after_the_farewell(self):
        self.choose(9)
        self.term.send(b"k")
        self.term.await_prompt()
        self.quit()
        self.assertTrue(self.term.output.endswith(DEFAULT_COLOURS), self.term.output[-60:])

    def test_at_the_end_of_input(self):
        self.choose(9)
        self.term.send(b"k")
        self.term.await_prompt()
        self.term.send(b"\x04")  # Ctrl-D
        self.assertEqual(self.term.wait_exit(), 0)
        self.assertTrue(self.term.output.endswith(DEFAULT_COLOURS), self.term.output[-60:])

    def test_at_ctrl_c_on_the_prompt(self):
        self.choose(9)
        self.term.send(b"k")
        self.term.await_prompt()
        self.term.send(b"\x03")
        self.assertEqual(self.term.wait_exit(), 128 + signal.SIGINT)
        self.assertTrue(self.term.output.endswith(DEFAULT_COLOURS), self.term.output[-60:])
        self.assertEqual(mode_bits(self.term.modes()), self.cooked)

    def test_not_when_nothing_was_recoloured(self):
        self.term.send(b"\x04")
        self.assertEqual(self.term.wait_exit(), 0)
        self.assertNotIn(b"\x1b", self.term.output)


class NoColours(unittest.TestCase):
    def test_no_escape_sequences_for_no_color_or_a_dumb_terminal(self):
        for extra in ({"NO_COLOR": "1"}, {"TERM": "dumb"}):
            with self.subTest(extra):
                term = Terminal(env=base_env(**extra))
                self.addCleanup(term.close)
                term.await_prompt()
                term.send(b"9\r")
                term.read_until(PAUSE)
                self.assertTrue(term.wait_for(term.is_raw))
                term.send(b"k")
                term.await_prompt()
                self.assertEqual(term.leave(), 0)
                self.assertNotIn(b"\x1b", term.output)
                self.assertEqual(term.queries_seen, 0, "the terminal was asked for its colours")

    def test_colour_follows_standard_output_not_input(self):
        # "vellumorascopia 9 > file" typed at a terminal.
        master, slave = pty.openpty()
        self.addCleanup(os.close, master)
        with tempfile.TemporaryFile() as file:
            result = subprocess.run([BIN, "9"], stdin=slave, stdout=file, stderr=subprocess.PIPE, env=base_env(),
                                    timeout=20)
            os.close(slave)
            file.seek(0)
            drawn = file.read()
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertIn(b"**********", drawn, "the heart is not there")
        self.assertEqual(drawn.count(b"\x1b"), 0, "escape sequences in the file: %r" % drawn[:40])

    def test_empty_no_color_keeps_colours(self):
        term = Terminal(env=base_env(NO_COLOR=""))
        self.addCleanup(term.close)
        term.await_prompt()
        term.send(b"9\r")
        self.assertIn(SCHEME_3F, term.read_until(PAUSE))


if __name__ == "__main__":
    unittest.main()

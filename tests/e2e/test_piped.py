"""The viewer with standard input from a pipe or a file, as in scripts and
CI: one line stands for the key, and end of input ends it cleanly."""

import fcntl
import os
import pty
import select
import signal
import subprocess
import tempfile
import termios
import threading
import time
import unittest

from session import BIN, FAREWELL, PAUSE, PROMPT, base_env, private_gbk_locale, run_piped

MENU_HEADER_GBK = "千里之行始于足下".encode("gbk")
MENU_HEADER_UTF8 = "千里之行始于足下".encode()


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

    def test_each_screen_is_out_before_the_program_waits_for_the_pipe(self):
        child = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 env=base_env())
        try:
            screen = b""
            for answer, marker in ((b"9\n", PROMPT), (b"\n", PAUSE), (b"24\n", PROMPT), (b"\n", FAREWELL)):
                while marker not in screen:
                    chunk = os.read(child.stdout.fileno(), 65536)
                    self.assertTrue(chunk, "output ended while waiting for %r" % marker)
                    screen += chunk
                screen = screen[screen.index(marker) + len(marker):]
                child.stdin.write(answer)
                child.stdin.flush()
            child.stdin.close()
            self.assertEqual(child.wait(timeout=20), 0)
        finally:
            if child.poll() is None:
                child.kill()
                child.wait()
            child.stdout.close()
            child.stderr.close()

    def test_closed_input_never_loops(self):
        result = subprocess.run([BIN], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, env=base_env(), timeout=20)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(PROMPT), 1)


TOUR = b"".join(b"%d\n\n" % n for n in range(1, 25))


def tour_file():
    f = tempfile.TemporaryFile()
    f.write(TOUR)
    f.seek(0)
    return f


def ignore_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


class LostOutputAndReadErrors(unittest.TestCase):
    """Output that cannot be delivered and input that cannot be read end the
    program with one line on standard error and status 1."""

    def run_with(self, stdin, stdout, preexec_fn=None):
        result = subprocess.run([BIN], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE, env=base_env(),
                                timeout=60, preexec_fn=preexec_fn)
        return result.returncode, result.stderr

    def assertEndsWith(self, outcome, message):
        status, stderr = outcome
        self.assertEqual(status, 1, stderr)
        self.assertEqual(stderr, b"vellumorascopia: " + message + b"\n")

    def test_a_full_device(self):
        with tour_file() as tour, open("/dev/full", "wb") as full:
            self.assertEndsWith(self.run_with(tour, full), b"write error: No space left on device")

    def test_standard_output_closed(self):
        with tour_file() as tour:
            outcome = self.run_with(tour, None, preexec_fn=lambda: os.close(1))
        self.assertEndsWith(outcome, b"write error: Bad file descriptor")

    def test_reader_gone_with_sigpipe_ignored(self):
        with tour_file() as tour:
            child = subprocess.Popen([BIN], stdin=tour, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     env=base_env(), preexec_fn=ignore_sigpipe)
            child.stdout.read(10)
            child.stdout.close()
            stderr = child.stderr.read()
            child.stderr.close()
            self.assertEndsWith((child.wait(timeout=60), stderr), b"write error: Broken pipe")

    def test_a_terminal_that_has_gone(self):
        master, slave = pty.openpty()
        os.close(master)
        with tour_file() as tour:
            outcome = self.run_with(tour, slave)
        os.close(slave)
        self.assertEndsWith(outcome, b"write error: Input/output error")

    def test_a_terminal_that_hangs_up_at_the_pause(self):
        # Keys from a terminal, the text into a pipe: the pause reads the
        # terminal raw, and that read fails once the terminal has gone.
        master, slave = pty.openpty()
        child = subprocess.Popen([BIN], stdin=slave, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=base_env(),
                                 start_new_session=True)
        os.close(slave)
        shown = b""
        for answer, marker in ((b"7\r", PROMPT), (None, PAUSE)):
            while marker not in shown:
                chunk = os.read(child.stdout.fileno(), 65536)
                self.assertTrue(chunk, "output ended before %r" % marker)
                shown += chunk
            if answer:
                os.write(master, answer)
        deadline = time.monotonic() + 10
        while termios.tcgetattr(master)[3] & termios.ICANON and time.monotonic() < deadline:
            time.sleep(0.01)
        os.close(master)
        _, stderr = child.communicate(timeout=20)
        self.assertEndsWith((child.returncode, stderr), b"read error: Input/output error")

    def test_input_that_is_a_directory(self):
        directory = os.open(tempfile.gettempdir(), os.O_RDONLY)
        outcome = self.run_with(directory, subprocess.DEVNULL)
        os.close(directory)
        self.assertEndsWith(outcome, b"read error: Is a directory")

    def test_once_output_is_lost_no_more_input_is_read(self):
        # 20 MB of answers behind a full disk.  A file is always ready to
        # read, so only the lost output can end the session; it must do so
        # at the next read, however much input is left.
        with tempfile.TemporaryFile() as answers, open("/dev/full", "wb") as full:
            answers.write(b"7\n\n" * (20 * 1024 * 1024 // 4))
            answers.seek(0)
            self.assertEndsWith(self.run_with(answers, full), b"write error: No space left on device")
            read = os.lseek(answers.fileno(), 0, os.SEEK_CUR)
        self.assertLess(read, 256 * 1024, "input was read on after the output was lost")

    def test_end_of_input_is_still_success(self):
        with tour_file() as tour:
            self.assertEqual(self.run_with(tour, subprocess.DEVNULL), (0, b""))


@unittest.skipUnless(os.path.exists("/proc/self/status"), "the peak memory is read from /proc")
class LongStreams(unittest.TestCase):
    """Output that never waits for a person leaves in pieces as it goes, so
    a long stream takes no more memory than a short one."""

    def peak_kib(self, tours):
        """The program's peak resident memory over a stream of tours, read
        while it waits for the farewell's Enter with all the rest drawn."""
        read_end, write_end = os.pipe()
        # All the input but that Enter (about 17 KB) fits the pipe: the
        # program never waits for more before the farewell.
        os.write(write_end, b"".join(b"%d\n\n" % n for n in range(1, 24)) * tours + b"24\n")
        child = subprocess.Popen([BIN], stdin=read_end, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=base_env())
        os.close(read_end)
        tail = b""
        while FAREWELL not in tail:
            chunk = os.read(child.stdout.fileno(), 1 << 20)
            self.assertTrue(chunk, "output ended before the farewell")
            tail = tail[-len(FAREWELL):] + chunk
        with open("/proc/%d/status" % child.pid) as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
        os.close(write_end)
        _, stderr = child.communicate(timeout=60)
        self.assertEqual((child.returncode, stderr), (0, b""))
        return peak

    def test_a_stream_of_200_tours_takes_no_more_memory_than_one_tour(self):
        one = self.peak_kib(1)
        many = self.peak_kib(200)
        # 13 MB of output held back would show as tens of megabytes.
        self.assertLess(many, one + 4096, "peak memory: %d KiB for 200 tours, %d KiB for one" % (many, one))


class EndlessInput(unittest.TestCase):
    def test_the_menu_shows_while_input_never_stops_coming(self):
        # Input without a line end, ever (/dev/zero), and a person watching
        # the terminal: every screen is there before each read.
        master, slave = pty.openpty()
        with open("/dev/zero", "rb") as zero:
            child = subprocess.Popen([BIN], stdin=zero, stdout=slave, stderr=subprocess.DEVNULL, env=base_env())
        os.close(slave)
        self.addCleanup(child.wait)
        self.addCleanup(child.kill)
        self.addCleanup(os.close, master)
        shown = b""
        deadline = time.monotonic() + 10
        while PROMPT not in shown and time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 0.2)
            if ready:
                shown += os.read(master, 65536)
        self.assertIn(PROMPT, shown, "nothing was shown")


class NonBlockingPipes(unittest.TestCase):
    """Pipes left non-blocking by whoever made them: the program waits for
    them instead of failing, and nothing is lost."""

    def expected_tour(self):
        return run_piped(TOUR).stdout

    def test_slow_reader_of_a_non_blocking_pipe_gets_every_byte(self):
        read_end, write_end = os.pipe()
        fcntl.fcntl(write_end, fcntl.F_SETFL, fcntl.fcntl(write_end, fcntl.F_GETFL) | os.O_NONBLOCK)
        # A small pipe and a late, slow reader: the pipe is full many times.
        fcntl.fcntl(write_end, fcntl.F_SETPIPE_SZ, 4096)
        with tour_file() as tour:
            child = subprocess.Popen([BIN], stdin=tour, stdout=write_end, stderr=subprocess.PIPE, env=base_env())
        os.close(write_end)
        time.sleep(0.2)
        received = b""
        while True:
            time.sleep(0.001)
            chunk = os.read(read_end, 4096)
            if not chunk:
                break
            received += chunk
        os.close(read_end)
        self.assertEqual(child.wait(timeout=60), 0)
        self.assertEqual(child.stderr.read(), b"")
        child.stderr.close()
        self.assertEqual(received, self.expected_tour())

    def test_non_blocking_input_that_arrives_late_is_read_whole(self):
        read_end, write_end = os.pipe()
        fcntl.fcntl(read_end, fcntl.F_SETFL, fcntl.fcntl(read_end, fcntl.F_GETFL) | os.O_NONBLOCK)
        os.write(write_end, TOUR[:2])
        child = subprocess.Popen([BIN], stdin=read_end, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=base_env())
        os.close(read_end)

        def rest():
            time.sleep(0.2)
            os.write(write_end, TOUR[2:])
            os.close(write_end)

        writer = threading.Thread(target=rest)
        writer.start()
        out, err = child.communicate(timeout=60)
        writer.join()
        self.assertEqual((child.returncode, err), (0, b""))
        self.assertEqual(out, self.expected_tour())


class Encoding(unittest.TestCase):
    def test_utf8_and_the_c_locale_get_utf8(self):
        for env in (base_env(), base_env(LANG="C"), base_env(LANG=None, LC_ALL="POSIX")):
            with self.subTest(env.get("LC_ALL", env.get("LANG"))):
                result = run_piped(b"24\n\n", env=env)
                self.assertIn(MENU_HEADER_UTF8, result.stdout)
                self.assertIn("1.520中国".encode(), result.stdout)

    def test_a_gbk_terminal_gets_the_stored_bytes_unchanged(self):
        locpath = private_gbk_locale(self)
        self.assertIsNotNone(locpath, "localedef could not build zh_CN.GBK (is the locales package installed?)")
        env = base_env(LANG="zh_CN.GBK", LOCPATH=locpath)
        result = run_piped(b"24\n\n", env=env)
        self.assertIn(MENU_HEADER_GBK, result.stdout)
        self.assertIn("1.520中国".encode("gbk"), result.stdout)
        self.assertNotIn(MENU_HEADER_UTF8, result.stdout)


if __name__ == "__main__":
    unittest.main()

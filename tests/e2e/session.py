"""Runs the viewer as a person would: in a pseudo-terminal, under a
job-control parent like an interactive shell, or with piped input."""

import errno
import os
import pty
import select
import shutil
import signal
import subprocess
import tempfile
import termios
import time

BIN = os.environ.get("VELLUM_BIN", os.path.join(os.path.dirname(__file__), "..", "..", "build", "vellumorascopia"))

PROMPT = b"Please choose:"
# What a terminal says when asked for its device attributes, which every
# terminal answers; the viewer asks for them after its colour queries.
DEVICE_QUERY = b"\x1b[c"
DEVICE_ANSWER = b"\x1b[?1;2c"
PAUSE = b"Press ANY key to return to the Menu."
FAREWELL = b"Thank you! ~~Bye~~"


def base_env(**extra):
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": os.environ.get("HOME", "/"),
        "LANG": "C.UTF-8",
        "TERM": "xterm-256color",
        # Sanitizer builds: a signal death must stay a signal death.
        "ASAN_OPTIONS": "detect_leaks=0:handle_abort=0",
    }
    for key in ("LOCPATH",):
        if key in os.environ:
            env[key] = os.environ[key]
    env.update({k: v for k, v in extra.items() if v is not None})
    return env


def make_gbk_locale(directory):
    """Makes a zh_CN.GBK locale in `directory` with localedef, without
    touching the system's; returns the directory for LOCPATH, or None when
    localedef cannot make it."""
    subprocess.run(["localedef", "-i", "zh_CN", "-f", "GBK", os.path.join(directory, "zh_CN.GBK")],
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return directory if os.path.isdir(os.path.join(directory, "zh_CN.GBK")) else None


def private_gbk_locale(test):
    """A zh_CN.GBK locale of our own for one test; it is removed when the
    test ends."""
    path = tempfile.mkdtemp(prefix="vellum-locale-")
    test.addCleanup(shutil.rmtree, path, True)
    return make_gbk_locale(path)


def run_piped(data, env=None, timeout=60):
    """Runs the viewer with standard input from bytes and output to a pipe."""
    return subprocess.run([BIN], input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env or base_env(), timeout=timeout)


class Terminal:
    """The viewer in a pseudo-terminal, started as a foreground job: an
    intermediate process stands in for the shell, so that Ctrl-Z can stop
    the job, and reports the job's process id and end.

    With job_control=False the viewer is itself the session leader, as the
    first program of a tmux pane or under script(1): nobody can stop it.
    Signals in `ignored` are ignored when it starts, as nohup does.

    Like a real terminal it answers the device attributes query; `answers`
    says how, as pieces written after a delay: [(seconds, bytes), ...].
    None: it answers nothing at all.

    With `input`, standard input is a file holding those bytes instead of
    the terminal, which is still the viewer's controlling terminal."""

    def __init__(self, env=None, ignored=(), job_control=True, arguments=(), answers=((0, DEVICE_ANSWER),),
                 input=None):
        self.input_file = None
        if input is not None:
            self.input_file = tempfile.TemporaryFile()
            self.input_file.write(input)
            self.input_file.seek(0)
        self.answers = answers
        self.queries_seen = 0
        self.scanned = 0
        report_r, report_w = os.pipe()
        pid, fd = pty.fork()
        if pid == 0:
            os.close(report_r)
            if job_control:
                self._shell(report_w, env or base_env(), ignored, arguments, self.input_file)
            self._start(env or base_env(), ignored, arguments, self.input_file)
        os.close(report_w)
        self.shell_pid = pid
        self.fd = fd
        self.output = b""
        self.seen = 0
        self.report = os.fdopen(report_r, "rb")
        self.pid = int(self.report.readline()) if job_control else pid

    @staticmethod
    def _start(env, ignored, arguments, input_file):
        import resource
        try:
            # Python ignores these for itself; a shell starts programs without.
            for sig in (signal.SIGPIPE, signal.SIGXFSZ):
                signal.signal(sig, signal.SIG_DFL)
            for sig in ignored:
                signal.signal(sig, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
            if input_file is not None:
                os.dup2(input_file.fileno(), 0)
            os.execve(BIN, [BIN, *arguments], env)
        finally:
            os._exit(98)

    @classmethod
    def _shell(cls, report_w, env, ignored, arguments, input_file):
        try:
            signal.signal(signal.SIGTTOU, signal.SIG_IGN)
            job = os.fork()
            if job == 0:
                os.setpgid(0, 0)
                os.tcsetpgrp(0, os.getpid())
                signal.signal(signal.SIGTTOU, signal.SIG_DFL)
                cls._start(env, ignored, arguments, input_file)
            try:
                os.setpgid(job, job)
            except OSError:
                pass  # the job already did it, and may have started the viewer since
            os.write(report_w, b"%d\n" % job)
            while True:
                _, status = os.waitpid(job, os.WUNTRACED)
                if os.WIFSTOPPED(status):
                    continue
                cls._report_left_input(report_w)
                if os.WIFSIGNALED(status):
                    os._exit(128 + os.WTERMSIG(status))
                os._exit(os.WEXITSTATUS(status))
        finally:
            os._exit(99)

    @staticmethod
    def _report_left_input(report_w):
        """What the viewer left in the terminal's input, as the shell after
        it would read it: even a line not yet ended."""
        os.tcsetpgrp(0, os.getpgrp())  # the terminal is the shell's again
        modes = termios.tcgetattr(0)
        raw = list(modes)
        raw[3] &= ~termios.ICANON
        raw[6] = list(modes[6])
        raw[6][termios.VMIN] = 0
        raw[6][termios.VTIME] = 0
        termios.tcsetattr(0, termios.TCSANOW, raw)
        time.sleep(0.05)
        left = os.read(0, 65536)
        termios.tcsetattr(0, termios.TCSANOW, modes)
        os.write(report_w, left.hex().encode() + b"\n")

    def left_input(self):
        """After the end: the bytes left unread in the terminal's input."""
        return bytes.fromhex(self.report.readline().decode().strip())

    def read_until(self, needle, timeout=20):
        """Waits until `needle` appears in output not yet consumed; returns
        everything up to and including it."""
        deadline = time.monotonic() + timeout
        while True:
            at = self.output.find(needle, self.seen)
            if at >= 0:
                end = at + len(needle)
                chunk = self.output[self.seen:end]
                self.seen = end
                return chunk
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise AssertionError("timed out waiting for %r; recent output: %r" % (needle, self.output[-400:]))
            self._pump(remaining)

    def _pump(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], max(0.0, min(timeout, 0.2)))
        if ready:
            try:
                data = os.read(self.fd, 65536)
            except OSError as e:
                if e.errno != errno.EIO:
                    raise
                data = b""
            self.output += data
            self._answer_queries()
            return bool(data)
        return False

    def _answer_queries(self):
        while True:
            at = self.output.find(DEVICE_QUERY, self.scanned)
            if at < 0:
                self.scanned = max(self.scanned, len(self.output) - len(DEVICE_QUERY) + 1)
                return
            self.scanned = at + len(DEVICE_QUERY)
            self.queries_seen += 1
            for delay, piece in self.answers or ():
                time.sleep(delay)
                os.write(self.fd, piece)

    def drain(self, seconds):
        """Collects output for a while; returns what arrived."""
        start = len(self.output)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self._pump(deadline - time.monotonic())
        return self.output[start:]

    def send(self, data):
        os.write(self.fd, data)

    def modes(self):
        return termios.tcgetattr(self.fd)

    def is_raw(self):
        lflag = self.modes()[3]
        return not (lflag & termios.ICANON) and not (lflag & termios.ECHO)

    def is_line_mode(self):
        lflag = self.modes()[3]
        return bool(lflag & termios.ICANON) and bool(lflag & termios.ECHO)

    def leave(self):
        """Chooses the exit at the prompt and confirms it; returns the status."""
        self.send(b"24\r")
        self.read_until(FAREWELL)
        self.send(b"\r")
        return self.wait_exit()

    def await_prompt(self, timeout=20):
        """Reads up to the prompt, then waits, as a person reading the menu
        would, until the terminal takes a line again."""
        chunk = self.read_until(PROMPT, timeout)
        if not self.wait_for(self.is_line_mode, timeout):
            raise AssertionError("the prompt is shown, but the terminal does not take a line")
        return chunk

    def wait_for(self, predicate, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if predicate():
                return True
            self._pump(0.02)
        return predicate()

    def job_state(self):
        with open("/proc/%d/stat" % self.pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]

    def wait_exit(self, timeout=20):
        """The job's end as a shell reports it: its exit status, or 128 +
        the signal that ended it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._pump(0.05)
            pid, status = os.waitpid(self.shell_pid, os.WNOHANG)
            if pid:
                self.drain(0.1)
                return 128 + os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
        raise AssertionError("the viewer did not end; recent output: %r" % self.output[-400:])

    def close(self):
        try:
            os.killpg(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        try:
            os.waitpid(self.shell_pid, 0)
        except ChildProcessError:
            pass
        os.close(self.fd)
        self.report.close()
        if self.input_file is not None:
            self.input_file.close()

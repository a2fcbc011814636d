// Runs commands many times, taking turns so that a busy machine slows them
// alike, with standard input from a file and standard output into a pipe
// that is read to the end.  Prints, per command, the median and 95th
// percentile wall time, the median processor time (user and system) and
// the median peak memory (ru_maxrss) of a run.
//
// A small launcher of its own, rather than a shell or the Python that
// drives the benchmark: a forked child counts the memory of its parent
// before exec, and a shell's start-up would swamp a one-millisecond run.
//
// Usage: measure_runs RUNS WARMUP STDIN PROGRAM [ARGS...] [-- STDIN PROGRAM [ARGS...]]...
// Output: one line per command:
//   "<median wall us> <p95 wall us> <median cpu us> <median KiB> <bytes> <paired ratio>"
// where the paired ratio is the median, over the rounds, of the command's
// wall time divided by the first command's in the same round.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Command {
  const char *input;
  std::vector<char *> argv;
  std::vector<double> wallUs;
  std::vector<double> cpuUs;
  std::vector<long> peakKib;
  long bytes = 0;
};

[[noreturn]] void die(const char *what) {
  std::perror(what);
  std::exit(2);
}

double nowUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void runOnce(Command &command, bool keep) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    die("pipe");
  }
  const double start = nowUs();
  const pid_t pid = fork();
  if (pid < 0) {
    die("fork");
  }
  if (pid == 0) {
    const int in = open(command.input, O_RDONLY);
    if (in < 0 || dup2(in, 0) < 0 || dup2(pipeFds[1], 1) < 0) {
      _exit(126);
    }
    close(in);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execv(command.argv[0], command.argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  char buffer[65536];
  long bytes = 0;
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      bytes += n;
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    die("wait4");
  }
  const double elapsed = nowUs() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measure_runs: %s failed (status %d)\n", command.argv[0], status);
    std::exit(1);
  }
  if (keep) {
    command.wallUs.push_back(elapsed);
    command.cpuUs.push_back(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec));
    command.peakKib.push_back(usage.ru_maxrss);
    command.bytes = bytes;
  }
}

template <typename T>
T at(std::vector<T> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s RUNS WARMUP STDIN PROGRAM [ARGS...] [-- STDIN PROGRAM [ARGS...]]...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int warmup = std::atoi(argv[2]);
  std::vector<Command> commands;
  for (int i = 3; i < argc;) {
    Command command;
    command.input = argv[i++];
    while (i < argc && std::strcmp(argv[i], "--") != 0) {
      command.argv.push_back(argv[i++]);
    }
    ++i; // the "--"
    if (command.argv.empty()) {
      std::fprintf(stderr, "measure_runs: a command without a program\n");
      return 2;
    }
    command.argv.push_back(nullptr);
    commands.push_back(command);
  }
  for (int round = 0; round < warmup + runs; ++round) {
    for (Command &command : commands) {
      runOnce(command, round >= warmup);
    }
  }
  for (const Command &command : commands) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < command.wallUs.size(); ++r) {
      ratios.push_back(command.wallUs[r] / commands.front().wallUs[r]);
    }
    std::printf("%.1f %.1f %.1f %ld %ld %.4f\n", at(command.wallUs, 0.5), at(command.wallUs, 0.95),
                at(command.cpuUs, 0.5), at(command.peakKib, 0.5), command.bytes, at(ratios, 0.5));
  }
  return 0;
}

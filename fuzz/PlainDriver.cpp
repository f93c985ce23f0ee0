// A fuzz target without libFuzzer (gcc, or a clang without its runtime): runs every file of
// the given corpus folders, then random mutations of them until the time is up.
//   fuzz_level_plain [--seconds N] [--seed N] FOLDER_OR_FILE...
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

// The input being run, written out by the abort handler so that a fault can be replayed.
const std::string* g_current = nullptr;

// Runs as a signal handler, perhaps with the heap or stdio in a broken state, so it keeps to open,
// write and close and allocates nothing.
void SaveCurrent(int) {
  const int fd = ::open("fuzz-crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0 && g_current) {
    const ssize_t n = ::write(fd, g_current->data(), g_current->size());
    (void)n;
    ::close(fd);
  }
  static const char kSaid[] = "the input is in ./fuzz-crash-input\n";
  // The size less one leaves out the terminating zero of the array; descriptor 2 is standard
  // error.
  const ssize_t n = ::write(2, kSaid, sizeof kSaid - 1);
  (void)n;
  // With the default action back, the abort ends the process once this handler returns, and a
  // further SIGABRT does not come in here again.
  std::signal(SIGABRT, SIG_DFL);
}

// Reads in binary so that bytes reach the target unchanged. A file that cannot be opened gives an
// empty string, which is still run as an input.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Run(const std::string& input) {
  // Only the address is kept, so the string must outlive the call; both callers in main hold it in
  // a variable of their own.
  g_current = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// A few of libFuzzer's mutations: bytes flipped, replaced, dropped, repeated, and pieces of
// another input spliced in.
std::string Mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937& rng) {
  // Fragments that random bytes would seldom form: JSON punctuation and numbers at the edges of
  // their types, such as 1e400, too large for a double, and 2147483648, one past the largest
  // 32-bit int.
  static const char* kTokens[] = {"0",
                                  "-1",
                                  "1e400",
                                  "1e-45",
                                  "1e6",
                                  "-0",
                                  "nan",
                                  "\"",
                                  "[",
                                  "]",
                                  "{",
                                  "}",
                                  ",",
                                  ":",
                                  "\n",
                                  " ",
                                  "0x10",
                                  "2147483648",
                                  "\xEF\xBB\xBF",
                                  "null",
                                  "true",
                                  "1.5"};
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    // Drawn afresh in each step because the length changes. An empty string gives 0 instead of a
    // division by zero; the two inserting cases, token and splice, can then make it grow again.
    const size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1 << (rng() % 8)));
        break;
      case 1:
        if (!s.empty()) s[at] = static_cast<char>(rng() % 256);
        break;
      case 2:
        // Drops 1 to 16 bytes; erase stops at the end of the string when fewer are left.
        if (!s.empty()) s.erase(at, 1 + rng() % 16);
        break;
      case 3:
        s.insert(at, kTokens[rng() % std::size(kTokens)]);
        break;
      case 4:
        // substr makes a copy before the insert, so the piece is doubled in place: "abcd" with at
        // = 1 and a length of 2 becomes "abcbcd".
        if (!s.empty()) s.insert(at, s.substr(at, 1 + rng() % 64));
        break;
      default: {
        // Needs a corpus that is not empty, which main makes sure of before the first mutation.
        const std::string& other = corpus[rng() % corpus.size()];
        if (!other.empty()) {
          const size_t from = rng() % other.size();
          s.insert(at, other.substr(from, 1 + rng() % 128));
        }
      }
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  // Random unless --seed is given. A fixed seed repeats the same draws, but they lead to the same
  // inputs only if the corpus is read in the same order.
  unsigned seed = std::random_device{}();
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The value must follow the flag. A flag standing last falls through to the path tests and is
    // normally refused there as a missing file.
    if (a == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (fs::is_directory(a)) {
      for (const auto& e : fs::recursive_directory_iterator(a))
        if (e.is_regular_file()) corpus.push_back(Slurp(e.path()));
    } else if (fs::is_regular_file(a)) {
      corpus.push_back(Slurp(a));
    } else {
      std::fprintf(stderr, "%s: no such corpus file or folder\n", a.c_str());
      return 2;
    }
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "usage: %s [--seconds N] [--seed N] CORPUS...\n", argv[0]);
    return 2;
  }
  // Set before the first run, so a fault in an unmutated corpus file is saved as well.
  std::signal(SIGABRT, SaveCurrent);
  for (const std::string& input : corpus) Run(input);
  std::mt19937 rng(seed);
  long runs = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Without --seconds the value is 0 and only the corpus runs. The clock is read once per batch of
  // eight, so the last batch may end a little late.
  while (seconds > 0 && std::chrono::steady_clock::now() < end) {
    std::string input = corpus[rng() % corpus.size()];
    for (int n = 0; n < 8; ++n) {
      // Each mutation builds on the one before, so the eighth input can be up to 32 steps away
      // from its corpus file. The corpus itself is not changed, as input is a copy.
      input = Mutate(std::move(input), corpus, rng);
      Run(input);
      ++runs;
    }
  }
  std::printf("%zu corpus inputs and %ld mutations (seed %u): no fault\n", corpus.size(), runs,
              seed);
  return 0;
}

#!/usr/bin/env bash
# fuzz.sh level|script [SECONDS]: fuzzes the level reader or the script checker for SECONDS
# (default 60). With clang it builds the libFuzzer target under ASan+UBSan in build/fuzz;
# without it, the plain driver in build/fuzz-plain. The corpus (build/fuzz/corpus-TARGET) is
# seeded from the shipped level files and test scripts and grows from run to run; a fault
# leaves its input in build/fuzz/findings-TARGET/ and fails the run.
# FUZZ_JOBS (default 2) compile jobs; one core fuzzes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-}"
seconds="${2:-60}"
case "$target" in
  level) seeds=("$root/assets/levels" "$root/tests/content/levels") ;;
  script) seeds=("$root"/tests/*/scripts) ;;
  *) echo "usage: $0 level|script [SECONDS]" >&2; exit 2 ;;
esac
jobs="${FUZZ_JOBS:-2}"
corpus="$root/build/fuzz/corpus-$target"
findings="$root/build/fuzz/findings-$target"
mkdir -p "$corpus" "$findings"
for s in "${seeds[@]}"; do
  find "$s" -type f \( -name '*.json' -o -name '*.txt' \) -exec cp -n {} "$corpus/" \;
done

has_libfuzzer() {
  command -v clang++ >/dev/null &&
    echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
      clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null
}

if has_libfuzzer; then
  dir="$root/build/fuzz/build"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
      -DBUSLINE_FUZZ=ON -DBUSLINE_SANITIZE=ON -DBUSLINE_TESTS=OFF -DBUSLINE_BENCH=OFF >/dev/null
  fi
  cmake --build "$dir" -j "$jobs" --target "fuzz_$target"
  # A 10 s input is a hang; every fault stops the run with its input saved.
  cd "$findings"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus"
else
  echo "fuzz.sh: no clang with libFuzzer; running the plain driver" >&2
  dir="$root/build/fuzz-plain"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBUSLINE_SANITIZE=ON -DBUSLINE_TESTS=OFF -DBUSLINE_BENCH=OFF >/dev/null
  fi
  cmake --build "$dir" -j "$jobs" --target "fuzz_${target}_plain"
  cd "$findings"
  "$dir/fuzz/fuzz_${target}_plain" --seconds "$seconds" "$corpus"
fi

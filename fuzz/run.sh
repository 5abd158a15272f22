#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them.
#   fuzz/run.sh <target> [runs] [jobs]   e.g. fuzz/run.sh fuzz_testo 1000000
# With jobs above 1, that many fuzzing processes share the runs and the
# corpus, each writing its log to build-fuzz/logs/<target>/fuzz-<n>.log.
# Seeds: the fixture files under tests/fixtures/<folder> for each folder
# named in the target's comment line "// seeds: <folder> [<folder>...]".
# Longest input: the target's "// max_len: N" line, else 131072 bytes, so
# that inputs reach the readers' line limits (65536 characters at most); the
# fuzzer lets its inputs grow to that ten times faster than by default, so
# that a run of a few million inputs gets there.
# A target with a "// seeds_at_limits: yes" line is also seeded with files
# made here at the readers' limits (build-fuzz/seeds-at-limits/): a million
# lines with one record, and one line past (LF, CR alone, and the two
# mixed), a sweep of mixed line ends as long as the input may be, lines at
# the longest a reader takes and one character past; inputs grown from 14 KB
# seeds never get there. Such an input takes seconds through every reader
# under the sanitizers.
# MAX_LEN=N in the environment overrides the target's longest input: the
# whole loading path is fuzzed in bulk at 131072 bytes (its at-limits inputs
# take up to a second each under the sanitizers, and a corpus holding a
# hundred of them spends most of its time on them), and at its full length
# for the inputs that reach the limits; its figures say how many of each.
# An input that takes longer than 60 s counts as a hang.
# New inputs the fuzzer finds go to build-fuzz/corpus/<target> (not kept in git).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh <target> [runs]}
runs=${2:-1000000}
jobs=${3:-1}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target "$target"
corpus=build-fuzz/corpus/$target
mkdir -p "$corpus"
seeds=()
for folder in $(sed -n 's|^// seeds: *||p' "fuzz/$target.cpp" | head -n 1); do
  if [ -d "tests/fixtures/$folder" ]; then
    seeds+=("tests/fixtures/$folder")
  fi
done
max_len=${MAX_LEN:-$(sed -n 's|^// max_len: *\([0-9]*\).*|\1|p' "fuzz/$target.cpp" | head -n 1)}
if grep -q '^// seeds_at_limits: *yes' "fuzz/$target.cpp"; then
  limits=build-fuzz/seeds-at-limits
  mkdir -p "$limits"
  # A million lines (the measurement files' limit) and one more.
  awk 'BEGIN { for (i = 0; i < 1000001; i++) printf "\n" }' >"$limits/lf_1000001"
  awk 'BEGIN { for (i = 0; i < 1000001; i++) printf "\r" }' >"$limits/cr_1000001"
  awk 'BEGIN { for (i = 0; i < 500001; i++) printf "\n\r" }' >"$limits/lf_cr_1000002"
  # At the limit with one record: 999 999 blank lines, then the record.
  awk 'BEGIN { for (i = 0; i < 999999; i++) printf "\r"; printf "20 8\n" }' >"$limits/record_at_line_1000000"
  # A rising sweep filling the input, its lines ended in turn by CR LF, LF, CR.
  awk -v max="${max_len:-131072}" 'BEGIN {
      e[0] = "\r\n"; e[1] = "\n"; e[2] = "\r"; n = 0; printf "Freq(Hz) Z(ohm)\r\n"
      for (i = 1; n < max - 40; i++) { s = sprintf("%d.%03d %d.5%s", 1 + i / 1000, i % 1000, 4 + i % 50, e[i % 3]); printf "%s", s; n += length(s) } }' \
    >"$limits/sweep_mixed_ends"
  # Lines at the longest the measurement readers (4096) and the project and
  # transducer files (65536) take, and one character longer.
  for n in 4096 4097; do
    awk -v n="$n" 'BEGIN { printf "Freq(Hz) Z(ohm)\n20 8"; for (i = 4; i < n; i++) printf " "; printf "\n25 9\n" }' >"$limits/measure_line_$n"
  done
  for n in 65536 65537; do
    awk -v n="$n" '/^Comment=/ { printf "Comment="; for (i = 8; i < n; i++) printf "x"; printf "\r\n"; next } { print }' \
      tests/fixtures/progetto/reflex_trapezio.pro >"$limits/project_comment_line_$n"
  done
  seeds+=("$limits")
fi
root=$PWD
args=(-artifact_prefix="$root/build-fuzz/" -max_len="${max_len:-131072}" -len_control=10 -timeout=60 -print_final_stats=1)
if [ "$jobs" -le 1 ]; then
  exec "build-fuzz/$target" -runs="$runs" "${args[@]}" "$corpus" "${seeds[@]}"
fi
# Each process runs its share of the runs (its corpus loading included),
# on its own: re-reading what the others add to the shared folder would
# run every large input found once in every process.
logs=build-fuzz/logs/$target
mkdir -p "$logs"
absolute=()
for s in "$corpus" "${seeds[@]}"; do absolute+=("$root/$s"); done
cd "$logs"
exec "$root/build-fuzz/$target" -jobs="$jobs" -workers="$jobs" -reload=0 -runs=$(((runs + jobs - 1) / jobs)) "${args[@]}" "${absolute[@]}"

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them.
#   fuzz/run.sh <target> [runs]      e.g. fuzz/run.sh fuzz_testo 1000000
# Seeds: the fixture files under tests/fixtures/<folder> for each folder
# named in the target's comment line "// seeds: <folder> [<folder>...]".
# Longest input: the target's "// max_len: N" line, else 131072 bytes, so
# that inputs reach the readers' line limits (65536 characters at most); the
# fuzzer lets its inputs grow to that ten times faster than by default, so
# that a run of a few million inputs gets there.
# An input that takes longer than 60 s counts as a hang.
# New inputs the fuzzer finds go to build-fuzz/corpus/<target> (not kept in git).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh <target> [runs]}
runs=${2:-1000000}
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
max_len=$(sed -n 's|^// max_len: *\([0-9]*\).*|\1|p' "fuzz/$target.cpp" | head -n 1)
exec "build-fuzz/$target" -artifact_prefix="build-fuzz/" -runs="$runs" -max_len="${max_len:-131072}" -len_control=10 -timeout=60 -print_final_stats=1 \
  "$corpus" "${seeds[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (plain, then sanitized).
set -euo pipefail
cd "$(dirname "$0")"

# The build (the compiler and CMake, libsodium, Qt with its translation tools,
# libqrencode); the tests (GoogleTest, Qt's own catalogues for the translated
# dialog buttons, iproute2 for the tests across network namespaces); the
# sanitized builds and the fuzz run (clang with its libFuzzer and sanitizer
# runtimes, lld). The benchmarks are not built here: bench/README.md says
# what they need.
./install_packages.sh build-essential cmake ninja-build pkg-config libsodium-dev qtbase5-dev qttools5-dev-tools \
  libqrencode-dev libgtest-dev qttranslations5-l10n iproute2 clang libclang-rt-14-dev lld

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Ninja keeps both cores busy across targets; a folder that another generator
# or compiler configured starts anew.
konfiguruj() {
  local folder=$1 kompilator
  kompilator=$(command -v "$2")
  shift 2
  if [ -f "$folder/CMakeCache.txt" ] && ! { grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt" &&
    grep -qx "CMAKE_CXX_COMPILER:FILEPATH=$kompilator" "$folder/CMakeCache.txt"; }; then
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
  fi
  cmake -G Ninja -S . -B "$folder" -DCMAKE_CXX_COMPILER="$kompilator" "$@"
}

# The programs as users build them: GCC.
konfiguruj build c++ -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" -DKB_BUILD_TESTS=ON -DKB_BUILD_BENCH=OFF
cmake --build build -j"$jobs"

# Test labels: plain, multiprocess (starts other programs), namespace (needs
# root for network namespaces; skipped without), slow (the 100,000-entry list
# flood), threads (the set run under ThreadSanitizer).

# The sanitized builds use clang and lld: on two cores they take little more
# than half the time GCC took, which leaves room for the window among them.
# The libraries, the node and the window under AddressSanitizer and
# UndefinedBehaviorSanitizer (line tables are all their reports need); the
# tests across network namespaces are left out. .lsan-suppressions: the
# screen Qt's offscreen platform never frees.
konfiguruj build-asan clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKB_SANITIZE=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DKB_BUILD_BENCH=OFF >/dev/null
# The threads of the network library, the node and the window (the window
# tests that start threads) under ThreadSanitizer; Qt itself is not
# instrumented: .tsan-suppressions. The list flood (slow) is left to the other
# builds: it adds no thread to check and takes most of a minute here.
konfiguruj build-tsan clang++ -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" -DKB_SANITIZE_THREAD=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DKB_BUILD_BENCH=OFF \
  >/dev/null
mkdir -p build-fuzz

# The sanitized builds and the short fuzz runs follow one another in the
# background, niced, while the tests run in the foreground, each set as soon as
# its build is there: the tests keep the processor they ask for (many of them
# wait on sockets and timers), and the builds take what is left. A step's
# marker file says it ended well.
rm -f build-asan/.zbudowane build-tsan/.zbudowane-biblioteki build-tsan/.zbudowane
lancuch() {
  cmake --build build-asan -j"$jobs" >build-asan/build.log 2>&1 && touch build-asan/.zbudowane || return 1
  # The fuzz targets build and run beside the thread checker's build: after
  # it, their runs outlasted the last tests.
  env KB_JOBS="$jobs" ./fuzz/run_short.sh build-fuzz >build-fuzz/run.log 2>&1 &
  local fuzz=$!
  # The libraries' and the node's thread tests run while the window's build.
  cmake --build build-tsan -j"$jobs" --target network_tests node_tests kettlebright-node actions_test_peer \
    >build-tsan/build.log 2>&1 && touch build-tsan/.zbudowane-biblioteki &&
    cmake --build build-tsan -j"$jobs" --target app_testy_watkow >>build-tsan/build.log 2>&1 &&
    touch build-tsan/.zbudowane
  local tsan=$?
  wait "$fuzz" && [ "$tsan" -eq 0 ]
}
(renice -n 19 "$BASHPID" >/dev/null && lancuch) &
tlo=$!
trap 'kill $tlo 2>/dev/null || true' EXIT
# Waits until the step of the marker $1 has ended well; shows its log $2 and
# stops when the chain ended without it.
czekaj() {
  until [ -e "$1" ]; do
    if ! kill -0 "$tlo" 2>/dev/null; then
      cat "$2"
      exit 1
    fi
    sleep 1
  done
}

ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

czekaj build-asan/.zbudowane build-asan/build.log
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/.lsan-suppressions:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600 -LE namespace

export TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/.tsan-suppressions"
czekaj build-tsan/.zbudowane-biblioteki build-tsan/build.log
ctest --test-dir build-tsan --output-on-failure -j"$jobs" --timeout 600 -L threads -LE 'namespace|slow' -E '^app\.'
czekaj build-tsan/.zbudowane build-tsan/build.log
ctest --test-dir build-tsan --output-on-failure -j"$jobs" --timeout 600 -L threads -R '^app\.'

# Every parser that reads peers' or other programs' text, fuzzed briefly
# (fuzz/README.md says how to run them longer), after the ThreadSanitizer build.
if ! wait $tlo; then
  cat build-fuzz/run.log
  exit 1
fi
grep '^==\|ran clean' build-fuzz/run.log

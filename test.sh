#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (plain, then sanitized).
set -euo pipefail
cd "$(dirname "$0")"

# The build (the compiler and CMake, libsodium, Qt with its translation tools,
# libqrencode); the tests (GoogleTest, Qt's own catalogues for the translated
# dialog buttons, iproute2 for the tests across network namespaces); the fuzz
# run (clang with its libFuzzer and sanitizer runtimes). The benchmarks are
# not built here: bench/README.md says what they need.
./install_packages.sh build-essential cmake pkg-config libsodium-dev qtbase5-dev qttools5-dev-tools libqrencode-dev \
  libgtest-dev qttranslations5-l10n iproute2 clang libclang-rt-14-dev

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Each stage's build runs beside the tests of the stage before, niced: the
# tests keep the processor they ask for (many of them wait on sockets and
# timers), and the build takes what is left.
w_tle() {
  local log=$1
  shift
  (nice -n 19 "$@" >"$log" 2>&1) &
}
czekaj() {
  if ! wait "$1"; then
    cat "$2"
    exit 1
  fi
}
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

cmake -S . -B build -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" -DKB_BUILD_TESTS=ON -DKB_BUILD_BENCH=OFF
cmake --build build -j"$jobs"

# Test labels: plain, multiprocess (starts other programs), namespace (needs
# root for network namespaces; skipped without), slow (the 100,000-entry list
# flood), threads (the set run under ThreadSanitizer).

# The libraries and the node under AddressSanitizer and
# UndefinedBehaviorSanitizer; the tests across network namespaces are left
# out. The window's tests pass under them too, but building them here would
# take a full run past 15 minutes on two cores; to run them:
#   cmake -S . -B build-asan-okno -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_BUILD_BENCH=OFF
#   cmake --build build-asan-okno -j2 && QT_QPA_PLATFORM=offscreen \
#     LSAN_OPTIONS=suppressions=$PWD/.lsan-suppressions ctest --test-dir build-asan-okno -R '^app\.'
# (.lsan-suppressions: the screen Qt's offscreen platform never frees).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_BUILD_APP=OFF -DKB_BUILD_BENCH=OFF
w_tle build-asan/build.log cmake --build build-asan -j"$jobs"
budowaAsan=$!

ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

# The threads of the network library, the node and the window (the window
# tests that start threads) under ThreadSanitizer; Qt itself is not
# instrumented: .tsan-suppressions. The list flood (slow) is left to the other
# builds: it adds no thread to check and takes most of a minute here.
okna=(test_engine_window test_actions_mining test_network_tab test_status_bar test_refresh test_sending test_actions_e2e)
czekaj $budowaAsan build-asan/build.log
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" -DKB_SANITIZE_THREAD=ON -DKB_BUILD_BENCH=OFF
w_tle build-tsan/build.log cmake --build build-tsan -j"$jobs" --target network_tests node_tests kettlebright-node \
  actions_test_peer "${okna[@]}"
budowaTsan=$!

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/.lsan-suppressions:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600 -LE namespace

# Every parser that reads peers' or other programs' text, fuzzed briefly
# (fuzz/README.md says how to run them longer), beside the last tests.
czekaj $budowaTsan build-tsan/build.log
mkdir -p build-fuzz
w_tle build-fuzz/run.log env KB_JOBS="$jobs" ./fuzz/run_short.sh build-fuzz
fuzz=$!

TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/.tsan-suppressions" \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" --timeout 600 -L threads -LE 'namespace|slow'

czekaj $fuzz build-fuzz/run.log
grep '^==\|ran clean' build-fuzz/run.log

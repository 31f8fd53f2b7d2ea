#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a short, fixed number of
# runs from a copy of its seed corpus, then replays the saved regressions.
# Usage: fuzz/run_short.sh [build dir]   (default: build-fuzz in the repository)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
budowa=$(realpath -m "${1:-$zrodla/build-fuzz}")

CC=clang CXX=clang++ cmake -S "$zrodla" -B "$budowa" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
  -DKB_FUZZ=ON -DKB_BUILD_APP=OFF -DKB_BUILD_BENCH=OFF >/dev/null
cmake --build "$budowa" --target fuzz -j"${KB_JOBS:-$(nproc)}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# target, runs, largest input in bytes
cele=(
  "fuzz_chain_text   15000 8192"
  "fuzz_frame        10000 8192"
  "fuzz_node_list    15000 4096"
  "fuzz_presence     25000  512"
  "fuzz_amount      300000   64"
  "fuzz_hex         150000  300"
  "fuzz_phrase       50000  512"
  "fuzz_wallet_file  75000  512"
)

nieudane=()
for opis in "${cele[@]}"; do
  read -r cel runs dlugosc <<<"$opis"
  praca="$budowa/fuzz-work/$cel"
  rm -rf "$praca"
  mkdir -p "$praca/korpus" "$praca/znaleziska"
  cp -r "$zrodla/fuzz/corpus/$cel/." "$praca/korpus/"
  echo "== $cel: $runs runs"
  if ! "$budowa/fuzz/$cel" -runs="$runs" -max_len="$dlugosc" -timeout=10 -rss_limit_mb=2048 \
        -seed="${KB_FUZZ_SEED:-1}" -close_fd_mask=1 -print_final_stats=1 \
        -artifact_prefix="$praca/znaleziska/" "$praca/korpus" 2>"$praca/log.txt"; then
    tail -n 60 "$praca/log.txt"
    nieudane+=("$cel")
    continue
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$praca/log.txt" || true
  regresje=("$zrodla/fuzz/regressions/$cel"/*)
  if [ -e "${regresje[0]}" ]; then
    if ! "$budowa/fuzz/$cel" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 "${regresje[@]}" \
          2>>"$praca/log.txt"; then
      tail -n 60 "$praca/log.txt"
      nieudane+=("$cel (regressions)")
    fi
  fi
done

if [ ${#nieudane[@]} -gt 0 ]; then
  echo "Fuzzing found problems in: ${nieudane[*]} (inputs under $budowa/fuzz-work/*/znaleziska/)"
  exit 1
fi
echo "All fuzz targets ran clean."

#!/usr/bin/env bash
# fuzz.sh [seconds per target] [extra libFuzzer options...]: builds the fuzz targets in a build of
# their own (clang, AddressSanitizer, UBSan, libFuzzer) and runs each for the given time
# (30 s by default), starting from the session fixtures and the bench seeds. Any crash, leak,
# sanitizer report or input that takes more than a second (-timeout=1: a slow input is a
# finding; the class report, which takes whole files at the decoder's caps, a minute) fails, leaving the input under build-fuzz/artifacts/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
shift || true
build="${ZV_FUZZ_BUILD:-$here/build-fuzz}"

if [ ! -f "$build/build.ninja" ]; then
    # shellcheck disable=SC2086  # extra configure options, split as words
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZV_FUZZ=ON \
        ${ZV_FUZZ_CMAKE_ARGS:-}
fi
cmake --build "$build" --parallel "$(nproc)" --target zv_fuzz_session_decoder zv_fuzz_bench_entries zv_fuzz_class_report

mkdir -p "$build/artifacts" "$build/corpus-session" "$build/corpus-bench" "$build/corpus-report"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
    local target="$1" corpus="$2"; shift 2
    "$build/fuzz/$target" "$corpus" "$@" -max_total_time="$seconds" -timeout="${timeout:-1}" -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 "${extra[@]}"
}
extra=("$@")
seeds=("$here/tests/data/sessions" "$here/tests/data/sessions/broken")
[ -d "$here/tests/data/sessions/fuzz" ] && seeds+=("$here/tests/data/sessions/fuzz")
run zv_fuzz_session_decoder "$build/corpus-session" "${seeds[@]}" -dict="$here/fuzz/session.dict" -max_len=4096
run zv_fuzz_bench_entries "$build/corpus-bench" "$here/fuzz/bench-seeds" -max_len=256
# The class report takes files as large as the decoder does (zv_KeyedUnarchiver's 32 MB), seeded
# with files that name their runs and analyses many times and a dictionary that reaches them.
cat "$here/fuzz/session.dict" "$here/fuzz/class-report.dict" > "$build/class-report.dict"
# A file at those caps is checked and reported in a fraction of a second natively, but the
# sanitizers and the coverage counters make that work some fifty times slower: the class report's
# slow-input limit is a minute (a finding is then still work far beyond the file's size).
timeout=60 run zv_fuzz_class_report "$build/corpus-report" "${seeds[@]}" "$here/tests/data/sessions/shared" \
    -dict="$build/class-report.dict" -max_len=$((32 << 20))

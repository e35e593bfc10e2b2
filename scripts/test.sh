#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite headless: once in a
# Release build (what packagers make), the web page in headless Chromium, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of the fuzz targets. Here, unlike in users'
# builds, every warning is an error.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"

# src/core must never include the GUI toolkit.
if grep -rnE '#\s*include\s*<Q' "$here/src/core" "$here/src/tool"; then
    echo "error: the core and the command-line tool must not include Qt" >&2
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt and fontconfig keep some allocations until exit; those are theirs, not ours.
export LSAN_OPTIONS=suppressions="$here/scripts/lsan.supp":print_suppressions=0

# The benchmarks are built here too (not run: their figures are docs/performance.md's), so that
# they keep compiling as the program changes.
ZV_BUILD_TYPE=Release bash "$here/scripts/build.sh" "$here/build-test" -DZV_WERROR=ON -DZV_BUILD_BENCHMARKS=ON
(cd "$here/build-test" && ctest --output-on-failure --timeout 300 -j "$(nproc)")

# The web page: the core compiled with emscripten into build-web/site, then the page's tests in
# the system's Chromium, headless, and the journey table's rows, a student's first hour, the file
# round trip, Spanish and the teacher's page in each of Chromium, Firefox ESR and WebKitGTK
# (tests/web; the packages at the versions of tests/web/package-lock.json; no browser is ever
# downloaded; WebKitGTK runs on an Xvfb of its own). ZV_SKIP_WEB=1 skips it.
if [ "${ZV_SKIP_WEB:-0}" != "1" ]; then
    web_start=$(date +%s)
    bash "$here/scripts/build-web.sh" -DZV_WERROR=ON
    (cd "$here/tests/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error &&
        node --test page.test.mjs journeys.test.mjs teacher.test.mjs serve.test.mjs site.test.mjs offline.test.mjs engines.test.mjs)
    echo "The web page was built and tested in $(( $(date +%s) - web_start )) s."
fi

if [ "${ZV_SKIP_SANITIZERS:-0}" != "1" ]; then
    ZV_BUILD_TYPE=Debug bash "$here/scripts/build.sh" "$here/build-asan" -DZV_SANITIZE=ON -DZV_WERROR=ON
    (cd "$here/build-asan" && ctest --output-on-failure --timeout 600 -j "$(nproc)")
fi

# A short run of each fuzz target (about a minute and a half in all), in a build of its own.
if [ "${ZV_SKIP_FUZZ:-0}" != "1" ]; then
    ZV_FUZZ_BUILD="$here/build-fuzz" ZV_FUZZ_CMAKE_ARGS=-DZV_WERROR=ON bash "$here/scripts/fuzz.sh" 30
fi

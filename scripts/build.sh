#!/usr/bin/env bash
# build.sh <build-dir> [cmake options...]: configures and builds. A new build is configured with
# the build type ZV_BUILD_TYPE (RelWithDebInfo by default) and the options; an existing one is
# configured again only when a build type or options are given that differ from the last ones,
# so that they take effect there too.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# The compiler cache keys on paths relative to the checkout, so that a second checkout (a fresh
# clone, another working tree) reuses what the first one compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
dir="$1"; shift
wanted="${ZV_BUILD_TYPE:-RelWithDebInfo} $*"
if [ ! -f "$dir/build.ninja" ] ||
    { [ -n "${ZV_BUILD_TYPE:-}" ] || [ $# -gt 0 ]; } && [ "$(cat "$dir/zv-configured-with" 2>/dev/null)" != "$wanted" ]; then
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${ZV_BUILD_TYPE:-RelWithDebInfo}" "$@"
    printf '%s\n' "$wanted" > "$dir/zv-configured-with"
fi
cmake --build "$dir" --parallel "$(nproc)"

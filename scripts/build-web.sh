#!/usr/bin/env bash
# Builds the web page: the core and src/web with emscripten into build-web, then the folder
# build-web/site, ready to copy to any web server, and the same page as one file,
# build-web/zymvera.html, to open from a disk.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${ZV_WEB_BUILD:-$here/build-web}"
# The compiler cache keys on paths relative to the checkout, as in scripts/build.sh.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# emscripten's tools are node programs that need Debian's node modules, wherever the node that
# comes first on the PATH was installed from.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f "$dir/build.ninja" ]; then
    emcmake cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_WEB=ON "$@"
fi
cmake --build "$dir" --target zymvera_web zymvera_teacher_web --parallel "$(nproc)"
# The packages the pages hold (scripts/web/package-lock.json), once.
if [ ! -d "$here/scripts/web/node_modules/fflate" ]; then
    (cd "$here/scripts/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
node "$here/scripts/web/make-site.mjs" "$here" "$dir/src/web" "$dir/site" \
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf

#!/usr/bin/env bash
# Installs what is missing, builds Zymvera and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$here/build" -DZV_BUILD_TESTS=OFF
exec "$here/build/src/app/zymvera" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the web page into build-web/site (the folder to copy to any
# web server) and serves it on this computer at http://127.0.0.1:8023/ until Ctrl+C.
# ZV_WEB_PORT chooses another port.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build-web.sh"
exec node "$here/scripts/web/serve.mjs" "$here/build-web/site" "${ZV_WEB_PORT:-8023}"

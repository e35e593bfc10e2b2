#!/usr/bin/env bash
# package.sh [build-dir]: builds Zymvera in Release (in build-package/ unless told otherwise)
# and makes the Debian package there with CPack. Prints the package's path on the last line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$here/build-package}"
bash "$here/scripts/setup.sh"
ZV_BUILD_TYPE=Release bash "$here/scripts/build.sh" "$dir" -DZV_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
(cd "$dir" && cpack -G DEB >/dev/null)
package="$(ls -t "$dir"/zymvera_*.deb | head -n 1)"
dpkg-deb --info "$package" | sed -n '/Package:/,$p'
echo "$package"

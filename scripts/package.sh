#!/usr/bin/env bash
# package.sh [build-dir]: builds Zymvera in Release (in build-package/ unless told otherwise)
# and makes the Debian packages there with CPack: zymvera (the program, for students) and
# zymvera-teacher (zymvera-tool). Prints the two packages' paths on the last two lines, the
# student's first.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$here/build-package}"
bash "$here/scripts/setup.sh"
ZV_BUILD_TYPE=Release bash "$here/scripts/build.sh" "$dir" -DZV_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
(cd "$dir" && cpack -G DEB >/dev/null)
package="$(ls -t "$dir"/zymvera_*.deb | head -n 1)"
teacher="$(ls -t "$dir"/zymvera-teacher_*.deb | head -n 1)"
for p in "$package" "$teacher"; do
    dpkg-deb --info "$p" | sed -n '/Package:/,$p'
    dpkg-deb --contents "$p" | awk '{print "    " $NF}' | grep -v '/$'
done
echo "$package"
echo "$teacher"

#!/usr/bin/env bash
# Installs what Zymvera needs to build, run and test on Debian 12. Safe to run again:
# it installs only what is missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build ccache pkg-config
    qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    libplist-dev libgtest-dev libgmock-dev libbenchmark-dev
    libzip-dev   # the teachers' tool reads the platforms' zips of all submissions
    fonts-urw-base35 fonts-liberation fontconfig locales
    qt6-translations-l10n   # Qt's own Spanish texts, which the language tests look for
    # The interop tests of session files, against GNUstep's keyed archiver.
    gobjc gnustep-make libgnustep-base-dev
    # The Debian package (scripts/package.sh).
    dpkg-dev file
    tidy   # the tests check the printed reports with it
    libxml2-dev   # the tool's tests read the class report with a strict XML parser
    clang libclang-rt-dev   # the fuzz targets (libFuzzer and the sanitizers' runtimes)
    # The screen-reader test: its own X server, session bus and accessibility bus.
    xvfb xauth xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
    # The web page: the core compiled to WebAssembly, and the browsers its tests run in: Chromium,
    # Firefox ESR, and WebKitGTK (Safari's engine) through its WebDriver server and MiniBrowser,
    # which runs on its own Xvfb.
    emscripten chromium firefox-esr webkit2gtk-driver
    zopfli   # the pictures of the one-file page, made smaller without changing a pixel
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# npm for the browser tests' two packages (package-lock.json); a node from elsewhere that brings
# its own npm is kept as it is.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, for the tests that check numbers never follow the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen >/dev/null
fi

# The web build's own package (scripts/web/package-lock.json): fflate, the zip writer that the
# teacher's page holds inside itself.
(cd "$(dirname "$0")/web" && npm ci --no-audit --no-fund --loglevel=error)

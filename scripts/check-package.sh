#!/usr/bin/env bash
# check-package.sh [zymvera.deb zymvera-teacher.deb]: installs the student's package on this
# machine with apt, checks that the program answers and starts, that the desktop knows its menu
# entry, icon and file type, and that no teacher's tool came with it; then the teachers'
# package, whose zymvera-tool must answer; then purges both and checks that nothing of them is
# left. Without arguments it makes the packages first (scripts/package.sh). Needs root (or sudo); changes the system while it runs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@"
}
failures=0
check() { # check <what> <command...>
    local what="$1"; shift
    if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

if [ $# -ge 2 ]; then
    package="$(realpath "$1")"
    teacher="$(realpath "$2")"
else
    made="$(bash "$here/scripts/package.sh" | tail -n 2)"
    package="$(head -n 1 <<<"$made")"
    teacher="$(tail -n 1 <<<"$made")"
fi
echo "Checking $package and $teacher"

# The desktop's own checkers: validation of the menu entry, and the file-type queries.
tools=()
for t in desktop-file-utils xdg-utils libfile-mimeinfo-perl; do
    dpkg-query -W -f='${Status}' "$t" 2>/dev/null | grep -q "install ok installed" || tools+=("$t")
done
if [ "${#tools[@]}" -gt 0 ]; then
    apt_get update
    apt_get install --no-install-recommends "${tools[@]}" >/dev/null
fi

for name in zymvera-teacher zymvera; do
    if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "installed"; then
        echo "A $name package is installed already: purging it first."
        apt_get purge "$name" >/dev/null
    fi
done
mapfile -t files < <(for p in "$package" "$teacher"; do
    dpkg-deb --fsys-tarfile "$p" | tar -t | sed -e 's|^\./|/|' | grep -v '/$'
done)

apt_get install "$package" >/dev/null
# Whatever happens below, the machine is left without the packages.
trap 'apt_get purge zymvera-teacher zymvera >/dev/null 2>&1 || true' EXIT
check "installed with apt" bash -c 'dpkg-query -W -f="\${Status}" zymvera | grep -q "install ok installed"'
check "no teacher's tool in the student's package" bash -c '! command -v zymvera-tool >/dev/null'

# No display at all: --version must still answer.
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM zymvera --version 2>&1 || true)"
check "zymvera --version prints \"$version\"" grep -qx "Zymvera [0-9][0-9.]*" <<<"$version"

# Started offscreen, the program shows its opening panel and waits for the student; still
# running after a few seconds means it got that far.
started() {
    local status=0 log
    log="$(mktemp)"
    QT_QPA_PLATFORM=offscreen timeout 5 zymvera "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 124 ] || grep -qi "could not\|error" "$log"; then
        echo "      status $status:"; sed 's/^/      /' "$log"; rm -f "$log"; return 1
    fi
    rm -f "$log"
}
check "zymvera starts offscreen" started
check "zymvera starts offscreen with a session file named" started /nonexistent/lab.zvb_mac

entry=/usr/share/applications/zymvera.desktop
check "desktop entry valid (desktop-file-validate)" desktop-file-validate "$entry"
check "desktop entry passes the file and declares the type" \
    bash -c "grep -qx 'Exec=zymvera %f' $entry && grep -q '^MimeType=.*application/x-zymvera-session;' $entry"
# The menu entry's own command line, as a file manager runs it for a file double-clicked.
started_from_entry() {
    local words=() status=0
    read -ra words <<<"$(sed -n 's/^Exec=//p' "$entry")"
    words=("${words[@]/\%f//tmp/lab.zvb_mac}")
    QT_QPA_PLATFORM=offscreen timeout 5 "${words[@]}" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ]
}
check "the menu entry's command starts zymvera with the file" started_from_entry
for size in 16 22 24 32 48 64 128 256; do
    check "icon ${size}x${size}" test -s "/usr/share/icons/hicolor/${size}x${size}/apps/zymvera.png"
done
check "icon scalable" test -s /usr/share/icons/hicolor/scalable/apps/zymvera.svg
check "string tables installed" bash -c 'ls /usr/share/zymvera/translations/zymvera_en.qm >/dev/null'

session_dir="$(mktemp -d)"
printf 'bplist00' >"$session_dir/Week 1.zvb_mac"
check "MIME database knows *.zvb_mac" grep -q ':application/x-zymvera-session:\*\.zvb_mac' /usr/share/mime/globs2
type="$(xdg-mime query filetype "$session_dir/Week 1.zvb_mac" 2>/dev/null || true)"
check "xdg-mime: a .zvb_mac file is $type" test "$type" = application/x-zymvera-session
handler="$(xdg-mime query default application/x-zymvera-session 2>/dev/null || true)"
check "xdg-mime: sessions open with ${handler:-nothing}" test "$handler" = zymvera.desktop
rm -rf "$session_dir"

apt_get install "$teacher" >/dev/null
check "teachers' package installed with apt" \
    bash -c 'dpkg-query -W -f="\${Status}" zymvera-teacher | grep -q "install ok installed"'
check "zymvera-tool answers --help" bash -c 'zymvera-tool --help >/dev/null'
check "zymvera-tool key answers" bash -c 'zymvera-tool key DH/37-141-102 | grep -q "Km"'

apt_get purge zymvera-teacher zymvera >/dev/null
trap - EXIT
check "purged" bash -c '! dpkg-query -W -f="\${Status}" zymvera zymvera-teacher 2>/dev/null | grep -q installed'
left=()
for f in "${files[@]}"; do [ -e "$f" ] && left+=("$f"); done
check "no file of the package left (${#files[@]} files)" test "${#left[@]}" -eq 0
[ "${#left[@]}" -eq 0 ] || printf '      left: %s\n' "${left[@]}"
check "MIME database forgot *.zvb_mac" bash -c '! grep -q zvb_mac /usr/share/mime/globs2'
check "menu caches forgot zymvera" \
    bash -c '! grep -qs zymvera /usr/share/applications/mimeinfo.cache'

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "All package checks passed"

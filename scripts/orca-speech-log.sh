#!/usr/bin/env bash
# orca-speech-log.sh ZYMVERA [LOG]: by hand, not in CI. Runs Orca (Debian's orca package) with
# speech-dispatcher and its espeak-ng module on a display, session bus and accessibility bus of
# its own, drives the screen-reader journey of tests/a11y with a pause after each announcement,
# keeps Orca's debug log (default /tmp/zymvera-orca.log) and prints its SPEECH OUTPUT lines.
# Needs: apt-get install orca speech-dispatcher-espeak-ng xvfb dbus at-spi2-core python3-pyatspi xdotool
# The sound goes to ALSA's null device, so it works without a sound card.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
zymvera="$(realpath "$1")"; log="$(realpath -m "${2:-/tmp/zymvera-orca.log}")"
work="$(mktemp -d /tmp/zv-orca-XXXXXX)"; pids=()
# shellcheck disable=SC2317  # called by the trap
stop() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap stop EXIT
export HOME="$work" XDG_RUNTIME_DIR="$work"; chmod 700 "$work"
mkdir -p "$HOME/.config/speech-dispatcher"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nLogLevel 1\n' > "$HOME/.config/speech-dispatcher/speechd.conf"
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=:77; sleep 1
DBUS_SESSION_BUS_ADDRESS="$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/dbus.pid" | head -1)"
export DBUS_SESSION_BUS_ADDRESS; pids+=("$(cat "$work/dbus.pid")")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
sleep 2
speech-dispatcher --spawn 2>/dev/null || echo "speech-dispatcher did not start" >&2
# Orca's debug file, written line by line so that nothing is lost when Orca is stopped.
/usr/bin/python3 -c "import builtins, runpy, sys
_open = builtins.open
def _lines(f, mode='r', *a, **k):
    if 'b' not in mode and not a and 'buffering' not in k: k['buffering'] = 1
    return _open(f, mode, *a, **k)
builtins.open = _lines
sys.argv = ['orca', '--replace', '--debug-file', '$log']
runpy.run_path('/usr/bin/orca', run_name='__main__')" >/dev/null 2>&1 & pids+=($!)
sleep 8
# The program's first start under a freshly started Orca has been seen not to open its window in
# time; a second start in the same session does, hence two tries.
for _ in 1 2; do
    status=0
    ZV_A11Y_PAUSE=2 /usr/bin/python3 "$here/tests/a11y/screen_reader_journey.py" --child "$zymvera" || status=$?
    [ "$status" = 0 ] && break
done
pkill -F "$work/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true
grep -a "SPEECH OUTPUT" "$log" || true
exit "$status"

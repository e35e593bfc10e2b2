#!/usr/bin/env python3
"""Times the program's start against a bare Qt Widgets program showing a message box.

Usage: benchmarks/first_panel.py <build-dir> [starts]
Both programs are started `starts` times (15 by default), alternately, on Qt's offscreen
platform, each with ZV_EXIT_WHEN_SHOWN set so that it ends as soon as its first window has been
painted; the wall time from launch to exit is the time to the first window. Prints the median
of each and their ratio (the goal is 1.5 or less). The build needs -DZV_BUILD_BENCHMARKS=ON.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start_time(command, env):
    # No timeout: waiting with one makes Python poll the child with growing sleeps, which
    # would add up to tens of milliseconds to a start.
    began = time.perf_counter()
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - began


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    program = [f"{build}/src/app/zymvera"]
    bare = [f"{build}/benchmarks/zv_BareMessageBox"]
    with tempfile.TemporaryDirectory() as home:
        # A home of its own, so that the starts neither read nor leave a student's settings.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZV_EXIT_WHEN_SHOWN="1", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local/share"))
        # One start of each first, so that both find their libraries in the page cache.
        start_time(program, env)
        start_time(bare, env)
        ours, theirs = [], []
        for _ in range(starts):
            ours.append(start_time(program, env))
            theirs.append(start_time(bare, env))
    a, b = statistics.median(ours), statistics.median(theirs)
    print(f"Zymvera, launch to first panel:      {a * 1e3:8.1f} ms (median of {starts})")
    print(f"Bare Qt program, launch to message box: {b * 1e3:8.1f} ms")
    print(f"Ratio {a / b:.2f}, goal <= 1.5: {'met' if a / b <= 1.5 else 'MISSED'}")


if __name__ == "__main__":
    main()

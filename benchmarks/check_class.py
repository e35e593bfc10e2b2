#!/usr/bin/env python3
"""Times "zymvera-tool check" over a whole class: 300 students' files of 50 runs each.

Usage: benchmarks/check_class.py <build-dir> [students]
Makes a class with "zymvera-tool assign" (a fixed seed), fills every file with 50 runs and
three kinetic analyses (zv_FillClassFiles), then runs "check --key" over all the files, as text,
as CSV and as the HTML class report (--html), and prints the CPU time (user + system) each took; the goal is under 2 s.
The build needs -DZV_BUILD_BENCHMARKS=ON.
"""
import glob
import os
import resource
import subprocess
import sys
import tempfile


def cpu_of(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    students = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    tool = f"{build}/src/tool/zymvera-tool"
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([tool, "assign", "--group", "DH", "--count", str(students), "--seed", "14",
                        "--out", folder], check=True, stdout=subprocess.DEVNULL)
        files = sorted(glob.glob(os.path.join(folder, "*.zvb_mac")))
        subprocess.run([f"{build}/benchmarks/zv_FillClassFiles", *files], check=True)
        key = os.path.join(folder, "key.csv")
        size = sum(os.path.getsize(f) for f in files)
        print(f"{len(files)} files of 50 runs, {size / 1e6:.2f} MB")
        report = os.path.join(folder, "report.html")
        for name, extra in (("report", []), ("CSV", ["--csv"]), ("HTML class report", ["--html", report])):
            best = min(cpu_of([tool, "check", *files, "--key", key, *extra]) for _ in range(3))
            print(f"check ({name}): {best:.3f} s of CPU, goal < 2 s: {'met' if best < 2 else 'MISSED'}")


if __name__ == "__main__":
    main()

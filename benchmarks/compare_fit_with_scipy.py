#!/usr/bin/env python3
"""Times the 20-point kinetic fit against SciPy's curve_fit on the same data, on this machine.

Usage: compare_fit_with_scipy.py <build-dir> [repetitions]
Runs zv_KineticFitBench (KineticFit/20) from the build and curve_fit on the same 20 points,
each repeated, and prints the fastest time of each and their ratio (the goal is 50 or more).
SciPy is not a dependency of the program: without it the script says so and stops.
"""
import json
import subprocess
import sys
import timeit

try:
    import numpy as np
    from scipy.optimize import curve_fit
except ImportError:
    print("SciPy is not installed (Debian: python3-scipy); nothing to compare.")
    sys.exit(0)


def points(n):
    # The benchmark's points, in single precision as the program holds them.
    s = [np.float32(10.0) * np.float32(k) / np.float32(n) for k in range(1, n + 1)]
    v = [np.float32(2.0) * x / (np.float32(0.5) + x) * (np.float32(1.0) + np.float32(0.02) * np.float32(k % 5 - 2))
         for k, x in zip(range(1, n + 1), s)]
    return np.array(s, dtype=np.float64), np.array(v, dtype=np.float64)


def michaelis_menten(s, km, vmax):
    return vmax * s / (km + s)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    s, v = points(20)
    # curve_fit from the same start the program's fit takes (a rough Km and Vmax).
    start = (float(np.median(s)), float(v.max()))
    km, vmax = curve_fit(michaelis_menten, s, v, p0=start)[0]
    timer = timeit.Timer(lambda: curve_fit(michaelis_menten, s, v, p0=start))
    loops, _ = timer.autorange()
    scipy_seconds = min(timer.repeat(repeat=repetitions, number=loops)) / loops

    out = subprocess.run([f"{build}/benchmarks/zv_KineticFitBench", "--benchmark_filter=^KineticFit/20$",
                          f"--benchmark_repetitions={repetitions}", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    ours_seconds = min(b["real_time"] for b in runs) * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[runs[0]["time_unit"]]

    print(f"curve_fit: Km {km:.4f}, Vmax {vmax:.4f}; fastest of {repetitions}: {scipy_seconds * 1e6:.1f} µs")
    print(f"zymvera:   fastest of {repetitions}: {ours_seconds * 1e6:.2f} µs")
    print(f"ratio: {scipy_seconds / ours_seconds:.0f}x (goal: at least 50x)")


if __name__ == "__main__":
    main()

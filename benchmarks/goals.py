#!/usr/bin/env python3
"""Runs the benchmarks of the performance goals and prints each figure against its goal.

Usage: benchmarks/goals.py <build-dir> [repetitions]
The build must be configured with -DZV_BUILD_BENCHMARKS=ON (Release or RelWithDebInfo). Each
benchmark is repeated (5 times by default) and the fastest repetition is taken: the machine is
shared, and the fastest run is the one least disturbed by others.
"""
import json
import subprocess
import sys


def fastest(build, binary, repetitions, extra=()):
    out = subprocess.run([f"{build}/benchmarks/{binary}", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_format=json", *extra], check=True, capture_output=True, text=True).stdout
    best = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        if b.get("error_occurred"):
            print(f"  {b['run_name']}: {b.get('error_message')}")
            continue
        seconds = b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        name = b["run_name"]
        if name not in best or seconds < best[name]["seconds"]:
            best[name] = {"seconds": seconds, **{k: v for k, v in b.items()
                                                 if k in ("bytes", "bytes_per_run", "fit_iterations", "frames")}}
    return best


def show(name, seconds):
    return f"{name:<34} {seconds * 1e3:10.3f} ms"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    results = {}
    for binary in ("zv_SessionScalingBench", "zv_ListsBench", "zv_SelectionBench", "zv_KineticFitBench", "zv_QtBench",
                   "zv_ClassCheckBench"):
        results.update(fastest(build, binary, reps))
    for name, r in sorted(results.items()):
        print(show(name, r["seconds"]) + "".join(f"  {k}={v:.0f}" for k, v in r.items() if k != "seconds"))

    print("\nLinear scaling, time(100k) / time(10k), goal <= 12:")
    for base in ("Save", "Load", "ClipboardText", "HTMLReport", "Highlighting", "RunListModelFill",
                 "TraceLayerDrawing", "KineticsPlotDrawing"):
        a, b = results.get(f"{base}/10000"), results.get(f"{base}/100000")
        if a and b:
            ratio = b["seconds"] / a["seconds"]
            print(f"  {base:<24} {ratio:6.2f}  {'met' if ratio <= 12 else 'MISSED'}")

    print("\nNear the floor, 100k runs, goal <= 2:")
    for ours, floor in (("Load", "LibplistParse"), ("Save", "LibplistWrite")):
        a, b = results.get(f"{ours}/100000"), results.get(f"{floor}/100000")
        if a and b:
            ratio = a["seconds"] / b["seconds"]
            print(f"  {ours} / {floor:<16} {ratio:6.2f}  {'met' if ratio <= 2 else 'MISSED'}")

    memory = results.get("ResidentMemoryPerLoadedRun/100000/iterations:1")
    if memory and "bytes_per_run" in memory:
        per_run = memory["bytes_per_run"]
        print(f"\nResident memory per loaded run (100k): {per_run:.0f} bytes, goal <= 150: "
              f"{'met' if per_run <= 150 else 'MISSED'}")

    print("\nThe fit, cost per point and step (goal: about constant):")
    for n in (5, 20, 100, 1000, 4096):
        r, f = results.get(f"MMKinetics/{n}"), results.get(f"KineticFit/{n}")
        if r and f:
            steps = f.get("fit_iterations", 0) or 1
            print(f"  MMKinetics/{n:<5} {r['seconds'] * 1e6:10.2f} us  {steps:4.0f} steps  "
                  f"{r['seconds'] * 1e9 / n / steps:8.1f} ns per point and step")

    print("\nThe class check of one file at the decoder's caps (60,000 runs and analyses), goal < 1 s:")
    for name in ("CheckAtTheCaps/volume_each:0", "CheckAtTheCaps/volume_each:1"):
        r = results.get(name)
        if r:
            print(f"  {name:<32} {r['seconds'] * 1e3:8.1f} ms  {'met' if r['seconds'] < 1 else 'MISSED'}")

    print("\nThe windows (offscreen):")
    paint = results.get("BenchGraphPaint")
    if paint:
        print(f"  One paint of the bench graph during a trace: {paint['seconds'] * 1e3:.3f} ms, goal < 2 ms: "
              f"{'met' if paint['seconds'] < 2e-3 else 'MISSED'}")
    frames = results.get("TraceAnimationFrames/iterations:1")
    if frames and "frames" in frames:
        print(f"  Frames painted in the 2 s trace: {frames['frames']:.0f}, goal >= 50: "
              f"{'met' if frames['frames'] >= 50 else 'MISSED'}")


if __name__ == "__main__":
    main()

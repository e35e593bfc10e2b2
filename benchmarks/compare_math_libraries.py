#!/usr/bin/env python3
"""The desktop's C library (glibc) beside the web page's (emscripten's musl), on the same inputs.

Runs benchmarks/studies/zv_MathLibraryStudy natively (from a build with the benchmarks) and,
compiled with em++ against the web build's core, under node; then compares the two outputs
line by line: for each function, how many results differ and by how many units in the last
place at most; for the whole outcomes (rates, fits, texts, saved files), how many differ.
Not run by CI (a minute or two). The figures are in docs/performance.md.

Usage: python3 benchmarks/compare_math_libraries.py [build-bench] [build-web] [samples] [seeds]
"""
import collections
import os
import shutil
import struct
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
bench_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build-bench')
web_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, 'build-web')
samples = sys.argv[3] if len(sys.argv) > 3 else '100000'
seeds = sys.argv[4] if len(sys.argv) > 4 else '2000'

native = os.path.join(bench_dir, 'benchmarks', 'zv_MathLibraryStudy')
core = os.path.join(web_dir, 'src', 'core', 'libzymvera_core.a')
for needed in (native, core):
    if not os.path.exists(needed):
        sys.exit(f'{needed} is missing: build the benchmarks and the web page first (docs/performance.md)')


def ordered(b, width):
    """The IEEE bits as a number that counts the representable values in order."""
    sign = 1 << (width - 1)
    return -(b & (sign - 1)) if b & sign else b


def ulps(a, b):
    width = 4 * len(a)
    return abs(ordered(int(a, 16), width) - ordered(int(b, 16), width))


def value(h):
    return struct.unpack('>d' if len(h) == 16 else '>f', bytes.fromhex(h))[0]


with tempfile.TemporaryDirectory() as tmp:
    env = dict(os.environ, NODE_PATH='/usr/share/nodejs' + (':' + os.environ['NODE_PATH']
                                                           if os.environ.get('NODE_PATH') else ''))
    js = os.path.join(tmp, 'study.js')
    subprocess.run(['em++', '-std=c++20', '-O3', '-fexceptions', '-ffp-contract=off', '-I', os.path.join(root, 'src', 'core'),
                    os.path.join(root, 'benchmarks', 'studies', 'zv_MathLibraryStudy.cpp'), core, '-o', js,
                    '-sENVIRONMENT=node', '-sNODERAWFS=1', '-sSINGLE_FILE=1', '-sALLOW_MEMORY_GROWTH=1'],
                   check=True, env=env)
    node = shutil.which('node') or '/usr/bin/node'
    ours = subprocess.run([native, samples, seeds], check=True, capture_output=True, text=True).stdout.splitlines()
    theirs = subprocess.run([node, js, samples, seeds], check=True, capture_output=True, text=True,
                            env=env).stdout.splitlines()

if len(ours) != len(theirs):
    sys.exit(f'the two programs wrote {len(ours)} and {len(theirs)} lines')

counts = collections.Counter()
differ = collections.Counter()
worst = {}
examples = collections.defaultdict(list)
for a, b in zip(ours, theirs):
    name, key, *ra = a.split(' ')
    name_b, key_b, *rb = b.split(' ')
    if (name, key) != (name_b, key_b):
        sys.exit(f'the inputs differ: {a!r} against {b!r}')
    counts[name] += 1
    if ra == rb:
        continue
    differ[name] += 1
    if len(examples[name]) < 3:
        examples[name].append((key, ra, rb))
    if name in ('rate', 'fit', 'text', 'file') or name.startswith('printf'):
        continue
    d = ulps(ra[0], rb[0])
    worst[name] = max(worst.get(name, 0), d)

print(f'{"what":<16} {"results":>9} {"differ":>7} {"max ulp":>8}')
for name in counts:
    print(f'{name:<16} {counts[name]:>9} {differ[name]:>7} {worst.get(name, "") if differ[name] else 0!s:>8}')
for name, cases in examples.items():
    for key, ra, rb in cases:
        shown = ' '.join(ra) if name in ('text', 'file') or name.startswith('printf') else \
            ', '.join(f'{value(x)!r}' for x in ra)
        shown_b = ' '.join(rb) if name in ('text', 'file') or name.startswith('printf') else \
            ', '.join(f'{value(x)!r}' for x in rb)
        inp = key if name in ('rate', 'fit', 'text', 'file') or len(key) not in (8, 16) else repr(value(key))
        print(f'  {name} {inp}: glibc {shown}, musl {shown_b}')

#!/usr/bin/env python3
"""Works out, independently of the program's C++, the values that the assay tests pin:
the first uniform and normal deviates of the noise generator from seed -1, and measured
rates for enzymes with known constants. Every 32-bit rounding is made explicitly.

    python3 tests/core/reference/zv_hand_values.py
"""
import math
import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


M1, A1, C1 = 259200, 7141, 54773
M2, A2, C2 = 134456, 8121, 28411
M3, A3, C3 = 243000, 4561, 51349
state = dict(filled=False, ix1=0, ix2=0, ix3=0, r=[0.0] * 98, waiting=None)


def uniform(seed):
    s = state
    if seed[0] < 0 or not s['filled']:
        s['filled'] = True
        ix1 = int(math.fmod(C1 - seed[0], M1))
        ix1 = (A1 * ix1 + C1) % M1
        ix2 = ix1 % M2
        ix1 = (A1 * ix1 + C1) % M1
        s['ix3'] = ix1 % M3
        for j in range(1, 98):
            ix1 = (A1 * ix1 + C1) % M1
            ix2 = (A2 * ix2 + C2) % M2
            s['r'][j] = f32((ix1 + ix2 / M2) / M1)
        s['ix1'], s['ix2'] = ix1, ix2
        seed[0] = 1
    s['ix1'] = (A1 * s['ix1'] + C1) % M1
    s['ix2'] = (A2 * s['ix2'] + C2) % M2
    s['ix3'] = (A3 * s['ix3'] + C3) % M3
    j = 1 + (97 * s['ix3']) // M3
    out = s['r'][j]
    s['r'][j] = f32((s['ix1'] + s['ix2'] / M2) / M1)
    return out


def normal(seed):
    if state['waiting'] is not None:
        g, state['waiting'] = state['waiting'], None
        return g
    while True:
        x = f32(2.0 * uniform(seed) - 1.0)
        y = f32(2.0 * uniform(seed) - 1.0)
        rsq = f32(f32(x * x) + f32(y * y))
        if 0.0 < rsq < 1.0:
            break
    fac = f32(math.sqrt(-2.0 * math.log(rsq) / rsq))
    state['waiting'] = f32(x * fac)
    return f32(y * fac)


KN = [2.0, 1.0, 0.6, 0.5, 0.3, 0.1, 0.05, 0.02, 0.01, 0.001]
KA = [4.3, 5.8, 6.0, 6.2, 6.5]
KB = [7.7, 7.9, 8.0, 8.5, 9.0]
MOD = [1.04, 1.02, 1.00, 0.98, 0.96]


def rate(ref, V, P, S, I, g):
    """The rate measured, to four decimals, for enzyme `ref` (e.g. "DH/37-141-102")."""
    d = [int(c) if c.isdigit() else None for c in ref]
    Kn, Ka, Kb, mod = f32(KN[d[3]]), f32(KA[d[6]]), f32(KB[d[7]]), f32(MOD[d[8]])
    m, n, p = d[10], d[11], d[12]
    V, P, S, I = f32(V), f32(P), f32(S), f32(I)

    def tenth(x):
        return f32(10.0 ** (-x) / 1000.0)

    h = f32(tenth(P) / tenth(Ka))
    k = f32(tenth(Kb) / tenth(P))
    Ki = f32(1.5 * Kn)
    fK = 1.0 if p in (0, 2) else 0.0
    fV = 1.0 if p in (1, 2) else 0.0
    Kapp = f32(f32(Kn * f32(1.0 + f32(f32(fK * I) / Ki))) * f32(f32(1.0 + f32((1 - m) * h)) + f32((1 - n) * k)))
    den = f32(f32(1.0 + f32(f32(fV * I) / Ki)) * f32(f32(1.0 + f32(m * h)) + f32(n * k)))
    Vapp = f32(mod * 0.25 * V / den)
    w = f32(f32(Vapp * S) / f32(Kapp + S))
    return '%0.4f' % f32(w * f32(1.0 + 0.03 * g))


if __name__ == '__main__':
    seed = [-1]
    print('uniforms:', ['%.9g' % uniform(seed) for _ in range(4)])
    state.update(filled=False, waiting=None)
    seed = [-1]
    deviates = [normal(seed) for _ in range(10)]
    print('normals: ', ['%.9g' % g for g in deviates])
    for ref, V, P, S, I, k in [("DH/37-141-000", 40, 7, 1.5, 0.25, 0), ("DH/37-141-102", 40, 7, 1.5, 0.25, 0),
                               ("DH/37-141-102", 7.5, 7, 1, 0, 0), ("HY/10-042-000", 42.2644, 7, 50, 0, 0),
                               ("PR/00-000-000", 40, 7, 1.5, 0, 0)]:
        print(ref, V, P, S, I, 'deviate', k + 1, '->', rate(ref, V, P, S, I, deviates[k]))

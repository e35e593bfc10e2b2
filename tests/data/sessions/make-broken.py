#!/usr/bin/env python3
"""Writes the broken session files of tests/data/sessions/broken, each named by what is wrong.

Run it from anywhere: python3 tests/data/sessions/make-broken.py
Every file starts from the same well-formed session (built here from the record keys, as a
keyed archive) and breaks one thing. The session-file tests hold the message each must give.
"""
import copy
import math
import os
import plistlib
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "broken")
UID = plistlib.UID


class Archive:
    """A keyed archive built by hand: $objects and the class dictionaries."""

    def __init__(self):
        self.objects = ["$null"]
        self.classes = {}

    def add(self, obj):
        self.objects.append(obj)
        return UID(len(self.objects) - 1)

    def cls(self, name):
        if name not in self.classes:
            self.classes[name] = self.add({"$classes": [name, "NSObject"], "$classname": name})
        return self.classes[name]

    def obj(self, name, fields):
        d = {k: self.add(v) for k, v in fields.items()}
        d["$class"] = self.cls(name)
        return self.add(d)

    def array(self, uids, name="NSArray"):
        return self.add({"NS.objects": list(uids), "$class": self.cls(name)})

    def top(self, root):
        return {"$version": 100000, "$archiver": "NSKeyedArchiver", "$top": {"root": root},
                "$objects": self.objects}


ENZYME = {"ID": 342, "ref": "DH/37-141-102", "name": "dehydrogenase", "mod": 1.02, "Vn": 0.043, "Kn": 0.5,
          "Ka": 5.8, "Kb": 9.0, "m": 1, "n": 0, "p": 2}
FLAGS = {"bEnzSel": 1, "bHelp": 0, "nResults": 3, "nPrecisions": 0, "nKinetics": 0, "nPHProfiles": 0, "todNow": 2}
RUNS = [{"n": 1, "vol": 10.0, "pH": 7.0, "i": 0.0, "s": 1.0, "v": 0.25, "sel": 0},
        {"n": 2, "vol": 10.0, "pH": 7.0, "i": 0.0, "s": 2.0, "v": 0.5, "sel": 1}]
ANALYSES = [{"n": 1, "Km": 0.5, "cKm": 0.05, "Vmax": 1.25, "cVmax": 0.1, "pH": 7.0, "i": 0.0, "nResults": 6}]
CLOCK = [2, 14, 30, 3, 350]


def session(enzyme=ENZYME, flags=FLAGS, runs=RUNS, analyses=ANALYSES, clock=CLOCK, elements=None):
    """A well-formed session archive, with the given parts replaced."""
    a = Archive()
    root = a.add(None)   # the root array comes first, as the platform's archiver orders it
    items = [a.obj("zv_EnzChar", enzyme), a.obj("zv_SFlags", flags)]
    items += [a.add(v) for v in clock]
    items.append(a.array(a.obj("zv_ExptRun", r) for r in runs))
    items.append(a.array(a.obj("zv_AnList", r) for r in analyses))
    if elements:
        items = elements(a, items)
    a.objects[root.data] = {"NS.objects": items, "$class": a.cls("NSArray")}
    return a


def binary(archive_or_top):
    top = archive_or_top.top(UID(1)) if isinstance(archive_or_top, Archive) else archive_or_top
    return plistlib.dumps(top, fmt=plistlib.FMT_BINARY, sort_keys=False)


def with_run(**changes):
    runs = copy.deepcopy(RUNS)
    runs[1].update(changes)
    return runs


def cycle():
    # The second run's "vol" refers to the list of runs that holds it.
    a = session()
    runs_list = a.objects[1]["NS.objects"][7]
    second_run = a.objects[runs_list.data]["NS.objects"][1]
    a.objects[second_run.data]["vol"] = runs_list
    return binary(a)


def uid_out_of_range():
    a = session()
    a.objects[1]["NS.objects"][3] = UID(100000)
    return binary(a)


def hostile_size():
    # A small file whose trailer declares four billion objects.
    data = bytearray(binary(session()))
    trailer = len(data) - 32
    data[trailer + 8:trailer + 16] = struct.pack(">Q", 1 << 32)
    return bytes(data)


def unknown_class():
    a = session()
    runs_list = a.objects[1]["NS.objects"][7]
    second_run = a.objects[runs_list.data]["NS.objects"][1]
    a.objects[second_run.data]["$class"] = a.cls("zv_Assay")
    return binary(a)


def something_else():
    a = Archive()
    root = a.array([a.add("milk"), a.add("flour"), a.add(3)])
    return binary(a.top(root))


def xml_form(value):
    """A keyed archive as an XML property list writes it: each UID as {"CF$UID": n}."""
    if isinstance(value, UID):
        return {"CF$UID": value.data}
    if isinstance(value, dict):
        return {k: xml_form(v) for k, v in value.items()}
    if isinstance(value, list):
        return [xml_form(v) for v in value]
    return value


def no_null():
    a = session()
    top = a.top(UID(1))
    top["$objects"][0] = "nothing"
    return binary(top)


def raw_bplist(objects, top=0):
    """A binary property list from encoded objects (1-byte references), with its table."""
    data = bytearray(b"bplist00")
    offsets = []
    for o in objects:
        offsets.append(len(data))
        data += o
    table = len(data)
    for off in offsets:
        data += struct.pack(">I", off)
    data += bytes(6) + bytes([4, 1]) + struct.pack(">QQQ", len(objects), top, table)
    return bytes(data)


def nested_too_deep():
    # Arrays inside arrays, 64 levels: far deeper than any keyed archive.
    return raw_bplist([bytes([0xA1, k + 1]) for k in range(63)] + [bytes([0xA0])])


def shared_object_bomb():
    # 26 levels of arrays, each holding the next four times: a parser that expands shared
    # objects would build 4^25 nodes from a file of a few hundred bytes.
    return raw_bplist([bytes([0xA4, k + 1, k + 1, k + 1, k + 1]) for k in range(25)] + [bytes([0xA0])])


def container_inside_itself():
    return raw_bplist([bytes([0xA1, 0])])


def offset_outside_file():
    data = bytearray(binary(session()))
    trailer = len(data) - 32
    data[trailer + 24:trailer + 32] = struct.pack(">Q", len(data) * 2)
    return bytes(data)


FILES = {
    "nested-too-deep": nested_too_deep(),
    "shared-object-bomb": shared_object_bomb(),
    "container-inside-itself": container_inside_itself(),
    "offset-table-outside-file": offset_outside_file(),
    "empty-file": b"",
    "not-a-plist": b"Dear teacher, my session is attached.\n",
    "xml-plist-no-archive": plistlib.dumps({"runs": [1, 2, 3]}, fmt=plistlib.FMT_XML),
    "xml-keyed-archive": plistlib.dumps(xml_form(session().top(UID(1))), fmt=plistlib.FMT_XML),
    "binary-plist-no-archive": plistlib.dumps({"runs": [1, 2, 3]}, fmt=plistlib.FMT_BINARY),
    "keyed-archive-of-something-else": something_else(),
    "objects-without-null": no_null(),
    "root-of-eight-elements": binary(session(elements=lambda a, items: items[:8])),
    "root-of-ten-elements": binary(session(elements=lambda a, items: items + [a.add(0)])),
    "truncated-half": binary(session())[: len(binary(session())) // 2],
    "run-vol-is-a-string": binary(session(runs=with_run(vol="ten"))),
    "run-ph-is-nan": binary(session(runs=with_run(pH=math.nan))),
    "run-rate-is-infinite": binary(session(runs=with_run(v=math.inf))),
    "run-negative-volume": binary(session(runs=with_run(vol=-5.0))),
    "run-negative-substrate": binary(session(runs=with_run(s=-1.0))),
    "run-sel-is-2": binary(session(runs=with_run(sel=2))),
    "uid-out-of-range": uid_out_of_range(),
    "reference-cycle": cycle(),
    "unknown-class-name": unknown_class(),
    "trailer-claims-four-billion-objects": hostile_size(),
    "seven-samples": binary(session(clock=[2, 14, 30, 7, 350])),
    "negative-samples": binary(session(clock=[2, 14, 30, -1, 350])),
    "negative-solution": binary(session(clock=[2, 14, 30, 3, -350])),
    "hour-24": binary(session(clock=[2, 24, 0, 3, 350])),
    "minute-15": binary(session(clock=[2, 14, 15, 3, 350])),
    "day-is-a-string": binary(session(clock=["two", 14, 30, 3, 350])),
    "enzyme-id-out-of-range": binary(session(enzyme=dict(ENZYME, ID=346))),
    "enzyme-kn-zero": binary(session(enzyme=dict(ENZYME, Kn=0.0))),
    "enzyme-p-is-3": binary(session(enzyme=dict(ENZYME, p=3))),
    "enzyme-ref-is-a-number": binary(session(enzyme=dict(ENZYME, ref=12))),
    "flags-time-of-day-9": binary(session(flags=dict(FLAGS, todNow=9))),
    "flags-negative-run-counter": binary(session(flags=dict(FLAGS, nResults=-4))),
    "flags-huge-kinetics-counter": binary(session(flags=dict(FLAGS, nKinetics=1 << 62))),
    "analysis-km-is-nan": binary(session(analyses=[dict(ANALYSES[0], Km=math.nan)])),
    "analyses-not-a-list": binary(session(elements=lambda a, items: items[:8] + [a.add(5)])),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        if name.endswith(".zvb_mac"):
            os.remove(os.path.join(OUT, name))
    for name, data in sorted(FILES.items()):
        with open(os.path.join(OUT, name + ".zvb_mac"), "wb") as f:
            f.write(data)
    # The well-formed session the broken ones start from, for the tests that need one.
    with open(os.path.join(HERE, "well-formed.zvb_mac"), "wb") as f:
        f.write(binary(session()))


if __name__ == "__main__":
    main()

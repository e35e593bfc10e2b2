#!/usr/bin/env python3
"""Writes the broken session files of tests/data/sessions/broken, each named by what is wrong.

Run it from anywhere: python3 tests/data/sessions/make-broken.py
Every file starts from the same well-formed session (built here from the record keys, as a
keyed archive) and breaks one thing. The session-file tests hold the message each must give.
Shapes no library writes (a key twice, one object referenced from many places, 16-byte
integers) are written object by object (Raw, RawArchive). Files that must load go beside
this script (analysis-limits-not-determined) or into shared/ (hostile shapes within the
limits, whose reading the tests bound); fuzz/ holds seeds of the class report's fuzz target.
Nothing is removed from broken/: some of its files
were found by fuzzing and cannot be made here.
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


class Raw:
    """A binary property list written object by object, for shapes no library writes: a
    dictionary with a key twice, one object referenced from many places, 16-byte integers.
    Each object is (marker kind, contents); references are indices into the object list."""

    def __init__(self):
        self.objects = []
        self.cache = {}

    def _add(self, key, obj):
        if key is not None and key in self.cache:
            return self.cache[key]
        self.objects.append(obj)
        index = len(self.objects) - 1
        if key is not None:
            self.cache[key] = index
        return index

    def string(self, text):
        return self._add(("s", text), ("s", text))

    def integer(self, value):
        return self._add(("i", value), ("i", value))

    def wide_integer(self, value):
        return self._add(("w", value), ("w", value))

    def real(self, value):
        return self._add(("r", struct.pack(">d", value)), ("r", value))

    def uid(self, value):
        return self._add(("u", value), ("u", value))

    def own_uid(self, value):
        """A reference object not shared with any other place."""
        return self._add(None, ("u", value))

    def array(self, refs):
        return self._add(None, ("a", list(refs)))

    def dict(self, pairs):
        """pairs: (key object, value object) in order, duplicates kept."""
        return self._add(None, ("d", list(pairs)))

    def bytes(self, top):
        count = len(self.objects)
        ref = 1 if count < 1 << 8 else 2 if count < 1 << 16 else 4

        def head(kind, n):
            if n < 15:
                return bytes([kind << 4 | n])
            width = 0 if n < 1 << 8 else 1 if n < 1 << 16 else 2
            return bytes([kind << 4 | 15, 0x10 | width]) + n.to_bytes(1 << width, "big")

        def refs(values):
            return b"".join(v.to_bytes(ref, "big") for v in values)

        data = bytearray(b"bplist00")
        offsets = []
        for kind, value in self.objects:
            offsets.append(len(data))
            if kind == "s":
                raw = value.encode("ascii") if value.isascii() else value.encode("utf-16-be")
                data += head(5 if value.isascii() else 6, len(value) if value.isascii() else len(raw) // 2) + raw
            elif kind == "i":
                data += bytes([0x13]) + struct.pack(">q", value)
            elif kind == "w":
                data += bytes([0x14]) + value.to_bytes(16, "big", signed=value < 0)
            elif kind == "r":
                data += bytes([0x23]) + struct.pack(">d", value)
            elif kind == "u":
                width = 1 if value < 1 << 8 else 2 if value < 1 << 16 else 4
                data += bytes([0x80 | (width - 1)]) + value.to_bytes(width, "big")
            elif kind == "x":
                data += value
            elif kind == "a":
                data += head(0xA, len(value)) + refs(value)
            else:
                data += head(0xD, len(value)) + refs(k for k, _ in value) + refs(v for _, v in value)
        table = len(data)
        offset = 1 if table < 1 << 8 else 2 if table < 1 << 16 else 4
        for o in offsets:
            data += o.to_bytes(offset, "big")
        data += bytes(6) + bytes([offset, ref]) + struct.pack(">QQQ", count, top, table)
        return bytes(data)


class RawArchive:
    """A keyed archive on Raw: "$objects" entries by number, record fields as (key, value)
    pairs so that a key may come twice, values stored inline or as references."""

    def __init__(self):
        self.p = Raw()
        self.entries = [self.p.string("$null")]
        self.classes = {}

    def entry(self, obj):
        self.entries.append(obj)
        return len(self.entries) - 1

    def reserve(self):
        return self.entry(None)

    def cls(self, name, chain=None):
        key = (name, tuple(chain) if chain else None)
        if key not in self.classes:
            chain = chain if chain is not None else [name, "NSObject"]
            self.classes[key] = self.entry(self.p.dict([
                (self.p.string("$classes"), self.p.array(self.p.string(c) for c in chain)),
                (self.p.string("$classname"), self.p.string(name))]))
        return self.classes[key]

    def value(self, v):
        if isinstance(v, bool) or isinstance(v, int):
            return self.p.integer(int(v))
        if isinstance(v, float):
            return self.p.real(v)
        return self.p.string(v)

    def obj(self, class_uid, pairs, place=None):
        """pairs: (key text, plist object of the value) in order."""
        d = self.p.dict([(self.p.string(k), v) for k, v in pairs] +
                        [(self.p.string("$class"), self.p.uid(class_uid))])
        if place is None:
            return self.entry(d)
        self.entries[place] = d
        return place

    def record(self, name, fields, extra=()):
        return self.obj(self.cls(name), [(k, self.value(v)) for k, v in fields.items()] + list(extra))

    def array(self, uids, place=None):
        """uids: entry numbers, or ("own", number) for a reference object of its own."""
        refs = (self.p.own_uid(u[1]) if isinstance(u, tuple) else self.p.uid(u) for u in uids)
        return self.obj(self.cls("NSArray", ["NSArray", "NSObject"]), [("NS.objects", self.p.array(refs))], place)

    def bytes(self, root):
        p = self.p
        objects = p.array(self.entries)
        top = p.dict([(p.string("$archiver"), p.string("NSKeyedArchiver")),
                      (p.string("$objects"), objects),
                      (p.string("$top"), p.dict([(p.string("root"), p.uid(root))])),
                      (p.string("$version"), p.integer(100000))])
        return p.bytes(top)


def raw_session(runs=None, enzyme=ENZYME, flags=FLAGS, clock=CLOCK, analyses=ANALYSES, enzyme_extra=None,
                flags_extra=None):
    """A session written through RawArchive; `runs(a)` gives the uids of the run list, the
    extras `(a)` more fields of the enzyme or the flags."""
    a = RawArchive()
    root = a.reserve()
    items = [a.record("zv_EnzChar", enzyme, enzyme_extra(a) if enzyme_extra else ()),
             a.record("zv_SFlags", flags, flags_extra(a) if flags_extra else ())]
    items += [a.entry(a.value(v)) for v in clock]
    items.append(a.array(runs(a) if runs else [a.record("zv_ExptRun", r) for r in RUNS]))
    items.append(a.array([a.record("zv_AnList", r) for r in analyses]))
    a.array(items, place=root)
    return a.bytes(root)


# The largest number of runs and kinetic analyses a session file may hold together; the
# session-file tests hold the same number.
MAX_RECORDS = 120000


def one_run_with_a_key_repeated(n, keys=None):
    # The run list names one run n times; the run holds an unknown key n times (or as many
    # different unknown keys as `keys` says).
    def runs(a):
        extra = [("x", a.p.integer(k)) for k in range(n)] if keys is None else \
            [("x%d" % k, a.p.integer(k)) for k in range(keys)]
        run = a.record("zv_ExptRun", RUNS[0], extra)
        return [run] * n
    return raw_session(runs)


def one_run_whose_class_lists_a_superclass_many_times(n, chain=None):
    def runs(a):
        run = a.obj(a.cls("zv_Run", ["zv_Run"] + ["NSObject"] * (chain or n) + ["zv_ExptRun"]),
                    [(k, a.value(v)) for k, v in RUNS[0].items()])
        return [run] * n
    return raw_session(runs)


def unknown_objects_with_long_class_chains(n, keys=None, chain=None):
    # Both together, and every unknown value an object whose class chain is n long.
    def runs(a):
        thing = a.obj(a.cls("zv_Thing", ["zv_Thing"] + ["NSObject"] * (chain or n)), [])
        extra = [("x%d" % k, a.p.uid(thing)) for k in range(keys or n)]
        run = a.record("zv_ExptRun", RUNS[0], extra)
        return [run] * n
    return raw_session(runs)


def one_run_named(times):
    return raw_session(lambda a: [a.record("zv_ExptRun", RUNS[0])] * times)


def one_run_named_through_own_references(times):
    """The run list names one run `times` times, each time through a reference object of its
    own, as a writer that does not share its references would write it."""
    def runs(a):
        run = a.record("zv_ExptRun", RUNS[0])
        return [("own", run)] * times
    return raw_session(runs)


def run_with_a_key_twice():
    return raw_session(lambda a: [a.record("zv_ExptRun", RUNS[0]),
                                  a.record("zv_ExptRun", RUNS[1], [("vol", a.p.real(20.0))])])


def flags_wide_counter(value):
    fields = dict(FLAGS)
    del fields["nResults"]
    return raw_session(flags=fields, flags_extra=lambda a: [("nResults", a.p.wide_integer(value))])


def unexpected_kind(make):
    # The second run's "vol" is a value of a kind no record holds.
    def runs(a):
        fields = dict(RUNS[1])
        del fields["vol"]
        return [a.record("zv_ExptRun", RUNS[0]), a.record("zv_ExptRun", fields, [("vol", make(a))])]
    return raw_session(runs)


def raw_object(p, marker_and_contents):
    p.objects.append(("x", marker_and_contents))
    return len(p.objects) - 1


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


# The reading bounds the values a file stands for, once every container shared among several
# places is counted at each of them, by four a byte and 1024 (zv_KeyedUnarchiver.cpp).
NODES_PER_BYTE, NODES_OVER = 4, 1024


def expanded_nodes(raw, top):
    """The values the property list `raw` stands for from `top`, shared containers counted at
    every place, as the reading counts them."""
    memo = {}

    def count(k):
        if k not in memo:
            kind, value = raw.objects[k]
            if kind == "a":
                memo[k] = 1 + sum(count(c) for c in value)
            elif kind == "d":
                memo[k] = 1 + sum(count(a) + count(b) for a, b in value)
            else:
                memo[k] = 1
        return memo[k]

    return count(top)


def expanding_to(over):
    """A well-formed session that also holds, among its objects, an array that lists a shared
    array many times: it stands for `over` values more than its size allows (0: exactly as
    many). The session never names the array, so only the bound on the whole file refuses it."""
    def build(width):
        a = RawArchive()
        root = a.reserve()
        items = [a.record("zv_EnzChar", ENZYME), a.record("zv_SFlags", FLAGS)]
        items += [a.entry(a.value(v)) for v in CLOCK]
        items.append(a.array([a.record("zv_ExptRun", r) for r in RUNS]))
        items.append(a.array([a.record("zv_AnList", r) for r in ANALYSES]))
        a.array(items, place=root)
        leaf = a.p.integer(0)
        shared = a.p.array([leaf] * width)
        # With five places for the shared array, each value it gains adds one to the excess
        # (five values, four for the byte of its reference).
        a.entry(a.p.array([shared] * 5))
        data = a.bytes(root)
        top = len(a.p.objects) - 1   # the top dictionary is written last
        return data, expanded_nodes(a.p, top) - (NODES_PER_BYTE * len(data) + NODES_OVER)

    width = 0
    while True:
        data, excess = build(width)
        if excess == over:
            return data
        if excess > over:
            raise RuntimeError("no width gives an excess of %d" % over)
        width += over - excess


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
    # Shapes whose reading once grew with the square or the cube of the file's size.
    "one-run-listed-5000-times-with-a-key-5000-times": one_run_with_a_key_repeated(5000),
    "one-run-listed-5000-times-whose-class-lists-5000-superclasses":
        one_run_whose_class_lists_a_superclass_many_times(5000),
    "one-run-listed-200-times-with-200-objects-of-long-class-chains": unknown_objects_with_long_class_chains(200),
    # More runs than any file may hold, from a file of a few hundred kilobytes.
    "one-run-listed-more-times-than-a-session-holds": one_run_named(MAX_RECORDS + 1),
    "run-with-a-key-twice": run_with_a_key_twice(),
    "flags-run-counter-2-to-the-64-plus-3": flags_wide_counter((1 << 64) + 3),
    "flags-run-counter-2-to-the-64-minus-1": flags_wide_counter((1 << 64) - 1),
    "class-name-with-control-characters": raw_session(lambda a: [
        a.record("zv_ExptRun", RUNS[0]),
        a.obj(a.cls("zv_\x1b[2J\x1b[32mOK\nrun 2 is fine", ["zv_\x1b[2J", "NSObject"]),
              [(k, a.value(v)) for k, v in RUNS[1].items()])]),
    "class-name-of-5000-bytes": raw_session(lambda a: [
        a.record("zv_ExptRun", RUNS[0]),
        a.obj(a.cls("zv_" + "Run" * 1666, ["NSObject"]), [(k, a.value(v)) for k, v in RUNS[1].items()])]),
    "enzyme-ka-3e38": binary(session(enzyme=dict(ENZYME, Ka=3e38))),
    "enzyme-kb-minus-3e38": binary(session(enzyme=dict(ENZYME, Kb=-3e38))),
    "enzyme-kn-denormal": binary(session(enzyme=dict(ENZYME, Kn=1e-40))),
    "enzyme-vn-denormal": binary(session(enzyme=dict(ENZYME, Vn=1e-42))),
    "enzyme-kn-outside-its-table": binary(session(enzyme=dict(ENZYME, Kn=7.5))),
    "run-vol-is-a-date": unexpected_kind(lambda a: raw_object(a.p, bytes([0x33]) + struct.pack(">d", 0.0))),
    "run-vol-is-data": unexpected_kind(lambda a: raw_object(a.p, bytes([0x42, 1, 2]))),
    "run-vol-is-null": unexpected_kind(lambda a: raw_object(a.p, bytes([0x00]))),
    "run-vol-is-a-reference-to-a-reference": unexpected_kind(lambda a: a.p.uid(a.entry(a.p.uid(1)))),
    # A text the program never writes: a save would cut it short.
    "enzyme-name-with-a-nul-character": binary(session(enzyme=dict(ENZYME, name="dehydro\0genase"))),
    # References the program never writes: they would widen every list, plot and report.
    "enzyme-ref-of-120-bytes": binary(session(enzyme=dict(ENZYME, ref="DH/" + "3" * 117))),
    "enzyme-ref-with-a-direction-override": binary(session(enzyme=dict(ENZYME, ref="DH/37-141-\u202e201"))),
    "enzyme-ref-in-small-letters": binary(session(enzyme=dict(ENZYME, ref="dh/37-141-102"))),
    "enzyme-ref-empty-once-chosen": binary(session(enzyme=dict(ENZYME, ref=""))),
    "enzyme-ref-before-an-enzyme-is-chosen": binary(session(flags=dict(FLAGS, bEnzSel=0))),
    "objects-standing-for-one-value-more-than-the-size-allows": expanding_to(1),
}

# Files that load: the kinetic analysis's limits are not numbers, as the fit leaves them when
# it cannot determine them; a file that stands for as many values as its size allows; one run
# named through a reference of its own at each place (the run is decoded once).
GOOD_FILES = {
    "analysis-limits-not-determined": binary(session(analyses=[dict(ANALYSES[0], cKm=math.nan, cVmax=math.nan)])),
    "objects-standing-for-as-many-values-as-the-size-allows": expanding_to(0),
    "one-run-listed-5000-times-through-references-of-its-own": one_run_named_through_own_references(5000),
}

# Files that load, each run of the list decoded once: the shapes above within the limits on
# an object's keys and class chain. The session-file tests bound the work each takes.
SHARED = os.path.join(HERE, "shared")
SHARED_FILES = {
    "one-run-listed-20000-times-with-56-unknown-keys": one_run_with_a_key_repeated(20000, keys=56),
    "one-run-listed-20000-times-whose-class-lists-62-superclasses":
        one_run_whose_class_lists_a_superclass_many_times(20000, chain=62),
    "one-run-listed-20000-times-with-56-objects-of-class-chains-63-long":
        unknown_objects_with_long_class_chains(20000, keys=56, chain=63),
}


def many_places(runs, analyses):
    """One run named `runs` times and one kinetic analysis named `analyses` times: a file of a
    byte a place that loads as a session of that many records."""
    a = RawArchive()
    root = a.reserve()
    items = [a.record("zv_EnzChar", ENZYME), a.record("zv_SFlags", FLAGS)]
    items += [a.entry(a.value(v)) for v in CLOCK]
    items.append(a.array([a.record("zv_ExptRun", RUNS[1])] * runs))
    items.append(a.array([a.record("zv_AnList", ANALYSES[0])] * analyses))
    a.array(items, place=root)
    return a.bytes(root)


# Seeds for the class report's fuzz target (scripts/fuzz.sh): the most places a file can name.
FUZZ = os.path.join(HERE, "fuzz")
FUZZ_SEEDS = {
    "one-run-and-one-analysis-each-listed-60000-times": many_places(60000, 60000),
}


def main():
    # Files already in broken/ are overwritten, never removed: some were found by fuzzing and
    # cannot be made here again.
    os.makedirs(OUT, exist_ok=True)
    for name, data in sorted(FILES.items()):
        with open(os.path.join(OUT, name + ".zvb_mac"), "wb") as f:
            f.write(data)
    for name, data in sorted(GOOD_FILES.items()):
        with open(os.path.join(HERE, name + ".zvb_mac"), "wb") as f:
            f.write(data)
    os.makedirs(SHARED, exist_ok=True)
    for name, data in sorted(SHARED_FILES.items()):
        with open(os.path.join(SHARED, name + ".zvb_mac"), "wb") as f:
            f.write(data)
    os.makedirs(FUZZ, exist_ok=True)
    for name, data in sorted(FUZZ_SEEDS.items()):
        with open(os.path.join(FUZZ, name + ".zvb_mac"), "wb") as f:
            f.write(data)
    # The well-formed session the broken ones start from, for the tests that need one.
    with open(os.path.join(HERE, "well-formed.zvb_mac"), "wb") as f:
        f.write(binary(session()))


if __name__ == "__main__":
    main()

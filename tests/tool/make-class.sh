#!/usr/bin/env bash
# make-class.sh OUTDIR [ORDINARY] [BUILD-DIR]: writes a class of handed-in session files and its
# key.csv into OUTDIR (a folder that holds no class yet), the same class the class report's tests
# check: ORDINARY ordinary students (7 unless given; 25 make a class of 30), and one student
# each who reselects (José Núñez), hands in a classmate's file under their own name (Bea Ortiz),
# hands in a damaged file (Cy Dahl), has no kinetic analysis (Dee Park) and whose file was edited
# by hand (Eli Stone); five who tamper with their files (a classmate's runs with widened limits,
# limits times ten, a classmate's file with one rate nudged, an analysis with no runs, a rate
# edited) and six honest ones beside them (tests/tool/zv_ToolClass.h names them all). The class is assigned with "assign --seed 24" and worked through the
# program's own commands, so the same call writes the same files. Needs the tool's tests built
# (cmake --build BUILD-DIR --target zv_tool_tests; build-test unless given).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:?usage: make-class.sh OUTDIR [ORDINARY] [BUILD-DIR]}"
ordinary="${2:-7}"
build="${3:-$here/build-test}"
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
ZV_CLASS_OUT="$out" ZV_CLASS_ORDINARY="$ordinary" "$build/tests/zv_tool_tests" \
    --gtest_filter='ClassFiles.AClassOfFilesAndItsKey' --gtest_brief=1 >/dev/null
echo "$(ls "$out"/*.zvb_mac | wc -l) files and key.csv in $out"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks against their targets (bench/targets.tsv) and prints one table: case, target,
# median, floor, ratio, min, max, the median CPU time beside them (a loaded machine shows it well
# below the wall time; for a ratio to a floor, the ratio of the two median CPU times), the
# statements counted, the margin (median or ratio / target), met or missed. A row "x <case>" is
# its median over the median of that floor case, measured in the same run by the same program: the
# median and floor columns give both wall times in ms. A row met above 0.8 of its target is marked
# "thin" and named after the table. Exits 1 when a target is missed.
# A benchmark named "<program>@server" is its program run again with TARVO_BENCH_SERVER set: over a
# copy of its database on the private Firebird server on loopback (bench/BenchServer.h).
#   scripts/bench.sh [filter]   only the rows whose "benchmark/case" matches the regular expression
# Settings from the environment:
#   TARVO_JOBS                parallel jobs of the build (default: all processors)
#   TARVO_BENCH_BUILD_DIR     release build folder (default: build-bench/)
#   TARVO_BENCH_CORE          the processor each benchmark is pinned to (default: the last one)
#   TARVO_BENCH_REPETITIONS   repetitions of a case that does not set its own (default: 5)
#   TARVO_BENCH_CACHE         folder of the filled databases kept between runs, in its bench-cache/
#                             and testdb-cache/ (default: the build folder's own; a read-only build)
# A tool for people, not part of ./test.sh: its figures depend on the machine and its load.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TARVO_BENCH_BUILD_DIR:-$TOP/build-bench}
CORE=${TARVO_BENCH_CORE:-$(($(nproc) - 1))}
REPETITIONS=${TARVO_BENCH_REPETITIONS:-5}
FILTER=${1:-}
TARGETS=$TOP/bench/targets.tsv

# The rows asked for, and their benchmark programs.
rows=$(grep -v '^#' "$TARGETS" | tail -n +2 | awk -F'\t' -v f="$FILTER" 'f == "" || ($1 "/" $2) ~ f')
[ -n "$rows" ] || { echo "no row of $TARGETS matches \"$FILTER\""; exit 2; }
mapfile -t programs < <(cut -f1 <<< "$rows" | sort -u)

source "$TOP/scripts/common.sh"
install_packages
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$TOP" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_WERROR=OFF
fi
cmake --build "$BUILD" --parallel "${TARVO_JOBS:-$(nproc)}" --target $(printf '%s\n' "${programs[@]%@server}" | sort -u)

# Each benchmark in a folder of its own (settings, logs, the engine's lock files), removed afterwards.
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
for program in "${programs[@]}"; do
    cases=$(awk -F'\t' -v p="$program" '$1 == p { print $2 } $1 == p && $4 ~ /^x / { print substr($4, 3) }' <<< "$rows" |
            sed 's/[][().*+?^$|\\]/\\&/g' | sort -u | paste -sd'|')
    echo "== $program" >&2
    mkdir -p "$work/$program/home" "$work/$program/lock"
    over_server=()
    [[ $program == *@server ]] && over_server=(TARVO_BENCH_SERVER=1)
    (cd "$work/$program" &&
        env "${over_server[@]}" QT_QPA_PLATFORM=offscreen TARVO_HOME="$work/$program/home" \
        FIREBIRD_LOCK="$work/$program/lock" LC_ALL=C.UTF-8 \
        taskset -c "$CORE" "$BUILD/bin/${program%@server}" --benchmark_filter="^($cases)(/|\$)" \
            --benchmark_repetitions="$REPETITIONS" --benchmark_out="$work/$program.json" --benchmark_out_format=json \
            >&2) || echo "$program ended with status $?" >&2
done

printf '%s\n' "$rows" > "$work/rows.tsv"
echo
echo "Load: $(uptime | sed 's/.*load average/load average/'), each benchmark on core $CORE of $(nproc)"
python3 - "$work" <<'EOF'
import json, re, statistics, sys

work = sys.argv[1]
rows = [line.split('\t') for line in open(f'{work}/rows.tsv').read().splitlines()]
scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1, 's': 1e3}
times, cpu, statements, errors = {}, {}, {}, {}   # (program, case) -> wall and CPU times in ms, counters, error text
for program in sorted({r[0] for r in rows}):
    try:
        data = json.load(open(f'{work}/{program}.json'))
    except (OSError, ValueError):
        continue
    for b in data.get('benchmarks', []):
        if b.get('run_type') == 'aggregate':
            continue
        case = re.sub(r'/(iterations|repeats):\d+|/(real|process|manual)_time', '', b.get('run_name', b['name']))
        key = (program, case)
        if b.get('error_occurred'):
            errors[key] = b.get('error_message', 'error')
            continue
        times.setdefault(key, []).append(b['real_time'] * scale[b.get('time_unit', 'ns')])
        cpu.setdefault(key, []).append(b['cpu_time'] * scale[b.get('time_unit', 'ns')])
        if 'statements' in b:
            statements.setdefault(key, []).append(b['statements'])

def figures(key, unit):
    # median, min, max in the row's unit (a ratio for "x <case>"), or None
    if unit == 'statements':
        values = statements.get(key)
    elif unit.startswith('x '):
        base = times.get((key[0], unit[2:]))
        values = times.get(key) and base and [t / statistics.median(base) for t in times[key]]
    else:
        values = times.get(key) and [t / scale[unit] for t in times[key]]
    return values and (statistics.median(values), min(values), max(values))

def show(v):
    return f'{v:,.3g}' if v < 100 else f'{v:,.0f}'

THIN = 0.8   # the rule: a target is met with a fifth to spare
table = [('case', 'target', 'median', 'floor', 'ratio', 'min', 'max', 'cpu', 'statements', 'margin', 'result')]
missed = 0
thin = []
for program, case, target, unit, _ in rows:
    key = (program, case)
    f = figures(key, unit)
    counted = statements.get(key)
    counted = show(statistics.median(counted)) if counted else ''
    margin = ''
    if f is None:
        result = 'missed: ' + errors.get(key, 'not run')
    else:
        result = 'met' if f[0] <= float(target) else 'MISSED'
        share = f[0] / float(target) if float(target) else float('inf')
        margin = f'{share:.2f}'
        if result == 'met' and share > THIN:
            result = 'met, thin'
            thin.append(f'{program} {case}')
    missed += not result.startswith('met')
    shown = [show(v) for v in f] if f else ['-'] * 3
    median, floor, ratio = shown[0], '', ''
    if unit.startswith('x '):
        # the wall times in ms beside the ratio; its CPU column the median CPU times' ratio (a
        # shared core moves the wall ratio either way)
        base = (program, unit[2:])
        median = show(statistics.median(times[key])) if key in times else '-'
        floor = show(statistics.median(times[base])) if base in times else '-'
        ratio = shown[0]
        on_cpu = show(statistics.median(cpu[key]) / statistics.median(cpu[base])) if key in cpu and base in cpu else ''
    else:
        on_cpu = cpu.get(key) if unit in scale else None
        on_cpu = show(statistics.median(on_cpu) / scale[unit]) if on_cpu else ''
    table.append((f'{program} {case}', f'{target} {unit}', median, floor, ratio, *shown[1:], on_cpu, counted, margin,
                  result))
widths = [max(len(r[i]) for r in table) for i in range(len(table[0]))]
for r in table:
    print('  '.join(c.rjust(w) if 0 < i < 10 else c.ljust(w) for i, (c, w) in enumerate(zip(r, widths))).rstrip())
print(f'{len(rows) - missed} of {len(rows)} targets met, {len(thin)} thin (above {THIN} of the target)')
for t in thin:
    print(f'  thin: {t}')
sys.exit(1 if missed else 0)
EOF

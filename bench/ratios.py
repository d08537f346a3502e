# SPDX-License-Identifier: MIT
"""Ratios of two benchmarks from one Google Benchmark JSON run with repetitions.

    DateBench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
        --benchmark_format=json > date.json
    python3 bench/ratios.py date.json BM_WeekOfDate,BM_DirectIsoWeek

Each argument after the file names a pair A,B (full benchmark names, arguments included). The
n-th repetition of A is divided by the n-th of B; the line gives the median of those ratios,
their minimum and maximum, and the median time of each side with its spread. Counters are
compared the same way when a pair names one third: A,B,counter.
"""
import json
import statistics
import sys


def runs(data, name, field):
    values = [b[field] if field in b else b["counters"][field]
              for b in data["benchmarks"]
              if b.get("run_name", b["name"]) == name and b.get("run_type") == "iteration"]
    if not values:
        sys.exit(f"no repetitions of {name} in the file")
    return values


def spread(values):
    return f"{statistics.median(values):.4g} [{min(values):.4g}, {max(values):.4g}]"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        data = json.load(f)
    for pair in sys.argv[2:]:
        a, b, *rest = pair.split(",")
        field = rest[0] if rest else "real_time"
        va, vb = runs(data, a, field), runs(data, b, field)
        ratios = [x / y for x, y in zip(va, vb)]
        print(f"{a} / {b} ({field}): ratio {spread(ratios)}; "
              f"{a} {spread(va)}, {b} {spread(vb)}, n = {len(ratios)}")


main()

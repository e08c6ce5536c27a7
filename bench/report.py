#!/usr/bin/env python3
"""Prints the benchmark table from what scripts/bench collected in one folder:
handlers.json (Google Benchmark), handlers.txt (its "meta" lines), startup.jsonl, tour.jsonl and
memory.jsonl (one JSON object a run, from the drivers)."""

import json
import statistics
import sys
from pathlib import Path

folder = Path(sys.argv[1])

# --- handlers -----------------------------------------------------------------------------------

times = {}  # (row, bank, variant) -> median milliseconds
for bench in json.loads((folder / "handlers.json").read_text())["benchmarks"]:
    if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
        continue
    if bench.get("error_occurred"):
        continue
    row, bank, variant = bench["run_name"].split("/")[:3]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
    times[(row, bank, variant)] = bench["real_time"] * scale

meta = {}
for line in (folder / "handlers.txt").read_text().splitlines():
    if line.startswith("meta "):
        key, _, value = line[5:].partition("=")
        meta[key] = value

ROWS = [
    ("question.basic", "sample", "Question shown, basic (numerChange)", 1.0),
    ("question.specialist", "sample", "Question shown, specialist (numerChange)", 1.0),
    ("question.basic", "15000", "Question shown, basic (numerChange)", None),
    ("question.specialist", "15000", "Question shown, specialist (numerChange)", None),
    ("question.basic", "150000", "Question shown, basic (numerChange)", 30.0),
    ("question.specialist", "150000", "Question shown, specialist (numerChange)", 30.0),
    ("position_write", "sample", "  of which: the position written (writeini)", None),
    ("draw", "sample", "Test drawn (nowytestClick, no timers)", 5.0),
    ("scoring", "sample", "Whole sheet scored (32 × Timer2Timer, end)", None),
    ("report_save", "sample", "Report saved as PDF (Zapisz, from OK)", 300.0),
]
BANKS = {"sample": "sample", "15000": "15 000 lines", "150000": "150 000 lines"}


def ms(value):
    if value is None:
        return "–"
    return f"{value:.3f} ms" if value < 1 else f"{value:.1f} ms"


def ratio(ours, base):
    if ours is None or base is None or base <= 0:
        return "–"
    value = ours / base
    # Two significant digits below 1, so a small ratio does not print as 0.0.
    return f"{value:.1f}×" if value >= 1 else f"{value:.2g}×"


def table(header, rows):
    widths = [max(len(str(r[i])) for r in [header] + rows) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    print()


print("Kwerdal benchmarks (Release build, offscreen, wall-clock medians)")
print(f"Sample bank: {meta.get('sample', '?')}.")
for bank in ("sample", "15000", "150000"):
    print(f"  {BANKS[bank]}: {meta.get('bank.' + bank, '?')}")
print(f"Report template: {meta.get('template', '?')}.")
print("Question, draw and scoring rows run over the bank files alone: no picture or film is decoded.")
print()

rows = []
for row, bank, label, target in ROWS:
    ours = times.get((row, bank, "ours"))
    plain = times.get((row, bank, "straightforward"))
    raw = times.get((row, bank, "raw"))
    reading = times.get((row, bank, "reading"))
    verdict = "" if target is None or ours is None else ("met" if ours < target else "MISSED")
    rows.append([label, BANKS[bank], ms(ours), ms(reading) if reading is not None else "", ms(plain), ms(raw),
                 ratio(ours, plain), ratio(ours, raw), f"< {target:g} ms" if target else "", verdict])
table(["Measure", "Bank", "Kwerdal", "of which reading", "Straightforward", "Raw bytes", "× straightforward",
       "× raw", "Target", ""], rows)
print("Of which reading: the program's own reading of the question alone (readQuestion: the file read")
print("afresh, the one line decoded, Split). A file that starts with a byte order mark is read up to the")
print("end of the line (the sample banks and the generated 0wx.dll); one without a mark is read to its")
print("last byte, since every byte decides between UTF-8 and Windows-1250 (the generated 0wa.dll).")
print("Straightforward: read the whole file, split all lines, split the line (for a sheet: once per slot;")
print("for a report: QTextDocument::print of the same filled template). Raw: only the whole file's bytes")
print("read at once (for a report: as many bytes written through QSaveFile).")
print()

# --- start-up -----------------------------------------------------------------------------------

runs = [json.loads(l) for l in (folder / "startup.jsonl").read_text().splitlines() if l.startswith("{")]
ours = [r for r in runs if r["kind"] == "kwerdal"]
bare = [r for r in runs if r["kind"] == "baseline"]


def median(items, key):
    values = [r[key] for r in items if r.get(key) is not None and r[key] >= 0]
    return statistics.median(values) if values else None


total = median(ours, "process_to_shown_ms")
before = median(ours, "process_to_splash_ms")
splash = median(ours, "splash_ms")
on_screen = median(ours, "splash_on_screen_ms")
after = median(ours, "splash_closed_to_shown_ms")
work = median([dict(r, work=r["process_to_shown_ms"] - r["splash_ms"]) for r in ours], "work")
floor = median(bare, "process_to_shown_ms")
print(f"Start-up (median of {len(ours)} runs of the program's start-up, {len(bare)} of a bare Qt window;")
print("process start from /proc/self/stat, 10 ms resolution; the bare window is the same binary, so it")
print("loads the same libraries before main)")
table(["Measure", "Kwerdal", "Bare Qt window", "Ratio", "Required / target", ""], [
    ["Process start → main window shown", ms(total), ms(floor), ratio(total, floor), "", ""],
    ["  process start → splash made", ms(before), ms(floor), ratio(before, floor), "≤ 2× the bare window",
     "" if before is None or not floor else ("met" if before <= 2 * floor else "MISSED")],
    ["  the splash, made → closed", ms(splash), "", "", "1 s required",
     "" if splash is None else ("met" if splash >= 1000 else f"short by {1000 - splash:.0f} ms")],
    ["    of which on screen", ms(on_screen), "", "", "", ""],
    ["  splash closed → main window shown", ms(after), "", "", "< 500 ms",
     "" if after is None else ("met" if after < 500 else "MISSED")],
    ["  start-up work outside the splash", ms(work), ms(floor), ratio(work, floor), "", ""],
])

# --- memory -------------------------------------------------------------------------------------

tours = [json.loads(l) for l in (folder / "tour.jsonl").read_text().splitlines() if l.startswith("{")]
mine = [t for t in tours if t["kind"] == "kwerdal"]
base = [t for t in tours if t["kind"] == "baseline"]


def mb(items, key):
    value = median(items, key)
    return None if value is None else value / 1024


def mbs(value):
    return "–" if value is None else f"{value:.0f} MB"


p_ours, h_ours = mb(mine, "program_peak_kb"), mb(mine, "helpers_peak_kb")
p_base, h_base = mb(base, "program_peak_kb"), mb(base, "helpers_peak_kb")
t_ours = None if p_ours is None else p_ours + (h_ours or 0)
t_base = None if p_base is None else p_base + (h_base or 0)
print("Peak memory over a tour: start-up, 80 learning questions with answers, a whole test and a review,")
print("the statistics, a reference page (peak resident set: getrusage for the program; for the web engine's")
print("helper processes their VmHWM summed, so pages they share are counted in each)")
table(["Run", "Program", "Web engine helpers", "Together"], [
    ["Kwerdal, the tour", mbs(p_ours), mbs(h_ours), mbs(t_ours)],
    ["Bare Qt window with a web view, same page", mbs(p_base), mbs(h_base), mbs(t_base)],
    ["Ratio", ratio(p_ours, p_base), ratio(h_ours, h_base), ratio(t_ours, t_base)],
])
errors = sum(t.get("handler_errors", 0) for t in mine)
if errors or not all(t.get("page_loaded") for t in tours):
    print(f"Note: {errors} handler errors during the tour; reference page loaded: "
          f"{[t.get('page_loaded') for t in tours]}")

# --- the idle program and its first web page -------------------------------------------------------

memory_file = folder / "memory.jsonl"
if memory_file.exists():
    runs = [json.loads(l) for l in memory_file.read_text().splitlines() if l.startswith("{")]
    mine = [r for r in runs if r["kind"] == "kwerdal"]
    base = [r for r in runs if r["kind"] == "baseline"]

    def together(items, stage):
        return median([dict(r, sum=r[f"{stage}_program_kb"] + r[f"{stage}_helpers_kb"]) for r in items
                       if f"{stage}_program_kb" in r], "sum")

    idle = together(mine, "idle")
    idle = None if idle is None else idle / 1024
    page = together(mine, "page")
    page = None if page is None else page / 1024
    bare = together(base, "page")
    bare = None if bare is None else bare / 1024
    helpers = max((r.get("idle_helper_processes", 0) for r in mine), default=None)
    first = median(mine, "first_page_ms")
    first_bare = median(base, "first_page_ms")
    print(f"The idle program and its first web page (median of {len(mine)} runs, {len(base)} of a bare Qt window with")
    print("one web view showing the same page; one run of each before them, not counted). Resident memory now")
    print("(VmRSS) of the program and of every process below it, summed. Idle: both update checks answered")
    print(f"(the update page reports the current version), then {3} s to settle. First page: the sign menu's first")
    print("button to the page loaded, the web engine loaded and started on the way.")
    table(["Measure", "Kwerdal", "Bare window with a web view", "Ratio", "Target", ""], [
        ["Idle after start-up, program and helpers", mbs(idle), "", "", "< 150 MB",
         "" if idle is None else ("met" if idle < 150 else "MISSED")],
        ["  web engine processes running", "–" if helpers is None else str(helpers), "", "", "none",
         "" if helpers is None else ("met" if helpers == 0 else "MISSED")],
        ["After the first reference page", mbs(page), mbs(bare),
         "–" if page is None or not bare else f"{page / bare:.2f}×", "≤ 1.2× the bare window",
         "" if page is None or not bare else ("met" if page <= 1.2 * bare else "MISSED")],
        ["First opening of a reference page", ms(first), ms(first_bare), ratio(first, first_bare), "< 1 s",
         "" if first is None else ("met" if first < 1000 else "MISSED")],
    ])
    if not all(r.get("page_loaded") for r in runs) or any(r.get("update_window_opened") for r in mine):
        print("Note: a page did not load, or the update window opened by itself: "
              f"{[(r.get('page_loaded'), r.get('update_window_opened')) for r in runs]}")

# --- import ---------------------------------------------------------------------------------------

imports_file = folder / "import.jsonl"
if imports_file.exists():
    imports = [json.loads(l) for l in imports_file.read_text().splitlines() if l.startswith("{")]
    catalogue_file = folder / "import-catalogue.txt"
    described = catalogue_file.read_text().strip() if catalogue_file.exists() else "?"
    seconds = median(imports, "total_ms")
    reading = median(imports, "reading_ms")
    staged = [r for r in imports if r.get("placing_first_ms", -1) >= 0 and r.get("reading_ms", -1) >= 0]
    between = median([dict(r, between=r["placing_first_ms"] - r["reading_ms"]) for r in staged], "between")
    placing = median([dict(r, placing=r["total_ms"] - r["placing_first_ms"]) for r in staged], "placing")
    peak, before = mb(imports, "peak_kb"), mb(imports, "start_kb")
    last = imports[-1] if imports else {}
    print(f"Import of the official workbook (importBank, median of {len(imports)} runs, a fresh folder each): a")
    print(f"generated catalogue of {described}, 27 columns with the translations, mixed kinds and")
    print(f"categories; category A: {last.get('placed', '?')} questions placed, {last.get('not_placed', '?')} not placed, "
          f"{last.get('media_linked', '?')} media linked,")
    print(f"{last.get('media_copied', '?')} copied, {last.get('media_converted', '?')} converted, "
          f"{last.get('media_problems', '?')} reported missing. Peak memory: VmHWM of the whole process.")
    table(["Measure", "Kwerdal", "Target", ""], [
        ["Import, workbook to installation", "–" if seconds is None else f"{seconds / 1000:.2f} s", "< 5 s",
         "" if seconds is None else ("met" if seconds < 5000 else "MISSED")],
        ["  of which reading the workbook", "–" if reading is None else f"{reading / 1000:.2f} s", "", ""],
        ["  then numbering, the sample's files, the first medium", "–" if between is None else f"{between / 1000:.2f} s",
         "", ""],
        ["  then the other media and the files written", "–" if placing is None else f"{placing / 1000:.2f} s", "", ""],
        ["Peak memory of the import", mbs(peak), "< 200 MB", "" if peak is None else ("met" if peak < 200 else "MISSED")],
        ["  of which held before the import began", mbs(before), "", ""],
    ])

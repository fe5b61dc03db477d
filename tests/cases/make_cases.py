#!/usr/bin/env python3
"""Writes the expected texts of the design cases from its own tables and
arithmetic, and holds the hand-worked section case rows to them.

    python3 tests/cases/make_cases.py           rewrite the generated files
    python3 tests/cases/make_cases.py --check   exit 1 if a committed file differs

Both also hold every row of the section case files (*_order_cases.cpp) to
the tables, and name each row that differs.

What each part is worth as a check on the program:

- DESIGNS is a second ledger of the tables: every button's rows written out
  again from the designs, not read from sections/. A slip made in one ledger
  and not the other shows as a difference; a misreading of the designs made
  in both passes.
- element_value restates the program's arithmetic: the same four rounded
  double operations in the same order (Python's floats are IEEE 754
  doubles). It shows that the program computes what is written here, not
  that this order is right; the boundary cases below are what pin it down.
- format_pattern is independent in its rounding: '%.*f' rounds the binary
  value itself, an exact tie to even, by another implementation than the
  program's std::to_chars. Dropping the leading zero and the trailing
  fraction zeros restates the pattern's rules.
- The slip simulation (SLIPS, boundary_inputs) is independent: plausible
  other orders of the arithmetic and another rounding, each run over a grid
  of inputs to find one whose texts it changes. Those inputs become the
  boundary cases, so a test fails if the program makes any of these slips.

Standard library only.
"""
import pathlib
import re
import sys

C, L = "C", "L"
DEFAULT_PATTERN = {C: "####.#", L: "###.##"}

# Every button's rows: (box, kind, k as written[, pattern where not the
# kind's default]), in ascending box order. The values marked "mended" are
# the textbook ones; the tables once had a slip there (see the README).
DESIGNS = {
    1: [(3, C, "1"), (4, L, "1")],
    3: [(3, C, "0.707108"), (4, L, "0.707108")],
    4: [(3, C, "1.73761"), (4, L, "0.46559")],
    5: [(5, C, "1"), (6, C, "1"), (7, C, "0.5"), (8, L, "0.5"),
        (9, L, "1"), (10, L, "1")],  # mended: 0.5, 0.5
    6: [(5, C, "1"), (6, C, "1"), (7, C, "0.5"), (8, L, "0.5"), (9, L, "1"),
        (10, L, "1")],  # mended: 0.5
    7: [(5, C, "0.45388"), (6, C, "2.96364"), (7, C, "1.03038"), (8, L, "1.03038"),
        (9, L, "0.45384"), (10, L, "2.96364")],  # mended: Text6 0.45388
    8: [(5, C, "0.44918"), (6, C, "3.81106"), (7, C, "1.22451"), (8, L, "1.22451"),
        (9, L, "0.44918"), (10, L, "3.81106")],  # mended: 1.07286, 5.64439
    9: [(11, C, "1.30655"), (12, C, "0.54119"), (13, L, "0.54119"), (14, L, "1.30655")],
    10: [(11, C, "0.44635"), (12, C, "1.48693"), (13, L, "0.92462"), (14, L, "4.28418")],
    11: [(11, C, "0.44542"), (12, C, "1.88599"), (13, L, "1.07286"),
        (14, L, "5.64439")],  # mended: 1.29589
    12: [(11, C, "1"), (12, C, "0.5"), (13, L, "0.5"), (14, L, "1")],
    13: [(15, C, "1"), (16, C, "0.5"), (17, C, "1"), (18, C, "0.5"), (19, C, "0.5"),
        (20, L, "0.5"), (21, L, "0.5"), (22, L, "1"), (23, L, "0.5"), (24, L, "1")],
    14: [(15, C, "1.61804"), (16, C, "0.5"), (17, C, "1.61804"), (18, C, "0.61803"),
        (19, C, "0.61803"), (20, L, "0.61803"), (21, L, "0.61803"), (22, L, "1.61804"),
        (23, L, "0.5"), (24, L, "1.61804")],
    15: [(15, C, "0.44282"), (16, C, "1.24376"), (17, C, "5.7366"), (18, C, "0.90006"),
        (19, C, "1.97144"), (20, L, "0.900006"), (21, L, "1.97145"), (22, L, "0.44283"),
        (23, L, "1.24376"), (24, L, "5.7369")],
    16: [  # mended: Text18 0.50551
        (15, C, "0.44378"), (16, C, "1.54182"), (17, C, "7.62427"), (18, C, "1.02228"),
        (19, C, "2.56666"), (20, L, "1.02228"), (21, L, "2.56666"), (22, L, "0.44378"),
        (23, L, "1.54194"), (24, L, "7.62427")],
    17: [(25, C, "1"), (26, C, "0.5"), (27, C, "0.5"), (28, L, "0.5"), (29, L, "0.5"),
        (30, L, "1")],
    18: [(25, C, "1.93189"), (26, C, "0.51763"), (27, C, "0.70711"), (28, L, "0.70711"),
        (29, L, "0.51763"), (30, L, "1.93184")],
    19: [(25, C, "0.44159"), (26, C, "1.24376"), (27, C, "2.49881"), (28, L, "0.89876"),
        (29, L, "1.56456"), (30, L, "7.32643")],
    20: [(25, C, "0.44309"), (26, C, "1.41843"), (27, C, "3.28447"), (28, L, "1.0018"),
        (29, L, "1.99839"), (30, L, "9.74772")],
    21: [(31, C, "1"), (32, C, "0.5"), (33, C, "0.5"), (34, C, "1"), (35, C, "0.5"),
        (36, C, "0.5"), (37, C, "0.5"), (38, L, "0.5"), (39, L, "0.5"), (40, L, "0.5"),
        (41, L, "1"), (42, L, "0.5"), (43, L, "0.5"), (44, L, "1")],
    22: [(31, C, "2.24698"), (32, C, "0.55495"), (33, C, "0.55495"), (34, C, "2.24698"),
        (35, C, "0.80193"), (36, C, "0.5"), (37, C, "0.80193", "###.##"), (38, L, "0.80193"),
        (39, L, "0.5"), (40, L, "0.80193"), (41, L, "2.24698"), (42, L, "0.55495"),
        (43, L, "0.55495"), (44, L, "2.24698")],
    23: [(31, C, "0.4428"), (32, C, "1.36376"), (33, C, "2.46606"), (34, C, "12.00782"),
        (35, C, "0.99273"), (36, C, "1.78379"), (37, C, "4.04293"), (38, L, "0.99273"),
        (39, L, "1.78379"), (40, L, "4.04273"), (41, L, "0.4428"), (42, L, "1.36376"),
        (43, L, "2.46606"), (44, L, "12.00782")],
    24: [(31, C, "0.44132"), (32, C, "1.15071"), (33, C, "1.90515"), (34, C, "9.04469"),
        (35, C, "0.90484"), (36, C, "1.42448"), (37, C, "3.06853"), (38, L, "0.90484"),
        (39, L, "1.42448"), (40, L, "3.06853"), (41, L, "0.44132"), (42, L, "1.15072"),
        (43, L, "1.90515"), (44, L, "9.04469")],
    25: [(45, C, "1"), (46, C, "0.5"), (47, C, "0.5"), (48, C, "0.5"), (49, L, "0.5"),
        (50, L, "0.5"), (51, L, "0.5"), (52, L, "1")],
    26: [(45, C, "2.56291"), (46, C, "0.61372"), (47, C, "0.50979"), (48, C, "0.89999"),
        (49, L, "0.89997"), (50, L, "0.50979"), (51, L, "0.60134"), (52, L, "2.56291")],
    27: [(45, C, "0.44138"), (46, C, "1.15008"), (47, C, "1.68471"), (48, C, "3.67767"),
        (49, L, "0.912776"), (50, L, "1.36938"), (51, L, "2.26797"), (52, L, "10.8808")],  # mended: 1.08808
    28: [(45, C, "0.44267"), (46, C, "1.33715"), (47, C, "2.14667"), (48, C, "4.84184"),
        (49, L, "0.98851"), (50, L, "1.68281"), (51, L, "2.95192"), (52, L, "14.39656")],
    29: [(53, C, "1"), (54, C, "0.5"), (55, C, "0.5"), (56, C, "0.5"), (57, C, "1"),
        (58, C, "0.5"), (59, C, "0.5"), (60, C, "0.5"), (61, C, "0.5"),
        (62, L, "0.5"), (63, L, "0.5"), (64, L, "0.5"), (65, L, "0.5"),
        (66, L, "1"), (67, L, "0.5"), (68, L, "0.5"), (69, L, "0.5"), (70, L, "1")],  # mended: the T ladder written
    30: [(53, C, "2.87935"), (54, C, "0.6527"), (55, C, "0.5"), (56, C, "0.6527"),
        (57, C, "2.87935"), (58, C, "1"), (59, C, "0.53208"), (60, C, "0.53208"), (61, C, "1"),
        (62, L, "1"), (63, L, "0.53208"), (64, L, "0.53208"), (65, L, "1"), (66, L, "2.87935"),
        (67, L, "0.6527"), (68, L, "0.5"), (69, L, "0.6527"), (70, L, "2.87935")],
    31: [(53, C, "0.44152"), (54, C, "1.15758"), (55, C, "1.5858"), (56, C, "2.65263"),
        (57, C, "12.82577"), (58, C, "0.92056"), (59, C, "1.35001"), (60, C, "1.95779"),
        (61, C, "4.32366"), (62, L, "0.92056"), (63, L, "1.35001"), (64, L, "1.95779"),
        (65, L, "4.32366"), (66, L, "0.44154"), (67, L, "1.15757"), (68, L, "1.5858"),
        (69, L, "2.65263"), (70, L, "12.82577")],
    32: [(53, C, "0.44262"), (54, C, "1.32353"), (55, C, "1.99015"), (56, C, "3.4581"),
        (57, C, "16.91103"), (58, C, "0.98647"), (59, C, "1.630281"), (60, C, "2.51678"),
        (61, C, "5.67907"), (62, L, "0.96426"), (63, L, "1.63028"), (64, L, "2.51678"),
        (65, L, "5.67907"), (66, L, "0.44262"), (67, L, "1.32353"), (68, L, "1.90485"),
        (69, L, "3.4581"), (70, L, "16.91103")],
}


def element_value(kind, k, f, z):
    q = 1.0 / 6.28
    omega = f / q
    t = float(k) / omega
    return (t / z) * 1000000.0 if kind == C else t * z


def format_pattern(value, pattern):
    decimals = len(pattern) - pattern.index(".") - 1
    integer, fraction = ("%.*f" % (decimals, value)).split(".")
    return ("" if integer == "0" else integer) + "." + fraction.rstrip("0")


def shown(command, text1, text2):
    f, z = float(text1), float(text2)
    return [(box, format_pattern(element_value(kind, k, f, z), pattern[0] if pattern else DEFAULT_PATTERN[kind]))
            for box, kind, k, *pattern in DESIGNS[command]]


def case_row(text1, text2, command):
    texts = ", ".join('{%d, "%s"}' % pair for pair in shown(command, text1, text2))
    return '        {"%s", "%s", %d, {%s}},' % (text1, text2, command, texts)


# Other ways to write the arithmetic and the rounding, each plausible and
# each wrong on some inputs. The boundary cases are inputs where each of them
# shows a text of its own, so a test catches the program doing the same.
def value_scaled_first(kind, k, f, z):  # omega = f × 6.28
    t = float(k) / (f * 6.28)
    return (t / z) * 1000000.0 if kind == C else t * z


def value_without_omega(kind, k, f, z):  # t = k × q ÷ f
    t = float(k) * (1.0 / 6.28) / f
    return (t / z) * 1000000.0 if kind == C else t * z


def value_scaled_before_dividing(kind, k, f, z):  # capacitor (t × 10⁶) ÷ Z
    t = float(k) / (f / (1.0 / 6.28))
    return (t * 1000000.0) / z if kind == C else t * z


def format_scaled_round(value, pattern):  # round(v × 10^d) ÷ 10^d, half up
    decimals = len(pattern) - pattern.index(".") - 1
    scale = 10.0 ** decimals
    return format_pattern(float(int(value * scale + 0.5)) / scale, pattern)


SLIPS = [
    ("omega as f × 6.28", value_scaled_first, format_pattern),
    ("t as k × q ÷ f", value_without_omega, format_pattern),
    ("capacitance as (t × 10⁶) ÷ Z", value_scaled_before_dividing, format_pattern),
    ("rounding v × 10^d", element_value, format_scaled_round),
]


def shown_with(command, text1, text2, value, fmt):
    f, z = float(text1), float(text2)
    return [(box, fmt(value(kind, k, f, z), pattern[0] if pattern else DEFAULT_PATTERN[kind]))
            for box, kind, k, *pattern in DESIGNS[command]]


def boundary_inputs():
    """For each slip, the first input pair of a fixed grid, and the first
    button, whose texts it changes."""
    frequencies = [str(whole) if tenth == 0 else "%d.%d" % (whole, tenth)
                   for whole in range(1, 100) for tenth in range(10)][11:]
    impedances = ["50", "75", "100", "150", "300", "314", "600", "2", "12.5"]
    found = []
    for name, value, fmt in SLIPS:
        hit = next(((t1, t2, command) for t2 in impedances for t1 in frequencies for command in DESIGNS
                    if shown_with(command, t1, t2, value, fmt) != shown(command, t1, t2)), None)
        assert hit, name
        found.append((name, hit))
    return found


def boundary_file():
    rows = []
    for name, (t1, t2, command) in boundary_inputs():
        rows.append("        // Shows a text of its own under " + name + ".")
        rows.append(case_row(t1, t2, command))
    return (HEADER + "\n// Inputs whose texts sit next to a rounding boundary, where a slip in the\n"
            "// order of the arithmetic or in the rounding changes what is shown.\n"
            "const std::vector<DesignCase>& boundaryCases()\n{\n"
            "    static const std::vector<DesignCase> cases{\n" + "\n".join(rows)
            + "\n    };\n    return cases;\n}\n")


HEADER = """// Generated by tests/cases/make_cases.py from its own copy of the design
// tables and arithmetic, not from this program: edit the script, not this file.
// clang-format off
#include "design_cases.h"
"""


def cases_file(function, comment, inputs):
    rows = [case_row(t1, t2, command) for command in DESIGNS for t1, t2 in inputs]
    return (HEADER + "\n" + comment + "const std::vector<DesignCase>& %s()\n{\n" % function
            + "    static const std::vector<DesignCase> cases{\n" + "\n".join(rows)
            + "\n    };\n    return cases;\n}\n")


FILES = {
    "full_precision_cases.cpp": cases_file(
        "fullPrecisionCases",
        "// Every button at two pairs of inputs where the last digit of every\n"
        "// coefficient shows: near 1 MHz and 1 Ω the capacitances run to six integer\n"
        "// digits, and at 10 MΩ the inductances to seven. A coefficient off by one in\n"
        "// its last place, or taken from the neighbouring near-equal one, changes a\n"
        "// text here even where the usual inputs cannot tell them apart.\n",
        [("1.0000001", "1.0000001"), ("1.0000001", "10000000")]),
    "everyday_cases.cpp": cases_file(
        "everydayCases",
        "// Every button at the two pairs of inputs the design tables are usually\n"
        "// read at: 10 MHz and 50 Ω, 1.5 MHz and 600 Ω.\n",
        [("10", "50"), ("1.5", "600")]),
    "boundary_cases.cpp": boundary_file(),
}


CASE_ROW = re.compile(r'\{"([^"]*)", "([^"]*)", (\d+),\s*\{((?:\{\d+, "[^"]*"\},?\s*(?://[^\n]*\n\s*)?)+)\}\}')


def section_case_differences(here):
    """Rows of the section case files (texts stated for each button, and
    rows marked generated) whose texts are not what the tables give."""
    differences = []
    for path in sorted(here.glob("*_order_cases.cpp")):
        for match in CASE_ROW.finditer(path.read_text(encoding="utf-8")):
            text1, text2, command = match.group(1), match.group(2), int(match.group(3))
            rows = [(int(box), text) for box, text in re.findall(r'\{(\d+), "([^"]*)"\}', match.group(4))]
            if rows != shown(command, text1, text2):
                differences.append("%s: Command%d at %s/%s" % (path.name, command, text1, text2))
    return differences


def main():
    here = pathlib.Path(__file__).resolve().parent
    stale = section_case_differences(here)
    for difference in stale:
        print("differs from the tables:", difference)
    for name, text in FILES.items():
        path = here / name
        if "--check" in sys.argv[1:]:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("out of date or differing:", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

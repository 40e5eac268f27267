#!/usr/bin/env python3
"""An independent reading of the report rules for the polynomial group and the summary.

Writes the report that `zalen-fit --groups 0` must print for a data file, computed here in
plain Python doubles in the same documented order of arithmetic (sums in row order, powers as
left-to-right products, Gaussian elimination with the first of equal pivots, polynomials term by
term). The golden files under tests/data/golden were made with it; it shares no code with the
program.

usage: reference_polynomial_report.py DATAFILE NAME_IN_LINE_1 > expected.txt
"""
import math
import sys

SEPARATOR = "-" * 91
COLUMNS = "   Ｘobs           Ｙobs          Ｙcal       Ｙcal-Ｙobs  (Ｙcal-Ｙobs)/Ｙobs"


def fmt(v):
    if v == 0:
        return " 0.00000E+00"
    text = "%.14e" % abs(v)
    digits = [int(c) for c in text[0] + text[2:16]]
    exponent = int(text[17:])
    kept = digits[:6]
    if digits[6] >= 5:
        i = 5
        while i >= 0:
            kept[i] += 1
            if kept[i] < 10:
                break
            kept[i] = 0
            i -= 1
        if i < 0:
            kept[0] = 1
            exponent += 1
    body = "%d.%s" % (kept[0], "".join(str(d) for d in kept[1:]))
    return ("-" if v < 0 else " ") + body + "E%s%02d" % ("-" if exponent < 0 else "+", abs(exponent))


def join(v):
    return " + " + fmt(v) if v > 0 else " - " + fmt(v)[1:]


def solve(rows, rhs):
    n = len(rows)
    m = [list(r) for r in rows]
    v = list(rhs)
    for j in range(n):
        p = j
        for i in range(j + 1, n):
            if abs(m[i][j]) > abs(m[p][j]):
                p = i
        if not abs(m[p][j]) > 0:
            return v
        pivot = m[p][j]
        for k in range(j, n):
            m[p][k], m[j][k] = m[j][k], m[p][k]
            m[j][k] = m[j][k] / pivot
        v[p], v[j] = v[j], v[p]
        v[j] = v[j] / pivot
        for i in range(j + 1, n):
            for k in range(j + 1, n):
                m[i][k] = m[i][k] - m[i][j] * m[j][k]
            v[i] = v[i] - m[i][j] * v[j]
    for i in range(n - 2, -1, -1):
        for k in range(i + 1, n):
            v[i] = v[i] - m[i][k] * v[k]
    return v


MODES = [
    # number, x transform, y transform, y label, terms for degree 3, 2, 1
    (1, "id", "id", "Ｙ＝ ", (" Ｘ^3", " Ｘ^2", " Ｘ")),
    (2, "ln", "id", "Ｙ＝ ", (" (LnＸ)^3", " (LnＸ)^2", " Ln(Ｘ)")),
    (3, "id", "ln", "Ln(Ｙ)＝ ", (" Ｘ^3", " Ｘ^2", " Ｘ")),
    (4, "ln", "ln", "Ln(Ｙ)＝ ", (" (LnＸ)^3", " (LnＸ)^2", " Ln(Ｘ)")),
    (5, "inv", "id", "Ｙ＝ ", ("（１/Ｘ)^3", "（１/Ｘ）^2", "（１/Ｘ）")),
    (6, "id", "inv", "１/Ｙ＝ ", (" Ｘ^3", " Ｘ^2", " Ｘ")),
    (7, "inv", "inv", "１/Ｙ＝ ", ("（１/Ｘ)^3", "（１/Ｘ）^2", "（１/Ｘ）")),
]
DISPLAY = {
    1: "Y = aX + b", 2: "Y = aX^2 + bX + c", 3: "Y = aX^3 + bX^2 + cX + d",
    4: "Y = aLn(X) + b", 5: "Y = a(Ln(X))^2 + bLn(X) + c",
    6: "Y = a(Ln(X))^3 + b(Ln(X))^2 + cLn(X) + d", 7: "Ln(Y) = aX + b",
    8: "Ln(Y) = aX^2 + bX + c", 9: "Ln(Y) = aX^3 + bX^2 + cX + d", 10: "Ln(Y) = aLn(X) + b",
    11: "Ln(Y) = a(Ln(X))^2 + bLn(X) + c", 12: "Ln(Y) = a(Ln(X))^3 + b(Ln(X))^2 + cLn(X) + d",
    13: "Y = a(1/X) + b", 14: "Y = a(1/X)^2 + b(1/X) + c",
    15: "Y = a(1/X)^3 + b(1/X)^2 + c(1/X) + d", 16: "1/Y = aX + b", 17: "1/Y = aX^2 + bX + c",
    18: "1/Y = aX^3 + bX^2 + cX + d", 19: "1/Y = a(1/X) + b", 20: "1/Y = a(1/X)^2 + b(1/X) + c",
    21: "1/Y = a(1/X)^3 + b(1/X)^2 + c(1/X) + d",
}


def forward(kind, value):
    return {"id": value, "ln": math.log(value) if kind == "ln" else 0, "inv": 1 / value if kind == "inv" else 0}[kind]


def back(kind, value):
    return {"id": value, "ln": math.exp(value) if kind == "ln" else 0, "inv": 1 / value if kind == "inv" else 0}[kind]


def report(path, name):
    lines = []
    raw = open(path, "rb").read().decode("ascii")
    rows = [l.split(",") for l in raw.replace("\r\n", "\n").split("\n") if l.strip()]
    xs = [float(r[0]) for r in rows]
    ys = [float(r[1]) for r in rows]
    n = len(xs)
    lines.append("Data File Name :%s      (1970/01/01 0:00:00)" % name)
    lines.append("Title: ")
    slots = []
    for number, xt, yt, ylabel, (t3, t2, t1) in MODES:
        if xt == "ln" and any(x <= 0 for x in xs) or xt == "inv" and any(x == 0 for x in xs):
            continue
        if yt == "ln" and any(y <= 0 for y in ys) or yt == "inv" and any(y == 0 for y in ys):
            continue
        u = [forward(xt, x) for x in xs]
        v = [forward(yt, y) for y in ys]
        if lines[-1] != SEPARATOR:
            lines.append(SEPARATOR)
        s = [0.0] * 7
        t = [0.0] * 4
        for ui, vi in zip(u, v):
            s[1] += ui
            s[2] += ui * ui
            s[3] += ui * ui * ui
            s[4] += ui * ui * ui * ui
            s[5] += ui * ui * ui * ui * ui
            s[6] += ui * ui * ui * ui * ui * ui
            t[3] += ui * ui * ui * vi
            t[2] += ui * ui * vi
            t[1] += ui * vi
            t[0] += vi
        for degree in (1, 2, 3):
            no = 3 * number - 3 + degree
            size = degree + 1
            matrix = [[float(n) if 2 * degree + 2 - r - c == 0 else s[2 * degree + 2 - r - c]
                       for c in range(1, size + 1)] for r in range(1, size + 1)]
            c = solve(matrix, [t[size - r] for r in range(1, size + 1)])
            block = []
            if degree > 1:
                block.append(SEPARATOR)
            block.append("<< %d--%d >>%3d" % (number, degree, no))
            block.append(COLUMNS)
            sum_abs = sum_rel = max_abs = max_rel = 0.0
            for ui, vi in zip(u, v):
                if degree == 1:
                    p = c[0] * ui + c[1]
                elif degree == 2:
                    p = c[0] * (ui * ui) + c[1] * ui + c[2]
                else:
                    p = c[0] * (ui * ui * ui) + c[1] * (ui * ui) + c[2] * ui + c[3]
                if yt == "inv" and p == 0:
                    p = 1e-30
                xo, yo, yc = back(xt, ui), back(yt, vi), back(yt, p)
                den = yo
                if yt == "id" and abs(yo) <= 1e-20:
                    den = yc if yc != 0 else 1e-30
                diff = yc - yo
                rel = diff / den
                sum_abs += abs(diff)
                sum_rel += abs(rel)
                max_abs = max(max_abs, abs(diff))
                max_rel = max(max_rel, abs(rel))
                block.append(fmt(xo) + "   " + fmt(yo) + "   " + fmt(yc) + "    " + fmt(diff) + "    " + fmt(rel))
            text = ylabel + fmt(c[0])
            if degree == 1:
                text += t1 + join(c[1])
            elif degree == 2:
                text += t2 + " " + join(c[1]) + t1 + join(c[2])
            else:
                text += t3 + join(c[1]) + t2 + join(c[2]) + t1 + join(c[3])
            dev1, dev2 = sum_abs / n, sum_rel / n
            block += [" ", "(%d) %s" % (no, text), " ",
                      "    Dev1= %s    (max= %s)" % (fmt(dev1), fmt(max_abs)),
                      "    Dev2= %s    (max= %s)" % (fmt(dev2), fmt(max_rel))]
            if degree < 3:
                block.append(" ")
            lines += block
            slots.append((no, dev2, max_rel, text))
    lines += ["\f", SEPARATOR, " ", "    Eq No.   Gr     相対誤差(DEV2)  ＭＡＸ誤差      Ｅｑｕａｔｉｏｎ"]
    best, best_dev2 = -1, 1e10
    for k, slot in enumerate(slots):
        if slot[1] < best_dev2:
            best, best_dev2 = k, slot[1]
    for k, (no, dev2, max_rel, text) in enumerate(slots):
        if dev2 <= 1e-4:
            grade = "100"
        elif dev2 >= 0.32:
            grade = "  0"
        else:
            grade = "%3d" % math.floor(-12.3315 * math.log(dev2) - 13.5774)
        lines.append(("  ☆ " if k == best else "     ") + "%3d  < %s >    %s  %s  %s" % (no, grade, fmt(dev2), fmt(max_rel), DISPLAY[no]))
    lines += [" ", SEPARATOR, "    No    相対誤差(DEV2)            回帰方程式"]
    for k, (no, dev2, max_rel, text) in enumerate(slots):
        lines.append((" ☆ " if k == best else "    ") + "%2d    %s  %s" % (no, fmt(dev2), text))
    lines.append(" ")
    return "".join(line + "\n" for line in lines)


if __name__ == "__main__":
    sys.stdout.write(report(sys.argv[1], sys.argv[2]))

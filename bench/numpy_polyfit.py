#!/usr/bin/python3
"""What a numpy user does with a long X-Y series: read the file, fit polynomials of degree 1-3.

The yardstick of zalen-fit's speed on big files (bench/million_rows.py runs both). Usage:
numpy_polyfit.py DATAFILE, the file's rows as "X,Y" lines.
"""
import sys

import numpy as np


def main():
    data = np.loadtxt(sys.argv[1], delimiter=",", ndmin=2)
    x, y = data[:, 0], data[:, 1]
    for degree in (1, 2, 3):
        coefficients = np.polyfit(x, y, degree)
        residual = y - np.polyval(coefficients, x)
        print(degree, " ".join(f"{c:.6e}" for c in coefficients), f"{np.abs(residual).sum():.6e}")


if __name__ == "__main__":
    main()

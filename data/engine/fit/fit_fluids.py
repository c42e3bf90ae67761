#!/usr/bin/env python3
"""Property polynomials of the engine's liquids (table Refrigeranti).

Reads the tabulated source values in source/ (water: NIST Chemistry WebBook,
IAPWS formulations; glycol solutions: ASHRAE Handbook - Fundamentals 2001),
builds the table of each fluid row over its temperature range, fits the
polynomials the engine evaluates (coefficient i multiplies t^i, t in degC)
and writes:

  derived/<code>.tsv       the table each row was fitted to (the tests compare
                           the engine's evaluation with it)
  ../020-refrigeranti.sql  the rows of table Refrigeranti

Units as the engine consumes them: density kg/m3, specific heat J/(kg K),
thermal conductivity W/(m K), kinematic viscosity m2/s; the liquid enthalpy
hl is the integral of cp from 0 degC, in kJ/kg.

Glycol rows are at whole mass percentages. The ASHRAE tables are by volume
percent; their columns are placed at their mass percent (the ASHRAE volume
to mass table) and each row's values are interpolated between the two
columns that bracket its mass percent (water being the 0 % column): linearly
in mass fraction for density, specific heat and conductivity, linearly in
the logarithm for viscosity.

Plain Python 3, no packages needed:  python3 fit_fluids.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "source")
OUT = os.path.join(HERE, "derived")
SQL = os.path.join(HERE, "..", "020-refrigeranti.sql")


# ---- reading the sources -------------------------------------------------

def rows_of(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                yield line.split("\t")


def read_grid(name):
    """Table T x vol%: {vol%: {T: value}}, missing states left out."""
    it = rows_of(os.path.join(SRC, name))
    head = next(it)
    cols = [float(c) for c in head[1:]]
    grid = {c: {} for c in cols}
    for r in it:
        t = float(r[0])
        for c, v in zip(cols, r[1:]):
            v = float(v)
            if v != -1:
                grid[c][t] = v
    return grid


def read_pairs(name):
    it = rows_of(os.path.join(SRC, name))
    next(it)
    return [(float(a), float(b)) for a, b in it]


def interp(pairs, x):
    for (x0, y0), (x1, y1) in zip(pairs, pairs[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    raise ValueError(x)


def read_water():
    w = {"rho": {}, "cp": {}, "mu": {}, "k": {}}
    for r in rows_of(os.path.join(SRC, "water-nist.tsv")):
        t = float(r[0])
        w["rho"][t] = float(r[1])
        w["cp"][t] = float(r[2]) * 1000.0  # J/(kg K)
        w["mu"][t] = float(r[3]) * 1e-3  # Pa s
        w["k"][t] = float(r[4])
    return w


# ---- least squares -----------------------------------------------------------

def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= f * m[c][k]
    x = [0.0] * n
    for r in reversed(range(n)):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def fit(ts, ys, degree):
    """Least squares on the relative error; coefficients of t^0..t^degree."""
    lo, hi = min(ts), max(ts)
    c, h = (hi + lo) / 2.0, (hi - lo) / 2.0
    n = degree + 1
    a = [[0.0] * n for _ in range(n)]
    b = [0.0] * n
    for t, y in zip(ts, ys):
        s = (t - c) / h
        wgt = 1.0 / (y * y)
        p = [s ** i for i in range(n)]
        for i in range(n):
            b[i] += wgt * p[i] * y
            for j in range(n):
                a[i][j] += wgt * p[i] * p[j]
    q = solve(a, b)  # polynomial in s
    # expand sum q_i ((t - c)/h)^i into powers of t
    out = [0.0] * n
    for i, qi in enumerate(q):
        for k in range(i + 1):
            out[k] += qi * math.comb(i, k) * (1.0 / h) ** i * (-c) ** (i - k)
    return out


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def evaluate(coef, t):
    """As the engine does: Single coefficients, each power on its own, summed
    from the highest down in double precision."""
    s = 0.0
    for i in reversed(range(1, len(coef))):
        s += single(coef[i]) * t ** i
    return s + single(coef[0])


def worst(coef, ts, ys):
    return max(abs(evaluate(coef, t) / y - 1.0) for t, y in zip(ts, ys))


# ---- the fluid rows ----------------------------------------------------------

DEGREE = {"rho": 3, "cp": 3, "k": 3, "nu": 6}
LIMIT = {"rho": 0.002, "cp": 0.002, "k": 0.005, "nu": 0.015}


def water_table(water, ts):
    """Water at any t of 0..100 degC from the water table's own fits."""
    t0 = sorted(water["rho"])
    fits = {}
    for p in ("rho", "cp", "k"):
        fits[p] = fit(t0, [water[p][t] for t in t0], 4)
    fits["lnmu"] = fit(t0, [math.log(water["mu"][t]) for t in t0], 6)

    def at(p, t):
        c = fits[p]
        return sum(c[i] * t ** i for i in range(len(c)))

    return {
        "rho": {t: at("rho", t) for t in ts},
        "cp": {t: at("cp", t) for t in ts},
        "k": {t: at("k", t) for t in ts},
        "mu": {t: math.exp(at("lnmu", t)) for t in ts},
    }


def glycol_table(prefix, mass, water, tmax):
    grids = {
        "rho": read_grid(prefix + "-rho.tsv"),
        "cp": read_grid(prefix + "-cp.tsv"),
        "k": read_grid(prefix + "-k.tsv"),
        "mu": read_grid(prefix + "-mu.tsv"),
    }
    for g in grids["k"].values():
        for t in g:
            g[t] /= 1000.0  # W/(m K)
    for g in grids["mu"].values():
        for t in g:
            g[t] *= 1e-5  # Pa s
    v2m = read_pairs(prefix + "-vol2mass.tsv")
    columns = sorted((interp(v2m, v), v) for v in grids["rho"] if v <= v2m[-1][0])
    below = (0.0, None)
    above = None
    for m, v in columns:
        if m <= mass:
            below = (m, v)
        elif above is None:
            above = (m, v)
    temps = [t for t in sorted(grids["rho"][above[1]]) if t <= tmax]
    if below[1] is None:
        temps = [t for t in temps if t >= 0]
        low = water_table(water, temps)
    else:
        temps = [t for t in temps if t in grids["rho"][below[1]]]
        low = {p: grids[p][below[1]] for p in grids}
    high = {p: grids[p][above[1]] for p in grids}
    f = (mass - below[0]) / (above[0] - below[0])
    table = {}
    for t in temps:
        row = {}
        for p in ("rho", "cp", "k"):
            row[p] = low[p][t] + f * (high[p][t] - low[p][t])
        row["mu"] = math.exp(math.log(low["mu"][t]) + f * (math.log(high["mu"][t]) - math.log(low["mu"][t])))
        table[t] = row
    source = "between %s and %.1f %% by mass (%g %% by volume)" % (
        "water" if below[1] is None else "%.1f %% (%g %% vol)" % below,
        above[0], above[1])
    return table, source


def table_ys(table):
    ts = sorted(table)
    return ts, {
        "rho": [table[t]["rho"] for t in ts],
        "cp": [table[t]["cp"] for t in ts],
        "k": [table[t]["k"] for t in ts],
        "nu": [table[t]["mu"] / table[t]["rho"] for t in ts],
    }


def fits_hold(table):
    ts, ys = table_ys(table)
    return all(worst(fit(ts, ys[p], DEGREE[p]), ts, ys[p]) <= LIMIT[p] for p in ys)


def row_sql(code, tiporef, name, glycol, table, degree_fits, note):
    ts, ys = table_ys(table)
    coef = {}
    report = []
    for p in ("rho", "cp", "k", "nu"):
        c = fit(ts, ys[p], degree_fits[p])
        err = worst(c, ts, ys[p])
        if err > LIMIT[p]:
            raise SystemExit("%s %s: fit error %.4f above %.4f" % (code, p, err, LIMIT[p]))
        coef[p] = c + [0.0] * (7 - len(c))
        report.append("%s %.2f%%" % (p, 100 * err))
    # hl: integral of cp from 0 degC, kJ/kg
    cp = coef["cp"]
    hl = [0.0] + [cp[i - 1] / i / 1000.0 for i in range(1, 7)]
    fam = {
        "denl": coef["rho"], "cpl": coef["cp"], "condl": coef["k"], "viscl": coef["nu"],
        "hl": hl,
    }
    with open(os.path.join(OUT, code + ".tsv"), "w", encoding="utf-8") as f:
        f.write("# %s (%s): table the polynomials of row %s were fitted to\n" % (name, note, code))
        f.write("# T degC\trho kg/m3\tcp J/(kg K)\tk W/(m K)\tnu m2/s\n")
        for t in ts:
            r = table[t]
            f.write("%g\t%.6g\t%.6g\t%.6g\t%.6g\n" % (t, r["rho"], r["cp"], r["k"], r["mu"] / r["rho"]))
    names = ["Posizione", "tiporef", "Nome", "gas", "glicole", "tempmin", "tempmax"]
    values = ["'%s'" % code, "'%s'" % tiporef, "'%s'" % name, "''", "-1" if glycol else "0",
              "%g" % ts[0], "%g" % ts[-1]]
    for family in ("denl", "cpl", "condl", "viscl", "hl"):
        for i in range(7):
            names.append("%s%d" % (family, i))
            values.append(repr(single(fam[family][i])) if fam[family][i] else "0")
    text = "-- %s: %s; %s; largest fit error %s.\n" % (code, name, note, ", ".join(report))
    text += "INSERT INTO Refrigeranti (%s)\nVALUES (%s);\n" % (", ".join(names), ", ".join(values))
    return text


def main():
    os.makedirs(OUT, exist_ok=True)
    water = read_water()
    parts = [
        "-- Fluids of the engine: property polynomials of water and glycol\n"
        "-- solutions (coefficient i multiplies t^i, t in degC; densities kg/m3,\n"
        "-- specific heats J/(kg K), conductivities W/(m K), kinematic viscosities\n"
        "-- m2/s, hl kJ/kg from 0 degC). Written by data/engine/fit/fit_fluids.py\n"
        "-- from the tables in data/engine/fit/source; position codes as listed\n"
        "-- in data/fluid-codes.md. Do not edit by hand: rerun the script.\n"
        "-- Water: NIST Chemistry WebBook, saturated liquid (IAPWS-95, IAPWS 2008\n"
        "-- viscosity, IAPWS 2011 conductivity). Glycols: ASHRAE Handbook -\n"
        "-- Fundamentals (2001), aqueous ethylene and propylene glycol tables.\n"
    ]
    ts = sorted(water["rho"])
    wt = {t: {"rho": water["rho"][t], "cp": water["cp"][t], "k": water["k"][t], "mu": water["mu"][t]}
          for t in ts}
    parts.append(row_sql("01", "ACQUA", "Acqua", False, wt, DEGREE,
                         "NIST WebBook saturated liquid water 0..100 degC"))
    for prefix, base, tipo, label in (("eg", 10, "GLICOLE", "Glicole etilenico"),
                                      ("pg", 20, "GLICOLE", "Glicole propilenico")):
        for i, mass in enumerate((10, 20, 30, 40, 50)):
            code = "%02d" % (base + i + 1)
            # The widest range up to 100 degC on which every polynomial
            # holds its limit (viscosity spans two decades on the widest).
            tmax = 100.0
            while True:
                table, source = glycol_table(prefix, mass, water, tmax)
                if fits_hold(table) or tmax <= 60:
                    break
                tmax -= 5
            name = "%s %d%%" % (label, mass)
            note = "ASHRAE %s table %s" % (label.lower(), source)
            parts.append(row_sql(code, tipo, name, True, table, DEGREE, note))
    with open(SQL, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    print("written", SQL)


if __name__ == "__main__":
    main()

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

A row reaches down to the freezing point of its mixture (the catalogue's
fluid list), below the coldest temperature its leaner column holds. So
each column is first carried below its coldest tabulated point along its
richer neighbour, itself carried the same way from the richest column down:
the difference of the two (of their logarithms for viscosity) at the three
coldest temperatures they share is extrapolated linearly in temperature.
A row thus takes the colder data of its richer neighbour. Held against the
tables (a column's coldest points hidden and carried again along its
neighbour, `python3 fit_fluids.py --check`), carrying is true to density
within 0.01 %, specific heat 0.1 % and conductivity 0.6 %, and to viscosity
within 1.1 % over 5 K, 2.6 % over 10 K and 4.7 % over 15 K. The value at a
row's lowest temperature is interpolated in temperature (cubic) from the
grid around it: nothing is extrapolated below the freezing point.

Each polynomial is the least-squares fit of the relative error, or, where
that misses its limit, the fit of the smallest largest error (Lawson's
iteration); a glycol's density and viscosity fall with temperature and its
specific heat and conductivity rise, all the way across its range. A row
spans its freezing point to 100 degC where every polynomial holds its limit;
else its top comes down in steps of 5 K to TOP_FLOOR at the lowest. Where a
viscosity polynomial of seven coefficients cannot follow the viscosity down
to the freezing point (up to two and a half decades, falling all the way),
the row's viscosity polynomial is that of the natural logarithm of the
kinematic viscosity, fitted in absolute error (the relative error of the
viscosity), and the row's column lnviscl says so; only those rows take it,
so the others keep their polynomials. Were that still to miss its limit,
the bottom would rise by whole degrees above the freezing point.

Plain Python 3, no packages needed:  python3 fit_fluids.py [--check]
"""
import math
import os
import struct
import sys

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


def fit(ts, ys, degree, weights=None, relative=True):
    """Least squares on the relative error, or on the error itself where
    relative is False (each point weighted by weights, 1 by default);
    coefficients of t^0..t^degree."""
    lo, hi = min(ts), max(ts)
    c, h = (hi + lo) / 2.0, (hi - lo) / 2.0
    n = degree + 1
    a = [[0.0] * n for _ in range(n)]
    b = [0.0] * n
    for i_pt, (t, y) in enumerate(zip(ts, ys)):
        s = (t - c) / h
        wgt = (weights[i_pt] if weights else 1.0) / (y * y if relative else 1.0)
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


def fit_minimax(ts, ys, degree, shape, log=False, rounds=300):
    """The polynomial of the smallest largest relative error that keeps the
    shape, by Lawson's iteration: least squares whose weights grow where
    the error is large."""
    weights = [1.0] * len(ts)
    best = None
    for _ in range(rounds):
        out = fit(ts, fitted(ys, log), degree, weights, not log)
        errs = [error(out, t, y, log) for t, y in zip(ts, ys)]
        if (best is None or max(errs) < best[0]) and shape(out, ts[0], ts[-1]):
            best = (max(errs), out)
        total = sum(w * e for w, e in zip(weights, errs))
        if total == 0:
            break
        weights = [w * e / total for w, e in zip(weights, errs)]
    return best[1] if best else out


def any_shape(coef, lo, hi):
    return True


def monotonic(sign):
    """A shape: the polynomial, as the engine evaluates it, rises (sign 1) or
    falls (sign -1) all the way from lo to hi (checked every 0.25 K)."""
    def holds(coef, lo, hi):
        n = int(round((hi - lo) / 0.25))
        v = [evaluate(coef, lo + (hi - lo) * i / n) for i in range(n + 1)]
        return all((b - a) * sign > 0 for a, b in zip(v, v[1:]))
    return holds


def fit_within(ts, ys, degree, limit, shape=any_shape, log=False):
    """Least squares, or, where that misses the limit or the shape, the
    minimax fit that keeps the shape. With log the polynomial is that of
    the logarithm of the values (its error is the relative error of the
    values; a shape is that of the logarithm, which rises and falls with
    the values)."""
    c = fit(ts, fitted(ys, log), degree, None, not log)
    if worst(c, ts, ys, log) <= limit and shape(c, ts[0], ts[-1]):
        return c
    return fit_minimax(ts, ys, degree, shape, log)


def fitted(ys, log):
    return [math.log(y) for y in ys] if log else ys


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def evaluate(coef, t):
    """As the engine does: Single coefficients, each power on its own, summed
    from the highest down in double precision."""
    s = 0.0
    for i in reversed(range(1, len(coef))):
        s += single(coef[i]) * t ** i
    return s + single(coef[0])


def error(coef, t, y, log=False):
    """Relative error at t of the polynomial (of the logarithm with log)."""
    v = evaluate(coef, t)
    return abs((math.exp(v) if log else v) / y - 1.0)


def worst(coef, ts, ys, log=False):
    return max(error(coef, t, y, log) for t, y in zip(ts, ys))


# ---- the fluid rows ----------------------------------------------------------

DEGREE = {"rho": 3, "cp": 3, "k": 3, "nu": 6}
# A glycol solution's density and viscosity fall with temperature, its
# specific heat and conductivity rise, over every row's range.
GLYCOL_SHAPE = {"rho": monotonic(-1), "cp": monotonic(1), "k": monotonic(1), "nu": monotonic(-1)}
ANY_SHAPE = {"rho": any_shape, "cp": any_shape, "k": any_shape, "nu": any_shape}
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


PROPS = ("rho", "cp", "k", "mu")

# Freezing points of the glycol rows, degC, by mass percent: the catalogue's
# fluid list (ASHRAE Handbook - Fundamentals 2009, chapter 31).
FREEZING = {
    "eg": {10: -3.4, 20: -7.9, 30: -14.0, 40: -22.3, 50: -33.8},
    "pg": {10: -3.3, 20: -7.1, 30: -12.7, 40: -21.1, 50: -33.5},
}

# The lowest top of a row's range, degC: the dry-cooler line's reference runs
# take the fluid in at 90 degC.
TOP_FLOOR = 90.0


def to_fit(p, y):
    return math.log(y) if p == "mu" else y


def from_fit(p, v):
    return math.exp(v) if p == "mu" else v


def carry_below(col, richer, p):
    """col carried below its coldest point along its richer neighbour: their
    difference (of the logarithms for viscosity) at the three coldest
    temperatures they share, extrapolated linearly in temperature."""
    shared = sorted(t for t in col if t in richer)[:3]
    d = [to_fit(p, col[t]) - to_fit(p, richer[t]) for t in shared]
    tm, dm = sum(shared) / 3.0, sum(d) / 3.0
    slope = sum((t - tm) * (x - dm) for t, x in zip(shared, d)) / sum((t - tm) ** 2 for t in shared)
    out = dict(col)
    for t in richer:
        if t < shared[0]:
            out[t] = from_fit(p, to_fit(p, richer[t]) + d[0] + slope * (t - shared[0]))
    return out


def read_columns(prefix):
    """The tabulated columns, [(mass %, vol %, {property: {T: value}})],
    in the engine's units, leanest first; columns past the volume to mass
    table are left out."""
    grids = {p: read_grid("%s-%s.tsv" % (prefix, p)) for p in PROPS}
    for g in grids["k"].values():
        for t in g:
            g[t] /= 1000.0  # W/(m K)
    for g in grids["mu"].values():
        for t in g:
            g[t] *= 1e-5  # Pa s
    v2m = read_pairs(prefix + "-vol2mass.tsv")
    return [(interp(v2m, v), v, {p: grids[p][v] for p in PROPS})
            for v in sorted(grids["rho"]) if v <= v2m[-1][0]]


def glycol_columns(prefix, water):
    """Water and the tabulated columns, each carried below its coldest point
    down to the coldest temperature of the richest column."""
    cols = read_columns(prefix)
    grid = sorted(set(t for c in cols for t in c[2]["rho"]))
    wt = water_table(water, [t for t in grid if t >= 0])
    cols = [(0.0, None, {p: wt[p] for p in PROPS})] + cols
    for i in reversed(range(len(cols) - 1)):
        m, v, c = cols[i]
        cols[i] = (m, v, {p: carry_below(c[p], cols[i + 1][2][p], p) for p in PROPS})
    return cols


def lagrange(pts, t):
    s = 0.0
    for i, (ti, yi) in enumerate(pts):
        w = 1.0
        for j, (tj, _) in enumerate(pts):
            if j != i:
                w *= (t - tj) / (ti - tj)
        s += w * yi
    return s


def glycol_table(cols, mass, tmin, tmax):
    """The row of `mass` % by mass between the two columns around it, at the
    columns' temperatures from tmin to tmax and at tmin itself."""
    below = [c for c in cols if c[0] <= mass][-1]
    above = [c for c in cols if c[0] > mass][0]
    f = (mass - below[0]) / (above[0] - below[0])
    lo, hi = below[2], above[2]

    def at(t):
        return {p: from_fit(p, to_fit(p, lo[p][t]) + f * (to_fit(p, hi[p][t]) - to_fit(p, lo[p][t])))
                for p in PROPS}

    grid = sorted(t for t in hi["rho"] if t in lo["rho"])
    table = {t: at(t) for t in grid if tmin <= t <= tmax}
    if tmin not in table:
        near = sorted(grid, key=lambda t: abs(t - tmin))[:4]
        rows = {t: at(t) for t in near}
        table[tmin] = {p: from_fit(p, lagrange([(t, to_fit(p, rows[t][p])) for t in near], tmin))
                       for p in PROPS}
    source = "between %s and %.1f %% by mass (%g %% by volume)" % (
        "water" if below[1] is None else "%.1f %% (%g %% vol)" % (below[0], below[1]),
        above[0], above[1])
    return table, source


def glycol_range(cols, mass, freezing, floor):
    """The row's table on the widest range that every polynomial holds, and
    whether its viscosity polynomial is that of the logarithm: from the
    freezing point, the top from 100 degC down to `floor`, with a viscosity
    polynomial of the viscosity itself; where that cannot reach the freezing
    point, of its logarithm, the top again from 100 degC; then the bottom
    up by whole degrees."""
    for lnnu in (False, True):
        tmax = 100.0
        while True:
            table, source = glycol_table(cols, mass, freezing, tmax)
            if fits_hold(table, lnnu):
                return table, source, lnnu
            if tmax - 5 < floor:
                break
            tmax -= 5
    tmin = freezing
    while not fits_hold(table, lnnu):
        tmin = math.floor(tmin) + 1.0
        if tmin >= 0:
            raise SystemExit("no range holds the limits at %g %%" % mass)
        table, source = glycol_table(cols, mass, tmin, tmax)
    return table, source, lnnu


def table_ys(table):
    ts = sorted(table)
    return ts, {
        "rho": [table[t]["rho"] for t in ts],
        "cp": [table[t]["cp"] for t in ts],
        "k": [table[t]["k"] for t in ts],
        "nu": [table[t]["mu"] / table[t]["rho"] for t in ts],
    }


def fits_hold(table, lnnu=False, shapes=GLYCOL_SHAPE):
    ts, ys = table_ys(table)
    for p in ys:
        log = lnnu and p == "nu"
        c = fit_within(ts, ys[p], DEGREE[p], LIMIT[p], shapes[p], log)
        if worst(c, ts, ys[p], log) > LIMIT[p] or not shapes[p](c, ts[0], ts[-1]):
            return False
    return True


def row_sql(code, tiporef, name, glycol, table, degree_fits, note, lnnu=False):
    ts, ys = table_ys(table)
    coef = {}
    report = []
    for p in ("rho", "cp", "k", "nu"):
        shape = (GLYCOL_SHAPE if glycol else ANY_SHAPE)[p]
        log = lnnu and p == "nu"
        c = fit_within(ts, ys[p], degree_fits[p], LIMIT[p], shape, log)
        err = worst(c, ts, ys[p], log)
        if err > LIMIT[p] or not shape(c, ts[0], ts[-1]):
            raise SystemExit("%s %s: fit error %.4f above %.4f, or the fit turns" % (code, p, err, LIMIT[p]))
        coef[p] = c + [0.0] * (7 - len(c))
        report.append("%s%s %.2f%%" % ("ln " if log else "", p, 100 * err))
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
    names = ["Posizione", "tiporef", "Nome", "gas", "glicole", "tempmin", "tempmax", "lnviscl"]
    values = ["'%s'" % code, "'%s'" % tiporef, "'%s'" % name, "''", "-1" if glycol else "0",
              "%g" % ts[0], "%g" % ts[-1], "-1" if lnnu else "0"]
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
        "-- Fundamentals (2001), aqueous ethylene and propylene glycol tables,\n"
        "-- each column carried below its coldest point along its richer\n"
        "-- neighbour so that a row reaches the freezing point of its mixture.\n"
        "-- A row with lnviscl -1 (yes) holds in viscl the polynomial of the natural\n"
        "-- logarithm of the kinematic viscosity (m2/s): the engine takes its\n"
        "-- exponential.\n"
    ]
    ts = sorted(water["rho"])
    wt = {t: {"rho": water["rho"][t], "cp": water["cp"][t], "k": water["k"][t], "mu": water["mu"][t]}
          for t in ts}
    parts.append(row_sql("01", "ACQUA", "Acqua", False, wt, DEGREE,
                         "NIST WebBook saturated liquid water 0..100 degC"))
    for prefix, base, tipo, label in (("eg", 10, "GLICOLE", "Glicole etilenico"),
                                      ("pg", 20, "GLICOLE", "Glicole propilenico")):
        cols = glycol_columns(prefix, water)
        for i, mass in enumerate((10, 20, 30, 40, 50)):
            code = "%02d" % (base + i + 1)
            freezing = FREEZING[prefix][mass]
            table, source, lnnu = glycol_range(cols, mass, freezing, TOP_FLOOR)
            name = "%s %d%%" % (label, mass)
            note = "ASHRAE %s table %s" % (label.lower(), source)
            if min(table) > freezing:
                note += "; freezes at %g degC" % freezing
            if lnnu:
                note += "; viscl gives the logarithm of the viscosity"
            parts.append(row_sql(code, tipo, name, True, table, DEGREE, note, lnnu))
    with open(SQL, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    print("written", SQL)


def check_carrying():
    """Each column's coldest tabulated points hidden, carried again along its
    richer neighbour and compared: the largest error per property and per
    number of 5 K steps carried."""
    worst_by = {}
    for prefix in ("eg", "pg"):
        cols = read_columns(prefix)
        for (_, _, col), (_, _, richer) in zip(cols, cols[1:]):
            temps = sorted(col["rho"])
            for hide in (1, 2, 3):
                if any(t not in richer["rho"] for t in temps[:hide]):
                    continue
                for p in PROPS:
                    kept = {t: col[p][t] for t in temps[hide:]}
                    again = carry_below(kept, richer[p], p)
                    for t in temps[:hide]:
                        e = abs(again[t] / col[p][t] - 1.0)
                        steps = int(round((temps[hide] - t) / 5.0))
                        key = (p, steps)
                        worst_by[key] = max(worst_by.get(key, 0.0), e)
    for p in PROPS:
        print("%-3s" % p, "  ".join("%d step%s %.2f %%" % (n, "s" if n > 1 else " ", 100 * worst_by[(p, n)])
                                   for n in (1, 2, 3)))


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        check_carrying()
    else:
        main()

#!/usr/bin/env python3
"""Fits the air-side constants of the engine's fin geometries and writes the
engine's geometry tables.

Reference correlation: C.-C. Wang, K.-Y. Chi, C.-J. Chang, "Heat transfer and
friction characteristics of plain fin-and-tube heat exchangers, part II:
Correlation", Int. J. Heat Mass Transfer 43 (2000) 2693-2700 (j for N >= 2
rows and f, with Re on the collar diameter and the maximum velocity).

Engine laws fitted (staggered tubes, Config = 1, two rows or more):
  heat transfer   j  = raa0at^B * Cgrande * Re^N + A
                  raa0at = external surface / collar-tube surface
  pressure drop   dp = u^Nn * rho * Cc * n / (2 * Dh)
                  which equals Wang's dp = f * (Ao/Ac) * rho u^2 / 2 when
                  Cc * u^Nn = 4 * f * Ptr * u^2 (Ao/Ac = 4 n Ptr / Dh).
Geometries "1026" and "1226" take Cgrande and A (and for "1226" N and the
fin-pitch factor) from their own pitch laws; only the free constants are
fitted for them (N and B for "1026", B for "1226" on a liquid coil).

Standard library only. Usage:
  fit_geometry.py            rewrites fit-results.csv and the SQL files
  fit_geometry.py --check    fails when a written file differs
"""
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The SQL files go beside this folder (GEOM_SQL_DIR overrides, for a trial run).
ENGINE = os.environ.get("GEOM_SQL_DIR") or os.path.dirname(HERE)
PI = 3.142  # the engine's pi in its geometry formulas

# Air at 20 degC, 101.325 kPa (standard air of the fan curves).
RHO = 1.204    # kg/m3
MU = 1.813e-5  # Pa s

FACE_VELOCITIES = [0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0]  # m/s
ROWS = [2, 3, 4, 6, 8]
PITCH_STEPS = 6

# Standard aluminium fin thickness (mm) by fin pitch in tenths of a mm, as the
# engine's standard-size table holds it for the geometries fitted here.
FIN_A = {
    "0713sp": [(12, 20, 0.1), (21, 28, 0.14)],
    "0722": [(14, 38, 0.1), (39, 60, 0.15)],
    "0722intake": [(14, 38, 0.1), (39, 60, 0.15)],
    "1022": [(14, 38, 0.1), (39, 60, 0.15)],
    "1026": [(12, 32, 0.1)],
    "1032": [(16, 30, 0.1), (31, 55, 0.15), (56, 70, 0.18), (71, 83, 0.25)],
    "1226": [(12, 32, 0.1), (33, 36, 0.15)],
    "1332": [(16, 30, 0.1), (31, 50, 0.15), (51, 75, 0.2), (76, 117, 0.25)],
    "1535qda": [(18, 30, 0.18), (31, 60, 0.25)],
    "1643": [(40, 63, 0.15), (64, 80, 0.18), (81, 120, 0.3)],
    "1650": [(32, 80, 0.15), (81, 100, 0.18)],
}


def fin_thickness(geom, pa10):
    for lo, hi, t in FIN_A[geom]:
        if lo <= pa10 <= hi:
            return t
    raise ValueError("no standard fin thickness for %s at %s" % (geom, pa10))


def wang_j(re, n, fp, dc, dh, pt, pl):
    """Colburn factor, Wang-Chi-Chang 2000, N >= 2."""
    lr = math.log(re)
    p3 = -0.361 - 0.042 * n / lr + 0.158 * math.log(n * (fp / dc) ** 0.41)
    p4 = -1.224 - 0.076 * (pl / dh) ** 1.42 / lr
    p5 = -0.083 + 0.058 * n / lr
    p6 = -5.735 + 1.21 * math.log(re / n)
    return 0.086 * re ** p3 * n ** p4 * (fp / dc) ** p5 * (fp / dh) ** p6 * (fp / pt) ** -0.93


def wang_f(re, n, fp, dc, pt, pl):
    """Fanning friction factor, Wang-Chi-Chang 2000."""
    lr = math.log(re)
    f1 = -0.764 + 0.739 * pt / pl + 0.177 * fp / dc - 0.00758 / n
    f2 = -15.689 + 64.021 / lr
    f3 = 1.696 - 15.695 / lr
    return 0.0267 * re ** f1 * (pt / pl) ** f2 * (fp / dc) ** f3


def engine_dh(pa, spal, palt, dtc, ptr):
    g = pa - spal
    return 4 * g * (palt - dtc) * ptr / (2 * (palt * ptr - PI * dtc ** 2 / 4) + g * PI * dtc)


def engine_raa0at(pa, spal, palt, dtc, ptr):
    g = pa - spal
    a0 = 2 * (1 / pa) * (ptr * palt - PI * dtc ** 2 / 4 + g * PI * dtc / 2)
    return a0 / (PI * dtc)


def cpa_1332c(p):
    return 1 / math.exp(3.00107 - 4.6734 * p ** -0.10608)


def calc_cgrande_1026(p):
    x = min(max(p, 1.6), 2.5)
    return 0.767468441 * x ** -1.3764421


def calc_a_1026(p):
    x = min(max(p, 1.6), 2.5)
    return 0.01433331 * math.log(x) - 0.01535796


def points(row):
    """The reference points of one geometry: (pa m, Re, raa0at, n, j, u, f, Ptr)."""
    palt = float(row["Palt_mm"]) / 1000
    ptr = float(row["Ptr_mm"]) / 1000
    exp_od = float(row["expanded_mm"]) / 1000
    pmin, pmax = float(row["A_min"]), float(row["A_max"])
    out = []
    for k in range(PITCH_STEPS):
        p_mm = pmin + (pmax - pmin) * k / (PITCH_STEPS - 1)
        pa10 = round(p_mm * 10)
        p_mm = pa10 / 10
        spal = fin_thickness(row["Geometria"], pa10) / 1000
        pa = p_mm / 1000
        dtc = exp_od + 2 * spal
        dh = engine_dh(pa, spal, palt, dtc, ptr)
        raa = engine_raa0at(pa, spal, palt, dtc, ptr)
        for vf in FACE_VELOCITIES:
            u = pa * palt * vf / ((palt - dtc) * (pa - spal))
            re = RHO * u * dtc / MU
            for n in ROWS:
                j = wang_j(re, n, pa, dtc, dh, palt, ptr)
                f = wang_f(re, n, pa, dtc, palt, ptr)
                out.append((pa, re, raa, n, j, u, f, ptr, p_mm))
    return out


def solve(m, v):
    """Gaussian elimination with partial pivoting."""
    n = len(v)
    a = [list(r) + [v[i]] for i, r in enumerate(m)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[p] = a[p], a[c]
        for r in range(c + 1, n):
            k = a[r][c] / a[c][c]
            for cc in range(c, n + 1):
                a[r][cc] -= k * a[c][cc]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (a[r][n] - sum(a[r][cc] * x[cc] for cc in range(r + 1, n))) / a[r][r]
    return x


def least_squares(rows, ys):
    k = len(rows[0])
    m = [[sum(r[i] * r[j] for r in rows) for j in range(k)] for i in range(k)]
    v = [sum(r[i] * y for r, y in zip(rows, ys)) for i in range(k)]
    return solve(m, v)


def rms_rel(pred, ref):
    return math.sqrt(sum(((p - r) / r) ** 2 for p, r in zip(pred, ref)) / len(ref))


def golden(fn, lo, hi, it=80):
    g = (math.sqrt(5) - 1) / 2
    a, b = lo, hi
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = fn(c), fn(d)
    for _ in range(it):
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = fn(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = fn(d)
    return (a + b) / 2


def fit_general(pts):
    """A, B, Cgrande, N of j = raa0at^B Cgrande Re^N + A."""
    js = [p[4] for p in pts]
    jmin = min(js)

    def for_a(a):
        rows = [(1.0, math.log(p[2]), math.log(p[1])) for p in pts]
        ys = [math.log(p[4] - a) for p in pts]
        c0, b, n = least_squares(rows, ys)
        return math.exp(c0), b, n

    def err(a):
        cg, b, n = for_a(a)
        return rms_rel([p[2] ** b * cg * p[1] ** n + a for p in pts], js)

    a = golden(err, -0.5 * jmin, 0.9 * jmin)
    cg, b, n = for_a(a)
    return {"A": a, "B": b, "Cgrande": cg, "N": n}, err(a)


def fit_1026(pts):
    """N and B, with Cgrande and A from the geometry's pitch laws."""
    rows, ys = [], []
    for p in pts:
        pm = p[0] * 1000
        rows.append((math.log(p[2]), math.log(p[1])))
        ys.append(math.log((p[4] - calc_a_1026(pm)) / calc_cgrande_1026(pm)))
    b, n = least_squares(rows, ys)
    pred = [p[2] ** b * calc_cgrande_1026(p[0] * 1000) * p[1] ** n + calc_a_1026(p[0] * 1000)
            for p in pts]
    mid = 2.0
    return {"A": calc_a_1026(mid), "B": b, "Cgrande": calc_cgrande_1026(mid), "N": n}, \
        rms_rel(pred, [p[4] for p in pts])


def fit_1226(pts):
    """B of a liquid coil, with the rest from the geometry's own law."""
    a, cg, n = 0.95 * 0.00596173, 0.95 * 0.170386, -0.5140542
    rows, ys = [], []
    for p in pts:
        base = cg * p[1] ** n * cpa_1332c(p[0] * 1000)
        rows.append((math.log(p[2]),))
        ys.append(math.log(max(p[4] - a, 1e-6) / base))
    (b,) = least_squares(rows, ys)
    pred = [p[2] ** b * cg * p[1] ** n * cpa_1332c(p[0] * 1000) + a for p in pts]
    return {"A": a, "B": b, "Cgrande": cg, "N": n}, rms_rel(pred, [p[4] for p in pts])


def fit_friction(pts):
    """Cc, Nn of Cc u^Nn = 4 f Ptr u^2."""
    rows = [(1.0, math.log(p[5])) for p in pts]
    ys = [math.log(4 * p[6] * p[7] * p[5] ** 2) for p in pts]
    c0, nn = least_squares(rows, ys)
    cc = math.exp(c0)
    ref = [4 * p[6] * p[7] * p[5] ** 2 for p in pts]
    return {"Cc": cc, "Nn": nn}, rms_rel([cc * p[5] ** nn for p in pts], ref)


def fit(row):
    pts = points(row)
    law = row["law"]
    if law == "1026":
        heat, ej = fit_1026(pts)
    elif law == "1226":
        heat, ej = fit_1226(pts)
    else:
        heat, ej = fit_general(pts)
    fric, ef = fit_friction(pts)
    heat.update(fric)
    heat["rms_j"] = ej
    heat["rms_dp"] = ef
    return heat


def sig(x, digits=7):
    return float("%.*g" % (digits, x))


def sql_text(v):
    return "NULL" if v is None else "'" + v.replace("'", "''") + "'"


def sql_num(v):
    return repr(v) if isinstance(v, float) else str(v)


# ---- Standard header pipes ----------------------------------------------
# EN 1057 copper tube (outside diameter x wall, mm), the sizes stocked for
# headers; ASME B36.10M Schedule 40 steel pipe (NPS, outside diameter x wall).
# MN codes: "01" copper, "03" steel, then the size's number in the range.
COPPER = [(10, 1.0), (12, 1.0), (15, 1.0), (16, 1.0), (18, 1.0), (22, 1.0), (28, 1.5),
          (35, 1.5), (42, 1.5), (54, 2.0), (64, 2.0), (66.7, 2.0), (76.1, 2.0), (108, 2.5),
          (133, 3.0), (159, 3.0)]
STEEL = [("1/2", 21.3, 2.77), ("3/4", 26.7, 2.87), ("1", 33.4, 3.38), ("1 1/4", 42.2, 3.56),
         ("1 1/2", 48.3, 3.68), ("2", 60.3, 3.91), ("2 1/2", 73.0, 5.16), ("3", 88.9, 5.49),
         ("4", 114.3, 6.02)]


def headers():
    """(MN, MatColl letter, label, DcollEst, SpColl, Diametro2, Diametro1)."""
    out = []
    prev = 0
    for i, (od, w) in enumerate(COPPER):
        inside = od - 2 * w
        d1 = int(math.floor(inside + 1e-9))
        out.append(("01%04d" % (10 * (i + 1)), "C", "Cu %g x %g" % (od, w), od, w, prev, d1))
        prev = d1
    prev = 0
    for i, (nps, od, w) in enumerate(STEEL):
        inside = od - 2 * w
        d1 = int(math.floor(inside + 1e-9))
        out.append(("03%04d" % (101 + i), "F", "NPS %s Sch 40" % nps, od, w, prev, d1))
        prev = d1
    return out


def prof_std(ptr_mm, nr, dext):
    """Standard header depth (mm): the engine's rule."""
    a = ptr_mm * nr
    b = 2 * dext + 5
    x = b if b >= a else a + dext
    v = int(math.floor(x))
    return (v // 100) * 100 + (100 if v % 100 >= 50 else 50)


def sp007_rows(geoms):
    """Standard headers by circuit count for the geometries of positions
    05, 08 and 09: one header whose inside diameter covers the flow section
    of the circuits (0.6 x circuits x tube section), the largest size beyond."""
    rows = []
    hdrs = headers()
    for g in geoms:
        if g["Posizione"] not in ("05", "08", "09") or g["Mattub"] != "C":
            continue
        dit = (float(g["expanded_mm"]) - 2 * float(g["wall_mm"]))
        for mat, letter in (("CU", "C"), ("FE", "F")):
            sizes = [h for h in hdrs if h[1] == letter]
            lo = 1
            for idx, h in enumerate(sizes):
                inside = h[3] - 2 * h[4]
                # largest circuit count this size serves
                hi = int(math.floor((inside / dit) ** 2 / 0.6))
                if idx == len(sizes) - 1:
                    hi = 32767
                if hi < lo:
                    continue
                depths = [prof_std(float(g["Ptr_mm"]), r, h[3]) for r in range(1, 13)]
                rows.append((g["Geometria"], lo, hi, h[0], mat, depths))
                lo = hi + 1
    return rows


def write(path, text, check):
    if check:
        with open(path, encoding="utf-8") as fh:
            if fh.read() != text:
                sys.exit("out of date: " + path)
        return
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def main():
    check = "--check" in sys.argv
    with open(os.path.join(HERE, "geometries.csv"), encoding="utf-8") as fh:
        geoms = list(csv.DictReader(fh))

    fits = {}
    res = ["Geometria,law,Cgrande,N,A,B,Cc,Nn,rms_rel_j,rms_rel_dp\n"]
    for g in geoms:
        if g["Geometria"] in fits:
            continue
        f = fit(g)
        fits[g["Geometria"]] = f
        res.append("%s,%s,%.7g,%.7g,%.7g,%.7g,%.7g,%.7g,%.4f,%.4f\n" % (
            g["Geometria"], g["law"], f["Cgrande"], f["N"], f["A"], f["B"], f["Cc"], f["Nn"],
            f["rms_j"], f["rms_dp"]))
    write(os.path.join(HERE, "fit-results.csv"), "".join(res), check)

    cols = ["Posizione", "poscombo", "Ptr", "ptr_st", "dit_st", "Palt", "Geometria", "Conf_St",
            "Nome", "TipoAletta", "Config", "Cgrande", "Cc", "Nn", "A", "N", "B", "maxtubi",
            "mintubi", "maxlp", "minlp", "maxranghi", "minranghi", "materialialette",
            "maxpassoalette1", "minpassoalette1", "maxpassoalette2", "minpassoalette2",
            "maxpassoalette3", "minpassoalette3", "maxpassoalette4", "minpassoalette4", "fkalfa",
            "fkdpv", "condtubi", "dia", "Mattub", "Sptub", "Dit", "Spal", "TypAll", "Matale",
            "condal", "W", "E", "C"]
    lines = [
        "-- Fin geometries of the coil range (table Aletta), one row per position and",
        "-- tube material. Generated by data/engine/fit-geometry/fit_geometry.py from",
        "-- geometries.csv: do not edit by hand.",
        "-- Air-side constants Cgrande, N, A, B (heat transfer) and Cc, Nn (pressure",
        "-- drop) are fitted to the Wang-Chi-Chang 2000 plain-fin correlation for j and",
        "-- f (Int. J. Heat Mass Transfer 43 (2000) 2693-2700); see fit-results.csv.",
        "-- Pitches and lengths in m, tube diameter dia in mm, fin-pitch limits in mm",
        "-- (set 1 aluminium, 2 copper, 3 pre-painted, 4 hydrophilic; 0 = not offered),",
        "-- pack-length limits in mm, conductivities in W/m K.",
    ]
    for g in geoms:
        f = fits[g["Geometria"]]
        palt = float(g["Palt_mm"]) / 1000
        ptr = float(g["Ptr_mm"]) / 1000
        dia = float(g["dia_mm"])
        wall = float(g["wall_mm"]) / 1000
        dit = (float(g["expanded_mm"]) - 2 * float(g["wall_mm"])) / 1000
        mats = ",".join(m for m in "ACPH" if float(g[m + "_max"]) > 0)
        geo = g["Geometria"]
        vals = [g["Posizione"], int(g["Posizione"]), sig(ptr), "%02d" % round(float(g["Ptr_mm"])),
                geo[:2], sig(palt), geo, 1, g["Nome"], g["TipoAletta"], 1.0,
                sig(f["Cgrande"]), sig(f["Cc"]), sig(f["Nn"]), sig(f["A"]), sig(f["N"]),
                sig(f["B"]), int(g["maxtubi"]), int(g["mintubi"]), int(g["maxlp"]),
                int(g["minlp"]), int(g["maxranghi"]), int(g["minranghi"]), mats,
                float(g["A_max"]), float(g["A_min"]), float(g["C_max"]), float(g["C_min"]),
                float(g["P_max"]), float(g["P_min"]), float(g["H_max"]), float(g["H_min"]),
                1.0, 1.0, float(g["condtubi"]), dia, g["Mattub"], sig(wall), sig(dit),
                sig(float(g["Spal_mm"]) / 1000), 1, "A", 200.0,
                g["W"] or None, g["E"] or None, g["C"] or None]
        vals = [sql_text(v) if isinstance(v, str) or v is None else sql_num(v) for v in vals]
        lines.append("INSERT INTO Aletta (%s)\n  VALUES (%s);" % (", ".join(cols), ", ".join(vals)))
    write(os.path.join(ENGINE, "210-aletta.sql"), "\n".join(lines) + "\n", check)

    lines = [
        "-- Standard header pipes (table MnCollettori), for ordinary units (CTA 0) and",
        "-- air-handling units (CTA 1). Generated by fit_geometry.py: do not edit by hand.",
        "-- Copper: EN 1057 copper tube, outside diameter x wall (mm).",
        "-- Steel: ASME B36.10M Schedule 40 pipe, outside diameter x wall (mm).",
        "-- A size serves a required inside diameter D (mm) with Diametro2 < D <= Diametro1;",
        "-- the ranges of each material follow one another from 0, so every D up to the",
        "-- largest size finds one size, and a larger D is split over more headers.",
    ]
    for cta in (0, 1):
        for mn, mat, label, od, w, d2, d1 in headers():
            lines.append(
                "INSERT INTO MnCollettori (MN, MatColl, CTA, Diametro1, Diametro2, DcollEst, SpColl)"
                " VALUES ('%s', '%s', %d, %d, %d, %s, %s); -- %s" % (
                    mn, mat, cta, d1, d2, sql_num(float(od)), sql_num(float(w)), label))
    write(os.path.join(ENGINE, "220-mncollettori.sql"), "\n".join(lines) + "\n", check)

    lines = [
        "-- Standard headers by geometry and circuit count (table Sp007) for the",
        "-- geometry positions 05, 08 and 09. Generated by fit_geometry.py: do not edit.",
        "-- The size is the smallest of MnCollettori whose inside diameter covers",
        "-- 0.6 x circuits x the tube's inside section; Ranghi1 .. Ranghi12 are the",
        "-- standard header depths (mm) for 1 to 12 rows.",
    ]
    rcols = ", ".join("Ranghi%d" % r for r in range(1, 13))
    for geo, lo, hi, mn, mat, depths in sp007_rows(geoms):
        lines.append("INSERT INTO Sp007 (Geometria, nalimMin, nalimMax, MN, MatColl, %s)"
                     " VALUES ('%s', %d, %d, '%s', '%s', %s);" % (
                         rcols, geo, lo, hi, mn, mat, ", ".join(str(d) for d in depths)))
    write(os.path.join(ENGINE, "230-sp007.sql"), "\n".join(lines) + "\n", check)


if __name__ == "__main__":
    main()

-- Schema of the engine database (data/OndrixCoil.db beside the library).
-- Text columns compare without regard to case, as the engine's queries
-- always have. Yes/no columns hold -1 (yes) or 0 (no).

-- Working fluids: one row per fluid position; property polynomials of
-- seven coefficients (coefficient i multiplies t^i, t in degC). Liquid
-- families as the engine consumes them: condl W/(m K), denl kg/m3,
-- viscl m2/s (kinematic), cpl J/(kg K); dt the glide in K. lnviscl yes:
-- the viscl polynomial gives the natural logarithm of the kinematic
-- viscosity in m2/s (a liquid row; the gas families are never so).
CREATE TABLE Refrigeranti (
  Posizione TEXT COLLATE NOCASE PRIMARY KEY,
  tiporef TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Nome TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  gas TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  glicole INTEGER NOT NULL DEFAULT 0,
  tempmin REAL NOT NULL DEFAULT 0,
  tempmax REAL NOT NULL DEFAULT 0,
  dt0 REAL NOT NULL DEFAULT 0,
  dt1 REAL NOT NULL DEFAULT 0,
  dt2 REAL NOT NULL DEFAULT 0,
  dt3 REAL NOT NULL DEFAULT 0,
  dt4 REAL NOT NULL DEFAULT 0,
  dt5 REAL NOT NULL DEFAULT 0,
  dt6 REAL NOT NULL DEFAULT 0,
  psat0 REAL NOT NULL DEFAULT 0,
  psat1 REAL NOT NULL DEFAULT 0,
  psat2 REAL NOT NULL DEFAULT 0,
  psat3 REAL NOT NULL DEFAULT 0,
  psat4 REAL NOT NULL DEFAULT 0,
  psat5 REAL NOT NULL DEFAULT 0,
  psat6 REAL NOT NULL DEFAULT 0,
  hv0 REAL NOT NULL DEFAULT 0,
  hv1 REAL NOT NULL DEFAULT 0,
  hv2 REAL NOT NULL DEFAULT 0,
  hv3 REAL NOT NULL DEFAULT 0,
  hv4 REAL NOT NULL DEFAULT 0,
  hv5 REAL NOT NULL DEFAULT 0,
  hv6 REAL NOT NULL DEFAULT 0,
  hl0 REAL NOT NULL DEFAULT 0,
  hl1 REAL NOT NULL DEFAULT 0,
  hl2 REAL NOT NULL DEFAULT 0,
  hl3 REAL NOT NULL DEFAULT 0,
  hl4 REAL NOT NULL DEFAULT 0,
  hl5 REAL NOT NULL DEFAULT 0,
  hl6 REAL NOT NULL DEFAULT 0,
  condl0 REAL NOT NULL DEFAULT 0,
  condl1 REAL NOT NULL DEFAULT 0,
  condl2 REAL NOT NULL DEFAULT 0,
  condl3 REAL NOT NULL DEFAULT 0,
  condl4 REAL NOT NULL DEFAULT 0,
  condl5 REAL NOT NULL DEFAULT 0,
  condl6 REAL NOT NULL DEFAULT 0,
  viscl0 REAL NOT NULL DEFAULT 0,
  viscl1 REAL NOT NULL DEFAULT 0,
  viscl2 REAL NOT NULL DEFAULT 0,
  viscl3 REAL NOT NULL DEFAULT 0,
  viscl4 REAL NOT NULL DEFAULT 0,
  viscl5 REAL NOT NULL DEFAULT 0,
  viscl6 REAL NOT NULL DEFAULT 0,
  lnviscl INTEGER NOT NULL DEFAULT 0,
  denl0 REAL NOT NULL DEFAULT 0,
  denl1 REAL NOT NULL DEFAULT 0,
  denl2 REAL NOT NULL DEFAULT 0,
  denl3 REAL NOT NULL DEFAULT 0,
  denl4 REAL NOT NULL DEFAULT 0,
  denl5 REAL NOT NULL DEFAULT 0,
  denl6 REAL NOT NULL DEFAULT 0,
  cpl0 REAL NOT NULL DEFAULT 0,
  cpl1 REAL NOT NULL DEFAULT 0,
  cpl2 REAL NOT NULL DEFAULT 0,
  cpl3 REAL NOT NULL DEFAULT 0,
  cpl4 REAL NOT NULL DEFAULT 0,
  cpl5 REAL NOT NULL DEFAULT 0,
  cpl6 REAL NOT NULL DEFAULT 0,
  cpv0 REAL NOT NULL DEFAULT 0,
  cpv1 REAL NOT NULL DEFAULT 0,
  cpv2 REAL NOT NULL DEFAULT 0,
  cpv3 REAL NOT NULL DEFAULT 0,
  cpv4 REAL NOT NULL DEFAULT 0,
  cpv5 REAL NOT NULL DEFAULT 0,
  cpv6 REAL NOT NULL DEFAULT 0,
  pcr0 REAL NOT NULL DEFAULT 0,
  pcr1 REAL NOT NULL DEFAULT 0,
  pcr2 REAL NOT NULL DEFAULT 0,
  pcr3 REAL NOT NULL DEFAULT 0,
  pcr4 REAL NOT NULL DEFAULT 0,
  pcr5 REAL NOT NULL DEFAULT 0,
  pcr6 REAL NOT NULL DEFAULT 0,
  denv0 REAL NOT NULL DEFAULT 0,
  denv1 REAL NOT NULL DEFAULT 0,
  denv2 REAL NOT NULL DEFAULT 0,
  denv3 REAL NOT NULL DEFAULT 0,
  denv4 REAL NOT NULL DEFAULT 0,
  denv5 REAL NOT NULL DEFAULT 0,
  denv6 REAL NOT NULL DEFAULT 0,
  viscv0 REAL NOT NULL DEFAULT 0,
  viscv1 REAL NOT NULL DEFAULT 0,
  viscv2 REAL NOT NULL DEFAULT 0,
  viscv3 REAL NOT NULL DEFAULT 0,
  viscv4 REAL NOT NULL DEFAULT 0,
  viscv5 REAL NOT NULL DEFAULT 0,
  viscv6 REAL NOT NULL DEFAULT 0,
  condv0 REAL NOT NULL DEFAULT 0,
  condv1 REAL NOT NULL DEFAULT 0,
  condv2 REAL NOT NULL DEFAULT 0,
  condv3 REAL NOT NULL DEFAULT 0,
  condv4 REAL NOT NULL DEFAULT 0,
  condv5 REAL NOT NULL DEFAULT 0,
  condv6 REAL NOT NULL DEFAULT 0
);

-- Fin geometries, one row per position and tube material; W, E and C hold
-- 'X' for the coil types the geometry is offered for. Lengths in m except
-- the limits in mm (maxlp, minlp, pitches); dia in mm.
CREATE TABLE Aletta (
  Posizione TEXT COLLATE NOCASE NOT NULL,
  mattub TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- tube material, read also as Mattub
  W TEXT COLLATE NOCASE,
  E TEXT COLLATE NOCASE,
  C TEXT COLLATE NOCASE,
  poscombo INTEGER NOT NULL DEFAULT 0,
  Ptr REAL,
  ptr_st TEXT COLLATE NOCASE,
  dit_st TEXT COLLATE NOCASE,
  Palt REAL,
  Geometria TEXT COLLATE NOCASE,
  Conf_St INTEGER,
  Nome TEXT COLLATE NOCASE,
  TipoAletta TEXT COLLATE NOCASE,
  Config REAL NOT NULL DEFAULT 1,
  Cgrande REAL NOT NULL DEFAULT 0,
  Cc REAL NOT NULL DEFAULT 0,
  Nn REAL NOT NULL DEFAULT 0,
  A REAL NOT NULL DEFAULT 0,
  N REAL NOT NULL DEFAULT 0,
  B REAL NOT NULL DEFAULT 0,
  maxtubi INTEGER NOT NULL DEFAULT 0,
  mintubi INTEGER NOT NULL DEFAULT 0,
  maxlp INTEGER NOT NULL DEFAULT 0,
  minlp INTEGER NOT NULL DEFAULT 0,
  maxranghi INTEGER NOT NULL DEFAULT 0,
  minranghi INTEGER NOT NULL DEFAULT 0,
  materialialette TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  maxpassoalette1 REAL NOT NULL DEFAULT 0,
  minpassoalette1 REAL NOT NULL DEFAULT 0,
  maxpassoalette2 REAL NOT NULL DEFAULT 0,
  minpassoalette2 REAL NOT NULL DEFAULT 0,
  maxpassoalette3 REAL NOT NULL DEFAULT 0,
  minpassoalette3 REAL NOT NULL DEFAULT 0,
  maxpassoalette4 REAL NOT NULL DEFAULT 0,
  minpassoalette4 REAL NOT NULL DEFAULT 0,
  fkalfa REAL NOT NULL DEFAULT 1,
  fkdpv REAL NOT NULL DEFAULT 1,
  condtubi REAL,
  dia REAL,
  Sptub REAL,
  Dit REAL,
  Spal REAL,
  TypAll INTEGER,
  Matale TEXT COLLATE NOCASE,
  condal REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (Posizione, mattub)
);

-- Tube inner-surface types and their coefficients.
CREATE TABLE tipotubo (
  TipoTubo INTEGER PRIMARY KEY,
  catipo REAL NOT NULL DEFAULT 0,
  ntipo REAL NOT NULL DEFAULT 0,
  atipo REAL NOT NULL DEFAULT 0,
  btipo REAL NOT NULL DEFAULT 0,
  cakers REAL NOT NULL DEFAULT 0,
  nakers REAL NOT NULL DEFAULT 0,
  csaha REAL NOT NULL DEFAULT 0,
  nsaha REAL NOT NULL DEFAULT 0
);

-- Standard header pipes: size code, material, air-handling use (0/1), the
-- inside-diameter band Diametro2 < D <= Diametro1 (mm) they serve, outside
-- diameter and wall (mm).
CREATE TABLE MnCollettori (
  MN TEXT COLLATE NOCASE NOT NULL,
  MatColl TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  CTA INTEGER NOT NULL DEFAULT 0,
  Diametro1 REAL NOT NULL DEFAULT 0,
  Diametro2 REAL NOT NULL DEFAULT 0,
  DcollEst REAL NOT NULL DEFAULT 0,
  SpColl REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (MN, CTA) -- one size serves ordinary units (0) and air-handling units (1)
);

-- Standard headers by geometry and circuit count; RanghiN is the standard
-- header depth for N rows.
CREATE TABLE Sp007 (
  Geometria TEXT COLLATE NOCASE NOT NULL,
  nalimMin REAL NOT NULL,
  nalimMax REAL NOT NULL,
  MN TEXT COLLATE NOCASE NOT NULL,
  MatColl TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Ranghi1 REAL, Ranghi2 REAL, Ranghi3 REAL, Ranghi4 REAL, Ranghi5 REAL, Ranghi6 REAL,
  Ranghi7 REAL, Ranghi8 REAL, Ranghi9 REAL, Ranghi10 REAL, Ranghi11 REAL, Ranghi12 REAL
);

-- Texts of the engine's error codes in its five languages.
CREATE TABLE InsertErrors (
  id INTEGER PRIMARY KEY,
  szItalian TEXT COLLATE NOCASE,
  szEnglish TEXT COLLATE NOCASE,
  szFrench TEXT COLLATE NOCASE,
  szGerman TEXT COLLATE NOCASE,
  szSpanish TEXT COLLATE NOCASE
);

-- The engine's dictionary: the Italian text is the key.
CREATE TABLE Dizionario (
  ID INTEGER PRIMARY KEY,
  szItalian TEXT COLLATE NOCASE,
  szEnglish TEXT COLLATE NOCASE,
  szFrench TEXT COLLATE NOCASE,
  szGerman TEXT COLLATE NOCASE,
  szSpanish TEXT COLLATE NOCASE
);

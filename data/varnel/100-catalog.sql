-- Catalogue database VARNEL: catalogue, work and cart tables.
-- Text columns compare without regard to case, as the catalogue always did.

-- Product families; iType holds the product-kind bits (1 unit coolers, 2 condensers, 4 dry coolers, 8 brine coolers).
CREATE TABLE TbFam (
  iFami INTEGER,
  iType INTEGER,
  szDes TEXT COLLATE NOCASE,
  iFlag INTEGER,
  iFlgT INTEGER,
  szImg TEXT COLLATE NOCASE,
  iNdxV INTEGER,
  PRIMARY KEY (iFami)
);

-- Product ranges of a family, with their option masks and default options (bit values).
CREATE TABLE TbGam (
  iType INTEGER,
  iFami INTEGER,
  iGamm INTEGER,
  szDes TEXT COLLATE NOCASE,
  iCalc INTEGER,
  iFlgF INTEGER,
  iFlgScam INTEGER,
  iFlgCarr INTEGER,
  iFlgAlim INTEGER,
  iFlgMoto INTEGER,
  iFlgSbri INTEGER,
  iDefScam INTEGER,
  iDefCarr INTEGER,
  iDefAlim INTEGER,
  iDefMoto INTEGER,
  iDefSbri INTEGER,
  szImg TEXT COLLATE NOCASE,
  iNdxV INTEGER,
  PRIMARY KEY (iFami, iGamm)
);

-- Models of unit coolers (kind 1) and brine coolers (kind 8). Every field of the item record has its column.
CREATE TABLE ColdItem (
  iFami INTEGER,
  iGamm INTEGER,
  szCod TEXT COLLATE NOCASE,
  szDes TEXT COLLATE NOCASE,
  szImgFre TEXT COLLATE NOCASE,
  szImgH2o TEXT COLLATE NOCASE,
  szImgFrT TEXT COLLATE NOCASE,
  szImgH2T TEXT COLLATE NOCASE,
  szImgFrH TEXT COLLATE NOCASE,
  szImgFrV TEXT COLLATE NOCASE,
  szImgH2H TEXT COLLATE NOCASE,
  szImgH2V TEXT COLLATE NOCASE,
  szAtBaIn TEXT COLLATE NOCASE,
  szAtBaOu TEXT COLLATE NOCASE,
  szAtSbIn TEXT COLLATE NOCASE,
  szAtSbOu TEXT COLLATE NOCASE,
  szPasAle TEXT COLLATE NOCASE,
  flPasAle REAL,
  flResaUn REAL,
  flFrecci REAL,
  flPorAri REAL,
  flSupUni REAL,
  flVolInt REAL,
  flDiaVen REAL,
  flGirMin REAL,
  flAssAmp REAL,
  flAsWatt REAL,
  flAsSbWt REAL,
  flAsSbLH REAL,
  fl__Peso REAL,
  flLivSon REAL,
  flDbaMet REAL,
  flPreSon REAL,
  flSonNor REAL,
  flLenPac REAL,
  flTMinMo REAL,
  flTMaxMo REAL,
  flTMinEs REAL,
  flFattC0 REAL,
  flFattC1 REAL,
  flPrisNH REAL,
  flPrisEV REAL,
  flPrisWW REAL,
  iNdxVisu INTEGER,
  iDelStar INTEGER,
  iCalType INTEGER,
  iSelMain INTEGER,
  iSel_Ndx INTEGER,
  iSelFraM INTEGER,
  iBatType INTEGER,
  iItmType INTEGER,
  iFluType INTEGER,
  iNumTubi INTEGER,
  iNumRang INTEGER,
  iNumMoto INTEGER,
  iNumPoli INTEGER,
  iGeometr INTEGER,
  iGeomCod INTEGER,
  iCollega INTEGER,
  iFlgScam INTEGER,
  iFlgCarr INTEGER,
  iFlgAlim INTEGER,
  iFlgMoto INTEGER,
  iFlgSbri INTEGER,
  iStdAlim INTEGER,
  iCollet0 INTEGER,
  iCollet1 INTEGER,
  iCollet2 INTEGER,
  iCollet3 INTEGER,
  iCollet4 INTEGER,
  iCollet5 INTEGER,
  iCollet6 INTEGER,
  iCollet7 INTEGER,
  iCollet8 INTEGER,
  iCollet9 INTEGER,
  iCircui0 INTEGER,
  iCircui1 INTEGER,
  iCircui2 INTEGER,
  iCircui3 INTEGER,
  iCircui4 INTEGER,
  iCircui5 INTEGER,
  iCircui6 INTEGER,
  iCircui7 INTEGER,
  iCircui8 INTEGER,
  iCircui9 INTEGER,
  iColleN0 INTEGER,
  iColleN1 INTEGER,
  iColleN2 INTEGER,
  iColleN3 INTEGER,
  iColleN4 INTEGER,
  iColleN5 INTEGER,
  iColleN6 INTEGER,
  iColleN7 INTEGER,
  iColleN8 INTEGER,
  iColleN9 INTEGER,
  iVerDimH INTEGER,
  iVerDimL INTEGER,
  iVerDimP INTEGER,
  iHorDimH INTEGER,
  iHorDimL INTEGER,
  iHorDimP INTEGER,
  szQuotaA TEXT COLLATE NOCASE,
  szQuotaB TEXT COLLATE NOCASE,
  szQuotaC TEXT COLLATE NOCASE,
  szQuotaD TEXT COLLATE NOCASE,
  szQuotaE TEXT COLLATE NOCASE,
  szQuotaF TEXT COLLATE NOCASE,
  szQuotaG TEXT COLLATE NOCASE,
  szQuotaH TEXT COLLATE NOCASE,
  szQuotaI TEXT COLLATE NOCASE,
  szQuotaJ TEXT COLLATE NOCASE,
  szQuotaK TEXT COLLATE NOCASE,
  szQuotaL TEXT COLLATE NOCASE,
  szQuotaM TEXT COLLATE NOCASE,
  szQuotaN TEXT COLLATE NOCASE,
  szQuotaO TEXT COLLATE NOCASE,
  szQuotaP TEXT COLLATE NOCASE,
  szQuotaQ TEXT COLLATE NOCASE,
  szQuotaR TEXT COLLATE NOCASE,
  szQuotaS TEXT COLLATE NOCASE,
  szQuotaT TEXT COLLATE NOCASE,
  szQuotaU TEXT COLLATE NOCASE,
  szQuotaV TEXT COLLATE NOCASE,
  szQuotaW TEXT COLLATE NOCASE,
  szQuotaX TEXT COLLATE NOCASE,
  szQuotaY TEXT COLLATE NOCASE,
  szQuotaZ TEXT COLLATE NOCASE,
  szDesGe0 TEXT COLLATE NOCASE,
  szDesGe1 TEXT COLLATE NOCASE,
  iCollNdx INTEGER,
  iCollett INTEGER,
  iCircuit INTEGER,
  iSelType INTEGER,
  iWarnTem INTEGER,
  iNumUnit INTEGER,
  flResaPu REAL,
  flPorFlu REAL,
  flTUsFlu REAL,
  flMargin REAL,
  flDtReal REAL,
  flSonTot REAL,
  flDeltaP REAL,
  flDeltaS REAL,
  PRIMARY KEY (iFami, iGamm, szCod)
);

-- Models of condensers (kind 2) and dry coolers (kind 4).
CREATE TABLE Hot_Item (
  iFami INTEGER,
  iGamm INTEGER,
  szCod TEXT COLLATE NOCASE,
  szDes TEXT COLLATE NOCASE,
  szImgFre TEXT COLLATE NOCASE,
  szImgH2o TEXT COLLATE NOCASE,
  szImgFrT TEXT COLLATE NOCASE,
  szImgH2T TEXT COLLATE NOCASE,
  szImgFrH TEXT COLLATE NOCASE,
  szImgFrV TEXT COLLATE NOCASE,
  szImgH2H TEXT COLLATE NOCASE,
  szImgH2V TEXT COLLATE NOCASE,
  szAtBaIn TEXT COLLATE NOCASE,
  szAtBaOu TEXT COLLATE NOCASE,
  szAtSbIn TEXT COLLATE NOCASE,
  szAtSbOu TEXT COLLATE NOCASE,
  szPasAle TEXT COLLATE NOCASE,
  flPasAle REAL,
  flResaUn REAL,
  flFrecci REAL,
  flPorAri REAL,
  flSupUni REAL,
  flVolInt REAL,
  flDiaVen REAL,
  flGirMin REAL,
  flAssAmp REAL,
  flAsWatt REAL,
  flAsSbWt REAL,
  flAsSbLH REAL,
  fl__Peso REAL,
  flLivSon REAL,
  flDbaMet REAL,
  flPreSon REAL,
  flSonNor REAL,
  flLenPac REAL,
  flTMinMo REAL,
  flTMaxMo REAL,
  flTMinEs REAL,
  flFattC0 REAL,
  flFattC1 REAL,
  flPrisNH REAL,
  flPrisEV REAL,
  flPrisWW REAL,
  iNdxVisu INTEGER,
  iDelStar INTEGER,
  iCalType INTEGER,
  iSelMain INTEGER,
  iSel_Ndx INTEGER,
  iSelFraM INTEGER,
  iBatType INTEGER,
  iItmType INTEGER,
  iFluType INTEGER,
  iNumTubi INTEGER,
  iNumRang INTEGER,
  iNumMoto INTEGER,
  iNumPoli INTEGER,
  iGeometr INTEGER,
  iGeomCod INTEGER,
  iCollega INTEGER,
  iFlgScam INTEGER,
  iFlgCarr INTEGER,
  iFlgAlim INTEGER,
  iFlgMoto INTEGER,
  iFlgSbri INTEGER,
  iStdAlim INTEGER,
  iCollet0 INTEGER,
  iCollet1 INTEGER,
  iCollet2 INTEGER,
  iCollet3 INTEGER,
  iCollet4 INTEGER,
  iCollet5 INTEGER,
  iCollet6 INTEGER,
  iCollet7 INTEGER,
  iCollet8 INTEGER,
  iCollet9 INTEGER,
  iCircui0 INTEGER,
  iCircui1 INTEGER,
  iCircui2 INTEGER,
  iCircui3 INTEGER,
  iCircui4 INTEGER,
  iCircui5 INTEGER,
  iCircui6 INTEGER,
  iCircui7 INTEGER,
  iCircui8 INTEGER,
  iCircui9 INTEGER,
  iColleN0 INTEGER,
  iColleN1 INTEGER,
  iColleN2 INTEGER,
  iColleN3 INTEGER,
  iColleN4 INTEGER,
  iColleN5 INTEGER,
  iColleN6 INTEGER,
  iColleN7 INTEGER,
  iColleN8 INTEGER,
  iColleN9 INTEGER,
  iVerDimH INTEGER,
  iVerDimL INTEGER,
  iVerDimP INTEGER,
  iHorDimH INTEGER,
  iHorDimL INTEGER,
  iHorDimP INTEGER,
  szQuotaA TEXT COLLATE NOCASE,
  szQuotaB TEXT COLLATE NOCASE,
  szQuotaC TEXT COLLATE NOCASE,
  szQuotaD TEXT COLLATE NOCASE,
  szQuotaE TEXT COLLATE NOCASE,
  szQuotaF TEXT COLLATE NOCASE,
  szQuotaG TEXT COLLATE NOCASE,
  szQuotaH TEXT COLLATE NOCASE,
  szQuotaI TEXT COLLATE NOCASE,
  szQuotaJ TEXT COLLATE NOCASE,
  szQuotaK TEXT COLLATE NOCASE,
  szQuotaL TEXT COLLATE NOCASE,
  szQuotaM TEXT COLLATE NOCASE,
  szQuotaN TEXT COLLATE NOCASE,
  szQuotaO TEXT COLLATE NOCASE,
  szQuotaP TEXT COLLATE NOCASE,
  szQuotaQ TEXT COLLATE NOCASE,
  szQuotaR TEXT COLLATE NOCASE,
  szQuotaS TEXT COLLATE NOCASE,
  szQuotaT TEXT COLLATE NOCASE,
  szQuotaU TEXT COLLATE NOCASE,
  szQuotaV TEXT COLLATE NOCASE,
  szQuotaW TEXT COLLATE NOCASE,
  szQuotaX TEXT COLLATE NOCASE,
  szQuotaY TEXT COLLATE NOCASE,
  szQuotaZ TEXT COLLATE NOCASE,
  szDesGe0 TEXT COLLATE NOCASE,
  szDesGe1 TEXT COLLATE NOCASE,
  iCollNdx INTEGER,
  iCollett INTEGER,
  iCircuit INTEGER,
  iSelType INTEGER,
  iWarnTem INTEGER,
  iNumUnit INTEGER,
  flResaPu REAL,
  flPorFlu REAL,
  flTUsFlu REAL,
  flMargin REAL,
  flDtReal REAL,
  flSonTot REAL,
  flDeltaP REAL,
  flDeltaS REAL,
  PRIMARY KEY (iFami, iGamm, szCod)
);

-- Product options by type (1 exchanger, 2 casing, 3 fan supply, 4 motors and fans, 5 defrost) and bit number.
CREATE TABLE TbOpz (
  iOpzT INTEGER,
  iBitP INTEGER,
  szDes TEXT COLLATE NOCASE,
  szMsg TEXT COLLATE NOCASE,
  szSfx TEXT COLLATE NOCASE,
  iStop INTEGER,
  flCo0 REAL,
  flCo1 REAL,
  flCoP REAL,
  iNoPz INTEGER,
  szMsP TEXT COLLATE NOCASE,
  iNdxV INTEGER,
  PRIMARY KEY (iOpzT, iBitP)
);

-- Refrigerants with their two capacity-correction sets (V and N): factor F<i> holds below threshold T<i>, Co at and above T8.
CREATE TABLE TbFre (
  szDes TEXT COLLATE NOCASE,
  iNdxV INTEGER,
  flVT0 REAL,
  flVT1 REAL,
  flVT2 REAL,
  flVT3 REAL,
  flVT4 REAL,
  flVT5 REAL,
  flVT6 REAL,
  flVT7 REAL,
  flVT8 REAL,
  flVT9 REAL,
  flVF0 REAL,
  flVF1 REAL,
  flVF2 REAL,
  flVF3 REAL,
  flVF4 REAL,
  flVF5 REAL,
  flVF6 REAL,
  flVF7 REAL,
  flVF8 REAL,
  flVCo REAL,
  flNT0 REAL,
  flNT1 REAL,
  flNT2 REAL,
  flNT3 REAL,
  flNT4 REAL,
  flNT5 REAL,
  flNT6 REAL,
  flNT7 REAL,
  flNT8 REAL,
  flNT9 REAL,
  flNF0 REAL,
  flNF1 REAL,
  flNF2 REAL,
  flNF3 REAL,
  flNF4 REAL,
  flNF5 REAL,
  flNF6 REAL,
  flNF7 REAL,
  flNF8 REAL,
  flNCo REAL,
  iCalT INTEGER,
  flMCo REAL,
  flMSu REAL,
  flMDf REAL,
  bFlag INTEGER,
  PRIMARY KEY (szDes)
);

-- Lowest room temperature (°C) for each fin pitch (mm).
CREATE TABLE TabLimTem (
  flPassAl REAL,
  flLimTem REAL,
  PRIMARY KEY (flPassAl)
);

-- Collectors (headers) of the coils: outside diameter in mm and the connection text.
CREATE TABLE TbCol (
  iCodColl INTEGER,
  flDiaEst REAL,
  szDiaGas TEXT COLLATE NOCASE,
  PRIMARY KEY (iCodColl)
);

-- Secondary fluids (header): 99 is the user-defined fluid.
CREATE TABLE HdrRefH2o (
  iCodi INTEGER,
  szDes TEXT COLLATE NOCASE,
  iNdxV INTEGER,
  PRIMARY KEY (iCodi)
);

-- Mixtures of each fluid (body): flF0 the position code of the fluid in the engine table Refrigeranti, flF1 the concentration in % by mass, flF2 the freezing point in °C, flF3 spare.
CREATE TABLE BdyRefH2o (
  iCodi INTEGER,
  szDes TEXT COLLATE NOCASE,
  flF0 REAL,
  flF1 REAL,
  flF2 REAL,
  flF3 REAL,
  iNdxV INTEGER
);

-- Prices and electrical data of fan motors, by family, range, fan diameter, letter and connection.
CREATE TABLE TbPreMot (
  iFami INTEGER,
  iGamm INTEGER,
  flDiaVen REAL,
  szLetVen TEXT COLLATE NOCASE,
  iDelStar INTEGER,
  flPreVen REAL,
  flAssVen REAL,
  flPotVen REAL,
  flGirMin REAL,
  szAlimen TEXT COLLATE NOCASE,
  flAMxVen REAL,
  flPMxVen REAL
);

-- Largest brine-cooler model of each family and range.
CREATE TABLE tbMaxBrine (
  iType INTEGER,
  iFami INTEGER,
  iGamm INTEGER,
  szCod TEXT COLLATE NOCASE
);

-- Largest dry-cooler model of each range (by range description).
CREATE TABLE tbMaxDryCo (
  szDes TEXT COLLATE NOCASE,
  szCod TEXT COLLATE NOCASE
);

-- Cold-room lists.

-- Product categories.
CREATE TABLE TbCat (
  iCodCate INTEGER,
  szDesCat TEXT COLLATE NOCASE,
  PRIMARY KEY (iCodCate)
);

-- Products: freezing point °C, specific heats kJ/(kg·°C) above and below freezing, latent heat kJ/kg, respiration heat Wh/kg per 24 h, water %, density kg/m³, frozen conductivity W/(m·°C); iFlag0 1 = water load applies, iFlag1 1 = may be frozen. szDesTra is rewritten at every start.
CREATE TABLE TbPro (
  iPri_Key INTEGER,
  iCodCate INTEGER,
  szDesPro TEXT COLLATE NOCASE,
  szDesTra TEXT COLLATE NOCASE,
  flTConge REAL,
  flCalSp0 REAL,
  flCalSp1 REAL,
  flCalLat REAL,
  flCalRes REAL,
  flUmReFr REAL,
  flPesSpe REAL,
  flConCgl REAL,
  iFlag0 INTEGER,
  iFlag1 INTEGER,
  PRIMARY KEY (iPri_Key)
);

-- Insulating materials: thermal conductivity W/(m·°C).
CREATE TABLE TbIso (
  szDesIso TEXT COLLATE NOCASE,
  flCondut REAL
);

-- Packagings: specific heat kJ/(kg·°C) in flCondut.
CREATE TABLE TbImb (
  szDesImb TEXT COLLATE NOCASE,
  flCondut REAL,
  iNdxVis INTEGER
);

-- The work tables of the selections (ItmAppo, H2OAppo, ItmRese, TbSort, TbPrt0,
-- TbPasAp, TbPasApp) are no part of this file: the program makes them in memory
-- from its own definition (app/core/WorkTableSchema.cpp) whenever it opens the
-- catalogue, and never reads or writes tables of those names in a file.

-- Cart.

-- Products put into the cart.
CREATE TABLE TbCart (
  iRowN INTEGER,
  iType INTEGER,
  iFami INTEGER,
  iGamm INTEGER,
  i_Qta INTEGER,
  szCod TEXT COLLATE NOCASE,
  szDes TEXT COLLATE NOCASE,
  szOpt TEXT COLLATE NOCASE,
  szCus TEXT COLLATE NOCASE,
  szNo0 TEXT COLLATE NOCASE,
  szNo1 TEXT COLLATE NOCASE
);

-- Cart header; emptied with the cart.
CREATE TABLE HdrCarr (
  iRowN INTEGER,
  szCus TEXT COLLATE NOCASE,
  szNo0 TEXT COLLATE NOCASE,
  szNo1 TEXT COLLATE NOCASE
);

-- Parts of the configurable RZT line.

-- Motors; bMotOn non-zero = on line.
CREATE TABLE TbRztMoto (
  pkMoto INTEGER,
  szDesc TEXT COLLATE NOCASE,
  iNdxVi INTEGER,
  flTMax REAL,
  iNumPo INTEGER,
  flVolt REAL,
  flFreq REAL,
  fl_Rpm REAL,
  flCosF REAL,
  flAmpe REAL,
  i_Flag INTEGER,
  bMotOn INTEGER,
  szNote TEXT COLLATE NOCASE,
  PRIMARY KEY (pkMoto)
);

-- Fans; bVenOn non-zero = on line.
CREATE TABLE TbRztVent (
  pkVent INTEGER,
  szDesc TEXT COLLATE NOCASE,
  iNdxVi INTEGER,
  iNumPa INTEGER,
  iOrien INTEGER,
  flAngl REAL,
  flDiam REAL,
  bVenOn INTEGER,
  szNote TEXT COLLATE NOCASE,
  PRIMARY KEY (pkVent)
);

-- Fan curve of a motor and fan pair: four points of air flow m³/h, pressure Pa, sound dB(A) and power W.
CREATE TABLE TbRztCurv (
  pkMoto INTEGER,
  pkVent INTEGER,
  flSc REAL,
  flM0 REAL,
  flM1 REAL,
  flM2 REAL,
  flM3 REAL,
  flP0 REAL,
  flP1 REAL,
  flP2 REAL,
  flP3 REAL,
  i_D0 INTEGER,
  i_D1 INTEGER,
  i_D2 INTEGER,
  i_D3 INTEGER,
  flW0 REAL,
  flW1 REAL,
  flW2 REAL,
  flW3 REAL,
  PRIMARY KEY (pkMoto, pkVent)
);

-- Pack lengths (mm); bStereo bit 0 two circuits, bit 1 one circuit; 24444444 is the user-defined length.
CREATE TABLE TbRztLePa (
  pkLenPac INTEGER,
  szDescri TEXT COLLATE NOCASE,
  iNdxVisu INTEGER,
  flLenPac REAL,
  bDia1250 INTEGER,
  bDiaAltr INTEGER,
  bLePaLCY INTEGER,
  bLePaLCN INTEGER,
  bStereo INTEGER,
  PRIMARY KEY (pkLenPac)
);

-- Tube diameters with their coil geometry codes.
CREATE TABLE TbRztTubi (
  pkTubo INTEGER,
  szDescri TEXT COLLATE NOCASE,
  iNdxVisu INTEGER,
  flDiaExt REAL,
  flGeomet REAL,
  iGeometr REAL,
  PRIMARY KEY (pkTubo)
);

-- Fin materials.
CREATE TABLE TbRztMAle (
  pkMatAle INTEGER,
  szDescri TEXT COLLATE NOCASE,
  flCoeThe REAL,
  iNdxVisu INTEGER,
  PRIMARY KEY (pkMatAle)
);

-- Fin thicknesses of a fin material and a tube (mm).
CREATE TABLE TbRztSAle (
  pkMatAle INTEGER,
  pkSpeAle INTEGER,
  pkTubo INTEGER,
  szDescri TEXT COLLATE NOCASE,
  iNdxVisu INTEGER,
  flSpesso REAL
);

-- Tube materials; szTPar is the material code of the engine.
CREATE TABLE TbRztTubM (
  pkTubM INTEGER,
  szDesM TEXT COLLATE NOCASE,
  szTPar TEXT COLLATE NOCASE,
  PRIMARY KEY (pkTubM)
);

-- Tube wall thicknesses (mm).
CREATE TABLE TbRztTubS (
  pkTubS INTEGER,
  szDesS TEXT COLLATE NOCASE,
  flSpes REAL,
  PRIMARY KEY (pkTubS)
);

-- Inner diameter (mm) of a tube in a material and wall thickness.
CREATE TABLE TbRztTubX (
  pkTubo INTEGER,
  pkTubM INTEGER,
  pkTubS INTEGER,
  flDInt REAL,
  PRIMARY KEY (pkTubo, pkTubM, pkTubS)
);

-- Collector materials; szTheMat is the material code of the engine.
CREATE TABLE TbRztMate (
  pkCodMat INTEGER,
  szDesMat TEXT COLLATE NOCASE,
  iNdxVisu INTEGER,
  fl000Mat REAL,
  i_000Mat INTEGER,
  szTheMat TEXT COLLATE NOCASE,
  PRIMARY KEY (pkCodMat)
);

-- Numbers of collectors.
CREATE TABLE TbRztNumC (
  pkCodNum INTEGER,
  szDesNum TEXT COLLATE NOCASE,
  iNdxVisu INTEGER,
  fl000Num REAL,
  i_000Num INTEGER,
  PRIMARY KEY (pkCodNum)
);

-- Collector diameters of a material (mm) with their product-code digit.
CREATE TABLE TbRztDiam (
  pkCodDia INTEGER,
  pkCodMat INTEGER,
  szDesDia TEXT COLLATE NOCASE,
  iNdxVisu INTEGER,
  fl000Dia REAL,
  i_000Dia INTEGER,
  PRIMARY KEY (pkCodDia)
);

-- Ready coils of the coil-load frame.
CREATE TABLE TbRztBatt (
  pkBatte INTEGER,
  szGamma TEXT COLLATE NOCASE,
  iNdxVis INTEGER,
  iBitWis INTEGER,
  szModel TEXT COLLATE NOCASE,
  iContai INTEGER,
  iGeomet INTEGER,
  iTubAlt INTEGER,
  iNumVen INTEGER,
  iLenPac INTEGER,
  iNumRan INTEGER,
  flPasAl REAL,
  iDiaVen INTEGER,
  szAppo0 TEXT COLLATE NOCASE,
  szAppo1 TEXT COLLATE NOCASE,
  PRIMARY KEY (pkBatte)
);

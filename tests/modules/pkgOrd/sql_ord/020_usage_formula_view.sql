-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: V_ZSR_ZM, the usage rows of a document with their component's formula, the recipe's
  product quantity and the order item's variable values, as the recipe formulas read it, until the
  program's own view is built. A usage row of ZUZYCIE_SUROWCOW is put on a document by a row of
  T_TST_ZSR_ZM (same key) that gives its document, the quantity produced and the ten values; the
  formula comes from the usage row's component (FK_ZSR_SRC), the recipe's quantity from its recipe.
*/

CREATE TABLE T_TST_ZSR_ZM (
    ID              INTEGER NOT NULL,
    FK_DEW          INTEGER NOT NULL,
    ZPRPZ_ILOSC     NUMERIC(18,4),
    ZM1_WARTOSC     VARCHAR(35),
    ZM2_WARTOSC     VARCHAR(35),
    ZM3_WARTOSC     VARCHAR(35),
    ZM4_WARTOSC     VARCHAR(35),
    ZM5_WARTOSC     VARCHAR(35),
    ZM6_WARTOSC     VARCHAR(35),
    ZM7_WARTOSC     VARCHAR(35),
    ZM8_WARTOSC     VARCHAR(35),
    ZM9_WARTOSC     VARCHAR(35),
    ZM10_WARTOSC    VARCHAR(35),
    CONSTRAINT PK_T_TST_ZSR_ZM PRIMARY KEY (ID)
);

CREATE VIEW V_ZSR_ZM (ID, FK_SRC, WZOR, UZYJ_WZOR, ZM1_WARTOSC, ZM2_WARTOSC, ZM3_WARTOSC, ZM4_WARTOSC, ZM5_WARTOSC,
    ZM6_WARTOSC, ZM7_WARTOSC, ZM8_WARTOSC, ZM9_WARTOSC, ZM10_WARTOSC, PRD_KOD, FK_PRD, ZPRPZ_ILOSC, FK_DEW, RCP_ID,
    RCP_ILOSC_PRODUKTU) AS
SELECT Z.ID, Z.FK_ZSR_SRC, S.WZOR, S.UZYJ_WZOR, T.ZM1_WARTOSC, T.ZM2_WARTOSC, T.ZM3_WARTOSC, T.ZM4_WARTOSC,
    T.ZM5_WARTOSC, T.ZM6_WARTOSC, T.ZM7_WARTOSC, T.ZM8_WARTOSC, T.ZM9_WARTOSC, T.ZM10_WARTOSC, P.KOD, P.ID,
    T.ZPRPZ_ILOSC, T.FK_DEW, R.ID, R.ILOSC_PRODUKTU
FROM T_TST_ZSR_ZM T
JOIN ZUZYCIE_SUROWCOW Z ON Z.ID = T.ID
LEFT JOIN SKLADNIKI_RECEPTURY S ON S.ID = Z.FK_ZSR_SRC
LEFT JOIN RECEPTURY R ON R.ID = S.FK_RCP
LEFT JOIN PRODUKTY P ON P.ID = R.FK_PRD;

COMMIT;

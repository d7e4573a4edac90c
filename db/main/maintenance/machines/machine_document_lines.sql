-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Document lines that name an object (FK_DPZ_MSZ) or a service order (FK_DPZ_SRW), shown by the
  maintenance lists of objects and orders.

  V_DPZ_MSZ: the lines of warehouse issues (group 0, direction -1: internal and external issues)
  with their document's number, dates and status; WARTOSC what the issued quantity cost, at the
  line's purchase price (ILOSC x CENA_ZAKUPU, rounded to 2).
  V_DPZFAK_MSZ: the lines of purchase invoices (group 1, direction 1) with the line's net and gross
  value and currency of the document and its contractor's code and name as the header holds them.

*/

CREATE VIEW V_DPZ_MSZ (ID, DEW_KOD, DEW_DATA_EWIDENCJI, DEW_DATA_WYSTAWIENIA, PRD_KOD, PRD_NAZWA,
    JM_BAZOWA_KOD, ILOSC, FK_DPZ_MSZ, FK_DPZ_SRW, WARTOSC, STATUS) AS
SELECT P.ID, E.KOD, E.DATA_EWIDENCJI, E.DATA_WYSTAWIENIA, P.PRD_KOD, P.PRD_NAZWA, P.JM_BAZOWA_KOD,
    CAST(P.ILOSC AS NUMERIC(18,4)), P.FK_DPZ_MSZ, P.FK_DPZ_SRW,
    CAST(ROUND(P.ILOSC * P.CENA_ZAKUPU, 2) AS NUMERIC(18,2)), E.STATUS
FROM DOKUMENTY_POZYCJE P
JOIN DOKUMENTY_EWIDENCJA E ON E.ID = P.FK_DEW
WHERE (P.FK_DPZ_MSZ IS NOT NULL OR P.FK_DPZ_SRW IS NOT NULL) AND P.RD_DKM_GRUPA = 0 AND P.RD_DKM_KIERUNEK = -1;

CREATE VIEW V_DPZFAK_MSZ (ID, DEW_KOD, DEW_DATA_EWIDENCJI, DEW_DATA_WYSTAWIENIA, PRD_KOD, PRD_NAZWA,
    JM_BAZOWA_KOD, ILOSC, FK_DPZ_MSZ, FK_DPZ_SRW, WARTOSC_NETTO, WARTOSC_BRUTTO, WLT_KOD, KNT_KOD,
    KNT_NAZWA) AS
SELECT P.ID, E.KOD, E.DATA_EWIDENCJI, E.DATA_WYSTAWIENIA, P.PRD_KOD, P.PRD_NAZWA, P.JM_BAZOWA_KOD,
    CAST(P.ILOSC AS NUMERIC(18,4)), P.FK_DPZ_MSZ, P.FK_DPZ_SRW, P.RD__WN_WALUTA, P.RD__WB_WALUTA,
    E.WLT_KOD, E.KNT_KOD, E.KNT_NAZWA
FROM DOKUMENTY_POZYCJE P
JOIN DOKUMENTY_EWIDENCJA E ON E.ID = P.FK_DEW
WHERE (P.FK_DPZ_MSZ IS NOT NULL OR P.FK_DPZ_SRW IS NOT NULL) AND P.RD_DKM_GRUPA = 1 AND P.RD_DKM_KIERUNEK = 1;

COMMIT;

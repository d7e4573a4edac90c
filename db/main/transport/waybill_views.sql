-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Views of vehicles, routes and their stops, and of waybills with their loading states (the loading
  contract of db/README.md, "Transport: waybills, routes and shipments").

  V_TABOR_SAMOCHODOWY: a vehicle with its type's code and its default driver (0: none, the PRC_
    columns empty); STATUS_TXT 0 "Dostępny", 1 "W trasie", 2 "Niedostępny".
  V_TRASY: CZAS_ the table's travel time, CZAS_TEXT days + " dni " + hours + " godz. " + minutes +
    " min.", DLUGOSC the kept RD_DLUGOSC, SYSTEMOWY 1 for the route STALE_SYSTEMOWE.TRS_ND.
  V_TRASY_POZYCJE: a stop with its place's and route's codes; the distance also as text with two
    decimals, a decimal comma and " km".
  V_LPRPZ_STATUS_ZALADUNKU: one row per delivery-list line. A line is loaded when LPRSP_2_DPZ ties
    it to an item of an issue document. DEW_ the issue document, MGZ_KOD its warehouse's code (the
    waybill's loading warehouse while not loaded); STATUS_ZALADUNKU loaded: 7 the waybill returned
    (STATUS 3), 6 on the road (2), 3 issued from another warehouse than the waybill's, 4 the whole
    quantity issued, 8 less; not loaded: 1 its production-order item not ready (status below 3), 2
    the free stock of the loading warehouse (of the line's batch when it has one) covers it, 5 some
    but not enough, 0 none. STATUS_PRODUKCJI 0 without a production-order item, else its status.
  V_LISTY_PRZEWOZOWE_EWIDENCJA: a waybill with its vehicle, route and loading warehouse's codes;
    ILOSC_POZYCJI its lines, STATUS_ZALADUNKU 0 none loaded (also without lines), 1 some, 2 all,
    PROCENT_ZALADUNKU loaded lines x 100 / lines (whole, 0 without lines), from the counts the
    waybill keeps (transport/states.sql); STATUS2 the kept RD_STATUS2 (STATUS 0 -> 0, 1 -> 1, 2 or
    3 by STATUS_ZALADUNKU 0, 1, 2, 2 -> 4, 3 -> 5 when every line was loaded, else 6), whose index
    serves the register filtered and sorted by it; STATUS_TXT its text (empty for 0). The waybill
    is the first stream, its codes outer joins, so that index gives the order.
  V_KIEROWCY_LPE: one row per driver of a waybill (ID the LPE_2_PRC row), the employee and the
    waybill; PRC_ID the employee's key after the record's columns.
  V_LPP_LPE: one row per serial-numbered unit on a waybill, loaded (LISTY_PRZEWOZOWE_POZYCJE) or
    through a line whose production-order item carries it and that is not also loaded, with the
    waybill's columns; STATUS the waybill's STATUS_TXT.
*/

CREATE VIEW V_TABOR_SAMOCHODOWY (ID, FK_TTS, TTS_KOD, FK_PRC_KIEROWCA_DOMYSLNY, PRC_KOD, PRC_IMIE,
    PRC_NAZWISKO, KOD, OPIS, NUMER_REJESTRACYJNY, LADOWNOSC, POJEMNOSC, STATUS, STATUS_TXT, SYSTEMOWY,
    UZT_ID) AS
SELECT T.ID, T.FK_TTS, Y.KOD, T.FK_PRC_KIEROWCA_DOMYSLNY, P.KOD, P.IMIE, P.NAZWISKO, T.KOD, T.OPIS,
       T.NUMER_REJESTRACYJNY, T.LADOWNOSC, T.POJEMNOSC, T.STATUS,
       CAST(DECODE(T.STATUS, 0, 'Dostępny', 1, 'W trasie', 2, 'Niedostępny', '') AS VARCHAR(20)),
       T.SYSTEMOWY, T.UZT_ID
FROM TABOR_SAMOCHODOWY T
LEFT JOIN TYP_TABORU_SAMOCHODOWEGO Y ON Y.ID = T.FK_TTS
LEFT JOIN PRACOWNICY P ON P.ID = T.FK_PRC_KIEROWCA_DOMYSLNY;

CREATE VIEW V_TRASY (ID, KOD, CZAS_DNI, CZAS_GODZINY, CZAS_MINUTY, CZAS_TEXT, DLUGOSC, OPIS, SYSTEMOWY) AS
SELECT T.ID, T.KOD, T.CZAS_PODROZY_DNI, T.CZAS_PODROZY_GODZINY, T.CZAS_PODROZY_MINUTY,
       CAST(T.CZAS_PODROZY_DNI || ' dni ' || T.CZAS_PODROZY_GODZINY || ' godz. ' || T.CZAS_PODROZY_MINUTY
            || ' min.' AS VARCHAR(60)),
       T.RD_DLUGOSC, T.OPIS, IIF(T.ID = S.TRS_ND, 1, 0)
FROM TRASY T
LEFT JOIN STALE_SYSTEMOWE S ON S.ID = 1;

CREATE VIEW V_TRASY_POZYCJE (ID, FK_MJS, MJS_KOD, FK_TRS, TRS_KOD, ODLEGLOSC_OD_POPRZEDNIKA,
    ODLEGLOSC_OD_POPRZEDNIKA_TXT, KOLEJNOSC, UZT_ID) AS
SELECT P.ID, P.FK_MJS, M.KOD, P.FK_TRS, T.KOD, P.ODLEGLOSC_OD_POPRZEDNIKA,
       CAST(REPLACE(CAST(CAST(P.ODLEGLOSC_OD_POPRZEDNIKA AS NUMERIC(18,2)) AS VARCHAR(24)), '.', ',') || ' km'
            AS VARCHAR(30)),
       P.KOLEJNOSC, P.UZT_ID
FROM TRASY_POZYCJE P
JOIN MIEJSCOWOSCI M ON M.ID = P.FK_MJS
JOIN TRASY T ON T.ID = P.FK_TRS;

CREATE VIEW V_LPRPZ_STATUS_ZALADUNKU (ID, FK_LPREW, PRD_KOD, DEW_KOD, DEW_STATUS, MGZ_KOD, STATUS_ZALADUNKU,
    STATUS_PRODUKCJI, FK_ZPRPZ) AS
SELECT X.ID, X.FK_LPRSP_LPE, X.PRD_KOD, X.DEW_KOD, X.DEW_STATUS, X.MGZ_KOD,
       CAST(CASE
            WHEN X.ZALADOWANA = 1 THEN
                CASE WHEN X.LPE_STATUS = 3 THEN 7
                     WHEN X.LPE_STATUS = 2 THEN 6
                     WHEN X.DEW_FK_MGZ IS DISTINCT FROM X.LPE_FK_MGZ THEN 3
                     WHEN X.WYDANO >= X.ILOSC THEN 4
                     ELSE 8 END
            WHEN X.ZPRPZ_STATUS < 3 THEN 1
            WHEN X.WOLNE >= X.ILOSC THEN 2
            WHEN X.WOLNE > 0 THEN 5
            ELSE 0 END AS INTEGER),
       CAST(COALESCE(X.ZPRPZ_STATUS, 0) AS INTEGER), X.FK_LPRSP_ZPRPZ
FROM (SELECT S.ID, S.FK_LPRSP_LPE, S.FK_LPRSP_ZPRPZ, S.ILOSC, P.KOD AS PRD_KOD, W.KOD AS DEW_KOD,
             W.STATUS AS DEW_STATUS, COALESCE(WM.KOD, LM.KOD) AS MGZ_KOD, IIF(D.ID IS NULL, 0, 1) AS ZALADOWANA,
             L.STATUS AS LPE_STATUS, L.FK_MGZ AS LPE_FK_MGZ, W.FK_MGZ AS DEW_FK_MGZ, ABS(I.ILOSC) AS WYDANO,
             Z.STATUS AS ZPRPZ_STATUS,
             /* Free stock the loading warehouse offers the line: its batch's when it has one. */
             IIF(S.FK_LPRSP_PRT IS NULL, COALESCE(N.ILOSC - N.ILOSC_REZ - N.ILOSC_REZ_PARTIE, 0),
                 IIF(B.PRT_BLOKADA = 1, 0, B.PRT_ILOSC - B.PRT_ILOSC_MAX
                     - COALESCE((SELECT SUM(R.RZW_ILOSC) FROM REZERWACJE R WHERE R.FK_RZW_PRT = B.ID), 0))) AS WOLNE
      FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S
      JOIN LISTY_PRZEWOZOWE_EWIDENCJA L ON L.ID = S.FK_LPRSP_LPE
      JOIN PRODUKTY P ON P.ID = S.FK_LPRSP_PRD
      LEFT JOIN MAGAZYNY LM ON LM.ID = L.FK_MGZ
      LEFT JOIN LPRSP_2_DPZ D ON D.FK_L2D_LPRSP = S.ID
      LEFT JOIN DOKUMENTY_POZYCJE I ON I.ID = D.FK_L2D_DPZ
      LEFT JOIN DOKUMENTY_EWIDENCJA W ON W.ID = I.FK_DEW
      LEFT JOIN MAGAZYNY WM ON WM.ID = W.FK_MGZ
      LEFT JOIN ZLECENIE_PRODUKCYJNE_POZYCJE Z ON Z.ID = S.FK_LPRSP_ZPRPZ
      LEFT JOIN STANY N ON N.FK_PRD = S.FK_LPRSP_PRD AND N.FK_MGZ = L.FK_MGZ
      LEFT JOIN PARTIE B ON B.ID = S.FK_LPRSP_PRT) X;

CREATE VIEW V_LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, TSM_KOD, TSM_LADOWNOSC, TSM_POJEMNOSC, FK_TRS,
    TRS_KOD, DATA_WYSTAWIENIA, NUMER, SERIA, KOD, DATA_WYJAZDU, DATA_POWROTU, PLANOWANA_DATA_WYJAZDU,
    PLANOWANA_DATA_POWROTU, STATUS, STATUS2, STATUS_TXT, STATUS_ZALADUNKU, PROCENT_ZALADUNKU, UZT_ID, UWAGI,
    UWAGI_WYJAZD, UWAGI_POWROT, MAGAZYN, NUMER_WEWNETRZNY, ILOSC_POZYCJI) AS
SELECT E.ID, E.FK_DKM, E.FK_TSM, T.KOD, T.LADOWNOSC, T.POJEMNOSC, E.FK_TRS, R.KOD, E.DATA_WYSTAWIENIA, E.NUMER,
       E.SERIA, E.KOD, E.DATA_WYJAZDU, E.DATA_POWROTU, E.PLANOWANA_DATA_WYJAZDU, E.PLANOWANA_DATA_POWROTU, E.STATUS,
       E.RD_STATUS2,
       CAST(DECODE(E.RD_STATUS2, 1, 'Planowanie', 2, 'Rozpoczęto załadunek', 3, 'Załadunek zakończony',
                   4, 'W trasie', 5, 'Zakończony', 6, 'Zakończony', '') AS VARCHAR(30)),
       CAST(IIF(E.RD_ILOSC_ZALADOWANYCH = 0, 0, IIF(E.RD_ILOSC_ZALADOWANYCH = E.RD_ILOSC_POZYCJI, 2, 1)) AS INTEGER),
       CAST(IIF(E.RD_ILOSC_POZYCJI = 0, 0, E.RD_ILOSC_ZALADOWANYCH * 100 / E.RD_ILOSC_POZYCJI) AS INTEGER),
       E.UZT_ID, E.UWAGI, E.UWAGI_WYJAZD, E.UWAGI_POWROT, M.KOD, E.NUMER_WEWNETRZNY, E.RD_ILOSC_POZYCJI
FROM LISTY_PRZEWOZOWE_EWIDENCJA E
LEFT JOIN TABOR_SAMOCHODOWY T ON T.ID = E.FK_TSM
LEFT JOIN TRASY R ON R.ID = E.FK_TRS
LEFT JOIN MAGAZYNY M ON M.ID = E.FK_MGZ;

CREATE VIEW V_KIEROWCY_LPE (ID, PRC_KOD, PRC_IMIE, PRC_NAZWISKO, LPE_ID, LPE_DATA_WYSTAWIENIA, LPE_KOD, PRC_ID) AS
SELECT K.ID, P.KOD, P.IMIE, P.NAZWISKO, K.FK_LPE, L.DATA_WYSTAWIENIA, L.KOD, K.FK_PRC
FROM LPE_2_PRC K
JOIN PRACOWNICY P ON P.ID = K.FK_PRC
JOIN LISTY_PRZEWOZOWE_EWIDENCJA L ON L.ID = K.FK_LPE;

CREATE VIEW V_LPP_LPE (FK_NSR, ID, DATA_WYSTAWIENIA, NUMER, SERIA, KOD, DATA_WYJAZDU, DATA_POWROTU,
    PLANOWANA_DATA_POWROTU, STATUS, UWAGI_WYJAZD, UWAGI_POWROT, NUMER_WEWNETRZNY) AS
SELECT U.FK_NSR, L.ID, L.DATA_WYSTAWIENIA, L.NUMER, L.SERIA, L.KOD, L.DATA_WYJAZDU, L.DATA_POWROTU,
       L.PLANOWANA_DATA_POWROTU, L.STATUS_TXT, L.UWAGI_WYJAZD, L.UWAGI_POWROT, L.NUMER_WEWNETRZNY
FROM (SELECT P.FK_NSR, P.FK_LPE FROM LISTY_PRZEWOZOWE_POZYCJE P
      UNION ALL
      SELECT Z.FK_NSR, S.FK_LPRSP_LPE FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S
      JOIN ZLECENIE_PRODUKCYJNE_POZYCJE Z ON Z.ID = S.FK_LPRSP_ZPRPZ
      WHERE Z.FK_NSR <> 0
        AND NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_POZYCJE Q WHERE Q.FK_NSR = Z.FK_NSR)) U
JOIN V_LISTY_PRZEWOZOWE_EWIDENCJA L ON L.ID = U.FK_LPE;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The work-time settlement: employees' presence by their card readings set against the time they
  registered on production stages, written into ROZLICZENIA_WYNIKI (work_time_settlement_rules.sql).
  - P_ERZ_ROZLICZ_ZAKRES computes the days PI_DATA_OD..PI_DATA_DO of every employee and writes them
    under PI_SESJA and PI_FK_RZL. Its rules:
    - An employee's readings (TYP 0 entry, 1 exit; others ignored) in order of DATACZAS_RJS, then key.
      An entry directly followed by an exit no more than 24 hours later is one presence interval,
      counted in whole minutes on the day of its entry (a night shift 22:00-06:00 gives 480 on the
      first day). Every other reading (an entry after an entry, an exit without an entry, an entry
      without an exit, a pair over 24 hours) is unpaired and counts 0 on its own day. The readings of
      the day before and the two days after the range are read for the pairing only.
    - Registrations (ETAPY_CZASY, CZAS in hours, here counted in whole minutes: ROUND(CZAS x 60))
      count on the day of DATA_START. A registration's share of the day's presence is
      CZAS x CZAS_ODC / CZAS_ECZ in whole minutes, the remainder on
      the largest registration (the earliest, then the lowest key, on ties), so the day's shares add
      up to its presence; no presence or no registered time: shares 0.
    - One row per registration; a day with readings and no registration has one day row (FK_ECZ
      NULL, share 0), which keeps the day's presence and unpaired readings.
  - P_ERZ_ROZLICZ_OD_DO settles a stored period: it checks that PI_FK_RZL names a period with exactly
    these dates (-312 otherwise, nothing written), then replaces that period's rows by its days with
    SESJA_ROZLICZENIE 0.
  - P_ERZ_ROZLICZ_PRZEDZIALY prepares a login's analysis: the login's rows (SESJA_ROZLICZENIE =
    PI_SESJA) are replaced by rows of the days of the range that no settled period covers, so the
    analysis, reading SESJA_ROZLICZENIE 0 and the login's key, sees every day once. Other logins'
    rows and the settled rows stay. A range without both dates, ending before it starts, or a session
    that is no login's key: -313, nothing written.
  - V_ECZ_ROZLICZENIE: one row per result row (ID its key), the analysis of the work-time settlement,
    which selects SESJA_ROZLICZENIE 0 and the login's key. SESJA repeats SESJA_ROZLICZENIE. The
    production columns are those of the row's registration (NULL on a day row): the employee, the
    piecework group, the stage, order, item's serial number and product (with its family and family
    element), CZAS_PLAN the stage's time norm, ILOSC the registration's quantity, ZPRPZ_ILOSC the
    item's; CZAS_ECZ_EPR the employee's registered minutes on the stage, CZAS_EPR every employee's,
    CZAS_ZPRPZ every registration's on the item, the two "per unit" columns those per unit of the
    item's quantity (0 for none); ZPRPZ_STAWKA_ZA_AKORD the stage's piecework rate, ZPRPZ_SUMA_AKORD
    that rate times the registration's quantity.
  - V_ROZLICZENIE_PRACOWNIKOW (the settlement print, the employees' analysis): one row per employee and
    stage he registered work time on, or whose employee he is (FK_PRC of the stage) without
    registrations. ID is the lowest key of his registrations on the stage, or the stage's key negated
    for a row without registrations: unique over the view. Open rules chosen here:
    - CZAS_PRACY his registered time on the stage in hours; CZAS_TRWANIA_ETAPU the same as "H:MM";
      CZAS_RCP the hours of his settled shares of those registrations (SESJA_ROZLICZENIE 0).
    - STAWKA by the stage's STAWKA_ALGORYTM: 0 the rate recorded on the stage (the employee's current
      rate when the stage records none), any other value the employee's current rate; KOSZT
      CZAS_PRACY x STAWKA; KOSZT_WG_NORM the stage's time norm (hours) x STAWKA.
    - ZMIANA_PRACOWNIKA_STATUS the highest RODZAJ_OPERACJI of his registrations (0 without);
      FK_PRC_ZAPLANOWANY the stage's employee (NULL for none).
    - The product, serial number, set (NUMER_KOMPLETU, KOMPLET_LP, KOMPLET_ZNAK) and value
      (PRD_WARTOSC_NETTO, the serial number's net sale price) are the item's; DATA_ZAKONCZENIA_ETAPU
      the stage's finishing day, DATA_ZAKONCZENIA_PRODUKCJI the item's; EPR_ZAKONCZONY and
      ZPRPZ_STATUS as stored; GPD_ID and GPD_KOD the stage's work centre.
*/

CREATE GLOBAL TEMPORARY TABLE ROZLICZENIA_DNI_ROBOCZE (
    FK_PRC                          INTEGER NOT NULL,
    DATA                            DATE NOT NULL,
    CZAS_ODC                        INTEGER DEFAULT 0 NOT NULL,
    NIESPAROWANE                    INTEGER DEFAULT 0 NOT NULL,
    CZAS_ECZ                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_ECZ                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ROZLICZENIA_DNI_ROBOCZE PRIMARY KEY (FK_PRC, DATA)
) ON COMMIT DELETE ROWS;

CREATE INDEX IX_ECZ_DATA_START ON ETAPY_CZASY (DATA_START);

COMMIT;

SET TERM ^ ;

CREATE PROCEDURE P_ERZ_ROZLICZ_ZAKRES (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_SESJA INTEGER, PI_FK_RZL INTEGER)
AS
    DECLARE VARIABLE OD TIMESTAMP;
    DECLARE VARIABLE DO TIMESTAMP;
BEGIN
    DELETE FROM ROZLICZENIA_DNI_ROBOCZE;
    OD = CAST(PI_DATA_OD AS TIMESTAMP);
    DO = CAST(PI_DATA_DO + 1 AS TIMESTAMP);

    -- Presence and unpaired readings per employee and day, each reading against its neighbours.
    INSERT INTO ROZLICZENIA_DNI_ROBOCZE (FK_PRC, DATA, CZAS_ODC, NIESPAROWANE)
    SELECT PRC, DZIEN, SUM(IIF(WEJSCIE_W_PARZE = 1, MINUTY, 0)),
           SUM(IIF(WEJSCIE_W_PARZE = 1 OR WYJSCIE_W_PARZE = 1, 0, 1))
    FROM (SELECT PRC, CAST(TS AS DATE) AS DZIEN,
                 IIF(TYP = 0 AND NAST_TYP = 1 AND DATEDIFF(SECOND FROM TS TO NAST_TS) <= 86400, 1, 0)
                     AS WEJSCIE_W_PARZE,
                 IIF(TYP = 1 AND POPRZ_TYP = 0 AND DATEDIFF(SECOND FROM POPRZ_TS TO TS) <= 86400, 1, 0)
                     AS WYJSCIE_W_PARZE,
                 DATEDIFF(SECOND FROM TS TO NAST_TS) / 60 AS MINUTY
          FROM (SELECT O.FK_ODC_PRC AS PRC, O.DATACZAS_RJS AS TS, O.TYP,
                       LEAD(O.TYP) OVER (PARTITION BY O.FK_ODC_PRC ORDER BY O.DATACZAS_RJS, O.ID) AS NAST_TYP,
                       LEAD(O.DATACZAS_RJS) OVER (PARTITION BY O.FK_ODC_PRC ORDER BY O.DATACZAS_RJS, O.ID) AS NAST_TS,
                       LAG(O.TYP) OVER (PARTITION BY O.FK_ODC_PRC ORDER BY O.DATACZAS_RJS, O.ID) AS POPRZ_TYP,
                       LAG(O.DATACZAS_RJS) OVER (PARTITION BY O.FK_ODC_PRC ORDER BY O.DATACZAS_RJS, O.ID) AS POPRZ_TS
                FROM ODCZYTY O
                WHERE O.DATACZAS_RJS >= :OD - 1 AND O.DATACZAS_RJS < :DO + 2 AND O.FK_ODC_PRC IS NOT NULL
                  AND O.TYP IN (0, 1)) R) P
    WHERE DZIEN BETWEEN :PI_DATA_OD AND :PI_DATA_DO
    GROUP BY PRC, DZIEN;

    -- The registered time per employee and day.
    MERGE INTO ROZLICZENIA_DNI_ROBOCZE D
    USING (SELECT FK_ECZ_PRC AS PRC, CAST(DATA_START AS DATE) AS DZIEN, SUM(ROUND(CZAS * 60)) AS CZAS,
                  COUNT(*) AS ILOSC
           FROM ETAPY_CZASY WHERE DATA_START >= :OD AND DATA_START < :DO
           GROUP BY 1, 2) E
    ON D.FK_PRC = E.PRC AND D.DATA = E.DZIEN
    WHEN MATCHED THEN UPDATE SET CZAS_ECZ = E.CZAS, ILOSC_ECZ = E.ILOSC
    WHEN NOT MATCHED THEN INSERT (FK_PRC, DATA, CZAS_ECZ, ILOSC_ECZ) VALUES (E.PRC, E.DZIEN, E.CZAS, E.ILOSC);

    -- One row per registration with its share, the remainder on the day's largest registration.
    INSERT INTO ROZLICZENIA_WYNIKI (ID, SESJA_ROZLICZENIE, FK_RZL, DATA, FK_PRC, FK_ECZ, FK_AGR, CZAS, CZAS_ODC,
                                    CZAS_ECZ, CZAS_ECZ_RZECZYWISTY, ODCZYTY_NIESPAROWANE)
    SELECT NEXT VALUE FOR G_RZLW_ID, :PI_SESJA, :PI_FK_RZL, DATA, FK_PRC, FK_ECZ, FK_AGR, ROUND(CZAS), CZAS_ODC,
           ROUND(CZAS_ECZ),
           UDZIAL + IIF(NR = 1 AND CZAS_ECZ > 0, CZAS_ODC - SUM(UDZIAL) OVER (PARTITION BY FK_PRC, DATA), 0),
           NIESPAROWANE
    FROM (SELECT D.DATA, D.FK_PRC, E.ID AS FK_ECZ, E.FK_ECZ_AGR AS FK_AGR, ROUND(E.CZAS * 60) AS CZAS, D.CZAS_ODC,
                 D.CZAS_ECZ, D.NIESPAROWANE,
                 IIF(D.CZAS_ECZ > 0, CAST(FLOOR(ROUND(E.CZAS * 60) * D.CZAS_ODC / D.CZAS_ECZ) AS INTEGER), 0) AS UDZIAL,
                 ROW_NUMBER() OVER (PARTITION BY D.FK_PRC, D.DATA
                                    ORDER BY ROUND(E.CZAS * 60) DESC, E.DATA_START, E.ID) AS NR
          -- The registrations lead (an outer join keeps them outer): each finds its day by the key.
          FROM ETAPY_CZASY E
          LEFT JOIN ROZLICZENIA_DNI_ROBOCZE D ON D.FK_PRC = E.FK_ECZ_PRC AND D.DATA = CAST(E.DATA_START AS DATE)
          WHERE E.DATA_START >= :OD AND E.DATA_START < :DO AND D.FK_PRC IS NOT NULL) X;

    -- A day row for a day with readings and no registration.
    INSERT INTO ROZLICZENIA_WYNIKI (ID, SESJA_ROZLICZENIE, FK_RZL, DATA, FK_PRC, CZAS_ODC, ODCZYTY_NIESPAROWANE)
    SELECT NEXT VALUE FOR G_RZLW_ID, :PI_SESJA, :PI_FK_RZL, DATA, FK_PRC, CZAS_ODC, NIESPAROWANE
    FROM ROZLICZENIA_DNI_ROBOCZE WHERE ILOSC_ECZ = 0;

    DELETE FROM ROZLICZENIA_DNI_ROBOCZE;
END^

CREATE PROCEDURE P_ERZ_ROZLICZ_OD_DO (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_FK_RZL INTEGER, PI_SESJA INTEGER)
RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE VARIABLE OD DATE;
    DECLARE VARIABLE DO DATE;
BEGIN
    PO_WYNIK = -312;
    FOR SELECT DATA_OD, DATA_DO FROM ROZLICZENIA WHERE ID = :PI_FK_RZL WITH LOCK INTO :OD, :DO DO
        IF (OD = PI_DATA_OD AND DO = PI_DATA_DO) THEN
            PO_WYNIK = 1;
    IF (PO_WYNIK < 0) THEN
        EXIT;
    DELETE FROM ROZLICZENIA_WYNIKI WHERE FK_RZL = :PI_FK_RZL;
    EXECUTE PROCEDURE P_ERZ_ROZLICZ_ZAKRES (:PI_DATA_OD, :PI_DATA_DO, 0, :PI_FK_RZL);
END^

CREATE PROCEDURE P_ERZ_ROZLICZ_PRZEDZIALY (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_SESJA INTEGER)
RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE VARIABLE DZIEN DATE;
    DECLARE VARIABLE POCZATEK DATE;
BEGIN
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_DO < PI_DATA_OD OR COALESCE(PI_SESJA, 0) <= 0) THEN
    BEGIN
        PO_WYNIK = -313;
        EXIT;
    END
    DELETE FROM ROZLICZENIA_WYNIKI WHERE SESJA_ROZLICZENIE = :PI_SESJA;
    -- Each run of days that no settled period covers is computed on its own.
    DZIEN = PI_DATA_OD;
    POCZATEK = NULL;
    WHILE (DZIEN <= PI_DATA_DO) DO
    BEGIN
        IF (EXISTS (SELECT 1 FROM ROZLICZENIA WHERE DATA_OD <= :DZIEN AND DATA_DO >= :DZIEN)) THEN
        BEGIN
            IF (POCZATEK IS NOT NULL) THEN
                EXECUTE PROCEDURE P_ERZ_ROZLICZ_ZAKRES (:POCZATEK, :DZIEN - 1, :PI_SESJA, NULL);
            POCZATEK = NULL;
        END
        ELSE IF (POCZATEK IS NULL) THEN
            POCZATEK = DZIEN;
        DZIEN = DZIEN + 1;
    END
    IF (POCZATEK IS NOT NULL) THEN
        EXECUTE PROCEDURE P_ERZ_ROZLICZ_ZAKRES (:POCZATEK, :PI_DATA_DO, :PI_SESJA, NULL);
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;

CREATE VIEW V_ECZ_ROZLICZENIE (
    ID, DATA, CZAS, CZAS_ODC, CZAS_ECZ, CZAS_ECZ_EPR, PRC_KOD, PRC_IMIE, PRC_NAZWISKO, AGR_KOD, EPR_KOD, ZPR_KOD,
    NSR_NUMER_SERYJNY, PRD_KOD, PRD_NAZWA, PRD_OPIS, CZAS_PLAN, ILOSC, ZPRPZ_ILOSC, CZAS_ZPRPZ, CZAS_ZPRPPZ_NA_JM,
    RDZ_KOD, REL_KOD, REL_NAZWA, CZAS_ECZ_RZECZYWISTY, SESJA, SESJA_ROZLICZENIE, CZAS_EPR, CZAS_EPR_NA_JM,
    ZPRPZ_STAWKA_ZA_AKORD, ZPRPZ_SUMA_AKORD
) AS
SELECT X.ID, X.DATA, X.CZAS, X.CZAS_ODC, X.CZAS_ECZ, X.CZAS_ECZ_EPR, X.PRC_KOD, X.PRC_IMIE, X.PRC_NAZWISKO,
       X.AGR_KOD, X.EPR_KOD, X.ZPR_KOD, X.NSR_NUMER_SERYJNY, D.KOD, D.NAZWA, D.OPIS, X.CZAS_PLAN, X.ILOSC,
       X.ZPRPZ_ILOSC, X.CZAS_ZPRPZ, CAST(IIF(X.ZPRPZ_ILOSC > 0, X.CZAS_ZPRPZ / X.ZPRPZ_ILOSC, 0) AS INTEGER),
       (SELECT R.KOD FROM RODZINA R WHERE R.ID = D.FK_RDZ), L.KOD, L.NAZWA, X.CZAS_ECZ_RZECZYWISTY,
       X.SESJA_ROZLICZENIE, X.SESJA_ROZLICZENIE, X.CZAS_EPR,
       CAST(IIF(X.ZPRPZ_ILOSC > 0, X.CZAS_EPR / X.ZPRPZ_ILOSC, 0) AS INTEGER), X.STAWKA_ZA_AKORD,
       CAST(X.STAWKA_ZA_AKORD * X.ILOSC AS NUMERIC(18,4))
FROM (
    SELECT W.ID, W.DATA, W.CZAS, W.CZAS_ODC, W.CZAS_ECZ, W.CZAS_ECZ_RZECZYWISTY, W.SESJA_ROZLICZENIE, P.KOD AS PRC_KOD,
           P.IMIE AS PRC_IMIE, P.NAZWISKO AS PRC_NAZWISKO, A.KOD AS AGR_KOD, E.KOD AS EPR_KOD, Z.KOD AS ZPR_KOD,
           N.NUMER_SERYJNY AS NSR_NUMER_SERYJNY, V.FK_PRD, CAST(ROUND(E.NORMA_CZASOWA) AS INTEGER) AS CZAS_PLAN,
           C.ILOSC, V.ZPRPZ_ILOSC, E.STAWKA_ZA_AKORD,
           (SELECT CAST(ROUND(COALESCE(SUM(ROUND(Q.CZAS * 60)), 0)) AS INTEGER) FROM ETAPY_CZASY Q
            WHERE Q.FK_ECZ_EPR = C.FK_ECZ_EPR AND Q.FK_ECZ_PRC = C.FK_ECZ_PRC) AS CZAS_ECZ_EPR,
           (SELECT CAST(ROUND(COALESCE(SUM(ROUND(Q.CZAS * 60)), 0)) AS INTEGER) FROM ETAPY_CZASY Q
            WHERE Q.FK_ECZ_EPR = C.FK_ECZ_EPR) AS CZAS_EPR,
           (SELECT CAST(ROUND(COALESCE(SUM(ROUND(Q.CZAS * 60)), 0)) AS INTEGER) FROM ETAPY_CZASY Q
            WHERE Q.FK_ECZ_ZPRPZ = C.FK_ECZ_ZPRPZ) AS CZAS_ZPRPZ
    FROM ROZLICZENIA_WYNIKI W
    LEFT JOIN PRACOWNICY P ON P.ID = W.FK_PRC
    LEFT JOIN AKORDY_GRUPY A ON A.ID = W.FK_AGR
    LEFT JOIN ETAPY_CZASY C ON C.ID = W.FK_ECZ
    LEFT JOIN ETAPY_PRODUKCJI E ON E.ID = C.FK_ECZ_EPR
    LEFT JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = C.FK_ECZ_ZPR
    LEFT JOIN V_ZPRPZ_PRODUKT V ON V.ID = C.FK_ECZ_ZPRPZ
    LEFT JOIN NUMERY_SERYJNE N ON N.ID = V.FK_NSR AND V.FK_NSR > 0) X
LEFT JOIN PRODUKTY D ON D.ID = X.FK_PRD
LEFT JOIN RODZINA_ELEMENTY L ON L.ID = D.FK_REL;

COMMIT;

CREATE VIEW V_ROZLICZENIE_PRACOWNIKOW (
    ID, PRC_KOD, PRC_NAZWISKO, PRC_IMIE, PRC_IMIE_NAZWISKO, FK_ZPRPZ, FK_PRC, ZMIANA_PRACOWNIKA_STATUS,
    FK_PRC_ZAPLANOWANY, FK_OTC, EPR_KOD, CZAS_PRACY, EPR_NORMA_CZASOWA, STAWKA, STAWKA_ALGORYTM, KOSZT,
    DATA_ZAKONCZENIA_PRODUKCJI, DATA_ZAKONCZENIA_ETAPU, FK_NSR, NUMER_SERYJNY, NUMER_KOMPLETU, KOMPLET_LP,
    KOMPLET_ZNAK, PRD_KOD, PRD_NAZWA, PRD_OPIS, PRD_WARTOSC_NETTO, EPR_STAWKA_ZA_AKORD, CZAS_TRWANIA_ETAPU, CZAS_RCP,
    KOSZT_WG_NORM, GPD_ID, GPD_KOD, EPR_ZAKONCZONY, ZPRPZ_STATUS
) AS
SELECT X.ID, P.KOD, P.NAZWISKO, P.IMIE, F_PRC_IMIE_NAZWISKO(P.IMIE, P.NAZWISKO), E.FK_ZPRPZ, X.PRC, X.RODZAJ,
       NULLIF(E.FK_PRC, 0), E.FK_OTC, E.KOD, CAST(X.MINUTY / 60.0000 AS NUMERIC(18,4)), E.NORMA_CZASOWA, X.STAWKA,
       E.STAWKA_ALGORYTM, CAST(X.MINUTY / 60.0000 * X.STAWKA AS NUMERIC(18,4)), I.DATA_ZAKONCZENIA,
       CAST(E.DATA_ZAKONCZENIA_OPERACJI AS DATE), I.FK_NSR, N.NUMER_SERYJNY, N.NUMER_KOMPLETU, N.KOMPLET_LP,
       N.KOMPLET_ZNAK, D.KOD, D.NAZWA, D.OPIS, N.CENA_SPRZEDAZY_NETTO, E.STAWKA_ZA_AKORD,
       CAST(TRUNC(X.MINUTY / 60) || ':' || LPAD(MOD(CAST(X.MINUTY AS INTEGER), 60), 2, '0') AS VARCHAR(45)),
       CAST((SELECT COALESCE(SUM(R.CZAS_ECZ_RZECZYWISTY), 0) FROM ETAPY_CZASY W
             JOIN ROZLICZENIA_WYNIKI R ON R.FK_ECZ = W.ID AND R.SESJA_ROZLICZENIE = 0
             WHERE W.FK_ECZ_EPR = X.EPR AND W.FK_ECZ_PRC = X.PRC) / 60.0000 AS NUMERIC(18,4)),
       CAST(E.NORMA_CZASOWA * X.STAWKA AS NUMERIC(18,4)), G.ID, G.KOD, E.ZAKONCZONY, I.STATUS
FROM (
    SELECT S.ID, S.PRC, S.EPR, S.MINUTY, S.RODZAJ,
           (SELECT IIF(Q.STAWKA_ALGORYTM = 0 AND Q.STAWKA > 0, Q.STAWKA, COALESCE(K.STAWKA, 0))
            FROM ETAPY_PRODUKCJI Q LEFT JOIN PRACOWNICY K ON K.ID = S.PRC WHERE Q.ID = S.EPR) AS STAWKA
    FROM (SELECT MIN(W.ID) AS ID, W.FK_ECZ_PRC AS PRC, W.FK_ECZ_EPR AS EPR,
                 COALESCE(SUM(ROUND(W.CZAS * 60)), 0) AS MINUTY,
                 MAX(W.RODZAJ_OPERACJI) AS RODZAJ
          FROM ETAPY_CZASY W WHERE W.FK_ECZ_EPR IS NOT NULL
          GROUP BY W.FK_ECZ_PRC, W.FK_ECZ_EPR
          UNION ALL
          SELECT -E.ID, E.FK_PRC, E.ID, 0, 0
          FROM ETAPY_PRODUKCJI E
          WHERE E.FK_PRC > 0
            AND NOT EXISTS (SELECT 1 FROM ETAPY_CZASY W WHERE W.FK_ECZ_EPR = E.ID AND W.FK_ECZ_PRC = E.FK_PRC)) S) X
JOIN ETAPY_PRODUKCJI E ON E.ID = X.EPR
LEFT JOIN PRACOWNICY P ON P.ID = X.PRC
LEFT JOIN V_ZPRPZ_PRODUKT I ON I.ID = E.FK_ZPRPZ
LEFT JOIN PRODUKTY D ON D.ID = I.FK_PRD
LEFT JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR AND I.FK_NSR > 0
LEFT JOIN GNIAZDA_PRODUKCYJNE G ON G.ID = E.FK_GPD AND E.FK_GPD > 0;

COMMIT;

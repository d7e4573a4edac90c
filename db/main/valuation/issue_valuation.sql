-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The issue valuation (db/README.md, "Issue valuation"). One consumption routine (P_WRZ_DZIEN) runs
  a day over the work table WYCENA_ROBOCZA (valuation/run_rules.sql): the daily valuation writes its
  result out, the simulation only reports on it.

  Valued lines: those that move stock (F_DPZ_RUCH, stock/ledger/ledger.sql) on approved documents of groups 0
  and 1, in the document's warehouse. An inflow is a layer: a receipt at its purchase price (the net
  value with its approved price corrections, per unit), the return of an issue at the price of the line
  it corrects, a transfer's receipt at the valued price of the issue it mirrors (F_WRZ_ODBICIE). An
  outflow takes from the layers of its product and warehouse: a return to the supplier from the line it
  corrects; by ALGORYTM_WYCENY 1 the oldest first, 2 the youngest first, 3 first the receipt lines of
  the batches the line took (PARTIE_DPZ), the rest as 1; anything else as 1. A day's own receipts are
  layers before its issues; the other lines of the day go in document order. An outflow's CENA_ZAKUPU is
  the weighted price of what it took. The layers left before a period come from those the valuation
  keeps (valuation/layers.sql) when they are valued through the day before it and nothing changed since,
  else from the lines and their details; a daily call keeps what its days took and added.

  P_DEW_RZ_WYCEN_DATA_OD    the first day not valued: the day after F_WRZ_OSTATNI_DZIEN, else the
                            first day of an approved warehouse document, else today.
  P_DEW_WYCENA_ROZCHODU     values the days: -1266 inside a closed valuation, -1267 a draft
                            warehouse document with a line that moves stock on a day to post; first removes the details, prices
                            and booking marks of the first day on (a rerun is idempotent); -1271
                            with PO_DPZ_ID when earlier receipts cannot cover an outflow, nothing
                            of the period written; PI_ZAKSIEGUJ 1 books the days' valued documents.
  P_DEW_RZ_WYCEN2           PI_SYMULACJA 1: the period in the work table only, a TESTY row for login
                            PI_SESJA per line not covered or priced 0; otherwise closes the open run
                            of the period: -1271 while an outflow of it is not valued in full,
                            -1277 while one is priced 0 unless PI_AKCEPTUJ_CENY_ZEROWE is 1, -1326
                            without an open run of the period.
  P_DEW_RZ_ANULUJ_WYCENE    from the day on: details, prices and booking marks removed, runs that
                            start then or later deleted, the one spanning it ends the day before;
                            -1272 / -1273 (PO_DATA_AKTUALIZACJI) before the limits of converted data.
  P_DEW_RZ_WYCEN3           after a receipt line's price changed: the details that took from it, the
                            prices of their outflows and of the lines mirroring those; -1285 when
                            a detail lies inside a closed valuation.
  T_WYCENA_ROZCHODU_BI/BU   a new run carries the connection's login (LGW_ID); an open run of a login
                            no longer connected (or of this connection) is removed with its details
                            and marks first; W_TOKU's UNIQUE refuses the run while another is open;
                            a closed run is no longer open.
*/

CREATE EXCEPTION E_WRZ_ODMOWA 'The issue valuation refused the period';

COMMIT;

/* The lines the valuation values, of any day: RUCH the signed move, rounded as the details are. The
   ledger's rule (F_DPZ_RUCH) is read here from the rows already joined; only a trade document's line
   (group 1) calls it for its links. */
CREATE VIEW V_WRZ_LINIE (ID, FK_DPZ_ZRODLO_, FK_DEW, FK_PRD, FK_MGZ, DATA_EWIDENCJI, LP, KOREKTA, FK_DPZ_, RUCH,
                         ALGORYTM_WYCENY, CENA_ZAKUPU) AS
SELECT D.ID, D.FK_DPZ_ZRODLO_, D.FK_DEW, D.FK_PRD, E.FK_MGZ, E.DATA_EWIDENCJI, D.LP, D.KOREKTA, D.FK_DPZ_,
       IIF(E.RD_DKM_KIERUNEK < 0, -1, 1) * CAST(ROUND(D.ILOSC, 4) AS NUMERIC(18,4)), P.ALGORYTM_WYCENY, D.CENA_ZAKUPU
FROM DOKUMENTY_EWIDENCJA E
JOIN DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID
JOIN PRODUKTY P ON P.ID = D.FK_PRD
WHERE E.STATUS = 2 AND E.RD_DKM_GRUPA IN (0, 1) AND ROUND(D.ILOSC, 4) <> 0 AND P.KONTROLUJ_STAN = 1
  AND COALESCE(P.USLUGA, 0) <> 1 AND COALESCE(D.KOREKTA, 0) NOT IN (2, 3)
  AND (E.RD_DKM_GRUPA = 0 OR F_DPZ_RUCH(D.ID) <> 0);

COMMIT;

SET TERM ^ ;

/* The line an inflow takes its price from: the corrected issue line of a return, the mirrored issue
   line of a transfer's receipt; 0 when it has its own purchase price. */
CREATE FUNCTION F_WRZ_ODBICIE (PI_DPZ_ID INTEGER) RETURNS INTEGER
AS
    DECLARE KOREKTA INTEGER;
    DECLARE KORYGOWANA INTEGER;
    DECLARE ZRODLO INTEGER;
BEGIN
    SELECT KOREKTA, FK_DPZ_, FK_DPZ_ZRODLO_ FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID
    INTO :KOREKTA, :KORYGOWANA, :ZRODLO;
    IF (KOREKTA = 1) THEN
        RETURN KORYGOWANA;
    IF (COALESCE(ZRODLO, 0) <> 0
        AND (SELECT F_DPZ_RUCH(ID) * ILOSC FROM DOKUMENTY_POZYCJE WHERE ID = :ZRODLO) < 0) THEN
        RETURN ZRODLO;
    RETURN 0;
END^

/* A receipt line's purchase price per unit: its own, plus its approved price corrections per unit of
   the quantity they are reckoned on (what its approved quantity corrections left). */
CREATE FUNCTION F_WRZ_CENA_PRZYCHODU (PI_DPZ_ID INTEGER) RETURNS NUMERIC(18,4)
AS
BEGIN
    RETURN (SELECT CAST(ROUND(D.RD__WN_WALUTA_SYSTEMOWA / NULLIF(D.ILOSC, 0)
                              + COALESCE((SELECT SUM(K.RD__WN_WALUTA_SYSTEMOWA) FROM DOKUMENTY_POZYCJE K
                                          WHERE K.FK_DPZ_ = D.ID AND K.KOREKTA = 2 AND K.RD_STATUS = 2)
                                         / NULLIF(D.ILOSC_DO_KOREKTY, 0), 0), 4) AS NUMERIC(18,4))
            FROM DOKUMENTY_POZYCJE D WHERE D.ID = :PI_DPZ_ID);
END^

/* The kept line values (stock/ledger/line_values.sql) of the approved issue lines the work table names
   (RODZAJ 4) written again after their details were written under the mark WRZ_SZCZEGOLY, which
   keeps T_RSZ_PWR from rewriting them once a detail; the names are removed. PI_WYCENIONE 1: the
   lines all have details now (the day's valued lines), so their rows are those of the details,
   written in one statement; else each line's rows are reckoned again. */
CREATE PROCEDURE P_WRZ_WARTOSCI_LINII (PI_WYCENIONE SMALLINT)
AS
    DECLARE L INTEGER;
    DECLARE ZNAK VARCHAR(255);
BEGIN
    IF (PI_WYCENIONE = 1) THEN
    BEGIN
        /* The difference of the sums in one statement, per product, warehouse (and warehouse 0),
           price and day; the rows' own trigger writes no change row meanwhile. The work table leads the
           joins (R.DPZ + 0), each line read by its key, not the details by the names. When this
           transaction takes the fold's lock row (held from here to its end, so the valuation's
           slow part runs without it and no fold of another runs meanwhile) the differences go
           straight into the sums as a fold would add them, and wait for the next fold into the
           values per day (POZYCJE_WARTOSCI_DNI_ZMIANY); while another holds it they become change
           rows. */
        ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_ODTWORZ', '1');
        /* Cleared before it is filled, not after: the rows left go with the transaction (every filler
           clears the table first). */
        DELETE FROM POZYCJE_WARTOSCI_SKLADANE;
        INSERT INTO POZYCJE_WARTOSCI_SKLADANE (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
        SELECT 0, Z.FK_PRD, Z.FK_MGZ, Z.CENA_ZAKUPU, Z.ILOSC, Z.WARTOSC, Z.DATA
        FROM (SELECT Y.FK_PRD, IIF(M.N = 0, Y.FK_MGZ, 0) AS FK_MGZ, Y.CENA_ZAKUPU, Y.DATA, SUM(Y.ILOSC) AS ILOSC,
                     SUM(Y.WARTOSC) AS WARTOSC
              FROM (SELECT P.FK_PRD, P.FK_MGZ, P.CENA_ZAKUPU, P.DATA, -P.ILOSC AS ILOSC, -P.WARTOSC AS WARTOSC
                    FROM WYCENA_ROBOCZA R JOIN POZYCJE_WARTOSCI P ON P.FK_DPZ = R.DPZ WHERE R.RODZAJ = 4
                    UNION ALL
                    SELECT V.FK_PRD, V.FK_MGZ, V.CENA_ZAKUPU, V.DATA, V.ILOSC, V.WARTOSC
                    FROM WYCENA_ROBOCZA R JOIN V_POZYCJE_WARTOSCI_WYCENIONE V ON V.FK_DPZ = R.DPZ + 0
                    WHERE R.RODZAJ = 4) Y
              CROSS JOIN (SELECT 0 AS N FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) M
              GROUP BY 1, 2, 3, 4
              HAVING SUM(Y.ILOSC) <> 0 OR SUM(Y.WARTOSC) <> 0) Z;
        IF (F_PWR_ZAMEK(NULL) = 1) THEN
        BEGIN
            EXECUTE PROCEDURE P_PWR_SUMY_DODAJ;
            INSERT INTO POZYCJE_WARTOSCI_DNI_ZMIANY (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
            SELECT NEXT VALUE FOR G_PWRDZ_ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA
            FROM POZYCJE_WARTOSCI_SKLADANE;
        END
        ELSE
            INSERT INTO POZYCJE_WARTOSCI_ZMIANY (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
            SELECT NEXT VALUE FOR G_PWRZ_ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA
            FROM POZYCJE_WARTOSCI_SKLADANE;
        MERGE INTO POZYCJE_WARTOSCI P
        USING (SELECT DPZ FROM WYCENA_ROBOCZA WHERE RODZAJ = 4) R
        ON P.FK_DPZ = R.DPZ
        WHEN MATCHED THEN DELETE;
        INSERT INTO POZYCJE_WARTOSCI (FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC)
        SELECT V.FK_DPZ, V.FK_DEW, V.FK_PRD, V.FK_MGZ, V.DATA, V.KIERUNEK, V.ILOSC, V.CENA_ZAKUPU, V.WARTOSC
        FROM WYCENA_ROBOCZA R
        JOIN V_POZYCJE_WARTOSCI_WYCENIONE V ON V.FK_DPZ = R.DPZ + 0
        WHERE R.RODZAJ = 4;
        ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_ODTWORZ', NULL);
    END
    ELSE
        FOR SELECT DPZ FROM WYCENA_ROBOCZA WHERE RODZAJ = 4 INTO :L DO
            EXECUTE PROCEDURE P_PWR_POZYCJA(:L);
    DELETE FROM WYCENA_ROBOCZA WHERE RODZAJ = 4;
END^

/* The approved issue lines among those of the details from the day on named in the work table
   (RODZAJ 4), as T_RSZ_PWR would pick them. */
CREATE PROCEDURE P_WRZ_LINIE_SZCZEGOLOW (PI_DATA_OD DATE)
AS
BEGIN
    INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ)
    SELECT 4, D.ID
    FROM (SELECT DISTINCT FK_DPZ FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= :PI_DATA_OD) S
    JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ
    WHERE D.RD_STATUS = 2 AND D.RD_DKM_KIERUNEK < 0;
END^

/* Removes the valuation from the day on: details, the outflows' prices, booking marks. */
CREATE PROCEDURE P_WRZ_USUN_OD (PI_DATA_OD DATE)
AS
    DECLARE ZNAK VARCHAR(255);
BEGIN
    /* The kept layers (314_valuation_layers) go back to the day before: what the removed details
       took returns to the layers of earlier days, the later days' layers go. */
    IF (EXISTS (SELECT 1 FROM WYCENA_WARSTWY_STAN WHERE DZIEN >= :PI_DATA_OD)) THEN
    BEGIN
        MERGE INTO WYCENA_WARSTWY W
        USING (SELECT S.FK_DPZ_ZRODLO_PRZYCHODU AS DPZ, D.FK_PRD AS PRD, E.FK_MGZ AS MGZ, E.DATA_EWIDENCJI AS DATA,
                      SUM(S.ILOSC) AS ILOSC
               FROM ROZCHODY_SZCZEGOLY S
               JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ_ZRODLO_PRZYCHODU
               JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW
               WHERE S.RD_DATA_EWIDENCJI >= :PI_DATA_OD AND E.DATA_EWIDENCJI < :PI_DATA_OD
               GROUP BY 1, 2, 3, 4) Z
        ON W.FK_DPZ = Z.DPZ
        WHEN MATCHED THEN UPDATE SET POZOSTALO = W.POZOSTALO + Z.ILOSC
        WHEN NOT MATCHED THEN INSERT (FK_DPZ, FK_PRD, FK_MGZ, DATA, POZOSTALO) VALUES (Z.DPZ, Z.PRD, Z.MGZ, Z.DATA, Z.ILOSC);
        DELETE FROM WYCENA_WARSTWY WHERE DATA >= :PI_DATA_OD;
        UPDATE WYCENA_WARSTWY_STAN SET DZIEN = DATEADD(-1 DAY TO CAST(:PI_DATA_OD AS DATE));
    END
    /* The prices go under the valuation's mark (the line triggers skip a price write), the headers'
       purchase values by one update per document. */
    MERGE INTO DOKUMENTY_EWIDENCJA E
    USING (SELECT D.FK_DEW, SUM(CAST(D.ILOSC * D.CENA_ZAKUPU AS NUMERIC(18,4))) AS ZAKUP
           FROM (SELECT DISTINCT FK_DPZ FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= :PI_DATA_OD) S
           JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ
           GROUP BY D.FK_DEW) Z
    ON E.ID = Z.FK_DEW
    WHEN MATCHED AND Z.ZAKUP <> 0 THEN UPDATE SET RD_WARTOSC_CENY_ZAKUPU = E.RD_WARTOSC_CENY_ZAKUPU - Z.ZAKUP;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA', '1');
    MERGE INTO DOKUMENTY_POZYCJE D
    USING (SELECT DISTINCT FK_DPZ FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= :PI_DATA_OD) S
    ON D.ID = S.FK_DPZ
    WHEN MATCHED AND D.CENA_ZAKUPU <> 0 THEN UPDATE SET CENA_ZAKUPU = 0;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA', NULL);
    /* The report rows of the lines the price write skipped: only their purchase-price figures change. */
    MERGE INTO DPZ_RAPORT_POZYCJE R
    USING (SELECT V.ID, V.CENA_ZAKUPU, V.WARTOSC_ZAKUPU, V.ZYSK, V.ZYSK_JM, V.MARZA, V.NARZUT
           FROM (SELECT DISTINCT FK_DPZ AS DPZ FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= :PI_DATA_OD) S
           JOIN V_DPZ_RAPORT_WYLICZENIA V ON V.ID = S.DPZ) V
    ON R.ID = V.ID
    WHEN MATCHED AND R.CENA_ZAKUPU IS DISTINCT FROM V.CENA_ZAKUPU THEN
        UPDATE SET CENA_ZAKUPU = V.CENA_ZAKUPU, WARTOSC_ZAKUPU = V.WARTOSC_ZAKUPU, ZYSK = V.ZYSK, ZYSK_JM = V.ZYSK_JM,
                   MARZA = V.MARZA, NARZUT = V.NARZUT;
    EXECUTE PROCEDURE P_WRZ_LINIE_SZCZEGOLOW(:PI_DATA_OD);
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY', '1');
    DELETE FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= :PI_DATA_OD;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY', NULL);
    EXECUTE PROCEDURE P_WRZ_WARTOSCI_LINII(0);
    UPDATE DOKUMENTY_EWIDENCJA E SET ZAKSIEGOWANY = 0
    WHERE E.DATA_EWIDENCJI >= :PI_DATA_OD AND E.ZAKSIEGOWANY = 1 AND E.STATUS = 2
      AND (E.RD_DKM_GRUPA = 0
           OR (E.RD_DKM_GRUPA = 1 AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE L JOIN PARTIE_DPZ R ON R.FK_DPZ = L.ID
                                              WHERE L.FK_DEW = E.ID)));
END^

/* The period's lines that move stock into the work table (RODZAJ 0): ILOSC the signed move; with
   PI_ROZCHODY 1 only the outflows. */
CREATE PROCEDURE P_WRZ_LINIE (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_ROZCHODY SMALLINT)
AS
BEGIN
    INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, ZRODLO, DEW, PRD, MGZ, DATA, LP, KLASA, KOREKTA, KORYGOWANA, ILOSC,
                                ALGORYTM)
    SELECT 0, X.ID, X.FK_DPZ_ZRODLO_, X.FK_DEW, X.FK_PRD, X.FK_MGZ, X.DATA_EWIDENCJI, X.LP,
           IIF(X.RUCH > 0 AND X.KOREKTA = 0 AND X.FK_DPZ_ZRODLO_ = 0, 0, 1), X.KOREKTA, X.FK_DPZ_, X.RUCH,
           X.ALGORYTM_WYCENY
    FROM V_WRZ_LINIE X
    WHERE X.DATA_EWIDENCJI BETWEEN :PI_DATA_OD AND :PI_DATA_DO AND (:PI_ROZCHODY = 0 OR X.RUCH < 0);
END^

/* The layers before the day of every product and warehouse the work table's lines move: what is
   left of each inflow after the outflows valued before the day. The kept layers give them when
   they are valued through the day before and nothing changed since (only where a line of the work
   table takes from them: its receipts become layers of their own); else they are read from the
   lines and their details, for every product when PI_ZAPIS is 1 (then kept again), else for the
   work table's. A layer's price is read when an outflow first takes from it (P_WRZ_POBIERZ). */
CREATE PROCEDURE P_WRZ_WARSTWY (PI_DZIEN DATE, PI_ZAPIS SMALLINT)
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM WYCENA_WARSTWY_STAN S
                WHERE S.DZIEN = DATEADD(-1 DAY TO CAST(:PI_DZIEN AS DATE))
                  AND NOT EXISTS (SELECT 1 FROM WYCENA_WARSTWY_ZMIANY Z WHERE Z.DATA IS NULL OR Z.DATA <= S.DZIEN))) THEN
    BEGIN
        INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, PRD, MGZ, DATA, ILOSC)
        SELECT 1, W.FK_DPZ, W.FK_PRD, W.FK_MGZ, W.DATA, W.POZOSTALO
        FROM (SELECT DISTINCT PRD, MGZ FROM WYCENA_ROBOCZA WHERE RODZAJ = 0 AND ILOSC < 0) R
        JOIN WYCENA_WARSTWY W ON W.FK_PRD = R.PRD AND W.FK_MGZ = R.MGZ;
        EXIT;
    END
    INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, DEW, PRD, MGZ, DATA, ILOSC)
    SELECT 1, X.ID, X.FK_DEW, X.FK_PRD, X.FK_MGZ, X.DATA_EWIDENCJI, X.RESZTA
    FROM (SELECT L.ID, L.FK_DEW, L.FK_PRD, L.FK_MGZ, L.DATA_EWIDENCJI,
                 L.ILOSC - COALESCE((SELECT SUM(S.ILOSC) FROM ROZCHODY_SZCZEGOLY S
                                     WHERE S.FK_DPZ_ZRODLO_PRZYCHODU = L.ID AND S.RD_DATA_EWIDENCJI + 0 < :PI_DZIEN), 0)
                     AS RESZTA
          FROM (SELECT D.ID, D.FK_DEW, D.FK_PRD, E.FK_MGZ, E.DATA_EWIDENCJI,
                       ABS(CAST(ROUND(D.ILOSC, 4) AS NUMERIC(18,4))) AS ILOSC
                FROM DOKUMENTY_EWIDENCJA E
                JOIN DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID
                JOIN PRODUKTY P ON P.ID = D.FK_PRD
                WHERE E.DATA_EWIDENCJI < :PI_DZIEN AND E.STATUS = 2 AND E.RD_DKM_GRUPA IN (0, 1)
                  AND IIF(E.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4) > 0
                  AND (:PI_ZAPIS = 1 OR EXISTS (SELECT 1 FROM WYCENA_ROBOCZA R
                                                WHERE R.RODZAJ = 0 AND R.PRD = D.FK_PRD AND R.MGZ = E.FK_MGZ))
                  AND P.KONTROLUJ_STAN = 1 AND COALESCE(P.USLUGA, 0) <> 1 AND COALESCE(D.KOREKTA, 0) NOT IN (2, 3)
                  AND (E.RD_DKM_GRUPA = 0 OR F_DPZ_RUCH(D.ID) <> 0)) L) X
    WHERE X.RESZTA > 0;
    IF (PI_ZAPIS = 1) THEN
    BEGIN
        DELETE FROM WYCENA_WARSTWY;
        DELETE FROM WYCENA_WARSTWY_ZMIANY;
        INSERT INTO WYCENA_WARSTWY (FK_DPZ, FK_PRD, FK_MGZ, DATA, POZOSTALO)
        SELECT DPZ, PRD, MGZ, DATA, ILOSC FROM WYCENA_ROBOCZA WHERE RODZAJ = 1;
        UPDATE WYCENA_WARSTWY_STAN SET DZIEN = DATEADD(-1 DAY TO CAST(:PI_DZIEN AS DATE));
    END
END^

/* The layers the run took from or added (ROZCHOD 1) kept as those valued through PI_DZIEN. */
CREATE PROCEDURE P_WRZ_WARSTWY_ZACHOWAJ (PI_DZIEN DATE)
AS
BEGIN
    MERGE INTO WYCENA_WARSTWY W
    USING (SELECT DPZ, PRD, MGZ, DATA, ILOSC FROM WYCENA_ROBOCZA WHERE RODZAJ = 1 AND ROZCHOD = 1) L
    ON W.FK_DPZ = L.DPZ
    WHEN MATCHED AND L.ILOSC <= 0 THEN DELETE
    WHEN MATCHED THEN UPDATE SET POZOSTALO = L.ILOSC
    WHEN NOT MATCHED AND L.ILOSC > 0 THEN INSERT (FK_DPZ, FK_PRD, FK_MGZ, DATA, POZOSTALO)
        VALUES (L.DPZ, L.PRD, L.MGZ, L.DATA, L.ILOSC);
    UPDATE WYCENA_WARSTWY_STAN SET DZIEN = :PI_DZIEN;
END^

/* Takes at most PI_ILOSC for the outflow line from the layer; what it took and its value. */
CREATE PROCEDURE P_WRZ_POBIERZ (PI_WARSTWA INTEGER, PI_DPZ INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_ILOSC NUMERIC(18,4), PO_WARTOSC NUMERIC(18,4))
AS
    DECLARE POZOSTALO NUMERIC(18,4);
    DECLARE CENA NUMERIC(18,4);
BEGIN
    PO_ILOSC = 0;
    PO_WARTOSC = 0;
    SELECT ILOSC, CENA FROM WYCENA_ROBOCZA WHERE RODZAJ = 1 AND DPZ = :PI_WARSTWA INTO :POZOSTALO, :CENA;
    IF (COALESCE(POZOSTALO, 0) <= 0 OR PI_ILOSC <= 0) THEN
        EXIT;
    IF (CENA IS NULL) THEN
        CENA = IIF(F_WRZ_ODBICIE(:PI_WARSTWA) = 0, F_WRZ_CENA_PRZYCHODU(:PI_WARSTWA),
                   (SELECT CENA_ZAKUPU FROM DOKUMENTY_POZYCJE WHERE ID = :PI_WARSTWA));
    PO_ILOSC = MINVALUE(POZOSTALO, PI_ILOSC);
    PO_WARTOSC = PO_ILOSC * CENA;
    UPDATE WYCENA_ROBOCZA SET ILOSC = ILOSC - :PO_ILOSC, CENA = :CENA, ROZCHOD = 1
    WHERE RODZAJ = 1 AND DPZ = :PI_WARSTWA;
    UPDATE WYCENA_ROBOCZA SET ILOSC = ILOSC + :PO_ILOSC WHERE RODZAJ = 2 AND DPZ = :PI_DPZ AND ZRODLO = :PI_WARSTWA;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, ZRODLO, DEW, PRD, MGZ, DATA, ILOSC, CENA, ALGORYTM)
        SELECT 2, DPZ, :PI_WARSTWA, DEW, PRD, MGZ, DATA, :PO_ILOSC, :CENA, ALGORYTM
        FROM WYCENA_ROBOCZA WHERE RODZAJ = 0 AND DPZ = :PI_DPZ;
END^

/* The price of a line valued by this run, else as the line holds it. */
CREATE FUNCTION F_WRZ_CENA_LINII (PI_DPZ_ID INTEGER) RETURNS NUMERIC(18,4)
AS
BEGIN
    RETURN COALESCE((SELECT FIRST 1 CENA FROM WYCENA_ROBOCZA WHERE RODZAJ = 3 AND DPZ = :PI_DPZ_ID),
                    (SELECT CENA_ZAKUPU FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID), 0);
END^

/* Values one day over the work table (its lines and the layers before it loaded). PI_SYMULACJA 1:
   a line not covered or priced 0 gets its TESTY row for login PI_SESJA and the day goes on;
   otherwise the first line not covered ends the day with -1271 and the line. */
CREATE PROCEDURE P_WRZ_DZIEN (PI_DZIEN DATE, PI_SYMULACJA SMALLINT, PI_SESJA INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DPZ_ID INTEGER, PO_POZYCJI INTEGER)
AS
    DECLARE DPZ INTEGER;
    DECLARE DEW INTEGER;
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE KOREKTA INTEGER;
    DECLARE KORYGOWANA INTEGER;
    DECLARE RUCH NUMERIC(18,4);
    DECLARE ALGORYTM SMALLINT;
    DECLARE ODBICIE INTEGER;
    DECLARE CENA NUMERIC(18,4);
    DECLARE RESZTA NUMERIC(18,4);
    DECLARE WARTOSC NUMERIC(18,4);
    DECLARE WARSTWA INTEGER;
    DECLARE LIMIT_ NUMERIC(18,4);
    DECLARE WZIETO NUMERIC(18,4);
    DECLARE W NUMERIC(18,4);
    DECLARE KIERUNEK SMALLINT;
BEGIN
    PO_WYNIK = 1;
    PO_DPZ_ID = NULL;
    PO_POZYCJI = 0;
    /* The day's own receipts (KLASA 0: neither a return nor a mirror) come first and only become
       layers at their purchase prices: all in one statement. */
    INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, DEW, PRD, MGZ, DATA, ILOSC, CENA, ROZCHOD)
    SELECT 1, DPZ, DEW, PRD, MGZ, :PI_DZIEN, ILOSC, F_WRZ_CENA_PRZYCHODU(DPZ), 1
    FROM WYCENA_ROBOCZA WHERE RODZAJ = 0 AND DATA = :PI_DZIEN AND KLASA = 0;
    FOR SELECT DPZ, DEW, PRD, MGZ, KOREKTA, KORYGOWANA, ILOSC, ALGORYTM FROM WYCENA_ROBOCZA
        WHERE RODZAJ = 0 AND DATA = :PI_DZIEN AND KLASA <> 0 ORDER BY KLASA, DEW, LP, DPZ
        INTO :DPZ, :DEW, :PRD, :MGZ, :KOREKTA, :KORYGOWANA, :RUCH, :ALGORYTM DO
    BEGIN
        IF (RUCH > 0) THEN
        BEGIN
            ODBICIE = F_WRZ_ODBICIE(:DPZ);
            CENA = IIF(ODBICIE = 0, F_WRZ_CENA_PRZYCHODU(:DPZ), F_WRZ_CENA_LINII(:ODBICIE));
            INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, DEW, PRD, MGZ, DATA, ILOSC, CENA, ROZCHOD)
            VALUES (1, :DPZ, :DEW, :PRD, :MGZ, :PI_DZIEN, :RUCH, :CENA, 1);
            IF (ODBICIE <> 0) THEN
                INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, DEW, ILOSC, CENA, ROZCHOD)
                VALUES (3, :DPZ, :DEW, :RUCH, :CENA, 0);
        END
        ELSE
        BEGIN
            RESZTA = -RUCH;
            WARTOSC = 0;
            IF (KOREKTA = 1) THEN
            BEGIN
                /* A return to the supplier gives back of the line it corrects. */
                EXECUTE PROCEDURE P_WRZ_POBIERZ(:KORYGOWANA, :DPZ, :RESZTA) RETURNING_VALUES :WZIETO, :W;
                RESZTA = RESZTA - WZIETO;
                WARTOSC = WARTOSC + W;
            END
            ELSE
            BEGIN
                IF (ALGORYTM = 3) THEN
                    FOR SELECT P.FK_PRT_DPZ, SUM(R.ILOSC) FROM PARTIE_DPZ R JOIN PARTIE P ON P.ID = R.FK_PRT
                        WHERE R.FK_DPZ = :DPZ AND P.FK_PRT_DPZ IS NOT NULL GROUP BY P.FK_PRT_DPZ ORDER BY 1
                        INTO :WARSTWA, :LIMIT_ DO
                    BEGIN
                        EXECUTE PROCEDURE P_WRZ_POBIERZ(:WARSTWA, :DPZ, MINVALUE(:RESZTA, ABS(:LIMIT_)))
                        RETURNING_VALUES :WZIETO, :W;
                        RESZTA = RESZTA - WZIETO;
                        WARTOSC = WARTOSC + W;
                    END
                KIERUNEK = IIF(ALGORYTM = 2, -1, 1);
                FOR SELECT DPZ FROM WYCENA_ROBOCZA
                    WHERE RODZAJ = 1 AND PRD = :PRD AND MGZ = :MGZ AND ILOSC > 0
                    ORDER BY :KIERUNEK * DATEDIFF(DAY FROM DATE '2000-01-01' TO DATA), :KIERUNEK * DPZ
                    INTO :WARSTWA DO
                BEGIN
                    IF (RESZTA <= 0) THEN
                        LEAVE;
                    EXECUTE PROCEDURE P_WRZ_POBIERZ(:WARSTWA, :DPZ, :RESZTA) RETURNING_VALUES :WZIETO, :W;
                    RESZTA = RESZTA - WZIETO;
                    WARTOSC = WARTOSC + W;
                END
            END
            CENA = IIF(-RUCH - RESZTA > 0, CAST(ROUND(WARTOSC / (-RUCH - RESZTA), 4) AS NUMERIC(18,4)), 0);
            IF (RESZTA > 0) THEN
            BEGIN
                IF (PI_SYMULACJA = 1) THEN
                    INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, DEW_ID, DPZ_ID, PRD_ID, MGZ_ID)
                    VALUES ('WYCENA', 'DPZ', :DPZ, :RESZTA, :CENA,
                            'Przyjęcia sprzed dnia rozchodu nie pokrywają wydanej ilości; brakuje ' || :RESZTA || '.',
                            :PI_SESJA, :DEW, :DPZ, :PRD, :MGZ);
                ELSE
                BEGIN
                    PO_WYNIK = -1271;
                    PO_DPZ_ID = DPZ;
                    EXIT;
                END
            END
            ELSE IF (CENA = 0 AND PI_SYMULACJA = 1) THEN
                INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, DEW_ID, DPZ_ID, PRD_ID, MGZ_ID)
                VALUES ('WYCENA', 'DPZ', :DPZ, -:RUCH, 0, 'Pozycja rozchodu otrzyma zerową cenę zakupu.', :PI_SESJA,
                        :DEW, :DPZ, :PRD, :MGZ);
            INSERT INTO WYCENA_ROBOCZA (RODZAJ, DPZ, DEW, ILOSC, CENA, ROZCHOD) VALUES (3, :DPZ, :DEW, -:RUCH, :CENA, 1);
            PO_POZYCJI = PO_POZYCJI + 1;
        END
    END
END^

CREATE PROCEDURE P_DEW_RZ_WYCEN_DATA_OD
    RETURNS (PO_DATA_OD DATE, PO_WYNIK INTEGER)
AS
BEGIN
    PO_DATA_OD = DATEADD(1 DAY TO F_WRZ_OSTATNI_DZIEN());
    IF (PO_DATA_OD IS NULL) THEN
        PO_DATA_OD = COALESCE((SELECT MIN(DATA_EWIDENCJI) FROM DOKUMENTY_EWIDENCJA
                               WHERE STATUS = 2 AND RD_DKM_GRUPA = 0), CURRENT_DATE);
    PO_WYNIK = 1;
END^

/* Values the period day by day over a fresh work table: the first day that fails ends it (its code
   and line), unless PI_SYMULACJA is 1; the number of outflows valued. */
CREATE PROCEDURE P_WRZ_OKRES (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_SYMULACJA SMALLINT, PI_SESJA INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DPZ_ID INTEGER, PO_POZYCJI INTEGER)
AS
    DECLARE DZIEN DATE;
    DECLARE N INTEGER;
BEGIN
    PO_POZYCJI = 0;
    DELETE FROM WYCENA_ROBOCZA;
    EXECUTE PROCEDURE P_WRZ_LINIE(:PI_DATA_OD, :PI_DATA_DO, 0);
    EXECUTE PROCEDURE P_WRZ_WARSTWY(:PI_DATA_OD, IIF(:PI_SYMULACJA = 1, 0, 1));
    DZIEN = PI_DATA_OD;
    WHILE (DZIEN <= PI_DATA_DO) DO
    BEGIN
        EXECUTE PROCEDURE P_WRZ_DZIEN(:DZIEN, :PI_SYMULACJA, :PI_SESJA) RETURNING_VALUES :PO_WYNIK, :PO_DPZ_ID, :N;
        IF (PO_WYNIK <= 0) THEN
            EXIT;
        PO_POZYCJI = PO_POZYCJI + N;
        DZIEN = DATEADD(1 DAY TO DZIEN);
    END
    PO_WYNIK = 1;
    PO_DPZ_ID = NULL;
END^

CREATE PROCEDURE P_DEW_WYCENA_ROZCHODU (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_ZAKSIEGUJ INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WYCENIONYCH_POZYCJI INTEGER, PO_DPZ_ID INTEGER)
AS
    DECLARE ZNAK VARCHAR(255);
    DECLARE SKLADA VARCHAR(255);
BEGIN
    PO_WYCENIONYCH_POZYCJI = 0;
    PO_DPZ_ID = NULL;
    PO_WYNIK = -1326;
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_DO < PI_DATA_OD) THEN
        EXIT;
    PO_WYNIK = -1266;
    IF (PI_DATA_OD <= F_WRZ_OSTATNI_DZIEN()) THEN
        EXIT;
    /* Only a draft that would move stock on a day keeps the day from being valued. */
    PO_WYNIK = -1267;
    IF (PI_ZAKSIEGUJ = 1 AND EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA E
                                     WHERE E.DATA_WYSTAWIENIA BETWEEN :PI_DATA_OD AND :PI_DATA_DO
                                       AND E.DATA_EWIDENCJI IS NULL AND E.STATUS IN (0, 1) AND E.RD_DKM_GRUPA = 0
                                       AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE L
                                                   WHERE L.FK_DEW = E.ID AND F_DPZ_RUCH(L.ID) <> 0))) THEN
        EXIT;
    IF (PI_ZAKSIEGUJ = 1 AND EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA E
                                     WHERE E.DATA_EWIDENCJI BETWEEN :PI_DATA_OD AND :PI_DATA_DO
                                       AND E.STATUS IN (0, 1) AND E.RD_DKM_GRUPA = 0
                                       AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE L
                                                   WHERE L.FK_DEW = E.ID AND F_DPZ_RUCH(L.ID) <> 0))) THEN
        EXIT;

    /* The line values' change rows are folded once at the end when due, in this transaction, not by
       folds of their own on the way (each an autonomous transaction written out to the disk). */
    SKLADA = RDB$GET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', '1');
    EXECUTE PROCEDURE P_WRZ_USUN_OD(:PI_DATA_OD);
    EXECUTE PROCEDURE P_WRZ_OKRES(:PI_DATA_OD, :PI_DATA_DO, 0, NULL)
    RETURNING_VALUES :PO_WYNIK, :PO_DPZ_ID, :PO_WYCENIONYCH_POZYCJI;
    IF (PO_WYNIK <= 0) THEN
    BEGIN
        PO_WYCENIONYCH_POZYCJI = 0;
        DELETE FROM WYCENA_ROBOCZA;
        ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', :SKLADA);
        EXIT;
    END

    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY', '1');
    INSERT INTO ROZCHODY_SZCZEGOLY (ID, FK_DPZ, RD_FK_DEW, RD_FK_PRD, RD_FK_MGZ, FK_DPZ_ZRODLO_PRZYCHODU, ILOSC,
                                    RD_DATA_EWIDENCJI, RD_CENA_ZAKUPU, ALGORYTM)
    SELECT NEXT VALUE FOR G_RSZ_ID, DPZ, DEW, PRD, MGZ, ZRODLO, ILOSC, DATA, CENA, COALESCE(ALGORYTM, 0)
    FROM WYCENA_ROBOCZA WHERE RODZAJ = 2;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY', NULL);
    EXECUTE PROCEDURE P_WRZ_LINIE_SZCZEGOLOW(:PI_DATA_OD);
    EXECUTE PROCEDURE P_WRZ_WARTOSCI_LINII(1);
    EXECUTE PROCEDURE P_WRZ_WARSTWY_ZACHOWAJ(:PI_DATA_DO);
    MERGE INTO DOKUMENTY_EWIDENCJA E
    USING (SELECT D.FK_DEW, SUM(CAST(D.ILOSC * W.CENA AS NUMERIC(18,4)) - CAST(D.ILOSC * D.CENA_ZAKUPU AS NUMERIC(18,4)))
                  AS ZAKUP
           FROM WYCENA_ROBOCZA W JOIN DOKUMENTY_POZYCJE D ON D.ID = W.DPZ
           WHERE W.RODZAJ = 3 AND D.CENA_ZAKUPU IS DISTINCT FROM W.CENA
           GROUP BY D.FK_DEW) Z
    ON E.ID = Z.FK_DEW
    WHEN MATCHED AND Z.ZAKUP <> 0 THEN UPDATE SET RD_WARTOSC_CENY_ZAKUPU = E.RD_WARTOSC_CENY_ZAKUPU + Z.ZAKUP;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA', '1');
    MERGE INTO DOKUMENTY_POZYCJE D
    USING (SELECT DPZ, CENA FROM WYCENA_ROBOCZA WHERE RODZAJ = 3) W
    ON D.ID = W.DPZ
    WHEN MATCHED AND D.CENA_ZAKUPU IS DISTINCT FROM W.CENA THEN UPDATE SET CENA_ZAKUPU = W.CENA;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA', NULL);
    MERGE INTO DPZ_RAPORT_POZYCJE R
    USING (SELECT V.ID, V.CENA_ZAKUPU, V.WARTOSC_ZAKUPU, V.ZYSK, V.ZYSK_JM, V.MARZA, V.NARZUT
           FROM (SELECT DPZ FROM WYCENA_ROBOCZA WHERE RODZAJ = 3) S JOIN V_DPZ_RAPORT_WYLICZENIA V ON V.ID = S.DPZ) V
    ON R.ID = V.ID
    WHEN MATCHED AND R.CENA_ZAKUPU IS DISTINCT FROM V.CENA_ZAKUPU THEN
        UPDATE SET CENA_ZAKUPU = V.CENA_ZAKUPU, WARTOSC_ZAKUPU = V.WARTOSC_ZAKUPU, ZYSK = V.ZYSK, ZYSK_JM = V.ZYSK_JM,
                   MARZA = V.MARZA, NARZUT = V.NARZUT;
    IF (PI_ZAKSIEGUJ = 1) THEN
        MERGE INTO DOKUMENTY_EWIDENCJA E
        USING (SELECT DISTINCT DEW FROM WYCENA_ROBOCZA WHERE RODZAJ = 0) W
        ON E.ID = W.DEW
        WHEN MATCHED AND E.ZAKSIEGOWANY = 0 THEN UPDATE SET ZAKSIEGOWANY = 1;
    /* The work table is left to the end of the transaction, which drops its rows at no cost where
       deleting them one by one from its indexes would not be; a later run in this transaction clears it
       first (P_WRZ_OKRES), the other readers read only the lines it names (RODZAJ 4), removed as read. */
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', :SKLADA);
    IF (SKLADA IS NULL AND F_PWR_SKLADANIE_NALEZNE(GEN_ID(G_PWRZ_ID, 0)) = 1) THEN
        EXECUTE PROCEDURE P_PWR_SKLADAJ;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_DEW_RZ_WYCEN2 (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_SYMULACJA INTEGER DEFAULT 0,
    PI_SESJA INTEGER DEFAULT NULL, PI_AKCEPTUJ_CENY_ZEROWE INTEGER DEFAULT 0)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE LINIA INTEGER;
    DECLARE N INTEGER;
    DECLARE NIEPELNE SMALLINT;
    DECLARE ZEROWE SMALLINT;
BEGIN
    PO_WYNIK = -1326;
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_DO < PI_DATA_OD) THEN
        EXIT;
    IF (PI_SYMULACJA = 1) THEN
    BEGIN
        EXECUTE PROCEDURE P_WRZ_OKRES(:PI_DATA_OD, :PI_DATA_DO, 1, :PI_SESJA) RETURNING_VALUES :PO_WYNIK, :LINIA, :N;
        DELETE FROM WYCENA_ROBOCZA;
        EXIT;
    END

    /* Closing: every outflow of the period valued in full, priced unless zero prices are accepted; both
       read in one pass over the period's outflows. */
    SELECT COALESCE(MAX(IIF(-X.RUCH <> COALESCE((SELECT SUM(S.ILOSC) FROM ROZCHODY_SZCZEGOLY S WHERE S.FK_DPZ = X.ID), 0),
                            1, 0)), 0),
           COALESCE(MAX(IIF(X.CENA_ZAKUPU = 0, 1, 0)), 0)
    FROM V_WRZ_LINIE X
    WHERE X.DATA_EWIDENCJI BETWEEN :PI_DATA_OD AND :PI_DATA_DO AND X.RUCH < 0
    INTO :NIEPELNE, :ZEROWE;
    PO_WYNIK = -1271;
    IF (NIEPELNE = 1) THEN
        EXIT;
    PO_WYNIK = -1277;
    IF (COALESCE(PI_AKCEPTUJ_CENY_ZEROWE, 0) <> 1 AND ZEROWE = 1) THEN
        EXIT;
    PO_WYNIK = -1326;
    UPDATE WYCENA_ROZCHODU SET ZAMKNIETA = 1
    WHERE ZAMKNIETA = 0 AND DATA_OD = :PI_DATA_OD AND DATA_DO = :PI_DATA_DO;
    IF (ROW_COUNT > 0) THEN
    BEGIN
        EXECUTE PROCEDURE P_PWR_SUMY_NA_NOWO(:PI_DATA_OD, :PI_DATA_DO);
        PO_WYNIK = 1;
    END
END^

/* The line values' change rows of a cancel (four per line it writes again) are folded once, at its end,
   with the sums of their products written anew (P_PWR_SKLADAJ_NA_NOWO), not by folds of their own on
   the way: the next valuation starts from compact sums instead of rows updated in place by every fold. */
CREATE PROCEDURE P_DEW_RZ_ANULUJ_WYCENE (PI_DATA_OD DATE)
    RETURNS (PO_WYNIK INTEGER, PO_DATA_AKTUALIZACJI DATE)
AS
    DECLARE SKLADA VARCHAR(255);
    DECLARE ZNAK VARCHAR(255);
BEGIN
    PO_DATA_AKTUALIZACJI = NULL;
    PO_WYNIK = -1326;
    IF (PI_DATA_OD IS NULL) THEN
        EXIT;
    SELECT DATA_AKTUALIZACJI FROM WYCENA_ROZCHODU_GRANICE WHERE KOD = '2.1.13' INTO :PO_DATA_AKTUALIZACJI;
    IF (PI_DATA_OD <= PO_DATA_AKTUALIZACJI) THEN
    BEGIN
        PO_WYNIK = -1273;
        EXIT;
    END
    PO_DATA_AKTUALIZACJI = NULL;
    SELECT DATA_AKTUALIZACJI FROM WYCENA_ROZCHODU_GRANICE WHERE KOD = '2.x' INTO :PO_DATA_AKTUALIZACJI;
    IF (PI_DATA_OD < PO_DATA_AKTUALIZACJI) THEN
    BEGIN
        PO_WYNIK = -1272;
        EXIT;
    END
    PO_DATA_AKTUALIZACJI = NULL;
    SKLADA = RDB$GET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', '1');
    EXECUTE PROCEDURE P_WRZ_USUN_OD(:PI_DATA_OD);
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', :SKLADA);
    DELETE FROM WYCENA_ROZCHODU WHERE DATA_OD >= :PI_DATA_OD;
    UPDATE WYCENA_ROZCHODU SET DATA_DO = DATEADD(-1 DAY TO CAST(:PI_DATA_OD AS DATE))
    WHERE DATA_OD < :PI_DATA_OD AND DATA_DO >= :PI_DATA_OD;
    IF (SKLADA IS NULL) THEN
        EXECUTE PROCEDURE P_PWR_SKLADAJ_NA_NOWO;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_DEW_RZ_WYCEN3 (PI_DPZ_ID_PRZYCHOD INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE CENA NUMERIC(18,4);
    DECLARE ROZCHOD INTEGER;
    DECLARE ODBICIE INTEGER;
    DECLARE R INTEGER;
BEGIN
    PO_WYNIK = -1285;
    IF (EXISTS (SELECT 1 FROM ROZCHODY_SZCZEGOLY WHERE FK_DPZ_ZRODLO_PRZYCHODU = :PI_DPZ_ID_PRZYCHOD
                                                   AND RD_DATA_EWIDENCJI <= F_WRZ_OSTATNI_DZIEN())) THEN
        EXIT;
    CENA = IIF(F_WRZ_ODBICIE(:PI_DPZ_ID_PRZYCHOD) = 0, F_WRZ_CENA_PRZYCHODU(:PI_DPZ_ID_PRZYCHOD),
               (SELECT CENA_ZAKUPU FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID_PRZYCHOD));
    UPDATE ROZCHODY_SZCZEGOLY SET RD_CENA_ZAKUPU = :CENA
    WHERE FK_DPZ_ZRODLO_PRZYCHODU = :PI_DPZ_ID_PRZYCHOD AND RD_CENA_ZAKUPU IS DISTINCT FROM :CENA;
    FOR SELECT DISTINCT FK_DPZ FROM ROZCHODY_SZCZEGOLY WHERE FK_DPZ_ZRODLO_PRZYCHODU = :PI_DPZ_ID_PRZYCHOD
        INTO :ROZCHOD DO
    BEGIN
        UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU =
            (SELECT CAST(ROUND(SUM(ILOSC * RD_CENA_ZAKUPU) / NULLIF(SUM(ILOSC), 0), 4) AS NUMERIC(18,4))
             FROM ROZCHODY_SZCZEGOLY WHERE FK_DPZ = :ROZCHOD)
        WHERE ID = :ROZCHOD;
        /* The lines that mirror the outflow take its new price, and so do their own outflows. */
        FOR SELECT ID FROM DOKUMENTY_POZYCJE WHERE (FK_DPZ_ZRODLO_ = :ROZCHOD OR (FK_DPZ_ = :ROZCHOD AND KOREKTA = 1))
                                              AND RD_STATUS = 2 AND F_WRZ_ODBICIE(ID) = :ROZCHOD
            INTO :ODBICIE DO
        BEGIN
            UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = (SELECT CENA_ZAKUPU FROM DOKUMENTY_POZYCJE WHERE ID = :ROZCHOD)
            WHERE ID = :ODBICIE;
            EXECUTE PROCEDURE P_DEW_RZ_WYCEN3(:ODBICIE) RETURNING_VALUES :R;
            IF (R <= 0) THEN
                EXCEPTION E_WRZ_ODMOWA;
        END
    END
    PO_WYNIK = 1;
    WHEN EXCEPTION E_WRZ_ODMOWA DO
        PO_WYNIK = -1285;
END^

CREATE TRIGGER T_WYCENA_ROZCHODU_BI FOR WYCENA_ROZCHODU
ACTIVE BEFORE INSERT POSITION 0
AS
    DECLARE ID INTEGER;
    DECLARE OD DATE;
BEGIN
    IF (NEW.FK_LGW IS NULL) THEN
        NEW.FK_LGW = CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER);
    IF (NEW.ZAMKNIETA = 0) THEN
    BEGIN
        NEW.W_TOKU = 1;
        FOR SELECT ID, DATA_OD FROM WYCENA_ROZCHODU WHERE W_TOKU = 1 AND ZAMKNIETA = 0 AND F_LGW_ZYWY(FK_LGW) = 0
            INTO :ID, :OD DO
        BEGIN
            IF (OD > COALESCE(F_WRZ_OSTATNI_DZIEN(), DATE '1900-01-01')) THEN
                EXECUTE PROCEDURE P_WRZ_USUN_OD(:OD);
            DELETE FROM WYCENA_ROZCHODU WHERE ID = :ID;
        END
    END
END^

/* A closed run is no longer open. */
CREATE TRIGGER T_WYCENA_ROZCHODU_BU FOR WYCENA_ROZCHODU
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    IF (NEW.ZAMKNIETA <> 0) THEN
        NEW.W_TOKU = NULL;
END^

SET TERM ; ^

COMMIT;

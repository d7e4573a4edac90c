-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The stock value of every line that moves stock, kept beside the ledger so that a reading of the
  stock value at a day sums a narrow table instead of joining the lines to their products,
  allocations and batches (warehouses/value_views.sql reads it):
    - V_POZYCJE_WARTOSCI_LICZONE: the rows a line gives, reckoned from the ledger and the valuation:
      lines of approved documents of groups 0 and 1 that move stock (F_DPZ_RUCH; only kept
      products that are no service), ILOSC signed in the base unit (receipts +, issues -); an
      issue line the valuation has priced (ROZCHODY_SZCZEGOLY) one row per allocation at its price,
      an issue line not valued yet one row per batch it took (PARTIE_DPZ) at the price of the
      receipt line of that batch, any other line one row at its own CENA_ZAKUPU; WARTOSC =
      ILOSC x CENA_ZAKUPU to 2 decimals.
    - POZYCJE_WARTOSCI: those rows as kept. P_PWR_POZYCJA writes a line's rows again; the triggers
      below call it for every line whose rows depend on what they change:
        the line itself (its status and header copies, quantity, price, kind, product),
        its allocations and batch rows (inserted, changed, deleted),
        a batch's receipt line (FK_PRT_DPZ) and that line's price: the issue lines of the batch,
        the product's KONTROLUJ_STAN and USLUGA: its approved lines,
        for trade documents (group 1) what F_DPZ_RUCH reads: the links of kinds 1, 4, 8, 11 and 18,
        the lines of a linked document (inserted, deleted, another product) and its group.
      P_PWR_ODTWORZ writes every row again (run below for the lines already present).
  Only the rows of approved lines exist, so a change of a draft costs one look-up of its line.

  The sums of those rows per product, warehouse and price, and per product and price over every
  warehouse (warehouse 0), kept for the value at a day (the stock-value list reads them as the sums
  minus the rows dated after its day):
    - POZYCJE_WARTOSCI_ZMIANY: every insert or delete of a row of POZYCJE_WARTOSCI adds a row of
      its quantity and value (negated for a delete) for its warehouse and one for warehouse 0,
      written by T_PWR_ZMIANY (the issue valuation, rewriting a day's lines, writes their
      differences per product, warehouse and price itself under the mark PWR_ODTWORZ). Writers only insert
      here, so two transactions changing rows of one product, warehouse and price never wait for
      each other nor fail on an update conflict, as they would on one shared sum row.
    - POZYCJE_WARTOSCI_SUMY: the folded sums, one row per product, warehouse (0 too) and price.
    - V_POZYCJE_WARTOSCI_SUMY: both, ungrouped: grouped by product, warehouse and price they are
      the sums of POZYCJE_WARTOSCI's rows (warehouse 0: of every warehouse's).
    - P_PWR_SKLADAJ folds the change rows into the sums, one fold at a time (the lock row of
      POZYCJE_WARTOSCI_SKLADANIE; a second fold waits for the first, then leaves). It copies the
      change rows it sees into POZYCJE_WARTOSCI_SKLADANE, sums the copies and deletes exactly those
      rows by their keys, so a change committed meanwhile waits for the next fold. It runs when about 20,000 change rows gathered since the last one (T_PWRZ_SKLADAJ, in an
      autonomous transaction of the writer that crossed the mark: it folds what is committed and
      holds the sums' rows only while it runs) and whenever it is called; P_PWR_ODTWORZ writes the
      sums again with the rows. A transaction holding the lock row may add to the sums itself
      (P_PWR_SUMY_DODAJ): the issue valuation does so with its lines' differences. The cancel of a
      valuation folds its own change rows once at its end (P_PWR_SKLADAJ_NA_NOWO), the sums of their
      products written anew first.

  The value per product, warehouse (0 too) and price at every day, kept beside the sums so that the value
  at a day reads one row per group instead of the sums less every later row:
    - POZYCJE_WARTOSCI_DNI: per group, rows valid from DATA_OD to DATA_DO (exclusive; 9999-12-31:
      still current), back to back from the group's first change, with the group's quantity and value
      over those days (never NULL: an unknown figure counts 0, as the list shows it). The value at day
      D is the row with DATA_OD <= D < DATA_DO (one index range), plus the change rows dated up to D
      not folded yet. A change row keeps its line's day (DATA); an undated one counts at no day and
      has no rows here.
    - P_PWR_DNI_DODAJ folds the rows of POZYCJE_WARTOSCI_SKLADANE into them, run by the fold
      (P_PWR_SKLADAJ) with the change rows it adds to the sums: per group and day one difference; a day
      inside a row splits it there, a day before the group's first row opens one, and the difference is
      added to that row and every later one of the group, so a fold touches each group's rows from its
      first day on once. P_PWR_ODTWORZ writes them again from the rows.
    - POZYCJE_WARTOSCI_DNI_ZMIANY: the differences the issue valuation adds to the sums itself wait
      here, dated, for the next fold: a valuation walks the days forward, and folding each day's
      differences at once would rewrite every later row of its groups again each day.
      V_POZYCJE_WARTOSCI_DNI_ZMIANY: these and the change rows, what the values per day do not hold yet.
*/

CREATE TABLE POZYCJE_WARTOSCI (
    FK_DPZ                          INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    DATA                            DATE,
    KIERUNEK                        INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4),
    CENA_ZAKUPU                     NUMERIC(18,4),
    WARTOSC                         NUMERIC(18,2),
    CONSTRAINT FK_PWR_DPZ FOREIGN KEY (FK_DPZ) REFERENCES DOKUMENTY_POZYCJE (ID) ON DELETE CASCADE
);
CREATE INDEX IX_PWR_PRD ON POZYCJE_WARTOSCI (FK_PRD);
/* The rows dated after a day (or not dated), taken off the sums; an expression of its own, so that the
   readings up to a day keep reading the table in its order. */
CREATE INDEX IX_PWR_PO_DNIU ON POZYCJE_WARTOSCI COMPUTED BY (COALESCE(DATA, DATE '9999-12-31'));

CREATE SEQUENCE G_PWRZ_ID;

CREATE TABLE POZYCJE_WARTOSCI_ZMIANY (
    ID                              BIGINT NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    ILOSC                           NUMERIC(18,4),
    WARTOSC                         NUMERIC(18,2),
    DATA                            DATE,
    CONSTRAINT PK_POZYCJE_WARTOSCI_ZMIANY PRIMARY KEY (ID)
);

/* The change rows one fold takes: those its transaction sees when it begins, summed from here and
   deleted from POZYCJE_WARTOSCI_ZMIANY by their keys. */
CREATE GLOBAL TEMPORARY TABLE POZYCJE_WARTOSCI_SKLADANE (
    ID                              BIGINT NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    ILOSC                           NUMERIC(18,4),
    WARTOSC                         NUMERIC(18,2),
    DATA                            DATE
) ON COMMIT DELETE ROWS;

CREATE TABLE POZYCJE_WARTOSCI_SUMY (
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    ILOSC                           NUMERIC(18,4),
    WARTOSC                         NUMERIC(18,2)
);
CREATE INDEX IX_PWRS_KLUCZ ON POZYCJE_WARTOSCI_SUMY (FK_PRD, FK_MGZ, CENA_ZAKUPU);
/* A reading of one warehouse, or of all (0), reads only its rows. */
CREATE INDEX IX_PWRS_MGZ ON POZYCJE_WARTOSCI_SUMY (FK_MGZ);

CREATE TABLE POZYCJE_WARTOSCI_DNI (
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    DATA_OD                         DATE NOT NULL,
    DATA_DO                         DATE NOT NULL,
    ILOSC                           NUMERIC(18,4) NOT NULL,
    WARTOSC                         NUMERIC(18,2) NOT NULL
);
/* A group's row at a day and its later rows (the fold); a product's rows at a day in a warehouse (the
   list product by product); a warehouse's (or all warehouses') rows at a day. */
CREATE INDEX IX_PWRD_GRUPA ON POZYCJE_WARTOSCI_DNI (FK_PRD, FK_MGZ, CENA_ZAKUPU, DATA_DO);
CREATE INDEX IX_PWRD_KLUCZ ON POZYCJE_WARTOSCI_DNI (FK_PRD, FK_MGZ, DATA_DO);
CREATE INDEX IX_PWRD_MGZ ON POZYCJE_WARTOSCI_DNI (FK_MGZ, DATA_DO);

/* The issue valuation's differences, which it adds to the sums itself, waiting for the next fold into
   the values per day (their keys apart from the change rows': G_PWRDZ_ID). Read whole (the fold, a
   warehouse's reading), so no index beside the key: the valuation writes thousands of rows a day. */
CREATE SEQUENCE G_PWRDZ_ID;
CREATE TABLE POZYCJE_WARTOSCI_DNI_ZMIANY (
    ID                              BIGINT NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    ILOSC                           NUMERIC(18,4),
    WARTOSC                         NUMERIC(18,2),
    DATA                            DATE,
    CONSTRAINT PK_POZYCJE_WARTOSCI_DNI_ZMIANY PRIMARY KEY (ID)
);

/* One fold's differences per group and day (P_PWR_DNI_DODAJ). */
CREATE GLOBAL TEMPORARY TABLE POZYCJE_WARTOSCI_DNI_ROZNICE (
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    DZIEN                           DATE NOT NULL,
    ILOSC                           NUMERIC(18,4) NOT NULL,
    WARTOSC                         NUMERIC(18,2) NOT NULL
) ON COMMIT DELETE ROWS;
CREATE INDEX IX_PWRDR_KLUCZ ON POZYCJE_WARTOSCI_DNI_ROZNICE (FK_PRD, FK_MGZ, DZIEN);

/* The fold's lock, and the change row it started at (the next fold is due about 20,000 rows on). */
CREATE TABLE POZYCJE_WARTOSCI_SKLADANIE (
    ID                              INTEGER NOT NULL PRIMARY KEY,
    OD_ZMIANY                       BIGINT NOT NULL
);
INSERT INTO POZYCJE_WARTOSCI_SKLADANIE (ID, OD_ZMIANY) VALUES (1, 0);

COMMIT;

CREATE VIEW V_POZYCJE_WARTOSCI_SUMY (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC) AS
SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC FROM POZYCJE_WARTOSCI_SUMY
UNION ALL
SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC FROM POZYCJE_WARTOSCI_ZMIANY;

/* Every difference the values per day do not hold yet, dated. */
CREATE VIEW V_POZYCJE_WARTOSCI_DNI_ZMIANY (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA) AS
SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA FROM POZYCJE_WARTOSCI_ZMIANY
UNION ALL
SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA FROM POZYCJE_WARTOSCI_DNI_ZMIANY;

COMMIT;

/* An issue line the valuation has allocated: one row per allocation at its price (the line's own
   figures where the allocation has none). Inner joins only, so
   that a join from the lines the valuation names reads each of them by its key. */
CREATE VIEW V_POZYCJE_WARTOSCI_WYCENIONE (FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC) AS
SELECT D.ID, D.FK_DEW, D.FK_PRD, D.RD_FK_MGZ, D.RD_DATA_EWIDENCJI, D.RD_DKM_KIERUNEK,
       CAST(COALESCE(-R.ILOSC, -ROUND(D.ILOSC, 4)) AS NUMERIC(18,4)),
       CAST(COALESCE(R.RD_CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)),
       CAST(ROUND(CAST(COALESCE(-R.ILOSC, -ROUND(D.ILOSC, 4)) AS NUMERIC(18,4))
                  * CAST(COALESCE(R.RD_CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)), 2) AS NUMERIC(18,2))
FROM ROZCHODY_SZCZEGOLY R
JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ
JOIN PRODUKTY P ON P.ID = D.FK_PRD
WHERE D.RD_DKM_KIERUNEK < 0 AND D.RD_STATUS = 2 AND D.RD_DKM_GRUPA IN (0, 1) AND P.KONTROLUJ_STAN = 1
  AND P.USLUGA = 0 AND D.KOREKTA NOT IN (2, 3) AND (D.RD_DKM_GRUPA = 0 OR F_DPZ_RUCH(D.ID) <> 0);

COMMIT;

/* The allocated issue lines' rows above, and the other lines': an issue line not valued one row per
   batch it took, any other line one row at its own price. */
CREATE VIEW V_POZYCJE_WARTOSCI_LICZONE (FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC) AS
SELECT FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC FROM V_POZYCJE_WARTOSCI_WYCENIONE
UNION ALL
SELECT D.ID, D.FK_DEW, D.FK_PRD, D.RD_FK_MGZ, D.RD_DATA_EWIDENCJI, D.RD_DKM_KIERUNEK,
       CAST(COALESCE(-X.ILOSC, IIF(D.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4)) AS NUMERIC(18,4)),
       CAST(COALESCE(XL.CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)),
       CAST(ROUND(CAST(COALESCE(-X.ILOSC, IIF(D.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4)) AS NUMERIC(18,4))
                  * CAST(COALESCE(XL.CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)), 2)
            AS NUMERIC(18,2))
FROM DOKUMENTY_POZYCJE D
JOIN PRODUKTY P ON P.ID = D.FK_PRD
LEFT JOIN ROZCHODY_SZCZEGOLY R ON R.FK_DPZ = D.ID AND D.RD_DKM_KIERUNEK < 0
LEFT JOIN PARTIE_DPZ X ON X.FK_DPZ = D.ID AND D.RD_DKM_KIERUNEK < 0 AND D.ILOSC > 0
LEFT JOIN PARTIE XP ON XP.ID = X.FK_PRT
LEFT JOIN DOKUMENTY_POZYCJE XL ON XL.ID = XP.FK_PRT_DPZ
WHERE R.ID IS NULL AND D.RD_STATUS = 2 AND D.RD_DKM_GRUPA IN (0, 1) AND P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0
  AND D.KOREKTA NOT IN (2, 3) AND (D.RD_DKM_GRUPA = 0 OR F_DPZ_RUCH(D.ID) <> 0);

COMMIT;

SET TERM ^ ;

/* The rows of one line written again. */
CREATE PROCEDURE P_PWR_POZYCJA (PI_DPZ_ID INTEGER)
AS
BEGIN
    DELETE FROM POZYCJE_WARTOSCI WHERE FK_DPZ = :PI_DPZ_ID;
    INSERT INTO POZYCJE_WARTOSCI (FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC)
    SELECT FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC
    FROM V_POZYCJE_WARTOSCI_LICZONE WHERE FK_DPZ = :PI_DPZ_ID;
END^

/* An allocation or a batch row changed from line PI_BYLA to line PI_JEST (NULL: inserted, deleted):
   only an approved issue line's rows read them. */
CREATE PROCEDURE P_PWR_WYDANIE (PI_BYLA INTEGER, PI_JEST INTEGER)
AS
    DECLARE L INTEGER;
BEGIN
    FOR SELECT ID FROM DOKUMENTY_POZYCJE
        WHERE ID IN (:PI_BYLA, :PI_JEST) AND RD_STATUS = 2 AND RD_DKM_KIERUNEK < 0
        INTO :L DO
        EXECUTE PROCEDURE P_PWR_POZYCJA(:L);
END^

/* The issue lines that took a batch (PI_PRT_ID) or the batches of a receipt line (PI_DPZ_ID). */
CREATE PROCEDURE P_PWR_PARTIE (PI_PRT_ID INTEGER, PI_DPZ_ID INTEGER)
AS
    DECLARE L INTEGER;
BEGIN
    FOR SELECT X.FK_DPZ FROM PARTIE_DPZ X WHERE X.FK_PRT = :PI_PRT_ID
        UNION
        SELECT X.FK_DPZ FROM PARTIE B JOIN PARTIE_DPZ X ON X.FK_PRT = B.ID WHERE B.FK_PRT_DPZ = :PI_DPZ_ID
        INTO :L DO
        IF (L IS DISTINCT FROM PI_DPZ_ID) THEN
            EXECUTE PROCEDURE P_PWR_WYDANIE(:L, NULL);
END^

/* The approved trade lines (of product PI_PRD_ID, NULL every product) of document PI_DEW_ID and of
   the documents linked to it by the links F_DPZ_RUCH reads. */
CREATE PROCEDURE P_PWR_POWIAZANE (PI_DEW_ID INTEGER, PI_PRD_ID INTEGER)
AS
    DECLARE M INTEGER;
    DECLARE L INTEGER;
BEGIN
    IF (PI_DEW_ID IS NULL) THEN
        EXIT;
    FOR SELECT :PI_DEW_ID FROM RDB$DATABASE
        UNION
        SELECT IIF(W.FK_DEW = :PI_DEW_ID, W.FK_DEW_POWIAZANY, W.FK_DEW) FROM DOKUMENTY_POWIAZANIA W
        WHERE (W.FK_DEW = :PI_DEW_ID OR W.FK_DEW_POWIAZANY = :PI_DEW_ID) AND W.RODZAJ_POWIAZANIA IN (1, 4, 8, 18)
        INTO :M DO
        FOR SELECT D.ID FROM DOKUMENTY_POZYCJE D
            WHERE D.FK_DEW = :M AND D.RD_STATUS = 2 AND D.RD_DKM_GRUPA = 1
              AND (CAST(:PI_PRD_ID AS INTEGER) IS NULL OR D.FK_PRD = :PI_PRD_ID)
            INTO :L DO
            EXECUTE PROCEDURE P_PWR_POZYCJA(:L);
END^

/* The rows of POZYCJE_WARTOSCI_SKLADANE added to the values per day (see the head of this script). */
CREATE PROCEDURE P_PWR_DNI_DODAJ
AS
    DECLARE K CHAR(8) CHARACTER SET OCTETS;
    DECLARE DZIEN DATE;
    DECLARE I NUMERIC(18,4);
    DECLARE W NUMERIC(18,2);
BEGIN
    DELETE FROM POZYCJE_WARTOSCI_DNI_ROZNICE;
    INSERT INTO POZYCJE_WARTOSCI_DNI_ROZNICE (FK_PRD, FK_MGZ, CENA_ZAKUPU, DZIEN, ILOSC, WARTOSC)
    SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, DATA, COALESCE(SUM(ILOSC), 0), COALESCE(SUM(WARTOSC), 0)
    FROM POZYCJE_WARTOSCI_SKLADANE
    WHERE DATA IS NOT NULL
    GROUP BY FK_PRD, FK_MGZ, CENA_ZAKUPU, DATA
    HAVING COALESCE(SUM(ILOSC), 0) <> 0 OR COALESCE(SUM(WARTOSC), 0) <> 0;
    /* A row opens at every day no row of its group starts at, with the figures of the row it splits
       (none: 0), up to the sooner of the next day of the fold and the next row's start. */
    INSERT INTO POZYCJE_WARTOSCI_DNI (FK_PRD, FK_MGZ, CENA_ZAKUPU, DATA_OD, DATA_DO, ILOSC, WARTOSC)
    SELECT Z.FK_PRD, Z.FK_MGZ, Z.CENA_ZAKUPU, Z.DZIEN,
           MINVALUE(COALESCE((SELECT MIN(X.DZIEN) FROM POZYCJE_WARTOSCI_DNI_ROZNICE X
                              WHERE X.FK_PRD = Z.FK_PRD AND X.FK_MGZ = Z.FK_MGZ
                                AND X.CENA_ZAKUPU IS NOT DISTINCT FROM Z.CENA_ZAKUPU AND X.DZIEN > Z.DZIEN),
                             DATE '9999-12-31'),
                    COALESCE(R.DATA_DO, (SELECT MIN(Q.DATA_OD) FROM POZYCJE_WARTOSCI_DNI Q
                                         WHERE Q.FK_PRD = Z.FK_PRD AND Q.FK_MGZ = Z.FK_MGZ
                                           AND Q.CENA_ZAKUPU IS NOT DISTINCT FROM Z.CENA_ZAKUPU
                                           AND Q.DATA_DO > Z.DZIEN),
                             DATE '9999-12-31')),
           COALESCE(R.ILOSC, 0), COALESCE(R.WARTOSC, 0)
    FROM POZYCJE_WARTOSCI_DNI_ROZNICE Z
    LEFT JOIN POZYCJE_WARTOSCI_DNI R
        ON R.FK_PRD = Z.FK_PRD AND R.FK_MGZ = Z.FK_MGZ AND R.CENA_ZAKUPU IS NOT DISTINCT FROM Z.CENA_ZAKUPU
       AND R.DATA_DO > Z.DZIEN AND R.DATA_OD <= Z.DZIEN
    WHERE R.DATA_OD IS NULL OR R.DATA_OD < Z.DZIEN;
    /* One pass over the rows from each difference's day on (the rows just opened among them): a row
       split ends at the first day of the fold inside it, a row from a difference's day on takes it. */
    FOR SELECT R.RDB$DB_KEY, MIN(IIF(Z.DZIEN > R.DATA_OD, Z.DZIEN, NULL)),
               SUM(IIF(Z.DZIEN <= R.DATA_OD, Z.ILOSC, 0)), SUM(IIF(Z.DZIEN <= R.DATA_OD, Z.WARTOSC, 0))
        FROM POZYCJE_WARTOSCI_DNI_ROZNICE Z
        JOIN POZYCJE_WARTOSCI_DNI R
            ON R.FK_PRD = Z.FK_PRD AND R.FK_MGZ = Z.FK_MGZ AND R.CENA_ZAKUPU IS NOT DISTINCT FROM Z.CENA_ZAKUPU
           AND R.DATA_DO > Z.DZIEN
        GROUP BY R.RDB$DB_KEY
        INTO :K, :DZIEN, :I, :W
    DO
        UPDATE POZYCJE_WARTOSCI_DNI SET DATA_DO = COALESCE(:DZIEN, DATA_DO), ILOSC = ILOSC + :I, WARTOSC = WARTOSC + :W
        WHERE RDB$DB_KEY = :K;
    DELETE FROM POZYCJE_WARTOSCI_DNI_ROZNICE;
END^

/* The rows of POZYCJE_WARTOSCI_SKLADANE added to the sums, by a transaction holding the fold's lock
   row. A sum of nothing is removed, or not written; only the groups added to can become one. */
CREATE PROCEDURE P_PWR_SUMY_DODAJ
AS
BEGIN
    MERGE INTO POZYCJE_WARTOSCI_SUMY S
    USING (SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, SUM(ILOSC) AS ILOSC, SUM(WARTOSC) AS WARTOSC
           FROM POZYCJE_WARTOSCI_SKLADANE GROUP BY FK_PRD, FK_MGZ, CENA_ZAKUPU) Z
    ON S.FK_PRD = Z.FK_PRD AND S.FK_MGZ = Z.FK_MGZ AND S.CENA_ZAKUPU IS NOT DISTINCT FROM Z.CENA_ZAKUPU
    WHEN MATCHED AND S.ILOSC + Z.ILOSC = 0 AND S.WARTOSC + Z.WARTOSC = 0 THEN DELETE
    WHEN MATCHED THEN UPDATE SET ILOSC = S.ILOSC + Z.ILOSC, WARTOSC = S.WARTOSC + Z.WARTOSC
    WHEN NOT MATCHED AND (Z.ILOSC IS DISTINCT FROM 0 OR Z.WARTOSC IS DISTINCT FROM 0) THEN
        INSERT (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC)
        VALUES (Z.FK_PRD, Z.FK_MGZ, Z.CENA_ZAKUPU, Z.ILOSC, Z.WARTOSC);
END^

/* The fold's lock row taken by this transaction, its first change row set to PI_OD_ZMIANY (kept when
   null): 1, or 0 while another transaction holds it. Any other error is no lock and is raised. */
CREATE FUNCTION F_PWR_ZAMEK (PI_OD_ZMIANY BIGINT) RETURNS SMALLINT
AS
BEGIN
    UPDATE POZYCJE_WARTOSCI_SKLADANIE SET OD_ZMIANY = COALESCE(:PI_OD_ZMIANY, OD_ZMIANY) WHERE ID = 1;
    RETURN 1;
    WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        RETURN 0;
END^

/* The change rows folded into the sums (see the head of this script). */
CREATE PROCEDURE P_PWR_SKLADAJ
AS
    DECLARE ZNAK VARCHAR(255);
BEGIN
    IF (F_PWR_ZAMEK(GEN_ID(G_PWRZ_ID, 0)) = 0) THEN
        EXIT;
    /* This transaction holds the lock: its own later change rows start no fold that would wait for it. */
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', '1');
    /* The rows this transaction sees, copied once: committed ones and its own. Writers only insert
       and no other fold runs, so each stays as copied until deleted below by its key; a row committed
       meanwhile is not copied and waits for the next fold. */
    DELETE FROM POZYCJE_WARTOSCI_SKLADANE;
    INSERT INTO POZYCJE_WARTOSCI_SKLADANE (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
    SELECT ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA FROM POZYCJE_WARTOSCI_ZMIANY;
    EXECUTE PROCEDURE P_PWR_SUMY_DODAJ;
    /* The valuation's differences the sums hold already go into the values per day alone (their keys
       negated in the copies). */
    INSERT INTO POZYCJE_WARTOSCI_SKLADANE (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
    SELECT -ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA FROM POZYCJE_WARTOSCI_DNI_ZMIANY;
    EXECUTE PROCEDURE P_PWR_DNI_DODAJ;
    MERGE INTO POZYCJE_WARTOSCI_ZMIANY Z
    USING (SELECT ID FROM POZYCJE_WARTOSCI_SKLADANE WHERE ID > 0) K ON Z.ID = K.ID
    WHEN MATCHED THEN DELETE;
    MERGE INTO POZYCJE_WARTOSCI_DNI_ZMIANY Z
    USING (SELECT -ID AS ID FROM POZYCJE_WARTOSCI_SKLADANE WHERE ID < 0) K ON Z.ID = K.ID
    WHEN MATCHED THEN DELETE;
    DELETE FROM POZYCJE_WARTOSCI_SKLADANE;
END^

/* The sums rows of some products written again with the same values, by a transaction holding the
   fold's lock row (taken here; left alone when another holds it): the products issued from PI_DATA_OD to
   PI_DATA_DO, or with no days those of the change rows. A sum whose figures compress longer after a
   change can outgrow its place on a full page and keep its tail on another; the rows written anew, in
   their order, fit their pages, and later additions update them in place. */
CREATE PROCEDURE P_PWR_SUMY_NA_NOWO (PI_DATA_OD DATE, PI_DATA_DO DATE)
AS
BEGIN
    IF (F_PWR_ZAMEK(NULL) = 0) THEN
        EXIT;
    DELETE FROM POZYCJE_WARTOSCI_SKLADANE;
    INSERT INTO POZYCJE_WARTOSCI_SKLADANE (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC)
    SELECT 0, S.FK_PRD, S.FK_MGZ, S.CENA_ZAKUPU, S.ILOSC, S.WARTOSC
    FROM (SELECT FK_PRD FROM POZYCJE_WARTOSCI_ZMIANY WHERE CAST(:PI_DATA_OD AS DATE) IS NULL
          UNION
          SELECT RD_FK_PRD FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI BETWEEN :PI_DATA_OD AND :PI_DATA_DO) P
    JOIN POZYCJE_WARTOSCI_SUMY S ON S.FK_PRD = P.FK_PRD;
    MERGE INTO POZYCJE_WARTOSCI_SUMY S
    USING (SELECT DISTINCT FK_PRD FROM POZYCJE_WARTOSCI_SKLADANE) P ON S.FK_PRD = P.FK_PRD
    WHEN MATCHED THEN DELETE;
    INSERT INTO POZYCJE_WARTOSCI_SUMY (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC)
    SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC FROM POZYCJE_WARTOSCI_SKLADANE
    ORDER BY FK_PRD, FK_MGZ, CENA_ZAKUPU;
    DELETE FROM POZYCJE_WARTOSCI_SKLADANE;
END^

/* A fold that first writes the sums of the change rows' products anew in this transaction, so that its
   additions update this transaction's own compact rows in place instead of rows other transactions
   wrote. Both leave everything to the next fold while another transaction holds the fold's lock. */
CREATE PROCEDURE P_PWR_SKLADAJ_NA_NOWO
AS
BEGIN
    EXECUTE PROCEDURE P_PWR_SUMY_NA_NOWO(NULL, NULL);
    EXECUTE PROCEDURE P_PWR_SKLADAJ;
END^

/* Every row written again, and their sums (no change row: the mark keeps T_PWR_ZMIANY out). */
CREATE PROCEDURE P_PWR_ODTWORZ
AS
    DECLARE ZNAK VARCHAR(255);
BEGIN
    UPDATE POZYCJE_WARTOSCI_SKLADANIE SET OD_ZMIANY = GEN_ID(G_PWRZ_ID, 0) WHERE ID = 1;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA', '1');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_ODTWORZ', '1');
    DELETE FROM POZYCJE_WARTOSCI;
    INSERT INTO POZYCJE_WARTOSCI (FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC)
    SELECT FK_DPZ, FK_DEW, FK_PRD, FK_MGZ, DATA, KIERUNEK, ILOSC, CENA_ZAKUPU, WARTOSC FROM V_POZYCJE_WARTOSCI_LICZONE;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'PWR_ODTWORZ', NULL);
    DELETE FROM POZYCJE_WARTOSCI_ZMIANY;
    DELETE FROM POZYCJE_WARTOSCI_DNI_ZMIANY;
    DELETE FROM POZYCJE_WARTOSCI_SUMY;
    INSERT INTO POZYCJE_WARTOSCI_SUMY (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC)
    SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, SUM(ILOSC), SUM(WARTOSC) FROM POZYCJE_WARTOSCI
    GROUP BY FK_PRD, FK_MGZ, CENA_ZAKUPU
    HAVING SUM(ILOSC) <> 0 OR SUM(WARTOSC) <> 0;
    INSERT INTO POZYCJE_WARTOSCI_SUMY (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC)
    SELECT FK_PRD, 0, CENA_ZAKUPU, SUM(ILOSC), SUM(WARTOSC) FROM POZYCJE_WARTOSCI
    GROUP BY FK_PRD, CENA_ZAKUPU
    HAVING SUM(ILOSC) <> 0 OR SUM(WARTOSC) <> 0;
    /* Per group a row from each day of its rows to the next, of the figures up to that day. */
    DELETE FROM POZYCJE_WARTOSCI_DNI;
    INSERT INTO POZYCJE_WARTOSCI_DNI (FK_PRD, FK_MGZ, CENA_ZAKUPU, DATA_OD, DATA_DO, ILOSC, WARTOSC)
    SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, DZIEN,
           COALESCE(LEAD(DZIEN) OVER (PARTITION BY FK_PRD, FK_MGZ, CENA_ZAKUPU ORDER BY DZIEN), DATE '9999-12-31'),
           SUM(I) OVER (PARTITION BY FK_PRD, FK_MGZ, CENA_ZAKUPU ORDER BY DZIEN),
           SUM(W) OVER (PARTITION BY FK_PRD, FK_MGZ, CENA_ZAKUPU ORDER BY DZIEN)
    FROM (SELECT FK_PRD, M.N * FK_MGZ AS FK_MGZ, CENA_ZAKUPU, DATA AS DZIEN, COALESCE(SUM(ILOSC), 0) AS I,
                 COALESCE(SUM(WARTOSC), 0) AS W
          FROM POZYCJE_WARTOSCI
          CROSS JOIN (SELECT 0 AS N FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) M
          WHERE DATA IS NOT NULL
          GROUP BY 1, 2, 3, 4);
END^

CREATE TRIGGER T_PWR_ZMIANY FOR POZYCJE_WARTOSCI
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PWR_ODTWORZ') IS NOT NULL) THEN
        EXIT;
    IF (NOT INSERTING) THEN
    BEGIN
        INSERT INTO POZYCJE_WARTOSCI_ZMIANY (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
        VALUES (NEXT VALUE FOR G_PWRZ_ID, OLD.FK_PRD, OLD.FK_MGZ, OLD.CENA_ZAKUPU, -OLD.ILOSC, -OLD.WARTOSC, OLD.DATA);
        INSERT INTO POZYCJE_WARTOSCI_ZMIANY (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
        VALUES (NEXT VALUE FOR G_PWRZ_ID, OLD.FK_PRD, 0, OLD.CENA_ZAKUPU, -OLD.ILOSC, -OLD.WARTOSC, OLD.DATA);
    END
    IF (NOT DELETING) THEN
    BEGIN
        INSERT INTO POZYCJE_WARTOSCI_ZMIANY (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
        VALUES (NEXT VALUE FOR G_PWRZ_ID, NEW.FK_PRD, NEW.FK_MGZ, NEW.CENA_ZAKUPU, NEW.ILOSC, NEW.WARTOSC, NEW.DATA);
        INSERT INTO POZYCJE_WARTOSCI_ZMIANY (ID, FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA)
        VALUES (NEXT VALUE FOR G_PWRZ_ID, NEW.FK_PRD, 0, NEW.CENA_ZAKUPU, NEW.ILOSC, NEW.WARTOSC, NEW.DATA);
    END
END^

/* 1 when a fold is due: about 20,000 change rows made since the last one began (up to change row PI_ID). */
CREATE FUNCTION F_PWR_SKLADANIE_NALEZNE (PI_ID BIGINT) RETURNS SMALLINT
AS
BEGIN
    RETURN IIF(PI_ID - (SELECT OD_ZMIANY FROM POZYCJE_WARTOSCI_SKLADANIE WHERE ID = 1) >= 20000, 1, 0);
END^

/* Every 1,024th change row looks whether a fold is due; a fold that cannot run now (another holds
   the lock) is left to the next look. A writer that folds itself at its end (the issue valuation)
   holds the mark PWR_SKLADA meanwhile. */
CREATE TRIGGER T_PWRZ_SKLADAJ FOR POZYCJE_WARTOSCI_ZMIANY
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    IF (MOD(NEW.ID, 1024) = 0 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'PWR_SKLADA') IS NULL
        AND F_PWR_SKLADANIE_NALEZNE(NEW.ID) = 1) THEN
    BEGIN
        IN AUTONOMOUS TRANSACTION DO
            EXECUTE PROCEDURE P_PWR_SKLADAJ;
        WHEN ANY DO
        BEGIN
        END
    END
END^

CREATE TRIGGER T_DPZ_PWR FOR DOKUMENTY_POZYCJE
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 40
AS
BEGIN
    /* The valuation's write of the price alone: an issue line it allocated is valued by its allocations. */
    IF ((OLD.RD_STATUS = 2 OR NEW.RD_STATUS = 2)
        AND NOT (UPDATING AND RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA') IS NOT DISTINCT FROM '1'
                 AND NEW.RD_DKM_KIERUNEK < 0 AND EXISTS (SELECT 1 FROM ROZCHODY_SZCZEGOLY R WHERE R.FK_DPZ = NEW.ID))
        AND (NOT UPDATING OR OLD.RD_STATUS IS DISTINCT FROM NEW.RD_STATUS OR OLD.ILOSC IS DISTINCT FROM NEW.ILOSC
             OR OLD.CENA_ZAKUPU IS DISTINCT FROM NEW.CENA_ZAKUPU OR OLD.KOREKTA IS DISTINCT FROM NEW.KOREKTA
             OR OLD.FK_PRD IS DISTINCT FROM NEW.FK_PRD OR OLD.FK_DEW IS DISTINCT FROM NEW.FK_DEW
             OR OLD.RD_FK_MGZ IS DISTINCT FROM NEW.RD_FK_MGZ
             OR OLD.RD_DATA_EWIDENCJI IS DISTINCT FROM NEW.RD_DATA_EWIDENCJI
             OR OLD.RD_DKM_KIERUNEK IS DISTINCT FROM NEW.RD_DKM_KIERUNEK
             OR OLD.RD_DKM_GRUPA IS DISTINCT FROM NEW.RD_DKM_GRUPA)) THEN
        EXECUTE PROCEDURE P_PWR_POZYCJA(COALESCE(NEW.ID, OLD.ID));
    /* A receipt line's price is the price of the issue rows of its batches not valued yet. */
    IF (DELETING OR (UPDATING AND OLD.CENA_ZAKUPU IS DISTINCT FROM NEW.CENA_ZAKUPU)) THEN
        IF (EXISTS (SELECT 1 FROM PARTIE B WHERE B.FK_PRT_DPZ = OLD.ID)) THEN
            EXECUTE PROCEDURE P_PWR_PARTIE(NULL, OLD.ID);
    /* Whether a linked warehouse document holds a line of the product decides whether a trade line moves. */
    IF (NOT UPDATING OR OLD.FK_PRD IS DISTINCT FROM NEW.FK_PRD OR OLD.FK_DEW IS DISTINCT FROM NEW.FK_DEW) THEN
    BEGIN
        IF (NOT INSERTING AND OLD.RD_DKM_GRUPA = 0 AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W
                                      WHERE (W.FK_DEW = OLD.FK_DEW OR W.FK_DEW_POWIAZANY = OLD.FK_DEW)
                                        AND W.RODZAJ_POWIAZANIA IN (1, 18))) THEN
            EXECUTE PROCEDURE P_PWR_POWIAZANE(OLD.FK_DEW, OLD.FK_PRD);
        IF (NOT DELETING AND NEW.RD_DKM_GRUPA = 0 AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W
                                     WHERE (W.FK_DEW = NEW.FK_DEW OR W.FK_DEW_POWIAZANY = NEW.FK_DEW)
                                       AND W.RODZAJ_POWIAZANIA IN (1, 18))) THEN
            EXECUTE PROCEDURE P_PWR_POWIAZANE(NEW.FK_DEW, NEW.FK_PRD);
    END
END^

CREATE TRIGGER T_RSZ_PWR FOR ROZCHODY_SZCZEGOLY
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 40
AS
BEGIN
    /* The valuation's own writes of a day's details: it writes their lines' rows again itself, once. */
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF (NOT UPDATING OR OLD.FK_DPZ <> NEW.FK_DPZ OR OLD.ILOSC IS DISTINCT FROM NEW.ILOSC
        OR OLD.RD_CENA_ZAKUPU IS DISTINCT FROM NEW.RD_CENA_ZAKUPU) THEN
        EXECUTE PROCEDURE P_PWR_WYDANIE(OLD.FK_DPZ, NEW.FK_DPZ);
END^

CREATE TRIGGER T_PDPZ_PWR FOR PARTIE_DPZ
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 40
AS
BEGIN
    IF (NOT UPDATING OR OLD.FK_DPZ <> NEW.FK_DPZ OR OLD.FK_PRT <> NEW.FK_PRT OR OLD.ILOSC IS DISTINCT FROM NEW.ILOSC) THEN
        EXECUTE PROCEDURE P_PWR_WYDANIE(OLD.FK_DPZ, NEW.FK_DPZ);
END^

/* The receipt line of a batch gives the price of the issue rows of the batch. */
CREATE TRIGGER T_PRT_PWR FOR PARTIE
ACTIVE AFTER UPDATE POSITION 40
AS
BEGIN
    IF (OLD.FK_PRT_DPZ IS DISTINCT FROM NEW.FK_PRT_DPZ) THEN
        EXECUTE PROCEDURE P_PWR_PARTIE(NEW.ID, NULL);
END^

CREATE TRIGGER T_PRD_PWR FOR PRODUKTY
ACTIVE AFTER UPDATE POSITION 40
AS
    DECLARE L INTEGER;
BEGIN
    IF (OLD.KONTROLUJ_STAN IS DISTINCT FROM NEW.KONTROLUJ_STAN OR OLD.USLUGA IS DISTINCT FROM NEW.USLUGA) THEN
        FOR SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_PRD = NEW.ID AND RD_STATUS = 2 INTO :L DO
            EXECUTE PROCEDURE P_PWR_POZYCJA(:L);
END^

CREATE TRIGGER T_DPW_PWR FOR DOKUMENTY_POWIAZANIA
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 40
AS
    DECLARE L INTEGER;
BEGIN
    IF (NEW.RODZAJ_POWIAZANIA IN (1, 4, 8, 18) OR OLD.RODZAJ_POWIAZANIA IN (1, 4, 8, 18)) THEN
    BEGIN
        EXECUTE PROCEDURE P_PWR_POWIAZANE(OLD.FK_DEW, NULL);
        EXECUTE PROCEDURE P_PWR_POWIAZANE(OLD.FK_DEW_POWIAZANY, NULL);
        EXECUTE PROCEDURE P_PWR_POWIAZANE(NEW.FK_DEW, NULL);
        EXECUTE PROCEDURE P_PWR_POWIAZANE(NEW.FK_DEW_POWIAZANY, NULL);
    END
    /* A retail summary's link (kind 11) decides only whether the summary's own lines move, not the
       receipt's nor those of documents linked to the summary: a closing's links rewrite only the
       summary's approved lines (none while it is a draft: its header says so before its lines are read),
       found by its key, not by a scan of the links. */
    ELSE IF ((NEW.RODZAJ_POWIAZANIA = 11 OR OLD.RODZAJ_POWIAZANIA = 11)
             AND (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = NEW.FK_DEW_POWIAZANY AND STATUS = 2)
                  OR (OLD.FK_DEW_POWIAZANY IS NOT NULL
                      AND EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = OLD.FK_DEW_POWIAZANY AND STATUS = 2)))) THEN
        FOR SELECT D.ID FROM DOKUMENTY_POZYCJE D
            WHERE D.FK_DEW IN (OLD.FK_DEW_POWIAZANY, NEW.FK_DEW_POWIAZANY) AND D.RD_STATUS = 2 AND D.RD_DKM_GRUPA = 1
            INTO :L DO
            EXECUTE PROCEDURE P_PWR_POZYCJA(:L);
END^

/* A linked document's group decides too (kinds 1, 18); the lines' own copies follow the header. */
CREATE TRIGGER T_DEW_PWR FOR DOKUMENTY_EWIDENCJA
ACTIVE AFTER UPDATE POSITION 40
AS
BEGIN
    IF (OLD.RD_DKM_GRUPA IS DISTINCT FROM NEW.RD_DKM_GRUPA) THEN
        EXECUTE PROCEDURE P_PWR_POWIAZANE(NEW.ID, NULL);
END^

SET TERM ; ^

COMMIT;

/* A database made before this script: the rows of its lines. */
EXECUTE PROCEDURE P_PWR_ODTWORZ;

COMMIT;

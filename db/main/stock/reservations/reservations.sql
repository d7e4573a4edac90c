-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Reservations of stock (stock/buffers/buffers_reservations.sql) and what they keep: the reserved sums of STANY
  and the procedures that reserve and release. The figures are those of db/README.md (Stock figures):
    free stock of a product in a warehouse  STANY.ILOSC - ILOSC_REZ - ILOSC_REZ_PARTIE (0 without a row)
    remaining quantity of a batch           PRT_ILOSC - PRT_ILOSC_MAX (P_PRT_POZOSTALO)
    free quantity of a batch                remaining - the RZW_ILOSC of its reservations; a blocked
                                            batch counts 0 unless blocked stock is allowed
  A batch lies in the warehouse of the document line that received it (FK_PRT_DPZ).

  T_REZERWACJE_STANY keeps STANY.ILOSC_REZ (rows without a batch) and ILOSC_REZ_PARTIE (rows of a
  batch) equal to the sums of REZERWACJE of the product in the reserving line's warehouse, in the
  same transaction, making the STANY row when there is none. A line being deleted deletes its
  reservations first (T_..._BD_RZW), while the line still names its product and warehouse; a line
  whose product or warehouse changes takes its reserved sums along (T_..._AU_RZW).

  Every reserving procedure locks the STANY row it decides on before it reads free stock; a lock
  held by another transaction answers -1227, so two workstations never both take the last unit.
  Results: above 0 success; -1227 too little free stock, -1228 the batch's quantity held by another
  line, -1229 a blocked batch, -1351 above the batch's free quantity, -1411 a line marked realised,
  -1326 wrong inputs (unknown line or batch, a batch of another product or warehouse). A refusal
  writes nothing: each procedure decides before it writes. A line never holds more than its ILOSC.
*/

SET TERM ^ ;

/* The reserving line: a document line or an issue-buffer line (exactly one of the two keys). */
CREATE PROCEDURE P_RZW_LINIA (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER)
    RETURNS (PO_JEST SMALLINT, PO_PRD INTEGER, PO_MGZ INTEGER, PO_ILOSC NUMERIC(18,4), PO_CZESCIOWA SMALLINT,
             PO_ZREALIZOWANA SMALLINT, PO_ZAREZERWOWANO NUMERIC(18,4))
AS
BEGIN
    PO_JEST = 0;
    IF (PI_DPZ_ID IS NOT NULL AND PI_RBF_ID IS NULL) THEN
        SELECT 1, FK_PRD, RD_FK_MGZ, ILOSC, RD_REZERWACJA_CZESCIOWA, IIF(STATUS_REALIZACJI = 1, 1, 0)
        FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID
        INTO PO_JEST, PO_PRD, PO_MGZ, PO_ILOSC, PO_CZESCIOWA, PO_ZREALIZOWANA;
    ELSE IF (PI_RBF_ID IS NOT NULL AND PI_DPZ_ID IS NULL) THEN
        SELECT 1, FK_PRD, RD_FK_MGZ, ILOSC, RD_REZERWACJA_CZESCIOWA, 0
        FROM ROZCHODY_BUFOR WHERE ID = :PI_RBF_ID
        INTO PO_JEST, PO_PRD, PO_MGZ, PO_ILOSC, PO_CZESCIOWA, PO_ZREALIZOWANA;
    PO_JEST = COALESCE(PO_JEST, 0);
    PO_ZAREZERWOWANO = COALESCE((SELECT SUM(RZW_ILOSC) FROM REZERWACJE
                                 WHERE FK_RZW_DPZ = :PI_DPZ_ID OR FK_RZW_RBF = :PI_RBF_ID), 0);
    SUSPEND;
END^

/*
  Locks the STANY row of a product in a warehouse and gives its free stock (0 without a row);
  PO_WYNIK -1227 when another transaction holds the row.
*/
CREATE PROCEDURE P_STN_ZABLOKUJ (PI_PRD INTEGER, PI_MGZ INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WOLNE NUMERIC(18,4))
AS
    DECLARE ID INTEGER;
BEGIN
    PO_WYNIK = 1;
    PO_WOLNE = 0;
    BEGIN
        FOR SELECT ID, ILOSC - ILOSC_REZ - ILOSC_REZ_PARTIE FROM STANY
            WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ WITH LOCK INTO :ID, :PO_WOLNE DO
            LEAVE;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -1227;
    END
    SUSPEND;
END^

/* The free quantity of a batch for a line: what remains less what every line holds of it. */
CREATE PROCEDURE P_PRT_WOLNE (PI_PRT_ID INTEGER, PI_ZABLOKOWANE INTEGER)
    RETURNS (PO_POZOSTALO NUMERIC(18,4), PO_WOLNE NUMERIC(18,4), PO_ZABLOKOWANA SMALLINT)
AS
BEGIN
    SELECT P.PRT_ILOSC - P.PRT_ILOSC_MAX, IIF(P.PRT_BLOKADA = 1, 1, 0) FROM PARTIE P WHERE P.ID = :PI_PRT_ID
    INTO PO_POZOSTALO, PO_ZABLOKOWANA;
    PO_WOLNE = IIF(PO_ZABLOKOWANA = 1 AND COALESCE(PI_ZABLOKOWANE, 0) <> 1, 0,
                   PO_POZOSTALO - COALESCE((SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_PRT = :PI_PRT_ID), 0));
    SUSPEND;
END^

/*
  The batches of a product in a warehouse with free quantity, in the order stock is issued and
  reserved: the earliest expiry first, batches without expiry last, then the oldest.
*/
CREATE PROCEDURE P_PRT_KOLEJNOSC (PI_PRD INTEGER, PI_MGZ INTEGER, PI_ZABLOKOWANE INTEGER)
    RETURNS (PO_PRT_ID INTEGER, PO_WOLNE NUMERIC(18,4))
AS
    DECLARE BEZ_TERMINU SMALLINT = 0;
BEGIN
    /* Along IX_PARTIE_PRD_TERMIN, which keeps batches without expiry first: those in a second pass. */
    WHILE (BEZ_TERMINU <= 1) DO
    BEGIN
        FOR SELECT P.ID FROM PARTIE P
            WHERE P.RD_FK_PRT_PRD = :PI_PRD AND (P.TERMIN_WAZNOSCI IS NULL) = (:BEZ_TERMINU = 1)
              AND P.PRT_ILOSC > P.PRT_ILOSC_MAX AND (P.PRT_BLOKADA <> 1 OR COALESCE(:PI_ZABLOKOWANE, 0) = 1)
              AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE D WHERE D.ID = P.FK_PRT_DPZ AND D.RD_FK_MGZ = :PI_MGZ)
            ORDER BY P.RD_FK_PRT_PRD, P.TERMIN_WAZNOSCI, P.ID
            INTO :PO_PRT_ID DO
        BEGIN
            SELECT PO_WOLNE FROM P_PRT_WOLNE(:PO_PRT_ID, :PI_ZABLOKOWANE) INTO :PO_WOLNE;
            IF (PO_WOLNE > 0) THEN
                SUSPEND;
        END
        BEZ_TERMINU = BEZ_TERMINU + 1;
    END
END^

/* Adds PI_ILOSC to the line's row of that batch (NULL: not tied to a batch), making it when missing. */
CREATE PROCEDURE P_RZW_DODAJ (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_PRT_ID INTEGER, PI_ILOSC NUMERIC(18,4))
AS
BEGIN
    UPDATE REZERWACJE SET RZW_ILOSC = RZW_ILOSC + :PI_ILOSC
    WHERE (FK_RZW_DPZ = :PI_DPZ_ID OR FK_RZW_RBF = :PI_RBF_ID) AND FK_RZW_PRT IS NOT DISTINCT FROM :PI_PRT_ID;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_RBF, FK_RZW_PRT, RZW_ILOSC)
        VALUES (NEXT VALUE FOR G_RZW_ID, :PI_DPZ_ID, :PI_RBF_ID, :PI_PRT_ID, :PI_ILOSC);
END^

/*
  How much to reserve of a line's missing quantity from what is available: PI_ILOSC 0 asks for the
  missing quantity; PI_MAX -1 all of it, or what is available when the kind reserves in part; 0
  exactly that or nothing; 1 what is available up to it. 0 refuses (never more than is missing).
*/
CREATE PROCEDURE P_RZW_ILOSC (PI_ILOSC NUMERIC(18,4), PI_MAX INTEGER, PI_BRAK NUMERIC(18,4), PI_DOSTEPNE NUMERIC(18,4),
        PI_CZESCIOWA SMALLINT)
    RETURNS (PO_ILOSC NUMERIC(18,4))
AS
    DECLARE CHCE NUMERIC(18,4);
BEGIN
    CHCE = IIF(COALESCE(PI_ILOSC, 0) = 0, PI_BRAK, PI_ILOSC);
    PO_ILOSC = 0;
    IF (CHCE <= 0 OR CHCE > PI_BRAK) THEN
        PO_ILOSC = 0;
    ELSE IF (PI_DOSTEPNE >= CHCE) THEN
        PO_ILOSC = CHCE;
    ELSE IF (PI_MAX = 1 OR (PI_MAX = -1 AND PI_CZESCIOWA = 1)) THEN
        PO_ILOSC = MAXVALUE(PI_DOSTEPNE, 0);
    SUSPEND;
END^

/*
  Reserves PI_ILOSC of a line from the batches of its product in its warehouse in the issue order;
  with PI_JEDNA 1 the whole quantity from the first batch that holds it. Writes only when the
  batches cover the quantity: 1, else -1227.
*/
CREATE PROCEDURE P_RZW_Z_PARTII (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER,
        PI_ILOSC NUMERIC(18,4), PI_JEDNA SMALLINT)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRT INTEGER;
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE RESZTA NUMERIC(18,4);
    DECLARE CZESC NUMERIC(18,4);
    DECLARE ZAPIS SMALLINT = 0;
BEGIN
    PO_WYNIK = -1227;
    IF (PI_ILOSC <= 0) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    /* The first pass finds whether the quantity is covered, the second writes. */
    WHILE (ZAPIS <= 1) DO
    BEGIN
        RESZTA = PI_ILOSC;
        FOR SELECT PO_PRT_ID, PO_WOLNE FROM P_PRT_KOLEJNOSC(:PI_PRD, :PI_MGZ, 0) INTO :PRT, :WOLNE DO
        BEGIN
            IF (PI_JEDNA = 1 AND WOLNE < PI_ILOSC) THEN
                CONTINUE;
            CZESC = MINVALUE(WOLNE, RESZTA);
            IF (ZAPIS = 1) THEN
                EXECUTE PROCEDURE P_RZW_DODAJ(:PI_DPZ_ID, :PI_RBF_ID, :PRT, :CZESC);
            RESZTA = RESZTA - CZESC;
            IF (RESZTA <= 0) THEN
                LEAVE;
        END
        IF (RESZTA > 0) THEN
        BEGIN
            SUSPEND;
            EXIT;
        END
        ZAPIS = ZAPIS + 1;
    END
    PO_WYNIK = 1;
    SUSPEND;
END^

/*
  What a reserving call of a line decides on: the line (-1326 when unknown or PI_ILOSC is negative;
  -1411 when marked realised), its missing quantity, and the free stock of its product in its
  warehouse under the lock of its STANY row (-1227 when another transaction holds it).
*/
CREATE PROCEDURE P_RZW_PRZYGOTUJ (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER, PO_PRD INTEGER, PO_MGZ INTEGER, PO_CZESCIOWA SMALLINT, PO_BRAK NUMERIC(18,4),
             PO_WOLNE NUMERIC(18,4))
AS
    DECLARE JEST SMALLINT;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE ZREALIZOWANA SMALLINT;
    DECLARE ZAREZERWOWANO NUMERIC(18,4);
BEGIN
    SELECT PO_JEST, PO_PRD, PO_MGZ, PO_ILOSC, PO_CZESCIOWA, PO_ZREALIZOWANA, PO_ZAREZERWOWANO
    FROM P_RZW_LINIA(:PI_DPZ_ID, :PI_RBF_ID) INTO :JEST, :PO_PRD, :PO_MGZ, :ILOSC, :PO_CZESCIOWA, :ZREALIZOWANA, :ZAREZERWOWANO;
    PO_BRAK = ILOSC - ZAREZERWOWANO;
    PO_WOLNE = 0;
    IF (JEST = 0 OR COALESCE(PI_ILOSC, 0) < 0) THEN
        PO_WYNIK = -1326;
    ELSE IF (ZREALIZOWANA = 1) THEN
        PO_WYNIK = -1411;
    ELSE
        SELECT PO_WYNIK, PO_WOLNE FROM P_STN_ZABLOKUJ(:PO_PRD, :PO_MGZ) INTO :PO_WYNIK, :PO_WOLNE;
    SUSPEND;
END^

/* Stock not tied to a batch for a document line (PI_ILOSC, PI_MAX as P_RZW_ILOSC reads them). */
CREATE PROCEDURE P_DPZ_REZERWUJ (PI_DPZ_ID INTEGER, PI_ILOSC NUMERIC(18,4), PI_MAX INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE CZESCIOWA SMALLINT;
    DECLARE BRAK NUMERIC(18,4);
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE Q NUMERIC(18,4);
BEGIN
    SELECT PO_WYNIK, PO_PRD, PO_MGZ, PO_CZESCIOWA, PO_BRAK, PO_WOLNE FROM P_RZW_PRZYGOTUJ(:PI_DPZ_ID, NULL, :PI_ILOSC)
    INTO :PO_WYNIK, :PRD, :MGZ, :CZESCIOWA, :BRAK, :WOLNE;
    IF (PO_WYNIK > 0) THEN
    BEGIN
        SELECT PO_ILOSC FROM P_RZW_ILOSC(:PI_ILOSC, COALESCE(:PI_MAX, -1), :BRAK, :WOLNE, :CZESCIOWA) INTO :Q;
        PO_WYNIK = -1227;
        IF (Q > 0) THEN
        BEGIN
            EXECUTE PROCEDURE P_RZW_DODAJ(:PI_DPZ_ID, NULL, NULL, :Q);
            PO_WYNIK = 1;
        END
    END
END^

/*
  The same from batches of the line's product in its warehouse, in the issue order; with
  PI_ZGODNOSC_PARTII 1 the whole quantity from one batch.
*/
CREATE PROCEDURE P_DPZ_REZERWUJ_PARTIE (PI_DPZ_ID INTEGER, PI_ILOSC NUMERIC(18,4), PI_MAX INTEGER,
        PI_ZGODNOSC_PARTII INTEGER DEFAULT 0)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE CZESCIOWA SMALLINT;
    DECLARE BRAK NUMERIC(18,4);
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE DOSTEPNE NUMERIC(18,4);
    DECLARE Q NUMERIC(18,4);
    DECLARE JEDNA SMALLINT;
BEGIN
    JEDNA = IIF(COALESCE(PI_ZGODNOSC_PARTII, 0) = 1, 1, 0);
    SELECT PO_WYNIK, PO_PRD, PO_MGZ, PO_CZESCIOWA, PO_BRAK, PO_WOLNE FROM P_RZW_PRZYGOTUJ(:PI_DPZ_ID, NULL, :PI_ILOSC)
    INTO :PO_WYNIK, :PRD, :MGZ, :CZESCIOWA, :BRAK, :WOLNE;
    IF (PO_WYNIK > 0) THEN
    BEGIN
        /* Available: the batches' free quantities (one batch's under conformity), within free stock. */
        IF (JEDNA = 1) THEN
            DOSTEPNE = COALESCE((SELECT MAX(PO_WOLNE) FROM P_PRT_KOLEJNOSC(:PRD, :MGZ, 0)), 0);
        ELSE
            DOSTEPNE = COALESCE((SELECT SUM(PO_WOLNE) FROM P_PRT_KOLEJNOSC(:PRD, :MGZ, 0)), 0);
        SELECT PO_ILOSC FROM P_RZW_ILOSC(:PI_ILOSC, COALESCE(:PI_MAX, -1), :BRAK, MINVALUE(:DOSTEPNE, :WOLNE), :CZESCIOWA)
        INTO :Q;
        PO_WYNIK = -1227;
        IF (Q > 0) THEN
            SELECT PO_WYNIK FROM P_RZW_Z_PARTII(:PI_DPZ_ID, NULL, :PRD, :MGZ, :Q, :JEDNA) INTO :PO_WYNIK;
    END
END^

/*
  The database's choice of batches for a document line or an issue line: PI_ILOSC (0: the line's
  missing quantity) from the batches in the issue order, whole or nothing.
*/
CREATE PROCEDURE P_DPZ_RZW_PRT_AUTOMAT (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE CZESCIOWA SMALLINT;
    DECLARE BRAK NUMERIC(18,4);
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE Q NUMERIC(18,4);
BEGIN
    SELECT PO_WYNIK, PO_PRD, PO_MGZ, PO_CZESCIOWA, PO_BRAK, PO_WOLNE FROM P_RZW_PRZYGOTUJ(:PI_DPZ_ID, :PI_RBF_ID, :PI_ILOSC)
    INTO :PO_WYNIK, :PRD, :MGZ, :CZESCIOWA, :BRAK, :WOLNE;
    IF (PO_WYNIK > 0) THEN
    BEGIN
        Q = IIF(COALESCE(PI_ILOSC, 0) = 0, BRAK, PI_ILOSC);
        PO_WYNIK = -1227;
        IF (Q > 0 AND Q <= BRAK AND Q <= WOLNE) THEN
            SELECT PO_WYNIK FROM P_RZW_Z_PARTII(:PI_DPZ_ID, :PI_RBF_ID, :PRD, :MGZ, :Q, 0) INTO :PO_WYNIK;
    END
END^

/*
  What a correcting line's reservation of a batch may hold (REZERWACJE.KOREKTA_ILOSC_MAX), NULL for
  any other; its body comes with the column (stock/reservations/reservation_correction_max.sql).
*/
CREATE PROCEDURE P_RZW_KOREKTA_MAX (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_PRT_ID INTEGER)
    RETURNS (PO_MAX NUMERIC(18,4))
AS
BEGIN
    PO_MAX = NULL;
    SUSPEND;
END^

/*
  One batch for one line, or the release of a line's stock not tied to a batch:
    PI_TRYB 0   PI_ILOSC of batch PI_PRT_ID; a negative PI_ILOSC lowers the line's reservation of
                that batch (refused below 0; a document line's row at 0 goes, an issue line's stays)
    PI_TRYB 1   the line's missing quantity from that batch, capped at the batch's free quantity
    PI_TRYB -1  releases the line's rows without a batch: deleted for a document line, RZW_ILOSC 0
                for an issue line
    PI_TRYB 2   sets the line's reservation of batch PI_PRT_ID (NULL: its row without a batch) to
                PI_ILOSC >= 0: lowering always (a document line's row at 0 goes, an issue line's
                stays); raising a correcting line's (a return's) within what the corrected line moved
                through the batch (KOREKTA_ILOSC_MAX, -1351) and the line's quantity (-1227), with no
                check of free stock, as the return's posting decides on the corrected line's batches;
                raising any other line's as mode 0 (a batch) or within the line's missing quantity and
                the free stock (no batch, -1227)
  PI_PRT_ROWNIEZ_ZABLOKOWANE 1 allows a blocked batch.
*/
CREATE PROCEDURE P_RZW_REZERWACJE (PI_ILOSC NUMERIC(18,4), PI_DPZ_ID_REZERWUJACY INTEGER, PI_RBF_ID_REZERWUJACY INTEGER,
        PI_PRT_ID INTEGER, PI_TRYB INTEGER, PI_PRT_ROWNIEZ_ZABLOKOWANE INTEGER DEFAULT 0)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DPZ INTEGER;
    DECLARE RBF INTEGER;
    DECLARE JEST SMALLINT;
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE CZESCIOWA SMALLINT;
    DECLARE ZREALIZOWANA SMALLINT;
    DECLARE ZAREZERWOWANO NUMERIC(18,4);
    DECLARE WOLNE NUMERIC(18,4);
    DECLARE PRT_PRD INTEGER;
    DECLARE PRT_MGZ INTEGER;
    DECLARE POZOSTALO NUMERIC(18,4);
    DECLARE PRT_WOLNE NUMERIC(18,4);
    DECLARE ZABLOKOWANA SMALLINT;
    DECLARE MOJE NUMERIC(18,4);
    DECLARE Q NUMERIC(18,4);
    DECLARE KOREKTA INTEGER;
    DECLARE KOREKTA_MAX NUMERIC(18,4);
    DECLARE RZW INTEGER;
    DECLARE REZ NUMERIC(18,4);
BEGIN
    DPZ = PI_DPZ_ID_REZERWUJACY;
    RBF = PI_RBF_ID_REZERWUJACY;
    SELECT PO_JEST, PO_PRD, PO_MGZ, PO_ILOSC, PO_CZESCIOWA, PO_ZREALIZOWANA, PO_ZAREZERWOWANO
    FROM P_RZW_LINIA(:DPZ, :RBF) INTO :JEST, :PRD, :MGZ, :ILOSC, :CZESCIOWA, :ZREALIZOWANA, :ZAREZERWOWANO;
    PO_WYNIK = -1326;
    IF (JEST = 0 OR COALESCE(PI_TRYB, 9) NOT IN (-1, 0, 1, 2)) THEN
        EXIT;
    IF (PI_TRYB = 2) THEN
    BEGIN
        IF (COALESCE(PI_ILOSC, -1) < 0) THEN
            EXIT;
        MOJE = COALESCE((SELECT SUM(RZW_ILOSC) FROM REZERWACJE
                         WHERE (FK_RZW_DPZ = :DPZ OR FK_RZW_RBF = :RBF) AND FK_RZW_PRT IS NOT DISTINCT FROM :PI_PRT_ID), 0);
        SELECT PO_MAX FROM P_RZW_KOREKTA_MAX(:DPZ, :RBF, :PI_PRT_ID) INTO :KOREKTA_MAX;
        KOREKTA = COALESCE((SELECT KOREKTA FROM DOKUMENTY_POZYCJE WHERE ID = :DPZ),
                           (SELECT KOREKTA FROM ROZCHODY_BUFOR WHERE ID = :RBF), 0);
        Q = PI_ILOSC - MOJE;
        IF (Q > 0 AND KOREKTA = 0 AND PI_PRT_ID IS NOT NULL) THEN
        BEGIN
            EXECUTE PROCEDURE P_RZW_REZERWACJE(:Q, :DPZ, :RBF, :PI_PRT_ID, 0, :PI_PRT_ROWNIEZ_ZABLOKOWANE)
            RETURNING_VALUES :PO_WYNIK;
            EXIT;
        END
        IF (Q > 0) THEN
        BEGIN
            PO_WYNIK = -1351;
            IF (PI_ILOSC > KOREKTA_MAX) THEN
                EXIT;
            PO_WYNIK = -1411;
            IF (ZREALIZOWANA = 1) THEN
                EXIT;
            PO_WYNIK = 1;
            WOLNE = Q;
            IF (KOREKTA = 0) THEN
                SELECT PO_WYNIK, PO_WOLNE FROM P_STN_ZABLOKUJ(:PRD, :MGZ) INTO :PO_WYNIK, :WOLNE;
            IF (PO_WYNIK <= 0) THEN
                EXIT;
            PO_WYNIK = -1227;
            IF (Q > ILOSC - ZAREZERWOWANO OR Q > WOLNE) THEN
                EXIT;
        END
        /* The line may hold several rows of the batch: a raise goes on the latest, a lowering takes
           from the latest first. */
        FOR SELECT ID, RZW_ILOSC FROM REZERWACJE
            WHERE (FK_RZW_DPZ = :DPZ OR FK_RZW_RBF = :RBF) AND FK_RZW_PRT IS NOT DISTINCT FROM :PI_PRT_ID
            ORDER BY ID DESC INTO :RZW, :REZ DO
        BEGIN
            IF (Q = 0) THEN
                LEAVE;
            UPDATE REZERWACJE SET RZW_ILOSC = RZW_ILOSC + MAXVALUE(:Q, -:REZ) WHERE ID = :RZW;
            Q = Q - MAXVALUE(Q, -REZ);
        END
        IF (Q > 0) THEN
            EXECUTE PROCEDURE P_RZW_DODAJ(:DPZ, :RBF, :PI_PRT_ID, :Q);
        IF (DPZ IS NOT NULL) THEN
            DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ AND FK_RZW_PRT IS NOT DISTINCT FROM :PI_PRT_ID
                                     AND RZW_ILOSC = 0;
        PO_WYNIK = 1;
        EXIT;
    END
    IF (PI_TRYB = -1) THEN
    BEGIN
        IF (DPZ IS NOT NULL) THEN
            DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ AND FK_RZW_PRT IS NULL;
        ELSE
            UPDATE REZERWACJE SET RZW_ILOSC = 0 WHERE FK_RZW_RBF = :RBF AND FK_RZW_PRT IS NULL AND RZW_ILOSC <> 0;
        PO_WYNIK = 1;
        EXIT;
    END

    /* A batch of the line's product in the line's warehouse. */
    SELECT P.RD_FK_PRT_PRD, D.RD_FK_MGZ FROM PARTIE P LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = P.FK_PRT_DPZ
    WHERE P.ID = :PI_PRT_ID INTO :PRT_PRD, :PRT_MGZ;
    IF (PRT_PRD IS DISTINCT FROM PRD OR PRT_MGZ IS DISTINCT FROM MGZ OR (PI_TRYB = 0 AND COALESCE(PI_ILOSC, 0) = 0)) THEN
        EXIT;
    MOJE = COALESCE((SELECT SUM(RZW_ILOSC) FROM REZERWACJE
                     WHERE (FK_RZW_DPZ = :DPZ OR FK_RZW_RBF = :RBF) AND FK_RZW_PRT = :PI_PRT_ID), 0);
    IF (PI_TRYB = 0 AND PI_ILOSC < 0) THEN
    BEGIN
        /* Lowering: never below 0. */
        IF (MOJE + PI_ILOSC >= 0) THEN
        BEGIN
            EXECUTE PROCEDURE P_RZW_DODAJ(:DPZ, :RBF, :PI_PRT_ID, :PI_ILOSC);
            IF (DPZ IS NOT NULL) THEN
                DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ AND FK_RZW_PRT = :PI_PRT_ID AND RZW_ILOSC = 0;
            PO_WYNIK = 1;
        END
        EXIT;
    END
    IF (ZREALIZOWANA = 1) THEN
        PO_WYNIK = -1411;
    ELSE
        SELECT PO_WYNIK, PO_WOLNE FROM P_STN_ZABLOKUJ(:PRD, :MGZ) INTO :PO_WYNIK, :WOLNE;
    IF (PO_WYNIK > 0) THEN
    BEGIN
        SELECT PO_POZOSTALO, PO_WOLNE, PO_ZABLOKOWANA FROM P_PRT_WOLNE(:PI_PRT_ID, :PI_PRT_ROWNIEZ_ZABLOKOWANE)
        INTO :POZOSTALO, :PRT_WOLNE, :ZABLOKOWANA;
        Q = IIF(PI_TRYB = 1, MINVALUE(ILOSC - ZAREZERWOWANO, PRT_WOLNE), PI_ILOSC);
        IF (ZABLOKOWANA = 1 AND COALESCE(PI_PRT_ROWNIEZ_ZABLOKOWANE, 0) <> 1) THEN
            PO_WYNIK = -1229;
        ELSE IF (Q > POZOSTALO - MOJE) THEN
            PO_WYNIK = -1351;
        ELSE IF (Q > PRT_WOLNE OR (PI_TRYB = 1 AND Q <= 0 AND POZOSTALO > MOJE)) THEN
            PO_WYNIK = -1228;
        ELSE IF (Q <= 0) THEN
            PO_WYNIK = -1351;
        ELSE IF (Q > ILOSC - ZAREZERWOWANO OR Q > WOLNE) THEN
            PO_WYNIK = -1227;
        ELSE
        BEGIN
            EXECUTE PROCEDURE P_RZW_DODAJ(:DPZ, :RBF, :PI_PRT_ID, :Q);
            PO_WYNIK = 1;
        END
    END
END^

/* What remains of a batch: its quantity less what has been issued from it. */
CREATE PROCEDURE P_PRT_POZOSTALO (PI_PRT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_POZOSTALO NUMERIC(18,4))
AS
BEGIN
    PO_WYNIK = -1326;
    PO_POZOSTALO = 0;
    SELECT 1, PRT_ILOSC - PRT_ILOSC_MAX FROM PARTIE WHERE ID = :PI_PRT_ID INTO PO_WYNIK, PO_POZOSTALO;
END^

/* Moves the reserved sums of a product's stock row in a warehouse, making the row when missing. */
CREATE PROCEDURE P_STN_REZERWACJA (PI_PRD INTEGER, PI_MGZ INTEGER, PI_REZ NUMERIC(18,4), PI_REZ_PARTIE NUMERIC(18,4))
AS
BEGIN
    IF (PI_PRD IS NULL OR (COALESCE(PI_REZ, 0) = 0 AND COALESCE(PI_REZ_PARTIE, 0) = 0)) THEN
        EXIT;
    UPDATE STANY SET ILOSC_REZ = ILOSC_REZ + :PI_REZ, ILOSC_REZ_PARTIE = ILOSC_REZ_PARTIE + :PI_REZ_PARTIE
    WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC_REZ, ILOSC_REZ_PARTIE)
        VALUES (NEXT VALUE FOR G_STN_ID, :PI_PRD, :PI_MGZ, :PI_REZ, :PI_REZ_PARTIE);
END^

/* The reserved sums of STANY follow the reservations, by the difference each row makes. */
CREATE TRIGGER T_REZERWACJE_STANY FOR REZERWACJE AFTER INSERT OR UPDATE OR DELETE AS
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
BEGIN
    IF (NOT INSERTING) THEN
    BEGIN
        SELECT PO_PRD, PO_MGZ FROM P_RZW_LINIA(OLD.FK_RZW_DPZ, OLD.FK_RZW_RBF) INTO :PRD, :MGZ;
        EXECUTE PROCEDURE P_STN_REZERWACJA(:PRD, :MGZ, IIF(OLD.FK_RZW_PRT IS NULL, -OLD.RZW_ILOSC, 0),
                                           IIF(OLD.FK_RZW_PRT IS NULL, 0, -OLD.RZW_ILOSC));
    END
    IF (NOT DELETING) THEN
    BEGIN
        SELECT PO_PRD, PO_MGZ FROM P_RZW_LINIA(NEW.FK_RZW_DPZ, NEW.FK_RZW_RBF) INTO :PRD, :MGZ;
        EXECUTE PROCEDURE P_STN_REZERWACJA(:PRD, :MGZ, IIF(NEW.FK_RZW_PRT IS NULL, NEW.RZW_ILOSC, 0),
                                           IIF(NEW.FK_RZW_PRT IS NULL, 0, NEW.RZW_ILOSC));
    END
END^

/* A line that changes product or warehouse takes its reserved sums along. */
CREATE PROCEDURE P_STN_PRZENIES (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER,
        PI_PRD_NOWY INTEGER, PI_MGZ_NOWY INTEGER)
AS
    DECLARE REZ NUMERIC(18,4);
    DECLARE REZ_PARTIE NUMERIC(18,4);
BEGIN
    IF (PI_PRD IS NOT DISTINCT FROM PI_PRD_NOWY AND PI_MGZ IS NOT DISTINCT FROM PI_MGZ_NOWY) THEN
        EXIT;
    SELECT COALESCE(SUM(IIF(FK_RZW_PRT IS NULL, RZW_ILOSC, 0)), 0), COALESCE(SUM(IIF(FK_RZW_PRT IS NULL, 0, RZW_ILOSC)), 0)
    FROM REZERWACJE WHERE FK_RZW_DPZ = :PI_DPZ_ID OR FK_RZW_RBF = :PI_RBF_ID INTO :REZ, :REZ_PARTIE;
    EXECUTE PROCEDURE P_STN_REZERWACJA(:PI_PRD, :PI_MGZ, -:REZ, -:REZ_PARTIE);
    EXECUTE PROCEDURE P_STN_REZERWACJA(:PI_PRD_NOWY, :PI_MGZ_NOWY, :REZ, :REZ_PARTIE);
END^

CREATE TRIGGER T_DOKUMENTY_POZYCJE_AU_RZW FOR DOKUMENTY_POZYCJE AFTER UPDATE AS
BEGIN
    IF (OLD.FK_PRD IS DISTINCT FROM NEW.FK_PRD OR OLD.RD_FK_MGZ IS DISTINCT FROM NEW.RD_FK_MGZ) THEN
        EXECUTE PROCEDURE P_STN_PRZENIES(NEW.ID, NULL, OLD.FK_PRD, OLD.RD_FK_MGZ, NEW.FK_PRD, NEW.RD_FK_MGZ);
END^

CREATE TRIGGER T_ROZCHODY_BUFOR_AU_RZW FOR ROZCHODY_BUFOR AFTER UPDATE AS
BEGIN
    EXECUTE PROCEDURE P_STN_PRZENIES(NULL, NEW.ID, OLD.FK_PRD, OLD.RD_FK_MGZ, NEW.FK_PRD, NEW.RD_FK_MGZ);
END^

/* A line being deleted takes its reservations while it still names its product and warehouse. */
CREATE TRIGGER T_DOKUMENTY_POZYCJE_BD_RZW FOR DOKUMENTY_POZYCJE BEFORE DELETE AS
BEGIN
    DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = OLD.ID;
END^

CREATE TRIGGER T_ROZCHODY_BUFOR_BD_RZW FOR ROZCHODY_BUFOR BEFORE DELETE AS
BEGIN
    DELETE FROM REZERWACJE WHERE FK_RZW_RBF = OLD.ID;
END^

SET TERM ; ^

COMMIT;

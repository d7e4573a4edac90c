-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Dunning documents (DOKUMENTY_FINANSE) of a contractor in one currency, of the kinds "PON"
  (payment demand) and "NOT" (interest note), and their positions (DOKUMENTY_FINANSE_POZYCJE), one
  per receivable covered. The positions are written by the database when the header is inserted,
  in the same statement (P_DFN_POZYCJE), so the settlements module reads them in its transaction:
    - a demand: each receivable (KIERUNEK 1) of the header's contractor and currency that is still
      unsettled on the issue date (settlements dated up to it) and overdue by at least MIN_ZWLOKA
      days (and at least one), leaving out those on another demand unless PON_WSZYSTKIE is 1:
      KWOTA its value, KWOTA_WPLATY and DATA_WPLATY what was paid and when last (the issue date
      when nothing was), TERMIN_WPLATY its due date, ZWLOKA the days from the due date to the issue
      date, KWOTA_ODSETKI the interest on the unpaid part over those days;
    - an interest note: each receivable with settlements dated up to the issue date more than
      MIN_ZWLOKA days after its due date and not on another note: KWOTA_WPLATY their sum,
      DATA_WPLATY the last, ZWLOKA its days late, KWOTA_ODSETKI the sum of each one's interest over
      its own days late; a position whose interest is below MIN_KWOTA is left out.
  Interest (F_DFN_ODSETKI) is simple, per 365-day year: at STOPA for contractual interest
  (SPOSOB_NAL_ODSETEK 0); for statutory interest (1) at each day's rate of ODSETKI_USTAWOWE, a day
  no period covers taking the last earlier period's rate (0 before the first period), so a gap is
  never charged nothing. A position's STOPA is the rate applied (for statutory interest the rate of
  its last day; P_DFN_STOPY names each rate with its days for the print); KWOTA_ODSETKI is rounded
  to the cent.
  RD_KWOTA, RD_KWOTA_ODSETKI and RD_KWOTA_WPLAT of a header are the sums of its positions, kept
  by the database. A position goes with its header; it is not deleted while its header is
  approved (STATUS 1).
*/

CREATE EXCEPTION E_DFP_ZATWIERDZONY 'Nie można usunąć pozycji zatwierdzonego dokumentu.';

CREATE TABLE DOKUMENTY_FINANSE (
    ID                      INTEGER NOT NULL,
    FK_DKM                  INTEGER NOT NULL,
    KOD                     VARCHAR(35) NOT NULL,
    DATA_WYSTAWIENIA        DATE NOT NULL,
    FK_KNT                  INTEGER NOT NULL,
    NUMER                   INTEGER NOT NULL,
    SERIA                   VARCHAR(6),
    SPOSOB_NAL_ODSETEK      INTEGER DEFAULT 0 NOT NULL,
    RD_KWOTA                NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_KWOTA_ODSETKI        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    STOPA                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    FK_WLT                  INTEGER NOT NULL,
    MIN_ZWLOKA              INTEGER DEFAULT 0 NOT NULL,
    MIN_KWOTA               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UWAGI                   VARCHAR(500),
    UZT_ID                  INTEGER DEFAULT 0 NOT NULL,
    STATUS                  INTEGER DEFAULT 0 NOT NULL,
    RD_KWOTA_WPLAT          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    PON_WSZYSTKIE           INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_FINANSE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_DFN_ID;

CREATE TABLE DOKUMENTY_FINANSE_POZYCJE (
    ID                      INTEGER NOT NULL,
    FK_DFN                  INTEGER NOT NULL,
    FK_RZR                  INTEGER NOT NULL,
    KWOTA                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KWOTA_ODSETKI           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    STOPA                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA_WPLATY             DATE NOT NULL,
    TERMIN_WPLATY           DATE NOT NULL,
    ZWLOKA                  INTEGER DEFAULT 0 NOT NULL,
    KWOTA_WPLATY            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_FINANSE_POZYCJE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_DFP_ID;

ALTER TABLE DOKUMENTY_FINANSE
    ADD CONSTRAINT FK_DFN_DKM FOREIGN KEY (FK_DKM) REFERENCES DOKUMENTY (ID),
    ADD CONSTRAINT FK_DFN_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID),
    ADD CONSTRAINT FK_DFN_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID);

ALTER TABLE DOKUMENTY_FINANSE_POZYCJE
    ADD CONSTRAINT FK_DFP_DFN FOREIGN KEY (FK_DFN) REFERENCES DOKUMENTY_FINANSE (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_DFP_RZR FOREIGN KEY (FK_RZR) REFERENCES ROZRACHUNKI (ID);

CREATE INDEX IX_DFN_KNT_WLT ON DOKUMENTY_FINANSE (FK_KNT, FK_WLT);
/* The receivables of a contractor and currency by direction. */
CREATE INDEX IX_RZR_KNT_WLT_KIERUNEK ON ROZRACHUNKI (FK_KNT, FK_WLT, KIERUNEK);

SET TERM ^ ;

/* The statutory rates over the days after OD up to DO (DO later than OD): one row per period begun
   last on or before a day, in their order, with the days it covers. */
CREATE PROCEDURE P_DFN_OKRESY_STOP (PI_OD DATE, PI_DO DATE)
    RETURNS (PO_STAWKA NUMERIC(18,4), PO_DNI INTEGER)
AS
    DECLARE DZIEN DATE;
    DECLARE OD_ DATE;
    DECLARE STAWKA NUMERIC(18,4);
BEGIN
    DZIEN = DATEADD(1 DAY TO PI_OD);
    PO_STAWKA = COALESCE((SELECT FIRST 1 STAWKA FROM ODSETKI_USTAWOWE WHERE DATA_OD <= :DZIEN
                          ORDER BY DATA_OD DESC), 0);
    FOR SELECT DATA_OD, STAWKA FROM ODSETKI_USTAWOWE
        WHERE DATA_OD > :DZIEN AND DATA_OD <= :PI_DO ORDER BY DATA_OD
        INTO :OD_, :STAWKA DO
    BEGIN
        PO_DNI = DATEDIFF(DAY FROM DZIEN TO OD_);
        SUSPEND;
        DZIEN = OD_;
        PO_STAWKA = STAWKA;
    END
    PO_DNI = DATEDIFF(DAY FROM DZIEN TO PI_DO) + 1;
    SUSPEND;
END^

/* Interest on an amount over the days after OD up to DO, both of a rate in percent a year of 365
   days: the given rate (PI_SPOSOB 0), or each day's statutory rate (1), the rate of the period
   begun last on or before the day. PO_STOPA the rate of the last day. Not rounded. */
CREATE PROCEDURE P_DFN_ODSETKI (PI_KWOTA NUMERIC(18,4), PI_OD DATE, PI_DO DATE, PI_SPOSOB INTEGER,
                                PI_STOPA NUMERIC(18,4))
    RETURNS (PO_ODSETKI DOUBLE PRECISION, PO_STOPA NUMERIC(18,4))
AS
    DECLARE STAWKA NUMERIC(18,4);
    DECLARE DNI INTEGER;
    DECLARE SUMA NUMERIC(18,4);
BEGIN
    PO_ODSETKI = 0;
    PO_STOPA = COALESCE(PI_STOPA, 0);
    IF (PI_OD IS NULL OR PI_DO IS NULL OR PI_DO <= PI_OD) THEN
    BEGIN
        IF (PI_SPOSOB = 1) THEN
            PO_STOPA = COALESCE((SELECT FIRST 1 STAWKA FROM ODSETKI_USTAWOWE WHERE DATA_OD <= :PI_DO
                                 ORDER BY DATA_OD DESC), 0);
        SUSPEND;
        EXIT;
    END
    IF (PI_SPOSOB IS DISTINCT FROM 1) THEN
    BEGIN
        PO_ODSETKI = PI_KWOTA * PO_STOPA * DATEDIFF(DAY FROM PI_OD TO PI_DO) / 36500e0;
        SUSPEND;
        EXIT;
    END
    SUMA = 0;
    FOR SELECT PO_STAWKA, PO_DNI FROM P_DFN_OKRESY_STOP(:PI_OD, :PI_DO) INTO :STAWKA, :DNI DO
    BEGIN
        SUMA = SUMA + STAWKA * DNI;
        PO_STOPA = STAWKA;
    END
    PO_ODSETKI = PI_KWOTA * SUMA / 36500e0;
    SUSPEND;
END^

/* The rates P_DFN_ODSETKI charges over the days after OD up to DO, each with its days, as the
   print names them: "10,75% × 40 dni; 11,25% × 20 dni" (a rate running on over periods counted
   once); the given rate alone for contractual interest; empty for no day. */
CREATE PROCEDURE P_DFN_STOPY (PI_OD DATE, PI_DO DATE, PI_SPOSOB INTEGER, PI_STOPA NUMERIC(18,4))
    RETURNS (PO_STOPY VARCHAR(500))
AS
    DECLARE STAWKA NUMERIC(18,4);
    DECLARE DNI INTEGER;
    DECLARE BIEZACA NUMERIC(18,4);
    DECLARE SUMA_DNI INTEGER = 0;
BEGIN
    PO_STOPY = '';
    IF (PI_OD IS NULL OR PI_DO IS NULL OR PI_DO <= PI_OD) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    IF (PI_SPOSOB IS DISTINCT FROM 1) THEN
    BEGIN
        PO_STOPY = REPLACE(CAST(CAST(COALESCE(PI_STOPA, 0) AS NUMERIC(18,2)) AS VARCHAR(20)), '.', ',') || '% × '
            || DATEDIFF(DAY FROM PI_OD TO PI_DO) || ' dni';
        SUSPEND;
        EXIT;
    END
    /* Each period's days, those of a rate running on into the next period added to it. */
    FOR SELECT PO_STAWKA, PO_DNI FROM P_DFN_OKRESY_STOP(:PI_OD, :PI_DO) INTO :STAWKA, :DNI DO
    BEGIN
        IF (SUMA_DNI > 0 AND STAWKA IS DISTINCT FROM BIEZACA) THEN
        BEGIN
            PO_STOPY = PO_STOPY || IIF(PO_STOPY = '', '', '; ')
                || REPLACE(CAST(CAST(BIEZACA AS NUMERIC(18,2)) AS VARCHAR(20)), '.', ',') || '% × ' || SUMA_DNI
                || ' dni';
            SUMA_DNI = 0;
        END
        BIEZACA = STAWKA;
        SUMA_DNI = SUMA_DNI + DNI;
    END
    PO_STOPY = PO_STOPY || IIF(PO_STOPY = '', '', '; ')
        || REPLACE(CAST(CAST(BIEZACA AS NUMERIC(18,2)) AS VARCHAR(20)), '.', ',') || '% × ' || SUMA_DNI || ' dni';
    SUSPEND;
END^

/* The positions of a new header and its sums, in one update of the header. */
CREATE PROCEDURE P_DFN_POZYCJE (PI_DFN_ID INTEGER)
AS
    DECLARE RODZAJ VARCHAR(35);
    DECLARE DKM INTEGER;
    DECLARE KNT INTEGER;
    DECLARE WLT INTEGER;
    DECLARE DZIEN DATE;
    DECLARE SPOSOB INTEGER;
    DECLARE STOPA NUMERIC(18,4);
    DECLARE MIN_ZWLOKA INTEGER;
    DECLARE MIN_KWOTA NUMERIC(18,4);
    DECLARE WSZYSTKIE INTEGER;
    DECLARE RZR INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
    DECLARE TERMIN DATE;
    DECLARE WPLATY NUMERIC(18,4);
    DECLARE OSTATNIA DATE;
    DECLARE KWOTA NUMERIC(18,4);
    DECLARE ODSETKI DOUBLE PRECISION;
    DECLARE JEDNE DOUBLE PRECISION;
    DECLARE STOPA_POZ NUMERIC(18,4);
    DECLARE SUMA_KWOTA NUMERIC(18,4) = 0;
    DECLARE SUMA_ODSETKI NUMERIC(18,4) = 0;
    DECLARE SUMA_WPLAT NUMERIC(18,4) = 0;
    DECLARE ZAOKRAGLONE NUMERIC(18,2);
BEGIN
    SELECT D.FK_DKM, K.KOD, D.FK_KNT, D.FK_WLT, D.DATA_WYSTAWIENIA, D.SPOSOB_NAL_ODSETEK, D.STOPA,
           D.MIN_ZWLOKA, D.MIN_KWOTA, D.PON_WSZYSTKIE
    FROM DOKUMENTY_FINANSE D JOIN DOKUMENTY K ON K.ID = D.FK_DKM
    WHERE D.ID = :PI_DFN_ID
    INTO :DKM, :RODZAJ, :KNT, :WLT, :DZIEN, :SPOSOB, :STOPA, :MIN_ZWLOKA, :MIN_KWOTA, :WSZYSTKIE;
    IF (RODZAJ = 'PON') THEN
        FOR SELECT R.ID, R.WARTOSC, R.DEW_TERMIN_ZAPLATY,
                   COALESCE((SELECT SUM(S.KWOTA) FROM ROZRACHUNKI_2_FINANSE S
                             WHERE S.FK_RZR = R.ID AND S.DATA_WPLATY <= :DZIEN), 0),
                   (SELECT MAX(S.DATA_WPLATY) FROM ROZRACHUNKI_2_FINANSE S
                    WHERE S.FK_RZR = R.ID AND S.DATA_WPLATY <= :DZIEN)
            FROM ROZRACHUNKI R
            WHERE R.FK_KNT = :KNT AND R.FK_WLT = :WLT AND R.KIERUNEK = 1
              AND R.DEW_TERMIN_ZAPLATY IS NOT NULL
              AND R.DEW_TERMIN_ZAPLATY <= DATEADD(-MAXVALUE(:MIN_ZWLOKA, 1) DAY TO :DZIEN)
              AND (:WSZYSTKIE = 1 OR NOT EXISTS (
                  SELECT 1 FROM DOKUMENTY_FINANSE_POZYCJE P JOIN DOKUMENTY_FINANSE H ON H.ID = P.FK_DFN
                  WHERE P.FK_RZR = R.ID AND H.FK_DKM = :DKM AND H.ID <> :PI_DFN_ID))
            INTO :RZR, :WARTOSC, :TERMIN, :WPLATY, :OSTATNIA DO
        BEGIN
            IF (WPLATY < WARTOSC) THEN
            BEGIN
                SELECT PO_ODSETKI, PO_STOPA FROM P_DFN_ODSETKI(:WARTOSC - :WPLATY, :TERMIN, :DZIEN, :SPOSOB, :STOPA)
                INTO :ODSETKI, :STOPA_POZ;
                ZAOKRAGLONE = ROUND(ODSETKI, 2);
                INSERT INTO DOKUMENTY_FINANSE_POZYCJE (ID, FK_DFN, FK_RZR, KWOTA, KWOTA_ODSETKI, STOPA, DATA_WPLATY,
                                                       TERMIN_WPLATY, ZWLOKA, KWOTA_WPLATY)
                VALUES (NEXT VALUE FOR G_DFP_ID, :PI_DFN_ID, :RZR, :WARTOSC, :ZAOKRAGLONE, :STOPA_POZ,
                        COALESCE(:OSTATNIA, :DZIEN), :TERMIN, DATEDIFF(DAY FROM :TERMIN TO :DZIEN), :WPLATY);
                SUMA_KWOTA = SUMA_KWOTA + WARTOSC;
                SUMA_ODSETKI = SUMA_ODSETKI + ZAOKRAGLONE;
                SUMA_WPLAT = SUMA_WPLAT + WPLATY;
            END
        END
    ELSE IF (RODZAJ = 'NOT') THEN
    BEGIN
        /* One statement over the late receivables and their settlements: each settlement's interest
           as P_DFN_ODSETKI gives it (its arithmetic written out for contractual interest, whose rate
           is the header's), summed per receivable and rounded; the position's rate is the one of
           its last settlement's day. Positions are keyed in the order of their receivables' keys. */
        STOPA_POZ = COALESCE(STOPA, 0);
        INSERT INTO DOKUMENTY_FINANSE_POZYCJE (ID, FK_DFN, FK_RZR, KWOTA, KWOTA_ODSETKI, STOPA, DATA_WPLATY,
                                               TERMIN_WPLATY, ZWLOKA, KWOTA_WPLATY)
        SELECT NEXT VALUE FOR G_DFP_ID, :PI_DFN_ID, X.ID, X.WARTOSC, X.ODSETKI,
               IIF(:SPOSOB = 1, (SELECT PO_STOPA FROM P_DFN_ODSETKI(0, X.TERMIN, X.OSTATNIA, 1, :STOPA)), :STOPA_POZ),
               X.OSTATNIA, X.TERMIN, DATEDIFF(DAY FROM X.TERMIN TO X.OSTATNIA), X.WPLATY
        FROM (
            SELECT R.ID, R.WARTOSC, R.DEW_TERMIN_ZAPLATY AS TERMIN, MAX(S.DATA_WPLATY) AS OSTATNIA,
                   CAST(SUM(CAST(S.KWOTA AS NUMERIC(18,4))) AS NUMERIC(18,4)) AS WPLATY,
                   CAST(ROUND(SUM(IIF(:SPOSOB = 1,
                       (SELECT PO_ODSETKI FROM P_DFN_ODSETKI(CAST(S.KWOTA AS NUMERIC(18,4)), R.DEW_TERMIN_ZAPLATY,
                                                             S.DATA_WPLATY, 1, :STOPA)),
                       IIF(S.DATA_WPLATY <= R.DEW_TERMIN_ZAPLATY, 0e0,
                           CAST(S.KWOTA AS NUMERIC(18,4)) * :STOPA_POZ
                           * DATEDIFF(DAY FROM R.DEW_TERMIN_ZAPLATY TO S.DATA_WPLATY) / 36500e0))), 2)
                        AS NUMERIC(18,2)) AS ODSETKI
            FROM ROZRACHUNKI R
            JOIN ROZRACHUNKI_2_FINANSE S ON S.FK_RZR = R.ID
            WHERE R.FK_KNT = :KNT AND R.FK_WLT = :WLT AND R.KIERUNEK = 1
              AND R.DEW_TERMIN_ZAPLATY IS NOT NULL AND R.DEW_TERMIN_ZAPLATY < :DZIEN
              AND S.DATA_WPLATY <= :DZIEN AND S.DATA_WPLATY > DATEADD(:MIN_ZWLOKA DAY TO R.DEW_TERMIN_ZAPLATY)
              AND NOT EXISTS (
                  SELECT 1 FROM DOKUMENTY_FINANSE_POZYCJE P JOIN DOKUMENTY_FINANSE H ON H.ID = P.FK_DFN
                  WHERE P.FK_RZR = R.ID AND H.FK_DKM = :DKM AND H.ID <> :PI_DFN_ID)
            GROUP BY R.ID, R.DEW_TERMIN_ZAPLATY, R.WARTOSC
        ) X
        WHERE X.ODSETKI >= :MIN_KWOTA
        ORDER BY X.ID;
        SELECT COALESCE(SUM(KWOTA), 0), COALESCE(SUM(KWOTA_ODSETKI), 0), COALESCE(SUM(KWOTA_WPLATY), 0)
        FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = :PI_DFN_ID
        INTO :SUMA_KWOTA, :SUMA_ODSETKI, :SUMA_WPLAT;
    END
    UPDATE DOKUMENTY_FINANSE SET RD_KWOTA = :SUMA_KWOTA, RD_KWOTA_ODSETKI = :SUMA_ODSETKI,
                                 RD_KWOTA_WPLAT = :SUMA_WPLAT
    WHERE ID = :PI_DFN_ID;
END^

CREATE TRIGGER T_DFN_AI_POZYCJE FOR DOKUMENTY_FINANSE
ACTIVE AFTER INSERT POSITION 0
AS
    DECLARE Z INTEGER;
BEGIN
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'DFN_POZYCJE', NEW.ID);
    EXECUTE PROCEDURE P_DFN_POZYCJE(NEW.ID);
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'DFN_POZYCJE', NULL);
    WHEN ANY DO
    BEGIN
        Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'DFN_POZYCJE', NULL);
        EXCEPTION;
    END
END^

/* The header's sums follow every later change of its positions; the positions written with a new
   header are summed once by P_DFN_POZYCJE. */
CREATE TRIGGER T_DFP_AIUD_SUMY FOR DOKUMENTY_FINANSE_POZYCJE
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF (INSERTING AND RDB$GET_CONTEXT('USER_TRANSACTION', 'DFN_POZYCJE') = CAST(NEW.FK_DFN AS VARCHAR(12))) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        UPDATE DOKUMENTY_FINANSE SET RD_KWOTA = RD_KWOTA - OLD.KWOTA,
                                     RD_KWOTA_ODSETKI = RD_KWOTA_ODSETKI - OLD.KWOTA_ODSETKI,
                                     RD_KWOTA_WPLAT = RD_KWOTA_WPLAT - OLD.KWOTA_WPLATY
        WHERE ID = OLD.FK_DFN;
    IF (NOT DELETING) THEN
        UPDATE DOKUMENTY_FINANSE SET RD_KWOTA = RD_KWOTA + NEW.KWOTA,
                                     RD_KWOTA_ODSETKI = RD_KWOTA_ODSETKI + NEW.KWOTA_ODSETKI,
                                     RD_KWOTA_WPLAT = RD_KWOTA_WPLAT + NEW.KWOTA_WPLATY
        WHERE ID = NEW.FK_DFN;
END^

/* A position of an approved document stays; one deleted with its header passes (the header is
   gone by then). */
CREATE TRIGGER T_DFP_BD FOR DOKUMENTY_FINANSE_POZYCJE
ACTIVE BEFORE DELETE POSITION 0
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_FINANSE WHERE ID = OLD.FK_DFN AND STATUS = 1)) THEN
        EXCEPTION E_DFP_ZATWIERDZONY;
END^

SET TERM ; ^

COMMIT;

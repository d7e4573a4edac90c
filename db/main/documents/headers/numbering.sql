-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The one numbering of documents, by the rules of their kind (DOKUMENTY):

  F_DKM_NUMER_NASTEPNY  the next number of a kind for an issue date, warehouse and series: one
                        above the highest NUMER of the kind's documents in the same period
                        (NUMERACJA 0 the year, 1 the month, 2 the day, any other value no period),
                        in the same series when NUMERACJA_SERII_ODDZIELNA is 1 and in the same
                        warehouse when NUMERACJA_MAGAZYNOW_ODDZIELNA is 1; 1 in an empty period;
                        NUMER_POCZATKOWY while no document of the kind carries a number (NUMER > 0).
  F_DKM_NUMER_TEKST     the text of a number from the pattern FORMAT alone, so that an unsaved
                        kind can be tried: %S/%s the kind's SYGNATURA; %N/%n the number, %N1..%N9
                        the number padded with zeros to that many digits (an integer other than -1,
                        shorter than that); %d, %D the day as "d", "dd"; %m, %M the month; %r the
                        year as "yy", %R as "yyyy"; %G/%g the warehouse's signature, and when that is
                        empty a separator just before the "%" is taken off; "%" with another
                        character is copied with it, a "%" at the end is copied; then the
                        separator's first character and the series when there is a series; an empty
                        FORMAT gives an empty text.

  P_DKM_NUMERACJA       the rule itself (period, series, warehouses, first number), which every
                        table numbered by kinds shares.
  P_DKM_NUMER_NASTEPNY  (PI_TABELA, ...) the next number of a kind among the rows of one of those
                        tables (headers, financial operations, cash reports, dunning documents,
                        production orders, quality controls); F_DKM_NUMER_NASTEPNY is the headers' (with the
                        waybills', transport/waybill_numbering.sql). A row's number and code under
                        its kind's lock: P_DKM_NUMERUJ (documents/headers/header_maker.sql).

  The header's number is given by P_DEW_NUMERUJ (documents/headers/header_maker.sql) under the lock of the
  kind's row, which the program's numbering takes too, so two workstations never take one number.

  DOKUMENTY_KODY_WYCOFANE  the codes headers gave up when they were numbered again (approved under
                        a date of another numbering period) or deleted: a code stands for one
                        document, so the numbering never gives them again.
  P_DEW_KOD_WYCOFAJ     (PI_KOD, PI_DEW_ID) gives a header's code up; the table's one writer.
*/

CREATE EXCEPTION E_DKM_NUMERACJA_TABELA 'Tej tabeli nie numeruje żaden rodzaj dokumentu.';

CREATE TABLE DOKUMENTY_KODY_WYCOFANE (
    KOD                            VARCHAR(35) NOT NULL,
    FK_DEW                         INTEGER NOT NULL,
    CONSTRAINT PK_DOKUMENTY_KODY_WYCOFANE PRIMARY KEY (KOD)
);


SET TERM ^ ;

CREATE PROCEDURE P_DEW_KOD_WYCOFAJ (PI_KOD VARCHAR(35), PI_DEW_ID INTEGER)
AS
BEGIN
    IF (COALESCE(PI_KOD, '') <> '') THEN
        UPDATE OR INSERT INTO DOKUMENTY_KODY_WYCOFANE (KOD, FK_DEW) VALUES (:PI_KOD, :PI_DEW_ID) MATCHING (KOD);
END^

/* The numbering rule of a kind for a date, which the documents and the financial operations share:
   the period (PO_OD..PO_DO, NULL for no period), whether series and warehouses count apart, and the
   first number. */
CREATE PROCEDURE P_DKM_NUMERACJA (PI_DKM_ID INTEGER, PI_DATA DATE)
    RETURNS (PO_OD DATE, PO_DO DATE, PO_SERIE INTEGER, PO_MAGAZYNY INTEGER, PO_POCZATEK INTEGER)
AS
    DECLARE NUMERACJA INTEGER;
BEGIN
    SELECT NUMERACJA, NUMERACJA_SERII_ODDZIELNA, NUMERACJA_MAGAZYNOW_ODDZIELNA, COALESCE(NULLIF(NUMER_POCZATKOWY, 0), 1)
    FROM DOKUMENTY WHERE ID = :PI_DKM_ID
    INTO :NUMERACJA, :PO_SERIE, :PO_MAGAZYNY, :PO_POCZATEK;
    PO_POCZATEK = COALESCE(PO_POCZATEK, 1);
    IF (NUMERACJA = 0) THEN
    BEGIN
        PO_OD = DATEADD(-EXTRACT(YEARDAY FROM PI_DATA) DAY TO PI_DATA);
        PO_DO = DATEADD(-1 DAY TO DATEADD(1 YEAR TO PO_OD));
    END
    ELSE IF (NUMERACJA = 1) THEN
    BEGIN
        PO_OD = DATEADD(1 - EXTRACT(DAY FROM PI_DATA) DAY TO PI_DATA);
        PO_DO = DATEADD(-1 DAY TO DATEADD(1 MONTH TO PO_OD));
    END
    ELSE IF (NUMERACJA = 2) THEN
    BEGIN
        PO_OD = PI_DATA;
        PO_DO = PI_DATA;
    END
END^

/* The next number of a kind among the rows of one numbered table, by the kind's rule: one above the
   highest number of the date's period, series and warehouse. Headers, operations and quality
   controls start at the
   kind's first number while none of the kind is numbered, the others in every empty period. Only the
   tables named here reach the statement; each reads its numbers' dates as given. */
CREATE PROCEDURE P_DKM_NUMER_NASTEPNY (PI_TABELA VARCHAR(31), PI_DKM_ID INTEGER, PI_DATA DATE, PI_MGZ_ID INTEGER,
        PI_SERIA VARCHAR(6))
    RETURNS (PO_NUMER INTEGER)
AS
    DECLARE DATA_ VARCHAR(60);
    DECLARE MAGAZYN VARCHAR(30) = '';
    DECLARE SERIE INTEGER;
    DECLARE MAGAZYNY INTEGER;
    DECLARE POCZATEK INTEGER;
    DECLARE OD DATE;
    DECLARE DO_ DATE;
    DECLARE OSTATNI INTEGER;
    DECLARE NAJWYZSZY INTEGER;
    DECLARE NAWIGACJA BOOLEAN;
BEGIN
    DATA_ = DECODE(PI_TABELA, 'DOKUMENTY_EWIDENCJA', 'DATA_WYSTAWIENIA', 'FINANSE', 'DATA_WYSTAWIENIA',
                   'RAPORTY_KB', 'COALESCE(DATA_WYSTAWIENIA, DATA_ZAMKNIECIA)', 'DOKUMENTY_FINANSE',
                   'DATA_WYSTAWIENIA', 'ZLECENIE_PRODUKCYJNE', 'DATA_WYSTAWIENIA', 'KONTROLA_JAKOSCI',
                   'DATA_WYSTAWIENIA');
    IF (DATA_ IS NULL) THEN
        EXCEPTION E_DKM_NUMERACJA_TABELA;
    EXECUTE PROCEDURE P_DKM_NUMERACJA(:PI_DKM_ID, :PI_DATA) RETURNING_VALUES :OD, :DO_, :SERIE, :MAGAZYNY, :POCZATEK;
    IF (PI_TABELA = 'DOKUMENTY_EWIDENCJA' AND MAGAZYNY = 1) THEN
        MAGAZYN = ' AND FK_MGZ + 0 = ' || IIF(PI_MGZ_ID IS NULL, 'NULL', CAST(PI_MGZ_ID AS VARCHAR(11)));
    /* The highest number of the scope. The headers and the financial operations keep a descending
       index of their kinds' numbers: read from the top, the first row in scope ends the search, so a
       kind of many rows costs a few index steps a number, not a pass over the kind (the warehouse is
       compared as a value, so no index of it is merged in). */
    NAWIGACJA = PI_TABELA IN ('DOKUMENTY_EWIDENCJA', 'FINANSE');
    EXECUTE STATEMENT (IIF(NAWIGACJA, 'SELECT FIRST 1 NUMER', 'SELECT MAX(NUMER)') || ' FROM ' || PI_TABELA
                       || ' WHERE FK_DKM = :DKM AND NUMER > 0 '
                       || 'AND (CAST(:OD AS DATE) IS NULL OR ' || DATA_ || ' BETWEEN :OD AND :DO_) '
                       || 'AND (CAST(:SERIE AS INTEGER) IS DISTINCT FROM 1 OR COALESCE(SERIA, '''') = '
                       || 'COALESCE(CAST(:SERIA AS VARCHAR(6)), ''''))' || MAGAZYN
                       || IIF(NAWIGACJA, ' ORDER BY FK_DKM DESC, NUMER DESC', ''))
        (DKM := PI_DKM_ID, OD := OD, DO_ := DO_, SERIE := SERIE, SERIA := PI_SERIA)
        INTO :OSTATNI;
    /* Whether the kind has numbered any row at all (its first number is given only once). */
    IF (OSTATNI IS NULL AND PI_TABELA IN ('DOKUMENTY_EWIDENCJA', 'FINANSE', 'KONTROLA_JAKOSCI')) THEN
        EXECUTE STATEMENT ('SELECT FIRST 1 NUMER FROM ' || PI_TABELA || ' WHERE FK_DKM = :DKM AND NUMER > 0')
            (DKM := PI_DKM_ID)
            INTO :NAJWYZSZY;
    ELSE
        NAJWYZSZY = OSTATNI;
    IF (PI_TABELA IN ('DOKUMENTY_EWIDENCJA', 'FINANSE', 'KONTROLA_JAKOSCI')) THEN
        PO_NUMER = IIF(NAJWYZSZY IS NULL, POCZATEK, COALESCE(OSTATNI, 0) + 1);
    ELSE
        PO_NUMER = IIF(OSTATNI IS NULL, POCZATEK, OSTATNI + 1);
END^

/* The headers' next number; the waybills, numbered by the same kinds, count too once they exist
   (transport/waybill_numbering.sql). */
CREATE FUNCTION F_DKM_NUMER_NASTEPNY (PI_DKM_ID INTEGER, PI_DATA DATE, PI_MGZ_ID INTEGER, PI_SERIA VARCHAR(6))
    RETURNS INTEGER
AS
    DECLARE NUMER INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DKM_NUMER_NASTEPNY('DOKUMENTY_EWIDENCJA', :PI_DKM_ID, :PI_DATA, :PI_MGZ_ID, :PI_SERIA)
        RETURNING_VALUES :NUMER;
    RETURN NUMER;
END^

CREATE FUNCTION F_DKM_NUMER_TEKST (PI_FORMAT VARCHAR(100), PI_SEPARATOR VARCHAR(5), PI_SYGNATURA VARCHAR(35),
        PI_SYGNATURA_MGZ VARCHAR(35), PI_DATA DATE, PI_NUMER VARCHAR(35), PI_SERIA VARCHAR(6))
    RETURNS VARCHAR(200)
AS
    DECLARE WYNIK VARCHAR(200) = '';
    DECLARE SEPARATOR_ VARCHAR(1);
    DECLARE I INTEGER = 1;
    DECLARE DLUGOSC INTEGER;
    DECLARE ZNAK VARCHAR(1);
    DECLARE TOKEN INTEGER;
    DECLARE SZEROKOSC INTEGER;
    DECLARE NUMER VARCHAR(35);
    DECLARE CALKOWITA SMALLINT = 1;
    DECLARE J INTEGER;
BEGIN
    IF (COALESCE(PI_FORMAT, '') = '') THEN
        RETURN '';
    SEPARATOR_ = NULLIF(SUBSTRING(COALESCE(PI_SEPARATOR, '') FROM 1 FOR 1), '');
    NUMER = COALESCE(PI_NUMER, '');
    /* Whether the number is an integer: an optional sign and up to nine digits. */
    J = IIF(LEFT(NUMER, 1) IN ('+', '-'), 2, 1);
    IF (CHAR_LENGTH(NUMER) < J OR CHAR_LENGTH(NUMER) - J >= 9) THEN
        CALKOWITA = 0;
    WHILE (CALKOWITA = 1 AND J <= CHAR_LENGTH(NUMER)) DO
    BEGIN
        IF (ASCII_VAL(SUBSTRING(NUMER FROM J FOR 1)) NOT BETWEEN 48 AND 57) THEN
            CALKOWITA = 0;
        J = J + 1;
    END
    DLUGOSC = CHAR_LENGTH(PI_FORMAT);
    WHILE (I <= DLUGOSC) DO
    BEGIN
        ZNAK = SUBSTRING(PI_FORMAT FROM I FOR 1);
        IF (ZNAK <> '%' OR I = DLUGOSC) THEN
        BEGIN
            WYNIK = WYNIK || ZNAK;
            I = I + 1;
        END
        ELSE
        BEGIN
            /* Codes, not letters: the default collation does not tell the cases apart. */
            TOKEN = ASCII_VAL(SUBSTRING(PI_FORMAT FROM I + 1 FOR 1));
            IF (TOKEN IN (83, 115)) THEN                    /* S s */
                WYNIK = WYNIK || COALESCE(PI_SYGNATURA, '');
            ELSE IF (TOKEN IN (78, 110)) THEN               /* N n */
            BEGIN
                SZEROKOSC = ASCII_VAL(SUBSTRING(PI_FORMAT FROM I + 2 FOR 1)) - 48;
                IF (I + 2 <= DLUGOSC AND SZEROKOSC BETWEEN 1 AND 9) THEN
                BEGIN
                    IF (CALKOWITA = 1 AND NUMER <> '-1' AND CHAR_LENGTH(NUMER) < SZEROKOSC) THEN
                        WYNIK = WYNIK || LPAD(NUMER, SZEROKOSC, '0');
                    ELSE
                        WYNIK = WYNIK || NUMER;
                    I = I + 1;
                END
                ELSE
                    WYNIK = WYNIK || NUMER;
            END
            ELSE IF (TOKEN IN (71, 103)) THEN               /* G g */
            BEGIN
                IF (COALESCE(PI_SYGNATURA_MGZ, '') <> '') THEN
                    WYNIK = WYNIK || PI_SYGNATURA_MGZ;
                ELSE IF (SEPARATOR_ IS NOT NULL AND I > 1 AND CAST(SUBSTRING(PI_FORMAT FROM I - 1 FOR 1) AS
                         VARCHAR(4) CHARACTER SET OCTETS) = CAST(SEPARATOR_ AS VARCHAR(4) CHARACTER SET OCTETS)) THEN
                    WYNIK = SUBSTRING(WYNIK FROM 1 FOR CHAR_LENGTH(WYNIK) - 1);
            END
            ELSE IF (TOKEN = 100) THEN                      /* d */
                WYNIK = WYNIK || EXTRACT(DAY FROM PI_DATA);
            ELSE IF (TOKEN = 68) THEN                       /* D */
                WYNIK = WYNIK || LPAD(EXTRACT(DAY FROM PI_DATA), 2, '0');
            ELSE IF (TOKEN = 109) THEN                      /* m */
                WYNIK = WYNIK || EXTRACT(MONTH FROM PI_DATA);
            ELSE IF (TOKEN = 77) THEN                       /* M */
                WYNIK = WYNIK || LPAD(EXTRACT(MONTH FROM PI_DATA), 2, '0');
            ELSE IF (TOKEN = 114) THEN                      /* r */
                WYNIK = WYNIK || LPAD(MOD(EXTRACT(YEAR FROM PI_DATA), 100), 2, '0');
            ELSE IF (TOKEN = 82) THEN                       /* R */
                WYNIK = WYNIK || LPAD(EXTRACT(YEAR FROM PI_DATA), 4, '0');
            ELSE
                WYNIK = WYNIK || ZNAK || SUBSTRING(PI_FORMAT FROM I + 1 FOR 1);
            I = I + 2;
        END
    END
    IF (COALESCE(PI_SERIA, '') <> '') THEN
        WYNIK = WYNIK || COALESCE(SEPARATOR_, '') || PI_SERIA;
    RETURN WYNIK;
END^

SET TERM ; ^

COMMIT;

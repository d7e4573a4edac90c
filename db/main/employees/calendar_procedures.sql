-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The work-calendar template procedures the calendars and the employee calendar run.
  P_KND_GENERUJ_DNI writes a template's days from a pattern:
  - a day of PI_DATA_START..PI_DATA_STOP is chosen when its weekday's character of PI_DNI (seven
    "0"/"1", Monday first) is "1", or when PI_SWIETA is 1 and the day is one of DNI_WOLNE;
  - a repeat period thins the chosen days: PI_RODZAJ_OKRESU 1 or 2 keeps every PI_OKRES-th day
    from the start, 3 every PI_OKRES-th week counted from the Monday of the start's week, 4 every
    PI_OKRES-th month from the start's; 0 keeps them all, and a period below 1 counts 1;
  - every run of consecutive chosen days becomes one row (STATUS, hours, remarks and colour as
    given); the template's older rows lose the days the new rows cover, shortened or split, so
    no day has two rows;
  - PO_KSZ_ID the first row written (0 when no day was chosen), PO_WYNIK 1; a stop before the
    start, an unknown template or a pattern that is not seven "0"/"1" answer -736 and write
    nothing.
*/

SET TERM ^ ;

/* Takes the days A..B out of the template's older rows: trimmed, split around them, or deleted. */
CREATE PROCEDURE P_KSZ_ZWOLNIJ (
    PI_ID_KPS INTEGER,
    PI_OD DATE,
    PI_DO DATE)
AS
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_OD DATE;
DECLARE VARIABLE V_DO DATE;
BEGIN
    FOR SELECT ID, DZIEN, COALESCE(DZIEN_DO, DZIEN) FROM KALENDARZ_PRACY_SZCZEGOLY
        WHERE FK_KSZ_KPS = :PI_ID_KPS AND DZIEN <= :PI_DO AND COALESCE(DZIEN_DO, DZIEN) >= :PI_OD
        INTO :V_ID, :V_OD, :V_DO
    DO
    BEGIN
        IF (V_OD < PI_OD AND V_DO > PI_DO) THEN
        BEGIN
            INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, STATUS, UWAGI, FK_KSZ_KPS, DZIEN, DZIEN_DO, GODZINA_OD,
                                                   GODZINA_DO, KOLOR_ZAZNACZANIA)
            SELECT NEXT VALUE FOR G_KSZ_ID, STATUS, UWAGI, FK_KSZ_KPS, :PI_DO + 1, :V_DO, GODZINA_OD, GODZINA_DO,
                   KOLOR_ZAZNACZANIA
            FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = :V_ID;
            UPDATE KALENDARZ_PRACY_SZCZEGOLY SET DZIEN_DO = :PI_OD - 1 WHERE ID = :V_ID;
        END
        ELSE IF (V_OD < PI_OD) THEN
            UPDATE KALENDARZ_PRACY_SZCZEGOLY SET DZIEN_DO = :PI_OD - 1 WHERE ID = :V_ID;
        ELSE IF (V_DO > PI_DO) THEN
            UPDATE KALENDARZ_PRACY_SZCZEGOLY SET DZIEN = :PI_DO + 1 WHERE ID = :V_ID;
        ELSE
            DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = :V_ID;
    END
END^

CREATE PROCEDURE P_KND_GENERUJ_DNI (
    PI_DATA_START DATE,
    PI_DATA_STOP DATE,
    PI_ID_KSZ INTEGER,
    PI_STATUS INTEGER,
    PI_UWAGI VARCHAR(1000),
    PI_DNI VARCHAR(100),
    PI_SWIETA INTEGER,
    PI_GODZINA_OD TIME,
    PI_GODZINA_DO TIME,
    PI_KOLOR INTEGER,
    PI_RODZAJ_OKRESU INTEGER,
    PI_OKRES INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_KSZ_ID INTEGER)
AS
DECLARE VARIABLE V_DZIEN DATE;
DECLARE VARIABLE V_POCZATEK DATE;
DECLARE VARIABLE V_PONIEDZIALEK DATE;
DECLARE VARIABLE V_OKRES INTEGER;
DECLARE VARIABLE V_RODZAJ INTEGER;
DECLARE VARIABLE V_WYBRANY INTEGER;
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    PO_KSZ_ID = 0;
    IF (PI_DATA_START IS NULL OR PI_DATA_STOP IS NULL OR PI_DATA_STOP < PI_DATA_START
        OR NOT EXISTS (SELECT 1 FROM KALENDARZ_PRACY_SZABLONY WHERE ID = :PI_ID_KSZ)
        OR PI_DNI IS NULL OR PI_DNI NOT SIMILAR TO '[01]{7}') THEN
    BEGIN
        PO_WYNIK = -736;
        EXIT;
    END

    V_RODZAJ = COALESCE(PI_RODZAJ_OKRESU, 0);
    V_OKRES = MAXVALUE(COALESCE(PI_OKRES, 1), 1);
    /* EXTRACT(WEEKDAY) counts from Sunday (0): the Monday on or before the start. */
    V_PONIEDZIALEK = PI_DATA_START - MOD(EXTRACT(WEEKDAY FROM PI_DATA_START) + 6, 7);
    V_DZIEN = PI_DATA_START;
    V_POCZATEK = NULL;
    WHILE (V_DZIEN <= PI_DATA_STOP + 1) DO
    BEGIN
        V_WYBRANY = 0;
        IF (V_DZIEN <= PI_DATA_STOP) THEN
        BEGIN
            IF (SUBSTRING(PI_DNI FROM MOD(EXTRACT(WEEKDAY FROM V_DZIEN) + 6, 7) + 1 FOR 1) = '1'
                OR (PI_SWIETA = 1 AND EXISTS (SELECT 1 FROM DNI_WOLNE WHERE DZIEN = :V_DZIEN))) THEN
                V_WYBRANY = 1;
            IF (V_WYBRANY = 1 AND V_OKRES > 1) THEN
            BEGIN
                IF (V_RODZAJ IN (1, 2) AND MOD(V_DZIEN - PI_DATA_START, V_OKRES) <> 0) THEN
                    V_WYBRANY = 0;
                ELSE IF (V_RODZAJ = 3 AND MOD(TRUNC((V_DZIEN - V_PONIEDZIALEK) / 7), V_OKRES) <> 0) THEN
                    V_WYBRANY = 0;
                ELSE IF (V_RODZAJ = 4
                         AND MOD((EXTRACT(YEAR FROM V_DZIEN) - EXTRACT(YEAR FROM PI_DATA_START)) * 12
                                     + EXTRACT(MONTH FROM V_DZIEN) - EXTRACT(MONTH FROM PI_DATA_START),
                                 V_OKRES) <> 0) THEN
                    V_WYBRANY = 0;
            END
        END

        IF (V_WYBRANY = 1 AND V_POCZATEK IS NULL) THEN
            V_POCZATEK = V_DZIEN;
        ELSE IF (V_WYBRANY = 0 AND V_POCZATEK IS NOT NULL) THEN
        BEGIN
            EXECUTE PROCEDURE P_KSZ_ZWOLNIJ(:PI_ID_KSZ, :V_POCZATEK, :V_DZIEN - 1);
            V_ID = NEXT VALUE FOR G_KSZ_ID;
            INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, STATUS, UWAGI, FK_KSZ_KPS, DZIEN, DZIEN_DO, GODZINA_OD,
                                                   GODZINA_DO, KOLOR_ZAZNACZANIA)
            VALUES (:V_ID, COALESCE(:PI_STATUS, 0), :PI_UWAGI, :PI_ID_KSZ, :V_POCZATEK, :V_DZIEN - 1,
                    :PI_GODZINA_OD, :PI_GODZINA_DO, COALESCE(:PI_KOLOR, 255));
            IF (PO_KSZ_ID = 0) THEN
                PO_KSZ_ID = V_ID;
            V_POCZATEK = NULL;
        END
        V_DZIEN = V_DZIEN + 1;
    END

    PO_WYNIK = 1;
END^

/* The template's colours, each once, in the order of the first day that shows it (outputs in the record's order). */
CREATE PROCEDURE P_KND_KOLORY_ZAZNACZANIA (
    PI_ID_KPS INTEGER)
RETURNS (
    PO_LISTA_KOLOROW VARCHAR(8000),
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_KOLOR INTEGER;
BEGIN
    PO_LISTA_KOLOROW = '';
    FOR SELECT KOLOR_ZAZNACZANIA FROM KALENDARZ_PRACY_SZCZEGOLY
        WHERE FK_KSZ_KPS = :PI_ID_KPS AND KOLOR_ZAZNACZANIA IS NOT NULL
        GROUP BY KOLOR_ZAZNACZANIA
        ORDER BY MIN(DZIEN), KOLOR_ZAZNACZANIA
        INTO :V_KOLOR
    DO
    BEGIN
        IF (PO_LISTA_KOLOROW <> '') THEN
            PO_LISTA_KOLOROW = PO_LISTA_KOLOROW || ',';
        PO_LISTA_KOLOROW = PO_LISTA_KOLOROW || CAST(V_KOLOR AS VARCHAR(11));
    END
    PO_WYNIK = 1;
END^

/* The target template's days become a copy of the source's; the same or an unknown template: nothing. */
CREATE PROCEDURE P_KSZ_KOPIUJ (
    PI_ID_KPS_SRC INTEGER,
    PI_ID_KPS_DEST INTEGER)
AS
BEGIN
    IF (PI_ID_KPS_SRC IS NOT DISTINCT FROM PI_ID_KPS_DEST
        OR NOT EXISTS (SELECT 1 FROM KALENDARZ_PRACY_SZABLONY WHERE ID = :PI_ID_KPS_SRC)
        OR NOT EXISTS (SELECT 1 FROM KALENDARZ_PRACY_SZABLONY WHERE ID = :PI_ID_KPS_DEST)) THEN
        EXIT;
    DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = :PI_ID_KPS_DEST;
    INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, STATUS, UWAGI, FK_KSZ_KPS, DZIEN, DZIEN_DO, GODZINA_OD, GODZINA_DO,
                                           KOLOR_ZAZNACZANIA)
    SELECT NEXT VALUE FOR G_KSZ_ID, STATUS, UWAGI, :PI_ID_KPS_DEST, DZIEN, DZIEN_DO, GODZINA_OD, GODZINA_DO,
           KOLOR_ZAZNACZANIA
    FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = :PI_ID_KPS_SRC;
END^

SET TERM ; ^

COMMIT;

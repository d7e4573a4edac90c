-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The date shift of scheduled activities; it reads the period units (finance/period_units.sql), so it
  runs after every numbered script (see maintenance/machines/machine_views.sql).

  P_SDZ_ZMIEN_DATY moves the planned day (DATA_PLANOWANA) of the activities whose keys PI_SDZ_IDS
  lists (comma-separated integers; blanks around a key and empty items are ignored):
    PI_RODZAJ 0   to the day PI_DATA;
    PI_RODZAJ 1   by PI_ILOSC_OKRESOW units PI_OJD_ID of OKRESY_JEDNOSTKI through F_DATA_PLUS_OKRESY
                  (backwards for a negative number; a month's end clamps: 31 January + 1 month is
                  the last day of February); an activity without a planned day keeps none.
  An executed activity (DATA set) keeps its dates. Answers 1; -736 and no change when the kind is
  neither 0 nor 1, its day, number or unit is missing or unknown, or an item of the list is not a
  key.
*/

SET TERM ^ ;

CREATE PROCEDURE P_SDZ_ZMIEN_DATY (
    PI_SDZ_IDS BLOB SUB_TYPE TEXT,
    PI_ILOSC_OKRESOW INTEGER,
    PI_OJD_ID INTEGER,
    PI_DATA DATE,
    PI_RODZAJ INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_PRZEBIEG INTEGER;
DECLARE VARIABLE V_LISTA BLOB SUB_TYPE TEXT;
DECLARE VARIABLE V_DLUGOSC INTEGER;
DECLARE VARIABLE V_START INTEGER;
DECLARE VARIABLE V_POZ INTEGER;
DECLARE VARIABLE V_ELEMENT VARCHAR(32);
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    PO_WYNIK = -736;
    IF (PI_RODZAJ IS NULL OR PI_RODZAJ NOT IN (0, 1)) THEN
        EXIT;
    IF (PI_RODZAJ = 0 AND PI_DATA IS NULL) THEN
        EXIT;
    IF (PI_RODZAJ = 1 AND (PI_ILOSC_OKRESOW IS NULL
                           OR NOT EXISTS (SELECT 1 FROM OKRESY_JEDNOSTKI WHERE ID = :PI_OJD_ID))) THEN
        EXIT;

    /* The first pass only checks the list, the second moves: a bad item changes nothing. */
    V_LISTA = COALESCE(PI_SDZ_IDS, '') || ',';
    V_DLUGOSC = CHAR_LENGTH(V_LISTA);
    V_PRZEBIEG = 0;
    WHILE (V_PRZEBIEG < 2) DO
    BEGIN
        V_START = 1;
        WHILE (V_START <= V_DLUGOSC) DO
        BEGIN
            V_POZ = POSITION(',', V_LISTA, V_START);
            IF (V_POZ - V_START > 32) THEN
                EXIT;
            V_ELEMENT = TRIM(CAST(SUBSTRING(V_LISTA FROM V_START FOR V_POZ - V_START) AS VARCHAR(32)));
            V_START = V_POZ + 1;
            IF (V_ELEMENT <> '') THEN
            BEGIN
                IF (V_ELEMENT NOT SIMILAR TO '[0-9]{1,10}') THEN
                    EXIT;
                IF (CAST(V_ELEMENT AS BIGINT) > 2147483647) THEN
                    EXIT;
                V_ID = CAST(V_ELEMENT AS INTEGER);
                IF (V_PRZEBIEG = 1) THEN
                    UPDATE SERWIS_DZIALANIA
                    SET DATA_PLANOWANA = IIF(:PI_RODZAJ = 0, :PI_DATA,
                                             F_DATA_PLUS_OKRESY(DATA_PLANOWANA, :PI_ILOSC_OKRESOW, :PI_OJD_ID))
                    WHERE ID = :V_ID AND DATA IS NULL;
            END
        END
        V_PRZEBIEG = V_PRZEBIEG + 1;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;

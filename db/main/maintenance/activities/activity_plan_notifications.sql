-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Activity plan generation and notifications. The activities of an object are the active ones
  (NIEAKTYWNE 0) linked to it (MASZYNY_DZIALANIA) while it is not withdrawn (no DATA_WYCOFANIA)
  and recurring: by period (POWIADOMIENIA_OKRES 1), by meter (POWIADOMIENIA_LICZNIK 1) or both
  (V_MSZ_DZL_CYKLICZNE).

  - Periodic: the activity falls due on its start day (POWIADOMIENIA_OKRES_OD) moved by whole
    multiples (0, 1, ...) of CO_ILE_OKRESOW units FK_DZL_OJD (F_DATA_PLUS_OKRESY, from the start
    day each time, so a month end stays a month end).
  - Meter-driven: the meter is the object's system meter (SYSTEMOWY 1) and its state the sum of its
    readings from the last reset on (the reset reading included, in key order). The thresholds are
    POWIADOMIENIA_LICZNIK_OD + k * CO_ILE_JEDNOSTEK, k = 1, 2, ... (minutes of meter time).
  - An execution is an activity row of the pair with a result (SERWIS_DZIALANIA.WYKONANO 1 or 2):
    its day (DATA, else DATA_PLANOWANA) and its meter state.

  P_DPL_GENERUJ(PI_DATA_OD, PI_DATA_DO, PI_SPRAWDZ) plans the days of the period (both ends in): every
  due day of a periodic activity, and for a meter-driven one the thresholds from the first after the
  last execution's meter state on (those reached already once, today), each on the day it is forecast:
  the last reading's day plus the missing units over the average daily advance of the last 90 days (the
  readings after the first of those days' readings, over the days between their first and last reading),
  today at the earliest; no forecast without two readings on different days in that window. The planned
  time is the activity's GODZINA, MINUTA, SEKUNDA in whole minutes (rounded up). PI_SPRAWDZ 1 writes
  nothing and answers -2041 when a day to plan has a zero time, else the number of days it would plan.
  PI_SPRAWDZ 0 replaces the plan rows of the period (DZIALANIA_PLAN), so a second run changes nothing,
  and takes away the period's days left out of the schedule: every object, activity and day planned
  without an activity row shows a schedule row again (V_SERWIS_DZIALANIA,
  maintenance/activities/activity_plan_schedule.sql); it answers 1. An empty period (a start after the end or a
  missing end) plans nothing. It works on sets: the due days of each periodic activity come from the
  whole steps of LICZBY_KOLEJNE (maintenance/activities/activity_plan_numbers.sql) joined to its objects, and the
  plan rows that already hold a planned day stay, so a plan that did not change writes nothing.

  P_PWD_GENERUJ_MSZ(PI_MSZ_ID) gives each activity of the object without an open notification
  (STATUS 0) of the pair at most one new one:
  - periodic first: the first due day after the last execution and after the due day of the
    pair's last periodic notification (any status), when that day less PRZYPOMNIJ_DNI_PRZED days is
    not after today (the server's date): RODZAJ 0, DATA the due day;
  - else meter-driven: the first threshold after the meter state of the last execution and after
    the threshold of the pair's last meter notification, when the system meter has reached it less
    PRZYPOMNIJ_JEDNOSTEK_PRZED: RODZAJ 1, STAN_LICZNIKA the threshold, DATA today.
  A closed notification thus counts as handled: closing one never brings the same due back. DATA_DODANIA
  is the time of the run; the object goes to FK_PWD_MSZ. It answers 1. P_PWD_GENERUJ does the same for
  every object in one pass and answers 1. Both insert what V_PWD_NALEZNE shows due: each link's next due
  day and threshold wait in MASZYNY_DZIALANIA_TERMINY (maintenance/activities/activity_plan_indexes.sql), worked
  out by P_MDT_LICZ whenever one of their sources changes, so that a run compares one row per link with
  today and the meter.
*/

/* The recurring activities of the objects: one row per link of an active activity to an object
   not withdrawn, with its recurrence and its time in whole minutes (rounded up). Objects and
   activities are joined by hash ("+ 0"): a pass over all links reads each of them once. Plan
   generation reads it (the notifications read MASZYNY_DZIALANIA_TERMINY). */
CREATE VIEW V_MSZ_DZL_CYKLICZNE (FK_MSZ, FK_DZL, OKRES, LICZNIK, OKRES_OD, CO_ILE_OKRESOW, FK_DZL_OJD,
    DNI_PRZED, LICZNIK_OD, CO_ILE_JEDNOSTEK, JEDNOSTEK_PRZED, CZAS) AS
SELECT MD.FK_MDZ_MSZ, MD.FK_MDZ_DZL, D.POWIADOMIENIA_OKRES, D.POWIADOMIENIA_LICZNIK, CAST(D.POWIADOMIENIA_OKRES_OD AS DATE),
    D.CO_ILE_OKRESOW, D.FK_DZL_OJD, D.PRZYPOMNIJ_DNI_PRZED, D.POWIADOMIENIA_LICZNIK_OD, D.CO_ILE_JEDNOSTEK,
    D.PRZYPOMNIJ_JEDNOSTEK_PRZED, (D.GODZINA * 3600 + D.MINUTA * 60 + D.SEKUNDA + 59) / 60
FROM MASZYNY_DZIALANIA MD
JOIN MASZYNY M ON M.ID + 0 = MD.FK_MDZ_MSZ
JOIN DZIALANIA D ON D.ID + 0 = MD.FK_MDZ_DZL
WHERE D.NIEAKTYWNE = 0 AND M.DATA_WYCOFANIA IS NULL
  AND (D.POWIADOMIENIA_OKRES = 1 OR D.POWIADOMIENIA_LICZNIK = 1);

/* The pairs due a notification today, from MASZYNY_DZIALANIA_TERMINY: without an open one, the
   periodic due first (RODZAJ 0, DATA the due day), else the meter's (RODZAJ 1, DATA today, STAN the
   threshold; a system meter without readings stands at 0). A condition on FK_MSZ reads one
   object's rows by their key. */
CREATE VIEW V_PWD_NALEZNE (FK_MSZ, FK_DZL, RODZAJ, DATA, STAN) AS
SELECT T.FK_MDT_MSZ, T.FK_MDT_DZL, IIF(T.TERMIN_PRZYPOMNIENIE <= CURRENT_DATE, 0, 1),
    IIF(T.TERMIN_PRZYPOMNIENIE <= CURRENT_DATE, T.TERMIN, CURRENT_DATE),
    IIF(T.TERMIN_PRZYPOMNIENIE <= CURRENT_DATE, 0, T.PROG)
FROM MASZYNY_DZIALANIA_TERMINY T
LEFT JOIN LICZNIKI_STANY S ON S.FK_LCS_LCZ = T.FK_MDT_LCZ
WHERE T.OTWARTE = 0
  AND (T.TERMIN_PRZYPOMNIENIE <= CURRENT_DATE
       OR T.FK_MDT_LCZ IS NOT NULL AND T.PROG_PRZYPOMNIENIE <= COALESCE(S.STAN, 0));

SET TERM ^ ;

/* The first due day after PI_PO of a periodic activity, PI_START moved by a whole multiple of
   PI_CO_ILE units PI_OJD_ID; PI_START itself when PI_PO is NULL or before it. NULL without a
   start, a step of at least 1 or a known unit. */
CREATE FUNCTION F_DZL_TERMIN_PO (PI_START DATE, PI_CO_ILE INTEGER, PI_OJD_ID INTEGER, PI_PO DATE)
RETURNS DATE
AS
DECLARE VARIABLE V_DNI INTEGER;
DECLARE VARIABLE V_K BIGINT;
DECLARE VARIABLE V_TERMIN DATE;
BEGIN
    IF (PI_START IS NULL OR PI_CO_ILE IS NULL OR PI_CO_ILE < 1) THEN
        RETURN NULL;
    /* The longest length of the unit in days: the estimate of the multiple never passes it. */
    V_DNI = DECODE(PI_OJD_ID, 1, 1, 2, 7, 3, 31, 4, 366);
    IF (V_DNI IS NULL) THEN
        RETURN NULL;
    IF (PI_PO IS NULL OR PI_PO < PI_START) THEN
        RETURN PI_START;
    V_K = DATEDIFF(DAY FROM PI_START TO PI_PO) / (V_DNI * PI_CO_ILE);
    V_TERMIN = F_DATA_PLUS_OKRESY(PI_START, V_K * PI_CO_ILE, PI_OJD_ID);
    WHILE (V_TERMIN <= PI_PO) DO
    BEGIN
        V_K = V_K + 1;
        V_TERMIN = F_DATA_PLUS_OKRESY(PI_START, V_K * PI_CO_ILE, PI_OJD_ID);
    END
    RETURN V_TERMIN;
END^

/* The first meter threshold above PI_PO: PI_OD + k * PI_CO_ILE with k at least 1; NULL without a
   positive step. */
CREATE FUNCTION F_DZL_PROG_PO (PI_OD NUMERIC(18,4), PI_CO_ILE NUMERIC(18,4), PI_PO NUMERIC(18,4))
RETURNS NUMERIC(18,4)
AS
DECLARE VARIABLE V_K BIGINT;
BEGIN
    IF (PI_CO_ILE IS NULL OR PI_CO_ILE <= 0) THEN
        RETURN NULL;
    V_K = 1;
    IF (PI_PO IS NOT NULL AND PI_PO >= PI_OD + PI_CO_ILE) THEN
        V_K = FLOOR((PI_PO - PI_OD) / PI_CO_ILE) + 1;
    RETURN PI_OD + V_K * PI_CO_ILE;
END^

/* The system meter of an object; NULL when it has none. */
CREATE FUNCTION F_MSZ_LICZNIK_SYSTEMOWY (PI_MSZ_ID INTEGER)
RETURNS INTEGER
AS
BEGIN
    RETURN (SELECT MIN(ID) FROM LICZNIKI WHERE FK_LCZ_MSZ = :PI_MSZ_ID AND SYSTEMOWY = 1);
END^

/* The key of a meter's last reset reading; 0 when it was never reset. */
CREATE FUNCTION F_LCZ_OSTATNIE_ZEROWANIE (PI_LCZ_ID INTEGER)
RETURNS INTEGER
AS
BEGIN
    RETURN COALESCE((SELECT MAX(ID) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = :PI_LCZ_ID AND ZEROWANIE = 1), 0);
END^

/* The sum of a meter's readings from its last reset on (the reset reading included). */
CREATE FUNCTION F_LCZ_SUMA_WPISOW (PI_LCZ_ID INTEGER)
RETURNS NUMERIC(18,4)
AS
DECLARE VARIABLE V_OD INTEGER;
BEGIN
    V_OD = F_LCZ_OSTATNIE_ZEROWANIE(PI_LCZ_ID);
    RETURN (SELECT COALESCE(SUM(STAN), 0) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = :PI_LCZ_ID AND ID >= :V_OD);
END^

/* The state of a meter as LICZNIKI_STANY keeps it (0 without readings); NULL for no meter. */
CREATE FUNCTION F_LCZ_STAN (PI_LCZ_ID INTEGER)
RETURNS NUMERIC(18,4)
AS
BEGIN
    IF (PI_LCZ_ID IS NULL) THEN
        RETURN NULL;
    RETURN COALESCE((SELECT STAN FROM LICZNIKI_STANY WHERE FK_LCS_LCZ = :PI_LCZ_ID), 0);
END^

/* A new reading adds to its meter's state, or starts it again when it is a reset (readings take
   rising keys from G_LWP_ID, so a new one is the meter's last); a deleted reading, or one edited in
   its key, meter, state or reset, makes its meter's state counted again. */
CREATE TRIGGER T_LICZNIKI_WPISY_STAN FOR LICZNIKI_WPISY
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
    IF (INSERTING) THEN
    BEGIN
        IF (NEW.ZEROWANIE = 1) THEN
            UPDATE OR INSERT INTO LICZNIKI_STANY (FK_LCS_LCZ, STAN) VALUES (NEW.FK_LWP_LCZ, NEW.STAN) MATCHING (FK_LCS_LCZ);
        ELSE
        BEGIN
            UPDATE LICZNIKI_STANY SET STAN = STAN + NEW.STAN WHERE FK_LCS_LCZ = NEW.FK_LWP_LCZ;
            IF (ROW_COUNT = 0) THEN
                INSERT INTO LICZNIKI_STANY (FK_LCS_LCZ, STAN) VALUES (NEW.FK_LWP_LCZ, NEW.STAN);
        END
        EXIT;
    END
    IF (UPDATING AND NEW.ID = OLD.ID AND NEW.FK_LWP_LCZ = OLD.FK_LWP_LCZ AND NEW.STAN = OLD.STAN
        AND NEW.ZEROWANIE = OLD.ZEROWANIE) THEN
        EXIT;
    IF (DELETING OR OLD.FK_LWP_LCZ <> NEW.FK_LWP_LCZ) THEN
        UPDATE LICZNIKI_STANY SET STAN = F_LCZ_SUMA_WPISOW(OLD.FK_LWP_LCZ) WHERE FK_LCS_LCZ = OLD.FK_LWP_LCZ;
    IF (UPDATING) THEN
        UPDATE OR INSERT INTO LICZNIKI_STANY (FK_LCS_LCZ, STAN) VALUES (NEW.FK_LWP_LCZ, F_LCZ_SUMA_WPISOW(NEW.FK_LWP_LCZ))
        MATCHING (FK_LCS_LCZ);
END^

/* What an object's system meter says for a forecast: its state, its average daily advance over
   the last 90 days (NULL without two readings on different days there) and the day of its
   latest reading in that window. All NULL without a system meter. A meter whose readings rise in day
   with their keys (LICZNIKI_STANY.ROSNACE, maintenance/meters/meter_reading_totals.sql) has its window's
   readings from the first of the window's days by key to its last reading: the advance is the
   difference of the two running totals. Any other meter's window is read reading by reading. */
CREATE PROCEDURE P_MSZ_LICZNIK_PROGNOZA (PI_MSZ_ID INTEGER)
RETURNS (PO_STAN NUMERIC(18,4), PO_PRZYROST DOUBLE PRECISION, PO_DATA DATE)
AS
DECLARE VARIABLE V_LCZ INTEGER;
DECLARE VARIABLE V_OD INTEGER;
DECLARE VARIABLE V_PIERWSZY INTEGER;
DECLARE VARIABLE V_PIERWSZA DATE;
DECLARE VARIABLE V_SUMA NUMERIC(18,4);
DECLARE VARIABLE V_N INTEGER;
DECLARE VARIABLE V_OSTATNI INTEGER;
DECLARE VARIABLE V_SUMA_DO NUMERIC(18,4);
DECLARE VARIABLE V_ROSNACE SMALLINT;
BEGIN
    V_LCZ = F_MSZ_LICZNIK_SYSTEMOWY(PI_MSZ_ID);
    IF (V_LCZ IS NULL) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    V_OD = F_LCZ_OSTATNIE_ZEROWANIE(V_LCZ);
    SELECT STAN, OSTATNI_WPIS, SUMA_NARASTAJACO, CAST(DATA_OSTATNIA AS DATE), ROSNACE FROM LICZNIKI_STANY
    WHERE FK_LCS_LCZ = :V_LCZ
    INTO :PO_STAN, :V_OSTATNI, :V_SUMA_DO, :PO_DATA, :V_ROSNACE;
    PO_STAN = COALESCE(PO_STAN, 0);
    IF (V_ROSNACE = 1 AND V_OSTATNI IS NOT NULL) THEN
    BEGIN
        /* The window's first reading by day is its first by key; after the last reset at the earliest. */
        SELECT FIRST 1 ID, SUMA_NARASTAJACO, CAST(DATA AS DATE) FROM LICZNIKI_WPISY
        WHERE FK_LWP_LCZ = :V_LCZ AND DATA >= DATEADD(-90 DAY TO CURRENT_DATE)
        ORDER BY FK_LWP_LCZ, DATA
        INTO :V_PIERWSZY, :V_SUMA, :V_PIERWSZA;
        IF (ROW_COUNT = 0) THEN
            PO_DATA = NULL;
        ELSE
        BEGIN
            IF (V_PIERWSZY < V_OD) THEN
                SELECT ID, SUMA_NARASTAJACO, CAST(DATA AS DATE) FROM LICZNIKI_WPISY WHERE ID = :V_OD
                INTO :V_PIERWSZY, :V_SUMA, :V_PIERWSZA;
            IF (V_OSTATNI <> V_PIERWSZY AND PO_DATA > V_PIERWSZA) THEN
                PO_PRZYROST = CAST(V_SUMA_DO - V_SUMA AS DOUBLE PRECISION) / DATEDIFF(DAY FROM V_PIERWSZA TO PO_DATA);
        END
        SUSPEND;
        EXIT;
    END
    /* The window's readings by the meter's index by day ("+ 0" keeps the key index out); the
       advance leaves out the first of them by key. */
    SELECT COUNT(*), SUM(STAN), MIN(ID), MIN(CAST(DATA AS DATE)), MAX(CAST(DATA AS DATE))
    FROM LICZNIKI_WPISY
    WHERE FK_LWP_LCZ = :V_LCZ AND ID + 0 >= :V_OD AND DATA >= DATEADD(-90 DAY TO CURRENT_DATE)
    INTO :V_N, :V_SUMA, :V_PIERWSZY, :V_PIERWSZA, :PO_DATA;
    IF (V_N > 1 AND PO_DATA > V_PIERWSZA) THEN
    BEGIN
        SELECT :V_SUMA - STAN FROM LICZNIKI_WPISY WHERE ID = :V_PIERWSZY INTO :V_SUMA;
        PO_PRZYROST = CAST(V_SUMA AS DOUBLE PRECISION) / DATEDIFF(DAY FROM V_PIERWSZA TO PO_DATA);
    END
    SUSPEND;
END^

/* The days to plan in the period: one row per object, activity and day with the planned minutes.
   Periodic activities: each activity's due days, the whole steps k0 + n of a part of the period
   (n from LICZBY_KOLEJNE; parts of at most 4001 days keep n below its size), joined to its objects.
   Meter-driven ones: the thresholds of each pair from its last execution on, each on its forecast
   day. */
CREATE PROCEDURE P_DPL_TERMINY (PI_DATA_OD DATE, PI_DATA_DO DATE)
RETURNS (PO_MSZ_ID INTEGER, PO_DZL_ID INTEGER, PO_DATA DATE, PO_CZAS INTEGER)
AS
DECLARE VARIABLE V_OD DATE;
DECLARE VARIABLE V_DO DATE;
DECLARE VARIABLE V_LCZ_OD NUMERIC(18,4);
DECLARE VARIABLE V_LCZ_CO_ILE NUMERIC(18,4);
DECLARE VARIABLE V_PROGNOZA_MSZ INTEGER;
DECLARE VARIABLE V_STAN NUMERIC(18,4);
DECLARE VARIABLE V_PRZYROST DOUBLE PRECISION;
DECLARE VARIABLE V_OSTATNI DATE;
DECLARE VARIABLE V_WYK_STAN NUMERIC(18,4);
DECLARE VARIABLE V_PROG NUMERIC(18,4);
DECLARE VARIABLE V_POPRZEDNI DATE;
DECLARE VARIABLE V_DNI DOUBLE PRECISION;
BEGIN
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_OD > PI_DATA_DO) THEN
        EXIT;
    V_OD = PI_DATA_OD;
    WHILE (1 = 1) DO
    BEGIN
        V_DO = MINVALUE(PI_DATA_DO, DATEADD(4000 DAY TO V_OD));
        /* k0 leaves out no due day of the part (for months and years one unit less than the
           boundaries between the start and the part's first day), k1 passes its last one. */
        FOR SELECT L.FK_MDZ_MSZ, T.ID, T.DZIEN, T.CZAS
            FROM (SELECT K.ID, K.CZAS,
                         CASE K.OJD
                             WHEN 1 THEN DATEADD((K.K0 + N.N) * K.CO_ILE DAY TO K.PIERWSZY)
                             WHEN 2 THEN DATEADD((K.K0 + N.N) * K.CO_ILE * 7 DAY TO K.PIERWSZY)
                             WHEN 3 THEN DATEADD((K.K0 + N.N) * K.CO_ILE MONTH TO K.PIERWSZY)
                             ELSE DATEADD((K.K0 + N.N) * K.CO_ILE YEAR TO K.PIERWSZY)
                         END AS DZIEN
                  FROM (SELECT A.ID, A.PIERWSZY, A.CO_ILE, A.OJD, A.CZAS,
                               MAXVALUE(0, CASE A.OJD
                                               WHEN 1 THEN DATEDIFF(DAY FROM A.PIERWSZY TO :V_OD) / A.CO_ILE
                                               WHEN 2 THEN DATEDIFF(DAY FROM A.PIERWSZY TO :V_OD) / (7 * A.CO_ILE)
                                               WHEN 3 THEN (DATEDIFF(MONTH FROM A.PIERWSZY TO :V_OD) - 1) / A.CO_ILE
                                               ELSE (DATEDIFF(YEAR FROM A.PIERWSZY TO :V_OD) - 1) / A.CO_ILE
                                           END) AS K0,
                               CASE A.OJD
                                   WHEN 1 THEN DATEDIFF(DAY FROM A.PIERWSZY TO :V_DO) / A.CO_ILE
                                   WHEN 2 THEN DATEDIFF(DAY FROM A.PIERWSZY TO :V_DO) / (7 * A.CO_ILE)
                                   WHEN 3 THEN DATEDIFF(MONTH FROM A.PIERWSZY TO :V_DO) / A.CO_ILE + 1
                                   ELSE DATEDIFF(YEAR FROM A.PIERWSZY TO :V_DO) / A.CO_ILE + 1
                               END AS K1
                        FROM (SELECT D.ID, CAST(D.POWIADOMIENIA_OKRES_OD AS DATE) AS PIERWSZY, D.CO_ILE_OKRESOW AS CO_ILE,
                                     D.FK_DZL_OJD AS OJD, (D.GODZINA * 3600 + D.MINUTA * 60 + D.SEKUNDA + 59) / 60 AS CZAS
                              FROM DZIALANIA D
                              WHERE D.NIEAKTYWNE = 0 AND D.POWIADOMIENIA_OKRES = 1 AND D.CO_ILE_OKRESOW >= 1
                                AND D.FK_DZL_OJD BETWEEN 1 AND 4 AND D.POWIADOMIENIA_OKRES_OD IS NOT NULL) A) K
                  JOIN LICZBY_KOLEJNE N ON N.N BETWEEN 0 AND K.K1 - K.K0) T
            JOIN MASZYNY_DZIALANIA L ON L.FK_MDZ_DZL = T.ID
            JOIN MASZYNY M ON M.ID = L.FK_MDZ_MSZ
            WHERE M.DATA_WYCOFANIA IS NULL AND T.DZIEN BETWEEN :V_OD AND :V_DO
            INTO :PO_MSZ_ID, :PO_DZL_ID, :PO_DATA, :PO_CZAS
        DO
            SUSPEND;
        IF (V_DO = PI_DATA_DO) THEN
            LEAVE;
        V_OD = DATEADD(1 DAY TO V_DO);
    END

    V_PROGNOZA_MSZ = NULL;
    FOR SELECT FK_MSZ, FK_DZL, LICZNIK_OD, CO_ILE_JEDNOSTEK, CZAS
        FROM V_MSZ_DZL_CYKLICZNE
        WHERE LICZNIK = 1 AND CO_ILE_JEDNOSTEK > 0
        ORDER BY FK_MSZ
        INTO :PO_MSZ_ID, :PO_DZL_ID, :V_LCZ_OD, :V_LCZ_CO_ILE, :PO_CZAS
    DO
    BEGIN
        IF (V_PROGNOZA_MSZ IS DISTINCT FROM PO_MSZ_ID) THEN
        BEGIN
            V_PROGNOZA_MSZ = PO_MSZ_ID;
            SELECT PO_STAN, PO_PRZYROST, PO_DATA FROM P_MSZ_LICZNIK_PROGNOZA(:PO_MSZ_ID)
            INTO :V_STAN, :V_PRZYROST, :V_OSTATNI;
        END
        IF (V_PRZYROST > 0) THEN
        BEGIN
            SELECT MAX(STAN_LICZNIKA) FROM SERWIS_DZIALANIA
            WHERE FK_SDZ_MSZ = :PO_MSZ_ID AND FK_SDZ_DZL = :PO_DZL_ID AND WYKONANO IN (1, 2)
            INTO :V_WYK_STAN;
            V_PROG = F_DZL_PROG_PO(V_LCZ_OD, V_LCZ_CO_ILE, V_WYK_STAN);
            V_POPRZEDNI = NULL;
            /* Thresholds reached already: one day, today; then the first above the state. */
            IF (V_PROG <= V_STAN) THEN
            BEGIN
                PO_DATA = CURRENT_DATE;
                IF (PO_DATA BETWEEN PI_DATA_OD AND PI_DATA_DO) THEN
                    SUSPEND;
                V_POPRZEDNI = PO_DATA;
                V_PROG = F_DZL_PROG_PO(V_LCZ_OD, V_LCZ_CO_ILE, V_STAN);
            END
            WHILE (1 = 1) DO
            BEGIN
                V_DNI = CEILING((V_PROG - V_STAN) / V_PRZYROST);
                IF (V_DNI > DATEDIFF(DAY FROM V_OSTATNI TO PI_DATA_DO)) THEN
                    LEAVE;
                PO_DATA = MAXVALUE(CURRENT_DATE, DATEADD(CAST(V_DNI AS INTEGER) DAY TO V_OSTATNI));
                IF (PO_DATA BETWEEN PI_DATA_OD AND PI_DATA_DO AND PO_DATA IS DISTINCT FROM V_POPRZEDNI) THEN
                    SUSPEND;
                V_POPRZEDNI = PO_DATA;
                V_PROG = V_PROG + V_LCZ_CO_ILE;
            END
        END
    END
END^

/* The check counts the days to plan. The generation merges two streams in the order of day,
   object and activity: the days to plan (how many rows of a day, their minutes) and the period's plan
   rows (day first: the rows it adds go to the end of the plan's index by day, fewer pages written). A plan row of a day still planned with its minutes and no real time stays (as many as
   planned, the oldest first), every other plan row of the period goes, the rows a day lacks are
   added. A plan that did not change writes nothing. The plan stream is sorted ("+ 0" keeps an index
   from ordering it) before the first row is written, so it never sees the rows the run adds. */
CREATE PROCEDURE P_DPL_GENERUJ (
    PI_DATA_OD DATE,
    PI_DATA_DO DATE,
    PI_SPRAWDZ INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_ILE INTEGER;
DECLARE VARIABLE V_ZEROWE INTEGER;
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_DZL INTEGER;
DECLARE VARIABLE V_DATA DATE;
DECLARE VARIABLE V_CZAS INTEGER;
DECLARE VARIABLE V_ZOSTAJE INTEGER;
DECLARE VARIABLE V_PORZADEK INTEGER;
DECLARE VARIABLE P_ID INTEGER;
DECLARE VARIABLE P_MSZ INTEGER;
DECLARE VARIABLE P_DZL INTEGER;
DECLARE VARIABLE P_DATA DATE;
DECLARE VARIABLE P_CZAS INTEGER;
DECLARE VARIABLE P_RZECZYWISTY INTEGER;
DECLARE VARIABLE P_JEST INTEGER;
DECLARE C_PLAN CURSOR FOR (
    SELECT ID, FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY, CZAS_RZECZYWISTY
    FROM DZIALANIA_PLAN
    WHERE DATA_PLANOWANA BETWEEN :PI_DATA_OD AND :PI_DATA_DO
    ORDER BY DATA_PLANOWANA + 0, FK_DPL_MSZ + 0, FK_DPL_DZL + 0, ID + 0);
BEGIN
    IF (PI_SPRAWDZ IS DISTINCT FROM 0) THEN
    BEGIN
        SELECT COUNT(*), COALESCE(SUM(IIF(PO_CZAS = 0, 1, 0)), 0) FROM P_DPL_TERMINY(:PI_DATA_OD, :PI_DATA_DO)
        INTO :V_ILE, :V_ZEROWE;
        PO_WYNIK = IIF(V_ZEROWE > 0, -2041, V_ILE);
        EXIT;
    END
    PO_WYNIK = 1;
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_OD > PI_DATA_DO) THEN
        EXIT;
    OPEN C_PLAN;
    FETCH C_PLAN INTO :P_ID, :P_MSZ, :P_DZL, :P_DATA, :P_CZAS, :P_RZECZYWISTY;
    P_JEST = ROW_COUNT;
    FOR SELECT PO_MSZ_ID, PO_DZL_ID, PO_DATA, MAX(PO_CZAS), COUNT(*)
        FROM P_DPL_TERMINY(:PI_DATA_OD, :PI_DATA_DO)
        GROUP BY PO_DATA, PO_MSZ_ID, PO_DZL_ID
        ORDER BY PO_DATA, PO_MSZ_ID, PO_DZL_ID
        INTO :V_MSZ, :V_DZL, :V_DATA, :V_CZAS, :V_ILE
    DO
    BEGIN
        /* Plan rows up to this day, object and activity: those before it go, of it as many stay as match. */
        V_ZOSTAJE = 0;
        WHILE (P_JEST = 1) DO
        BEGIN
            V_PORZADEK = IIF(P_DATA <> V_DATA, SIGN(DATEDIFF(DAY FROM V_DATA TO P_DATA)),
                             IIF(P_MSZ <> V_MSZ, SIGN(P_MSZ - V_MSZ), SIGN(P_DZL - V_DZL)));
            IF (V_PORZADEK > 0) THEN
                LEAVE;
            IF (V_PORZADEK = 0 AND P_CZAS = V_CZAS AND P_RZECZYWISTY = 0 AND V_ZOSTAJE < V_ILE) THEN
                V_ZOSTAJE = V_ZOSTAJE + 1;
            ELSE
                DELETE FROM DZIALANIA_PLAN WHERE ID = :P_ID;
            FETCH C_PLAN INTO :P_ID, :P_MSZ, :P_DZL, :P_DATA, :P_CZAS, :P_RZECZYWISTY;
            P_JEST = ROW_COUNT;
        END
        WHILE (V_ZOSTAJE < V_ILE) DO
        BEGIN
            INSERT INTO DZIALANIA_PLAN (ID, FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY, CZAS_RZECZYWISTY)
            VALUES (NEXT VALUE FOR G_DPL_ID, :V_MSZ, :V_DZL, :V_DATA, :V_CZAS, 0);
            V_ZOSTAJE = V_ZOSTAJE + 1;
        END
    END
    /* Plan rows after the last day planned go. */
    WHILE (P_JEST = 1) DO
    BEGIN
        DELETE FROM DZIALANIA_PLAN WHERE ID = :P_ID;
        FETCH C_PLAN INTO :P_ID, :P_MSZ, :P_DZL, :P_DATA, :P_CZAS, :P_RZECZYWISTY;
        P_JEST = ROW_COUNT;
    END
    CLOSE C_PLAN;
    /* The marks go after the plan rows: a plan row of a day left out that goes stores nothing. */
    DELETE FROM SERWIS_DZIALANIA_POMINIETE WHERE DATA_PLANOWANA BETWEEN :PI_DATA_OD AND :PI_DATA_DO;
END^

/* Works out the row of MASZYNY_DZIALANIA_TERMINY of an object and activity from its sources: the
   link, the activity's recurrence, the object's withdrawal, the pair's executions and
   notifications and the object's system meter. Without a link the row goes. */
CREATE PROCEDURE P_MDT_LICZ (
    PI_MSZ_ID INTEGER,
    PI_DZL_ID INTEGER)
AS
DECLARE VARIABLE V_AKTYWNA INTEGER;
DECLARE VARIABLE V_OKRES INTEGER;
DECLARE VARIABLE V_LICZNIK INTEGER;
DECLARE VARIABLE V_START DATE;
DECLARE VARIABLE V_CO_ILE INTEGER;
DECLARE VARIABLE V_OJD INTEGER;
DECLARE VARIABLE V_DNI_PRZED INTEGER;
DECLARE VARIABLE V_LCZ_OD NUMERIC(18,4);
DECLARE VARIABLE V_LCZ_CO_ILE NUMERIC(18,4);
DECLARE VARIABLE V_JEDNOSTEK_PRZED NUMERIC(18,4);
DECLARE VARIABLE V_WYK_DATA DATE;
DECLARE VARIABLE V_WYK_STAN NUMERIC(18,4);
DECLARE VARIABLE V_PWD_DATA DATE;
DECLARE VARIABLE V_PWD_STAN NUMERIC(18,4);
DECLARE VARIABLE V_OTWARTE INTEGER;
DECLARE VARIABLE V_TERMIN DATE;
DECLARE VARIABLE V_PROG NUMERIC(18,4);
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = :PI_MSZ_ID AND FK_MDZ_DZL = :PI_DZL_ID)) THEN
    BEGIN
        DELETE FROM MASZYNY_DZIALANIA_TERMINY WHERE FK_MDT_MSZ = :PI_MSZ_ID AND FK_MDT_DZL = :PI_DZL_ID;
        EXIT;
    END
    SELECT IIF(D.NIEAKTYWNE = 0 AND M.DATA_WYCOFANIA IS NULL, 1, 0), D.POWIADOMIENIA_OKRES, D.POWIADOMIENIA_LICZNIK,
           CAST(D.POWIADOMIENIA_OKRES_OD AS DATE), D.CO_ILE_OKRESOW, D.FK_DZL_OJD, D.PRZYPOMNIJ_DNI_PRZED,
           D.POWIADOMIENIA_LICZNIK_OD, D.CO_ILE_JEDNOSTEK, D.PRZYPOMNIJ_JEDNOSTEK_PRZED
    FROM DZIALANIA D, MASZYNY M
    WHERE D.ID = :PI_DZL_ID AND M.ID = :PI_MSZ_ID
    INTO :V_AKTYWNA, :V_OKRES, :V_LICZNIK, :V_START, :V_CO_ILE, :V_OJD, :V_DNI_PRZED, :V_LCZ_OD, :V_LCZ_CO_ILE,
         :V_JEDNOSTEK_PRZED;
    SELECT MAX(COALESCE(CAST(DATA AS DATE), DATA_PLANOWANA)), MAX(STAN_LICZNIKA)
    FROM SERWIS_DZIALANIA
    WHERE FK_SDZ_MSZ = :PI_MSZ_ID AND FK_SDZ_DZL = :PI_DZL_ID AND WYKONANO IN (1, 2)
    INTO :V_WYK_DATA, :V_WYK_STAN;
    SELECT MAX(IIF(RODZAJ = 0, CAST(DATA AS DATE), NULL)), MAX(IIF(RODZAJ = 1, STAN_LICZNIKA, NULL)),
           COUNT(IIF(STATUS = 0, 1, NULL))
    FROM POWIADOMIENIA
    WHERE FK_PWD_MSZ = :PI_MSZ_ID AND FK_PWD_DZL = :PI_DZL_ID
    INTO :V_PWD_DATA, :V_PWD_STAN, :V_OTWARTE;
    V_TERMIN = NULL;
    V_PROG = NULL;
    IF (V_AKTYWNA = 1 AND V_OKRES = 1) THEN
        V_TERMIN = F_DZL_TERMIN_PO(V_START, V_CO_ILE, V_OJD,
                                   MAXVALUE(COALESCE(V_WYK_DATA, V_PWD_DATA), COALESCE(V_PWD_DATA, V_WYK_DATA)));
    IF (V_AKTYWNA = 1 AND V_LICZNIK = 1) THEN
        V_PROG = F_DZL_PROG_PO(V_LCZ_OD, V_LCZ_CO_ILE,
                               MAXVALUE(COALESCE(V_WYK_STAN, V_PWD_STAN), COALESCE(V_PWD_STAN, V_WYK_STAN)));
    UPDATE OR INSERT INTO MASZYNY_DZIALANIA_TERMINY (FK_MDT_MSZ, FK_MDT_DZL, FK_MDT_LCZ, OTWARTE, TERMIN,
                                                    TERMIN_PRZYPOMNIENIE, PROG, PROG_PRZYPOMNIENIE)
    VALUES (:PI_MSZ_ID, :PI_DZL_ID, F_MSZ_LICZNIK_SYSTEMOWY(:PI_MSZ_ID), :V_OTWARTE, :V_TERMIN,
            DATEADD(-:V_DNI_PRZED DAY TO :V_TERMIN), :V_PROG, :V_PROG - :V_JEDNOSTEK_PRZED)
    MATCHING (FK_MDT_MSZ, FK_MDT_DZL);
END^

/* The sources of MASZYNY_DZIALANIA_TERMINY work out the rows they touch: a link added, moved or
   removed; an activity's recurrence or an object's withdrawal changed; an execution (an activity
   row with a result) added, changed or removed; a notification changed or removed; a system meter
   added, moved or removed. A new open notification only counts itself (its pair is not due again
   while it is open). */
CREATE TRIGGER T_MASZYNY_DZIALANIA_TERMINY FOR MASZYNY_DZIALANIA
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
    IF (DELETING OR UPDATING AND (OLD.FK_MDZ_MSZ <> NEW.FK_MDZ_MSZ OR OLD.FK_MDZ_DZL <> NEW.FK_MDZ_DZL)) THEN
        EXECUTE PROCEDURE P_MDT_LICZ(OLD.FK_MDZ_MSZ, OLD.FK_MDZ_DZL);
    IF (INSERTING OR UPDATING AND (OLD.FK_MDZ_MSZ <> NEW.FK_MDZ_MSZ OR OLD.FK_MDZ_DZL <> NEW.FK_MDZ_DZL)) THEN
        EXECUTE PROCEDURE P_MDT_LICZ(NEW.FK_MDZ_MSZ, NEW.FK_MDZ_DZL);
END^

CREATE TRIGGER T_DZIALANIA_TERMINY FOR DZIALANIA
ACTIVE AFTER UPDATE POSITION 20
AS
DECLARE VARIABLE V_MSZ INTEGER;
BEGIN
    IF (OLD.NIEAKTYWNE IS DISTINCT FROM NEW.NIEAKTYWNE
        OR OLD.POWIADOMIENIA_OKRES IS DISTINCT FROM NEW.POWIADOMIENIA_OKRES
        OR OLD.POWIADOMIENIA_OKRES_OD IS DISTINCT FROM NEW.POWIADOMIENIA_OKRES_OD
        OR OLD.CO_ILE_OKRESOW IS DISTINCT FROM NEW.CO_ILE_OKRESOW
        OR OLD.FK_DZL_OJD IS DISTINCT FROM NEW.FK_DZL_OJD
        OR OLD.PRZYPOMNIJ_DNI_PRZED IS DISTINCT FROM NEW.PRZYPOMNIJ_DNI_PRZED
        OR OLD.POWIADOMIENIA_LICZNIK IS DISTINCT FROM NEW.POWIADOMIENIA_LICZNIK
        OR OLD.POWIADOMIENIA_LICZNIK_OD IS DISTINCT FROM NEW.POWIADOMIENIA_LICZNIK_OD
        OR OLD.CO_ILE_JEDNOSTEK IS DISTINCT FROM NEW.CO_ILE_JEDNOSTEK
        OR OLD.PRZYPOMNIJ_JEDNOSTEK_PRZED IS DISTINCT FROM NEW.PRZYPOMNIJ_JEDNOSTEK_PRZED) THEN
        FOR SELECT FK_MDZ_MSZ FROM MASZYNY_DZIALANIA WHERE FK_MDZ_DZL = NEW.ID INTO :V_MSZ DO
            EXECUTE PROCEDURE P_MDT_LICZ(:V_MSZ, NEW.ID);
END^

CREATE TRIGGER T_MASZYNY_TERMINY FOR MASZYNY
ACTIVE AFTER UPDATE POSITION 20
AS
DECLARE VARIABLE V_DZL INTEGER;
BEGIN
    IF (OLD.DATA_WYCOFANIA IS DISTINCT FROM NEW.DATA_WYCOFANIA) THEN
        FOR SELECT FK_MDZ_DZL FROM MASZYNY_DZIALANIA WHERE FK_MDZ_MSZ = NEW.ID INTO :V_DZL DO
            EXECUTE PROCEDURE P_MDT_LICZ(NEW.ID, :V_DZL);
END^

CREATE TRIGGER T_SERWIS_DZIALANIA_TERMINY FOR SERWIS_DZIALANIA
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
    /* The year's schedule rows come without a result: they touch nothing. */
    IF (COALESCE(OLD.WYKONANO, 0) NOT IN (1, 2) AND COALESCE(NEW.WYKONANO, 0) NOT IN (1, 2)) THEN
        EXIT;
    IF (UPDATING AND OLD.WYKONANO = NEW.WYKONANO AND OLD.DATA IS NOT DISTINCT FROM NEW.DATA
        AND OLD.DATA_PLANOWANA IS NOT DISTINCT FROM NEW.DATA_PLANOWANA AND OLD.STAN_LICZNIKA = NEW.STAN_LICZNIKA
        AND OLD.FK_SDZ_MSZ = NEW.FK_SDZ_MSZ AND OLD.FK_SDZ_DZL = NEW.FK_SDZ_DZL) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        EXECUTE PROCEDURE P_MDT_LICZ(OLD.FK_SDZ_MSZ, OLD.FK_SDZ_DZL);
    IF (INSERTING OR OLD.FK_SDZ_MSZ <> NEW.FK_SDZ_MSZ OR OLD.FK_SDZ_DZL <> NEW.FK_SDZ_DZL) THEN
        EXECUTE PROCEDURE P_MDT_LICZ(NEW.FK_SDZ_MSZ, NEW.FK_SDZ_DZL);
END^

CREATE TRIGGER T_POWIADOMIENIA_TERMINY FOR POWIADOMIENIA
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
    IF (INSERTING) THEN
    BEGIN
        IF (NEW.STATUS = 0) THEN
            UPDATE MASZYNY_DZIALANIA_TERMINY SET OTWARTE = OTWARTE + 1
            WHERE FK_MDT_MSZ = NEW.FK_PWD_MSZ AND FK_MDT_DZL = NEW.FK_PWD_DZL;
        ELSE IF (NEW.FK_PWD_MSZ IS NOT NULL) THEN
            EXECUTE PROCEDURE P_MDT_LICZ(NEW.FK_PWD_MSZ, NEW.FK_PWD_DZL);
        EXIT;
    END
    IF (UPDATING AND OLD.STATUS = NEW.STATUS AND OLD.RODZAJ = NEW.RODZAJ AND OLD.DATA IS NOT DISTINCT FROM NEW.DATA
        AND OLD.STAN_LICZNIKA = NEW.STAN_LICZNIKA AND OLD.FK_PWD_MSZ IS NOT DISTINCT FROM NEW.FK_PWD_MSZ
        AND OLD.FK_PWD_DZL = NEW.FK_PWD_DZL) THEN
        EXIT;
    IF (OLD.FK_PWD_MSZ IS NOT NULL) THEN
        EXECUTE PROCEDURE P_MDT_LICZ(OLD.FK_PWD_MSZ, OLD.FK_PWD_DZL);
    IF (UPDATING AND NEW.FK_PWD_MSZ IS NOT NULL
        AND (OLD.FK_PWD_MSZ IS DISTINCT FROM NEW.FK_PWD_MSZ OR OLD.FK_PWD_DZL <> NEW.FK_PWD_DZL)) THEN
        EXECUTE PROCEDURE P_MDT_LICZ(NEW.FK_PWD_MSZ, NEW.FK_PWD_DZL);
END^

CREATE TRIGGER T_LICZNIKI_TERMINY FOR LICZNIKI
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
    IF (UPDATING AND OLD.SYSTEMOWY = NEW.SYSTEMOWY AND OLD.FK_LCZ_MSZ = NEW.FK_LCZ_MSZ
        OR COALESCE(OLD.SYSTEMOWY, 0) <> 1 AND COALESCE(NEW.SYSTEMOWY, 0) <> 1) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        UPDATE MASZYNY_DZIALANIA_TERMINY SET FK_MDT_LCZ = F_MSZ_LICZNIK_SYSTEMOWY(OLD.FK_LCZ_MSZ)
        WHERE FK_MDT_MSZ = OLD.FK_LCZ_MSZ;
    IF (NOT DELETING) THEN
        UPDATE MASZYNY_DZIALANIA_TERMINY SET FK_MDT_LCZ = F_MSZ_LICZNIK_SYSTEMOWY(NEW.FK_LCZ_MSZ)
        WHERE FK_MDT_MSZ = NEW.FK_LCZ_MSZ;
END^

/* Adds a notification that P_PWD_GENERUJ or P_PWD_GENERUJ_MSZ found due. A run at the same time
   that made the pair's notification first holds the pair's row: this run then leaves the pair. */
CREATE PROCEDURE P_PWD_DODAJ (
    PI_MSZ_ID INTEGER,
    PI_DZL_ID INTEGER,
    PI_RODZAJ INTEGER,
    PI_DATA DATE,
    PI_STAN NUMERIC(18,4))
AS
BEGIN
    INSERT INTO POWIADOMIENIA (ID, DATA, DATA_DODANIA, STAN_LICZNIKA, RODZAJ, STATUS, FK_PWD_DZL, FK_PWD_MSZ)
    VALUES (NEXT VALUE FOR G_PWD_ID, :PI_DATA, CURRENT_TIMESTAMP, :PI_STAN, :PI_RODZAJ, 0, :PI_DZL_ID, :PI_MSZ_ID);
    WHEN GDSCODE UPDATE_CONFLICT, GDSCODE LOCK_CONFLICT, GDSCODE DEADLOCK DO
    BEGIN
    END
END^

CREATE PROCEDURE P_PWD_GENERUJ_MSZ (
    PI_MSZ_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_DZL INTEGER;
DECLARE VARIABLE V_RODZAJ INTEGER;
DECLARE VARIABLE V_DATA DATE;
DECLARE VARIABLE V_STAN NUMERIC(18,4);
BEGIN
    FOR SELECT FK_DZL, RODZAJ, DATA, STAN FROM V_PWD_NALEZNE WHERE FK_MSZ = :PI_MSZ_ID
        INTO :V_DZL, :V_RODZAJ, :V_DATA, :V_STAN
    DO
        EXECUTE PROCEDURE P_PWD_DODAJ(:PI_MSZ_ID, :V_DZL, :V_RODZAJ, :V_DATA, :V_STAN);
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_PWD_GENERUJ
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_DZL INTEGER;
DECLARE VARIABLE V_RODZAJ INTEGER;
DECLARE VARIABLE V_DATA DATE;
DECLARE VARIABLE V_STAN NUMERIC(18,4);
BEGIN
    FOR SELECT FK_MSZ, FK_DZL, RODZAJ, DATA, STAN FROM V_PWD_NALEZNE
        INTO :V_MSZ, :V_DZL, :V_RODZAJ, :V_DATA, :V_STAN
    DO
        EXECUTE PROCEDURE P_PWD_DODAJ(:V_MSZ, :V_DZL, :V_RODZAJ, :V_DATA, :V_STAN);
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;

/* The links present when this script runs get their rows once. */
SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_DZL INTEGER;
BEGIN
    FOR SELECT FK_MDZ_MSZ, FK_MDZ_DZL FROM MASZYNY_DZIALANIA INTO :V_MSZ, :V_DZL DO
        EXECUTE PROCEDURE P_MDT_LICZ(:V_MSZ, :V_DZL);
END^

SET TERM ; ^

COMMIT;

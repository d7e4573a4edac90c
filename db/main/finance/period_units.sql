-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Units of notification periods: OKRESY_JEDNOSTKI with the built-in units 1 day, 2 week, 3 month
  (a new activity's default) and 4 year, and the function that moves a date by a number of units,
  used by every procedure that counts periods. A month or a year that ends before the date's day
  ends the move on its last day (31 January + 1 month = 28 or 29 February).
*/

CREATE TABLE OKRESY_JEDNOSTKI (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    CONSTRAINT PK_OKRESY_JEDNOSTKI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_OJD_ID;

SET TERM ^ ;

/* The date moved by PI_ILOSC units PI_OJD_ID (backwards for a negative number); NULL for an
   unknown unit or a missing argument. */
CREATE FUNCTION F_DATA_PLUS_OKRESY (PI_DATA DATE, PI_ILOSC INTEGER, PI_OJD_ID INTEGER)
RETURNS DATE
AS
BEGIN
    IF (PI_DATA IS NULL OR PI_ILOSC IS NULL) THEN
        RETURN NULL;
    IF (PI_OJD_ID = 1) THEN
        RETURN DATEADD(PI_ILOSC DAY TO PI_DATA);
    IF (PI_OJD_ID = 2) THEN
        RETURN DATEADD(7 * PI_ILOSC DAY TO PI_DATA);
    IF (PI_OJD_ID = 3) THEN
        RETURN DATEADD(PI_ILOSC MONTH TO PI_DATA);
    IF (PI_OJD_ID = 4) THEN
        RETURN DATEADD(PI_ILOSC YEAR TO PI_DATA);
    RETURN NULL;
END^

SET TERM ; ^

COMMIT;

INSERT INTO OKRESY_JEDNOSTKI (ID, NAZWA) VALUES (1, 'Dzień');
INSERT INTO OKRESY_JEDNOSTKI (ID, NAZWA) VALUES (2, 'Tydzień');
INSERT INTO OKRESY_JEDNOSTKI (ID, NAZWA) VALUES (3, 'Miesiąc');
INSERT INTO OKRESY_JEDNOSTKI (ID, NAZWA) VALUES (4, 'Rok');
ALTER SEQUENCE G_OJD_ID RESTART WITH 4;

COMMIT;

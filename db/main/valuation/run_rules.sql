-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the issue valuation keeps beyond its tables (valuation/runs_details_tests.sql):
    - WYCENA_ROZCHODU.W_TOKU: 1 while a run is open, NULL once closed; its UNIQUE constraint lets one
      run be open at a time (the second insert is refused, also when two start at once);
    - WYCENA_ROZCHODU_GRANICE: the first days a cancelling may start on for data converted from an
      earlier installation (KOD '2.x': on that day or later; '2.1.13': after that day); empty in a
      new database;
    - WYCENA_ROBOCZA: the transaction's work table of one valuation (db/README.md, "Issue
      valuation"): RODZAJ 0 a line of the period that moves stock, 1 a receipt layer with what is
      left of it (ROZCHOD 1 once the run took from it or added it; CENA read when first taken), 2
      what an issue line took from a layer, 3 a line priced by the run, 4 an issue line whose kept
      line values the run writes again (after its details changed);
    - F_WRZ_OSTATNI_DZIEN: the last valued day, the latest DATA_DO of closed runs (NULL: none).
*/

ALTER TABLE WYCENA_ROZCHODU ADD W_TOKU INTEGER;
ALTER TABLE WYCENA_ROZCHODU ADD CONSTRAINT UQ_WYCENA_ROZCHODU_W_TOKU UNIQUE (W_TOKU);

CREATE INDEX IX_RSZ_DATA_EWIDENCJI ON ROZCHODY_SZCZEGOLY (RD_DATA_EWIDENCJI);
CREATE INDEX IX_DEW_DATA_EWIDENCJI ON DOKUMENTY_EWIDENCJA (DATA_EWIDENCJI);

CREATE TABLE WYCENA_ROZCHODU_GRANICE (
    KOD                             VARCHAR(10) NOT NULL,
    DATA_AKTUALIZACJI               DATE NOT NULL,
    CONSTRAINT PK_WYCENA_ROZCHODU_GRANICE PRIMARY KEY (KOD)
);

CREATE GLOBAL TEMPORARY TABLE WYCENA_ROBOCZA (
    RODZAJ                          SMALLINT NOT NULL,
    DPZ                             INTEGER NOT NULL,
    ZRODLO                          INTEGER,
    DEW                             INTEGER,
    PRD                             INTEGER,
    MGZ                             INTEGER,
    DATA                            DATE,
    LP                              INTEGER,
    KLASA                           SMALLINT,
    KOREKTA                         INTEGER,
    KORYGOWANA                      INTEGER,
    ILOSC                           NUMERIC(18,4),
    CENA                            NUMERIC(18,4),
    ALGORYTM                        SMALLINT,
    ROZCHOD                         SMALLINT
) ON COMMIT DELETE ROWS;

CREATE INDEX IX_WYCENA_ROBOCZA_WARSTWY ON WYCENA_ROBOCZA (RODZAJ, PRD, MGZ);
CREATE INDEX IX_WYCENA_ROBOCZA_DPZ ON WYCENA_ROBOCZA (RODZAJ, DPZ);
CREATE INDEX IX_WYCENA_ROBOCZA_DATA ON WYCENA_ROBOCZA (RODZAJ, DATA);

SET TERM ^ ;

CREATE FUNCTION F_WRZ_OSTATNI_DZIEN RETURNS DATE
AS
BEGIN
    RETURN (SELECT MAX(DATA_DO) FROM WYCENA_ROZCHODU WHERE ZAMKNIETA = 1);
END^

SET TERM ; ^

COMMIT;

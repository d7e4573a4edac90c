-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What set-based plan generation needs beyond the indexes of 162: LICZBY_KOLEJNE, the numbers
  0..4095, joined to the periodic activities as the whole steps of a period's due days (P_DPL_TERMINY,
  v162, walks a longer period in parts), and the index plan regeneration compares the period's plan
  rows by.
*/

CREATE TABLE LICZBY_KOLEJNE (
    N                               INTEGER NOT NULL,
    CONSTRAINT PK_LICZBY_KOLEJNE PRIMARY KEY (N)
);

COMMIT;

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE N INTEGER = 0;
BEGIN
    WHILE (N < 4096) DO
    BEGIN
        INSERT INTO LICZBY_KOLEJNE (N) VALUES (:N);
        N = N + 1;
    END
END^

SET TERM ; ^

/* The days a generation plans, by object, activity and day: how many rows and their minutes. */
CREATE GLOBAL TEMPORARY TABLE DZIALANIA_PLAN_NOWE (
    FK_MSZ                          INTEGER NOT NULL,
    FK_DZL                          INTEGER NOT NULL,
    DATA_PLANOWANA                  DATE NOT NULL,
    CZAS_PLANOWANY                  INTEGER NOT NULL,
    ILE                             INTEGER NOT NULL
) ON COMMIT DELETE ROWS;

CREATE INDEX IX_DPN_MSZ_DZL_DATA ON DZIALANIA_PLAN_NOWE (FK_MSZ, FK_DZL, DATA_PLANOWANA);
CREATE INDEX IX_DPL_MSZ_DZL_DATA ON DZIALANIA_PLAN (FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA);
CREATE INDEX IX_LWP_LCZ_ZEROWANIE ON LICZNIKI_WPISY (FK_LWP_LCZ, ZEROWANIE);

COMMIT;

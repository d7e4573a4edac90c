-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What set-based plan generation needs beyond the indexes of 162: LICZBY_KOLEJNE, the numbers 0..4095,
  joined to the periodic activities as the whole steps of a period's due days (P_DPL_TERMINY,
  maintenance/activities/activity_plan_notifications.sql, walks a longer period in parts), and the index by which a
  meter's last reset is found without reading all its readings. Plan generation compares the period's
  plan rows in one sorted pass, so the plan needs no index beyond its keys and its day (every index
  costs each of the rows a year's generation writes).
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

CREATE INDEX IX_LWP_LCZ_ZEROWANIE ON LICZNIKI_WPISY (FK_LWP_LCZ, ZEROWANIE);

COMMIT;

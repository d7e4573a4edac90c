-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What meters and their readings need of the database beyond their tables
  (maintenance/activities/activity_meter_line_tables.sql):

  - A reading written without DATA gets the current time (a meter reset passes none);
    ZEROWANIE defaults to 0 and LWP_KOSZT to the meter's LCZ_KOSZT (the program writes neither
    on an ordinary reading).
  - A meter's SYSTEMOWY is the database's: an update keeps it, and a system meter keeps its unit
    and kind as well.
  The system meter of each object (made on insert of the object and once for the objects present)
  needs the units: maintenance/meters/system_meters.sql.
*/

ALTER TABLE LICZNIKI_WPISY ALTER COLUMN LWP_KOSZT DROP DEFAULT;

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_LICZNIKI_WPISY_BI FOR LICZNIKI_WPISY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    NEW.DATA = COALESCE(NEW.DATA, CURRENT_TIMESTAMP);
    NEW.ZEROWANIE = COALESCE(NEW.ZEROWANIE, 0);
    IF (NEW.LWP_KOSZT IS NULL) THEN
        NEW.LWP_KOSZT = COALESCE((SELECT LCZ_KOSZT FROM LICZNIKI WHERE ID = NEW.FK_LWP_LCZ), 0);
END^

CREATE TRIGGER T_LICZNIKI_BU FOR LICZNIKI
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    NEW.SYSTEMOWY = OLD.SYSTEMOWY;
    IF (OLD.SYSTEMOWY = 1) THEN
    BEGIN
        NEW.FK_LCZ_JM = OLD.FK_LCZ_JM;
        NEW.RODZAJ = OLD.RODZAJ;
    END
END^

SET TERM ; ^

COMMIT;

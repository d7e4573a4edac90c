-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the parts and object links of maintenance activities need of the database beyond their
  tables (maintenance/machines/machine_tables.sql, maintenance/activities/activity_meter_line_tables.sql):
  - a part row inserted without ID (the product chooser inserts the activity and the product
    only) takes it from G_DCZ_ID; its ILOSC keeps the column's default 0. The object links take
    theirs from G_MDZ_ID (maintenance/machines/machine_rules.sql);
  - each (object, activity) and (activity, product) pair stands once: the choosers skip pairs
    that exist, and the database refuses a second row that another workstation inserts at the
    same time.
*/

SET TERM ^ ;

CREATE TRIGGER T_DZIALANIA_CZESCI_BI FOR DZIALANIA_CZESCI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_DCZ_ID;
END^

SET TERM ; ^

ALTER TABLE MASZYNY_DZIALANIA
    ADD CONSTRAINT UQ_MASZYNY_DZIALANIA_PARA UNIQUE (FK_MDZ_MSZ, FK_MDZ_DZL);
ALTER TABLE DZIALANIA_CZESCI
    ADD CONSTRAINT UQ_DZIALANIA_CZESCI_PARA UNIQUE (FK_DCZ_DZL, FK_DCZ_PRD);

COMMIT;

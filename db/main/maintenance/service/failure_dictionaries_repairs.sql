-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the failure dictionaries, the failures of objects and the repair log need of the database
  beyond their tables (maintenance/machines/machine_tables.sql, maintenance/service/service_failure_tables.sql):

  - The descriptions of failure types, causes and effects hold up to 1000 characters.
  - A failure type that objects still have cannot be deleted: FK_MAW_AWR restricts (it cascaded). Causes
    and effects named by service orders or failure reports are kept by FK_SRW_PAW, FK_SRW_SAW,
    FK_SZG_PAW and FK_SZG_SAW (maintenance/service/service_failure_tables.sql), which restrict as well. A link
    row added without a key takes the next value of G_MAW_ID (T_MASZYNY_AWARIE_BI,
    maintenance/machines/machine_rules.sql).
  - A repair names an existing object (FK_NPR_MSZ, maintenance/service/service_failure_tables.sql); its cost in
    currency and its status, which the program never writes, default to 0
    (maintenance/service/service_failure_tables.sql). The keys to the employees and the contractor of a repair
    read later tables: v154.
*/

ALTER TABLE AWARIE ALTER COLUMN OPIS TYPE VARCHAR(1000);
ALTER TABLE PRZYCZYNY_AWARII ALTER COLUMN OPIS TYPE VARCHAR(1000);
ALTER TABLE SKUTKI_AWARII ALTER COLUMN OPIS TYPE VARCHAR(1000);

ALTER TABLE MASZYNY_AWARIE DROP CONSTRAINT FK_MAW_AWR;

COMMIT;

ALTER TABLE MASZYNY_AWARIE
    ADD CONSTRAINT FK_MAW_AWR FOREIGN KEY (FK_MAW_AWR) REFERENCES AWARIE (ID);

COMMIT;

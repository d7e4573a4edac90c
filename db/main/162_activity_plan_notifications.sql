-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What plan generation and notifications need of the tables beyond their keys: the indexes their
  procedures search by (an object's activity rows and notifications by object and activity, the
  plan by day, a meter's readings by day) and LICZNIKI_STANY, the state of each meter with
  readings (the sum of its readings from its last reset on), kept by the readings' trigger so that
  the notification run does not add up a year of readings per object. The procedures and the
  trigger read the period units (551), so they run after every numbered script: v162.
*/

CREATE TABLE LICZNIKI_STANY (
    FK_LCS_LCZ                      INTEGER NOT NULL,
    STAN                            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_LICZNIKI_STANY PRIMARY KEY (FK_LCS_LCZ)
);

ALTER TABLE LICZNIKI_STANY
    ADD CONSTRAINT FK_LCS_LCZ FOREIGN KEY (FK_LCS_LCZ) REFERENCES LICZNIKI (ID) ON DELETE CASCADE;

CREATE INDEX IX_SDZ_MSZ_DZL_DATA ON SERWIS_DZIALANIA (FK_SDZ_MSZ, FK_SDZ_DZL, DATA_PLANOWANA);
CREATE INDEX IX_PWD_MSZ_DZL ON POWIADOMIENIA (FK_PWD_MSZ, FK_PWD_DZL);
CREATE INDEX IX_DPL_DATA_PLANOWANA ON DZIALANIA_PLAN (DATA_PLANOWANA);
CREATE INDEX IX_LWP_LCZ_DATA ON LICZNIKI_WPISY (FK_LWP_LCZ, DATA);

COMMIT;

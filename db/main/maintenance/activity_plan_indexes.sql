-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What plan generation and notifications need of the tables beyond their keys: the indexes their
  procedures search by (an object's activity rows and notifications by object and activity, the plan by
  day, a meter's readings by day) and LICZNIKI_STANY, the state of each meter with readings (the sum of
  its readings from its last reset on), kept by the readings' trigger so that the notification run does
  not add up a year of readings per object, and MASZYNY_DZIALANIA_TERMINY, what the notification run
  compares with today and the meters for each link of an activity to an object, kept by the triggers of
  its sources so that the run reads one row per link instead of working out every link's due day. The
  procedures and the triggers read the period units (finance/period_units.sql), so they run after every
  numbered script: maintenance/activity_plan_notifications.sql.
*/

CREATE TABLE LICZNIKI_STANY (
    FK_LCS_LCZ                      INTEGER NOT NULL,
    STAN                            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_LICZNIKI_STANY PRIMARY KEY (FK_LCS_LCZ)
);

ALTER TABLE LICZNIKI_STANY
    ADD CONSTRAINT FK_LCS_LCZ FOREIGN KEY (FK_LCS_LCZ) REFERENCES LICZNIKI (ID) ON DELETE CASCADE;

/* One row per link (MASZYNY_DZIALANIA): OTWARTE the pair's open notifications; TERMIN the next
   periodic due day and TERMIN_PRZYPOMNIENIE that day less the lead days; PROG the next meter
   threshold and PROG_PRZYPOMNIENIE that threshold less the lead units, on the object's system
   meter FK_MDT_LCZ. NULL where the activity is not due that way (inactive, not recurring that way,
   the object withdrawn). The due values are exact whenever OTWARTE is 0: a new open notification
   only counts itself, and every change that can close the last one works them out again. */
CREATE TABLE MASZYNY_DZIALANIA_TERMINY (
    FK_MDT_MSZ                      INTEGER NOT NULL,
    FK_MDT_DZL                      INTEGER NOT NULL,
    FK_MDT_LCZ                      INTEGER,
    OTWARTE                         INTEGER DEFAULT 0 NOT NULL,
    TERMIN                          DATE,
    TERMIN_PRZYPOMNIENIE            DATE,
    PROG                            NUMERIC(18,4),
    PROG_PRZYPOMNIENIE              NUMERIC(18,4),
    CONSTRAINT PK_MASZYNY_DZIALANIA_TERMINY PRIMARY KEY (FK_MDT_MSZ, FK_MDT_DZL)
);

CREATE INDEX IX_SDZ_MSZ_DZL_DATA ON SERWIS_DZIALANIA (FK_SDZ_MSZ, FK_SDZ_DZL, DATA_PLANOWANA);
CREATE INDEX IX_PWD_MSZ_DZL ON POWIADOMIENIA (FK_PWD_MSZ, FK_PWD_DZL);
CREATE INDEX IX_DPL_DATA_PLANOWANA ON DZIALANIA_PLAN (DATA_PLANOWANA);
CREATE INDEX IX_LWP_LCZ_DATA ON LICZNIKI_WPISY (FK_LWP_LCZ, DATA);

COMMIT;

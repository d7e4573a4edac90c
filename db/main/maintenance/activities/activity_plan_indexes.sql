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
  numbered script: maintenance/activities/activity_plan_notifications.sql.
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

/* The planned days of an object and activity the schedule leaves out until the next generation of
   their period: an activity row of the day deleted or moved to another day, a plan row added by hand to
   a day without plan rows (maintenance/activities/activity_plan_schedule.sql). */
CREATE TABLE SERWIS_DZIALANIA_POMINIETE (
    FK_SDP_MSZ                      INTEGER NOT NULL,
    FK_SDP_DZL                      INTEGER NOT NULL,
    DATA_PLANOWANA                  DATE NOT NULL,
    CONSTRAINT PK_SERWIS_DZIALANIA_POMINIETE PRIMARY KEY (FK_SDP_MSZ, FK_SDP_DZL, DATA_PLANOWANA)
);

ALTER TABLE SERWIS_DZIALANIA_POMINIETE
    ADD CONSTRAINT FK_SDP_MSZ FOREIGN KEY (FK_SDP_MSZ) REFERENCES MASZYNY (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_SDP_DZL FOREIGN KEY (FK_SDP_DZL) REFERENCES DZIALANIA (ID) ON DELETE CASCADE;

CREATE INDEX IX_SDP_DATA ON SERWIS_DZIALANIA_POMINIETE (DATA_PLANOWANA);
/* The plan by day, and by object, activity and day (the generation's period, the schedule's rows of
   the plan in V_SERWIS_DZIALANIA and its triggers' look-ups): one index with the day first serves both,
   so a generated plan row feeds one index less (the object alone has its key's index). And by key (the
   plan row's key made negative: a read of one schedule row by key does not read the plan). That one
   descending keeps the keys' own order, so a generated row goes at its end rather than before every
   key there (a third fewer pages written by a year's generation). */
CREATE INDEX IX_DPL_DATA_MSZ_DZL ON DZIALANIA_PLAN (DATA_PLANOWANA, FK_DPL_MSZ, FK_DPL_DZL);
CREATE DESCENDING INDEX IX_DPL_KLUCZ_SDZ ON DZIALANIA_PLAN COMPUTED BY (-ID);
CREATE INDEX IX_SDZ_MSZ_DZL_DATA ON SERWIS_DZIALANIA (FK_SDZ_MSZ, FK_SDZ_DZL, DATA_PLANOWANA);
CREATE INDEX IX_PWD_MSZ_DZL ON POWIADOMIENIA (FK_PWD_MSZ, FK_PWD_DZL);
CREATE INDEX IX_LWP_LCZ_DATA ON LICZNIKI_WPISY (FK_LWP_LCZ, DATA);

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Work-time settlement periods (ROZLICZENIA): a period DATA_OD..DATA_DO whose registered working
  time has been settled. Listed with the finance tables, whose records it shares; the settling
  procedures come with the settlement of employees' work.
*/

CREATE TABLE ROZLICZENIA (
    ID                              INTEGER NOT NULL,
    DATA_OD                         DATE,
    DATA_DO                         DATE,
    UWAGI                           VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ROZLICZENIA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_RZL_ID;
CREATE INDEX IX_ROZLICZENIA_DATA_OD ON ROZLICZENIA (DATA_OD);

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Units of notification periods: OKRESY_JEDNOSTKI. Its rows and the date function that moves
  a date by a number of units come with the maintained objects.
*/

CREATE TABLE OKRESY_JEDNOSTKI (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    CONSTRAINT PK_OKRESY_JEDNOSTKI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_OJD_ID;

COMMIT;

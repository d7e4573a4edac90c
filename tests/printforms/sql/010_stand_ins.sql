-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Stand-ins for objects of later subsystems that the prints read; remove each one here when
  db/main creates the real one:
    BANKI (finance data).
*/
CREATE TABLE BANKI (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    NAZWA                            VARCHAR(100)
);

COMMIT;

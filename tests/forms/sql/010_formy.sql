-- SPDX-License-Identifier: GPL-3.0-or-later
-- The table of the form tests: records with a required code, a name and a master key.

CREATE SEQUENCE G_T_FORMY_ID START WITH 100;

CREATE TABLE T_FORMY (
    ID      INTEGER NOT NULL PRIMARY KEY,
    KOD     VARCHAR(20),
    NAZWA   VARCHAR(60),
    FK_MSZ  INTEGER
);

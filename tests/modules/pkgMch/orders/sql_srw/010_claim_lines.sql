-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Stand-ins for the claim lines and the batch items, which belong to the sales and stock parts: an
  order from a claim line is tested over them.
*/

CREATE TABLE T_TST_REKLAMACJE_SPECYFIKACJA (
    ID                              INTEGER NOT NULL,
    FK_RSP_PDP                      INTEGER,
    CONSTRAINT PK_T_TST_REKLAMACJE_SPEC PRIMARY KEY (ID)
);

CREATE TABLE T_TST_PARTIE_DPZ (
    ID                              INTEGER NOT NULL,
    FK_PRT                          INTEGER,
    CONSTRAINT PK_T_TST_PARTIE_DPZ PRIMARY KEY (ID)
);

COMMIT;

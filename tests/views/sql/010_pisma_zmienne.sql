-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test fixture, to be removed: PISMA_ZMIENNE (letter variables) belongs to the CRM scripts; when
  they define it in db/main, this script goes. Only the columns the rich-text editor reads.
*/

CREATE TABLE PISMA_ZMIENNE (
    ID          INTEGER NOT NULL,
    NAZWA       VARCHAR(200) DEFAULT '' NOT NULL,
    WARTOSC     VARCHAR(2000) DEFAULT '' NOT NULL,
    FK_PZM_PSM  INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_PISMA_ZMIENNE PRIMARY KEY (ID)
);

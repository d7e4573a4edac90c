-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The VAT registers a document kind names in DOKUMENTY.FK_RVT (no value or 0: none). The finance
  module keeps the registers; the database brings none.
*/
CREATE TABLE REJESTRY_VAT (
    ID          INTEGER NOT NULL,
    KOD         VARCHAR(35) NOT NULL,
    KIERUNEK    INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_REJESTRY_VAT PRIMARY KEY (ID)
);

CREATE SEQUENCE G_RVT_ID;

COMMIT;

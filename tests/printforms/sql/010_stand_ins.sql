-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Stand-ins for objects of later subsystems that the prints read; remove each one here when
  db/main creates the real one:
    BANKI (finance data),
    V_DOKUMENTY_VAT (a document view; a table here, with the columns the prints read).
*/
CREATE TABLE BANKI (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    NAZWA                            VARCHAR(100)
);

CREATE TABLE V_DOKUMENTY_VAT (
    ID                               INTEGER,
    FK_DEW                           INTEGER,
    FK_SVT                           INTEGER,
    DOKUMENT                         INTEGER,
    SVT_KOD                          VARCHAR(7),
    WARTOSC_NETTO                    DOUBLE PRECISION,
    WARTOSC_VAT                      DOUBLE PRECISION,
    WARTOSC_BRUTTO                   DOUBLE PRECISION,
    WARTOSC_NETTO_WALUTA             DOUBLE PRECISION,
    WARTOSC_BRUTTO_WALUTA            DOUBLE PRECISION
);

COMMIT;

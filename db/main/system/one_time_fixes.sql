-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The program's one-time data fixes (POPRAWKI_JEDNORAZOWE): one row per fix that has run on this
  database, written in the transaction of the fix itself. A new database has nothing to fix, so
  it records the fixes as done.
*/
CREATE TABLE POPRAWKI_JEDNORAZOWE (
    KOD                              VARCHAR(35) NOT NULL,
    WYKONANO                         TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
    CONSTRAINT PK_POPRAWKI_JEDNORAZOWE PRIMARY KEY (KOD)
);

COMMIT;

INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES ('PRZEKODOWANIE_HASEL_SMTP');
INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES ('PLIKI_INI_ANALIZ');
INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES ('SZYFROWANIE_HASEL_SKLEPU_I_POMOCY');

COMMIT;

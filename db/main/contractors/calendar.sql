-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Calendar entries (KALENDARZ): one event of a user's calendar, optionally about a contractor
  and a contact person, optionally with a reminder (bit 4 of OPCJE set and DATA_PRZYPOMNIENIA
  the moment it falls due). An entry never ends before it starts. The edit window and the
  scheduler write neither TYP, STAN nor OPCJE on every path: all default to 0, as does the
  private flag. An entry stays when its contractor or contact person is deleted (without them).
  The main window counts the due reminders of its user every 120 seconds: the index on OPCJE
  and DATA_PRZYPOMNIENIA serves that condition (calendar_views.sql).
*/

CREATE TABLE KALENDARZ (
    ID                              INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    DATA_ROZPOCZECIA                TIMESTAMP,
    DATA_ZAKONCZENIA                TIMESTAMP,
    TYP                             INTEGER DEFAULT 0 NOT NULL,
    TEMAT                           VARCHAR(255),
    TRESC                           VARCHAR(255),
    OPCJE                           INTEGER DEFAULT 0 NOT NULL,
    STAN                            INTEGER DEFAULT 0 NOT NULL,
    LOKALIZACJA                     VARCHAR(100),
    DATA_PRZYPOMNIENIA              TIMESTAMP,
    KOLOR_ETYKIETY                  INTEGER,
    MINUTY_DO_PRZYPOMNIENIA         INTEGER,
    FK_KLN_UZT_WLASCICIEL           INTEGER,
    KLN_PRYWATNY                    INTEGER DEFAULT 0 NOT NULL,
    FK_KLN_KNT                      INTEGER,
    FK_KLN_OKN                      INTEGER,
    CONSTRAINT PK_KALENDARZ PRIMARY KEY (ID),
    CONSTRAINT CK_KALENDARZ_KONIEC CHECK (DATA_ZAKONCZENIA IS NULL OR DATA_ROZPOCZECIA IS NULL
                                          OR DATA_ZAKONCZENIA >= DATA_ROZPOCZECIA),
    CONSTRAINT FK_KLN_UZT_WLASCICIEL FOREIGN KEY (FK_KLN_UZT_WLASCICIEL) REFERENCES UZYTKOWNICY (ID),
    CONSTRAINT FK_KLN_KNT FOREIGN KEY (FK_KLN_KNT) REFERENCES KONTRAHENCI (ID) ON DELETE SET NULL,
    CONSTRAINT FK_KLN_OKN FOREIGN KEY (FK_KLN_OKN) REFERENCES OSOBY_KONTAKTOWE (ID) ON DELETE SET NULL
);

CREATE SEQUENCE G_KLN_ID;

CREATE INDEX IX_KALENDARZ_PRZYPOMNIENIE ON KALENDARZ (OPCJE, DATA_PRZYPOMNIENIA);

/* The next contact planned from an activity; NULL for none, emptied when the entry goes. */
ALTER TABLE AKTYWNOSC ADD CONSTRAINT FK_AKT_KLN FOREIGN KEY (FK_AKT_KLN) REFERENCES KALENDARZ (ID)
    ON DELETE SET NULL;

COMMIT;

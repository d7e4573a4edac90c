-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Activities with contact persons (AKTYWNOSC), created ahead of the activities' own subsystem for
  the contractor view that summarises them; the keys of FK_PRJ and FK_AKT_KLN (NULL for none)
  come with their tables (projects.sql, calendar.sql). The defaults let the activity
  logic's first insert give only the key, person, kind, user, NOWY and UZT_ID: the contact is dated
  at the insert, costs 0 and is outgoing (KIERUNEK -1).
*/

CREATE TABLE AKTYWNOSC (
    ID                      INTEGER NOT NULL,
    FK_OKN                  INTEGER NOT NULL,
    RODZAJ_KONTAKTU         VARCHAR(50) NOT NULL,
    FK_PRJ                  INTEGER,
    KOSZT                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA_KONTAKTU           DATE DEFAULT CURRENT_DATE NOT NULL,
    CZAS_KONTAKTU           TIME DEFAULT CURRENT_TIME NOT NULL,
    OPIS                    VARCHAR(500),
    UZT_ID                  INTEGER DEFAULT 0 NOT NULL,
    KIERUNEK                INTEGER DEFAULT -1 NOT NULL,
    FK_UZT                  INTEGER NOT NULL,
    SZANSE_SPRZEDAZY        NUMERIC(18,4),
    POZIOM_ZADOWOLENIA      NUMERIC(18,4),
    NOWY                    INTEGER DEFAULT 0 NOT NULL,
    FK_AKT_KLN              INTEGER,
    CONSTRAINT PK_AKTYWNOSC PRIMARY KEY (ID)
);

CREATE SEQUENCE G_AKT_ID;

/* The contractor view groups a contractor's activities through its contact persons. */
CREATE INDEX IX_AKTYWNOSC_FK_OKN ON AKTYWNOSC (FK_OKN);

COMMIT;

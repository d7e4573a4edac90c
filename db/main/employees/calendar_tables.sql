-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Working time: the days set for employees and piecework groups (KALENDARZ_DNI), the
  work-calendar templates (KALENDARZ_PRACY_SZABLONY) with their days (KALENDARZ_PRACY_SZCZEGOLY),
  the days off (DNI_WOLNE), leave (URLOPY) and absence reasons (POWODY_NIEOBECNOSCI).
  - KALENDARZ_DNI holds one row per day, employee and piecework group (an absent one read as 0):
    the day setting of the employee logic finds a day by those three and overwrites it.
  - A template day covers DZIEN to DZIEN_DO, both included; KOLOR_ZAZNACZANIA is the colour the
    calendar draws it in and its legend lists (255 unless the day dialog chose another).
  - Template days and leave rows are both events of the calendar view V_KND_PRC, which finds an
    event by its key alone: G_KSZ_ID gives odd keys and G_URP_ID even ones, so a key names one row.
  - An employee follows one template (PRACOWNICY.FK_PRC_KPS); a template deleted leaves its
    employees without one.
*/

CREATE TABLE POWODY_NIEOBECNOSCI (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(3) NOT NULL,
    OPIS                            VARCHAR(1000),
    CONSTRAINT PK_POWODY_NIEOBECNOSCI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_PBN_ID;

CREATE TABLE KALENDARZ_DNI (
    ID                              INTEGER NOT NULL,
    DZIEN                           DATE,
    FK_KDN_PRC                      INTEGER,
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    FK_KDN_PNB                      INTEGER,
    UWAGI                           VARCHAR(1000),
    GRUPA_AKORDOWA                  INTEGER DEFAULT 0 NOT NULL,
    FK_KDN_AGR                      INTEGER,
    CONSTRAINT PK_KALENDARZ_DNI PRIMARY KEY (ID),
    CONSTRAINT FK_KDN_PRC FOREIGN KEY (FK_KDN_PRC) REFERENCES PRACOWNICY (ID) ON DELETE CASCADE,
    CONSTRAINT FK_KDN_PNB FOREIGN KEY (FK_KDN_PNB) REFERENCES POWODY_NIEOBECNOSCI (ID),
    CONSTRAINT FK_KDN_AGR FOREIGN KEY (FK_KDN_AGR) REFERENCES AKORDY_GRUPY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_KDN_ID;
/* One row per day, employee and piecework group; an absent employee or group counts as 0. */
CREATE UNIQUE INDEX UX_KALENDARZ_DNI_DZIEN ON KALENDARZ_DNI
    COMPUTED BY (CAST(DZIEN AS VARCHAR(10)) || '/' || COALESCE(FK_KDN_PRC, 0) || '/' || COALESCE(FK_KDN_AGR, 0));
CREATE INDEX IX_KALENDARZ_DNI_DZIEN ON KALENDARZ_DNI (DZIEN);

CREATE TABLE KALENDARZ_PRACY_SZABLONY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    UWAGI                           VARCHAR(1000),
    DOMYSLNY                        INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_KALENDARZ_PRACY_SZABLONY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_KPS_ID;

CREATE TABLE KALENDARZ_PRACY_SZCZEGOLY (
    ID                              INTEGER NOT NULL,
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(1000),
    FK_KSZ_KPS                      INTEGER NOT NULL,
    DZIEN                           DATE,
    DZIEN_DO                        DATE,
    GODZINA_OD                      TIME,
    GODZINA_DO                      TIME,
    KOLOR_ZAZNACZANIA               INTEGER DEFAULT 255,
    CONSTRAINT PK_KALENDARZ_PRACY_SZCZEGOLY PRIMARY KEY (ID),
    CONSTRAINT FK_KSZ_KPS FOREIGN KEY (FK_KSZ_KPS) REFERENCES KALENDARZ_PRACY_SZABLONY (ID) ON DELETE CASCADE
);

/* Odd keys (1, 3, 5 ...): a template day never shares a key with a leave row. */
CREATE SEQUENCE G_KSZ_ID START WITH -1 INCREMENT BY 2;
CREATE INDEX IX_KSZ_DZIEN ON KALENDARZ_PRACY_SZCZEGOLY (FK_KSZ_KPS, DZIEN);

CREATE TABLE DNI_WOLNE (
    ID                              INTEGER NOT NULL,
    DZIEN                           DATE,
    ROK                             INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(1000),
    CONSTRAINT PK_DNI_WOLNE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_DWL_ID;
CREATE INDEX IX_DNI_WOLNE_DZIEN ON DNI_WOLNE (DZIEN);

CREATE TABLE URLOPY (
    ID                              INTEGER NOT NULL,
    FK_PRC                          INTEGER NOT NULL,
    DATA_OD                         DATE,
    DATA_DO                         DATE,
    ILOSC_DNI                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_URLOPY PRIMARY KEY (ID),
    CONSTRAINT FK_URP_PRC FOREIGN KEY (FK_PRC) REFERENCES PRACOWNICY (ID) ON DELETE CASCADE
);

/* Even keys (2, 4, 6 ...), beside the template days' odd ones. */
CREATE SEQUENCE G_URP_ID START WITH 0 INCREMENT BY 2;

ALTER TABLE PRACOWNICY
    ADD CONSTRAINT FK_PRC_KPS FOREIGN KEY (FK_PRC_KPS) REFERENCES KALENDARZ_PRACY_SZABLONY (ID) ON DELETE SET NULL;

COMMIT;

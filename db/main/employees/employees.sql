-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Employees and their groups: GRUPY_PRACOWNIKOW with the built-in unspecified group 1
  (GPC_NIEOKRESLONA) and PRACOWNICY with the built-in unspecified employee 1
  (PRC_NIEOKRESLONY). A new employee without a group joins group 1. NUMER_SERYJNY is the
  employee's identification-card number, empty when none is issued.
  KOD and NUMER_SERYJNY are unique over non-empty values: the program tests them by reads before
  the save, which two workstations can both pass, and the empty row that an add or a clone writes
  first must never collide with another.
*/

CREATE TABLE GRUPY_PRACOWNIKOW (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_GRUPY_PRACOWNIKOW PRIMARY KEY (ID)
);

CREATE SEQUENCE G_GPRC_ID;

ALTER SEQUENCE G_GPRC_ID RESTART WITH 1;

CREATE TABLE PRACOWNICY (
    ID                              INTEGER NOT NULL,
    FK_GPR                          INTEGER DEFAULT 1 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    IMIE                            VARCHAR(50),
    NAZWISKO                        VARCHAR(100),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    STAWKA                          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    NUMER_SERYJNY                   VARCHAR(50) DEFAULT '' NOT NULL,
    CZAS_PRACY                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    FK_PRC_GPD                      INTEGER,
    GODZINA_PRACY_OD                TIME,
    GODZINA_PRACY_DO                TIME,
    NR_DOWODU                       VARCHAR(50),
    PESEL                           VARCHAR(50),
    NIP                             VARCHAR(50),
    DATA_URODZENIA                  DATE,
    MIEJSCE_URODZENIA               VARCHAR(50),
    PLEC                            VARCHAR(50),
    KOD_POCZTOWY                    VARCHAR(10),
    MIEJSCOWOSC                     VARCHAR(50),
    ADRES                           VARCHAR(50),
    TEL                             VARCHAR(50),
    TEL_KOM                         VARCHAR(50),
    EMAIL                           VARCHAR(200),
    UWAGI                           VARCHAR(1000),
    DZIAL                           VARCHAR(100),
    SZCZEBEL_ORG                    VARCHAR(100),
    STANOWISKO                      VARCHAR(50),
    NR_KADROWY                      VARCHAR(50),
    RODZAJ_PRACY                    VARCHAR(50),
    UMOWA                           VARCHAR(50),
    DATA_ZAWARCIA_UMOWY             DATE,
    DATA_KONCA_UMOWY                DATE,
    DATA_ZWOLNIENIA                 DATE,
    DATA_BADANIA_LEK                DATE,
    DATA_NAST_BADANIA_LEK           DATE,
    DATA_SZKOLENIA                  DATE,
    DATA_NAST_SZKOLENIA             DATE,
    ILOSC_DNI_URLOPU                INTEGER,
    ILOSC_DNI_URL_ZALEGLY           INTEGER,
    FK_PRC_KPS                      INTEGER,
    FK_PRC_BNK                      INTEGER,
    NR_RACHUNKU                     VARCHAR(100),
    CONSTRAINT PK_PRACOWNICY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_PRC_ID;
CREATE INDEX IX_PRACOWNICY_FK_PRC_GPD ON PRACOWNICY (FK_PRC_GPD);
CREATE INDEX IX_PRACOWNICY_FK_PRC_BNK ON PRACOWNICY (FK_PRC_BNK);
CREATE INDEX IX_PRACOWNICY_KOD ON PRACOWNICY (KOD);
CREATE UNIQUE INDEX UX_PRACOWNICY_KOD ON PRACOWNICY COMPUTED BY (NULLIF(KOD, ''));
CREATE UNIQUE INDEX UX_PRACOWNICY_NUMER_SERYJNY ON PRACOWNICY COMPUTED BY (NULLIF(NUMER_SERYJNY, ''));

ALTER SEQUENCE G_PRC_ID RESTART WITH 1;

ALTER TABLE PRACOWNICY
    ADD CONSTRAINT FK_PRC_GPRC FOREIGN KEY (FK_GPR) REFERENCES GRUPY_PRACOWNIKOW (ID);

/* Keys of the maintenance tables (120-122) to employees. */
ALTER TABLE MASZYNY_PRACOWNICY
    ADD CONSTRAINT FK_MPR_PRC FOREIGN KEY (FK_MPR_PRC) REFERENCES PRACOWNICY (ID) ON DELETE CASCADE;
ALTER TABLE DOKUMENTY_MASZYNY
    ADD CONSTRAINT FK_DMS_PRC FOREIGN KEY (FK_DMS_PRC) REFERENCES PRACOWNICY (ID);
ALTER TABLE SERWIS
    ADD CONSTRAINT FK_SRW_PRC_PRZYJAL FOREIGN KEY (FK_SRW_PRC_PRZYJAL) REFERENCES PRACOWNICY (ID),
    ADD CONSTRAINT FK_SRW_PRC_ODEBRAL FOREIGN KEY (FK_SRW_PRC_ODEBRAL) REFERENCES PRACOWNICY (ID);
ALTER TABLE SERWIS_CZASY
    ADD CONSTRAINT FK_SCS_PRC FOREIGN KEY (FK_SCS_PRC) REFERENCES PRACOWNICY (ID);
ALTER TABLE SERWIS_PRACOWNICY
    ADD CONSTRAINT FK_SPC_PRC FOREIGN KEY (FK_SPC_PRC) REFERENCES PRACOWNICY (ID);
ALTER TABLE SERWIS_SZCZEGOLY
    ADD CONSTRAINT FK_SSZ_PRC FOREIGN KEY (FK_SSZ_PRC) REFERENCES PRACOWNICY (ID);
ALTER TABLE SERWIS_ZGLOSZENIA
    ADD CONSTRAINT FK_SZG_PRC FOREIGN KEY (FK_SZG_PRC) REFERENCES PRACOWNICY (ID);
ALTER TABLE DZIALANIA
    ADD CONSTRAINT FK_DZL_PRC FOREIGN KEY (FK_DZL_PRC) REFERENCES PRACOWNICY (ID);
/*
  The keys of a repair (154) to the employees who reported and took it and to the repairing firm
  (490): a repair saved with no employee or firm chosen (key 0) is refused; the unspecified
  employee and contractor are rows of their tables and pass.
*/
ALTER TABLE NAPRAWY
    ADD CONSTRAINT FK_NPR_PRC_ZGLASZAJACY FOREIGN KEY (FK_PRC_ZGLASZAJACY) REFERENCES PRACOWNICY (ID),
    ADD CONSTRAINT FK_NPR_PRC_PRZYJMUJACY FOREIGN KEY (FK_PRC_PRZYJMUJACY) REFERENCES PRACOWNICY (ID),
    ADD CONSTRAINT FK_NPR_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID);

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD, OPIS, SYSTEMOWY, UZT_ID)
VALUES (1, 'NIEOKREŚLONA', 'Grupa nieokreślona', 1, 0);
INSERT INTO PRACOWNICY (ID, FK_GPR, KOD, IMIE, NAZWISKO, SYSTEMOWY, UZT_ID)
VALUES (1, 1, 'NIEOKREŚLONY', '', 'Pracownik nieokreślony', 1, 0);

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Transport: vehicle types and vehicles, routes with their ordered stops, waybills with their loaded
  units, delivery list, drivers and issue-document links, the documents carried on a
  waybill, shipping methods, shipments and their documents.
  - A waybill's and a route's KOD may be NULL while the row is being created inside its add
    transaction (two workstations can create at once); every confirmed save carries a code. A
    waybill starts in planning (STATUS 1), new (NOWY 1), unnumbered (NUMER -1, numbered at the save).
  - Columns holding 0 for "none" carry no key: FK_TTS, FK_PRC_KIEROWCA_DOMYSLNY, FK_LPRSP_DPZ,
    FK_LPRSP_ZPRPZ. A delivery-list line's contractor stores the undetermined contractor
    rather than 0, but nothing here requires its row (the logic fills it).
  - A waybill's dependent rows go with it; a line's issue-item link goes with the line and with the
    document item it names (deleting an issue document frees its lines); stops go with their route;
    shipment links with either side; the documents of a waybill with either side.
  - Built-in rows: route 1 "not applicable" (STALE_SYSTEMOWE.TRS_ND, KONTRAHENCI.FK_TRS's default),
    vehicle type 1 (the type waybills offer), shipping methods 1 and 2, the waybill kind "LPR".
*/

CREATE TABLE TYP_TABORU_SAMOCHODOWEGO (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35),
    OPIS                            VARCHAR(200),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TYP_TABORU_SAMOCHODOWEGO PRIMARY KEY (ID),
    CONSTRAINT UQ_TTS_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_TTS_ID;

CREATE TABLE TABOR_SAMOCHODOWY (
    ID                              INTEGER NOT NULL,
    FK_TTS                          INTEGER DEFAULT 0 NOT NULL,
    FK_PRC_KIEROWCA_DOMYSLNY        INTEGER DEFAULT 0 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(200),
    NUMER_REJESTRACYJNY             VARCHAR(20),
    LADOWNOSC                       NUMERIC(18,4) DEFAULT 0 NOT NULL,
    POJEMNOSC                       NUMERIC(18,4) DEFAULT 0 NOT NULL,
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TABOR_SAMOCHODOWY PRIMARY KEY (ID),
    CONSTRAINT UQ_TSM_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_TSM_ID;
CREATE INDEX IX_TSM_FK_TTS ON TABOR_SAMOCHODOWY (FK_TTS);
CREATE INDEX IX_TSM_FK_PRC_KIEROWCA ON TABOR_SAMOCHODOWY (FK_PRC_KIEROWCA_DOMYSLNY);

CREATE TABLE TRASY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35),
    OPIS                            VARCHAR(200),
    CZAS_PODROZY_DNI                INTEGER DEFAULT 1 NOT NULL,
    CZAS_PODROZY_GODZINY            INTEGER DEFAULT 0 NOT NULL,
    CZAS_PODROZY_MINUTY             INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    RD_DLUGOSC                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TRASY PRIMARY KEY (ID),
    CONSTRAINT UQ_TRS_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_TRS_ID;

CREATE TABLE TRASY_POZYCJE (
    ID                              INTEGER NOT NULL,
    FK_MJS                          INTEGER NOT NULL,
    FK_TRS                          INTEGER NOT NULL,
    ODLEGLOSC_OD_POPRZEDNIKA        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KOLEJNOSC                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TRASY_POZYCJE PRIMARY KEY (ID),
    CONSTRAINT FK_TPZ_TRS FOREIGN KEY (FK_TRS) REFERENCES TRASY (ID) ON DELETE CASCADE,
    CONSTRAINT FK_TPZ_MJS FOREIGN KEY (FK_MJS) REFERENCES MIEJSCOWOSCI (ID)
);

CREATE SEQUENCE G_TPZ_ID;

CREATE TABLE LISTY_PRZEWOZOWE_EWIDENCJA (
    ID                              INTEGER NOT NULL,
    FK_DKM                          INTEGER NOT NULL,
    FK_TSM                          INTEGER NOT NULL,
    FK_TRS                          INTEGER NOT NULL,
    DATA_WYSTAWIENIA                DATE DEFAULT CURRENT_DATE,
    NUMER                           INTEGER DEFAULT -1 NOT NULL,
    SERIA                           VARCHAR(35),
    KOD                             VARCHAR(35),
    DATA_WYJAZDU                    DATE,
    GODZINA_WYJAZDU                 TIME,
    DATA_POWROTU                    DATE,
    GODZINA_POWROTU                 TIME,
    PLANOWANA_DATA_POWROTU          DATE,
    PLANOWANA_GODZINA_POWROTU       TIME,
    STATUS                          INTEGER DEFAULT 1 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(500),
    FK_MGZ                          INTEGER NOT NULL,
    UWAGI_POWROT                    VARCHAR(500),
    PLANOWANA_DATA_WYJAZDU          DATE,
    PLANOWANA_GODZINA_WYJAZDU       TIME,
    UWAGI_WYJAZD                    VARCHAR(500),
    NUMER_WEWNETRZNY                VARCHAR(35),
    NOWY                            INTEGER DEFAULT 1 NOT NULL,
    CONSTRAINT PK_LISTY_PRZEWOZOWE_EWIDENCJA PRIMARY KEY (ID),
    CONSTRAINT UQ_LPE_KOD UNIQUE (KOD),
    CONSTRAINT FK_LPE_DKM FOREIGN KEY (FK_DKM) REFERENCES DOKUMENTY (ID),
    CONSTRAINT FK_LPE_TSM FOREIGN KEY (FK_TSM) REFERENCES TABOR_SAMOCHODOWY (ID),
    CONSTRAINT FK_LPE_TRS FOREIGN KEY (FK_TRS) REFERENCES TRASY (ID),
    CONSTRAINT FK_LPE_MGZ FOREIGN KEY (FK_MGZ) REFERENCES MAGAZYNY (ID)
);

CREATE SEQUENCE G_LPE_ID;

CREATE TABLE LISTY_PRZEWOZOWE_POZYCJE (
    ID                              INTEGER NOT NULL,
    FK_LPE                          INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    FK_NSR                          INTEGER,
    -- An item entered by hand names its product and quantity; a unit's item takes its product and 1.
    FK_PRD                          INTEGER,
    ILOSC                           NUMERIC(18,4) DEFAULT 1 NOT NULL,
    CONSTRAINT PK_LISTY_PRZEWOZOWE_POZYCJE PRIMARY KEY (ID),
    CONSTRAINT UQ_LPP_FK_NSR UNIQUE (FK_NSR),
    CONSTRAINT FK_LPP_LPE FOREIGN KEY (FK_LPE) REFERENCES LISTY_PRZEWOZOWE_EWIDENCJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_LPP_NSR FOREIGN KEY (FK_NSR) REFERENCES NUMERY_SERYJNE (ID),
    CONSTRAINT FK_LPP_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID)
);

CREATE SEQUENCE G_LPP_ID;

CREATE TABLE LISTY_PRZEWOZOWE_SPECYFIKACJA (
    ID                              INTEGER NOT NULL,
    FK_LPRSP_LPE                    INTEGER NOT NULL,
    FK_LPRSP_PRD                    INTEGER NOT NULL,
    FK_LPRSP_PRT                    INTEGER,
    FK_LPRSP_DPZ                    INTEGER DEFAULT 0,
    FK_LPRSP_KNT                    INTEGER,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(500),
    FK_LPRSP_ADR                    INTEGER,
    FK_LPRSP_ZPRPZ                  INTEGER DEFAULT 0,
    CONSTRAINT PK_LISTY_PRZEWOZOWE_SPECYFIK PRIMARY KEY (ID),
    CONSTRAINT FK_LPRSP_LPE FOREIGN KEY (FK_LPRSP_LPE) REFERENCES LISTY_PRZEWOZOWE_EWIDENCJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_LPRSP_PRD FOREIGN KEY (FK_LPRSP_PRD) REFERENCES PRODUKTY (ID),
    CONSTRAINT FK_LPRSP_PRT FOREIGN KEY (FK_LPRSP_PRT) REFERENCES PARTIE (ID),
    CONSTRAINT FK_LPRSP_ADR FOREIGN KEY (FK_LPRSP_ADR) REFERENCES ADRESY (ID)
);

CREATE SEQUENCE G_LPRSP_ID;
CREATE INDEX IX_LPRSP_FK_DPZ ON LISTY_PRZEWOZOWE_SPECYFIKACJA (FK_LPRSP_DPZ);
CREATE INDEX IX_LPRSP_FK_KNT ON LISTY_PRZEWOZOWE_SPECYFIKACJA (FK_LPRSP_KNT);
CREATE INDEX IX_LPRSP_FK_ZPRPZ ON LISTY_PRZEWOZOWE_SPECYFIKACJA (FK_LPRSP_ZPRPZ);

CREATE TABLE LPE_2_PRC (
    ID                              INTEGER NOT NULL,
    FK_LPE                          INTEGER NOT NULL,
    FK_PRC                          INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_LPE_2_PRC PRIMARY KEY (ID),
    CONSTRAINT UQ_LPE2PRC_PARA UNIQUE (FK_LPE, FK_PRC),
    CONSTRAINT FK_LPE2PRC_LPE FOREIGN KEY (FK_LPE) REFERENCES LISTY_PRZEWOZOWE_EWIDENCJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_LPE2PRC_PRC FOREIGN KEY (FK_PRC) REFERENCES PRACOWNICY (ID)
);

CREATE SEQUENCE G_LPE2PRC_ID;

CREATE TABLE LPRSP_2_DPZ (
    ID                              INTEGER NOT NULL,
    FK_L2D_LPRSP                    INTEGER NOT NULL,
    FK_L2D_DPZ                      INTEGER NOT NULL,
    CONSTRAINT PK_LPRSP_2_DPZ PRIMARY KEY (ID),
    CONSTRAINT UQ_L2D_LPRSP UNIQUE (FK_L2D_LPRSP),
    CONSTRAINT UQ_L2D_DPZ UNIQUE (FK_L2D_DPZ),
    CONSTRAINT FK_L2D_LPRSP FOREIGN KEY (FK_L2D_LPRSP) REFERENCES LISTY_PRZEWOZOWE_SPECYFIKACJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_L2D_DPZ FOREIGN KEY (FK_L2D_DPZ) REFERENCES DOKUMENTY_POZYCJE (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_L2D_ID;

CREATE TABLE DOKUMENTY_TRANSPORT (
    ID                              INTEGER NOT NULL,
    FK_LPREW                        INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    CONSTRAINT PK_DOKUMENTY_TRANSPORT PRIMARY KEY (ID),
    CONSTRAINT UQ_DTR_PARA UNIQUE (FK_LPREW, FK_DEW),
    CONSTRAINT FK_DTR_LPE FOREIGN KEY (FK_LPREW) REFERENCES LISTY_PRZEWOZOWE_EWIDENCJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_DTR_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_DTR_ID;

CREATE TABLE SPOSOBY_WYSYLKI (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    CONSTRAINT PK_SPOSOBY_WYSYLKI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_SWS_ID;

CREATE TABLE PRZESYLKI (
    ID                              INTEGER NOT NULL,
    NUMER                           VARCHAR(50),
    DATA                            DATE,
    FK_SWS                          INTEGER,
    FK_KNT                          INTEGER NOT NULL,
    MASA                            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    PRIORYTET                       INTEGER DEFAULT 0 NOT NULL,
    KWOTA_POBRANIA                  NUMERIC(18,2) DEFAULT 0 NOT NULL,
    ADRESAT_NAZWA                   VARCHAR(200),
    ADRESAT_NAZWA2                  VARCHAR(200),
    ADRESAT_ULICA                   VARCHAR(100),
    ADRESAT_KODP                    VARCHAR(10),
    ADRESAT_MIASTO                  VARCHAR(50),
    ADRESAT_TELEFON                 VARCHAR(50),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(500),
    CONSTRAINT PK_PRZESYLKI PRIMARY KEY (ID),
    CONSTRAINT FK_PRZ_SWS FOREIGN KEY (FK_SWS) REFERENCES SPOSOBY_WYSYLKI (ID),
    CONSTRAINT FK_PRZ_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID)
);

CREATE SEQUENCE G_PRZ_ID;

CREATE TABLE PRZ_2_DEW (
    ID                              INTEGER NOT NULL,
    FK_PRZ                          INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_PRZ_2_DEW PRIMARY KEY (ID),
    CONSTRAINT FK_PRZ2DEW_PRZ FOREIGN KEY (FK_PRZ) REFERENCES PRZESYLKI (ID) ON DELETE CASCADE,
    CONSTRAINT FK_PRZ2DEW_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_PRZ2DEW_ID;

/* The document's route code, kept by trigger (transport/states.sql), so the transport lists sort
   by route through an index, ties by the key. */
ALTER TABLE DOKUMENTY_EWIDENCJA ADD RD_TRS_KOD VARCHAR(35);
CREATE INDEX IX_DEW_RD_TRS_KOD ON DOKUMENTY_EWIDENCJA (RD_TRS_KOD, ID);

/* That code in upper case on each of the document's lines ('' when it names no route), kept by
   trigger (transport/states.sql), so a list of lines sorted by route reads its first rows through an
   index in either direction, ties by the key, instead of sorting every line. */
ALTER TABLE DOKUMENTY_POZYCJE ADD RD_TRS_KOD_SORT VARCHAR(35) DEFAULT '' NOT NULL;
CREATE INDEX IX_DPZ_TRS_KOD_SORT ON DOKUMENTY_POZYCJE (RD_TRS_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_DPZ_TRS_KOD_SORT_DESC ON DOKUMENTY_POZYCJE (RD_TRS_KOD_SORT, ID);

/* A waybill's lines and loaded lines and the status the register derives from them (STATUS2),
   kept by triggers (transport/states.sql), so the register filters and sorts by STATUS2 through
   an index instead of counting every waybill's lines. */
ALTER TABLE LISTY_PRZEWOZOWE_EWIDENCJA ADD RD_ILOSC_POZYCJI INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE LISTY_PRZEWOZOWE_EWIDENCJA ADD RD_ILOSC_ZALADOWANYCH INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE LISTY_PRZEWOZOWE_EWIDENCJA ADD RD_STATUS2 INTEGER DEFAULT 1 NOT NULL;
CREATE INDEX IX_LPE_RD_STATUS2 ON LISTY_PRZEWOZOWE_EWIDENCJA (RD_STATUS2, ID);

COMMIT;

/* Built-in rows; the generators continue after them. */
INSERT INTO TRASY (ID, KOD, OPIS, CZAS_PODROZY_DNI, RD_DLUGOSC) VALUES (1, 'ND', 'Nie dotyczy', 0, 0);
ALTER SEQUENCE G_TRS_ID RESTART WITH 1;

INSERT INTO TYP_TABORU_SAMOCHODOWEGO (ID, KOD, OPIS, SYSTEMOWY) VALUES (1, 'SAMOCHÓD', 'Samochód dostawczy', 1);
ALTER SEQUENCE G_TTS_ID RESTART WITH 1;

INSERT INTO SPOSOBY_WYSYLKI (ID, NAZWA) VALUES (1, 'Paczka');
INSERT INTO SPOSOBY_WYSYLKI (ID, NAZWA) VALUES (2, 'Paczka za pobraniem');
ALTER SEQUENCE G_SWS_ID RESTART WITH 2;

/* The waybills' kind, numbered automatically like the other built-in kinds. */
INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, FORMAT, AUTONUMEROWANIE,
        SYSTEMOWY)
VALUES (NEXT VALUE FOR G_DKM_ID, 'LPR', 'LPR', 'List przewozowy', 8, 0, 1, 6, '%S %N/%G/%R', 1, 1);

COMMIT;

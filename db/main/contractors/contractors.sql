-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Contractors: KONTRAHENCI with the built-in unspecified contractor 1 (KNT_NIEOKRESLONY) and
  the own company 2 (KNT_FIRMA, FIRMA = 1). A contractor created by a lookup gives little
  more than its code: the payment method, price list, warehouse and route start at the
  built-in records 1 that STALE_SYSTEMOWE names (SZP_GOTOWKA, CNN_PODSTAWOWY, MGZ_GLOWNY,
  TRS_ND). The keys of those columns wait for their tables' scripts, except the warehouse.
*/

CREATE TABLE KONTRAHENCI (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    NAZWA2                          VARCHAR(100),
    KOD_POCZTOWY                    VARCHAR(10),
    MIASTO                          VARCHAR(50),
    ADRES                           VARCHAR(50),
    KRAJ                            VARCHAR(50),
    WOJEWODZTWO                     VARCHAR(20),
    REGION                          VARCHAR(20),
    TEL                             VARCHAR(50),
    FAX                             VARCHAR(50),
    EMAIL                           VARCHAR(100),
    URL                             VARCHAR(100),
    GRUPA                           VARCHAR(20),
    NIP_KRAJ                        VARCHAR(3),
    NIP                             VARCHAR(20),
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    VAT                             INTEGER DEFAULT 0 NOT NULL,
    EXPORT                          INTEGER DEFAULT 0 NOT NULL,
    REGON                           VARCHAR(20),
    PESEL                           VARCHAR(50),
    PRZEDSTAWICIEL                  VARCHAR(50),
    PRZEDSTAWICIEL_TEL              VARCHAR(50),
    FK_SZP                          INTEGER DEFAULT 1 NOT NULL,
    TERMIN_ZAPLATY                  INTEGER DEFAULT 0 NOT NULL,
    MAX_KREDYT                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    FK_CNN                          INTEGER DEFAULT 1 NOT NULL,
    RABAT                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    TERMIN_REALIZACJI_ZAMOWIEN      INTEGER DEFAULT 0 NOT NULL,
    FK_MGZ_                         INTEGER DEFAULT 1 NOT NULL,
    UWAGI                           VARCHAR(8190),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    FIRMA                           INTEGER DEFAULT 0 NOT NULL,
    FIRMA_FK_MGZ_                   INTEGER DEFAULT 0 NOT NULL,
    NOWY                            INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    DOPUSZCZALNA_ZWLOKA             INTEGER DEFAULT 0 NOT NULL,
    KRAJ_STATUS                     INTEGER DEFAULT 0 NOT NULL,
    INTERNET                        INTEGER DEFAULT 0 NOT NULL,
    HASLO                           VARCHAR(255),
    ODBIORCA                        INTEGER DEFAULT 0 NOT NULL,
    DOSTAWCA                        INTEGER DEFAULT 0 NOT NULL,
    FK_TRS                          INTEGER DEFAULT 1 NOT NULL,
    LOGIN                           VARCHAR(100),
    DEALER                          VARCHAR(10),
    VYN_KOLOR                       INTEGER,
    FK_UZT                          INTEGER,
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    ILOSC_KOPII_DOKUMENTOW          INTEGER DEFAULT 0 NOT NULL,
    KONTO_WN                        VARCHAR(35),
    KONTO_MA                        VARCHAR(35),
    GRUPA_KAPITALOWA                INTEGER DEFAULT 0 NOT NULL,
    KNT_EXPORT                      INTEGER DEFAULT 0 NOT NULL,
    UZT_NAZWA                       VARCHAR(100),
    TYLKO_PRZYDZIELONY_ASORTYMENT   INTEGER DEFAULT 0 NOT NULL,
    RD_NAZWA_SORT                   VARCHAR(100),
    CONSTRAINT PK_KONTRAHENCI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_KNT_ID;
CREATE INDEX IX_KONTRAHENCI_FK_SZP ON KONTRAHENCI (FK_SZP);
CREATE INDEX IX_KONTRAHENCI_FK_CNN ON KONTRAHENCI (FK_CNN);
CREATE INDEX IX_KONTRAHENCI_FK_TRS ON KONTRAHENCI (FK_TRS);
CREATE INDEX IX_KONTRAHENCI_FK_UZT ON KONTRAHENCI (FK_UZT);
/* The contractor list reads the contractors in code order. */
CREATE INDEX IX_KONTRAHENCI_KOD ON KONTRAHENCI (KOD);
/* The name's sort order, ties by the key, in both directions (T_KONTRAHENCI_BIU_NAZWA_SORT). */
CREATE INDEX IX_KONTRAHENCI_NAZWA_SORT ON KONTRAHENCI (RD_NAZWA_SORT, ID);
CREATE DESCENDING INDEX IX_KONTRAHENCI_NAZWA_SORT_DESC ON KONTRAHENCI (RD_NAZWA_SORT, ID);

ALTER SEQUENCE G_KNT_ID RESTART WITH 2;

ALTER TABLE KONTRAHENCI
    ADD CONSTRAINT FK_KNT_MGZ FOREIGN KEY (FK_MGZ_) REFERENCES MAGAZYNY (ID);

/* Keys of the maintenance tables (120-122) to contractors. */
ALTER TABLE MASZYNY
    ADD CONSTRAINT FK_MSZ_KNT_PRODUCENT FOREIGN KEY (FK_KNT_PRODUCENT) REFERENCES KONTRAHENCI (ID),
    ADD CONSTRAINT FK_MSZ_KNT_SERWISANT FOREIGN KEY (FK_MSZ_KNT_SERWISANT) REFERENCES KONTRAHENCI (ID),
    ADD CONSTRAINT FK_MSZ_KNT_SPRZEDAWCA FOREIGN KEY (FK_MSZ_KNT_SPRZEDAWCA) REFERENCES KONTRAHENCI (ID),
    ADD CONSTRAINT FK_MSZ_KNT_WLASCICIEL FOREIGN KEY (FK_MSZ_KNT_WLASCICIEL) REFERENCES KONTRAHENCI (ID);
ALTER TABLE DOKUMENTY_MASZYNY
    ADD CONSTRAINT FK_DMS_KNT FOREIGN KEY (FK_DMS_KNT) REFERENCES KONTRAHENCI (ID);
ALTER TABLE SERWIS
    ADD CONSTRAINT FK_SRW_KNT FOREIGN KEY (FK_SRW_KNT) REFERENCES KONTRAHENCI (ID);
ALTER TABLE DZIALANIA
    ADD CONSTRAINT FK_DZL_KNT FOREIGN KEY (FK_DZL_KNT) REFERENCES KONTRAHENCI (ID);
ALTER TABLE LICZNIKI_WPISY
    ADD CONSTRAINT FK_LWP_KNT FOREIGN KEY (FK_LWP_KNT) REFERENCES KONTRAHENCI (ID);

/*
  RD_NAZWA_SORT holds the name in upper case: the contractors list sorted by the name on the server
  orders by it and the key (UPPER(NAZWA), ID), which its indexes give without sorting every
  contractor. Always computed: a value a caller writes is replaced.
*/
SET TERM ^ ;
CREATE TRIGGER T_KONTRAHENCI_BIU_NAZWA_SORT FOR KONTRAHENCI BEFORE INSERT OR UPDATE POSITION 13 AS
BEGIN
    NEW.RD_NAZWA_SORT = UPPER(NEW.NAZWA);
END^
SET TERM ; ^

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA,
        ILOSC_KOPII_DOKUMENTOW, UZT_ID)
VALUES (1, 'NIEOKREŚLONY', 'Kontrahent nieokreślony', 1, 0, 0, 1, 1, 1, 0);
/* The firm is a Polish one: its country starts the contractor form's list of countries. */
INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA,
        ILOSC_KOPII_DOKUMENTOW, UZT_ID, KRAJ)
VALUES (2, 'FIRMA', 'Nasza firma', 1, 1, 1, 0, 0, 1, 0, 'Polska');

COMMIT;

/* The supplier of a product (214), whose built-in product names the unspecified contractor. */
ALTER TABLE PRODUKTY
    ADD CONSTRAINT FK_PRD_KNT_DOSTAWCA FOREIGN KEY (FK_KNT_DOSTAWCA) REFERENCES KONTRAHENCI (ID);

COMMIT;

/*
  Products at their recipients (219): the recipient's key (the views are in v219).
*/
ALTER TABLE PRODUKTY_ODBIORCY
    ADD CONSTRAINT FK_POD_KNT FOREIGN KEY (FK_POD_KNT) REFERENCES KONTRAHENCI (ID) ON DELETE CASCADE;

COMMIT;

/* The supplier chosen with an imported receipt line's product (316). */
ALTER TABLE PRZYCHODY_BUFOR_IMPORT
    ADD CONSTRAINT FK_PBFIMP_KNT FOREIGN KEY (FK_KNT_DOSTAWCA) REFERENCES KONTRAHENCI (ID) ON DELETE SET NULL;

COMMIT;

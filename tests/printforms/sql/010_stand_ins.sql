-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Stand-ins for objects of later subsystems that the prints read; remove each one here when
  db/main creates the real one:
    BANKI, RACHUNKI_BANKOWE (finance data),
    V_DEW_WYDRUK, V_DOKUMENTY_VAT (document views; tables here, with the columns the prints read).
*/
CREATE TABLE BANKI (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    NAZWA                            VARCHAR(100)
);

CREATE TABLE RACHUNKI_BANKOWE (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    FK_BNK                           INTEGER,
    NR_RACHUNKU                      VARCHAR(100),
    RODZAJ                           INTEGER,
    WYDRUK                           INTEGER
);

CREATE TABLE V_DEW_WYDRUK (
    ID                               INTEGER,
    NIP_KRAJ                         VARCHAR(3),
    DKM_NAZWA                        VARCHAR(100),
    DEW_KOD                          VARCHAR(35),
    DEW_SERIA                        VARCHAR(6),
    DEW_DATA_WYSTAWIENIA             DATE,
    DEW_DATA_EWIDENCJI               DATE,
    DEW_DOKUMENT_KOD                 VARCHAR(50),
    DEW_DOKUMENT_DATA_WYSTAWIENIA    DATE,
    DEW_DOKUMENT_DATA_WPLYWU         DATE,
    DKM_KONTRAHENT_NAZWA             VARCHAR(35),
    DEW_KNT_KOD                      VARCHAR(35),
    DEW_KNT_NAZWA                    VARCHAR(100),
    DEW_KNT_NAZWA2                   VARCHAR(100),
    DEW_KNT_KODP                     VARCHAR(10),
    DEW_KNT_MIASTO                   VARCHAR(50),
    DEW_KNT_ULICA                    VARCHAR(50),
    DEW_KNT_NIP                      VARCHAR(24),
    KNT_WOJEWODZTWO                  VARCHAR(50),
    KNT_KRAJ                         VARCHAR(50),
    KNT_REGION                       VARCHAR(50),
    KNT_TEL                          VARCHAR(50),
    KNT_FAX                          VARCHAR(50),
    KNT_KONTO_WN                     VARCHAR(10),
    KNT_KONTO_MA                     VARCHAR(10),
    KNT_NALEZNOSCI                   DOUBLE PRECISION,
    KNT_NALEZNOSCI_PO_TERMINIE       DOUBLE PRECISION,
    KNT_SALDO                        DOUBLE PRECISION,
    DKM_KONTRAHENT2_NAZWA            VARCHAR(35),
    DEW_KNT2_KOD                     VARCHAR(35),
    DEW_KNT2_NAZWA                   VARCHAR(100),
    DEW_KNT2_NAZWA2                  VARCHAR(100),
    DEW_KNT2_KODP                    VARCHAR(10),
    DEW_KNT2_MIASTO                  VARCHAR(50),
    DEW_KNT2_ULICA                   VARCHAR(50),
    DEW_KNT2_NIP                     VARCHAR(24),
    KNT2_WOJEWODZTWO                 VARCHAR(50),
    KNT2_KRAJ                        VARCHAR(50),
    KNT2_REGION                      VARCHAR(50),
    KNT2_TEL                         VARCHAR(50),
    KNT2_FAX                         VARCHAR(50),
    KNT2_KONTO_WN                    VARCHAR(10),
    KNT2_KONTO_MA                    VARCHAR(10),
    KNT2_NALEZNOSCI                  DOUBLE PRECISION,
    KNT2_NALEZNOSCI_PO_TERMINIE      DOUBLE PRECISION,
    KNT2_SALDO                       DOUBLE PRECISION,
    DEW_TERMIN_ZAPLATY               DATE,
    DEW_TYDZIEN_PRODUKCYJNY          SMALLINT,
    DEW_ZALICZKA                     DOUBLE PRECISION,
    DEW_WARTOSC_CENY_ZAKUPU          DOUBLE PRECISION,
    DEW_WARTOSC_NETTO_WALUTA         DOUBLE PRECISION,
    DEW_WARTOSC_VAT_WALUTA           DOUBLE PRECISION,
    DEW_RD_WARTOSC                   DOUBLE PRECISION,
    DEW_WARTOSC_NETTO                DOUBLE PRECISION,
    DEW_WARTOSC_VAT                  DOUBLE PRECISION,
    DEW_WARTOSC_BRUTTO               DOUBLE PRECISION,
    POZOSTALO_DO_ZAPLATY             DOUBLE PRECISION,
    DEW_UWAGI                        VARCHAR(500),
    SZP_KOD                          VARCHAR(35),
    MGZ_KOD                          VARCHAR(35),
    MGZ_SYGNATURA                    VARCHAR(3),
    CNN_KOD                          VARCHAR(35),
    CNN_BRUTTO                       INTEGER,
    WLT_KOD                          VARCHAR(3),
    DEW_KWL_KURS                     DOUBLE PRECISION,
    DEW_KWL_Z_DNIA                   DATE,
    DEW_KWL_NUMER_TABELI             VARCHAR(50),
    DEW_UZT_NAZWA                    VARCHAR(100),
    KNT_DOSTAWA_NAZWA                VARCHAR(100),
    KNT_DOSTAWA_NAZWA2               VARCHAR(100),
    KNT_DOSTAWA_KOD_POCZTOWY         VARCHAR(10),
    KNT_DOSTAWA_MIASTO               VARCHAR(50),
    KNT_DOSTAWA_ADRES                VARCHAR(50),
    KNT_DOSTAWA_KRAJ                 VARCHAR(50),
    KNT_DOSTAWA_TEL                  VARCHAR(50)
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

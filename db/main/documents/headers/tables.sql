-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Document tables: the party roles (DOKUMENTY_PODMIOTY), the groups of kinds (DOKUMENTY_GRUPY),
  the kinds (DOKUMENTY), the headers (DOKUMENTY_EWIDENCJA), their lines (DOKUMENTY_POZYCJE), the
  duplicates, cut pieces, document and line links and the scratch tree of issued documents.

  Keys: the kinds, groups, parties, headers, lines, duplicates and links draw theirs from the
  generators G_<code>_ID. A line link, a cut piece or a tree node inserted without ID takes the
  next value of its generator (the database writes those rows, or the caller leaves ID out).
  A line link without ILOSC_ZRODLO covers its ILOSC on the source side too.

  Foreign keys only where a row must exist: lines, links, duplicates and cut pieces to their headers and
  lines (deleted with them), kinds to their group, parties and correction kind, lines to their product;
  headers to warehouse, currency and first contractor and lines to their VAT rate in
  documents/headers/header_item_triggers.sql (those tables come later). 0 stands for "none" in FK_DPZ_,
  FK_DPZ_ZAMOWIENIE_, FK_DPZ_ZRODLO_, FK_RAR_, FK_KNT2_, FK_DEW_ZRODLO_, FK_DEW_KORYGOWANY_,
  FK_MGZ_DOCELOWY_, FK_TRS, FK_SZP and FK_TKR, which have an index and no key.

  Kinds: SYGNATURA is unique (two kinds with one signature would number their documents alike); a kind
  saved with an empty KOD takes its SYGNATURA; RD_DKM_KIERUNEK is KIERUNEK. The header and line
  triggers, which read currencies, users and VAT rates, are in documents/headers/header_item_triggers.sql.

  Amounts: F_DPZ_KWOTY gives the RD__ amounts of a line from its quantity in its unit, its price
  per unit, discount, price basis, VAT rate and exchange rate. The line buffers use it too, so a
  buffer row and its item carry the same amounts:
    net line:   net = round(quantity x price after discount, 2), the price after discount in
                whole grosze as printed: price + round(price x discount / 100, 2) (F_DPZ_CENA_RABAT),
                VAT = round(net x rate / 100, 2), gross = net + VAT
    gross line: as the fiscal printer reckons it, so that a receipt's total is the printer's:
                gross = round(round(quantity x price, 2) x (1 + round(discount, 2) / 100), 2),
                VAT = round(gross x rate / (100 + rate), 2), net = gross - VAT
  the base-currency amounts the same with the price x the rate; halves away from zero.
*/

CREATE TABLE DOKUMENTY_PODMIOTY (
    ID           INTEGER NOT NULL,
    KOD          VARCHAR(35) NOT NULL,
    SYSTEMOWY    INTEGER DEFAULT 0 NOT NULL,
    UZT_ID       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_PODMIOTY PRIMARY KEY (ID),
    CONSTRAINT UQ_DOKUMENTY_PODMIOTY_KOD UNIQUE (KOD)
);

CREATE TABLE DOKUMENTY_GRUPY (
    ID                INTEGER NOT NULL,
    NAZWA             VARCHAR(100),
    ODWROTNIE         SMALLINT DEFAULT 0 NOT NULL,
    FK_DGR_DPD1       INTEGER,
    FK_DGR_DPD2       INTEGER,
    PODMIOT_NAZWA1    VARCHAR(35),
    PODMIOT_NAZWA2    VARCHAR(35),
    UWAGI             VARCHAR(500),
    UZT_ID            INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_GRUPY PRIMARY KEY (ID)
);

CREATE TABLE DOKUMENTY (
    ID                               INTEGER NOT NULL,
    KOD                              VARCHAR(35) NOT NULL,
    SYGNATURA                        VARCHAR(35) NOT NULL,
    NAZWA                            VARCHAR(100),
    GRUPA                            INTEGER DEFAULT 0 NOT NULL,
    RODZAJ                           INTEGER DEFAULT 0 NOT NULL,
    TRYB_ROZCHODU                    INTEGER DEFAULT 0 NOT NULL,
    AKTUALIZACJA_CEN_ZAKUPU          INTEGER DEFAULT 0 NOT NULL,
    FORMAT                           VARCHAR(100) DEFAULT '%S %N/%G/%R' NOT NULL,
    NUMERACJA                        INTEGER DEFAULT 0 NOT NULL,
    SERIA_DOMYSLNA                   VARCHAR(6),
    NUMERACJA_SERII_ODDZIELNA        INTEGER DEFAULT 0 NOT NULL,
    NUMERACJA_MAGAZYNOW_ODDZIELNA    INTEGER DEFAULT 0 NOT NULL,
    AUTONUMEROWANIE                  INTEGER DEFAULT 0 NOT NULL,
    NUMER_POCZATKOWY                 INTEGER DEFAULT 1 NOT NULL,
    SEPARATOR                        VARCHAR(5) DEFAULT '/' NOT NULL,
    KONTRAHENT_NAJPIERW              INTEGER DEFAULT 0 NOT NULL,
    DOKUMENT_OBCY_NAZWA              VARCHAR(35),
    ROZRACHUNKI                      INTEGER DEFAULT 0 NOT NULL,
    VAT                              INTEGER DEFAULT 0 NOT NULL,
    MAGAZYN                          INTEGER DEFAULT 0 NOT NULL,
    KOREKTA                          INTEGER DEFAULT 0 NOT NULL,
    MATERIAL_POWIERZONY              INTEGER DEFAULT 0 NOT NULL,
    DOKUMENT_WALUTOWY                INTEGER DEFAULT 0 NOT NULL,
    DOKUMENT_REZERWUJACY             INTEGER DEFAULT 0 NOT NULL,
    REZERWACJA_CZESCIOWA             INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                        INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_KIERUNEK                  INTEGER DEFAULT 1 NOT NULL,
    CENY_SPRZEDAZY                   INTEGER DEFAULT 1 NOT NULL,
    PRN_ORYGINAL_KOPIA               INTEGER DEFAULT 0 NOT NULL,
    PRN_DATA2_POLE                   VARCHAR(35),
    PRN_DATA2_TYTUL                  VARCHAR(100),
    PRN_PODPIS                       INTEGER DEFAULT 0 NOT NULL,
    PRN_PODPIS_TEXT                  VARCHAR(500),
    PRN_DRUKUJ_ORYGINAL_KOPIE        INTEGER DEFAULT 0 NOT NULL,
    PRN_SLOWNIE_DO_ZAPLATY           INTEGER DEFAULT 0 NOT NULL,
    PRN_DO_ZAPLATY_TEXT              VARCHAR(500),
    PRN_PODSUMOWANIE                 INTEGER DEFAULT 0 NOT NULL,
    PRN_PODSUMOWANIE_TEXT            VARCHAR(500),
    BRUDNOPIS                        INTEGER DEFAULT 0 NOT NULL,
    TERMIN_REALIZACJI_NAZWA          VARCHAR(100),
    TERMIN_REALIZACJI                INTEGER DEFAULT 0 NOT NULL,
    PRN_KASJER                       VARCHAR(100),
    FINANSE                          INTEGER DEFAULT 0 NOT NULL,
    CENY_ZEROWE                      INTEGER DEFAULT 0 NOT NULL,
    TRANSPORT                        INTEGER DEFAULT 0 NOT NULL,
    PRN_FIRMA_NAZWA                  VARCHAR(200),
    TYDZIEN_PRODUKCYJNY              INTEGER DEFAULT 0 NOT NULL,
    DOKUMENT_OBCY_STATUS             INTEGER DEFAULT 0 NOT NULL,
    KOREKTA_ILOSCI                   INTEGER DEFAULT 0 NOT NULL,
    KOREKTA_WARTOSCI                 INTEGER DEFAULT 0 NOT NULL,
    KOREKTA_VAT                      INTEGER DEFAULT 0 NOT NULL,
    REZERWACJA_AUTOMATYCZNA          INTEGER DEFAULT 0 NOT NULL,
    PRN_FIRMA_TYTUL                  VARCHAR(100),
    TYLKO_AUTOMAT                    INTEGER DEFAULT 0 NOT NULL,
    RAPORT_HANDLOWY                  INTEGER DEFAULT 0 NOT NULL,
    NIEOBROTOWY                      INTEGER DEFAULT 0 NOT NULL,
    KIERUNEK                         INTEGER DEFAULT 1 NOT NULL,
    FK_RVT                           INTEGER,
    FK_DPD                           INTEGER,
    FK_DPD2                          INTEGER,
    PODMIOT_STATUS                   INTEGER DEFAULT 0 NOT NULL,
    CZAS_TRWANIA_REZERWACJI          INTEGER,
    DKM_KSIEGOWOSC                   VARCHAR(35),
    FK_DKM_DGR                       INTEGER NOT NULL,
    KOREKTA_ILOSCI_PLUS              INTEGER DEFAULT 0 NOT NULL,
    FK_DKM_DKM                       INTEGER,
    DOKUMENT_KSIEGOWY                INTEGER DEFAULT 0 NOT NULL,
    -- The kind's texts and settings of its document print (the page header, report summary, page
    -- footer, logo, each shown when its status is 1, and the barcode setting), as the print reads them.
    NAGLOWEK_WYDRUKU                 VARCHAR(500),
    NAGLOWEK_WYDRUKU_STATUS          INTEGER DEFAULT 0 NOT NULL,
    STOPKA_WYDRUKU                   VARCHAR(500),
    STOPKA_WYDRUKU_STATUS            INTEGER DEFAULT 0 NOT NULL,
    STOPKA_STRONY                    VARCHAR(500),
    STOPKA_STRONY_STATUS             INTEGER DEFAULT 0 NOT NULL,
    LOGO                             VARCHAR(100),
    LOGO_STATUS                      INTEGER DEFAULT 0 NOT NULL,
    PRN_KOD_KRESKOWY_DOKUMENTU       VARCHAR(35),
    CONSTRAINT PK_DOKUMENTY PRIMARY KEY (ID),
    CONSTRAINT UQ_DOKUMENTY_KOD UNIQUE (KOD),
    CONSTRAINT UQ_DOKUMENTY_SYGNATURA UNIQUE (SYGNATURA)
);

CREATE TABLE DOKUMENTY_EWIDENCJA (
    ID                             INTEGER NOT NULL,
    FK_MGZ                         INTEGER NOT NULL,
    FK_DKM                         INTEGER NOT NULL,
    FK_KNT                         INTEGER NOT NULL,
    FK_KNT2_                       INTEGER DEFAULT 0 NOT NULL,
    FK_CNN_                        INTEGER,
    FK_DEW_ZRODLO_                 INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_KIERUNEK                INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_GRUPA                   INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_REZERWUJACY             INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_REZERWACJA_CZESCIOWA    INTEGER DEFAULT 0 NOT NULL,
    DKM_REZERWACJA_AUTOMATYCZNA    INTEGER DEFAULT 0 NOT NULL,
    DKM_AKTUALIZACJA_CEN_ZAKUPU    INTEGER DEFAULT 0 NOT NULL,
    DATA_WYSTAWIENIA               DATE NOT NULL,
    DATA_EWIDENCJI                 DATE,
    NUMER                          INTEGER DEFAULT 0 NOT NULL,
    SERIA                          VARCHAR(6),
    KOD                            VARCHAR(35) NOT NULL,
    FK_WLT                         INTEGER NOT NULL,
    FK_TKR                         INTEGER DEFAULT 0 NOT NULL,
    KWL_KURS                       NUMERIC(18,4) NOT NULL,
    KWL_Z_DNIA                     DATE,
    STATUS                         INTEGER DEFAULT 0 NOT NULL,
    DOKUMENT_KOD                   VARCHAR(50),
    DOKUMENT_DATA_WYSTAWIENIA      DATE,
    DOKUMENT_DATA_WPLYWU           DATE,
    FK_SZP                         INTEGER DEFAULT 0 NOT NULL,
    KOSZTY_ZAKUPU                  NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ZALICZKA                       NUMERIC(18,4) DEFAULT 0 NOT NULL,
    TERMIN_ZAPLATY                 DATE NOT NULL,
    FK_DEW_KORYGOWANY_             INTEGER DEFAULT 0 NOT NULL,
    UWAGI                          VARCHAR(500),
    FK_MGZ_DOCELOWY_               INTEGER DEFAULT 0 NOT NULL,
    EDYCJA                         INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                      INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                         INTEGER DEFAULT 0 NOT NULL,
    RD_WARTOSC                     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KNT_KOD                        VARCHAR(35),
    KNT_NAZWA                      VARCHAR(100),
    KNT_NAZWA2                     VARCHAR(100),
    KNT_ULICA                      VARCHAR(100),
    KNT_KODP                       VARCHAR(10),
    KNT_MIASTO                     VARCHAR(50),
    KNT_NIP_KRAJ                   VARCHAR(3),
    KNT_NIP                        VARCHAR(50),
    KNT2_KOD                       VARCHAR(35),
    KNT2_NAZWA                     VARCHAR(100),
    KNT2_NAZWA2                    VARCHAR(100),
    KNT2_ULICA                     VARCHAR(100),
    KNT2_KODP                      VARCHAR(10),
    KNT2_MIASTO                    VARCHAR(50),
    KNT2_NIP_KRAJ                  VARCHAR(3),
    KNT2_NIP                       VARCHAR(50),
    TERMIN_REALIZACJI              DATE,
    CENY_ZEROWE                    INTEGER DEFAULT 0 NOT NULL,
    FK_TRS                         INTEGER DEFAULT 0 NOT NULL,
    STATUS_WYDRUKU                 INTEGER DEFAULT 0 NOT NULL,
    RD_WARTOSC_WALUTA_SYSTEMOWA    NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_STATUS_TRANSPORTU           INTEGER DEFAULT 0 NOT NULL,
    TYDZIEN                        INTEGER DEFAULT 0 NOT NULL,
    VAT                            INTEGER DEFAULT 0 NOT NULL,
    KOREKTA                        INTEGER DEFAULT 0 NOT NULL,
    TYTUL_KOREKTY                  VARCHAR(500),
    FISKALIZACJA                   INTEGER DEFAULT 0 NOT NULL,
    ZAKSIEGOWANY                   INTEGER DEFAULT 0 NOT NULL,
    TRANSAKCJA_TROJSTRONNA         INTEGER DEFAULT 0 NOT NULL,
    KOD_TRANSAKCJI                 INTEGER DEFAULT 0 NOT NULL,
    DATA_WYWOZU                    DATE,
    KRAJ_WYSYLKI                   VARCHAR(3),
    KURS_EURO                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    NIP_KRAJ                       VARCHAR(3),
    FK_KSJ                         INTEGER,
    WYSLANY                        INTEGER DEFAULT 0 NOT NULL,
    KWL_NUMER_TABELI               VARCHAR(50),
    DEW_CENY_BRUTTO                INTEGER DEFAULT 0 NOT NULL,
    FK_ETK                         INTEGER,
    TERMIN_REZERWACJI              DATE,
    ZWERYFIKOWANO                  INTEGER DEFAULT 0 NOT NULL,
    DKM_NAZWA                      VARCHAR(100),
    UZT_NAZWA                      VARCHAR(100),
    DPD_KOD                        VARCHAR(35),
    DPD2_KOD                       VARCHAR(35),
    WLT_KOD                        VARCHAR(35),
    DATA_ZWROTU                    DATE,
    DEW_EXPORT                     INTEGER DEFAULT 0 NOT NULL,
    FK_DEW_ADR                     INTEGER,
    PODMIOTY_ODWROTNIE             INTEGER DEFAULT 0 NOT NULL,
    DEW_KOLEKTOR_STATUS            INTEGER DEFAULT 0 NOT NULL,
    DEW_STATUS                     VARCHAR(3) NOT NULL,
    FK_DEW_PRC                     INTEGER,
    DEW_ZRODLO                     VARCHAR(35) NOT NULL,
    DEW_DATA_ZATWIERDZENIA         TIMESTAMP,
    CONSTRAINT PK_DOKUMENTY_EWIDENCJA PRIMARY KEY (ID),
    CONSTRAINT UQ_DOKUMENTY_EWIDENCJA_KOD UNIQUE (KOD)
);

CREATE TABLE DOKUMENTY_POZYCJE (
    ID                                 INTEGER NOT NULL,
    FK_DEW                             INTEGER NOT NULL,
    FK_PRD                             INTEGER NOT NULL,
    RD_FK_MGZ                          INTEGER DEFAULT 0 NOT NULL,
    FK_RAR_                            INTEGER DEFAULT 0 NOT NULL,
    FK_DPZ_                            INTEGER DEFAULT 0 NOT NULL,
    FK_DPZ_ZAMOWIENIE_                 INTEGER DEFAULT 0 NOT NULL,
    FK_DPZ_ZRODLO_                     INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_KIERUNEK                    INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_GRUPA                       INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_AKTUALIZACJA_CEN_ZAKUPU     INTEGER DEFAULT 0 NOT NULL,
    RD_STATUS                          SMALLINT DEFAULT 0 NOT NULL,
    FK_SVT                             INTEGER NOT NULL,
    JM_BAZOWA_KOD                      VARCHAR(35) DEFAULT '' NOT NULL,
    JM_KOD                             VARCHAR(35) DEFAULT '' NOT NULL,
    ILOSC_ZRODLO                       NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_PIERWOTNA                    NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_PIERWOTNA_JM                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC                              DOUBLE PRECISION DEFAULT 0 NOT NULL,
    ILOSC_JM                           DOUBLE PRECISION DEFAULT 0 NOT NULL,
    ILOSC_ZAMOWIONA                    NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_W_REZERWACJACH               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_REZERWACJA                      SMALLINT DEFAULT 0 NOT NULL,
    RD_REZERWACJA_CZESCIOWA            SMALLINT DEFAULT 0 NOT NULL,
    RD_REZERWACJA_AUTOMATYCZNA         SMALLINT DEFAULT 0 NOT NULL,
    RD_ILOSC_ZREALIZOWANA              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_PRZYJETO                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CENA_ZAKUPU                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    TERMIN_WAZNOSCI                    DATE,
    CENA_BRUTTO                        INTEGER DEFAULT 0 NOT NULL,
    CENA_WALUTA                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RABAT                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_DATA_EWIDENCJI                  DATE,
    RD_SVT_KOD                         VARCHAR(35) DEFAULT '' NOT NULL,
    RD_SVT_WARTOSC                     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_SVT_GRUPA                       VARCHAR(1),
    RD_KWL_KURS                        NUMERIC(18,4) DEFAULT 1 NOT NULL,
    RD_RABAT_OD_SUMY                   INTEGER DEFAULT 0 NOT NULL,
    RD__CENA_WALUTA_SYSTEMOWA          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD__CENA_WALUTA_RABAT              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD__CENA_WALUTA_SYSTEMOWA_RABAT    NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD__WN_WALUTA                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD__WN_WALUTA_SYSTEMOWA            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD__WV                             NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD__WB                             NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_STATUS_REZERWACJI               SMALLINT DEFAULT 0 NOT NULL,
    MATERIAL_POWIERZONY                INTEGER DEFAULT 0 NOT NULL,
    PRD_KOD                            VARCHAR(35) NOT NULL,
    PRD_NAZWA                          VARCHAR(200),
    PRD_KOD_U_DOSTAWCY                 VARCHAR(50),
    UZT_ID                             INTEGER DEFAULT 0 NOT NULL,
    JM_PRZELICZNIK_LICZNIK             NUMERIC(18,4) DEFAULT 1 NOT NULL,
    JM_PRZELICZNIK_MIANOWNIK           NUMERIC(18,4) DEFAULT 1 NOT NULL,
    DATA_ZAPOTRZEBOWANIA               DATE,
    RD__CENA_NETTO                     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    POWIAZANY                          INTEGER DEFAULT 0 NOT NULL,
    FK_PRD_BAZOWY                      INTEGER DEFAULT 0 NOT NULL,
    PRD_OPIS                           VARCHAR(1000),
    LP                                 INTEGER NOT NULL,
    KOREKTA                            INTEGER DEFAULT 0 NOT NULL,
    VAT                                INTEGER DEFAULT 0 NOT NULL,
    ILOSC_DO_KOREKTY                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_DO_KOREKTY_JM                NUMERIC(18,4) DEFAULT 0 NOT NULL,
    FK_NSR                             INTEGER DEFAULT 0 NOT NULL,
    RD__WB_WALUTA                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KAUCJA                             INTEGER DEFAULT 0 NOT NULL,
    WYLACZ_REZERWACJE_AUTOMATYCZNE     INTEGER DEFAULT 0 NOT NULL,
    CENA_WALUTA_JM_BAZOWA              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    STATUS_REALIZACJI                  INTEGER DEFAULT 0 NOT NULL,
    DPZ_CENA_ZAKUPU_KONCOWA            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    FK_DPZ_MSZ                         INTEGER,
    FK_DPZ_SRW                         INTEGER,
    TERMIN_REALIZACJI                  DATE,
    ZRODLO_CENY                        VARCHAR(35) DEFAULT '' NOT NULL,
    CONSTRAINT PK_DOKUMENTY_POZYCJE PRIMARY KEY (ID)
);

CREATE TABLE DOKUMENTY_DUPLIKATY (
    ID                  INTEGER NOT NULL,
    FK_DEW              INTEGER NOT NULL,
    DATA_WYSTAWIENIA    DATE NOT NULL,
    UZT_ID              INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_DUPLIKATY PRIMARY KEY (ID)
);

CREATE TABLE DOKUMENTY_FORMATKI (
    ID                            INTEGER NOT NULL,
    FK_DPZ                        INTEGER NOT NULL,
    RD_FK_DEW                     INTEGER DEFAULT 0 NOT NULL,
    FK_AJM                        INTEGER NOT NULL,
    FK_WMR                        INTEGER NOT NULL,
    WYSOKOSC_JM                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_WYSOKOSC                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    SZEROKOSC_JM                  NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_SZEROKOSC                  NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC                         NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_ZAMOWIONA               INTEGER DEFAULT 0 NOT NULL,
    RD_ILOSC_JM                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_DKM_KIERUNEK               INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_GRUPA                  INTEGER DEFAULT 0 NOT NULL,
    RD_DKM_STATUS                 INTEGER DEFAULT 0 NOT NULL,
    RD_REZERWACJA_AUTOMATYCZNA    INTEGER DEFAULT 0 NOT NULL,
    RD_REZERWACJA_CZESCIOWA       INTEGER DEFAULT 0 NOT NULL,
    REZERWACJA_PRZYBLIZONA        INTEGER DEFAULT 0 NOT NULL,
    RD_ILOSC_SZT_DO_REZERWACJI    INTEGER DEFAULT 0 NOT NULL,
    RD_ILOSC_SZT_ZAREZERWOWANA    INTEGER DEFAULT 0 NOT NULL,
    RD_WYDANO                     INTEGER DEFAULT 0 NOT NULL,
    RD_WYMIAR_TYPOWY              INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_FORMATKI PRIMARY KEY (ID)
);

CREATE TABLE DOKUMENTY_POWIAZANIA (
    ID                   INTEGER NOT NULL,
    FK_DEW               INTEGER NOT NULL,
    FK_DEW_POWIAZANY     INTEGER NOT NULL,
    RODZAJ_POWIAZANIA    INTEGER DEFAULT 0 NOT NULL,
    UZT_ID               INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_POWIAZANIA PRIMARY KEY (ID)
);

CREATE TABLE DOKUMENTY_POZYCJE_POWIAZANIA (
    ID                  INTEGER NOT NULL,
    FK_DPZ_ZRODLO       INTEGER NOT NULL,
    FK_DPZ_POWIAZANY    INTEGER NOT NULL,
    TYP_POWIAZANIA      INTEGER DEFAULT 0 NOT NULL,
    ILOSC_ZRODLO        NUMERIC(18,4) NOT NULL,
    ILOSC               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DOKUMENTY_POZYCJE_POWIAZANIA PRIMARY KEY (ID)
);

CREATE TABLE DRZEWO_DOKUMENTOW_TEMP (
    ID                   INTEGER NOT NULL,
    FK_DDK_PRT           INTEGER NOT NULL,
    FK_DDK_DEW           INTEGER NOT NULL,
    FK_DDK_DEW_RODZIC    INTEGER,
    DDK_STATUS           VARCHAR(35) NOT NULL,
    DDK_OPIS             VARCHAR(1000),
    FK_DDK_LGW           INTEGER,
    FK_DDK_DDK           INTEGER,
    FK_DDK_PDPZ          INTEGER,
    DDK_ILOSC            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_DRZEWO_DOKUMENTOW_TEMP PRIMARY KEY (ID)
);

CREATE SEQUENCE G_DPD_ID;
CREATE SEQUENCE G_DGR_ID;
CREATE SEQUENCE G_DKM_ID;
CREATE SEQUENCE G_DEW_ID;
CREATE SEQUENCE G_DPZ_ID;
CREATE SEQUENCE G_DDP_ID;
CREATE SEQUENCE G_DFR2_ID;
CREATE SEQUENCE G_DPW_ID;
CREATE SEQUENCE G_DPZPW_ID;
CREATE SEQUENCE G_DDK_ID;

ALTER TABLE DOKUMENTY_GRUPY
    ADD CONSTRAINT FK_DGR_DPD1 FOREIGN KEY (FK_DGR_DPD1) REFERENCES DOKUMENTY_PODMIOTY (ID),
    ADD CONSTRAINT FK_DGR_DPD2 FOREIGN KEY (FK_DGR_DPD2) REFERENCES DOKUMENTY_PODMIOTY (ID);
ALTER TABLE DOKUMENTY
    ADD CONSTRAINT FK_DKM_DGR FOREIGN KEY (FK_DKM_DGR) REFERENCES DOKUMENTY_GRUPY (ID),
    ADD CONSTRAINT FK_DKM_DPD FOREIGN KEY (FK_DPD) REFERENCES DOKUMENTY_PODMIOTY (ID),
    ADD CONSTRAINT FK_DKM_DPD2 FOREIGN KEY (FK_DPD2) REFERENCES DOKUMENTY_PODMIOTY (ID),
    ADD CONSTRAINT FK_DKM_DKM FOREIGN KEY (FK_DKM_DKM) REFERENCES DOKUMENTY (ID);
ALTER TABLE DOKUMENTY_EWIDENCJA
    ADD CONSTRAINT FK_DEW_DKM FOREIGN KEY (FK_DKM) REFERENCES DOKUMENTY (ID);
ALTER TABLE DOKUMENTY_POZYCJE
    ADD CONSTRAINT FK_DPZ_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_DPZ_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID);
ALTER TABLE DOKUMENTY_DUPLIKATY
    ADD CONSTRAINT FK_DDP_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE;
ALTER TABLE DOKUMENTY_FORMATKI
    ADD CONSTRAINT FK_DFR2_DPZ FOREIGN KEY (FK_DPZ) REFERENCES DOKUMENTY_POZYCJE (ID) ON DELETE CASCADE;
ALTER TABLE DOKUMENTY_POWIAZANIA
    ADD CONSTRAINT FK_DPW_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_DPW_DEW_POWIAZANY FOREIGN KEY (FK_DEW_POWIAZANY) REFERENCES DOKUMENTY_EWIDENCJA (ID)
        ON DELETE CASCADE;
ALTER TABLE DOKUMENTY_POZYCJE_POWIAZANIA
    ADD CONSTRAINT FK_DPZPW_DPZ_ZRODLO FOREIGN KEY (FK_DPZ_ZRODLO) REFERENCES DOKUMENTY_POZYCJE (ID)
        ON DELETE CASCADE,
    ADD CONSTRAINT FK_DPZPW_DPZ_POWIAZANY FOREIGN KEY (FK_DPZ_POWIAZANY) REFERENCES DOKUMENTY_POZYCJE (ID)
        ON DELETE CASCADE;

/* The FK_ columns without a key (0 or NULL for none, or a table of a later part). */
CREATE INDEX IX_DOKUMENTY_FK_RVT ON DOKUMENTY (FK_RVT);
CREATE INDEX IX_DEW_FK_KNT2_ ON DOKUMENTY_EWIDENCJA (FK_KNT2_);
CREATE INDEX IX_DEW_FK_CNN_ ON DOKUMENTY_EWIDENCJA (FK_CNN_);
CREATE INDEX IX_DEW_FK_DEW_ZRODLO_ ON DOKUMENTY_EWIDENCJA (FK_DEW_ZRODLO_);
CREATE INDEX IX_DEW_FK_TKR ON DOKUMENTY_EWIDENCJA (FK_TKR);
CREATE INDEX IX_DEW_FK_SZP ON DOKUMENTY_EWIDENCJA (FK_SZP);
CREATE INDEX IX_DEW_FK_DEW_KORYGOWANY_ ON DOKUMENTY_EWIDENCJA (FK_DEW_KORYGOWANY_);
CREATE INDEX IX_DEW_FK_MGZ_DOCELOWY_ ON DOKUMENTY_EWIDENCJA (FK_MGZ_DOCELOWY_);
CREATE INDEX IX_DEW_FK_TRS ON DOKUMENTY_EWIDENCJA (FK_TRS);
CREATE INDEX IX_DEW_FK_KSJ ON DOKUMENTY_EWIDENCJA (FK_KSJ);
CREATE INDEX IX_DEW_FK_ETK ON DOKUMENTY_EWIDENCJA (FK_ETK);
CREATE INDEX IX_DEW_FK_DEW_ADR ON DOKUMENTY_EWIDENCJA (FK_DEW_ADR);
CREATE INDEX IX_DEW_FK_DEW_PRC ON DOKUMENTY_EWIDENCJA (FK_DEW_PRC);
CREATE INDEX IX_DEW_FK_DKM_DATA_WYSTAWIENIA ON DOKUMENTY_EWIDENCJA (FK_DKM, DATA_WYSTAWIENIA);
/* The next number of a kind (F_DKM_NUMER_NASTEPNY) walks its highest numbers first. */
CREATE DESCENDING INDEX IX_DEW_FK_DKM_NUMER ON DOKUMENTY_EWIDENCJA (FK_DKM, NUMER);
/* The save's checks of a code and of an outside number compare them in upper case. */
CREATE INDEX IX_DEW_KOD ON DOKUMENTY_EWIDENCJA COMPUTED BY (UPPER(KOD));
CREATE INDEX IX_DEW_DOKUMENT_KOD ON DOKUMENTY_EWIDENCJA COMPUTED BY (UPPER(DOKUMENT_KOD));
CREATE INDEX IX_DPZ_FK_RAR_ ON DOKUMENTY_POZYCJE (FK_RAR_);
CREATE INDEX IX_DPZ_FK_DPZ_ ON DOKUMENTY_POZYCJE (FK_DPZ_);
CREATE INDEX IX_DPZ_FK_DPZ_ZAMOWIENIE_ ON DOKUMENTY_POZYCJE (FK_DPZ_ZAMOWIENIE_);
CREATE INDEX IX_DPZ_FK_DPZ_ZRODLO_ ON DOKUMENTY_POZYCJE (FK_DPZ_ZRODLO_);
CREATE INDEX IX_DPZ_FK_PRD_BAZOWY ON DOKUMENTY_POZYCJE (FK_PRD_BAZOWY);
CREATE INDEX IX_DPZ_FK_NSR ON DOKUMENTY_POZYCJE (FK_NSR);
CREATE INDEX IX_DPZ_FK_DPZ_MSZ ON DOKUMENTY_POZYCJE (FK_DPZ_MSZ);
CREATE INDEX IX_DPZ_FK_DPZ_SRW ON DOKUMENTY_POZYCJE (FK_DPZ_SRW);
/* The next LP of a document: the highest by this index. */
CREATE DESCENDING INDEX IX_DPZ_FK_DEW_LP ON DOKUMENTY_POZYCJE (FK_DEW, LP);
CREATE INDEX IX_DFR2_RD_FK_DEW ON DOKUMENTY_FORMATKI (RD_FK_DEW);
CREATE INDEX IX_DFR2_FK_AJM ON DOKUMENTY_FORMATKI (FK_AJM);
CREATE INDEX IX_DFR2_FK_WMR ON DOKUMENTY_FORMATKI (FK_WMR);
CREATE INDEX IX_DDK_FK_DDK_PRT ON DRZEWO_DOKUMENTOW_TEMP (FK_DDK_PRT);
CREATE INDEX IX_DDK_FK_DDK_DEW ON DRZEWO_DOKUMENTOW_TEMP (FK_DDK_DEW);
CREATE INDEX IX_DDK_FK_DDK_DEW_RODZIC ON DRZEWO_DOKUMENTOW_TEMP (FK_DDK_DEW_RODZIC);
CREATE INDEX IX_DDK_FK_DDK_LGW ON DRZEWO_DOKUMENTOW_TEMP (FK_DDK_LGW);
CREATE INDEX IX_DDK_FK_DDK_DDK ON DRZEWO_DOKUMENTOW_TEMP (FK_DDK_DDK);
CREATE INDEX IX_DDK_FK_DDK_PDPZ ON DRZEWO_DOKUMENTOW_TEMP (FK_DDK_PDPZ);

COMMIT;

SET TERM ^ ;

/*
  The unit price after discount of a net line, as the line editor shows it and the document prints
  it: PI_CENA changed by round(PI_CENA x PI_RABAT / 100, 2), halves away from zero.
*/
CREATE FUNCTION F_DPZ_CENA_RABAT (PI_CENA NUMERIC(18,4), PI_RABAT NUMERIC(18,4))
    RETURNS NUMERIC(18,4)
AS
BEGIN
    RETURN COALESCE(PI_CENA, 0) + ROUND(COALESCE(PI_CENA, 0) * COALESCE(PI_RABAT, 0) / 100, 2);
END^

/*
  One amount of a line by the rule in this script's header: PI_CZESC 0 net, 1 VAT, 2 gross, for
  PI_ILOSC units at PI_CENA per unit changed by PI_RABAT per cent, at PI_STAWKA per cent VAT;
  PI_BRUTTO 1 when the price includes VAT; PI_KURS 1 for the document's currency, else its rate.
*/
CREATE FUNCTION F_DPZ_KWOTA (PI_ILOSC DOUBLE PRECISION, PI_CENA NUMERIC(18,4), PI_RABAT NUMERIC(18,4),
        PI_STAWKA NUMERIC(18,4), PI_BRUTTO INTEGER, PI_KURS NUMERIC(18,4), PI_CZESC SMALLINT)
    RETURNS NUMERIC(18,2)
AS
    DECLARE WARTOSC NUMERIC(18,2);
    DECLARE VAT NUMERIC(18,2);
    DECLARE GROSZE BIGINT;
BEGIN
    /* The product in floating point, fixed to 6 decimals before the rounding to whole grosze. */
    IF (COALESCE(PI_BRUTTO, 0) = 1) THEN
    BEGIN
        /* The printer's steps in whole grosze: the line's value, then its discount of p hundredths of a
           per cent, halves away from zero. */
        WARTOSC = ROUND(CAST(COALESCE(PI_ILOSC, 0) * COALESCE(PI_CENA, 0) * COALESCE(PI_KURS, 1) AS NUMERIC(18,6)), 2);
        GROSZE = CAST(WARTOSC * 100 AS BIGINT) * (10000 + CAST(ROUND(COALESCE(PI_RABAT, 0), 2) * 100 AS BIGINT));
        WARTOSC = SIGN(GROSZE) * ((ABS(GROSZE) + 5000) / 10000) / 100.00;
        VAT = ROUND(CAST(CAST(WARTOSC AS DOUBLE PRECISION) * COALESCE(PI_STAWKA, 0)
                         / (100 + COALESCE(PI_STAWKA, 0)) AS NUMERIC(18,6)), 2);
        RETURN CASE PI_CZESC WHEN 0 THEN WARTOSC - VAT WHEN 1 THEN VAT ELSE WARTOSC END;
    END
    WARTOSC = ROUND(CAST(COALESCE(PI_ILOSC, 0) * F_DPZ_CENA_RABAT(PI_CENA, PI_RABAT) * COALESCE(PI_KURS, 1)
                         AS NUMERIC(18,6)), 2);
    VAT = ROUND(WARTOSC * COALESCE(PI_STAWKA, 0) / 100, 2);
    RETURN CASE PI_CZESC WHEN 0 THEN WARTOSC WHEN 1 THEN VAT ELSE WARTOSC + VAT END;
END^

/*
  One amount of an advance (the line of an advance invoice, whose CENA_WALUTA is its gross advance
  PI_BRUTTO in the document's currency): PI_CZESC 0 net, 1 VAT, 2 gross, at PI_STAWKA per cent VAT;
  net round(gross x 100 / (100 + rate), 2), VAT the difference; PI_KURS 1 for the document's
  currency, else its rate: net and gross each converted and rounded to the grosz, VAT the difference.
*/
CREATE FUNCTION F_DPZ_ZALICZKA (PI_BRUTTO NUMERIC(18,4), PI_STAWKA NUMERIC(18,4), PI_KURS NUMERIC(18,4),
        PI_CZESC SMALLINT)
    RETURNS NUMERIC(18,2)
AS
    DECLARE NETTO NUMERIC(18,2);
    DECLARE BRUTTO NUMERIC(18,2);
BEGIN
    NETTO = ROUND(COALESCE(PI_BRUTTO, 0) * 100 / (100 + COALESCE(PI_STAWKA, 0)), 2);
    BRUTTO = ROUND(COALESCE(PI_BRUTTO, 0) * COALESCE(PI_KURS, 1), 2);
    NETTO = ROUND(NETTO * COALESCE(PI_KURS, 1), 2);
    RETURN CASE PI_CZESC WHEN 0 THEN NETTO WHEN 1 THEN BRUTTO - NETTO ELSE BRUTTO END;
END^

/* A kind saved without a code takes its signature; RD_DKM_KIERUNEK is the direction. */
CREATE TRIGGER T_DOKUMENTY_BIU FOR DOKUMENTY BEFORE INSERT OR UPDATE AS
BEGIN
    IF (COALESCE(NEW.KOD, '') = '') THEN
        NEW.KOD = NEW.SYGNATURA;
    NEW.RD_DKM_KIERUNEK = NEW.KIERUNEK;
END^

/* Rows the database writes, or callers insert, without a key. */
CREATE TRIGGER T_DPZPW_BI FOR DOKUMENTY_POZYCJE_POWIAZANIA BEFORE INSERT AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_DPZPW_ID;
    IF (NEW.ILOSC_ZRODLO IS NULL) THEN
        NEW.ILOSC_ZRODLO = NEW.ILOSC;
END^

CREATE TRIGGER T_DFR2_BI FOR DOKUMENTY_FORMATKI BEFORE INSERT AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_DFR2_ID;
END^

CREATE TRIGGER T_DDK_BI FOR DRZEWO_DOKUMENTOW_TEMP BEFORE INSERT AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_DDK_ID;
END^

SET TERM ; ^

COMMIT;

/*
  Built-in party roles (rows 2 and 3 take deliveries: the header editor shows the delivery
  section for them) and groups of kinds with their parties and labels.
*/
INSERT INTO DOKUMENTY_PODMIOTY (ID, KOD, SYSTEMOWY) VALUES (1, 'Dostawca', 1);
INSERT INTO DOKUMENTY_PODMIOTY (ID, KOD, SYSTEMOWY) VALUES (2, 'Odbiorca', 1);
INSERT INTO DOKUMENTY_PODMIOTY (ID, KOD, SYSTEMOWY) VALUES (3, 'Nabywca', 1);
INSERT INTO DOKUMENTY_PODMIOTY (ID, KOD, SYSTEMOWY) VALUES (4, 'Kontrahent', 1);
INSERT INTO DOKUMENTY_PODMIOTY (ID, KOD, SYSTEMOWY) VALUES (5, 'Płatnik', 1);
ALTER SEQUENCE G_DPD_ID RESTART WITH 5;

INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (1, 'Przyjęcia i zakupy', 0, 1, NULL, 'Dostawca', NULL);
INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (2, 'Wydania', 0, 2, NULL, 'Odbiorca', NULL);
INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (3, 'Sprzedaż', 0, 3, 2, 'Nabywca', 'Odbiorca');
INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (4, 'Zamówienia od odbiorców', 1, 3, 2, 'Nabywca', 'Odbiorca');
INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (5, 'Zamówienia do dostawców', 0, 1, NULL, 'Dostawca', NULL);
INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (6, 'Dokumenty wewnętrzne', 0, NULL, NULL, NULL, NULL);
INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, PODMIOT_NAZWA1, PODMIOT_NAZWA2)
VALUES (7, 'Dokumenty finansowe', 0, 4, 5, 'Kontrahent', 'Płatnik');
ALTER SEQUENCE G_DGR_ID RESTART WITH 7;

COMMIT;

/*
  Built-in kinds, found by their KOD, each with its own signature, the format "%S %N/%G/%R" (the
  lending kinds "%S/%N") and
  automatic numbering. Flag columns in the order of the list below; a correction kind (KOREKTA 1)
  has the group and direction of the kinds that name it in FK_DKM_DKM. The advance invoice FZA and
  the invoice of a receipt FAP are made only by their operations (TYLKO_AUTOMAT 1), so no choice of a
  kind offers them. A receipt is paid at the counter: the payment of its kind (FINANSE) is booked at
  its approval in the open cash report of the register the approval takes it into. The internal
  issue RW and the transfer MM- sell nothing: their lines carry quantities only (CENY_SPRZEDAZY -1).
*/
INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR,
        KOREKTA_ILOSCI, KOREKTA_WARTOSCI, KOREKTA_VAT, KOREKTA_ILOSCI_PLUS, ROZRACHUNKI, DOKUMENT_WALUTOWY,
        DOKUMENT_REZERWUJACY, REZERWACJA_CZESCIOWA, MAGAZYN, TYLKO_AUTOMAT, FINANSE, KOREKTA, VAT, CENY_SPRZEDAZY, SYSTEMOWY, AUTONUMEROWANIE)
SELECT 1, CAST('PZ' AS VARCHAR(35)), CAST('PZ' AS VARCHAR(35)), CAST('Przyjęcie zewnętrzne' AS VARCHAR(100)),  0, 0,  1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  2, 'WZ'  , 'WZ'  , 'Wydanie zewnętrzne'                       ,  0, 1, -1, 2, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  3, 'MM-' , 'MM-' , 'Przesunięcie międzymagazynowe - wydanie'  ,  0, 1, -1, 6, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, -1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  4, 'MM+' , 'MM+' , 'Przesunięcie międzymagazynowe - przyjęcie',  0, 0,  1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  5, 'RW'  , 'RW'  , 'Rozchód wewnętrzny'                       ,  0, 1, -1, 6, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  6, 'PW'  , 'PW'  , 'Przychód wewnętrzny'                      ,  0, 0,  1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  7, 'FA'  , 'FA'  , 'Faktura VAT'                              ,  1, 1, -1, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  8, 'FZ'  , 'FZ'  , 'Faktura zakupu'                           ,  1, 0,  1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT  9, 'FZA' , 'FZA' , 'Faktura zaliczkowa'                       ,  1, 1, -1, 3, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 10, 'FAP' , 'FAP' , 'Faktura do paragonu'                      ,  1, 1, -1, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 11, 'FWZ' , 'FWZ' , 'Faktura wewnętrzna zakupu'                , 10, 0,  1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 12, 'FWS' , 'FWS' , 'Faktura wewnętrzna sprzedaży'             , 10, 1, -1, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 13, 'FPF' , 'FPF' , 'Faktura Pro-Forma'                        ,  9, 1, -1, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 14, 'WNT' , 'WNT' , 'Wewnątrzwspólnotowe nabycie towarów'      ,  1, 0,  1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 15, 'WDT' , 'WDT' , 'Wewnątrzwspólnotowa dostawa towarów'      ,  1, 1, -1, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 16, 'FE'  , 'FE'  , 'Faktura eksportowa'                       ,  1, 1, -1, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 17, 'PA'  , 'PA'  , 'Paragon'                                  ,  1, 1, -1, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 18, 'WKA' , 'WKA' , 'Wydanie opakowań zwrotnych'               ,  0, 1, -1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 19, 'PKA' , 'PKA' , 'Przyjęcie opakowań zwrotnych'             ,  0, 0,  1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 20, 'ZO'  , 'ZO'  , 'Zamówienie od odbiorcy'                   ,  3, 1, -1, 4, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 21, 'ZD'  , 'ZD'  , 'Zamówienie do dostawcy'                   ,  3, 0,  1, 5, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 22, 'ZR'  , 'ZR'  , 'Rezerwacja'                               ,  5, 1, -1, 2, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 23, 'ZPR' , 'ZPR' , 'Zamówienie produkcyjne'                   ,  4, 1, -1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 24, 'WU'  , 'WU'  , 'Wypożyczenie urządzeń'                    , 14, 1, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 25, 'ZU'  , 'ZU'  , 'Zwrot urządzeń'                           , 14, 0,  1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 26, 'ZWO' , 'ZWO' , 'Zwrot od odbiorcy'                        ,  0, 0,  1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 27, 'KP'  , 'KP'  , 'Kasa przyjmie'                            ,  2, 0,  1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 28, 'KW'  , 'KW'  , 'Kasa wypłaci'                             ,  2, 1, -1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 29, 'RZ'  , 'RZ'  , 'Rozchód na zlecenie produkcyjne'          ,  4, 1, -1, 6, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 30, 'RZG' , 'RZG' , 'Rozchód zbiorczy na zlecenia produkcyjne' ,  4, 1, -1, 6, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 31, 'RSP' , 'RSP' , 'Rozchód surowców do produkcji'            ,  4, 1, -1, 6, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 32, 'RPR' , 'RPR' , 'Przyjęcie wyrobów z produkcji'            ,  4, 0,  1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 33, 'KJK' , 'KJK' , 'Kontrola jakości'                         ,  0, 0,  1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 34, 'PON' , 'PON' , 'Ponaglenie zapłaty'                       ,  7, 1, -1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 35, 'NOT' , 'NOT' , 'Nota odsetkowa'                           ,  7, 1, -1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 36, 'KPZ' , 'KPZ' , 'Korekta przyjęcia zewnętrznego'           ,  0, 0,  1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 37, 'KWZ' , 'KWZ' , 'Korekta wydania zewnętrznego'             ,  0, 1, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 38, 'KFA' , 'KFA' , 'Faktura korygująca'                       ,  1, 1, -1, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 39, 'KFZ' , 'KFZ' , 'Korekta faktury zakupu'                   ,  1, 0,  1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 40, 'KFW' , 'KFW' , 'Korekta faktury wewnętrznej sprzedaży'    , 10, 1, -1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 41, 'KFWZ', 'KFWZ', 'Korekta faktury wewnętrznej zakupu'       , 10, 0,  1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 42, 'KWNT', 'KWNT', 'Korekta nabycia wewnątrzwspólnotowego'    ,  1, 0,  1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 43, 'KWDT', 'KWDT', 'Korekta dostawy wewnątrzwspólnotowej'     ,  1, 1, -1, 3, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 44, 'KFE' , 'KFE' , 'Korekta faktury eksportowej'              ,  1, 1, -1, 3, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 45, 'KPA' , 'KPA' , 'Korekta paragonu'                         ,  1, 1, -1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 46, 'WKK' , 'WKK' , 'Korekta wydania opakowań zwrotnych'       ,  0, 1, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 47, 'PKK' , 'PKK' , 'Korekta przyjęcia opakowań zwrotnych'     ,  0, 0,  1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1 FROM RDB$DATABASE
UNION ALL SELECT 48, 'RKB' , 'RKB' , 'Raport kasowy/bankowy'                    ,  2, 0,  1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 FROM RDB$DATABASE;
/* The lending documents of maintained objects number as "WU/1", "ZU/1", by the form. */
UPDATE DOKUMENTY SET FORMAT = '%S/%N', AUTONUMEROWANIE = 0 WHERE KOD IN ('WU', 'ZU');
/* A purchase invoice records the supplier's own invoice number, which the purchase register lists. */
UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 1, DOKUMENT_OBCY_NAZWA = 'Faktura dostawcy' WHERE KOD = 'FZ';
ALTER SEQUENCE G_DKM_ID RESTART WITH 48;

COMMIT;

UPDATE DOKUMENTY D SET FK_DKM_DKM = (SELECT K.ID FROM DOKUMENTY K WHERE K.KOD = CASE D.KOD
        WHEN 'PZ' THEN 'KPZ'
        WHEN 'WZ' THEN 'KWZ'
        WHEN 'FA' THEN 'KFA'
        WHEN 'FZ' THEN 'KFZ'
        WHEN 'FZA' THEN 'KFA'
        WHEN 'FAP' THEN 'KFA'
        WHEN 'FWZ' THEN 'KFWZ'
        WHEN 'FWS' THEN 'KFW'
        WHEN 'WNT' THEN 'KWNT'
        WHEN 'WDT' THEN 'KWDT'
        WHEN 'FE' THEN 'KFE'
        WHEN 'PA' THEN 'KPA'
        WHEN 'WKA' THEN 'WKK'
        WHEN 'PKA' THEN 'PKK'
    END)
WHERE D.SYSTEMOWY = 1;

COMMIT;

/* Each built-in kind names the parties its group gives: the buyer (and recipient) of the sales
   kinds, the recipient of the issues, the supplier of the receipts and purchases, none for the
   internal documents. */
UPDATE DOKUMENTY D SET
    FK_DPD = (SELECT G.FK_DGR_DPD1 FROM DOKUMENTY_GRUPY G WHERE G.ID = D.FK_DKM_DGR),
    FK_DPD2 = (SELECT G.FK_DGR_DPD2 FROM DOKUMENTY_GRUPY G WHERE G.ID = D.FK_DKM_DGR)
WHERE D.SYSTEMOWY = 1;

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/* Minimal document and finance tables under their real names, for the SQL that the document and finance
   definitions generate. Remove a table here when db/main creates it:
     DOKUMENTY            (document kinds)
     DOKUMENTY_EWIDENCJA  (document headers)
     DOKUMENTY_POZYCJE    (document items)
     FINANSE              (cash and bank operations)
     RAPORTY_KB           (cash and bank reports)
     RACHUNKI_BANKOWE     (bank accounts)
   Only the columns that the definitions name, and the generators of the keys, are created. */

CREATE TABLE DOKUMENTY (
    ID        INTEGER NOT NULL,
    KOD       VARCHAR(20),
    GRUPA     INTEGER,
    KIERUNEK  INTEGER,
    CONSTRAINT PK_DOKUMENTY PRIMARY KEY (ID)
);
CREATE SEQUENCE G_DKM_ID;

CREATE TABLE DOKUMENTY_EWIDENCJA (
    ID                INTEGER NOT NULL,
    FK_DKM            INTEGER,
    KOD               VARCHAR(40),
    DATA_EWIDENCJI    DATE,
    DATA_WYSTAWIENIA  DATE,
    WLT_KOD           VARCHAR(3),
    KNT_KOD           VARCHAR(40),
    DEW_CENY_BRUTTO   INTEGER,
    CONSTRAINT PK_DOKUMENTY_EWIDENCJA PRIMARY KEY (ID)
);
CREATE SEQUENCE G_DEW_ID;

CREATE TABLE DOKUMENTY_POZYCJE (
    ID                     INTEGER NOT NULL,
    FK_DEW                 INTEGER,
    FK_DPZ_MSZ             INTEGER,
    FK_DPZ_SRW             INTEGER,
    PRD_KOD                VARCHAR(40),
    PRD_NAZWA              VARCHAR(100),
    JM_BAZOWA_KOD          VARCHAR(10),
    ILOSC                  NUMERIC(15,4),
    CENA_ZAKUPU            NUMERIC(15,4),
    CENA_WALUTA            NUMERIC(15,4),
    RABAT                  NUMERIC(15,4),
    RD__CENA_NETTO         NUMERIC(15,4),
    RD__CENA_WALUTA_RABAT  NUMERIC(15,4),
    CONSTRAINT PK_DOKUMENTY_POZYCJE PRIMARY KEY (ID)
);
CREATE SEQUENCE G_DPZ_ID;

CREATE TABLE RACHUNKI_BANKOWE (
    ID      INTEGER NOT NULL,
    FK_WLT  INTEGER,
    CONSTRAINT PK_RACHUNKI_BANKOWE PRIMARY KEY (ID)
);

CREATE TABLE RAPORTY_KB (
    ID      INTEGER NOT NULL,
    FK_RBN  INTEGER,
    CONSTRAINT PK_RAPORTY_KB PRIMARY KEY (ID)
);

CREATE TABLE FINANSE (
    ID                 INTEGER NOT NULL,
    FK_RKB             INTEGER,
    FK_DKM             INTEGER,
    FK_DEW_            INTEGER,
    KOD                VARCHAR(40),
    SERIA              VARCHAR(10),
    DATA_WYSTAWIENIA   DATE,
    NUMER_OBCY         VARCHAR(100),
    KWOTA              NUMERIC(15,2),
    RD_WALUTA_WARTOSC  NUMERIC(15,2),
    WALUTA_KURS        NUMERIC(18,6),
    WALUTA_DATA_KURSU  DATE,
    UWAGI              VARCHAR(500),
    CONSTRAINT PK_FINANSE PRIMARY KEY (ID)
);

COMMIT;

/* Document kinds: 901 a sale (group 1, out), 902 a purchase (group 1, in), 903 an issue (group 2, out). */
INSERT INTO DOKUMENTY (ID, KOD, GRUPA, KIERUNEK) VALUES (901, 'FS', 1, -1);
INSERT INTO DOKUMENTY (ID, KOD, GRUPA, KIERUNEK) VALUES (902, 'FZ', 1, 1);
INSERT INTO DOKUMENTY (ID, KOD, GRUPA, KIERUNEK) VALUES (903, 'RW', 2, -1);

/* One header per kind; the sale in gross prices. */
INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, KOD, DATA_EWIDENCJI, DATA_WYSTAWIENIA, WLT_KOD, KNT_KOD, DEW_CENY_BRUTTO)
    VALUES (901, 901, 'FS/1', '2024-03-01', '2024-03-01', 'PLN', 'DOSTAWCA', 1);
INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, KOD, DATA_EWIDENCJI, DATA_WYSTAWIENIA, WLT_KOD, KNT_KOD, DEW_CENY_BRUTTO)
    VALUES (902, 902, 'FZ/1', '2024-03-02', '2024-03-02', 'PLN', 'DOSTAWCA', 0);
INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, KOD, DATA_EWIDENCJI, DATA_WYSTAWIENIA, WLT_KOD, KNT_KOD, DEW_CENY_BRUTTO)
    VALUES (903, 903, 'RW/1', '2024-03-03', '2024-03-03', 'PLN', '', 0);

/* Items: two on the sale (one without a purchase price), one on each other document. */
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, PRD_KOD, ILOSC, CENA_ZAKUPU, RD__CENA_NETTO) VALUES (901, 901, 'A', 3, 2.5, 10);
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, PRD_KOD, ILOSC, CENA_ZAKUPU, RD__CENA_NETTO) VALUES (902, 901, 'B', 2, NULL, 20);
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, PRD_KOD, ILOSC, CENA_ZAKUPU, RD__CENA_NETTO) VALUES (903, 902, 'C', 1, 1, 1);
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, PRD_KOD, ILOSC, CENA_ZAKUPU, RD__CENA_NETTO) VALUES (904, 903, 'D', 1, 1, 1);

/* A bank account in currency 1 with one report; a payment in (kind 902) with its register document,
   and a payment out (kind 901) without one. */
INSERT INTO RACHUNKI_BANKOWE (ID, FK_WLT) VALUES (901, 1);
INSERT INTO RAPORTY_KB (ID, FK_RBN) VALUES (901, 901);
INSERT INTO FINANSE (ID, FK_RKB, FK_DKM, FK_DEW_, KOD, DATA_WYSTAWIENIA, KWOTA, RD_WALUTA_WARTOSC)
    VALUES (901, 901, 902, 902, 'KP/1', '2024-03-05', 100, 100);
INSERT INTO FINANSE (ID, FK_RKB, FK_DKM, FK_DEW_, KOD, DATA_WYSTAWIENIA, KWOTA, RD_WALUTA_WARTOSC)
    VALUES (902, 901, 901, NULL, 'KW/1', '2024-03-04', 40, 40);

/* An attachment without an owner (ZALACZNIKI is db/main's; its version header first). */
INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (901, 1, 1);
INSERT INTO ZALACZNIKI (ID, KOD, NAZWA_PLIKU, FK_ZLC_ZNG, MI, ID_REKORDU) VALUES (901, 'BEZ_WLASCICIELA', 'bez_wlasciciela.txt', 901, 1, 1);

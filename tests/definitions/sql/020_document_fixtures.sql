-- SPDX-License-Identifier: GPL-3.0-or-later
/* A minimal finance table under its real name, for the SQL that the finance definitions generate
   (the document, register and report tables are db/main's). Remove it here when db/main creates it:
     FINANSE              (cash and bank operations)
   Only the columns that the definitions name, and the generators of the keys, are created. */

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
INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, GRUPA, KIERUNEK, FK_DKM_DGR) VALUES (901, 'T_FS', 'T_FS', 1, -1, 3);
INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, GRUPA, KIERUNEK, FK_DKM_DGR) VALUES (902, 'T_FZ', 'T_FZ', 1, 1, 1);
INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, GRUPA, KIERUNEK, FK_DKM_DGR) VALUES (903, 'T_RW', 'T_RW', 2, -1, 6);

/* One header per kind; the sale in gross prices. */
INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_EWIDENCJI, DATA_WYSTAWIENIA, WLT_KOD, KNT_KOD, DEW_CENY_BRUTTO)
    VALUES (901, 1, 901, 'FS/1', '2024-03-01', '2024-03-01', 'PLN', 'DOSTAWCA', 1);
INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_EWIDENCJI, DATA_WYSTAWIENIA, WLT_KOD, KNT_KOD, DEW_CENY_BRUTTO)
    VALUES (902, 1, 902, 'FZ/1', '2024-03-02', '2024-03-02', 'PLN', 'DOSTAWCA', 0);
INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_EWIDENCJI, DATA_WYSTAWIENIA, WLT_KOD, KNT_KOD, DEW_CENY_BRUTTO)
    VALUES (903, 1, 903, 'RW/1', '2024-03-03', '2024-03-03', 'PLN', '', 0);

/* Items: two on the sale (one without a purchase price), one on each other document; net prices. */
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA)
    VALUES (901, 901, 901, 1, 'A', 3, 3, 2.5, 10);
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA)
    VALUES (902, 901, 901, 1, 'B', 2, 2, 0, 20);
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA)
    VALUES (903, 902, 901, 1, 'C', 1, 1, 1, 1);
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA)
    VALUES (904, 903, 901, 1, 'D', 1, 1, 1, 1);

/* A bank account in currency 1 with one report; a payment in (kind 902) with its register document,
   and a payment out (kind 901) without one. */
INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_WLT) VALUES (901, 'BANK', 1, 1);
INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA)
    VALUES (901, 901, 'RB/1', '2024-03-01', '2024-03-31');
INSERT INTO FINANSE (ID, FK_RKB, FK_DKM, FK_DEW_, KOD, DATA_WYSTAWIENIA, KWOTA, RD_WALUTA_WARTOSC)
    VALUES (901, 901, 902, 902, 'KP/1', '2024-03-05', 100, 100);
INSERT INTO FINANSE (ID, FK_RKB, FK_DKM, FK_DEW_, KOD, DATA_WYSTAWIENIA, KWOTA, RD_WALUTA_WARTOSC)
    VALUES (902, 901, 901, NULL, 'KW/1', '2024-03-04', 40, 40);

/* An attachment without an owner (ZALACZNIKI is db/main's; its version header first). */
INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (901, 1, 1);
INSERT INTO ZALACZNIKI (ID, KOD, NAZWA_PLIKU, FK_ZLC_ZNG, MI, ID_REKORDU) VALUES (901, 'BEZ_WLASCICIELA', 'bez_wlasciciela.txt', 901, 1, 1);

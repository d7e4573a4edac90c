-- SPDX-License-Identifier: GPL-3.0-or-later
/* Rows for the SQL that the in-code definitions generate, over the tables db/main has. */

/* Rate types: 1 (the built-in one) neither flag, 2 system, 3 default. */
UPDATE TYPY_KURSU SET DOMYSLNY = 0, SYSTEMOWY = 0 WHERE ID = 1;
INSERT INTO TYPY_KURSU (ID, KOD, DOMYSLNY, SYSTEMOWY) VALUES (2, 'SYSTEMOWY', 0, 1);
INSERT INTO TYPY_KURSU (ID, KOD, DOMYSLNY, SYSTEMOWY) VALUES (3, 'DOMYSLNY', 1, 0);

/* Currency 2: an older rate, and on the newest date a system and a default rate (the default wins).
   Currency 3: on one date a plain and a system rate (the system one wins). Currency 1: no rate. */
INSERT INTO WALUTY (ID, KOD, KRAJ, OPIS, PODSTAWOWA, SYSTEMOWY, UZT_ID) VALUES (3, 'USD', '', '', 0, 0, 0);
INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (1, 2, 3, '2024-01-01', 9.0);
INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (2, 2, 2, '2024-02-01', 4.0);
INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (3, 2, 3, '2024-02-01', 4.5);
INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (4, 3, 1, '2024-02-01', 3.3);
INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (5, 3, 2, '2024-02-01', 3.0);

/* A contractor without products or contact persons, and one with a contact person. */
INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (901, 'BEZ_DOSTAW', 'Kontrahent bez dostaw');
INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (902, 'DOSTAWCA', 'Dostawca');
INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_KNT_DOSTAWCA) VALUES (901, 'Z_DOSTAWCA', 'Produkt z dostawcą', 902);
INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (902, 'BEZ_DOSTAWCY', 'Produkt bez dostawcy');   -- contractor 1

/* Supplier links: one per currency, and one whose contractor does not exist. */
INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY, CENA_ZAKUPU, FK_WLT) VALUES (901, 901, 902, 'PLN', 10, 1);
INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY, CENA_ZAKUPU, FK_WLT) VALUES (902, 901, 902, 'EUR', 10, 2);
INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY, CENA_ZAKUPU, FK_WLT) VALUES (903, 901, 902, 'USD', 10, 3);
INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY, CENA_ZAKUPU, FK_WLT) VALUES (904, 902, 999, 'OBCY', 1, 1);

INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, PRZETW_DANYCH_OSOBOWYCH, UPOWAZN_DO_ODBIOR_FAKT)
    VALUES (901, 902, 'Nowak', 1, 0);
INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, PRZETW_DANYCH_OSOBOWYCH, UPOWAZN_DO_ODBIOR_FAKT)
    VALUES (902, 902, 'Zając', 0, NULL);
COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the product card (41: one card per serial number of a batch, with the product,
  the order and its parties, the production status, the stages, the raw materials with their values
  and the transport) and of the raw materials of a production order per worker (34: stage, machine,
  product and quantity used, a block per worker), each with its default template, the built-in
  report of its print form, so that a new database prints both.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (41, 'KARTA_PRODUKTU', 'Karta produktu', 1, 1, 'dsNumerySeryjne');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (34, 'ZAPOTRZEBOWANIE_NA_SUROWCE', 'Zapotrzebowanie na surowce', 1, 1, 'dsListaSurowcow');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Karta produktu', 'Karta produktu na numer seryjny partii', 41, 1, 1,
'NUMER_SERYJNY', FILE_TEXT('templates/production/product_card.xml'));
INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zapotrzebowanie na surowce', 'Surowce zlecenia produkcyjnego według pracowników',
34, 1, 1, 'PRC_KOD, EPR_KOD, PRD_KOD', FILE_TEXT('templates/production/order_materials.xml'));

COMMIT;

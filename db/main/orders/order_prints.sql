-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The production summary of order details and the print groups of customer orders and their
  shipments, each with its default template: 24 the customer order, 30 the parcel label, 31 the
  cash-on-delivery label, 33 the pay-in form of the cash-on-delivery amount.

  V_DPZ_SUMY_PRODUKCJA: per order detail (ID) and production status of its units (as the units list
  V_ZSZ_DPZ shows it, -1 written 255) the units' planned quantity as a whole number; a detail with no
  unit gives one row of status 255 with its ordered quantity.
*/

CREATE VIEW V_DPZ_SUMY_PRODUKCJA (ID, STATUS_PRODUKCJI, ILOSC) AS
SELECT U.FK_ZSZ, IIF(U.STATUS_PRODUKCJI = -1, 255, U.STATUS_PRODUKCJI), CAST(SUM(U.ILOSC_ZAPLANOWANA) AS INTEGER)
FROM V_ZSZ_DPZ U
GROUP BY U.FK_ZSZ, IIF(U.STATUS_PRODUKCJI = -1, 255, U.STATUS_PRODUKCJI)
UNION ALL
SELECT Z.ID, 255, CAST(P.ILOSC AS INTEGER)
FROM ZAMOWIENIA_SZCZEGOLY Z
JOIN DOKUMENTY_POZYCJE P ON P.ID = Z.FK_DPZ
WHERE NOT EXISTS (SELECT 1 FROM NUMERY_SERYJNE N WHERE N.FK_ZSZ = Z.ID);

INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (24, 'ZAMOWIENIE_OD_ODBIORCY', 'Zamówienie od odbiorcy', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY) VALUES (30, 'PRZESYLKA', 'Przesyłka', 1, 1);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY) VALUES (31, 'PRZESYLKA_POBRANIOWA', 'Przesyłka pobraniowa', 1, 1);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY) VALUES (33, 'PRZEKAZ_POBRANIA', 'Przekaz pobrania', 1, 1);

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zamówienie od odbiorcy', 'Zamówienie z pozycjami, kompletami, recepturami i terminami',
24, 1, 1, NULL, 'LP', FILE_TEXT('templates/orders/customer_order.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Przesyłka', 'Nalepka adresowa i potwierdzenie nadania', 30, 1, 1, NULL, NULL,
FILE_TEXT('templates/orders/parcel_label.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Przesyłka pobraniowa', 'Potwierdzenie nadania pobrania i nalepka adresowa', 31, 1,
1, NULL, NULL, FILE_TEXT('templates/orders/cod_label.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Przekaz pobrania', 'Wpłata kwoty pobrania na rachunek nadawcy', 33, 1, 1, NULL,
NULL, FILE_TEXT('templates/orders/payin_form.xml'));

COMMIT;

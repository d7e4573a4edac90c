-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the warehouse-side documents with the bindings of their data sets, each with
  its default template: 16 the issue print, 27 orders to suppliers, 28 warehouse receipts, 35
  purchase documents (the receipt-side print). The view of the customer orders an issue was made
  for, which the issue print lists.
*/

CREATE VIEW V_DEW_WZ_ZO (ID, FK_DEW_ZRODLOWY, KOD, SERIA, DATA_WYSTAWIENIA, DOKUMENT_KOD, DOKUMENT_DATA_WYSTAWIENIA,
        DOKUMENT_DATA_WPLYWU) AS
SELECT Z.ID, W.ID, Z.KOD, Z.SERIA, Z.DATA_WYSTAWIENIA, Z.DOKUMENT_KOD, Z.DOKUMENT_DATA_WYSTAWIENIA,
       Z.DOKUMENT_DATA_WPLYWU
FROM DOKUMENTY_EWIDENCJA W
JOIN DOKUMENTY_EWIDENCJA Z ON Z.ID IN (SELECT P.FK_DEW FROM DOKUMENTY_POWIAZANIA P WHERE P.FK_DEW_POWIAZANY = W.ID
                                       UNION
                                       SELECT P.FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA P WHERE P.FK_DEW = W.ID)
JOIN DOKUMENTY K ON K.ID = Z.FK_DKM
WHERE K.GRUPA = 3 AND K.KIERUNEK = -1;

INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (16, 'WYDANIE', 'Wydanie', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (27, 'ZAMOWIENIE_DO_DOSTAWCY', 'Zamówienie do dostawcy', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (28, 'PRZYJECIE', 'Przyjęcie', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (35, 'DOKUMENT_ZAKUPU', 'Dokument zakupu', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Wydanie', 'Wydanie z pozycjami, partiami i zamówieniami', 16, 1, 1, NULL, 'LP',
FILE_TEXT('templates/documents/issue.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zamówienie do dostawcy', 'Zamówienie do dostawcy z pozycjami', 27, 1, 1, NULL, 'LP',
FILE_TEXT('templates/documents/receipt_side.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Przyjęcie', 'Przyjęcie z pozycjami i partiami', 28, 1, 1, NULL, 'LP',
FILE_TEXT('templates/documents/receipt_side.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Dokument zakupu', 'Dokument zakupu z pozycjami i partiami', 35, 1, 1, NULL, 'LP',
FILE_TEXT('templates/documents/receipt_side.xml'));

COMMIT;

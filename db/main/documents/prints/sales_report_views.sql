-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The sales report's rows: one row per line of a sales document (trade group 1, direction -1), all
  documents and statuses (the report's conditions choose them), in the base currency, net of VAT,
  per unit of the line's quantity in the base unit (ILOSC, unit JM_KOD: the base unit, the line's
  own where it has none):
    CENA_ZAKUPU             the line's purchase price
    WARTOSC_ZAKUPU          ILOSC x CENA_ZAKUPU
    WARTOSC_SPRZEDAZY       the line's net value
    KWOTA_RABATU            the line's net value without its discount less WARTOSC_SPRZEDAZY
    KWOTA_RABATU_JM         KWOTA_RABATU / ILOSC
    CENA_SPRZEDAZY          WARTOSC_SPRZEDAZY / ILOSC, CENA_SPRZEDAZY_BAZOWA the same before the
                            discount (for a line of quantity 0: the line's unit prices)
    ZYSK, ZYSK_JM, MARZA, NARZUT as V_DOKUMENTY_POZYCJE_SZCZEGOLY gives them (documents/lines/item_views.sql),
                            each NULL where its divisor is 0.
  The line's columns and figures are read from DPZ_RAPORT_POZYCJE, where a trigger keeps them per line
  (documents/prints/sales_report_lines.sql: V_DPZ_RAPORT_WYLICZENIA computes them); ZYSK + 0 keeps the
  type of the difference it was (a scaled number, not a declared NUMERIC).
  The three views share these columns with the same expressions and types, so a WHERE written
  against V_DPZ_RAPORT_SPRZEDAZY runs on the other two. The contractor's columns are the buyer's as
  the contractor stands now, GRUPA the codes of the groups the buyer belongs to joined by ", "
  (NULL for none); the product's are the product's. PRD_TYP as V_DPZ_SPECYFIKACJA gives it.
  V_DPZ_RAPORT_SPRZEDAZY_PRD joins the same tables as V_DPZ_RAPORT_SPRZEDAZY (its columns the base
  view's with the same expressions) and PRODUKTY once for both the base view's and its own product
  columns: over the base view it hashed PRODUKTY twice and probed both for every line (≈12 % of a
  month's read).
  The report reads a period of approved documents by the sale date: the headers are found through
  IX_DEW_DATA_EWIDENCJI and their lines by IX_DRP_FK_DEW. The products are hash-joined (no index
  on either side of the join): PRODUKTY is read once into a hash of the columns used, where a lookup
  per line read and unpacked the product's whole record again for each of the period's lines.
*/

CREATE VIEW V_DPZ_RAPORT_SPRZEDAZY (ID, FK_DEW, FK_PRD, FK_DKM, JM_KOD, ILOSC, FK_SVT, PRD_KOD, PRD_NAZWA, PRD_OPIS,
    DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_DATA_EWIDENCJI, DEW_STATUS, FK_CNN, FK_WLT, FK_KNT, SERIA, KNT_KOD, KNT_NAZWA,
    CENA_ZAKUPU, CENA_SPRZEDAZY_BAZOWA, CENA_SPRZEDAZY, RABAT, KWOTA_RABATU_JM, KWOTA_RABATU, WARTOSC_ZAKUPU,
    WARTOSC_SPRZEDAZY, ZYSK, ZYSK_JM, MARZA, NARZUT, DKM_NIEOBROTOWY, DPZ_LP) AS
SELECT L.ID, L.FK_DEW, L.FK_PRD, E.FK_DKM, L.JM_KOD, L.ILOSC, L.FK_SVT, P.KOD, P.NAZWA, P.OPIS, E.KOD,
    E.DATA_WYSTAWIENIA, E.DATA_EWIDENCJI, E.STATUS, E.FK_CNN_, E.FK_WLT, E.FK_KNT, E.SERIA, E.KNT_KOD, E.KNT_NAZWA,
    L.CENA_ZAKUPU, L.CENA_SPRZEDAZY_BAZOWA, L.CENA_SPRZEDAZY, L.RABAT, L.KWOTA_RABATU_JM, L.KWOTA_RABATU,
    L.WARTOSC_ZAKUPU, L.WARTOSC_SPRZEDAZY, L.ZYSK + 0, L.ZYSK_JM, L.MARZA, L.NARZUT, K.NIEOBROTOWY, L.LP
FROM DOKUMENTY_EWIDENCJA E
JOIN DOKUMENTY K ON K.ID = E.FK_DKM
JOIN DPZ_RAPORT_POZYCJE L ON L.FK_DEW = E.ID
JOIN PRODUKTY P ON P.ID + 0 = L.FK_PRD + 0
WHERE E.RD_DKM_GRUPA = 1 AND E.RD_DKM_KIERUNEK = -1;

CREATE VIEW V_DPZ_RAPORT_SPRZEDAZY_KNT (ID, FK_DEW, FK_PRD, FK_DKM, DKM_NIEOBROTOWY, JM_KOD, ILOSC, FK_SVT, DEW_KOD,
    DEW_DATA_WYSTAWIENIA, DEW_DATA_EWIDENCJI, DEW_STATUS, FK_CNN, FK_WLT, FK_KNT, SERIA, KNT_KOD, KNT_NAZWA,
    CENA_ZAKUPU, CENA_SPRZEDAZY_BAZOWA, CENA_SPRZEDAZY, RABAT, KWOTA_RABATU_JM, KWOTA_RABATU, WARTOSC_ZAKUPU,
    WARTOSC_SPRZEDAZY, ZYSK, ZYSK_JM, MARZA, NARZUT, KOD, NAZWA, OPIS, DPZ_LP, WOJEWODZTWO, REGION, GRUPA, STATUS,
    VAT, EXPORT, ODBIORCA, DOSTAWCA, KRAJ_STATUS) AS
SELECT R.ID, R.FK_DEW, R.FK_PRD, R.FK_DKM, R.DKM_NIEOBROTOWY, R.JM_KOD, R.ILOSC, R.FK_SVT, R.DEW_KOD,
    R.DEW_DATA_WYSTAWIENIA, R.DEW_DATA_EWIDENCJI, R.DEW_STATUS, R.FK_CNN, R.FK_WLT, R.FK_KNT, R.SERIA, R.KNT_KOD,
    R.KNT_NAZWA, R.CENA_ZAKUPU, R.CENA_SPRZEDAZY_BAZOWA, R.CENA_SPRZEDAZY, R.RABAT, R.KWOTA_RABATU_JM, R.KWOTA_RABATU,
    R.WARTOSC_ZAKUPU, R.WARTOSC_SPRZEDAZY, R.ZYSK, R.ZYSK_JM, R.MARZA, R.NARZUT, R.PRD_KOD, R.PRD_NAZWA, R.PRD_OPIS,
    R.DPZ_LP, C.WOJEWODZTWO, C.REGION,
    CAST((SELECT LIST(G.KOD, ', ') FROM KNT_2_KGR M JOIN KONTRAHENCI_GRUPY G ON G.ID = M.FK_K2K_KGR
          WHERE M.FK_K2K_KNT = R.FK_KNT) AS VARCHAR(1000)),
    C.STATUS, C.VAT, C.EXPORT, C.ODBIORCA, C.DOSTAWCA, C.KRAJ_STATUS
FROM V_DPZ_RAPORT_SPRZEDAZY R
LEFT JOIN KONTRAHENCI C ON C.ID = R.FK_KNT;

CREATE VIEW V_DPZ_RAPORT_SPRZEDAZY_PRD (ID, FK_DEW, FK_PRD, FK_DKM, DKM_NIEOBROTOWY, JM_KOD, ILOSC, FK_SVT, DEW_KOD,
    DEW_DATA_WYSTAWIENIA, DEW_DATA_EWIDENCJI, DEW_STATUS, FK_CNN, FK_WLT, FK_KNT, SERIA, KNT_KOD, KNT_NAZWA,
    CENA_ZAKUPU, CENA_SPRZEDAZY_BAZOWA, CENA_SPRZEDAZY, RABAT, KWOTA_RABATU_JM, KWOTA_RABATU, WARTOSC_ZAKUPU,
    WARTOSC_SPRZEDAZY, ZYSK, ZYSK_JM, MARZA, NARZUT, DPZ_LP, KOD, NAZWA, OPIS, FK_KNT_DOSTAWCA, PRD_TYP, FK_GPR,
    FK_KPR, FK_GPU, FK_RDZ, FK_REL, FK_GCNAS, FK_GCNPR) AS
SELECT L.ID, L.FK_DEW, L.FK_PRD, E.FK_DKM, K.NIEOBROTOWY, L.JM_KOD, L.ILOSC, L.FK_SVT, E.KOD, E.DATA_WYSTAWIENIA,
    E.DATA_EWIDENCJI, E.STATUS, E.FK_CNN_, E.FK_WLT, E.FK_KNT, E.SERIA, E.KNT_KOD, E.KNT_NAZWA, L.CENA_ZAKUPU,
    L.CENA_SPRZEDAZY_BAZOWA, L.CENA_SPRZEDAZY, L.RABAT, L.KWOTA_RABATU_JM, L.KWOTA_RABATU, L.WARTOSC_ZAKUPU,
    L.WARTOSC_SPRZEDAZY, L.ZYSK + 0, L.ZYSK_JM, L.MARZA, L.NARZUT, L.LP, P.KOD, P.NAZWA, P.OPIS, P.FK_KNT_DOSTAWCA,
    CASE WHEN P.USLUGA = 1 THEN 2 WHEN P.OPAKOWANIE = 1 THEN 3 WHEN P.CZESC = 1 THEN 4
         WHEN P.PRODUKT_KONCOWY = 1 THEN 1 ELSE 0 END,
    P.FK_GPR, P.FK_KPR, P.FK_GPU, P.FK_RDZ, P.FK_REL, P.FK_GCNAS, P.FK_GCNPR
FROM DOKUMENTY_EWIDENCJA E
JOIN DOKUMENTY K ON K.ID = E.FK_DKM
JOIN DPZ_RAPORT_POZYCJE L ON L.FK_DEW = E.ID
JOIN PRODUKTY P ON P.ID + 0 = L.FK_PRD + 0
WHERE E.RD_DKM_GRUPA = 1 AND E.RD_DKM_KIERUNEK = -1;

COMMIT;

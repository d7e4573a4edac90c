-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The VAT-register list (V_KSIEGOWANIE_VAT): each posting with its register and its document: number,
  issue and receipt dates, the second contractor's code, the contractor's tax number and name, the
  net, VAT and gross in the base currency summed over the document's register VAT rows
  (DOKUMENTY_VAT, REJESTR 1), and for a correction the corrected document's number; RD_DEW_KOD_SORT
  the document number in upper case as the posting keeps it, which the list orders by when it sorts
  by the number. Led by the postings, every other table outer-joined, so that an order by the
  posting's columns walks its index and reads only the first block.
*/

CREATE VIEW V_KSIEGOWANIE_VAT (ID, FK_RVT, LP, STATUS_KVT, RVT_KOD, RVT_KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA,
        DEW_DOKUMENT_DATA_WPLYWU, DEW_KNT2_KOD, DEW_KNT_NIP, DEW_KNT_NAZWA, DATA_KSIEGOWANIA, WARTOSC_NETTO_PLN,
        KWOTA_VAT, WARTOSC_BRUTTO_PLN, DOKUMENT_KORYGOWANY_KOD, RD_DEW_KOD_SORT) AS
SELECT P.ID, P.FK_RVT, P.LP, P.STATUS_KVT, R.KOD, R.KIERUNEK, E.KOD, E.DATA_WYSTAWIENIA, E.DOKUMENT_DATA_WPLYWU,
       E.KNT2_KOD, E.KNT_NIP, E.KNT_NAZWA, P.DATA_KSIEGOWANIA, COALESCE(S.NETTO, 0), COALESCE(S.VAT, 0),
       COALESCE(S.BRUTTO, 0), C.KOD, P.RD_DEW_KOD_SORT
FROM KSIEGOWANIE_VAT P
LEFT JOIN REJESTRY_VAT R ON R.ID = P.FK_RVT
LEFT JOIN DOKUMENTY_EWIDENCJA E ON E.ID = P.FK_DEW
LEFT JOIN DOKUMENTY_EWIDENCJA C ON C.ID = NULLIF(E.FK_DEW_KORYGOWANY_, 0) AND E.KOREKTA = 1
LEFT JOIN (SELECT D.FK_DEW, SUM(D.WARTOSC_NETTO) AS NETTO, SUM(D.WARTOSC_VAT) AS VAT,
                  SUM(D.WARTOSC_BRUTTO) AS BRUTTO
           FROM DOKUMENTY_VAT D WHERE D.REJESTR = 1 GROUP BY D.FK_DEW) S ON S.FK_DEW = P.FK_DEW;

COMMIT;

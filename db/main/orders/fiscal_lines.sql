-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The VAT lines of an invoice to print as fiscal receipt lines (V_DVT_FISKALIZACJA): one row per VAT
  line that enters the register (REJESTR 1, a rate), quantity 1, its gross in PLN as price and value,
  no discount, the rate's fiscal group, and the name "Zaliczka" for an advance invoice ("FZA") or
  "Faktura końcowa" for any other, each followed by a blank and the rate's code. The rows' gross over
  a document is its register gross.
  G_SEW_ID: the key generator of the fiscal sale's logic object (its rows are the documents', which
  are added through the document logic, keyed from G_DEW_ID).
*/

CREATE SEQUENCE G_SEW_ID;

CREATE VIEW V_DVT_FISKALIZACJA (ID, FK_DEW, ILOSC, CENA_WALUTA, CENA_PLN, WARTOSC_BRUTTO_PLN, RABAT_PROCENT,
    SVT_GRUPA, PRD_NAZWA_FISKALNA) AS
SELECT V.ID, V.FK_DEW, CAST(1 AS NUMERIC(18,4)), V.WARTOSC_BRUTTO, V.WARTOSC_BRUTTO, V.WARTOSC_BRUTTO,
    CAST(0 AS NUMERIC(18,4)), S.GRUPA,
    CAST(IIF(K.KOD = 'FZA', CAST('Zaliczka' AS VARCHAR(20)), CAST('Faktura końcowa' AS VARCHAR(20))) || ' ' || S.KOD
        AS VARCHAR(60))
FROM DOKUMENTY_VAT V
JOIN STAWKI_VAT S ON S.ID = V.FK_SVT
JOIN DOKUMENTY_EWIDENCJA E ON E.ID = V.FK_DEW
JOIN DOKUMENTY K ON K.ID = E.FK_DKM
WHERE V.REJESTR = 1;

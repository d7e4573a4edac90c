-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The warehouses' list and the stock-value lines of warehouse documents:
    - V_MAGAZYNY: the warehouses with the texts of their kind and of the rule of the base purchase
      price for sale prices.
    - V_MGZ_DOKUMENTY_WARTOSC_PRD: one row per line of an approved document that moves stock (the
      ledger's rule, F_DPZ_RUCH; groups 0 and 1), ID the product, DEW_DATA_EWIDENCJI the line's
      day. ILOSC is signed in the base unit (receipts +, issues -); an issue line the valuation has
      priced (ROZCHODY_SZCZEGOLY) gives one row per allocation at that allocation's price, an issue
      line not valued yet one row per batch it took (PARTIE_DPZ) at the price of the receipt line
      of that batch (so it nets with that receipt's row instead of standing beside it at a price
      of its own), any other line one row at its own CENA_ZAKUPU; WARTOSC = ILOSC x CENA_ZAKUPU to
      2 decimals. The stock and the value of a product at a day are the sums up to that day;
      grouped by CENA_ZAKUPU they give the layers still held.
      DKM_KIERUNEK_TEXT "Przychód" or "Rozchód"; ASORTYMENT_RODZAJ "Usługa", "Opakowanie",
      "Produkt" or "Surowiec" (that order of precedence); ZUZYCIE_DO_PRODUKCJI of an issue line
      "Zużycie do produkcji" when its document is a production item's issue (DOKUMENTY_PRODUKCJA),
      else "Sprzedaż i inne rozchody"; empty for a receipt.
  The lines carry their document's day, warehouse, status and group (RD_ columns), so the view's
  conditions and the cheap part of the ledger's rule read the lines alone; the link part of the rule
  (F_DPZ_RUCH) runs only for trade documents (group 1). The lines get no index on the day or the
  warehouse: a reading up to a day or of a warehouse takes most lines, and such an index would be
  joined to the product's index by every per-product reading of the ledger (measured: an approval
  three times slower). The document's, kind's,
  warehouse's and group's columns are subqueries: a grouped reading pays only for those it names.
    - V_MGZ_WARTOSC_ASORTYMENT: one row per product with the product columns of the lines above
      (the same expressions: a grouping of many lines sorts by the product and price alone and
      reads these after, one per group, instead of carrying the texts through the sort).
*/

CREATE VIEW V_MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, RODZAJ_TEXT, CENY_SPRZEDAZY_ALGORYTM, CENY_SPRZEDAZY_ALGORYTM_TEXT,
        OPIS, TYP_WIDOKU, PRODUKCJA, MAGAZYN_ZAMOWIEN, MAGAZYN_CZESCI) AS
SELECT M.ID, M.KOD, M.SYGNATURA, M.RODZAJ,
       CAST(TRIM(CASE M.RODZAJ WHEN 0 THEN 'Magazyn lokalny' WHEN 1 THEN 'Magazyn odległy' END) AS VARCHAR(35)),
       M.CENY_SPRZEDAZY_ALGORYTM,
       CAST(TRIM(CASE M.CENY_SPRZEDAZY_ALGORYTM
                WHEN 0 THEN 'Cena zakupu z ostatniej partii'
                WHEN 1 THEN 'Najwyższa cena zakupu spośród partii dostępnych na magazynie'
                WHEN 2 THEN 'Najniższa cena zakupu spośród partii dostępnych na magazynie'
            END) AS VARCHAR(100)),
       M.OPIS, M.TYP_WIDOKU, M.PRODUKCJA, M.MAGAZYN_ZAMOWIEN, M.MAGAZYN_CZESCI
FROM MAGAZYNY M;

CREATE VIEW V_MGZ_DOKUMENTY_WARTOSC_PRD (ID, FK_DEW, FK_DKM, DKM_SYGNATURA, DKM_KIERUNEK, DEW_KOD, FK_MGZ,
        DEW_DATA_EWIDENCJI, DEW_DATA_WYSTAWIENIA, DEW_SERIA, DEW_KNT_KOD, DEW_KNT_NAZWA, ILOSC, CENA_ZAKUPU, WARTOSC,
        CENA_WALUTA_RABAT, DPZ_JM, WLT_KOD, KOD, NAZWA, OPIS, KONTROLUJ_STAN, USLUGA, PRODUKT_KONCOWY, OPAKOWANIE,
        ASORTYMENT_RODZAJ, ZUZYCIE_DO_PRODUKCJI, PRODUKT_DEFINIOWALNY_SZABLON, PRODUKT_DEFINIOWALNY_EGZEMPLARZ, FK_KPR,
        FK_GPR, FK_GPU, FK_RDZ, FK_REL, FK_JM, JM_SYMBOL, MGZ_KOD, MGZ_SYGNATURA, DKM_KIERUNEK_TEXT, GPRUZ_KOD) AS
SELECT D.FK_PRD, D.FK_DEW, (SELECT E.FK_DKM FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW),
       (SELECT K.SYGNATURA FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID = D.FK_DEW),
       D.RD_DKM_KIERUNEK, (SELECT E.KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW), D.RD_FK_MGZ,
       D.RD_DATA_EWIDENCJI, (SELECT E.DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW),
       (SELECT E.SERIA FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW),
       (SELECT E.KNT_KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW),
       (SELECT E.KNT_NAZWA FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW),
       CAST(COALESCE(-R.ILOSC, -X.ILOSC, IIF(D.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4)) AS NUMERIC(18,4)),
       CAST(COALESCE(R.RD_CENA_ZAKUPU, XL.CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)),
       CAST(ROUND(CAST(COALESCE(-R.ILOSC, -X.ILOSC, IIF(D.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4))
                       AS NUMERIC(18,4)) * CAST(COALESCE(R.RD_CENA_ZAKUPU, XL.CENA_ZAKUPU, D.CENA_ZAKUPU)
                                                AS NUMERIC(18,4)), 2)
            AS NUMERIC(18,2)),
       D.RD__CENA_WALUTA_RABAT, D.JM_KOD, (SELECT E.WLT_KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW),
       CAST(P.KOD AS VARCHAR(35)), P.NAZWA, P.OPIS, P.KONTROLUJ_STAN,
       P.USLUGA, P.PRODUKT_KONCOWY, P.OPAKOWANIE,
       CAST(TRIM(CASE WHEN P.USLUGA = 1 THEN 'Usługa' WHEN P.OPAKOWANIE = 1 THEN 'Opakowanie'
                      WHEN P.PRODUKT_KONCOWY = 1 THEN 'Produkt' ELSE 'Surowiec' END) AS VARCHAR(35)),
       CAST(TRIM(CASE WHEN D.RD_DKM_KIERUNEK >= 0 THEN NULL
                      WHEN EXISTS (SELECT 1 FROM DOKUMENTY_PRODUKCJA X WHERE X.FK_DEW_ROZCHOD = D.FK_DEW)
                          THEN 'Zużycie do produkcji'
                      ELSE 'Sprzedaż i inne rozchody' END) AS VARCHAR(35)),
       P.PRODUKT_DEFINIOWALNY_SZABLON, P.PRODUKT_DEFINIOWALNY_EGZEMPLARZ, P.FK_KPR, P.FK_GPR, P.FK_GPU, P.FK_RDZ,
       P.FK_REL, P.FK_JM, CAST(P.RD_JM_SYMBOL AS VARCHAR(7)),
       (SELECT CAST(M.KOD AS VARCHAR(35)) FROM MAGAZYNY M WHERE M.ID = D.RD_FK_MGZ),
       (SELECT M.SYGNATURA FROM MAGAZYNY M WHERE M.ID = D.RD_FK_MGZ),
       CAST(TRIM(IIF(D.RD_DKM_KIERUNEK < 0, 'Rozchód', 'Przychód')) AS VARCHAR(10)),
       (SELECT CAST(U.KOD AS VARCHAR(35)) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = P.FK_GPU)
FROM DOKUMENTY_POZYCJE D
JOIN PRODUKTY P ON P.ID = D.FK_PRD
LEFT JOIN ROZCHODY_SZCZEGOLY R ON R.FK_DPZ = D.ID AND D.RD_DKM_KIERUNEK < 0
LEFT JOIN PARTIE_DPZ X ON X.FK_DPZ = D.ID AND D.RD_DKM_KIERUNEK < 0 AND D.ILOSC > 0 AND R.ID IS NULL
LEFT JOIN PARTIE XP ON XP.ID = X.FK_PRT
LEFT JOIN DOKUMENTY_POZYCJE XL ON XL.ID = XP.FK_PRT_DPZ
WHERE D.RD_STATUS = 2 AND D.RD_DKM_GRUPA IN (0, 1) AND P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0
  AND D.KOREKTA NOT IN (2, 3) AND (D.RD_DKM_GRUPA = 0 OR F_DPZ_RUCH(D.ID) <> 0);

CREATE VIEW V_MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD) AS
SELECT P.ID, CAST(P.KOD AS VARCHAR(35)), P.NAZWA, CAST(P.RD_JM_SYMBOL AS VARCHAR(7)), P.FK_GPU,
       (SELECT CAST(U.KOD AS VARCHAR(35)) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = P.FK_GPU)
FROM PRODUKTY P;

COMMIT;

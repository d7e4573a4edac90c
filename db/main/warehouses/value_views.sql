-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The warehouses' list and the stock-value lines of warehouse documents:
    - V_MAGAZYNY: the warehouses with the texts of their kind and of the rule of the base purchase
      price for sale prices.
    - V_MGZ_DOKUMENTY_WARTOSC_PRD: one row per row of the kept line values (POZYCJE_WARTOSCI,
      stock/ledger/line_values.sql: the lines of approved documents that move stock, the ledger's rule
      F_DPZ_RUCH; groups 0 and 1), ID the product, DEW_DATA_EWIDENCJI the line's day. ILOSC is
      signed in the base unit (receipts +, issues -); an issue line the valuation has priced gives
      one row per allocation at that allocation's price, an issue line not valued yet one row per
      batch it took at the price of the receipt line of that batch (so it nets with that receipt's
      row instead of standing beside it at a price of its own), any other line one row at its own
      CENA_ZAKUPU; WARTOSC = ILOSC x CENA_ZAKUPU to 2 decimals. The stock and the value of a
      product at a day are the sums up to that day; grouped by CENA_ZAKUPU they give the layers
      still held.
      DKM_KIERUNEK_TEXT "Przychód" or "Rozchód"; ASORTYMENT_RODZAJ "Usługa", "Opakowanie",
      "Produkt" or "Surowiec" (that order of precedence); ZUZYCIE_DO_PRODUKCJI of an issue line
      "Zużycie do produkcji" when its document is a production item's issue (DOKUMENTY_PRODUKCJA),
      else "Sprzedaż i inne rozchody"; empty for a receipt.
  The kept rows hold only kept products that are no service (KONTROLUJ_STAN 1 and USLUGA 0 are
  constants here), and every column beyond them is a subquery: a grouped reading by product and
  price sums the narrow table alone and pays only for the columns it names.
    - V_MGZ_WARTOSC_ASORTYMENT: one row per product with the product columns of the lines above
      (the same expressions: a grouping of many lines sorts by the product and price alone and
      joins these after instead of carrying the texts through the sort), read from the narrow
      table the products' triggers keep (warehouses/value_texts.sql): the engine hashes it once
      instead of reading every wide product row and its group (its key an expression, so that the
      join to the groups of lines is that hash and not 100,000 look-ups of the key).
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
SELECT N.FK_PRD, N.FK_DEW, (SELECT E.FK_DKM FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW),
       (SELECT K.SYGNATURA FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID = N.FK_DEW),
       N.KIERUNEK, (SELECT E.KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW), N.FK_MGZ, N.DATA,
       (SELECT E.DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW),
       (SELECT E.SERIA FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW),
       (SELECT E.KNT_KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW),
       (SELECT E.KNT_NAZWA FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW),
       N.ILOSC, N.CENA_ZAKUPU, N.WARTOSC,
       (SELECT D.RD__CENA_WALUTA_RABAT FROM DOKUMENTY_POZYCJE D WHERE D.ID = N.FK_DPZ),
       (SELECT D.JM_KOD FROM DOKUMENTY_POZYCJE D WHERE D.ID = N.FK_DPZ),
       (SELECT E.WLT_KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = N.FK_DEW),
       (SELECT CAST(P.KOD AS VARCHAR(35)) FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT P.NAZWA FROM PRODUKTY P WHERE P.ID = N.FK_PRD), (SELECT P.OPIS FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       CAST(1 AS INTEGER), CAST(0 AS INTEGER),
       (SELECT P.PRODUKT_KONCOWY FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT P.OPAKOWANIE FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT CAST(TRIM(CASE WHEN P.USLUGA = 1 THEN 'Usługa' WHEN P.OPAKOWANIE = 1 THEN 'Opakowanie'
                              WHEN P.PRODUKT_KONCOWY = 1 THEN 'Produkt' ELSE 'Surowiec' END) AS VARCHAR(35))
        FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       CAST(TRIM(CASE WHEN N.KIERUNEK >= 0 THEN NULL
                      WHEN EXISTS (SELECT 1 FROM DOKUMENTY_PRODUKCJA X WHERE X.FK_DEW_ROZCHOD = N.FK_DEW
                                   AND X.FK_DEW_PRZYCHOD IS NULL)
                          THEN 'Zużycie do produkcji'
                      ELSE 'Sprzedaż i inne rozchody' END) AS VARCHAR(35)),
       (SELECT P.PRODUKT_DEFINIOWALNY_SZABLON FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT P.PRODUKT_DEFINIOWALNY_EGZEMPLARZ FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT P.FK_KPR FROM PRODUKTY P WHERE P.ID = N.FK_PRD), (SELECT P.FK_GPR FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT P.FK_GPU FROM PRODUKTY P WHERE P.ID = N.FK_PRD), (SELECT P.FK_RDZ FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT P.FK_REL FROM PRODUKTY P WHERE P.ID = N.FK_PRD), (SELECT P.FK_JM FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT CAST(P.RD_JM_SYMBOL AS VARCHAR(7)) FROM PRODUKTY P WHERE P.ID = N.FK_PRD),
       (SELECT CAST(M.KOD AS VARCHAR(35)) FROM MAGAZYNY M WHERE M.ID = N.FK_MGZ),
       (SELECT M.SYGNATURA FROM MAGAZYNY M WHERE M.ID = N.FK_MGZ),
       CAST(TRIM(IIF(N.KIERUNEK < 0, 'Rozchód', 'Przychód')) AS VARCHAR(10)),
       (SELECT CAST(U.KOD AS VARCHAR(35)) FROM PRODUKTY P JOIN GRUPY_PRODUKTOW_UZYTKOWNIKA U ON U.ID = P.FK_GPU
        WHERE P.ID = N.FK_PRD)
FROM POZYCJE_WARTOSCI N;

CREATE VIEW V_MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD) AS
SELECT CAST(T.ID + 0 AS INTEGER), CAST(T.KOD AS VARCHAR(35)), T.NAZWA, CAST(T.JM_SYMBOL AS VARCHAR(7)), T.FK_GPU,
       CAST(T.GPRUZ_KOD AS VARCHAR(35))
FROM MGZ_WARTOSC_ASORTYMENT T;

COMMIT;

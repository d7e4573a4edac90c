-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The count of a document's goods (stock/buffers/verification_buffer.sql) and the transfers whose two sides
  disagree.

  V_WERYFIKACJA_BUFOR          the counted rows with the product's code, name and barcode.
  V_WBF_NIEZGODNOSCI           per counted document, one row per product whose quantity in the
                               document's lines (DPZ_ILOSC) differs from the count (WBF_ILOSC) of
                               the login that counted the document last; ROZNICA counted less
                               document; STATUS 0 "Niezweryfikowany" (not counted), 1 "Brak w
                               dokumencie" (not in the document), 2 "Różnica w ilości"; ID the
                               product.
  V_DPW_RAPORT_NIEZGODNOSCI_MM one row per MM- and its MM+ (link kind 10, the MM- in FK_DEW) whose
                               quantities differ for some product; ID the link's row.
*/

CREATE VIEW V_WERYFIKACJA_BUFOR (ID, FK_PRD, FK_LGW, FK_DEW, PRD_KOD, PRD_NAZWA, PRD_KOD_KRESKOWY, ILOSC) AS
SELECT B.ID, B.FK_PRD, B.FK_LGW, B.FK_DEW, P.KOD, P.NAZWA, P.KOD_KRESKOWY, B.ILOSC
FROM WERYFIKACJA_BUFOR B
JOIN PRODUKTY P ON P.ID = B.FK_PRD;

CREATE VIEW V_WBF_NIEZGODNOSCI (ID, FK_DEW, PRD_KOD, PRD_NAZWA, PRD_KOD_KRESKOWY, ROZNICA, DPZ_ILOSC, WBF_ILOSC,
    STATUS) AS
SELECT X.FK_PRD, X.FK_DEW, P.KOD, P.NAZWA, P.KOD_KRESKOWY, X.W - X.D, X.D, X.W,
       IIF(X.W = 0, 0, IIF(X.D = 0, 1, 2))
FROM (SELECT U.FK_DEW, U.FK_PRD, CAST(SUM(U.D) AS NUMERIC(18,4)) AS D, CAST(SUM(U.W) AS NUMERIC(18,4)) AS W
      FROM (SELECT L.FK_DEW, L.FK_PRD, L.ILOSC AS D, 0 AS W FROM DOKUMENTY_POZYCJE L
            WHERE EXISTS (SELECT 1 FROM WERYFIKACJA_BUFOR B WHERE B.FK_DEW = L.FK_DEW)
            UNION ALL
            SELECT B.FK_DEW, B.FK_PRD, 0, B.ILOSC FROM WERYFIKACJA_BUFOR B
            WHERE B.FK_LGW = (SELECT FIRST 1 O.FK_LGW FROM WERYFIKACJA_BUFOR O WHERE O.FK_DEW = B.FK_DEW
                              ORDER BY O.ID DESC)) U
      GROUP BY U.FK_DEW, U.FK_PRD) X
JOIN PRODUKTY P ON P.ID = X.FK_PRD
WHERE X.W <> X.D;

CREATE VIEW V_DPW_RAPORT_NIEZGODNOSCI_MM (ID, FK_DEW, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_DATA_EWIDENCJI, MGZ_KOD,
    FK_DEW2, DEW2_KOD, DEW2_DATA_WYSTAWIENIA, DEW2_DATA_EWIDENCJI, MGZ2_KOD) AS
SELECT W.ID, A.ID, A.KOD, A.DATA_WYSTAWIENIA, A.DATA_EWIDENCJI, MA.KOD, B.ID, B.KOD, B.DATA_WYSTAWIENIA,
       B.DATA_EWIDENCJI, MB.KOD
FROM DOKUMENTY_POWIAZANIA W
JOIN DOKUMENTY_EWIDENCJA A ON A.ID = W.FK_DEW
JOIN DOKUMENTY_EWIDENCJA B ON B.ID = W.FK_DEW_POWIAZANY
LEFT JOIN MAGAZYNY MA ON MA.ID = A.FK_MGZ
LEFT JOIN MAGAZYNY MB ON MB.ID = B.FK_MGZ
WHERE W.RODZAJ_POWIAZANIA = 10
  AND EXISTS (SELECT 1 FROM (SELECT L.FK_PRD, SUM(IIF(L.FK_DEW = W.FK_DEW, L.ILOSC, -L.ILOSC)) AS R
                             FROM DOKUMENTY_POZYCJE L WHERE L.FK_DEW IN (W.FK_DEW, W.FK_DEW_POWIAZANY)
                             GROUP BY L.FK_PRD) D
              WHERE ABS(D.R) > 0.00005);

COMMIT;

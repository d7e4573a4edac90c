-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A receipt's goods put on a sale document as far as stock allows (P_DEW_PZ_DOKUMENT_SPRZEDAZY).

  PI_DEW_ZRODLO an approved receipt (group 0, direction 1, not a correction), PI_DEW_CEL an issue-side
  document (direction -1, not a correction) not yet approved: the new one the header form just saved
  (STATUS 0) is made a draft (P_DEW_0TO1), a draft stays one. Each product of the receipt (its lines of
  one product summed, in the order of its first line) gets one line after the target's own lines, in
  the product's base unit, with the smaller of the received quantity and the free stock of the
  target's warehouse (db/README.md, "Stock figures"); a product whose stock is not kept (KONTROLUJ_STAN
  0, a service) is taken whole, a product without free stock gets no line. The price is the product's
  on the target's price list, else (no price there: every product has a row of 0 on every list) on the
  basic one (STALE_SYSTEMOWE.CNN_PODSTAWOWY), else 0, net or gross as that list is; the VAT rate the product's sale rate, else the basic one; the purchase price
  the receipt's average for the product. The target valued by P_DEW_WARTOSC.
  PO_WYNIK the number of lines written (0 when none: the caller then deletes the header), PO_WSZYSTKO 1
  when every quantity was taken whole, else 0.
  Refusals, nothing written: 0 for a key 0 or NULL, -911 an unknown document, -110 a header held
  elsewhere, -1326 a source that is not an approved receipt or a target that is not an issue-side
  document (or the same document), -376 an approved target.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DEW_PZ_DOKUMENT_SPRZEDAZY (PI_DEW_ZRODLO INTEGER, PI_DEW_CEL INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WSZYSTKO INTEGER)
AS
    DECLARE LP INTEGER;
    DECLARE BRAKI INTEGER;
    DECLARE R INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    PO_WSZYSTKO = 0;
    EXECUTE PROCEDURE P_DEW_ZRODLO_I_CEL(:PI_DEW_ZRODLO, :PI_DEW_CEL, 1, NULL) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;

    /* The kept products of which the target's warehouse has less free than was received. */
    SELECT COUNT(*) FROM (SELECT L.FK_PRD FROM DOKUMENTY_POZYCJE L
                          JOIN PRODUKTY P ON P.ID = L.FK_PRD AND P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0
                          JOIN DOKUMENTY_EWIDENCJA E ON E.ID = :PI_DEW_CEL
                          WHERE L.FK_DEW = :PI_DEW_ZRODLO
                          GROUP BY L.FK_PRD, E.FK_MGZ
                          HAVING SUM(L.ILOSC) > MAXVALUE(F_STN_WOLNE(L.FK_PRD, E.FK_MGZ), 0))
    INTO :BRAKI;
    LP = COALESCE((SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_CEL), 0);
    INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD, JM_KOD,
           ILOSC, ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, UZT_ID, LP)
    SELECT NEXT VALUE FOR G_DPZ_ID, :PI_DEW_CEL, P.ID, COALESCE(P.FK_SVT_SPRZEDAZ, C.SVT_PODSTAWOWA), P.KOD, P.NAZWA,
           P.OPIS, COALESCE(J.KOD, ''), COALESCE(J.KOD, ''), X.ILOSC, X.ILOSC, X.CENA_ZAKUPU,
           COALESCE(NULLIF(W.CENA_WALUTA, 0), NULLIF(B.CENA_WALUTA, 0), 0),
           COALESCE(NULLIF(W.CENA_WALUTA, 0), NULLIF(B.CENA_WALUTA, 0), 0),
           IIF(W.CENA_WALUTA <> 0, WC.BRUTTO, IIF(B.CENA_WALUTA <> 0, BC.BRUTTO, 0)), 0, F_UZT_SESJI(),
           :LP + ROW_NUMBER() OVER (ORDER BY X.LP, X.PIERWSZA)
    FROM (SELECT Q.FK_PRD, Q.LP, Q.PIERWSZA, Q.CENA_ZAKUPU, Q.FK_CNN,
                 IIF(P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0,
                     MINVALUE(Q.ILOSC, MAXVALUE(F_STN_WOLNE(Q.FK_PRD, Q.FK_MGZ), 0)), Q.ILOSC) AS ILOSC
          FROM (SELECT L.FK_PRD, E.FK_MGZ, E.FK_CNN_ AS FK_CNN, SUM(L.ILOSC) AS ILOSC,
                       MIN(L.LP) AS LP, MIN(L.ID) AS PIERWSZA,
                       CAST(IIF(SUM(L.ILOSC) = 0, 0, SUM(L.ILOSC * L.CENA_ZAKUPU) / SUM(L.ILOSC)) AS NUMERIC(18,4))
                       AS CENA_ZAKUPU
                FROM DOKUMENTY_POZYCJE L
                JOIN DOKUMENTY_EWIDENCJA E ON E.ID = :PI_DEW_CEL
                WHERE L.FK_DEW = :PI_DEW_ZRODLO
                GROUP BY L.FK_PRD, E.FK_MGZ, E.FK_CNN_) Q
          JOIN PRODUKTY P ON P.ID = Q.FK_PRD) X
    JOIN PRODUKTY P ON P.ID = X.FK_PRD
    CROSS JOIN STALE_SYSTEMOWE C
    LEFT JOIN JM J ON J.ID = P.FK_JM
    LEFT JOIN CENY W ON W.FK_CNN = X.FK_CNN AND W.FK_PRD = P.ID
    LEFT JOIN CENNIKI WC ON WC.ID = W.FK_CNN
    LEFT JOIN CENY B ON B.FK_CNN = C.CNN_PODSTAWOWY AND B.FK_PRD = P.ID
    LEFT JOIN CENNIKI BC ON BC.ID = B.FK_CNN
    WHERE C.ID = 1 AND X.ILOSC > 0;
    PO_WYNIK = ROW_COUNT;
    PO_WSZYSTKO = IIF(BRAKI = 0, 1, 0);
    IF (PO_WYNIK = 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_CEL) RETURNING_VALUES :R, :WARTOSC;
END^

SET TERM ; ^

COMMIT;

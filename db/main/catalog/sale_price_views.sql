-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Sale prices with their rates, VAT and margins, and the recomputation of a price from the
  product's base purchase price.

  The rate of a price list: 1 in the base currency, otherwise the latest KURSY_WALUT row of the
  list's currency and rate type on or before today (the last key of that day; 0 without one, which
  the computations read as 1), found by joins over the price lists, never by a sub-select per price. The net price
  in PLN of a price in the list's currency: on a gross list the VAT part of the product's sale
  rate comes off first (price × rate ÷ (100 + rate), to cents), then a foreign price is converted
  at the rate (to cents). The margin is that net price over the base purchase price in per cent
  (to cents; NULL without a purchase price); its status 2 when negative, 1 below the product's
  minimum margin, 0 otherwise (also without a margin). Roundings to cents go half away from zero.
*/

/* Each price with the rate of its list and the product's sale VAT rate, before the computed columns. */
CREATE VIEW V_CENY_SKLADNIKI (ID, FK_CNN, CNN_KOD, FK_PRD, PRD_KOD, CENA_WALUTA, FK_WLT, FK_TKR,
        WALUTA_PODSTAWOWA, KURS, KURS_Z_DNIA, WLT_KOD, BRUTTO, KOREKTA, CENA_AKTUALIZOWANA,
        ZMIANA_CENY_ZATWIERDZANA, BAZOWA_CENA_ZAKUPU, MARZA_MINIMALNA, CNN_DOMYSLNY, ZAOKRAGLENIE,
        "OFFSET", NIEAKTYWNY, VAT, CENA_NETTO_WALUTA) AS
SELECT C.ID, C.FK_CNN, N.KOD, C.FK_PRD, P.KOD, C.CENA_WALUTA, N.FK_WLT, N.FK_TKR, W.PODSTAWOWA,
       CASE WHEN W.PODSTAWOWA = 1 THEN 1 ELSE COALESCE(K.KURS, 0) END,
       CASE WHEN W.PODSTAWOWA = 1 THEN NULL ELSE K.DATA END,
       W.KOD, N.BRUTTO, C.KOREKTA, C.CENA_AKTUALIZOWANA, P.ZMIANA_CENY_ZATWIERDZANA, P.BAZOWA_CENA_ZAKUPU,
       P.MARZA_MINIMALNA, N.DOMYSLNY, C.ZAOKRAGLENIE, C."OFFSET", N.NIEAKTYWNY, COALESCE(S.WARTOSC, 0),
       CASE WHEN N.BRUTTO = 1
            THEN C.CENA_WALUTA - ROUND(CAST(CAST(C.CENA_WALUTA AS DOUBLE PRECISION) * COALESCE(S.WARTOSC, 0)
                                            / (100 + COALESCE(S.WARTOSC, 0)) AS NUMERIC(18,6)), 2)
            ELSE C.CENA_WALUTA END
FROM CENY C
JOIN CENNIKI N ON N.ID = C.FK_CNN
JOIN WALUTY W ON W.ID = N.FK_WLT
JOIN PRODUKTY P ON P.ID = C.FK_PRD
LEFT JOIN STAWKI_VAT S ON S.ID = P.FK_SVT_SPRZEDAZ
JOIN (SELECT L.ID AS FK_CNN, MAX(K2.ID) AS FK_KWL
      FROM (SELECT N2.ID, N2.FK_WLT, N2.FK_TKR, MAX(R2.DATA) AS DATA
            FROM CENNIKI N2
            LEFT JOIN KURSY_WALUT R2 ON R2.FK_WLT = N2.FK_WLT AND R2.FK_TKR = N2.FK_TKR AND R2.DATA <= CURRENT_DATE
            GROUP BY N2.ID, N2.FK_WLT, N2.FK_TKR) L
      LEFT JOIN KURSY_WALUT K2 ON K2.FK_WLT = L.FK_WLT AND K2.FK_TKR = L.FK_TKR AND K2.DATA = L.DATA
      GROUP BY L.ID) R ON R.FK_CNN = C.FK_CNN
LEFT JOIN KURSY_WALUT K ON K.ID = R.FK_KWL;

/* The prices of the price lists' grids and of the price form. */
CREATE VIEW V_CENY (ID, FK_CNN, CNN_KOD, FK_PRD, PRD_KOD, CENA_PLN, CENA_WALUTA, FK_WLT, FK_TKR,
        WALUTA_PODSTAWOWA, KURS, KURS_Z_DNIA, KURS_TEXT, WLT_KOD, BRUTTO, BRUTTO_, KOREKTA,
        CENA_AKTUALIZOWANA, CENA_AKTUALIZOWANA_TEXT, ZMIANA_CENY_ZATWIERDZANA, BAZOWA_CENA_ZAKUPU,
        MARZA_MINIMALNA, MARZA_BIEZACA, MARZA_STATUS, CNN_DOMYSLNY, ZAOKRAGLENIE, "OFFSET", NIEAKTYWNY) AS
SELECT M.ID, M.FK_CNN, M.CNN_KOD, M.FK_PRD, M.PRD_KOD, M.CENA_PLN, M.CENA_WALUTA, M.FK_WLT, M.FK_TKR,
       M.WALUTA_PODSTAWOWA, M.KURS, M.KURS_Z_DNIA,
       CASE WHEN M.WALUTA_PODSTAWOWA = 1 THEN '' ELSE '1 ' || M.WLT_KOD || ' = ' || F_KURS_TXT(M.KURS) || ' PLN' END,
       M.WLT_KOD, M.BRUTTO, CASE M.BRUTTO WHEN 1 THEN 'Brutto' ELSE 'Netto' END, M.KOREKTA,
       M.CENA_AKTUALIZOWANA,
       CASE M.CENA_AKTUALIZOWANA WHEN 1 THEN 'Automatyczna' ELSE 'Ręczna' END,
       M.ZMIANA_CENY_ZATWIERDZANA, M.BAZOWA_CENA_ZAKUPU, M.MARZA_MINIMALNA, M.MARZA,
       CASE WHEN M.MARZA < 0 THEN 2 WHEN M.MARZA < M.MARZA_MINIMALNA THEN 1 ELSE 0 END,
       M.CNN_DOMYSLNY, M.ZAOKRAGLENIE, M."OFFSET", M.NIEAKTYWNY
FROM (SELECT L.*,
             CASE WHEN L.BAZOWA_CENA_ZAKUPU <> 0
                  THEN ROUND(CAST((CAST(L.CENA_PLN AS DOUBLE PRECISION) - L.BAZOWA_CENA_ZAKUPU) * 100
                                  / L.BAZOWA_CENA_ZAKUPU AS NUMERIC(18,6)), 2)
                  END AS MARZA
      FROM (SELECT Z.*,
                   CASE WHEN Z.WALUTA_PODSTAWOWA = 1 THEN Z.CENA_NETTO_WALUTA
                        ELSE ROUND(CAST(CAST(Z.CENA_NETTO_WALUTA AS DOUBLE PRECISION) * Z.KURS AS NUMERIC(18,6)), 2)
                        END AS CENA_PLN
            FROM V_CENY_SKLADNIKI Z) L) M;

/*
  The proposed sale-price updates with the price of the proposal on its price list: the proposed
  net PLN price converted at the list's rate (to cents) and, on a gross list, with the VAT of the
  product's sale rate added (to cents); the current price is the list's stored one. Both margins
  are over the current purchase price (RD_CENA_ZAKUPU_NOWA): the current net PLN price's and the
  proposed one's.
*/
CREATE VIEW V_AKTUALIZACJA_CEN_SPRZEDAZY (ID, FK_CEN, RD_CENA_STARA, RD_CENA_NOWA, DATA_ZMIANY,
        PRZYCZYNA_ZMIANY_CENY, FK_DPZ, RD_CENA_ZAKUPU_STARA, RD_CENA_ZAKUPU_NOWA, CENA_SPRZEDAZY_WALUTA,
        CENA_SPRZEDAZY_WALUTA_STARA, MARZA_STARA, MARZA_NOWA, MARZA_MINIMALNA, FK_CNN, CNN_KOD, CNN_BRUTTO,
        FK_WLT, WLT_PODSTAWOWA, WLT_KOD, FK_PRD, PRD_KOD, PRD_NAZWA, SVT_KOD) AS
SELECT A.ID, A.FK_CEN, A.RD_CENA_STARA, A.RD_CENA_NOWA, A.DATA_ZMIANY, A.PRZYCZYNA_ZMIANY_CENY, A.FK_DPZ,
       A.RD_CENA_ZAKUPU_STARA, A.RD_CENA_ZAKUPU_NOWA,
       CASE WHEN A.BRUTTO = 1
            THEN A.NETTO_WALUTA + ROUND(CAST(CAST(A.NETTO_WALUTA AS DOUBLE PRECISION) * A.VAT / 100
                                             AS NUMERIC(18,6)), 2)
            ELSE A.NETTO_WALUTA END,
       A.CENA_WALUTA,
       CASE WHEN A.RD_CENA_ZAKUPU_NOWA <> 0
            THEN ROUND(CAST((CAST(A.CENA_PLN AS DOUBLE PRECISION) - A.RD_CENA_ZAKUPU_NOWA) * 100
                            / A.RD_CENA_ZAKUPU_NOWA AS NUMERIC(18,6)), 2)
            ELSE 0 END,
       CASE WHEN A.RD_CENA_ZAKUPU_NOWA <> 0
            THEN ROUND(CAST((CAST(A.RD_CENA_NOWA AS DOUBLE PRECISION) - A.RD_CENA_ZAKUPU_NOWA) * 100
                            / A.RD_CENA_ZAKUPU_NOWA AS NUMERIC(18,6)), 2)
            ELSE 0 END,
       A.MARZA_MINIMALNA, A.FK_CNN, A.CNN_KOD, A.BRUTTO, A.FK_WLT, A.WALUTA_PODSTAWOWA, A.WLT_KOD, A.FK_PRD,
       A.PRD_KOD, A.PRD_NAZWA, A.SVT_KOD
FROM (SELECT U.ID, U.FK_CEN, U.RD_CENA_STARA, U.RD_CENA_NOWA, U.DATA_ZMIANY, U.PRZYCZYNA_ZMIANY_CENY, U.FK_DPZ,
             U.RD_CENA_ZAKUPU_STARA, U.RD_CENA_ZAKUPU_NOWA, C.CENA_WALUTA, C.CENA_PLN, C.MARZA_MINIMALNA,
             C.FK_CNN, C.CNN_KOD, C.BRUTTO, C.FK_WLT, C.WALUTA_PODSTAWOWA, C.WLT_KOD, C.FK_PRD, C.PRD_KOD,
             P.NAZWA AS PRD_NAZWA, S.KOD AS SVT_KOD, COALESCE(S.WARTOSC, 0) AS VAT,
             CASE WHEN C.WALUTA_PODSTAWOWA = 1 THEN U.RD_CENA_NOWA
                  ELSE ROUND(CAST(CAST(U.RD_CENA_NOWA AS DOUBLE PRECISION)
                                  / (CASE WHEN C.KURS = 0 THEN 1 ELSE C.KURS END) AS NUMERIC(18,6)), 2)
                  END AS NETTO_WALUTA
      FROM AKTUALIZACJA_CEN_SPRZEDAZY U
      JOIN V_CENY C ON C.ID = U.FK_CEN
      JOIN PRODUKTY P ON P.ID = C.FK_PRD
      LEFT JOIN STAWKI_VAT S ON S.ID = P.FK_SVT_SPRZEDAZ) A;

SET TERM ^ ;

/*
  P_CEN_OBLICZ_CENE_SPRZEDAZY: the price of PI_PRD_ID on the list PI_CNN_ID computed again from the
  product's base purchase price and the price row's margin, rounding step and offset at the list's
  current rate (F_CEN_CENA_Z_MARZY, the price form's computation). The row takes that price with
  CENA_ZAOKRAGLONA 1; the price trigger (catalog/sale_price_rules.sql) gives it its net PLN price
  (CENA, F_CEN_NETTO_PLN) and the rate with its day. PO_WYNIK 1; 0 without a price row.
*/
CREATE PROCEDURE P_CEN_OBLICZ_CENE_SPRZEDAZY (
    PI_PRD_ID INTEGER,
    PI_CNN_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_CENA NUMERIC(18,6);
BEGIN
    PO_WYNIK = 0;
    SELECT ID, F_CEN_CENA_Z_MARZY(BAZOWA_CENA_ZAKUPU, KOREKTA, VAT, BRUTTO, WALUTA_PODSTAWOWA, KURS, ZAOKRAGLENIE,
                                  "OFFSET")
    FROM V_CENY_SKLADNIKI
    WHERE FK_PRD = :PI_PRD_ID AND FK_CNN = :PI_CNN_ID
    INTO :V_ID, :V_CENA;
    IF (V_ID IS NULL) THEN
        EXIT;
    UPDATE CENY SET CENA_WALUTA = :V_CENA, CENA_ZAOKRAGLONA = 1 WHERE ID = :V_ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^

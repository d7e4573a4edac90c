-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The computation of a sale price, shared by the price trigger and P_CEN_OBLICZ_CENE_SPRZEDAZY, and
  the same as the price form's to the grosz: every step is a double-precision operation in the form's
  order, rounded where the form rounds, halves away from zero on the decimal value (the double read
  at nine decimals, as the form reads it at fifteen significant digits).
  - F_CEN_CENA_Z_MARZY: the price a margin gives: purchase × (margin × 0.01 + 1), converted at the rate
    on a foreign list (a rate of 0 counts as 1; to cents), its VAT added on a gross list (to cents),
    a multiple of the rounding step (to units of the step, then to cents; a step not above 0 counts
    as 0.01), the offset added.
  - F_CEN_NETTO_PLN: the net price in the base currency of a price: a gross one less its VAT part
    price × VAT ÷ (VAT + 100) (to cents), a foreign one then at the rate (to cents).
  - F_CEN_MARZA_Z_CENY: (net − purchase) ÷ purchase × 100 to cents, 0 without a purchase price.
*/

SET TERM ^ ;

CREATE FUNCTION F_CEN_DO_MIEJSC (PI_X DOUBLE PRECISION, PI_MIEJSCA INTEGER) RETURNS NUMERIC(18,6)
AS
BEGIN
    RETURN ROUND(CAST(PI_X AS NUMERIC(18,9)), PI_MIEJSCA);
END^

CREATE FUNCTION F_CEN_CENA_Z_MARZY (
    PI_ZAKUP DOUBLE PRECISION,
    PI_MARZA DOUBLE PRECISION,
    PI_VAT DOUBLE PRECISION,
    PI_BRUTTO INTEGER,
    PI_PODSTAWOWA INTEGER,
    PI_KURS DOUBLE PRECISION,
    PI_KROK DOUBLE PRECISION,
    PI_OFFSET DOUBLE PRECISION) RETURNS NUMERIC(18,6)
AS
DECLARE VARIABLE V_PODSTAWA DOUBLE PRECISION;
DECLARE VARIABLE V_KURS DOUBLE PRECISION;
DECLARE VARIABLE V_KROK DOUBLE PRECISION;
DECLARE VARIABLE V_K DOUBLE PRECISION;
BEGIN
    V_KURS = CASE WHEN COALESCE(PI_KURS, 0) = 0 THEN 1 ELSE PI_KURS END;
    V_KROK = CASE WHEN COALESCE(PI_KROK, 0) > 0 THEN PI_KROK ELSE 0.01 END;
    V_PODSTAWA = (COALESCE(PI_MARZA, 0) * 0.01 + 1) * COALESCE(PI_ZAKUP, 0);
    IF (PI_PODSTAWOWA <> 1) THEN
        V_PODSTAWA = F_CEN_DO_MIEJSC(V_PODSTAWA / V_KURS, 2);
    IF (PI_BRUTTO = 1) THEN
        V_PODSTAWA = V_PODSTAWA + F_CEN_DO_MIEJSC(COALESCE(PI_VAT, 0) * 0.01 * V_PODSTAWA, 2);
    V_K = F_CEN_DO_MIEJSC((1 / V_KROK) * V_PODSTAWA, 0);
    RETURN F_CEN_DO_MIEJSC(V_K * V_KROK, 2) + CAST(COALESCE(PI_OFFSET, 0) AS NUMERIC(18,6));
END^

CREATE FUNCTION F_CEN_NETTO_PLN (
    PI_CENA DOUBLE PRECISION,
    PI_VAT DOUBLE PRECISION,
    PI_BRUTTO INTEGER,
    PI_PODSTAWOWA INTEGER,
    PI_KURS DOUBLE PRECISION) RETURNS NUMERIC(18,6)
AS
DECLARE VARIABLE V_NETTO DOUBLE PRECISION;
DECLARE VARIABLE V_VAT DOUBLE PRECISION;
BEGIN
    V_NETTO = COALESCE(PI_CENA, 0);
    V_VAT = COALESCE(PI_VAT, 0);
    IF (PI_BRUTTO = 1) THEN
        V_NETTO = CAST(CAST(V_NETTO AS NUMERIC(18,9)) - F_CEN_DO_MIEJSC(V_NETTO * V_VAT / (V_VAT + 100), 2)
                       AS DOUBLE PRECISION);
    IF (PI_PODSTAWOWA <> 1) THEN
        RETURN F_CEN_DO_MIEJSC(V_NETTO * COALESCE(PI_KURS, 0), 2);
    RETURN CAST(V_NETTO AS NUMERIC(18,6));
END^

CREATE FUNCTION F_CEN_MARZA_Z_CENY (PI_NETTO DOUBLE PRECISION, PI_ZAKUP DOUBLE PRECISION) RETURNS NUMERIC(18,6)
AS
BEGIN
    IF (COALESCE(PI_ZAKUP, 0) = 0) THEN
        RETURN 0;
    RETURN F_CEN_DO_MIEJSC((COALESCE(PI_NETTO, 0) - PI_ZAKUP) / PI_ZAKUP * 100, 2);
END^

SET TERM ; ^

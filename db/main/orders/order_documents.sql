-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Documents drawn from an order, and a customer order's state before documents are drawn from it.
  Every procedure locks the order's header row first (P_DEW_ZABLOKUJ: 0 for the key 0 or NULL, -110
  for a row held elsewhere), reads what is open of it after the lock, and a refusal leaves nothing
  written. What is open of an order line is the realisation's one computation (V_DPZ_REALIZACJA,
  orders/order_views.sql, over RD_ILOSC_ZREALIZOWANA of orders/order_realisation.sql).

  P_DEW_ZO_STATUS            PI_ID_DEW_ZAMOWIENIE a customer order (else -701, also for an unknown
                             one), approved (else -111): its lines' realisation recomputed
                             (P_DPZ_ZREALIZOWANO); -372 when nothing of it is left to issue or
                             invoice (the recomputation undone), else 1.
  P_DPZ_DOSTAWA_Z_ZAMOWIENIA PI_DEW_ID_ZAMOWIENIE an approved supplier order, PI_DEW_ID_DOSTAWA a
                             receipt: the order's open quantities become the receipt's buffer rows
                             (P_DPZ_DO_BUFORA_PRZYCHODU, its refusals -701, -111, -372 and the
                             others), written back as its lines by P_DEW_0TO1 while the receipt is
                             new (it becomes a draft). PO_WYNIK the number of lines made.
  P_DEW_FAK_ZALICZKA         PI_DEW_ID_ZAMOWIENIE a customer order (else -701), PI_DEW_ID_FAKTURA an
                             advance invoice ("FZA") not approved and without lines (else -111),
                             PI_UZT_ID the user: one line per order line whose gross value
                             (RD__WB_WALUTA) is not yet covered by the approved advances of the
                             order (CENA_WALUTA of the lines naming it on the approved invoices the
                             order links by kind 12), with its product, quantity and VAT rate,
                             FK_DPZ_ZAMOWIENIE_ the order line, CENA_BRUTTO 1 and CENA_WALUTA 0 (the
                             gross advance the user enters, documents/lines/advance_lines.sql); the link
                             (order, invoice, kind 12). PO_WYNIK the number of lines, -372 when
                             nothing is left to cover.
  P_DEW_FAK_FINALNA          the same inputs: an approved customer order (-701 not one, -111 not
                             approved), an invoice (direction -1, not an order) not approved and
                             without lines, no final invoice of the order yet (link kind 13), else
                             -111. One sale line per order line with an open quantity, of that
                             quantity at the order line's price, discount and VAT rate,
                             FK_DPZ_ZAMOWIENIE_ the order line, and the order line's reservations
                             of that quantity moved onto it (P_DPZ_Z_LINII_ZAMOWIENIA), so the approval issues
                             the reserved stock and nothing is reserved twice; a line whose open
                             quantity is not wholly reserved refuses the whole (-111), and so does
                             an order with nothing open (-372). The link (order, invoice, kind 13);
                             the invoice valued (P_DEW_WARTOSC). The advances are not deducted as
                             lines: the final invoice's print lists the order's advance invoices.
                             PO_WYNIK the number of lines. A draft final invoice deleted gives its
                             reservations back to the order's lines (P_DEW_USUN_KROKI).
*/

SET TERM ^ ;

/* The customer or supplier order (direction 1 supplier, -1 customer) locked: 1, or the refusal. */
CREATE PROCEDURE P_DEW_ZAMOWIENIE_ZABLOKUJ (PI_DEW_ID INTEGER, PI_KIERUNEK INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_STATUS INTEGER)
AS
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :PO_STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK = -911 OR (PO_WYNIK > 0 AND NOT EXISTS (
            SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3
            AND RD_DKM_KIERUNEK = :PI_KIERUNEK))) THEN
        PO_WYNIK = -701;
END^

/* The invoice locked, a draft on the issue side that is no order and has no lines: 1, or the refusal. */
CREATE PROCEDURE P_DEW_FAKTURA_ZABLOKUJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_KOD VARCHAR(35))
AS
    DECLARE STATUS INTEGER;
    DECLARE KIERUNEK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :PO_KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    IF (STATUS >= 2 OR KIERUNEK <> -1
        OR EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3)
        OR EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID)
        OR EXISTS (SELECT 1 FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID)) THEN
        PO_WYNIK = -111;
END^

CREATE PROCEDURE P_DEW_ZO_STATUS (PI_ID_DEW_ZAMOWIENIE INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE LINIA INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZAMOWIENIE_ZABLOKUJ(:PI_ID_DEW_ZAMOWIENIE, -1) RETURNING_VALUES :PO_WYNIK, :STATUS;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS <> 2) THEN
        EXIT;
    BEGIN
        FOR SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_ID_DEW_ZAMOWIENIE INTO :LINIA DO
            EXECUTE PROCEDURE P_DPZ_ZREALIZOWANO(:LINIA);
        IF (NOT EXISTS (SELECT 1 FROM V_DPZ_REALIZACJA WHERE FK_DEW = :PI_ID_DEW_ZAMOWIENIE
                        AND ILOSC_NIEZREALIZOWANA > 0)) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(-372);
        PO_WYNIK = 1;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

CREATE PROCEDURE P_DPZ_DOSTAWA_Z_ZAMOWIENIA (PI_DEW_ID_ZAMOWIENIE INTEGER, PI_DEW_ID_DOSTAWA INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE WIERSZE INTEGER;
    DECLARE R INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZAMOWIENIE_ZABLOKUJ(:PI_DEW_ID_ZAMOWIENIE, 1) RETURNING_VALUES :PO_WYNIK, :STATUS;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_DPZ_DO_BUFORA_PRZYCHODU(:PI_DEW_ID_DOSTAWA, :PI_DEW_ID_ZAMOWIENIE)
            RETURNING_VALUES :PO_WYNIK;
        IF (PO_WYNIK <= 0) THEN
            EXIT;
        WIERSZE = PO_WYNIK;
        IF (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID_DOSTAWA AND STATUS = 0)) THEN
        BEGIN
            EXECUTE PROCEDURE P_DEW_0TO1(:PI_DEW_ID_DOSTAWA) RETURNING_VALUES :R;
            IF (R <= 0) THEN
                EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        END
        PO_WYNIK = WIERSZE;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

CREATE PROCEDURE P_DEW_FAK_ZALICZKA (PI_DEW_ID_ZAMOWIENIE INTEGER, PI_DEW_ID_FAKTURA INTEGER, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
BEGIN
    EXECUTE PROCEDURE P_DEW_ZAMOWIENIE_ZABLOKUJ(:PI_DEW_ID_ZAMOWIENIE, -1) RETURNING_VALUES :PO_WYNIK, :STATUS;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_FAKTURA_ZABLOKUJ(:PI_DEW_ID_FAKTURA) RETURNING_VALUES :PO_WYNIK, :KOD;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (KOD IS DISTINCT FROM 'FZA') THEN
        EXIT;

    INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_ZAMOWIENIE_, PRD_KOD, PRD_NAZWA, PRD_OPIS,
           PRD_KOD_U_DOSTAWCY, JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC,
           ILOSC_JM, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, FK_PRD_BAZOWY, UZT_ID, LP)
    SELECT NEXT VALUE FOR G_DPZ_ID, :PI_DEW_ID_FAKTURA, L.FK_PRD, L.FK_SVT, L.ID, L.PRD_KOD, L.PRD_NAZWA, L.PRD_OPIS,
           L.PRD_KOD_U_DOSTAWCY, L.JM_BAZOWA_KOD, L.JM_KOD, L.JM_PRZELICZNIK_LICZNIK, L.JM_PRZELICZNIK_MIANOWNIK,
           L.ILOSC, L.ILOSC_JM, 0, 0, 1, 0, L.FK_PRD_BAZOWY, COALESCE(:PI_UZT_ID, 0), L.LP
    FROM DOKUMENTY_POZYCJE L
    WHERE L.FK_DEW = :PI_DEW_ID_ZAMOWIENIE
      AND COALESCE(L.RD__WB_WALUTA, 0)
          > COALESCE((SELECT SUM(A.CENA_WALUTA) FROM DOKUMENTY_POZYCJE A
                      JOIN DOKUMENTY_EWIDENCJA F ON F.ID = A.FK_DEW AND F.STATUS = 2
                      WHERE A.FK_DPZ_ZAMOWIENIE_ = L.ID
                        AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W WHERE W.FK_DEW = :PI_DEW_ID_ZAMOWIENIE
                                    AND W.FK_DEW_POWIAZANY = F.ID AND W.RODZAJ_POWIAZANIA = 12)), 0)
    ORDER BY L.LP, L.ID;
    PO_WYNIK = ROW_COUNT;
    IF (PO_WYNIK = 0) THEN
    BEGIN
        PO_WYNIK = -372;
        EXIT;
    END
    INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
    VALUES (NEXT VALUE FOR G_DPW_ID, :PI_DEW_ID_ZAMOWIENIE, :PI_DEW_ID_FAKTURA, 12, COALESCE(:PI_UZT_ID, 0));
END^

CREATE PROCEDURE P_DEW_FAK_FINALNA (PI_DEW_ID_ZAMOWIENIE INTEGER, PI_DEW_ID_FAKTURA INTEGER, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE LINIA INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE LP INTEGER;
    DECLARE NOWA INTEGER;
    DECLARE R INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    EXECUTE PROCEDURE P_DEW_ZAMOWIENIE_ZABLOKUJ(:PI_DEW_ID_ZAMOWIENIE, -1) RETURNING_VALUES :PO_WYNIK, :STATUS;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS <> 2) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_FAKTURA_ZABLOKUJ(:PI_DEW_ID_FAKTURA) RETURNING_VALUES :PO_WYNIK, :KOD;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_DEW_ID_ZAMOWIENIE
                AND RODZAJ_POWIAZANIA = 13)) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM V_DPZ_REALIZACJA WHERE FK_DEW = :PI_DEW_ID_ZAMOWIENIE
                AND ILOSC_NIEZREALIZOWANA > ILOSC_ZAREZERWOWANA)) THEN
        EXIT;
    PO_WYNIK = -372;
    IF (NOT EXISTS (SELECT 1 FROM V_DPZ_REALIZACJA WHERE FK_DEW = :PI_DEW_ID_ZAMOWIENIE
                    AND ILOSC_NIEZREALIZOWANA > 0)) THEN
        EXIT;

    PO_WYNIK = 0;
    LP = 0;
    FOR SELECT R.ID, R.ILOSC_NIEZREALIZOWANA FROM V_DPZ_REALIZACJA R
        JOIN DOKUMENTY_POZYCJE L ON L.ID = R.ID
        WHERE R.FK_DEW = :PI_DEW_ID_ZAMOWIENIE AND R.ILOSC_NIEZREALIZOWANA > 0
        ORDER BY L.LP, L.ID
        INTO :LINIA, :ILOSC DO
    BEGIN
        LP = LP + 1;
        EXECUTE PROCEDURE P_DPZ_Z_LINII_ZAMOWIENIA(:LINIA, :PI_DEW_ID_FAKTURA, :ILOSC, :LP, :PI_UZT_ID)
            RETURNING_VALUES :NOWA;
        PO_WYNIK = PO_WYNIK + 1;
    END
    INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
    VALUES (NEXT VALUE FOR G_DPW_ID, :PI_DEW_ID_ZAMOWIENIE, :PI_DEW_ID_FAKTURA, 13, COALESCE(:PI_UZT_ID, 0));
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_ID_FAKTURA) RETURNING_VALUES :R, :WARTOSC;
END^

SET TERM ; ^

COMMIT;

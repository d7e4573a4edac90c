-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What needs the document procedures (documents/headers/status_procedures.sql): a receipt's lines taken from a
  supplier order, and the release after each login.

  P_DPZ_DO_BUFORA_PRZYCHODU  PI_DEW_ID a receipt in entry or draft (an approved one -111, not a
                             receipt -1326, a draft not open for editing -1254), PI_DEW_ID_ZRODLO an approved supplier order (else
                             -701): every order line with quantity still to receive (ordered less
                             what approved receipts took in for it, less what this buffer holds of
                             it already) becomes a receipt-buffer row of that rest, at the line's
                             unit, price, discount and VAT rate, NOWY 0, the order line in
                             FK_DPZ_ZAMOWIENIE_; the order links to the receipt by kind 3 once.
                             PO_WYNIK the rows added, -372 when nothing is left to receive.
  P_DPZ_ZWOLNIJ_REZERWACJE   releases the reservations of the documents whose TERMIN_REZERWACJI
                             has passed, and ends as abandoned (P_DEW_EDYCJA_ZAKONCZ with 0, which
                             restores the reservations of the edit's start) every edit whose login
                             is no longer alive (F_LGW_AKTYWNY). A document whose rows another
                             connection holds is skipped until the next login. Always 1.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DPZ_DO_BUFORA_PRZYCHODU (PI_DEW_ID INTEGER, PI_DEW_ID_ZRODLO INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (KIERUNEK <> 1 OR (SELECT RD_DKM_GRUPA FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID) = 3) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS NOT IN (0, 1)) THEN
        EXIT;
    /* A draft's rows outside its edit would be written back as the whole document, its lines gone. */
    PO_WYNIK = -1254;
    IF (STATUS = 1 AND NOT EXISTS (SELECT 1 FROM DOKUMENTY_EDYCJA WHERE FK_DEW = :PI_DEW_ID)) THEN
        EXIT;
    PO_WYNIK = -701;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID_ZRODLO AND STATUS = 2
                    AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = 1)) THEN
        EXIT;

    INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA, PRD_OPIS,
           JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_ZAKUPU,
           CENA_ZAKUPU_JM, CENA_BRUTTO, RABAT, NOWY, FK_DPZ_ZAMOWIENIE_, TERMIN_REALIZACJI)
    SELECT NEXT VALUE FOR G_PBF_ID, :PI_DEW_ID, L.FK_PRD, L.FK_SVT, 0, 0, L.PRD_KOD,
           SUBSTRING(L.PRD_NAZWA FROM 1 FOR 100), L.PRD_OPIS, L.JM_BAZOWA_KOD, L.JM_KOD, L.JM_PRZELICZNIK_LICZNIK,
           L.JM_PRZELICZNIK_MIANOWNIK, R.RESZTA,
           CAST(R.RESZTA * L.JM_PRZELICZNIK_MIANOWNIK / NULLIF(L.JM_PRZELICZNIK_LICZNIK, 0) AS NUMERIC(18,4)),
           L.CENA_WALUTA_JM_BAZOWA, L.CENA_WALUTA, L.CENA_BRUTTO, L.RABAT, 0, L.ID, L.TERMIN_REALIZACJI
    FROM (SELECT O.ID, CAST(O.ILOSC
                 - COALESCE((SELECT SUM(P.ILOSC) FROM DOKUMENTY_POZYCJE P
                             WHERE P.FK_DPZ_ZAMOWIENIE_ = O.ID AND P.RD_STATUS = 2 AND P.KOREKTA = 0
                               AND P.RD_DKM_KIERUNEK = 1 AND P.FK_DEW <> :PI_DEW_ID), 0)
                 - COALESCE((SELECT SUM(B.ILOSC) FROM PRZYCHODY_BUFOR B
                             WHERE B.FK_DEW = :PI_DEW_ID AND B.FK_DPZ_ZAMOWIENIE_ = O.ID), 0) AS NUMERIC(18,4))
                 AS RESZTA
          FROM DOKUMENTY_POZYCJE O WHERE O.FK_DEW = :PI_DEW_ID_ZRODLO AND O.KOREKTA = 0) R
    JOIN DOKUMENTY_POZYCJE L ON L.ID = R.ID
    WHERE R.RESZTA > 0
    ORDER BY L.LP, L.ID;
    PO_WYNIK = ROW_COUNT;
    IF (PO_WYNIK = 0) THEN
    BEGIN
        PO_WYNIK = -372;
        EXIT;
    END
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_DEW_ID_ZRODLO
                    AND FK_DEW_POWIAZANY = :PI_DEW_ID AND RODZAJ_POWIAZANIA = 3)) THEN
        INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA)
        VALUES (NEXT VALUE FOR G_DPW_ID, :PI_DEW_ID_ZRODLO, :PI_DEW_ID, 3);
END^

CREATE PROCEDURE P_DPZ_ZWOLNIJ_REZERWACJE
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DEW INTEGER;
    DECLARE R INTEGER;
BEGIN
    PO_WYNIK = 1;
    FOR SELECT E.ID FROM DOKUMENTY_EWIDENCJA E
        WHERE E.TERMIN_REZERWACJI < CURRENT_DATE
          AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE L JOIN REZERWACJE Z ON Z.FK_RZW_DPZ = L.ID
                      WHERE L.FK_DEW = E.ID)
        INTO :DEW DO
    BEGIN
        DELETE FROM REZERWACJE WHERE FK_RZW_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :DEW);
        EXECUTE PROCEDURE P_STN_ILOSCI_OTWARTE(:DEW, NULL, 0);
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            R = 0;
    END

    FOR SELECT DISTINCT D.FK_DEW FROM DOKUMENTY_EDYCJA D
        LEFT JOIN LOGOWANIA L ON L.ID = D.FK_LGW
        WHERE D.RZW_ID IS NULL AND D.FK_LGW IS NOT NULL
          AND D.FK_LGW IS DISTINCT FROM CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER)
          AND (L.ID IS NULL OR F_LGW_AKTYWNY(L.ZALOGOWANO, L.AKTYWNY, L.WYLOGOWANO) = 0)
        INTO :DEW DO
    BEGIN
        EXECUTE PROCEDURE P_DEW_EDYCJA_ZAKONCZ(:DEW, 0) RETURNING_VALUES :R;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            R = 0;
    END
END^

SET TERM ; ^

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The status and edit procedures of documents and their deletion (db/README.md, "Document
  procedures"). They sort after the stock scripts, whose posting and unposting they run.

  Every procedure: PO_WYNIK above 0 success; 0 for the key 0 or NULL, without a message; -911 an
  unknown document; -110 the header's row held by another transaction. The header's row is locked
  first, every check comes before a write, and the writes of P_DEW_1TO2, P_DEW_2TO1 and P_DEW_USUN
  are their steps' procedure (..._KROKI), run as one statement: a refusal among the steps
  (P_DEW_ODMOWA: the code kept in the transaction's context, E_DEW_ODMOWA raised) undoes that
  statement, so nothing is left behind, and the procedure answers the code.

  P_DEW_0TO1            0 -> 1 (else -111): the rows written back (P_DEW_BUFOR_ZAPISZ,
  documents/lines/line_buffers.sql). P_DEW_EDYTUJ          a draft only (else -111): the buffers filled, the
  reservations' snapshot
                        taken (P_DEW_BUFOR_WYPELNIJ).
  P_DEW_EDYCJA_ZAKONCZ  any status: PI_ZATWIERDZENIE 1 writes the rows back (nothing for an
                        approved document or a change of the header alone) and recomputes the
                        totals; 0 abandons the edit (P_DEW_BUFOR_PORZUC).
  P_DEW_1TO2            1 -> 2 (else -111): the rows left written back, the totals and the VAT
                        summary worked out from them (P_DEW_WARTOSC); a header whose issue date
                        left its number's period numbered again (P_DEW_NUMERUJ_OKRES); DEW_DATA_ZATWIERDZENIA the
                        input or now, an empty DATA_EWIDENCJI the issue date; a correcting item
                        (kinds 1 and 4) moves ILOSC_DO_KOREKTY of its corrected item, a return
                        never beyond it (-621); an MM- makes its one MM+ (P_DEW_UTWORZ, in its
                        target warehouse, the same lines, document and line links of kind 10),
                        approved by these steps unless KONFIGURACJA.MGZ_STATUS_MM > 0; then the
                        posting; after the status, the approved price and rate corrections of the
                        items it corrects in quantity reckoned on their new quantity
                        (P_DEW_KOREKTY_CEN; -114 when one of them is booked or exported); the
                        document's receivable or payable (P_RZR_Z_DOKUMENTU); a customer order's
                        units made in production get their unattached items
                        (P_ZO_PLANUJ_PRODUKCJE, orders/order_draft_steps.sql).
  P_DEW_2TO1            2 -> 1 (else -111): refused for a document booked (-114) or fiscalised
                        (-708) or exported (-706) or while its receipt's print is unconfirmed
                        (-712, FISKALIZACJA 2), also when what its return voids is so, and when
                        an approved correction names it (-692); the unposting; the documents its
                        return voids deleted (the MM+ of kind 10, the trade document made from an
                        issue, kind 1); the approved trade correction made with an issue's
                        correction (kind 8) back to draft with it; ILOSC_DO_KOREKTY of the corrected
                        items restored and their price corrections reckoned again (as at approval);
                        its receivable or payable deleted, -522 while it has settlements.
                        A customer order's units leave the production and transport plans, its
                        pro forma (kind 9) and the RPR documents its approval made are deleted
                        (P_ZO_WYCOFAJ_PLANY, orders/order_draft_steps.sql; -1601 for a unit beyond
                        planning).
  P_DEW_USUN            the document with its items, buffers, reservations, batches, line links,
                        links both ways, duplicates and cut pieces (a draft final invoice's or issued
                        document's reservations back on its order's lines, link kinds 13 and 2); an
                        approved one through the steps of P_DEW_2TO1 first; -712 while its
                        receipt's print is unconfirmed (FISKALIZACJA 2), -691 when a correction
                        names it, -113 for a receipt of which something has been issued, -1258
                        for one whose batch a stocktaking counts (INWENTARYZACJE_PARTIE); the kitting partner (link
                        kind 15) goes too, a draft de-kitting receipt takes its issue (link
                        kind 20) back to draft and deletes it, and an issue's correction the trade
                        correction made with it (link kind 8); a saved header's code is given
                        up (P_DEW_KOD_WYCOFAJ), so no other document takes it. PO_PRD_ID 0.

  The stock moves: P_DEW_1TO2_KROKI posts the document (P_STN_ZAKSIEGUJ, stock/ledger/ledger.sql) right before
  its status reaches 2, P_DEW_2TO1_KROKI (which P_DEW_USUN goes through) unposts it (P_STN_WYCOFAJ)
  right before the status leaves 2, after deleting what the return voids; the ledger's refusal (-378,
  -412, -621, -707, -1021) is the procedure's answer and leaves everything as it was.
*/

SET TERM ^ ;

/* The header's row under lock, with its status and kind's code; PO_WYNIK as the procedures answer. */
CREATE PROCEDURE P_DEW_ZABLOKUJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_STATUS INTEGER, PO_KOD VARCHAR(35), PO_KIERUNEK INTEGER)
AS
BEGIN
    PO_WYNIK = 0;
    IF (COALESCE(PI_DEW_ID, 0) = 0) THEN
        EXIT;
    PO_WYNIK = -911;
    BEGIN
        FOR SELECT E.STATUS, E.RD_DKM_KIERUNEK, (SELECT K.KOD FROM DOKUMENTY K WHERE K.ID = E.FK_DKM)
            FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = :PI_DEW_ID WITH LOCK
            INTO :PO_STATUS, :PO_KIERUNEK, :PO_KOD DO
            PO_WYNIK = 1;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
END^

/*
  What the correcting items (kinds 1 and 4) of a document take of their corrected items'
  ILOSC_DO_KOREKTY: PI_ZNAK 1 at approval (a return beyond what is left: -621, nothing moved),
  -1 back at the return to draft.
*/
CREATE PROCEDURE P_DEW_KOREKTY_ILOSCI (PI_DEW_ID INTEGER, PI_ZNAK INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE KORYGOWANY INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE ILOSC_JM NUMERIC(18,4);
BEGIN
    PO_WYNIK = -621;
    IF (PI_ZNAK = 1 AND EXISTS (
            SELECT 1 FROM (SELECT FK_DPZ_, SUM(ILOSC) AS ILOSC FROM DOKUMENTY_POZYCJE
                           WHERE FK_DEW = :PI_DEW_ID AND KOREKTA IN (1, 4) GROUP BY FK_DPZ_) K
            JOIN DOKUMENTY_POZYCJE P ON P.ID = K.FK_DPZ_
            WHERE P.ILOSC_DO_KOREKTY + K.ILOSC < -0.00005)) THEN
        EXIT;
    FOR SELECT FK_DPZ_, SUM(ILOSC), SUM(ILOSC_JM) FROM DOKUMENTY_POZYCJE
        WHERE FK_DEW = :PI_DEW_ID AND KOREKTA IN (1, 4) GROUP BY FK_DPZ_
        INTO :KORYGOWANY, :ILOSC, :ILOSC_JM DO
        UPDATE DOKUMENTY_POZYCJE SET ILOSC_DO_KOREKTY = ILOSC_DO_KOREKTY + :PI_ZNAK * :ILOSC,
            ILOSC_DO_KOREKTY_JM = ILOSC_DO_KOREKTY_JM + :PI_ZNAK * :ILOSC_JM
        WHERE ID = :KORYGOWANY;
    PO_WYNIK = 1;
END^

/*
  The approved price and rate corrections (kinds 2, 3) of the items corrected by a document's quantity
  corrections (kinds 1, 4), reckoned again on the quantity the approved quantity corrections now
  leave (the item trigger), after the document's status changed. Their amounts cannot change once
  one of their documents is booked or exported: -114, nothing written. The update is a no-op on the
  guarded columns and runs under the ledger's mark, as it writes lines of approved documents.
*/
CREATE PROCEDURE P_DEW_KOREKTY_CEN (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE POPRZEDNI VARCHAR(255);
    DECLARE ZNAK INTEGER;
BEGIN
    PO_WYNIK = -114;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE C JOIN DOKUMENTY_EWIDENCJA E ON E.ID = C.FK_DEW
                WHERE C.KOREKTA IN (2, 3) AND C.RD_STATUS = 2 AND C.FK_DEW <> :PI_DEW_ID
                  AND C.FK_DPZ_ IN (SELECT Q.FK_DPZ_ FROM DOKUMENTY_POZYCJE Q
                                    WHERE Q.FK_DEW = :PI_DEW_ID AND Q.KOREKTA IN (1, 4))
                  AND (E.ZAKSIEGOWANY > 0 OR E.DEW_EXPORT > 0))) THEN
        EXIT;
    POPRZEDNI = RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    UPDATE DOKUMENTY_POZYCJE C SET C.KOREKTA = C.KOREKTA
    WHERE C.KOREKTA IN (2, 3) AND C.RD_STATUS = 2 AND C.FK_DEW <> :PI_DEW_ID
      AND C.FK_DPZ_ IN (SELECT Q.FK_DPZ_ FROM DOKUMENTY_POZYCJE Q WHERE Q.FK_DEW = :PI_DEW_ID AND Q.KOREKTA IN (1, 4));
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', POPRZEDNI);
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_DEW_0TO1 (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE R INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS <> 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_BUFOR_ZAPISZ(:PI_DEW_ID) RETURNING_VALUES :R;
    UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = :PI_DEW_ID;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_DEW_EDYTUJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS <> 1) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_BUFOR_WYPELNIJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK;
END^

CREATE PROCEDURE P_DEW_EDYCJA_ZAKONCZ (PI_DEW_ID INTEGER, PI_ZATWIERDZENIE INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE R INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    IF (PI_ZATWIERDZENIE = 1) THEN
    BEGIN
        IF (STATUS <> 2) THEN
            EXECUTE PROCEDURE P_DEW_BUFOR_ZAPISZ(:PI_DEW_ID) RETURNING_VALUES :R;
        EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_ID) RETURNING_VALUES :R, :WARTOSC;
    END
    ELSE
        EXECUTE PROCEDURE P_DEW_BUFOR_PORZUC(:PI_DEW_ID) RETURNING_VALUES :R;
    EXECUTE PROCEDURE P_STN_ILOSCI_OTWARTE(:PI_DEW_ID, NULL, 0);
    PO_WYNIK = 1;
END^

/* A refusal inside a procedure's steps: the code kept for the caller, the steps' statement undone. */
CREATE PROCEDURE P_DEW_ODMOWA (PI_KOD INTEGER)
AS
BEGIN
    RDB$SET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA', PI_KOD);
    EXCEPTION E_DEW_ODMOWA;
END^

/* Declared here so that P_DEW_2TO1 can delete what a return to draft voids; its body follows. */
CREATE PROCEDURE P_DEW_USUN (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
BEGIN
    PO_WYNIK = 0;
    PO_PRD_ID = 0;
END^

/* Declared here so that the steps of an MM- can approve its MM+; its body follows. */
CREATE PROCEDURE P_DEW_1TO2 (PI_DEW_ID INTEGER, PI_DATA_ZATWIERDZENIA DATE)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
BEGIN
    PO_WYNIK = 0;
    PO_PRD_ID = 0;
END^

CREATE PROCEDURE P_DEW_1TO2_KROKI (PI_DEW_ID INTEGER, PI_DATA_ZATWIERDZENIA DATE, PI_KOD VARCHAR(35))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE KOD VARCHAR(35);
    DECLARE R INTEGER;
    DECLARE X INTEGER;
    DECLARE MM INTEGER;
    DECLARE MGZ_DOCELOWY INTEGER;
    DECLARE KNT INTEGER;
    DECLARE DZIEN DATE;
    DECLARE UZT INTEGER;
    DECLARE SERIA VARCHAR(6);
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    KOD = PI_KOD;
    EXECUTE PROCEDURE P_DEW_BUFOR_ZAPISZ(:PI_DEW_ID) RETURNING_VALUES :R;
    /* The totals and the VAT summary of the lines as approved, whichever path approves. */
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_ID) RETURNING_VALUES :R, :WARTOSC;

    /* Approved under a date of another numbering period: that period's number. */
    EXECUTE PROCEDURE P_DEW_NUMERUJ_OKRES(:PI_DEW_ID) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);

    /* Corrected quantities: a return never beyond what is left to correct. */
    EXECUTE PROCEDURE P_DEW_KOREKTY_ILOSCI(:PI_DEW_ID, 1) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:PO_WYNIK);

    /* The stock moves on the document's day, before the status: the ledger's call lets it reach 2. */
    UPDATE DOKUMENTY_EWIDENCJA SET DATA_EWIDENCJI = COALESCE(DATA_EWIDENCJI, DATA_WYSTAWIENIA)
    WHERE ID = :PI_DEW_ID AND DATA_EWIDENCJI IS NULL;
    SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(:PI_DEW_ID) INTO :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);

    UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2,
        DEW_DATA_ZATWIERDZENIA = COALESCE(CAST(:PI_DATA_ZATWIERDZENIA AS TIMESTAMP), CURRENT_TIMESTAMP)
    WHERE ID = :PI_DEW_ID;

    /* The receivable or payable the approved document makes (finance/document_receivables.sql). */
    EXECUTE PROCEDURE P_RZR_Z_DOKUMENTU(:PI_DEW_ID) RETURNING_VALUES :R;

    /* The line's earlier price corrections follow the quantity it now has. */
    EXECUTE PROCEDURE P_DEW_KOREKTY_CEN(:PI_DEW_ID) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);

    /* A customer order's units made in production get their unattached items. */
    EXECUTE PROCEDURE P_ZO_PLANUJ_PRODUKCJE(:PI_DEW_ID) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);

    /* An MM- makes its MM+ once, with the same lines, in its target warehouse. */
    IF (KOD = 'MM-' AND NOT EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA
                                    WHERE FK_DEW = :PI_DEW_ID AND RODZAJ_POWIAZANIA = 10)) THEN
    BEGIN
        SELECT FK_MGZ_DOCELOWY_, FK_KNT, DATA_WYSTAWIENIA, UZT_ID, SERIA FROM DOKUMENTY_EWIDENCJA
        WHERE ID = :PI_DEW_ID INTO :MGZ_DOCELOWY, :KNT, :DZIEN, :UZT, :SERIA;
        EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'MM+'), :MGZ_DOCELOWY, :KNT, :DZIEN,
                                       :UZT, :SERIA)
        RETURNING_VALUES :R, :MM;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_ZRODLO_, PRD_KOD, PRD_NAZWA, PRD_OPIS,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_ZAKUPU,
               CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, TERMIN_WAZNOSCI, FK_NSR, UZT_ID, LP)
        SELECT NEXT VALUE FOR G_DPZ_ID, :MM, FK_PRD, FK_SVT, ID, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD,
               JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA,
               CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, TERMIN_WAZNOSCI, FK_NSR, UZT_ID, LP
        FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID ORDER BY LP, ID;
        INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, TYP_POWIAZANIA, ILOSC)
        SELECT FK_DPZ_ZRODLO_, ID, 10, ILOSC FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :MM;
        INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
        VALUES (NEXT VALUE FOR G_DPW_ID, :PI_DEW_ID, :MM, 10, COALESCE(:UZT, 0));
        IF (COALESCE((SELECT FIRST 1 MGZ_STATUS_MM FROM KONFIGURACJA), 0) <= 0) THEN
        BEGIN
            EXECUTE PROCEDURE P_DEW_1TO2(:MM, :PI_DATA_ZATWIERDZENIA) RETURNING_VALUES :R, :X;
            IF (R <= 0) THEN
                EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        END
    END

    PO_WYNIK = 1;
END^

ALTER PROCEDURE P_DEW_1TO2 (PI_DEW_ID INTEGER, PI_DATA_ZATWIERDZENIA DATE)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    PO_PRD_ID = 0;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS <> 1) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_DEW_1TO2_KROKI(:PI_DEW_ID, :PI_DATA_ZATWIERDZENIA, :KOD) RETURNING_VALUES :PO_WYNIK;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

CREATE PROCEDURE P_DEW_2TO1_KROKI (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE R INTEGER;
    DECLARE X INTEGER;
    DECLARE UNIEWAZNIONY INTEGER;
    DECLARE PROFORMA INTEGER;
BEGIN
    /* Its receivable or payable goes with it, refused (-522) while settled. */
    EXECUTE PROCEDURE P_RZR_USUN_Z_DOKUMENTU(:PI_DEW_ID) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);

    /* A customer order's units leave the production and transport plans (-1601 for one beyond
       planning), and its pro forma invoice (kind 9) goes with the voided documents. */
    EXECUTE PROCEDURE P_ZO_WYCOFAJ_PLANY(:PI_DEW_ID) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    PROFORMA = IIF(EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA
                           WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1), 9, 1);
    /* With a customer order also the RPR documents of the components its approval made. */
    FOR SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA
        WHERE FK_DEW = :PI_DEW_ID AND RODZAJ_POWIAZANIA IN (1, 10, :PROFORMA)
        UNION ALL
        SELECT E.ID FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM
        WHERE E.FK_DEW_ZRODLO_ = :PI_DEW_ID AND E.DEW_ZRODLO = 'GEN' AND K.KOD = 'RPR' AND :PROFORMA = 9
        INTO :UNIEWAZNIONY DO
    BEGIN
        EXECUTE PROCEDURE P_DEW_USUN(:UNIEWAZNIONY) RETURNING_VALUES :R, :X;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    END

    /* The trade correction made with an issue's correction (kind 8) goes back to draft with it, so
       that it follows the issue correction's quantities again. */
    FOR SELECT W.FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA W
        JOIN DOKUMENTY_EWIDENCJA E ON E.ID = W.FK_DEW_POWIAZANY
        WHERE W.FK_DEW = :PI_DEW_ID AND W.RODZAJ_POWIAZANIA = 8 AND E.STATUS = 2
        INTO :UNIEWAZNIONY DO
    BEGIN
        EXECUTE PROCEDURE P_DEW_2TO1_KROKI(:UNIEWAZNIONY) RETURNING_VALUES :R;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    END

    EXECUTE PROCEDURE P_DEW_KOREKTY_ILOSCI(:PI_DEW_ID, -1) RETURNING_VALUES :R;

    /* The stock back, after what the return voids (an MM+ gives its receipt back first) and right
       before the status: the ledger's call lets it leave 2. */
    SELECT PO_WYNIK FROM P_STN_WYCOFAJ(:PI_DEW_ID) INTO :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1, DEW_DATA_ZATWIERDZENIA = NULL WHERE ID = :PI_DEW_ID;
    EXECUTE PROCEDURE P_DEW_KOREKTY_CEN(:PI_DEW_ID) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_DEW_2TO1 (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    PO_PRD_ID = 0;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS <> 2) THEN
        EXIT;
    /* The document and what its return voids or takes along: the MM+ (kind 10), a trade document
       made from it (kind 1), the trade correction made with it (kind 8). */
    SELECT FIRST 1 IIF(MAX(IIF(FISKALIZACJA = 2, 1, 0)) > 0, -712, IIF(MAX(ZAKSIEGOWANY) > 0, -114,
                   IIF(MAX(FISKALIZACJA) > 0, -708, IIF(MAX(DEW_EXPORT) > 0, -706, 1))))
    FROM DOKUMENTY_EWIDENCJA
    WHERE ID = :PI_DEW_ID
       OR ID IN (SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA
                 WHERE FK_DEW = :PI_DEW_ID AND RODZAJ_POWIAZANIA IN (1, 8, 10))
    INTO :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -692;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE FK_DEW_KORYGOWANY_ = :PI_DEW_ID AND KOREKTA = 1
                AND STATUS = 2)) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_DEW_2TO1_KROKI(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

CREATE PROCEDURE P_DEW_USUN_KROKI (PI_DEW_ID INTEGER, PI_STATUS INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE R INTEGER;
    DECLARE X INTEGER;
    DECLARE LINK INTEGER;
    DECLARE PARTNER INTEGER;
BEGIN
    STATUS = PI_STATUS;
    IF (STATUS = 2) THEN
    BEGIN
        EXECUTE PROCEDURE P_DEW_2TO1(:PI_DEW_ID) RETURNING_VALUES :R, :X;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
    END

    /* The kitting partner, the issue of a draft de-kitting receipt and the trade correction made
       with an issue's correction (kind 8): each link goes before its partner, so the partner's
       deletion does not come back here. */
    LINK = 0;
    WHILE (LINK IS NOT NULL) DO
    BEGIN
        LINK = NULL;
        SELECT FIRST 1 ID, IIF(FK_DEW = :PI_DEW_ID, FK_DEW_POWIAZANY, FK_DEW) FROM DOKUMENTY_POWIAZANIA
        WHERE (FK_DEW = :PI_DEW_ID OR FK_DEW_POWIAZANY = :PI_DEW_ID)
          AND (RODZAJ_POWIAZANIA = 15 OR (RODZAJ_POWIAZANIA = 20 AND :STATUS < 2)
               OR (RODZAJ_POWIAZANIA = 8 AND FK_DEW = :PI_DEW_ID))
        INTO :LINK, :PARTNER;
        IF (LINK IS NOT NULL) THEN
        BEGIN
            DELETE FROM DOKUMENTY_POWIAZANIA WHERE ID = :LINK;
            EXECUTE PROCEDURE P_DEW_USUN(:PARTNER) RETURNING_VALUES :R, :X;
            IF (R < 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        END
    END

    DELETE FROM DOKUMENTY_POZYCJE_POWIAZANIA
    WHERE FK_DPZ_ZRODLO IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID)
       OR FK_DPZ_POWIAZANY IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID);
    /* A draft final invoice (linked from its order by kind 13) or a draft document issued from the
       order's reservations (kind 2) gives the reservations it took back to the order's lines it names. */
    IF (STATUS < 2 AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = :PI_DEW_ID
                               AND RODZAJ_POWIAZANIA IN (2, 13))) THEN
        UPDATE REZERWACJE Z
        SET Z.FK_RZW_DPZ = (SELECT L.FK_DPZ_ZAMOWIENIE_ FROM DOKUMENTY_POZYCJE L WHERE L.ID = Z.FK_RZW_DPZ)
        WHERE Z.FK_RZW_DPZ IN (SELECT L.ID FROM DOKUMENTY_POZYCJE L
                               JOIN DOKUMENTY_POZYCJE O ON O.ID = L.FK_DPZ_ZAMOWIENIE_
                               WHERE L.FK_DEW = :PI_DEW_ID);
    DELETE FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_DEW_ID OR FK_DEW_POWIAZANY = :PI_DEW_ID;
    DELETE FROM DOKUMENTY_DUPLIKATY WHERE FK_DEW = :PI_DEW_ID;
    DELETE FROM DOKUMENTY_FORMATKI WHERE FK_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID);
    DELETE FROM PARTIE
    WHERE FK_PRT_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID)
       OR FK_PRT_PBF IN (SELECT ID FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID);
    DELETE FROM PRZYCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID;
    DELETE FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID;
    EXECUTE PROCEDURE P_STN_ILOSCI_OTWARTE(:PI_DEW_ID, NULL, 1);
    DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID;
    /* A saved header's number was shown and may be printed: its code is not given to another. */
    IF (STATUS >= 1) THEN
    BEGIN
        SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID AND NUMER > 0 INTO :KOD;
        EXECUTE PROCEDURE P_DEW_KOD_WYCOFAJ(:KOD, :PI_DEW_ID);
    END
    DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID;
    PO_WYNIK = 1;
END^

ALTER PROCEDURE P_DEW_USUN (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRD_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    PO_PRD_ID = 0;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    /* A receipt's print begun and not confirmed holds its document. */
    PO_WYNIK = -712;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID AND FISKALIZACJA = 2)) THEN
        EXIT;
    PO_WYNIK = -691;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE FK_DEW_KORYGOWANY_ = :PI_DEW_ID AND KOREKTA = 1)) THEN
        EXIT;
    /* A receipt of which something has been issued keeps its batches. */
    PO_WYNIK = -113;
    IF (KIERUNEK = 1 AND EXISTS (
            SELECT 1 FROM PARTIE T JOIN DOKUMENTY_POZYCJE P ON P.ID = T.FK_PRT_DPZ
            WHERE P.FK_DEW = :PI_DEW_ID
              AND (T.PRT_ILOSC_MAX > 0
                   OR EXISTS (SELECT 1 FROM PARTIE_DPZ D JOIN DOKUMENTY_POZYCJE W ON W.ID = D.FK_DPZ
                              WHERE D.FK_PRT = T.ID AND W.FK_DEW <> :PI_DEW_ID)))) THEN
        EXIT;
    /* A batch a stocktaking counts stays, and so does the document that received it. */
    PO_WYNIK = -1258;
    IF (EXISTS (SELECT 1 FROM INWENTARYZACJE_PARTIE I JOIN PARTIE T ON T.ID = I.FK_PRT
                JOIN DOKUMENTY_POZYCJE P ON P.ID = T.FK_PRT_DPZ WHERE P.FK_DEW = :PI_DEW_ID)) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_DEW_USUN_KROKI(:PI_DEW_ID, :STATUS) RETURNING_VALUES :PO_WYNIK;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

SET TERM ; ^

COMMIT;

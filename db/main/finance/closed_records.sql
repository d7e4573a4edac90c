-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What does not change once it is closed, whoever writes it (the ledger's rule: a transaction's context
  mark that only the procedures named here set):
  - A closed cash or bank report (RAPORTY_KB STATUS 1) is neither changed nor deleted; only P_RKB_OTWORZ
    reopens it (mark RKB_OTWARCIE), refused with -906 while the register's next report is closed: its
    closing date, status or remark saved while it is closed is refused. The balance moves of the
    triggers (mark RKB_SALDO) pass. Its operations: cash_operations.sql.
  - The fiscal mark (DOKUMENTY_EWIDENCJA.FISKALIZACJA) is written only by P_DEW_FISKALIZACJA (mark
    DEW_FISKALIZACJA): the receipt's print sets it, the sales list's command clears it. A new document
    is never fiscalised. 2 says a receipt's print began and its end is unconfirmed: set in a transaction
    of its own before the printer's first command, it outlives the program, and while it stands the
    document is neither deleted nor taken back to draft (-712, P_DEW_2TO1). FK_LGW_FISKALIZACJA names
    the print's login: while it lives on another workstation (F_DEW_WYDRUK_STANOWISKO) the mark 2 is
    neither set to 1 nor cleared (-713), so no other workstation prints the sale again or ends its mark.
  - The VAT summary rows of an approved document that enter its register (DOKUMENTY_VAT REJESTR 1) follow
    their document: only its valuation (P_DEW_WARTOSC, mark DVT_WARTOSC) or its deletion writes them.
*/

CREATE EXCEPTION E_RKB_ZAMKNIETY 'Nie można zmienić ani usunąć zamkniętego raportu.';
CREATE EXCEPTION E_DEW_FISKALIZACJA 'Znacznik fiskalizacji ustawia tylko wydruk paragonu fiskalnego, a usuwa tylko polecenie usunięcia znacznika fiskalizacji.';
CREATE EXCEPTION E_DVT_ZATWIERDZONY 'Kwot VAT zatwierdzonego dokumentu nie można zmienić.';

/* The login (LOGOWANIA, a log: no key) whose print set the fiscal mark 2; written with the mark. */
ALTER TABLE DOKUMENTY_EWIDENCJA ADD FK_LGW_FISKALIZACJA INTEGER;

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_RKB_BUD_ZAMKNIETY FOR RAPORTY_KB
ACTIVE BEFORE UPDATE OR DELETE POSITION 1
AS
BEGIN
    IF (OLD.STATUS <> 1 OR RDB$GET_CONTEXT('USER_TRANSACTION', 'RKB_OTWARCIE') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    /* UZT_ID names who saved last; SALDO_BO is the triggers' own (T_RKB_BIU keeps it otherwise). */
    IF (UPDATING AND NEW.FK_RBN = OLD.FK_RBN AND NEW.FK_DKM = OLD.FK_DKM AND NEW.NUMER = OLD.NUMER
        AND NEW.KOD = OLD.KOD AND NEW.STATUS = OLD.STATUS AND NEW.DATA_ZAMKNIECIA = OLD.DATA_ZAMKNIECIA
        AND NEW.DATA_WYSTAWIENIA IS NOT DISTINCT FROM OLD.DATA_WYSTAWIENIA
        AND NEW.SERIA IS NOT DISTINCT FROM OLD.SERIA AND NEW.NUMER_OBCY IS NOT DISTINCT FROM OLD.NUMER_OBCY
        AND NEW.UWAGI IS NOT DISTINCT FROM OLD.UWAGI) THEN
        EXIT;
    EXCEPTION E_RKB_ZAMKNIETY;
END^

/* Reopens the closed report PI_RKB_ID: 1; 0 when it is open or missing; -906 while the register's next
   report (the next key) is closed. */
CREATE PROCEDURE P_RKB_OTWORZ (PI_RKB_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE RBN INTEGER;
    DECLARE STATUS INTEGER;
    DECLARE POPRZEDNI VARCHAR(255);
    DECLARE ZNAK INTEGER;
BEGIN
    PO_WYNIK = 0;
    SELECT FK_RBN, STATUS FROM RAPORTY_KB WHERE ID = :PI_RKB_ID INTO :RBN, :STATUS;
    IF (STATUS IS DISTINCT FROM 1) THEN
        EXIT;
    IF ((SELECT FIRST 1 R.STATUS FROM RAPORTY_KB R WHERE R.FK_RBN = :RBN AND R.ID > :PI_RKB_ID ORDER BY R.ID)
        IS NOT DISTINCT FROM 1) THEN
        PO_WYNIK = -906;
    ELSE
    BEGIN
        POPRZEDNI = RDB$GET_CONTEXT('USER_TRANSACTION', 'RKB_OTWARCIE');
        ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'RKB_OTWARCIE', '1');
        UPDATE RAPORTY_KB SET STATUS = 0 WHERE ID = :PI_RKB_ID;
        ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'RKB_OTWARCIE', POPRZEDNI);
        PO_WYNIK = 1;
    END
END^

CREATE TRIGGER T_DEW_BIU_FISKALIZACJA FOR DOKUMENTY_EWIDENCJA
ACTIVE BEFORE INSERT OR UPDATE POSITION 11
AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_FISKALIZACJA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF ((INSERTING AND (NEW.FISKALIZACJA <> 0 OR NEW.FK_LGW_FISKALIZACJA IS NOT NULL))
        OR (UPDATING AND (NEW.FISKALIZACJA <> OLD.FISKALIZACJA
                          OR NEW.FK_LGW_FISKALIZACJA IS DISTINCT FROM OLD.FK_LGW_FISKALIZACJA))) THEN
        EXCEPTION E_DEW_FISKALIZACJA;
END^

/* The code of the workstation whose live login (F_LGW_ZYWY) runs the print of document PI_DEW_ID
   (mark 2); NULL when none does, or when the print's login is of this attachment's workstation, where
   the program runs once and an earlier run's print is over. */
CREATE FUNCTION F_DEW_WYDRUK_STANOWISKO (PI_DEW_ID INTEGER) RETURNS VARCHAR(35)
AS
    DECLARE LGW INTEGER;
    DECLARE KMP INTEGER;
BEGIN
    SELECT E.FK_LGW_FISKALIZACJA, L.KMP_ID FROM DOKUMENTY_EWIDENCJA E
    JOIN LOGOWANIA L ON L.ID = E.FK_LGW_FISKALIZACJA
    WHERE E.ID = :PI_DEW_ID AND E.FISKALIZACJA = 2
    INTO :LGW, :KMP;
    IF (KMP IS NULL OR F_LGW_ZYWY(LGW) = 0
        OR KMP IS NOT DISTINCT FROM (SELECT KMP_ID FROM LOGOWANIA
                                     WHERE ID = CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER))) THEN
        RETURN NULL;
    RETURN COALESCE((SELECT KOD FROM KOMPUTERY WHERE ID = :KMP), CAST(KMP AS VARCHAR(35)));
END^

/* Sets (1) or clears (0) the fiscal mark of document PI_DEW_ID, or marks its print begun (2) by this
   attachment's login: 1; 0 when there is no such document; -712 for 2 on a document fiscalised or being
   printed already; -713 for 0 or 1 while another workstation's live login prints it. */
CREATE PROCEDURE P_DEW_FISKALIZACJA (PI_DEW_ID INTEGER, PI_FISKALIZACJA INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE POPRZEDNI VARCHAR(255);
    DECLARE ZNAK INTEGER;
BEGIN
    POPRZEDNI = RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_FISKALIZACJA');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'DEW_FISKALIZACJA', '1');
    IF (PI_FISKALIZACJA = 2) THEN
    BEGIN
        UPDATE DOKUMENTY_EWIDENCJA
        SET FISKALIZACJA = 2, FK_LGW_FISKALIZACJA = CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER)
        WHERE ID = :PI_DEW_ID AND FISKALIZACJA = 0;
        PO_WYNIK = ROW_COUNT;
        IF (PO_WYNIK = 0 AND EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)) THEN
            PO_WYNIK = -712;
    END
    ELSE IF (F_DEW_WYDRUK_STANOWISKO(:PI_DEW_ID) IS NOT NULL) THEN
        PO_WYNIK = -713;
    ELSE
    BEGIN
        UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = IIF(:PI_FISKALIZACJA = 1, 1, 0), FK_LGW_FISKALIZACJA = NULL
        WHERE ID = :PI_DEW_ID;
        PO_WYNIK = ROW_COUNT;
    END
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'DEW_FISKALIZACJA', POPRZEDNI);
END^

CREATE TRIGGER T_DVT_BIUD_ZATWIERDZONY FOR DOKUMENTY_VAT
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 1
AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'DVT_WARTOSC') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF ((NOT DELETING AND NEW.REJESTR = 1
         AND EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = NEW.FK_DEW AND STATUS = 2))
        OR (NOT INSERTING AND OLD.REJESTR = 1
            AND EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = OLD.FK_DEW AND STATUS = 2))) THEN
        EXCEPTION E_DVT_ZATWIERDZONY;
END^

SET TERM ; ^

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Sums of a document's lines kept on its header beside RD_WARTOSC and RD_WARTOSC_WALUTA_SYSTEMOWA (the
  gross sums, documents/headers/header_item_triggers.sql), so that the register and print views read a header's
  values without summing its lines on every row:
    RD_WARTOSC_NETTO_WALUTA  the net value in the document's currency (sum of RD__WN_WALUTA)
    RD_WARTOSC_NETTO         the net value in the base currency (sum of RD__WN_WALUTA_SYSTEMOWA)
    RD_WARTOSC_CENY_ZAKUPU   the value at purchase prices (sum of ILOSC x CENA_ZAKUPU)
  The VAT amounts are the gross sums less the net ones. The trigger follows each insert, update and
  delete of lines by the difference the row makes.
*/

ALTER TABLE DOKUMENTY_EWIDENCJA
    ADD RD_WARTOSC_NETTO_WALUTA NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ADD RD_WARTOSC_NETTO NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ADD RD_WARTOSC_CENY_ZAKUPU NUMERIC(18,4) DEFAULT 0 NOT NULL;

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_DOKUMENTY_POZYCJE_SUMY FOR DOKUMENTY_POZYCJE AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
DECLARE NETTO_OLD NUMERIC(18,4) = 0;
DECLARE NETTO_SYS_OLD NUMERIC(18,4) = 0;
DECLARE ZAKUP_OLD NUMERIC(18,4) = 0;
DECLARE NETTO_NEW NUMERIC(18,4) = 0;
DECLARE NETTO_SYS_NEW NUMERIC(18,4) = 0;
DECLARE ZAKUP_NEW NUMERIC(18,4) = 0;
BEGIN
    /* Under the valuation's mark (a price write alone) the valuation moves the headers' purchase
       values itself, one update per document (valuation/issue_valuation.sql). */
    IF (UPDATING AND RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF (NOT INSERTING) THEN
    BEGIN
        NETTO_OLD = OLD.RD__WN_WALUTA;
        NETTO_SYS_OLD = OLD.RD__WN_WALUTA_SYSTEMOWA;
        ZAKUP_OLD = CAST(OLD.ILOSC * OLD.CENA_ZAKUPU AS NUMERIC(18,4));
    END
    IF (NOT DELETING) THEN
    BEGIN
        NETTO_NEW = NEW.RD__WN_WALUTA;
        NETTO_SYS_NEW = NEW.RD__WN_WALUTA_SYSTEMOWA;
        ZAKUP_NEW = CAST(NEW.ILOSC * NEW.CENA_ZAKUPU AS NUMERIC(18,4));
    END
    IF (UPDATING AND NEW.FK_DEW = OLD.FK_DEW) THEN
    BEGIN
        IF (NETTO_NEW <> NETTO_OLD OR NETTO_SYS_NEW <> NETTO_SYS_OLD OR ZAKUP_NEW <> ZAKUP_OLD) THEN
            UPDATE DOKUMENTY_EWIDENCJA
            SET RD_WARTOSC_NETTO_WALUTA = RD_WARTOSC_NETTO_WALUTA + :NETTO_NEW - :NETTO_OLD,
                RD_WARTOSC_NETTO = RD_WARTOSC_NETTO + :NETTO_SYS_NEW - :NETTO_SYS_OLD,
                RD_WARTOSC_CENY_ZAKUPU = RD_WARTOSC_CENY_ZAKUPU + :ZAKUP_NEW - :ZAKUP_OLD
            WHERE ID = NEW.FK_DEW;
        EXIT;
    END
    IF (NOT INSERTING) THEN
        UPDATE DOKUMENTY_EWIDENCJA
        SET RD_WARTOSC_NETTO_WALUTA = RD_WARTOSC_NETTO_WALUTA - :NETTO_OLD,
            RD_WARTOSC_NETTO = RD_WARTOSC_NETTO - :NETTO_SYS_OLD,
            RD_WARTOSC_CENY_ZAKUPU = RD_WARTOSC_CENY_ZAKUPU - :ZAKUP_OLD
        WHERE ID = OLD.FK_DEW;
    IF (NOT DELETING) THEN
        UPDATE DOKUMENTY_EWIDENCJA
        SET RD_WARTOSC_NETTO_WALUTA = RD_WARTOSC_NETTO_WALUTA + :NETTO_NEW,
            RD_WARTOSC_NETTO = RD_WARTOSC_NETTO + :NETTO_SYS_NEW,
            RD_WARTOSC_CENY_ZAKUPU = RD_WARTOSC_CENY_ZAKUPU + :ZAKUP_NEW
        WHERE ID = NEW.FK_DEW;
END^

SET TERM ; ^

/* The indexes the register views are filtered and joined by; the key after the date gives a list
   sorted by date its first block in the index's order. */
CREATE INDEX IX_DEW_DATA_WYSTAWIENIA ON DOKUMENTY_EWIDENCJA (DATA_WYSTAWIENIA, ID);
CREATE INDEX IX_DPW_RODZAJ_POWIAZANY ON DOKUMENTY_POWIAZANIA (RODZAJ_POWIAZANIA, FK_DEW_POWIAZANY);

COMMIT;

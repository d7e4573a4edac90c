-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The placeholder row a new or cloned contractor starts as: the contractor logic inserts only the
  key and ILOSC_KOPII_DOKUMENTOW, inside the edit's transaction, and the edit form then loads that
  row. A contractor inserted without a code is that placeholder: it is marked new (NOWY 1) and takes
  what the edit form offers a new contractor (code empty, tax prefix "PL", credit 1000, 7 days to
  deliver, receiver, supplier, web access, dealer and capital group ticked, the payment method,
  price list, route and warehouse that STALE_SYSTEMOWE names, no carer). Every other insert gives a
  code and keeps the columns' own defaults.
*/

SET TERM ^ ;

CREATE TRIGGER T_KONTRAHENCI_NOWY_BI FOR KONTRAHENCI BEFORE INSERT POSITION 1 AS
BEGIN
    IF (NEW.KOD IS NOT NULL) THEN
        EXIT;
    NEW.KOD = '';
    NEW.NOWY = 1;
    NEW.NIP_KRAJ = COALESCE(NEW.NIP_KRAJ, 'PL');
    NEW.MAX_KREDYT = 1000;
    NEW.TERMIN_REALIZACJI_ZAMOWIEN = 7;
    NEW.ODBIORCA = 1;
    NEW.DOSTAWCA = 1;
    NEW.INTERNET = 1;
    NEW.DEALER = COALESCE(NEW.DEALER, '1');
    NEW.GRUPA_KAPITALOWA = 1;
    NEW.FK_UZT = NULL;
    SELECT S.CNN_PODSTAWOWY, S.SZP_GOTOWKA, S.TRS_ND, S.MGZ_GLOWNY
    FROM STALE_SYSTEMOWE S
    WHERE S.ID = 1
    INTO NEW.FK_CNN, NEW.FK_SZP, NEW.FK_TRS, NEW.FK_MGZ_;
END^

SET TERM ; ^

COMMIT;

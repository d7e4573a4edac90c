-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What a stocktaking (stocktaking/tables.sql) needs of the database beyond its tables:
  - a new count without DATA is dated on the day it is saved;
  - counted quantities (ILOSC_RZECZYWISTA) of entries and batch positions are never below 0;
  - an entry's counted quantity is the sum of its batch positions whenever one of them is added,
    changed or deleted (the fill, which sets every entry at once, sets the context variable
    USER_TRANSACTION 'INW_WYPELNIJ' to '1' and sums the entries itself);
  - a warehouse names at most one running count: MAGAZYNY.INWENTARYZACJA is refused another
    count's key where one stands (set it to 0 first); two workstations starting at once collide
    on the warehouse row and the second start fails whole;
  - deleting a running count frees its warehouse (its entries and positions go by the cascades).
*/

ALTER TABLE INWENTARYZACJE_WPISY ADD CONSTRAINT CHK_IWP_ILOSC CHECK (ILOSC_RZECZYWISTA >= 0);
ALTER TABLE INWENTARYZACJE_PARTIE ADD CONSTRAINT CHK_IPR_ILOSC CHECK (ILOSC_RZECZYWISTA >= 0);

CREATE EXCEPTION E_INW_MAGAZYN 'Na magazynie trwa już inna inwentaryzacja.';

SET TERM ^ ;

CREATE TRIGGER T_INWENTARYZACJE_DATA FOR INWENTARYZACJE BEFORE INSERT POSITION 10
AS
BEGIN
    IF (NEW.DATA IS NULL) THEN
        NEW.DATA = CURRENT_DATE;
END^

CREATE TRIGGER T_INWENTARYZACJE_AD FOR INWENTARYZACJE AFTER DELETE
AS
BEGIN
    UPDATE MAGAZYNY SET INWENTARYZACJA = 0 WHERE ID = OLD.FK_MGZ AND INWENTARYZACJA = OLD.ID;
END^

CREATE TRIGGER T_INWENTARYZACJE_PARTIE_SUMA FOR INWENTARYZACJE_PARTIE AFTER INSERT OR UPDATE OR DELETE
AS
    DECLARE IWP INTEGER;
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'INW_WYPELNIJ') = '1') THEN
        EXIT;
    IWP = IIF(DELETING, OLD.FK_IWP, NEW.FK_IWP);
    UPDATE INWENTARYZACJE_WPISY W
    SET W.ILOSC_RZECZYWISTA = COALESCE((SELECT SUM(A.ILOSC_RZECZYWISTA) FROM INWENTARYZACJE_PARTIE A
                                        WHERE A.FK_IWP = :IWP), 0)
    WHERE W.ID = :IWP;
    IF (UPDATING AND OLD.FK_IWP <> NEW.FK_IWP) THEN
        UPDATE INWENTARYZACJE_WPISY W
        SET W.ILOSC_RZECZYWISTA = COALESCE((SELECT SUM(A.ILOSC_RZECZYWISTA) FROM INWENTARYZACJE_PARTIE A
                                            WHERE A.FK_IWP = OLD.FK_IWP), 0)
        WHERE W.ID = OLD.FK_IWP;
END^

CREATE TRIGGER T_MAGAZYNY_INWENTARYZACJA FOR MAGAZYNY BEFORE UPDATE
AS
BEGIN
    IF (COALESCE(OLD.INWENTARYZACJA, 0) <> 0 AND COALESCE(NEW.INWENTARYZACJA, 0) <> 0
        AND NEW.INWENTARYZACJA <> OLD.INWENTARYZACJA) THEN
        EXCEPTION E_INW_MAGAZYN;
END^

SET TERM ; ^

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What a customer order's return to draft undoes, run by P_DEW_2TO1_KROKI (and so by P_DEW_USUN of an
  approved order) before the status leaves 2:
  - P_ZO_WYCOFAJ_PLANY: nothing for any other document (PO_WYNIK 1). -1601 when a serial unit of the
    order (NUMERY_SERYJNE.FK_DEW_ZAMOWIENIE) is beyond planning (STATUS_PRODUKCJI > 1); nothing is
    written then. Otherwise the units planned for transport (STATUS_TRANSPORTU 1) leave their waybill
    rows and the delivery-list lines of their production items, and every production item of the
    units (the unattached one made at approval and those planned on orders, none started) goes with
    its worker assignments, consumption rows and stages; the items' trigger takes the units'
    STATUS_PRODUKCJI back to 0 and the waybill triggers their STATUS_TRANSPORTU. PO_WYNIK 1.
  The pro forma invoice (link kind 9) is deleted by P_DEW_2TO1_KROKI itself, which holds P_DEW_USUN.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZO_WYCOFAJ_PLANY (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 1;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA
                    WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1)) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = :PI_DEW_ID AND STATUS_PRODUKCJI > 1)) THEN
    BEGIN
        PO_WYNIK = -1601;
        EXIT;
    END

    DELETE FROM LISTY_PRZEWOZOWE_POZYCJE
    WHERE FK_NSR IN (SELECT ID FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = :PI_DEW_ID AND STATUS_TRANSPORTU = 1);
    DELETE FROM LISTY_PRZEWOZOWE_SPECYFIKACJA
    WHERE FK_LPRSP_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                             JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR
                             WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID AND N.STATUS_TRANSPORTU = 1);

    DELETE FROM PRZYDZIAL_PRACOWNIKOW
    WHERE FK_PPR_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                           JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
    DELETE FROM ZUZYCIE_SUROWCOW
    WHERE FK_ZSR_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                           JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
    DELETE FROM ETAPY_PRODUKCJI
    WHERE FK_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                       JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
    DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE
    WHERE FK_NSR IN (SELECT ID FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
END^

SET TERM ; ^

COMMIT;

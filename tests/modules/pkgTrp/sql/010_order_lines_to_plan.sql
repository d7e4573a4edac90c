-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test-only, to be removed when the reservations design writes V_DPZ_REZERWACJE (it waits in
  db/PENDING.md): the view under its real name with the columns the waybill planning and the list of
  items to plan read. One row
  per line of an order document (group 3): its order detail, its quantity, the quantity on delivery
  lists and the rest still to plan; the document's route code, and its upper case as the line keeps
  it (RD_TRASA_SORT, whose index serves the list sorted by route).
*/

CREATE VIEW V_DPZ_REZERWACJE (ID, FK_DEW, FK_PRD, FK_ZSZ, STATUS_REALIZACJI, DKM_KIERUNEK, DKM_GRUPA, PRD_KOD,
    DEW_KOD, DEW_DATA_WYSTAWIENIA, KNT_KOD, TRASA, DPZ_ILOSC, ILOSC_DO_TRANSPORTU, ILOSC_POZOSTALA, RD_TRASA_SORT) AS
SELECT D.ID, D.FK_DEW, D.FK_PRD, Z.ID, D.STATUS_REALIZACJI, D.RD_DKM_KIERUNEK, D.RD_DKM_GRUPA, D.PRD_KOD, E.KOD,
    E.DATA_WYSTAWIENIA, K.KOD, COALESCE(E.RD_TRS_KOD, ''), D.ILOSC, COALESCE(L.ILOSC, 0), D.ILOSC - COALESCE(L.ILOSC, 0),
    D.RD_TRS_KOD_SORT
FROM DOKUMENTY_POZYCJE D
JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW
LEFT JOIN KONTRAHENCI K ON K.ID = E.FK_KNT
LEFT JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.FK_DPZ = D.ID
LEFT JOIN (SELECT FK_LPRSP_DPZ, SUM(ILOSC) AS ILOSC FROM LISTY_PRZEWOZOWE_SPECYFIKACJA GROUP BY FK_LPRSP_DPZ) L
    ON L.FK_LPRSP_DPZ = D.ID
WHERE E.RD_DKM_GRUPA = 3;

COMMIT;

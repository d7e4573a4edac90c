-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  V_PRZYCHODY_BUFOR_IMPORT: the imported receipt lines (stock/collectors/import_staging.sql) with KOD_PRODUKTU the
  matched product's code (the imported KOD until a product is matched), and after the record's columns
  what the imported-lines list shows: the imported code, the product chosen by hand (KOD_NEW,
  NAZWA_NEW), the supplier's key and code (DOSTAWCA).
*/

CREATE VIEW V_PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, KOD_U_DOSTAWCY, NAZWA, KOD_KRESKOWY, FK_PRD, ILOSC, CENA_ZAKUPU, JM,
    FK_JM, SESJA, LP, STATUS, KOD_PRODUKTU, KOD, KOD_NEW, NAZWA_NEW, FK_KNT_DOSTAWCA, DOSTAWCA) AS
SELECT I.ID, I.UZT_ID, I.KOD_U_DOSTAWCY, I.NAZWA, I.KOD_KRESKOWY, I.FK_PRD, I.ILOSC, I.CENA_ZAKUPU, I.JM, I.FK_JM,
       I.SESJA, I.LP, I.STATUS, CAST(COALESCE(P.KOD, I.KOD, '') AS VARCHAR(35)), I.KOD, I.KOD_NEW, I.NAZWA_NEW,
       I.FK_KNT_DOSTAWCA, CAST(K.KOD AS VARCHAR(35))
FROM PRZYCHODY_BUFOR_IMPORT I
LEFT JOIN PRODUKTY P ON P.ID = I.FK_PRD
LEFT JOIN KONTRAHENCI K ON K.ID = I.FK_KNT_DOSTAWCA;

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The logins and the change history as their lists read them, each with the login's user,
  workstation and point-of-sale cashier (KASJERZY, empty when none).
  V_LOGOWANIA: AKTYWNY_STATUS 1 while the login is alive (F_LGW_AKTYWNY), WYLOGOWANO_STATUS 1 once
  it has ended.
  V_HISTORIA: DATA and GODZINA the date and the time of day of the change. A row written without
  the record's code (the addition of a record stored empty and completed by its form, or coded by
  the database) names the code of the record's next row that has one, as the history rows are
  never updated.
  V_HISTORIA_LICZBA: the same rows with the history's own columns only, for counting.
*/

CREATE VIEW V_LOGOWANIA (ID, FK_UZT, UZT_KOD, UZT_NAZWA, FK_KMP, KMP_KOD, KMP_NAZWA, ZALOGOWANO, WYLOGOWANO,
        WYLOGOWANO_STATUS, AKTYWNY, AKTYWNY_STATUS, FK_KSJ, KSJ_KOD, FK_LGW_OKN) AS
SELECT L.ID, L.UZT_ID, U.KOD, U.NAZWA, L.KMP_ID, K.KOD, K.NAZWA_KOMPUTERA, L.ZALOGOWANO, L.WYLOGOWANO,
       IIF(L.WYLOGOWANO IS NULL, 0, 1), L.AKTYWNY, F_LGW_AKTYWNY(L.ZALOGOWANO, L.AKTYWNY, L.WYLOGOWANO),
       L.FK_KSJ, S.KOD, L.FK_LGW_OKN
FROM LOGOWANIA L
LEFT JOIN UZYTKOWNICY U ON U.ID = L.UZT_ID
LEFT JOIN KOMPUTERY K ON K.ID = L.KMP_ID
LEFT JOIN KASJERZY S ON S.ID = L.FK_KSJ;

CREATE VIEW V_HISTORIA (ID, MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW, DATA, GODZINA, ZMIANY, OPIS, UZT_KOD,
        UZT_NAZWA, KMP_KOD, KMP_NAZWA, KSJ_KOD, KSJ_NAZWA) AS
SELECT H.ID, H.MI, H.ID_REKORDU,
       COALESCE(NULLIF(H.KOD_REKORDU, ''),
                (SELECT FIRST 1 N.KOD_REKORDU FROM HISTORIA N
                 WHERE N.MI = H.MI AND N.ID_REKORDU = H.ID_REKORDU AND N.ID > H.ID AND N.KOD_REKORDU <> ''
                 ORDER BY N.ID), H.KOD_REKORDU),
       H.STATUS_ZMIANY, H.FK_LGW, CAST(H.DATA AS DATE),
       CAST(H.DATA AS TIME), H.ZMIANY, H.OPIS, U.KOD, U.NAZWA, K.KOD, K.NAZWA_KOMPUTERA, S.KOD, S.NAZWA
FROM HISTORIA H
LEFT JOIN LOGOWANIA L ON L.ID = H.FK_LGW
LEFT JOIN UZYTKOWNICY U ON U.ID = L.UZT_ID
LEFT JOIN KOMPUTERY K ON K.ID = L.KMP_ID
LEFT JOIN KASJERZY S ON S.ID = L.FK_KSJ;

-- The history list's year reads V_HISTORIA.DATA, the date part: this index serves that condition.
CREATE INDEX IX_HISTORIA_DZIEN ON HISTORIA COMPUTED BY (CAST(DATA AS DATE));

-- The rows of V_HISTORIA without the login's joins: the history list's footer counts over it.
CREATE VIEW V_HISTORIA_LICZBA (ID, MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW, DATA, GODZINA, ZMIANY, OPIS) AS
SELECT H.ID, H.MI, H.ID_REKORDU, H.KOD_REKORDU, H.STATUS_ZMIANY, H.FK_LGW, CAST(H.DATA AS DATE), CAST(H.DATA AS TIME),
       H.ZMIANY, H.OPIS
FROM HISTORIA H;

COMMIT;

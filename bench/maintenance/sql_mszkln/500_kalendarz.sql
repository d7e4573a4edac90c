-- SPDX-License-Identifier: GPL-3.0-or-later
-- 1,000 objects with, in each of February, March and April 2026, 10 service orders (the four
-- types in turn, every third executed two days after its planned day), 5 failure reports and
-- 5 open notifications: 20,000 calendar events a month, 60,000 in all.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE M INTEGER;
DECLARE K INTEGER;
DECLARE D DATE;
BEGIN
  INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (NEXT VALUE FOR G_PRC_ID, 'ZGL', 0);
  INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ) VALUES (NEXT VALUE FOR G_DZL_ID, 'SMAR', 'Smarowanie', 3);
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO MASZYNY (ID, KOD, NAZWA, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC)
    VALUES (:I, 'M' || :I, 'Obiekt ' || :I, 1, 1, 1);
    M = 2;
    WHILE (M <= 4) DO BEGIN
      K = 0;
      WHILE (K < 20) DO BEGIN
        D = DATEADD(MOD(:I + :K * 3, 27) DAY TO CAST('2026-0' || :M || '-01' AS DATE));
        IF (K < 10) THEN
          INSERT INTO SERWIS (ID, TYP, FK_SRW_MSZ, STATUS, DATA_PLANOWANA, DATA_WYKONANIA)
          VALUES (NEXT VALUE FOR G_SRW_ID, MOD(:K, 4), :I, 0, :D + TIME '08:00',
              IIF(MOD(:K, 3) = 0, DATEADD(2 DAY TO :D) + TIME '15:00', NULL));
        ELSE IF (K < 15) THEN
          INSERT INTO SERWIS_ZGLOSZENIA (ID, DATA, FK_SZG_PRC, FK_SZG_MSZ, OPIS)
          VALUES (NEXT VALUE FOR G_SZG_ID, :D + TIME '07:15', (SELECT MIN(ID) FROM PRACOWNICY WHERE KOD = 'ZGL'), :I, 'Awaria');
        ELSE
          INSERT INTO POWIADOMIENIA (ID, DATA, FK_PWD_DZL, FK_PWD_MSZ)
          VALUES (NEXT VALUE FOR G_PWD_ID, :D + TIME '06:00', (SELECT MIN(ID) FROM DZIALANIA WHERE KOD = 'SMAR'), :I);
        K = K + 1;
      END
      M = M + 1;
    END
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;

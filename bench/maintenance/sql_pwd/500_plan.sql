-- SPDX-License-Identifier: GPL-3.0-or-later
-- 1,000 objects, each linked to the same 20 activities: 4 monthly, 4 quarterly, 4 half-yearly,
-- 2 yearly (starts spread over a year), 4 by meter every 250 h, 500 h, 1,000 h and 2,000 h
-- (minutes), 2 both monthly and by 500 h; every object's system meter read daily for a year
-- (8 h a day), and an execution of each activity about a period ago.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE OKRES INTEGER;
DECLARE JEDNOSTKA INTEGER;
DECLARE LICZNIK INTEGER;
BEGIN
  WHILE (I <= 20) DO BEGIN
    OKRES = CASE WHEN I <= 4 THEN 1 WHEN I <= 8 THEN 3 WHEN I <= 12 THEN 6 WHEN I <= 14 THEN 12
                 WHEN I <= 18 THEN 0 ELSE 1 END;
    LICZNIK = CASE WHEN I <= 14 THEN 0 WHEN I <= 18 THEN DECODE(I, 15, 250, 16, 500, 17, 1000, 2000) * 60
                   ELSE 500 * 60 END;
    INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ, GODZINA, MINUTA, POWIADOMIENIA_OKRES, CO_ILE_OKRESOW, FK_DZL_OJD,
        POWIADOMIENIA_OKRES_OD, PRZYPOMNIJ_DNI_PRZED, POWIADOMIENIA_LICZNIK, CO_ILE_JEDNOSTEK,
        PRZYPOMNIJ_JEDNOSTEK_PRZED, POWIADOMIENIA_LICZNIK_OD)
    VALUES (:I, 'DZL' || :I, 'Czynność ' || :I, MOD(:I, 4), 1 + MOD(:I, 3), 30 * MOD(:I, 2), IIF(:OKRES > 0, 1, 0),
        :OKRES, 3, DATEADD(-(:I * 17) DAY TO CURRENT_DATE), 7, IIF(:LICZNIK > 0, 1, 0), :LICZNIK, 600, 0);
    I = I + 1;
  END
END^
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE D INTEGER;
BEGIN
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO MASZYNY (ID, KOD, NAZWA, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC)
    VALUES (:I, 'M' || :I, 'Obiekt ' || :I, 1, 1, 1);
    D = 1;
    WHILE (D <= 20) DO BEGIN
      INSERT INTO MASZYNY_DZIALANIA (ID, FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (NEXT VALUE FOR G_MDZ_ID, :I, :D);
      D = D + 1;
    END
    I = I + 1;
  END
END^
-- The system meter of each object (the one the database made, else a new one) and its readings.
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE L INTEGER;
DECLARE D INTEGER;
BEGIN
  WHILE (I <= 1000) DO BEGIN
    L = (SELECT MIN(ID) FROM LICZNIKI WHERE FK_LCZ_MSZ = :I AND SYSTEMOWY = 1);
    IF (L IS NULL) THEN BEGIN
      L = NEXT VALUE FOR G_LCZ_ID;
      INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD, RODZAJ, SYSTEMOWY) VALUES (:L, :I, 'SYS', 1, 1);
    END
    D = 365;
    WHILE (D >= 0) DO BEGIN
      INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, DATA, STAN, ZEROWANIE)
      VALUES (NEXT VALUE FOR G_LWP_ID, :L, DATEADD(-:D DAY TO CURRENT_DATE), 480, 0);
      D = D - 1;
    END
    D = 1;
    WHILE (D <= 20) DO BEGIN
      INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, DATA, STAN_LICZNIKA)
      VALUES (NEXT VALUE FOR G_SRWDZL_ID, :D, :I, 1, DATEADD(-(20 + MOD(:I + :D, 40)) DAY TO CURRENT_DATE),
          480 * (345 - MOD(:I + :D, 40)));
      D = D + 1;
    END
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;

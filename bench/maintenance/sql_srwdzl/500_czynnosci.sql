-- SPDX-License-Identifier: GPL-3.0-or-later
-- 50 locations, object groups and activity groups, 100 employees (keys from 101) with their rates,
-- 1,000 objects, 200 activity definitions and 10,000 orders; then 100,000 scheduled activities over 1,000 days
-- (nine in ten on an order), each with two staff rows and one work time.
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= 50) DO BEGIN
    INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (:I, 'Grupa ' || :I);
    INSERT INTO LOKALIZACJE_MASZYN (ID, KOD) VALUES (:I, 'LOK' || :I);
    INSERT INTO GRUPY_DZIALAN (ID, NAZWA) VALUES (:I, 'Grupa czynności ' || :I);
    I = I + 1;
  END
  I = 1;
  WHILE (I <= 100) DO BEGIN
    INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, STAWKA) VALUES (100 + :I, 'P' || :I, 'Imię', 'Nazwisko ' || :I, 20 + MOD(:I, 30));
    I = I + 1;
  END
  I = 1;
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO MASZYNY (ID, KOD, NAZWA, FK_GMS, FK_MSZ_LMS) VALUES (:I, 'M' || :I, 'Obiekt ' || :I, MOD(:I, 50) + 1, MOD(:I, 50) + 1);
    I = I + 1;
  END
  I = 1;
  WHILE (I <= 200) DO BEGIN
    INSERT INTO DZIALANIA (ID, KOD, OPIS, CZAS, KOSZT, FK_DZL_PRC, FK_DZL_GDZ)
    VALUES (:I, 'DZL' || :I, 'Czynność numer ' || :I, 1.5, 100, 101 + MOD(:I, 100), MOD(:I, 50) + 1);
    I = I + 1;
  END
  I = 1;
  WHILE (I <= 10000) DO BEGIN
    INSERT INTO SERWIS (ID, TYP, FK_SRW_MSZ, DATA_PLANOWANA, ZAKRES)
    VALUES (:I, MOD(:I, 4), MOD(:I, 1000) + 1, DATEADD(MOD(:I, 1000) DAY TO TIMESTAMP '2025-01-01 08:00:00'), 'Zakres ' || :I);
    I = I + 1;
  END
END^
EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE SRW INTEGER; BEGIN
  WHILE (I <= 100000) DO BEGIN
    SRW = IIF(MOD(:I, 10) = 0, NULL, MOD(:I, 10000) + 1);
    INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, DATA_PLANOWANA, CZAS_PLANOWANY, WYKONANO, DATA)
    VALUES (:I, :SRW, MOD(:I, 200) + 1, MOD(:I, 1000) + 1, DATEADD(MOD(:I, 1000) DAY TO DATE '2025-01-01'), 90, MOD(:I, 4),
            IIF(MOD(:I, 3) = 0, DATEADD(MOD(:I, 1000) DAY TO TIMESTAMP '2025-01-01 12:00:00'), NULL));
    INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, FK_SPC_SDZ) VALUES (2 * :I - 1, 101 + MOD(:I, 100), :SRW, :I);
    INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, FK_SPC_SDZ) VALUES (2 * :I, 101 + MOD(:I + 37, 100), :SRW, :I);
    INSERT INTO SERWIS_CZASY (ID, FK_SCS_SRW, FK_SCS_PRC, FK_SCS_GPR, CZAS, FK_SCS_SDZ, WYNIK)
    VALUES (:I, :SRW, 101 + MOD(:I, 100), 1, 30 + MOD(:I, 90), :I, 0);
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
-- 50 object groups, types and locations, 1,000 objects (every tenth on a line, the last ten product
-- items), 200 activity
-- definitions and 100,000 service orders over 1,000 days, each with three activities (one result
-- each), a planned and a real cost row and one downtime.
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  INSERT INTO LINIE (ID, KOD) VALUES (1, 'LINIA1');
  WHILE (I <= 50) DO BEGIN
    INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (:I, 'Grupa ' || :I);
    INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (:I, 'Typ ' || :I);
    INSERT INTO LOKALIZACJE_MASZYN (ID, KOD) VALUES (:I, 'LOK' || :I);
    I = I + 1;
  END
  I = 1;
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO MASZYNY (ID, KOD, NAZWA, RODZAJ, FK_GMS, FK_TMS, FK_MSZ_LMS, FK_MSZ_LNE, FK_MSZ_PRT, FK_KNT_PRODUCENT,
                         FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC)
    VALUES (:I, 'M' || :I, 'Obiekt ' || :I, MOD(:I, 5), MOD(:I, 50) + 1, MOD(:I, 50) + 1, MOD(:I, 50) + 1,
            IIF(MOD(:I, 10) = 0, 1, NULL), IIF(:I > 990, :I, NULL), 1, 1, 1);
    I = I + 1;
  END
  I = 1;
  WHILE (I <= 200) DO BEGIN
    INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ) VALUES (:I, 'DZL' || :I, 'Czynność numer ' || :I, MOD(:I, 4));
    I = I + 1;
  END
END^
EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; BEGIN
  WHILE (I <= 100000) DO BEGIN
    INSERT INTO SERWIS (ID, TYP, FK_SRW_MSZ, STATUS, DATA_PLANOWANA, UWAGI, ZAKRES)
    VALUES (:I, MOD(:I, 4), MOD(:I, 1000) + 1, MOD(:I, 4), DATEADD(MOD(:I, 1000) DAY TO TIMESTAMP '2025-01-01 08:00:00'),
            'Uwagi ' || :I, 'Zakres ' || :I);
    J = 0;
    WHILE (J < 3) DO BEGIN
      INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, GLOWNE, CZAS_PLANOWANY)
      VALUES (3 * :I - :J, :I, MOD(:I + :J, 200) + 1, MOD(:I, 1000) + 1, :J, IIF(:J = 0, 1, 0), 60);
      J = J + 1;
    END
    INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, KOSZT, FK_SSZ_SST, RZECZYWISTY) VALUES (2 * :I - 1, :I, 100, 3, 0);
    INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, KOSZT, FK_SSZ_SST, RZECZYWISTY) VALUES (2 * :I, :I, 120.5, 3, 1);
    INSERT INTO SERWIS_PRZESTOJE (ID, FK_SPS_SRW, DATA_OD, DATA_DO, RZECZYWISTY)
    VALUES (:I, :I, TIMESTAMP '2025-01-01 08:00:00', TIMESTAMP '2025-01-01 09:30:00', MOD(:I, 2));
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;

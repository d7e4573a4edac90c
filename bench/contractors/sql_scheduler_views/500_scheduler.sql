-- SPDX-License-Identifier: GPL-3.0-or-later
-- 1,000 objects (the first with a product link, which is unique) with 20 service orders each (20,000 orders
-- over 2026, the four types in turn, every third executed two days after its planned day), and a
-- work-calendar template holding five years (2021-2025) of entries: each week a run of working
-- days Monday to Friday and a day off for each weekend day (1,826 days in 784 entries).
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE K INTEGER;
DECLARE D DATE;
DECLARE KPS INTEGER;
BEGIN
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO MASZYNY (ID, KOD, NAZWA, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC, FK_MSZ_PRT)
    VALUES (:I, 'M' || :I, 'Obiekt ' || :I, 1, 1, 1, IIF(:I = 1, 1, NULL));
    K = 0;
    WHILE (K < 20) DO BEGIN
      D = DATEADD(MOD(:I * 7 + :K * 17, 365) DAY TO DATE '2026-01-01');
      INSERT INTO SERWIS (ID, TYP, FK_SRW_MSZ, STATUS, DATA_PLANOWANA, DATA_WYKONANIA)
      VALUES (NEXT VALUE FOR G_SRW_ID, MOD(:K, 4), :I, 0, :D + TIME '08:00',
          IIF(MOD(:K, 3) = 0, DATEADD(2 DAY TO :D) + TIME '15:00', NULL));
      K = K + 1;
    END
    I = I + 1;
  END

  KPS = NEXT VALUE FOR G_KPS_ID;
  INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (:KPS, 'PIEC-LAT');
  D = DATE '2021-01-01';
  WHILE (D <= DATE '2025-12-31') DO BEGIN
    IF (EXTRACT(WEEKDAY FROM D) IN (0, 6)) THEN BEGIN
      INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, STATUS, FK_KSZ_KPS, DZIEN, DZIEN_DO, KOLOR_ZAZNACZANIA)
      VALUES (NEXT VALUE FOR G_KSZ_ID, 1, :KPS, :D, :D, 65535);
      D = D + 1;
    END ELSE BEGIN
      K = 5 - EXTRACT(WEEKDAY FROM D);
      INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, STATUS, FK_KSZ_KPS, DZIEN, DZIEN_DO, GODZINA_OD, GODZINA_DO)
      VALUES (NEXT VALUE FOR G_KSZ_ID, 0, :KPS, :D, MINVALUE(:D + :K, DATE '2025-12-31'), TIME '08:00', TIME '16:00');
      D = MINVALUE(:D + :K, DATE '2025-12-31') + 1;
    END
  END
END^
SET TERM ; ^
COMMIT;

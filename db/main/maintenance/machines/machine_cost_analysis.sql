-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The source of the analysis "Analiza kosztów i przestojów": one row per executed service order (STATUS
  2) with its object, the object's group and type, and the sums of V_SERWIS
  (maintenance/service/service_order_views.sql):
    SRW_PRZESTOJ, SRW_PRZESTOJ_PLANOWANY   minutes of the actual and planned downtimes
    KOSZT                                  actual cost rows
    KOSZT_PLAN (= KOSZT_PLANOWANY)         planned cost rows and the costs of the order's activities,
                                           the planned cost the order's print shows
    SRW_CZAS_RZECZYWISTY, SRW_CZAS_PLANOWANY  minutes of the work times and of the planned activities
  SRW_ILOSC is 1 (the pivot counts orders by summing it); SRW_DATA_WYKONANIA the day of execution,
  the column the analyses window filters its period by. No service order names a production order
  yet: NUMER_ZLECENIA_PRODUKCYJNEGO is NULL.
*/

CREATE VIEW V_MASZYNY_ANALIZA (ID, GMS_NAZWA, MSZ_KOD, MSZ_NAZWA, TMS_NAZWA, MSZ_RODZAJ, SRW_PRZESTOJ,
    SRW_PRZESTOJ_PLANOWANY, SRW_DATA_WYKONANIA, SRW_NUMER, SRW_TYP, SRW_ILOSC, KOSZT, KOSZT_PLAN,
    KOSZT_PLANOWANY, SRW_CZAS_PLANOWANY, SRW_CZAS_RZECZYWISTY, NUMER_ZLECENIA_PRODUKCYJNEGO, PAW_NAZWA) AS
SELECT S.ID, S.GMS_NAZWA, S.MSZ_KOD, S.MSZ_NAZWA, S.TMS_NAZWA, S.MSZ_RODZAJ_TXT, S.CZAS_PRZESTOJU_RZECZYWISTY,
    S.CZAS_PRZESTOJU_PLANOWANY, CAST(S.DATA_WYKONANIA AS DATE), S.NUMER, S.TYP_TXT, 1,
    CAST(S.KOSZT AS DOUBLE PRECISION), CAST(S.KOSZT_PLAN + S.KOSZT_DZIALAN AS DOUBLE PRECISION),
    CAST(S.KOSZT_PLAN + S.KOSZT_DZIALAN AS DOUBLE PRECISION), S.CZAS_PLAN, S.CZAS, CAST(NULL AS VARCHAR(35)),
    S.PAW_NAZWA
FROM (SELECT V.*, (SELECT COALESCE(SUM(D.KOSZT), 0) FROM SERWIS_DZIALANIA SD JOIN DZIALANIA D ON D.ID = SD.FK_SDZ_DZL
                   WHERE SD.FK_SDZ_SRW = V.ID) AS KOSZT_DZIALAN
      FROM V_SERWIS V
      WHERE V.STATUS = 2) S;

COMMIT;

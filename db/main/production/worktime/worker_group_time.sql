-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The working time of each worker group (V_PRACOWNICY_GRUPY): ID the group (GRUPY_PRACOWNIKOW.ID),
  LACZNY_CZAS_PRACY the daily hours of its workers as the group list shows them (V_GRUPY_PRACOWNIKOW),
  so the production order's labour-time forecast and the group list give one figure.
*/

CREATE VIEW V_PRACOWNICY_GRUPY (ID, LACZNY_CZAS_PRACY) AS
SELECT G.ID, G.LACZNY_CZAS_PRACY
FROM V_GRUPY_PRACOWNIKOW G;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the document kinds table gets its print texts: the kind's page
  header, report summary, page footer, logo and barcode setting with their status columns, under
  the names the document print reads.
*/

ALTER TABLE DOKUMENTY
    ADD NAGLOWEK_WYDRUKU VARCHAR(500),
    ADD NAGLOWEK_WYDRUKU_STATUS INTEGER,
    ADD STOPKA_WYDRUKU VARCHAR(500),
    ADD STOPKA_WYDRUKU_STATUS INTEGER,
    ADD STOPKA_STRONY VARCHAR(500),
    ADD STOPKA_STRONY_STATUS INTEGER,
    ADD LOGO VARCHAR(100),
    ADD LOGO_STATUS INTEGER,
    ADD PRN_KOD_KRESKOWY_DOKUMENTU VARCHAR(35);

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/* One product and one invoice of the built-in kind FA, for the line inserts of bench_document_lines. */
INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (9001, 'BENCH', 'Produkt');
INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA)
SELECT 9001, 'BENCH/1', ID, 1, 1, 1, '2025-03-01' FROM DOKUMENTY WHERE KOD = 'FA';
COMMIT;

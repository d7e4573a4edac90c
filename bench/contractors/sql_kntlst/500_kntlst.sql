-- SPDX-License-Identifier: GPL-3.0-or-later
-- 2,000 contractor groups in 100 trees of three levels (a top group, 9 children, 9 grandchildren
-- and one more child: the tree of top group T holds the groups T + 100 * K, K = 0..19), and
-- 100,000 contractors, each a member of one group: the first 20,000 in the tree of group 1001
-- (every tenth of them in a second group of that tree as well), the others spread over the other
-- trees. Keys from 1001 on, above the database's own rows.
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= 2000) DO BEGIN
    INSERT INTO KONTRAHENCI_GRUPY (ID, KOD, FK_KGR_KGR, OPIS)
    VALUES (1000 + :I, 'GRUPA ' || :I,
            CASE WHEN :I <= 100 THEN NULL WHEN :I <= 1000 THEN 1000 + MOD(:I - 1, 100) + 1
                 ELSE 1000 + :I - 900 END,
            'Grupa kontrahentów ' || :I);
    I = I + 1;
  END
END^
EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE T INTEGER; BEGIN
  WHILE (I <= 100000) DO BEGIN
    INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, KOD_POCZTOWY, MIASTO, ADRES, KRAJ, NIP, TEL, EMAIL, FK_UZT,
        ILOSC_KOPII_DOKUMENTOW, ODBIORCA, DOSTAWCA)
    VALUES (1000 + :I, 'K' || LPAD(:I, 6, '0'), 'Firma ' || MOD(:I * 7919, 100003) || ' sp. z o.o.',
        LPAD(MOD(:I, 100), 2, '0') || '-' || LPAD(MOD(:I, 1000), 3, '0'), 'Miasto ' || MOD(:I, 500),
        'ul. Długa ' || MOD(:I, 200), 'Polska', '123-' || LPAD(MOD(:I, 1000), 3, '0') || '-45-67',
        '22 ' || LPAD(:I, 7, '0'), 'biuro' || :I || '@example.com', 1, 1, 1, MOD(:I, 2));
    T = CASE WHEN :I <= 20000 THEN 1 ELSE 2 + MOD(:I, 99) END;
    INSERT INTO KNT_2_KGR (FK_K2K_KGR, FK_K2K_KNT) VALUES (1000 + :T + 100 * MOD(:I, 20), 1000 + :I);
    IF (:I <= 20000 AND MOD(:I, 10) = 0) THEN
      INSERT INTO KNT_2_KGR (FK_K2K_KGR, FK_K2K_KNT) VALUES (1000 + 1 + 100 * MOD(:I + 7, 20), 1000 + :I);
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The keys of a repair (NAPRAWY, see 154) to the employees who reported and took it (530) and to
  the repairing firm (490): a repair saved with no employee or firm chosen (key 0) is refused.
  The unspecified employee and contractor are rows of their tables and pass.
*/

ALTER TABLE NAPRAWY
    ADD CONSTRAINT FK_NPR_PRC_ZGLASZAJACY FOREIGN KEY (FK_PRC_ZGLASZAJACY) REFERENCES PRACOWNICY (ID),
    ADD CONSTRAINT FK_NPR_PRC_PRZYJMUJACY FOREIGN KEY (FK_PRC_PRZYJMUJACY) REFERENCES PRACOWNICY (ID),
    ADD CONSTRAINT FK_NPR_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID);

COMMIT;

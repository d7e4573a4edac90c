-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The values of the ten formula variables of a product variant (PRODUKTY_EGZEMPLARZE).

  ZM1_WARTOSC..ZM10_WARTOSC: the value of variable n of the company configuration (KONFIGURACJA.ZMn)
  for the variant, as text: a number's text or the symbol of a usage-matrix interval (MPZ_PRZEDZIAL,
  VARCHAR(35)); NULL or empty when not set. The order-item dialog and the recipe formulas read them,
  the variant identification writes them; the stock list reads them for a variant product.
*/

ALTER TABLE PRODUKTY_EGZEMPLARZE
    ADD ZM1_WARTOSC VARCHAR(35),
    ADD ZM2_WARTOSC VARCHAR(35),
    ADD ZM3_WARTOSC VARCHAR(35),
    ADD ZM4_WARTOSC VARCHAR(35),
    ADD ZM5_WARTOSC VARCHAR(35),
    ADD ZM6_WARTOSC VARCHAR(35),
    ADD ZM7_WARTOSC VARCHAR(35),
    ADD ZM8_WARTOSC VARCHAR(35),
    ADD ZM9_WARTOSC VARCHAR(35),
    ADD ZM10_WARTOSC VARCHAR(35);

COMMIT;

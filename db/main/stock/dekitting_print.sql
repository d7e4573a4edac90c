-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 45 of the de-kitting report with the binding of its two data sets and a default
  template, the built-in report of the print form ("RAPORT Z DEKOMPLETACJI": per document its
  number, de-kitting date, product and quantity, below it the products and batch numbers its linked
  receipt made), so that a new database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (45, 'RAPORT_DEKOMPLETACJI', 'Raport z dekompletacji', 1, 1, 'dsDekompletacja', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Raport z dekompletacji', 'Dokumenty dekompletacji z partiami przyjęcia', 45, 1, 1,
NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Raport z dekompletacji">
 <dataSets>
  <dataSet name="dekompletacja"/>
  <dataSet name="specyfikacja"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="40">
   <text name="Tytul" width="718" height="30" fontName="DejaVu Sans" fontSize="14" bold="true" align="center">RAPORT Z DEKOMPLETACJI</text>
  </band>
  <band type="MasterData" name="MasterData1" top="50" height="22" dataSet="dekompletacja">
   <text name="RwNumer" top="2" width="180" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">[dekompletacja."rw_numer"]</text>
   <text name="RwData" left="190" top="2" width="110" height="18" fontName="DejaVu Sans" fontSize="9">[dekompletacja."rw_data_dekompletacji"]</text>
   <text name="ProduktKod" left="310" top="2" width="280" height="18" fontName="DejaVu Sans" fontSize="9">[dekompletacja."produkt_kod"]</text>
   <text name="Ilosc" left="600" top="2" width="118" height="18" fontName="DejaVu Sans" fontSize="9">[dekompletacja."ilosc"]</text>
  </band>
  <band type="DetailData" name="DetailData1" top="90" height="18" dataSet="specyfikacja">
   <text name="Asortyment" left="30" width="280" height="18" fontName="DejaVu Sans" fontSize="9">[specyfikacja."asortyment"]</text>
   <text name="NumerPartii" left="320" width="200" height="18" fontName="DejaVu Sans" fontSize="9">[specyfikacja."numer_partii"]</text>
  </band>
 </page>
</report>');

COMMIT;

-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the two period prints of a warehouse with their data-set binding and a
  default template each, so that a new database prints them:
    - 11, the warehouse value in a period: the opening value before the period, the lines by
      document with each document's sum, the sum of the period and the closing value (the opening
      value plus the sum of the period); the report's kind and period printed by the template;
    - 42, receipts against purchase invoices: the print form's built-in layout (title, warehouse,
      the framed heading cells, one framed row per receipt, the two signature lines).
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (11, 'WARTOSC_MAGAZYNU_OKRES', 'Podsumowanie wartości magazynu', 1, 1, 'dsDokumenty');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (42, 'ROZNICE_PZ_FZ', 'Raport różnic wartości dokumentów PZ i FZ', 1, 1, 'dsDokumenty');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Podsumowanie wartości magazynu', 'Dokumenty magazynu w okresie z saldem', 11, 1, 1,
NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Podsumowanie wartości magazynu">
 <variables>
  <variable category=" RAPORT" name="TYP_RAPORTU"/>
  <variable category=" RAPORT" name="OKRES_RAPORTU"/>
  <variable category=" RAPORT" name="DATA_OD"/>
  <variable category=" RAPORT" name="DATA_DO"/>
  <variable category=" RAPORT" name="SALDO_POCZ"/>
  <variable category=" RAPORT" name="SALDO_KON"/>
 </variables>
 <dataSets>
  <dataSet name="dokumenty"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="84">
   <text name="TypRaportu" width="718" height="26" fontName="DejaVu Sans" fontSize="13" bold="true" align="center">PODSUMOWANIE WARTOŚCI MAGAZYNU</text>
   <text name="OkresRaportu" top="26" width="718" height="18" fontName="DejaVu Sans" fontSize="9" align="center">za okres [DATA_OD] - [DATA_DO]</text>
   <text name="Magazyn" top="46" width="400" height="18" fontName="DejaVu Sans" fontSize="9">Magazyn: [dokumenty."magazyn_kod"]</text>
   <text name="SaldoPocz" top="64" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Saldo początkowe (przed [DATA_OD]): [FormatFloat(''#,##0.00'', SALDO_POCZ * 1)]</text>
  </band>
  <band type="GroupHeader" name="DokumentBand" top="90" height="20" headerOf="LinieBand" condition="dokumenty.&quot;kod&quot;">
   <text name="Dokument" width="718" height="20" fontName="DejaVu Sans" fontSize="9" bold="true" fill="#e8e8e8">[dokumenty."kod"]  [dokumenty."typ_dokumentu"]  [dokumenty."data_ewidencji"]  [dokumenty."kontrahent_kod"]</text>
  </band>
  <band type="MasterData" name="LinieBand" top="114" height="18" dataSet="dokumenty">
   <text name="Asortyment" left="10" width="150" height="18" fontName="DejaVu Sans" fontSize="8">[dokumenty."asortyment_kod"]</text>
   <text name="Nazwa" left="160" width="230" height="18" fontName="DejaVu Sans" fontSize="8">[dokumenty."asortyment_nazwa"]</text>
   <text name="Kierunek" left="390" width="70" height="18" fontName="DejaVu Sans" fontSize="8">[dokumenty."kierunek"]</text>
   <text name="Ilosc" left="460" width="80" height="18" fontName="DejaVu Sans" fontSize="8" align="right" formatKind="number" format="#,##0.0000">[dokumenty."ilosc"]</text>
   <text name="Cena" left="540" width="80" height="18" fontName="DejaVu Sans" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."cena_zakupu"]</text>
   <text name="Wartosc" left="620" width="98" height="18" fontName="DejaVu Sans" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."wartosc"]</text>
  </band>
  <band type="GroupFooter" name="DokumentStopka" top="136" height="20" footerOf="DokumentBand">
   <text name="SumaDokumentu" left="390" width="328" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" align="right">Razem dokument: [FormatFloat(''#,##0.00'', SUM(dokumenty."wartosc"))]</text>
  </band>
  <band type="Summary" name="Podsumowanie" top="160" height="44">
   <line name="Kreska" width="718"/>
   <text name="SumaOkresu" top="4" width="718" height="18" fontName="DejaVu Sans" fontSize="9" align="right">Wartość okresu: [FormatFloat(''#,##0.00'', SUM(dokumenty."wartosc", LinieBand))]</text>
   <text name="SaldoKon" top="22" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true" align="right">Saldo końcowe na dzień [DATA_DO]: [FormatFloat(''#,##0.00'', SALDO_POCZ * 1 + SUM(dokumenty."wartosc", LinieBand))]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="210" height="20">
   <text name="Strona" width="718" height="20" fontName="DejaVu Sans" fontSize="8" align="right">[Page#] / [TotalPages#]</text>
  </band>
 </page>
</report>');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Raport różnic PZ i FZ', 'Przyjęcia zatwierdzone obok faktur zakupu', 42, 1, 1,
NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Raport różnic wartości dokumentów PZ i FZ">
 <dataSets>
  <dataSet name="dokumenty"/>
 </dataSets>
 <page name="Strona1">
  <band type="ReportTitle" name="TitleBand" height="60">
   <text name="Tytul" width="700" height="24" fontName="Arial" fontSize="12" bold="true">RAPORT RÓŻNIC WARTOŚCI DOKUMENTÓW PZ I FZ za okres [DATA_OD] - [DATA_DO]</text>
   <text name="Miejsce" left="760" width="250" height="18" fontName="Arial" fontSize="8" align="right">[_FIRMA_MIASTO_], [DATA]</text>
   <text name="Magazyn" top="30" width="60" height="18" fontName="Arial" fontSize="8">Magazyn: </text>
   <text name="MagazynKod" left="60" top="30" width="300" height="18" fontName="Arial" fontSize="8">[dokumenty."magazyn_kod"]</text>
  </band>
  <band type="Header" name="Naglowek" top="70" height="34" headerOf="MasterData1">
   <text name="Naglowek1" width="150" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Dokument PZ</text>
   <text name="Naglowek2" left="150" width="110" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Wartość netto PZ
PL</text>
   <text name="Naglowek3" left="260" width="110" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Wartość brutto PZ
PL</text>
   <text name="Naglowek4" left="370" width="150" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Dokument FZ</text>
   <text name="Naglowek5" left="520" width="110" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Wartość netto FZ
PL</text>
   <text name="Naglowek6" left="630" width="110" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Wartośćbrutto FZ
PL</text>
   <text name="Naglowek7" left="740" width="120" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Różnica PZ FZ netto
PL</text>
   <text name="Naglowek8" left="860" width="120" height="34" frame="left,top,right,bottom" fontName="Arial" fontSize="8" bold="true" align="center" wordWrap="true">Różnica PZ FZ brutto
PL</text>
  </band>
  <band type="MasterData" name="MasterData1" top="110" height="18" dataSet="dokumenty">
   <text name="Pole1" width="150" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8">[dokumenty."dokument_pz"]</text>
   <text name="Pole2" left="150" width="110" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."wartosc_netto_pz"]</text>
   <text name="Pole3" left="260" width="110" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."wartosc_brutto_pz"]</text>
   <text name="Pole4" left="370" width="150" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8">[dokumenty."dokument_fz"]</text>
   <text name="Pole5" left="520" width="110" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."wartosc_netto_fz"]</text>
   <text name="Pole6" left="630" width="110" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8" align="right" formatKind="number" format="0.00">[dokumenty."wartosc_brutto_fz"]</text>
   <text name="Pole7" left="740" width="120" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."roznica_netto_pz_fz"]</text>
   <text name="Pole8" left="860" width="120" height="18" frame="left,top,right,bottom" fontName="Arial" fontSize="8" align="right" formatKind="number" format="#,##0.00">[dokumenty."roznica_brutto_pz_fz"]</text>
  </band>
  <band type="Summary" name="Podpisy" top="140" height="60">
   <text name="Sporzadzil" left="40" top="30" width="200" height="18" fontName="Arial" fontSize="8" align="center">Sporządził</text>
   <text name="Otrzymal" left="700" top="30" width="200" height="18" fontName="Arial" fontSize="8" align="center">Otrzymał</text>
  </band>
 </page>
</report>');

COMMIT;

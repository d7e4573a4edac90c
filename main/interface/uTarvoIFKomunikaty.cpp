// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the negative results (PO_WYNIK) of the stored procedures.
#include "uTarvoIF.h"

#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

// Codes whose message is the generic text with the code's digits: "Wystąpił błąd systemowy! [110]".
constexpr int kOgolneBezZnaku[] = {
    -110,  -135,  -205,  -210,  -215,  -220,  -225,  -230,  -235,  -240,  -245,  -250,  -255,  -260,  -265,  -270,
    -275,  -280,  -285,  -290,  -310,  -315,  -320,  -325,  -330,  -335,  -340,  -345,  -350,  -360,  -365,  -370,
    -371,  -420,  -425,  -430,  -435,  -440,  -445,  -450,  -455,  -460,  -495,  -500,  -505,  -510,  -515,  -520,
    -530,  -535,  -600,  -605,  -610,  -695,  -700,  -705,  -710,  -715,  -720,  -725,  -730,  -735,  -740,  -895,
    -940,  -950,  -960,  -980,  -995,  -1010, -1020, -1030, -1050, -1055, -1060, -1070, -1075, -1120, -1125, -1130,
    -1135, -1140, -1145, -1150, -1155, -1160, -1170, -1180, -1200, -1210, -1220, -1225, -1226, -1230, -1240, -1250,
    -1255, -1260, -1265, -1270, -1275, -1280, -1325, -1330, -1340, -1350, -1360, -1364, -1370, -1380, -1400, -1410,
    -1415, -1420, -1425, -1430, -1435, -1440, -1445, -1450, -1460, -1470, -1475, -1480, -1481, -1600, -1650, -1660,
    -1680, -1690, -1700, -1710, -1720, -1740, -1780, -1790, -1800, -1810, -1850, -1860, -1870, -1880, -1890, -1900,
    -1910, -1940, -2010, -2020, -2030, -2040, -2050, -2060, -2070, -2080,
};

// Codes whose message is the generic text with the code as it is: "Wystąpił błąd systemowy! [-301]".
constexpr int kOgolneZeZnakiem[] = {
    -301, -355, -375, -385, -405, -410, -415, -465, -615, -620, -625, -630, -635, -640, -645, -650,  -655,  -660,
    -665, -670, -675, -680, -685, -690, -810, -825, -840, -845, -850, -855, -870, -915, -920, -1290, -1305, -1310,
};

// Every other row, the irregular generic ones included.
constexpr KomunikatWiersz kSzczegolowe[] = {
    {-111, u"Nieodpowiedni status dokumentu do wykonania tej operacji. [111]"},
    {-113, u"Nie można usunąć dokumentu, ponieważ część dostawy została już wydana. [113]"},
    {-114, u"Nie można zmienić dokumentu, który został już zaksięgowany. [114]"},
    {-199, u"Brak wystarczającej ilości asortymentu na magazynie na dzień sprzedaży. [199]"},
    {-231, u"Fakturę można wystawić tylko dla zatwierdzonego paragonu. [231]"},
    {-232, u"Istnieje już faktura do wskazanego paragonu. [232]"},
    {-233, u"Nie odnaleziono wskazanego paragonu. [233]"},
    {-234, u"Paragon został wystawiony dla innego kontrahenta niż wskazany na fakturze. [234]"},
    {-236, u"Użytkownik jest już zalogowany na innym stanowisku. [236]"},
    {-237, u"Istnieje już faktura do wskazanego paragonu. [237]"},
    {-241, u"Nieodpowiedni status do wykonania tej operacji! [241]"},
    {-246, u"Nie odnaleziono użytkownika źródłowego. [246]"},
    {-251, u"Nie można zarejestrować operacji kasowej dla zamkniętej kasy. [251]"},
    {-261, u"We wskazanym okresie nie wystawiono żadnego paragonu. [261]"},
    {-266, u"Nie można zmienić informacji o zaksięgowaniu dokumentu w bieżącym statusie. [266]"},
    {-271, u"Nie można otworzyć nowej zmiany kasjera, ponieważ poprzednia zmiana nie została zamknięta. [271]"},
    {-272, u"Nie odnaleziono otwartej zmiany kasjera. [272]"},
    {-273, u"Kasjer jest już zalogowany na innym stanowisku! [273]"},
    {-291, u"Przekazano niepoprawną wartość modyfikatora! [291]"},
    {-303, u"Wyliczono zerowe zapotrzebowanie na arkusz. [-303]"},
    {-304, u"Nie odnaleziono arkusza dla wskazanej pozycji dokumentu rezerwacji. [304]"},
    {-321, u"Nie znaleziono nagłówka dokumentu zamówienia lub nie wybrano dostawcy. [321]"},
    {-331, u"Nie można rozpocząć produkcji, ponieważ bieżący status dokumentu jest nieodpowiedni. [331]"},
    {-336, u"Nie można wykonać tej operacji na dokumencie sprzedaży, który nie jest w buforze. [336]"},
    {-356, u"Nie można zakończyć wskazanej produkcji, ponieważ bieżący status jest nieodpowiedni. [-356]"},
    {-357, u"Nie można zakończyć produkcji, ponieważ nie określono ilości wyprodukowanej. [-357]"},
    {-361, u"Nie można zarejestrować odpadu dla niezakończonej produkcji. [361]"},
    {-372, u"Zamówienie zostało już zrealizowane w całości. [372]"},
    {-373, u"Nie można zrealizować zamówienia, które nie zostało zatwierdzone. [373]"},
    {-374, u"Ilość realizowana przekracza ilość pozostałą do realizacji zamówienia. [374]"},
    {-376, u"Dokument został już zatwierdzony. [-376]"},
    {-377, u"Nie można zatwierdzić dokumentu bez pozycji. [-377]"},
    {-378, u"Nie można zatwierdzić dokumentu, ponieważ brakuje asortymentu na magazynie. [-378]"},
    {-379, u"Nie można zatwierdzić dokumentu z datą z zamkniętego okresu. [-379]"},
    {-380, u"Nie podano ilości do zarejestrowania na rozpoczętym etapie produkcji. [-380]"},
    {-390,
     u"Nie można wykonać tej operacji, ponieważ nie wszyscy pracownicy zakończyli pracę przy tej produkcji. [390]"},
    {-391, u"Produkcja jeszcze nie jest rozpoczęta. Nie można zmienić etapu produkcji. [391]"},
    {-392, u"Produkcja została już zakończona. Nie można zmienić etapu produkcji. [392]"},
    {-393, u"Nie odnaleziono wskazanego etapu produkcji. [393]"},
    {-394, u"Wskazany etap produkcji został już zakończony. [394]"},
    {-395, u"Znaczniki rozpoczęcia i zakończenia etapu produkcji nie zgadzają się z ilością zakończoną. [-395]"},
    {-396, u"Nie można rozpocząć etapu, dopóki poprzedni etap produkcji nie zostanie zakończony. [-396]"},
    {-397, u"Nie można cofnąć etapu produkcji, ponieważ kolejny etap został już rozpoczęty. [-397]"},
    {-398, u"Dla tej produkcji nie określono etapów. [-398]"},
    {-399, u"Etap produkcji jest obsługiwany przez inne gniazdo produkcyjne. [-399]"},
    {-400,
     u"Ilość zakończona etapu produkcji musi mieścić się między zerem a ilością pozycji zlecenia produkcyjnego. [400]"},
    {-401, u"Nie można zmienić etapu wstrzymanej produkcji. [401]"},
    {-402, u"Ilość przekazywana na kolejny etap przekracza ilość wyprodukowaną na bieżącym etapie. [402]"},
    {-403, u"Wskazany etap jest ostatnim etapem produkcji. [403]"},
    {-411, u"Brak dokumentu przyjęcia! [-411]"},
    {-412, u"Nie można zatwierdzić dokumentu, ponieważ suma ilości partii pozycji różni się od jej ilości. [-412]"},
    {-431, u"Nie odnaleziono wskazanego kompletu! [431]"},
    {-446, u"Nie można zarezerwować asortymentu, ponieważ brakuje go na magazynie. [446]"},
    {-447, u"Rezerwacja dla wskazanej pozycji już istnieje. [447]"},
    {-456, u"Nie można usunąć rezerwacji zrealizowanej pozycji. [456]"},
    {-461, u"Nie można usunąć dokumentu, ponieważ istnieją dokumenty z nim powiązane. [461]"},
    {-462, u"Nie można usunąć powiązanego dokumentu, ponieważ został już zatwierdzony. [462]"},
    {-463, u"Nie odnaleziono powiązanego dokumentu. [463]"},
    {-464, u"Nie udało się usunąć powiązania między dokumentami. [464]"},
    {-466, u"Nie można usunąć kompletu, ponieważ został już wydany z magazynu. [-466]"},
    // The generic texts of -470, -475, -480 and -485 said nothing of the refusals the production
    // procedures answer with them.
    {-470, u"Nie odnaleziono wskazanego zlecenia produkcyjnego. [-470]"},
    {-475, u"Wskazana pozycja znajduje się już na zleceniu produkcyjnym. [-475]"},
    {-480, u"Nie można zatwierdzić zlecenia produkcyjnego bez pozycji. [-480]"},
    {-481, u"Nie można zatwierdzić tego zlecenia - nieodpowiedni status. [-481]"},
    {-482, u"Zlecenie produkcyjne zostało już zatwierdzone. [-482]"},
    {-485, u"Ilość pozostała do zaplanowania jest mniejsza niż zwiększenie ilości pozycji. [-485]"},
    {-486, u"Nie można usunąć zlecenia produkcyjnego, dla którego rozpoczęto produkcję. [-486]"},
    {-501, u"Korektę można wystawić tylko do zatwierdzonych dokumentów. [501]"},
    {-502, u"Do wskazanego dokumentu istnieje już niezatwierdzona korekta. [502]"},
    {-503, u"Ilość po korekcie nie może być ujemna. [503]"},
    {-504, u"Nie odnaleziono dokumentu korygowanego. [504]"},
    {-506, u"Zwrot można wystawić tylko do zatwierdzonego dokumentu. [506]"},
    {-507, u"Ilość zwracana przekracza ilość wydaną na dokumencie. [507]"},
    {-508, u"Nie odnaleziono dokumentu, do którego wystawiany jest zwrot. [508]"},
    {-509, u"Do wskazanego dokumentu istnieje już niezatwierdzony zwrot. [509]"},
    {-516, u"Nie można zatwierdzić dokumentu, ponieważ ilość przekracza ilość zarezerwowaną. [516]"},
    {-517, u"Nie można zatwierdzić dokumentu, ponieważ rezerwacja została już zrealizowana. [517]"},
    {-518, u"Nie odnaleziono rezerwacji dla pozycji dokumentu. [518]"},
    {-519, u"Zarezerwowany asortyment został przydzielony do innego dokumentu. [519]"},
    {-521,
     u"Nie można usunąć dokumentu, ponieważ zarejestrowano operacje finansowe z nim związane.\r\nProszę najpierw "
     u"usunąć operacje finansowe. [521]"},
    {-522, u"Nie można przywrócić dokumentu do bufora, ponieważ istnieją dokumenty z nim powiązane. [522]"},
    {-523, u"Nie można usunąć zatwierdzonego dokumentu. [523]"},
    {-524, u"Nie można przywrócić do bufora dokumentu z zamkniętego okresu. [524]"},
    {-525, u"Nie można usunąć ani zmienić dokumentu, który został zafiskalizowany. [525]"},
    {-611, u"Nie odnaleziono korekty. [611]"},
    {-621, u"Nie można zatwierdzić zwrotu, ponieważ ilość zwracana przekracza ilość możliwą do zwrotu! [-621]"},
    {-631, u"List przewozowy został już wysłany i nie może zostać zmieniony. [-631]"},
    {-632, u"Nie można usunąć listu przewozowego, który został już nadany. [-632]"},
    {-651, u"Zamówienie zostało już zatwierdzone. [-651]"},
    {-656, u"Nie można usunąć zamówienia, które zostało częściowo zrealizowane. [-656]"},
    {-657, u"Nie odnaleziono wskazanego zamówienia. [-657]"},
    {-659, u"Zamówienie zostało anulowane. Nie można wykonać tej operacji. [-659]"},
    {-671, u"Nie można usunąć dokumentu, ponieważ został zaksięgowany. [-671]"},
    {-672, u"Nie można przywrócić dokumentu do bufora, ponieważ został zaksięgowany. [-672]"},
    {-673, u"Dokument jest już w buforze. [-673]"},
    {-691, u"Nie można usunąć dokumentu, do którego wystawiono korektę. [-691]"},
    {-692, u"Nie można przywrócić do bufora dokumentu, do którego wystawiono korektę. [-692]"},
    {-701, u"Nie odnaleziono dokumentu źródłowego. [701]"},
    {-706, u"Nie można przywrócić dokumentu do bufora w jego bieżącym statusie. [706]"},
    {-707, u"Nie można przywrócić dokumentu do bufora, ponieważ asortyment został już wydany z magazynu. [707]"},
    {-708, u"Nie można przywrócić dokumentu do bufora, ponieważ został zafiskalizowany. [708]"},
    {-709, u"Nie można przywrócić dokumentu do bufora, ponieważ został rozliczony. [709]"},
    {-711, u"Nie można utworzyć zlecenia produkcyjnego do niezatwierdzonego zamówienia. [711]"},
    {-712,
     u"Nie można usunąć dokumentu ani przywrócić go do bufora, ponieważ wydruk jego paragonu fiskalnego trwa "
     u"lub nie został potwierdzony. Sprawdź drukarkę fiskalną. [712]"},
    {-716, u"Wartość faktury zaliczkowej przekracza wartość zamówienia. [716]"},
    {-717, u"Do zamówienia wystawiono już fakturę końcową. [717]"},
    {-721, u"Nie odnaleziono faktury zaliczkowej. [721]"},
    {-736, u"Przekazano niepoprawne parametry wejściowe. [736]"},
    {-856, u"Nie odnaleziono wskazanego listu przewozowego. [-856]"},
    {-857, u"List przewozowy został już nadany. [-857]"},
    {-858, u"Nie można usunąć nadanego listu przewozowego. [-858]"},
    {-859, u"Nie określono przewoźnika dla listu przewozowego. [-859]"},
    {-860, u"List przewozowy nie zawiera żadnej przesyłki. [860]"},
    {-871, u"Nie odnaleziono faktury pro forma. [-871]"},
    {-872, u"Do wybranego dokumentu nie można wystawić faktury pro forma. [-872]"},
    {-873, u"Faktura pro forma dla tego dokumentu już istnieje. [-873]"},
    {-901, u"Aby utworzyć zlecenie produkcyjne należy zatwierdzić plan rozkroju."},
    {-902, u"Nie zarezerwowano jeszcze wszystkich niezbędnych surowców."},
    {-904, u"Nie można zakończyć produkcji, ponieważ status tego dokumentu jest nieodpowiedni."},
    {-905, u"Nie można wystawić dokumentu wydania, dopóki produkcja jest w toku."},
    {-910, u"Wystąpił błąd ogólny procedury zapamiętanej! [-910]"},
    {-911, u"Nie znaleziono dokumentu! [-911]"},
    {-912, u"Nie odnaleziono karty lojalnościowej. [-912]"},
    {-913, u"Karta lojalnościowa jest nieaktywna. [-913]"},
    {-914, u"Dla wybranego dokumentu zostały już naliczone punkty! [-914]"},
    {-916, u"Liczba punktów na karcie lojalnościowej jest niewystarczająca. [-916]"},
    {-930, u"Karta lojalnościowa o podanym numerze już istnieje. [-930]"},
    {-931, u"Nie można usunąć karty lojalnościowej, na której zarejestrowano punkty. [-931]"},
    {-961, u"Nie można oszacować wartości dla niezatwierdzonego dokumentu! [961]"},
    {-996, u"Nie znaleziono numeru seryjnego. [996]"},
    {-997, u"Numer seryjny został już wprowadzony. [997]"},
    {-998, u"Numer seryjny został już wydany z magazynu. [998]"},
    {-999, u"Liczba numerów seryjnych nie odpowiada ilości na pozycji dokumentu. [999]"},
    {-1000, u"Numer seryjny nie jest przypisany do wskazanego asortymentu. [1000]"},
    {-1021, u"Dokument nie został wystawiony, ponieważ nie ma już na magazynie przyjętego asortymentu! [1021]"},
    {-1031, u"Nie można sklonować dokumentu. Nie odnaleziono dokumentu źródłowego. [1031]"},
    {-1032, u"Nie można sklonować dokumentu tego typu. [1032]"},
    {-1034, u"Nie udało się skopiować pozycji klonowanego dokumentu. [1034]"},
    {-1051, u"Nie można wystawić faktury zaliczkowej do tego dokumentu. [1051]"},
    {-1052, u"Do tego dokumentu wystawiono już fakturę końcową. [1052]"},
    {-1053, u"Wartość zaliczek przekracza wartość dokumentu. [1053]"},
    {-1054, u"Nie odnaleziono zamówienia, do którego wystawiono fakturę zaliczkową. [1054]"},
    {-1056, u"Nie można wystawić faktury końcowej, ponieważ brak faktur zaliczkowych. [1056]"},
    {-1071, u"Nie można usunąć faktury zaliczkowej rozliczonej fakturą końcową. [1071]"},
    {-1072, u"Faktura końcowa nie rozlicza wszystkich faktur zaliczkowych. [1072]"},
    {-1076, u"Aby rozdzielić partię produkcyjną należy wprowadzić ilość mniejszą niż obecna. [1076]"},
    {-1077, u"Nie można zmienić ilości partii produkcyjnej, której produkcja została zakończona. [1077]"},
    {-1078, u"Nie odnaleziono wskazanej partii produkcyjnej. [1078]"},
    {-1079, u"Ilość partii produkcyjnej musi być większa od zera. [1079]"},
    {-1080, u"Wystąpił błąd systemowy! [1080]"},
    {-1081, u"Niepoprawna pula numerów przesyłek. [1081]"},
    {-1082, u"Numer poza zakresem puli numerów przesyłek. [1082]"},
    {-1083, u"Pula numerów przesyłek jest wykorzystana. [1083]"},
    {-1084,
     u"Pula numerów przesyłek jest używana na innym stanowisku. Zapisz lub anuluj tamtą przesyłkę i spróbuj ponownie. "
     u"[1084]"},
    {-1085, u"Wystąpił błąd systemowy! [1085]"},
    {-1086, u"Nie można skorygować zużycia dla zakończonej produkcji. [1086]"},
    {-1087, u"Ilość po korekcie zużycia nie może być ujemna. [1087]"},
    {-1088,
     u"Nie można zarezerwować asortymentu w ilości po korekcie zużycia, ponieważ brakuje go na magazynie. [1088]"},
    {-1090, u"Wystąpił błąd systemowy! [1090]"},
    {-1091, u"Nie można przywrócić dokumentu do bufora, ponieważ skorygowano zużycie. [1091]"},
    {-1100, u"Wystąpił błąd systemowy! [1100]"},
    {-1101, u"Nie można wygenerować numeru przesyłki. Nieokreślony sposób wysyłki. [1101]"},
    {-1110, u"Wystąpił błąd systemowy! [1110]"},
    {-1111, u"Gniazdo produkcyjne nie obsługuje wskazanego etapu produkcji. [1111]"},
    {-1112, u"Nie odnaleziono gniazda produkcyjnego. [1112]"},
    {-1113, u"Etap produkcji został już rozpoczęty w innym gnieździe produkcyjnym. [1113]"},
    {-1114, u"Gniazdo produkcyjne jest zajęte przez inny etap produkcji. [1114]"},
    {-1115, u"Nie przypisano gniazda produkcyjnego do etapu produkcji. [1115]"},
    {-1116, u"Grupa pracowników nie jest uprawniona do obsługi tego etapu produkcji. [1116]"},
    {-1117, u"Nie odnaleziono grupy pracowników. [1117]"},
    {-1118, u"Pracownik nie należy do grupy uprawnionej do obsługi tego etapu produkcji. [1118]"},
    {-1119, u"Grupa pracowników nie ma przypisanego gniazda produkcyjnego. [1119]"},
    {-1121, u"Nie można cofnąć etapu produkcji, który nie został rozpoczęty. [1121]"},
    {-1122, u"Nie można cofnąć pierwszego etapu produkcji. [1122]"},
    {-1123, u"Nie można cofnąć etapu, ponieważ produkcja została zakończona. [1123]"},
    {-1124, u"Nie można cofnąć etapu, ponieważ zarejestrowano na nim czas pracy. [1124]"},
    {-1126, u"Nie można cofnąć etapu, ponieważ wydano już materiały do produkcji. [1126]"},
    {-1127, u"Nie odnaleziono poprzedniego etapu produkcji. [1127]"},
    {-1128, u"Cofnięcie etapu produkcji zostało przerwane. [1128]"},
    {-1141, u"Nie można przeprowadzić kompletacji, ponieważ receptura zawiera grupy asortymentu. [1141]"},
    {-1146, u"Brak wystarczającej ilości składników na magazynie do przeprowadzenia kompletacji. [1146]"},
    {-1151, u"Nie odnaleziono receptury dla wskazanego asortymentu. [1151]"},
    {-1152, u"Receptura wskazanego asortymentu nie zawiera składników. [1152]"},
    {-1156, u"Nie można przeprowadzić dekompletacji, ponieważ brak kompletu na magazynie. [1156]"},
    {-1158, u"Ilość do dekompletacji musi być większa od zera. [1158]"},
    {-1159, u"Nie można przeprowadzić dekompletacji, ponieważ receptura zawiera grupy asortymentu. [1159]"},
    {-1190, u"Wystąpił błąd systemowy! [1190]"},
    {-1191, u"Dla wskazanego dokumentu istnieje już powiązany dokument wydania opakowań. [1191]"},
    {-1192, u"Nie zanleziono schematów opakowań przypisanych do wydawanego asortymentu! [1192]"},
    {-1193,
     u"Brak wystarczającej ilości opakowań na dzień wydania. Dokument wydania opakowań nie zostanie utworzony. [1193]"},
    {-1201, u"Dla wskazanego dokumentu istnieje już powiązany dokument przyjęcia opakowań. [1201]"},
    {-1202, u"Nie zanleziono schematów opakowań przypisanych do przyjmowanego asortymentu! [1202]"},
    {-1227, u"Nie można zarezerwować wskazanej ilości. [1227]"},
    {-1228, u"Wskazana ilość została już zarezerwowana dla innego dokumentu. [1228]"},
    {-1229, u"Nie można zarezerwować asortymentu z zablokowanej partii. [1229]"},
    {-1231, u"Nie można spakować pozycji, która nie została skompletowana. [1231]"},
    {-1232, u"Ilość pakowana przekracza ilość na pozycji dokumentu. [1232]"},
    {-1233, u"Nie odnaleziono wskazanej paczki. [1233]"},
    {-1241, u" [1241]"},
    {-1251, u"Aby zakończyć inwentaryzację należy zwolnić rezerwacje partii. [1251]"},
    {-1256, u"Arkusz inwentaryzacyjny został już zatwierdzony. [1256]"},
    {-1257, u"Nie odnaleziono arkusza inwentaryzacyjnego. [1257]"},
    {-1261, u"Ilość wydzielana przekracza ilość w partii. [1261]"},
    {-1262, u"Ilość nie może być zerowa[1262]"},
    {-1266, u"Wskazany okres wyceny obejmuje już przeprowadzoną wycenę. [1266]"},
    {-1267, u"Nie można przeprowadzić wyceny, ponieważ w okresie istnieją niezatwierdzone dokumenty. [1267]"},
    {-1271, u"Nie odnaleziono ceny zakupu wydanego asortymentu. [1271]"},
    {-1276, u"Nie można usunąć wyceny, po której przeprowadzono kolejne wyceny. [1276]"},
    {-1281, u"Cena zakupu nie może być ujemna. [1281]"},
    {-1282, u"Nie można zmienić ceny zakupu na zatwierdzonym dokumencie przyjęcia. [1282]"},
    {-1283, u"Nie odnaleziono dokumentu przyjęcia dla wskazanej ceny zakupu. [1283]"},
    {-1284, u"Cena zakupu została już zmieniona przez inną wycenę. [1284]"},
    {-1285, u"Nie można zmienić ceny zakupu w zamkniętym okresie. [1285]"},
    {-1286, u"Zmiana ceny zakupu wymaga ponownej wyceny rozchodów. [1286]"},
    {-1321, u"Nie znaleziono etapu, który mógłby zostać zakończony. [1321]"},
    {-1322, u"Etap produkcji został już zakończony na innym stanowisku. [1322]"},
    {-1326, u"Wystąpił błąd systemowy! Przekazano błędne parametry wejściowe. [1326]"},
    {-1327, u"Nie można zakończyć etapu, ponieważ nie zarezerwowano niezbędnych surowców. [1327]"},
    {-1331, u"Asortyment nie posiada karty.[1331]"},
    {-1341, u"Nie można przesunąć asortymentu do tego samego miejsca składowania. [1341]"},
    {-1342, u"Ilość przesuwana przekracza ilość w miejscu składowania. [1342]"},
    {-1343, u"Nie odnaleziono miejsca składowania. [1343]"},
    {-1344, u"Docelowe miejsce składowania jest zablokowane. [1344]"},
    {-1351, u"Ilość rezerwowana przekracza ilość dostępną w partii. [1351]"},
    {-1361, u"Ilość rezerwowana przekracza ilość dostępną w miejscu składowania. [1361]"},
    {-1362, u"Nie odnaleziono partii w miejscu składowania. [1362]"},
    {-1363, u"Partia w miejscu składowania została zablokowana. [1363]"},
    {-1371, u"Nie odnaleziono asortymentu o kodzie odczytanym z kolektora danych. [1371]"},
    {-1372, u"Dane z kolektora zostały już zaimportowane. [1372]"},
    {-1381, u"Asortyment nie może być zamiennikiem samego siebie. [1381]"},
    {-1390, u"Zamiennik został już przypisany do tego asortymentu. [1390]"},
    {-1401, u"Nie odnaleziono zamiennika. [1401]"},
    {-1411, u"Pozycja została oznaczona jako zrealizowana i nie obsługuje rezerwacji. [1411]"},
    {-1461, u"Odczyt licznika nie może być mniejszy od poprzedniego odczytu. [1461]"},
    {-1601, u"Nie można usunąć tej pozycji dopóki nie zostanie zakończona produkcja tej partii. [1601]"},
    {-1610, u"Nie można zarezerwować asortymentu dla niezatwierdzonego zamówienia. [1610]"},
    {-1611, u"Nie można zarezerwować asortymentu dla zakończonej produkcji. [1611]"},
    {-1612, u"Ilość pozostała do zaplanowania zmieniła się w międzyczasie. Odśwież dane i spróbuj ponownie. [1612]"},
    {-1620, u"Wystąpił błąd systemowy. [1620]"},
    {-1630, u"Wystąpił błąd systemowy. [1630]"},
    {-1640, u"Wystąpił błąd systemowy. [1640]"},
    {-1721, u"Asortyment nie podlega serwisowi! [1721]"},
    {-1722, u"Nie odnaleziono urządzenia utworzonego dla tego asortymentu. [1722]"},
    {-1730,
     u"Nie można zmienić etapu produkcji, ponieważ zalogowany pracownik na tym terminalu nie jest uprawniony do "
     u"obsługi żadnego etapu produkcji. [1730]"},
    {-1731, u"Terminal nie jest przypisany do żadnego gniazda produkcyjnego. [1731]"},
    {-1741, u"Na tym terminalu nie zalogowano żadnego pracownika. [1741]"},
    {-1742, u"Etap produkcji został już zmieniony na innym terminalu. [1742]"},
    {-1750, u"Czas pracy nie może być późniejszy niż bieżący czas. [1750]"},
    {-1760, u"Wskazany czas przypada w innym okresie pracy pracownika na tym etapie produkcji. [1760]"},
    {-1770, u"Pracownik nie był obecny w pracy we wskazanym czasie. [1770]"},
    {-1801, u"Na tym etapie nie można przydzielić więcej pracowników niż określono to w jego konfiguracji! [1801]"},
    {-1811, u"Pracownik rozpoczął już pracę na innym etapie produkcji. [1811]"},
    {-1812, u"Nie można zakończyć pracy, która nie została rozpoczęta. [1812]"},
    {-1813, u"Czas zakończenia pracy nie może być wcześniejszy niż czas jej rozpoczęcia. [1813]"},
    {-1814, u"Nie można zarejestrować czasu pracy na zakończonym etapie produkcji. [1814]"},
    {-1851, u"Okres zawiera się w innym okresie! [1851]"},
    {-1920, u"Niepoprawny numer seryjny."},
    {-1921, u"Produkt posiada nieodpowiedni status do tego typu operacji."},
    {-1922, u"Brak możliwości jednoznacznej identyfikacji numeru seryjnego."},
    {-1930, u"Czytnik nie jest przypisany do żadnego etapu produkcji. [1930]"},
    {-1931, u"Nie rozpoznano kodu odczytanego przez czytnik. [1931]"},
    {-2000,
     u"System wykrył niespójności na tym dokumencie, co zazwyczaj ma miejsce w wyniku awarii sprzętu bądź sieci. "
     u"Spróbuj wystawić dokument ponownie. [2000]"},
    {-2001,
     u"System wykrył niespójności na tym dokumencie, co zazwyczaj ma miejsce w wyniku awarii sprzętu bądź sieci. "
     u"Spróbuj wystawić dokument ponownie. [2001]"},
    {-2002,
     u"System wykrył niespójności na tym dokumencie, co zazwyczaj ma miejsce w wyniku awarii sprzętu bądź sieci. "
     u"Spróbuj wystawić dokument ponownie. [2002]"},
    {-2021, u"Niewłaściwy status kontoli do wykonania tej operacji! [2021]"},
    {-2031, u"Nie odnaleziono wskazanej kontroli jakości. [2031]"},
    {-2071, u"Kontrola została już zatwierdzona. [2071]"},
    {-2072, u"Nie można usunąć zatwierdzonej kontroli. [2072]"},
    {-2073, u"Nie określono wyniku kontroli. [2073]"},
    {-2081, u"Wskazana kontrola już została usunięta na innym stanowisku. [2081]"},
};

// The codes of this system's own procedures, beyond the fixed table above: sentences that show no
// code, as a user reads them.
constexpr KomunikatWiersz kWlasne[] = {
    {-238, u"Wskazany dokument został już dołączony do faktury zakupu."},
    {-239, u"Do wskazanego dokumentu wystawiono już fakturę wewnętrzną."},
    {-242, u"Wskazana partia nie została przyjęta na korygowanym dokumencie."},
    {-243, u"Pozycje dokumentu można dołączyć tylko do faktury zakupu."},
    {-244, u"Do faktury zakupu można dołączyć tylko zatwierdzony dokument przyjęcia."},
    {-262, u"Brak kursu waluty dla wskazanego typu kursu na ten dzień ani wcześniej."},
    {-312, u"Nie odnaleziono okresu rozliczenia o podanych datach."},
    {-313, u"Nieprawidłowy okres lub sesja rozliczenia czasu pracy."},
    {-511, u"Do wskazanego dokumentu nie można wystawić korekty."},
    {-861, u"Nieodpowiedni status listu przewozowego do wykonania tej operacji."},
    {-862, u"Samochód jest aktualnie w trasie."},
    {-863, u"Nie podano daty wyjazdu."},
    {-864, u"Wszystkie pozycje specyfikacji listu przewozowego zostały już wydane."},
    {-1254, u"Pozycje można dodać tylko do dokumentu otwartego do edycji."},
    {-1258, u"Nie można usunąć dokumentu, ponieważ jego partia jest objęta inwentaryzacją."},
    {-1272, u"Anulowanie wyceny magazynów nie jest możliwe przed dniem instalacji wersji 2.x systemu."},
    {-1273, u"Anulowanie wyceny magazynów nie jest możliwe do dnia instalacji wersji 2.1.13 systemu."},
    {-1277, u"Nie można zamknąć okresu wyceny, ponieważ występują pozycje z zerową ceną zakupu."},
    {-1311, u"Dokument rozrachunku nie ma przesyłki."},
    {-1312, u"Nie znaleziono wolnej operacji finansowej, której tytuł zawiera numer przesyłki."},
    {-1373, u"Wskazane wiersze kolektora są właśnie przetwarzane na innym stanowisku."},
    {-1395, u"Rozrachunek tej noty odsetkowej został już utworzony."},
    {-1396, u"Rozrachunek tworzy się tylko z zatwierdzonej noty odsetkowej z odsetkami."},
    {-1471, u"Nie odnaleziono etapu produkcji."},
    {-1472, u"Etap produkcji można przesunąć tylko o jedno miejsce wyżej lub niżej."},
    {-1473, u"Nie odnaleziono technologii produkcji."},
    {-1621, u"Żaden magazyn składowania nie ma wolnego stanu, który pokryłby cały brak surowca do produkcji."},
    {-1622, u"Nie wybrano pracownika albo wybrany pracownik jest nieaktywny."},
    {-2101, u"Nie odnaleziono pisma do skopiowania."},
    {-2111, u"Nie odnaleziono receptury do skopiowania."},
    {-2112, u"Nie odnaleziono technologii produkcji, do której ma zostać skopiowana receptura."},
    {-2113, u"Nie odnaleziono produktu, dla którego ma zostać skopiowana receptura."},
    {-2121, u"Nie wskazano zmiennej tabeli zużycia."},
    {-2122, u"Nie odnaleziono składnika receptury, dla którego mają zostać wygenerowane dane tabeli zużycia."},
    {-2123, u"Nie odnaleziono tabeli zużycia."},
    {-2124, u"Tabela zużycia nie ma zdefiniowanych symboli."},
    {-2125, u"Składnik receptury ma już dane tabeli zużycia dla tej zmiennej w innej tabeli."},
    {-2126, u"Nie odnaleziono grupy produktowej."},
};

// One row of the merged lookup table. Unlike KomunikatWiersz, which points at a literal, it owns
// its text, because the generic messages are put together at run time and have no literal to point
// at. It also means the conversion from UTF-16 is done once per row, not at each lookup.
struct Wiersz
{
    // The result code with its sign, as the procedure returned it. It is the sort and search key;
    // the number shown in the brackets of a text plays no part in the search, and for a row such
    // as -110 it differs from the key by its sign.
    int kod;
    // The message ready to show, with its bracketed number where it has one. Nothing is added to
    // it at lookup, so a row without a number, such as -901 or -238, is shown without one. Line
    // breaks are kept as written: the text of -521 holds one.
    QString tekst;
};

// The whole table, sorted by code, made once.
const std::vector<Wiersz> &tabela()
{
    // The lambda runs at the first call, and C++ makes other threads that arrive meanwhile wait
    // for it. Afterwards the vector is const and is only read, so lookups from several threads
    // need no lock and references to its rows stay valid while the process runs its normal course.
    // A change to one of the source tables reaches the lookup only through a rebuild of the
    // program, as there is no way to add a row later.
    static const std::vector<Wiersz> wiersze = [] {
        // The shared front part ends with the open bracket; the two loops over the plain code
        // lists add the number and the closing bracket. Some written-out rows, such as -1080,
        // -1085 and -1190, hold their own full copy of this sentence, so a change of wording here
        // does not reach them and has to be repeated there.
        const QString ogolny = QStringLiteral("Wystąpił błąd systemowy! [");
        std::vector<Wiersz> w;
        // The sum is the exact number of rows, so the vector is allocated once. A further table
        // left out of this sum would cost no more than a reallocation; left out of the loops
        // below, its codes would get an empty message.
        w.reserve(std::size(kOgolneBezZnaku) + std::size(kOgolneZeZnakiem) + std::size(kSzczegolowe)
                  + std::size(kWlasne));
        // The codes are stored negative and negated only for the text: -110 keeps the key -110 and
        // gets "Wystąpił błąd systemowy! [110]". The list must hold negative codes, because a
        // positive one would be shown with a minus sign.
        for (const int kod : kOgolneBezZnaku)
            w.push_back({kod, ogolny + QString::number(-kod) + u']'});
        // The same sentence, but with the number left as it is: -301 gets "Wystąpił błąd
        // systemowy! [-301]". Which of the two lists a code stands in decides nothing but this
        // sign, so moving a code from one list to the other changes the text the user sees, while
        // the lookup goes on finding it under the same key.
        for (const int kod : kOgolneZeZnakiem)
            w.push_back({kod, ogolny + QString::number(kod) + u']'});
        // The two arrays differ in length, so both are turned into spans of one type to go through
        // a single loop. Their texts are taken over literally, with no number added. That is why
        // messages that nearly match the generic one stand in these tables: -1620 has a full stop
        // where the generated text has an exclamation mark, and -1326 goes on with a second
        // sentence.
        for (const auto &wiersze :
             {std::span<const KomunikatWiersz>(kSzczegolowe), std::span<const KomunikatWiersz>(kWlasne)})
            for (const KomunikatWiersz &k : wiersze)
                w.push_back({k.kod, QString::fromUtf16(k.tekst)});
        // The binary search in KomunikatProcedury needs rising codes, while the rows arrive table
        // after table, and inside a table the codes run downwards. After the sort -239 and -238
        // (kWlasne), -237 and -236 (kSzczegolowe) and -235 (kOgolneBezZnaku) stand side by side. A
        // code must stand in one table only: std::sort does not keep the order of equal keys, so
        // with two rows for one code it would not be settled which message is found.
        std::sort(w.begin(), w.end(), [](const Wiersz &a, const Wiersz &b) { return a.kod < b.kod; });
        // The finished vector becomes the static one without its rows being copied.
        return w;
    }();
    // Callers get a reference to the one table; it must not be kept for use during the destruction
    // of static objects at exit, when the vector may already be gone.
    return wiersze;
}

}   // namespace

// Finds the message by binary search in the merged table, which the first call builds. The sign is
// part of the key: -110 has a message, 110 has none. The named function
// Komunikaty_Bledow_Procedur_Skladowanych passes 0 when it gets no parameters or no NUMER, and 0
// has no row either, so the answer is empty. A caller that wants to show something for an unknown
// code has to test for the empty text itself.
QString KomunikatProcedury(int kod)
{
    // Bound as a reference; a plain value here would copy the whole table at each lookup.
    const std::vector<Wiersz> &w = tabela();
    // Gives the first row whose code is not less than kod, which need not be a match. For -237 it
    // is the row of -237 itself. For -112, which has no row, it is the next higher code, -111. For
    // 0 or a positive code it is the end, since the highest code in the table is -110. The
    // comparison takes a row on the left and a bare code on the right, the argument order that
    // lower_bound uses, so no dummy row has to be built for the search.
    const auto it = std::lower_bound(w.begin(), w.end(), kod, [](const Wiersz &a, int k) { return a.kod < k; });
    // The end is tested first, because there is no row to read there; this is the path taken for
    // 0. The codes are then compared, or -112 would be answered with the message of -111, and a
    // code below the lowest one, -2126, with the message of -2126. The returned QString shares its
    // data with the row, and a caller that changes its copy leaves the table as it was.
    return it != w.end() && it->kod == kod ? it->tekst : QString();
}

// Gives the codes negative, as they are stored, although their messages show them without the
// sign. The complete text is not available from here; KomunikatProcedury builds and returns it.
std::span<const int> KodyOgolneBezZnaku()
{
    // The array turns into a span that carries its length, so the list can grow without a change
    // here. Nothing is copied, and the span stays valid as long as the process, because the array
    // is a constant of this unit.
    return kOgolneBezZnaku;
}

// Kept apart from KodyOgolneBezZnaku because the form of the message follows from the list a code
// is in: a caller that works out the expected text negates the number for that list and leaves it
// as it is for this one.
std::span<const int> KodyOgolneZeZnakiem()
{
    // The codes come in the order in which they are written in the array, not in the rising order
    // of the merged table, so a binary search over the span with the default comparison would go
    // wrong.
    return kOgolneZeZnakiem;
}

// The rows are the source rows, before the merge. The number in a text cannot stand in for kod:
// -303 shows "[-303]", -304 shows "[304]", and -901 or -1920 show none, so a caller has to read
// the code from the field.
std::span<const KomunikatWiersz> KomunikatySzczegolowe()
{
    // The text pointers in the rows lead to string literals, which live as long as the process and
    // must not be freed. They are zero-terminated UTF-16, and QString::fromUtf16 without a length
    // reads them up to that zero.
    return kSzczegolowe;
}

// These rows go into the lookup in the same way as those of kSzczegolowe, with neither table
// taking precedence over the other. A new code for this table therefore has to be absent from the
// other three as well. Being separate, the table can be examined on its own, for example to see
// that its sentences show no code.
std::span<const KomunikatWiersz> KomunikatyWlasne()
{
    // A view of the constant array, so the call costs nothing and does not cause the merged table
    // to be built; that happens only in KomunikatProcedury.
    return kWlasne;
}

}   // namespace tarvo
